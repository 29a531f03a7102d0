/*
 * Drives short effects that need no care once started: a badge that removes itself, tints for
 * particle systems, and a sound timed to a particle system's start delay.
 */
#include "game/screens/SmallEffects.h"

#include "platform/CanvasGroup.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/Audio.h"

namespace Nerin {
namespace {

constexpr float kBadgeSeconds = 2;

void Tint(const std::vector<Ref<ParticleSystem>>& a_systems, Color a_color) {
    for (const auto& system : a_systems)
        system->m_startColor = a_color;
}

/// It has no owner, so it outlives the effect.
Task PlayAfter(float a_seconds, std::string a_sound) {
    co_await Seconds(a_seconds);
    Orlix::Audio::PlaySound(a_sound);
}

}  // namespace

void UILvlUpVFXAsync::ShowlvlUp() {
    // With the default fade of 0.6 the object is destroyed after about 2.6 seconds.
    TweenFade(m_canvasGroup, 0, m_pathDuration).SetDelay(kBadgeSeconds).OnComplete(Bind(this, [this] {
        Orlix::CustomDestroy(Object());
    }));
}

void VFXStarShine::SetColor(Color a_color) {
    Tint(m_colorMeSystems, a_color);
}

void SplashVFX::Set(Color a_color) {
    Tint(m_particleSystems, a_color);
}

void PlayOnParticleAppear::OnFirstFrame() {
    // Without a particle system there is no sound.
    if (const auto* particles = Object().Get<ParticleSystem>())
        PlayAfter(particles->m_startDelay, m_soundName);
}

}  // namespace Nerin
