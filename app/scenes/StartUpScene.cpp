/*
 * Builds the first screen and the long-lived objects beside it. The screen has a camera, a sky, a
 * logo, a track of running balls and a progress bar, which is handed to the loading component as
 * its slider. The SDK objects, the game instance, the notifications and the locale hang on the
 * scene, not on the loading screen.
 */
#include "app/scenes/StartUpScene.h"

#include <array>

#include "app/map/Sky.h"
#include "app/sdk/SdkObjects.h"
#include "app/ui/Widgets.h"
#include "game/flow/GameInstance.h"
#include "game/flow/LoadingGameMode.h"
#include "game/flow/NerinExtra.h"
#include "platform/Camera.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/GameNotificationsManager.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr float kBarWidth = 680;

/// Little characters that run across the screen, as carts do along a link.
void AddRunningBalls(SceneObject& a_screen, Vec2 a_position) {
    constexpr std::array kCountries{"FR", "JP", "BR", "SE", "KE", "IT", "KR"};
    // Three rounds of the seven countries make 21 balls, so the track is 21 * 220 = 4620 units
    // wide.
    constexpr int kBalls = 3 * kCountries.size();
    constexpr float kSize = 84;
    constexpr float kApart = 220;
    // Wider than any window, so that a ball wraps round out of sight.
    constexpr float kTrackWidth = kBalls * kApart;

    SceneObject& track = Group(a_screen, "Balls", At(a_position, {kTrackWidth, 4}));
    track.Add<Image>(Theme::kSky.WithAlpha(0.45f));
    auto& loader = track.Add<LoaderBall>();
    loader.m_delta = {170, 0, 0};
    loader.m_maxX = kTrackWidth / 2;

    for (int i = 0; i < kBalls; ++i) {
        const std::string body = NerinExtra::BodyAddress(kCountries[i % kCountries.size()]);
        // The balls run from -2310 to 2090, one gap short of the right end at 2310, so the spacing
        // stays even where the row wraps round.
        const Spot spot = At({i * kApart - kTrackWidth / 2, 0}, Vec2(kSize));
        loader.m_balls.emplace_back(Picture(track, "Ball", body, spot).Object());
    }
}

void AddLoadingScreen(SceneObject& a_scene) {
    // The sky's component looks up the main camera when it is created, so the camera goes in
    // first.
    a_scene.AddChild("Camera").Add<Camera>().SetSize(1);
    AddSky(a_scene, Theme::kNight, Theme::kPanel, Theme::kSecondaryButton);

    SceneObject& screen = ScreenCanvas(a_scene, "Loading", Theme::Order::kLoading);
    Picture(screen, "Logo", "Logo", At({0, 220}, {940, 600}));
    AddRunningBalls(screen, {0, -330});
    screen.Add<LoadingGameMode>().m_loadingSlider = ProgressBar(screen, "Bar", At({0, -540}, {kBarWidth, 40}));
}

}  // namespace

void BuildStartUpScene(SceneObject& a_scene) {
    AddLoadingScreen(a_scene);
    AddSdkObjects(a_scene);

    SceneObject& instance = a_scene.AddChild("GameInstance");
    instance.Add<GameInstance>();
    instance.Add<Orlix::GameNotificationsManager>();
    instance.AddChild("Locale").Add<Orlix::Locale>();
}

}  // namespace Nerin
