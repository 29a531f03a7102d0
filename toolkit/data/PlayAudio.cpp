/*
 * Plays sounds when an object is enabled, disabled or clicked, all through one check that drops
 * empty ids and objects out of view.
 */
#include "toolkit/data/PlayAudio.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Orlix {

void PlayAudio::OnEnable() {
    if (Button* button = Object().Get<Button>(); button && !onClickSound.empty())
        button->e_onClick.Add(this, &PlayAudio::OnClick);
    Play(onEnableSound);
}

void PlayAudio::OnDisable() {
    if (Button* button = Object().Get<Button>())
        button->e_onClick.Remove(this, &PlayAudio::OnClick);
    Play(onDisableSound);
}

void PlayAudio::Play(const std::string& a_id) const {
    // The pointer is null both without onScreenOnly and when there is no main camera, so either
    // way the sound plays.
    const Camera* camera = onScreenOnly ? Camera::Main() : nullptr;
    if (!a_id.empty() && (!camera || IsOnScreen(*camera, Object().Position())))
        Audio::PlaySound(a_id, Audio::kAnyVariant, type);
}

}  // namespace Orlix
