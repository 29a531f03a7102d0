#pragma once

#include <string>

#include "toolkit/data/Audio.h"

namespace Orlix {

/// Plays a sound when its object is enabled or disabled, or its button is clicked. An empty id plays nothing.
class PlayAudio : public Component {
public:
    std::string onEnableSound, onDisableSound, onClickSound;
    Audio::ESFXType type = Audio::ESFXType::IN_GAME;
    /// Stays silent while the main camera does not see the object.
    bool onScreenOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { Play(onClickSound); }
    void Play(const std::string& a_id) const;
};

}  // namespace Orlix
