#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class CanvasGroup;
class ParticleSystem;

// Components for the templates of effects.
namespace Nerin {

/// A badge that stays for two seconds, fades and is destroyed.
class UILvlUpVFXAsync : public Component {
public:
    Ref<CanvasGroup> m_canvasGroup;
    /// Of the fade.
    float m_pathDuration = 0.6f;
    /// Unlike a flying reward's, it is not played.
    std::string m_audioSound;

    void ShowlvlUp();
};

/// Tints the particles of a shine that are yet to be emitted.
class VFXStarShine : public Component {
public:
    std::vector<Ref<ParticleSystem>> m_colorMeSystems;

    void SetColor(Color a_color);
};

/// The same for a splash.
class SplashVFX : public Component {
public:
    std::vector<Ref<ParticleSystem>> m_particleSystems;

    void Set(Color a_color);
};

/// Plays a sound when the start delay of its object's particle system is over, even if the object is gone by then.
class PlayOnParticleAppear : public Component {
public:
    std::string m_soundName;

private:
    void OnFirstFrame() override;
};

}  // namespace Nerin
