/*
 * These tests drive the sky map's camera with simulated fingers and compare the view's centre and
 * size before and after. A gesture goes through the driver to the input control, which either
 * pans, zooms, links stars or reports a tap, so several tests also check that the other outcomes
 * did not happen. The fixture starts a five-country map and collects the ids of tapped stars; the
 * current view is global state that the assertions read directly.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/screens/Parallax.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/DragHandler.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "platform/ParticleSystem.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;

namespace {

class MapCamera : public Test {
protected:
    MapCamera() {
        game.StartOn(CountriesInAColumn({0, 0, 0, 0, 0}), 1000);
        Input().onStarClickedEvent.Add(Unowned([this](Star& a_star) { tapped.push_back(a_star.Data().Id()); }));
    }

    InputControl& Input() const { return *game.Controller().inputControl; }
    static Vec2 Centre() { return View::Current().position; }

    GameDriver game;
    std::vector<StarId> tapped;
    // A screen point with no star under it, so a swipe from here pans and a tap here must report
    // nothing.
    const Vec2 sky{30, 500};
};

TEST_F(MapCamera, KeepsTheMapUnderTheFingerUpToItsBorders) {
    const Vec2 star = game.PointOf({0, 0});
    const Parallax& farStars = *Scenes::Find<Parallax>();
    const float skyBefore = farStars.Object().Position().y;

    game.Swipe(sky, sky + Vec2(48, -120));
    EXPECT_LT(glm::distance(game.PointOf({0, 0}), star + Vec2(48, -120)), 0.01);
    // At view size 1 a world unit is 480 pixels high, so 120 pixels move the camera by 0.25, and
    // the far stars follow by that times their own multiplier.
    EXPECT_NEAR(farStars.Object().Position().y - skyBefore, 0.25 * farStars.m_multiplier.y, 1e-4);

    // The camera moves against the finger, so this long swipe right and up pushes it left and down
    // until both borders stop it.
    game.Swipe(sky, sky + Vec2(500, 450));
    const SkyMap& map = *game.Controller().SkyMap;
    EXPECT_EQ(Centre(), Vec2(map.LeftBorder(), map.BottomBorder()));
    EXPECT_THAT(game.Links(), IsEmpty());
}

// The map hears of presses that the screens above it let through, so these reach it directly.
TEST_F(MapCamera, DoesNotPanFromAPressOnTheVeryCornerOfTheScreen) {
    DragHandler& pointer = game.Controller().SkyMap->Object().Require<DragHandler>();
    // Plays one whole gesture and returns how far the camera moved. The end event matters, because
    // the next call must not start inside an unfinished drag.
    const auto pan = [&](Vec2 a_from) {
        const Vec2 before = Centre();
        pointer.e_onPointerDownEvent.Raise({.position = a_from});
        pointer.e_onDragEvent.Raise({.position = a_from + Vec2(48, -120), .bDragging = true});
        pointer.e_onEndDragEvent.Raise({.position = a_from + Vec2(48, -120)});
        return Centre() - before;
    };

    EXPECT_EQ(pan({0, 0}), Vec2(0));
    EXPECT_NE(pan({1, 0}), Vec2(0));
}

TEST_F(MapCamera, PansFromAPriceTagWithoutBuying) {
    const Vec2 tag = game.ScreenPoint(game.Country("ES").m_unlockSectorCanvas->Object());
    const Vec2 before = Centre();
    game.Swipe(tag, tag - Vec2(0, 240));

    // 240 pixels at 480 to the unit. The tag belongs to a country not yet owned, so a press taken
    // for a tap would show in the next line.
    EXPECT_NEAR(Centre().y - before.y, 0.5, 1e-4);
    EXPECT_THAT(game.Owned(), ElementsAre("PT"));
}

TEST_F(MapCamera, ZoomsWithAPinchOrTheWheelWithinItsLimits) {
    std::vector<float> shrunk;
    CameraController::OnCameraZoomEvent->Add(Unowned([&](float a_change) { shrunk.push_back(a_change); }));
    const Vec2 before = Centre();
    game.Pinch({270, 300}, 400, 100);
    // The fingers close from 400 to 100 pixels apart, and 300 x 0.003 added to size 1 gives 1.9.
    // Listeners hear the same amount with the opposite sign, spread over several changes or in
    // one.
    EXPECT_NEAR(View::Current().size, 1 + 300 * 0.003, 1e-4);
    EXPECT_EQ(Centre(), before);
    EXPECT_NEAR(std::accumulate(shrunk.begin(), shrunk.end(), 0.f), -300 * 0.003, 1e-4);
    EXPECT_THAT(shrunk, Each(Lt(0)));

    game.ZoomOut();
    game.Pinch({270, 300}, 400, 100);
    EXPECT_EQ(View::Current().size, 3);
    game.Drag({0, 0}, {0, 1});
    EXPECT_THAT(game.Links(), SizeIs(1));

    game.ZoomIn();
    game.Pinch({270, 300}, 100, 400);
    EXPECT_EQ(View::Current().size, 1);
}

TEST_F(MapCamera, TellsATapOnAStarFromEverythingElse) {
    game.Tap(sky);
    game.Drag({0, 0}, {0, 1});
    // The finger leaves its star and comes back before it is lifted. Press and release on the same
    // star are not enough for a tap, and no second link may result either.
    game.DragAndHold({0, 1}, {0, 2});
    game.MoveTo(game.PointOf({0, 1}));
    game.Release();
    EXPECT_THAT(tapped, IsEmpty());

    game.TapStar({0, 2});
    EXPECT_THAT(tapped, ElementsAre(StarId{0, 2}));
    EXPECT_THAT(game.Links(), SizeIs(1));
}

TEST_F(MapCamera, ShowsOffAnObjectAndComesBackIgnoringTheFingerMeanwhile) {
    const Vec2 home = Centre();
    Input().MoveToShowNewFeature(game.Country("IT").m_lock);
    // Both gestures fall into the move towards the lock and must be dropped, not kept for later.
    // The same drag makes its link once the camera is home.
    game.Drag({0, 0}, {0, 1});
    game.Tap(game.PointOf({0, 0}));
    game.Advance(1.8);
    EXPECT_EQ(Centre(), Vec2(game.Country("IT").GetCenterPosition()));

    game.Advance(1.8);
    EXPECT_EQ(Centre(), home);
    EXPECT_THAT(game.Links(), IsEmpty());
    EXPECT_THAT(tapped, IsEmpty());
    game.Drag({0, 0}, {0, 1});
    EXPECT_THAT(game.Links(), SizeIs(1));
}

TEST_F(MapCamera, OpensAStartedMapCloseUpOnItsLastCountryAndANewOneFromAfar) {
    game.BuyCountry("ES");
    game.BuyCountry("FR");
    game.Launch();
    // The country bought last decides the centre, at the closest zoom; a map without any country
    // opens at size 2.
    EXPECT_EQ(Centre(), Vec2(game.Country("FR").GetCenterPosition()));
    EXPECT_EQ(View::Current().size, 1);

    game.SwitchTo(EGameMode::ASIA);
    EXPECT_EQ(View::Current().size, 2);
}

TEST_F(MapCamera, RestartsItsTransitionEffectPartOfTheWayIn) {
    Input().CameraCTR().SetCameraTransitionFX(0.5f);
    const auto& effect = Input().CameraCTR().m_transitionFX->Require<ParticleSystem>();
    EXPECT_TRUE(effect.IsPlaying());
    // The argument is the playback time to start from, and particles must already be there at that
    // moment.
    EXPECT_FLOAT_EQ(effect.PlaybackTime(), 0.5f);
    EXPECT_GT(effect.ParticleCount(), 0);
}

}  // namespace
