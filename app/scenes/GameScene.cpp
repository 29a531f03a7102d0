/*
 * Assembles the scene in which a map is played: a camera on a rig with two particle effects, the
 * audio, the map's pools and planner, the input and the game controller. Each helper hangs its
 * objects on the scene it is given and connects components by direct reference. The order matters
 * at the end: the controller is handed the input component, and the HUD is handed the controller,
 * so each must exist before the next step.
 */
#include "app/scenes/GameScene.h"

#include "app/map/MapLook.h"
#include "app/map/MapPieces.h"
#include "app/screens/Hud.h"
#include "app/ui/Theme.h"
#include "game/events/EventsController.h"
#include "game/flow/GameController.h"
#include "game/flow/User.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/InputControl.h"
#include "platform/Assets.h"
#include "platform/ParticleSystem.h"
#include "toolkit/data/Audio.h"

namespace Nerin {
namespace {

/// Sparkles that rush outwards from the middle of the view, as if the camera were diving through them.
SceneObject& AddStardust(SceneObject& a_camera, std::string a_name, float a_seconds) {
    SceneObject& object = a_camera.AddChild(std::move(a_name));
    // Starts inactive; the caller keeps the returned object in order to switch the effect on.
    object.SetActive(false);

    auto& dust = object.Add<ParticleSystem>();
    dust.m_sprite = Assets::GetSprite("UI[Sparkle]");
    dust.m_sortingOrder = MapLook::CAMERA_EFFECT;
    dust.m_blend = EBlend::ADDITIVE;
    dust.m_palette = {Theme::kText, Theme::kSky};
    dust.m_duration = a_seconds;
    // The 1.1 second effect thus emits about 50 sparkles, and the 2 second one 90.
    dust.m_ratePerSecond = 45;
    dust.m_radius = {0.4f, 1.6f};
    dust.m_speed = {0.8f, 2};
    dust.m_lifetime = {0.6f, 1};
    dust.m_size = {0.06f, 0.16f};
    dust.m_fadeIn = 0.3f;
    return object;
}

void AddCamera(SceneObject& a_scene) {
    SceneObject& camera = a_scene.AddChild("CameraRig").AddChild("Camera");
    // The offset from the rig comes from a default View, so the two cannot drift apart.
    camera.SetLocalPosition(View().position);
    camera.Add<Camera>();

    auto& zoom = camera.Add<CameraController>();
    zoom.m_startFX = AddStardust(camera, "StartFX", 1.1f);
    zoom.m_transitionFX = AddStardust(camera, "TransitionFX", 2);
}

void AddAudio(SceneObject& a_scene) {
    SceneObject& object = a_scene.AddChild("Audio");
    auto& audio = object.Add<Orlix::Audio>();
    audio.m_sfxSource = object.Add<AudioSource>();
    audio.m_uiSource = object.Add<AudioSource>();
    audio.m_musicSource = object.Add<AudioSource>();
    audio.m_musicSource->bLoop = true;

    auto& clips = object.Add<Orlix::SceneAudio>();
    clips.allClips = AudioClip::All();
    // Keeps only the names that start with S_, so the "Music" track named below drops out of this
    // list.
    std::erase_if(clips.allClips, [](const AudioClip& a_clip) { return !a_clip.name.starts_with("S_"); });
    clips.bgMusic = {"Music"};
}

}  // namespace

void BuildGameScene(SceneObject& a_scene) {
    AddCamera(a_scene);
    AddAudio(a_scene);
    AddMapPools(a_scene);
    AddPlanner(a_scene);

    auto& input = a_scene.AddChild("Input").Add<InputControl>();
    SceneObject& object = a_scene.AddChild("GameController");
    object.Add<User>();
    auto& controller = object.Add<GameController>();
    controller.inputControl = input;
    controller.eventsController = object.Add<EventsController>();
    AddHud(a_scene, controller);
}

}  // namespace Nerin
