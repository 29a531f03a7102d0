/*
 * Emits, moves and paints the particles of an effect. Play, Pause, Stop and Simulate reach all
 * systems that SystemsWithin finds, while PlayAlone, Restart and Advance work on one. Each frame
 * Advance first ages and moves the living particles and removes the expired, then EmitUntil adds
 * the bursts and the steady flow up to the new time. Stopping ends only the emission, and the
 * particles still alive run out their time.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {

constexpr float kSimulationStep = 1.f / 30;
constexpr float kShortestDuration = 0.01f;

/// Apart from Random, so that adding an effect never changes what happens in a game.
struct Generator {
    std::minstd_rand engine{static_cast<std::uint32_t>(Application::Current().Seed())};
};

PerApp<Generator> s_generator;

float Draw(ParticleSystem::Range a_range) {
    const float share = static_cast<float>(s_generator->engine()) / static_cast<float>(std::minstd_rand::max());
    return std::lerp(a_range.min, a_range.max, share);
}

Vec2 Direction(float a_degrees) {
    return {std::cos(a_degrees * kRadiansPerDegree), std::sin(a_degrees * kRadiansPerDegree)};
}

/// Rises from 0 to 1 over that length.
float Ramp(float a_at, float a_length) {
    // A length of 0 means no fade: callers pass no negative position, so the division is not
    // reached.
    return a_at < a_length ? a_at / a_length : 1;
}

std::vector<ParticleSystem*> SystemsWithin(const SceneObject& a_object) {
    return a_object.GetAllInChildren<ParticleSystem>(EInactive::INCLUDE);
}

bool IsInCanvas(const SceneObject& a_object) {
    for (const SceneObject* object = &a_object; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && renderer->PaintsSubtree())
                return true;
        }
    }
    return false;
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : SystemsWithin(Object()))
        system->PlayAlone();
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : SystemsWithin(Object()))
        system->m_bPaused = true;
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : SystemsWithin(Object()))
        system->m_bEmitting = system->m_bPaused = false;
}

void ParticleSystem::Simulate(float a_seconds) {
    // Rounds up so that no step exceeds the limit: 0.05 s takes two steps of 0.025 s. For 0 s
    // there are no steps, and the division below never happens.
    const int steps = static_cast<int>(std::ceil(a_seconds / kSimulationStep));
    for (ParticleSystem* system : SystemsWithin(Object())) {
        system->m_particles.clear();
        system->Restart();
        for (int i = 0; i < steps; ++i)
            system->Advance(a_seconds / steps);
        // Left paused, so that the picture stays at the simulated moment until Play.
        system->m_bPaused = true;
    }
}

bool ParticleSystem::IsPlaying() const {
    // After a stop this stays true until the last particle is gone, which keeps OnFrame moving
    // them.
    return !m_bPaused && (m_bEmitting || !m_particles.empty());
}

float ParticleSystem::PlaybackTime() const {
    return std::max(0.f, m_time);
}

void ParticleSystem::SetPlaybackTime(float a_seconds) {
    // Moves only the clock: living particles stay as they are, and any start delay that remains is
    // skipped.
    m_time = std::clamp(a_seconds, 0.f, Duration());
}

void ParticleSystem::Paint(Painter& a_painter) {
    // A system below a renderer that paints its own subtree draws nothing here.
    if (!m_particles.empty() && !IsInCanvas(Object()))
        PaintInCanvas(a_painter);
}

void ParticleSystem::PaintInCanvas(Painter& a_painter) {
    if (!m_sprite)
        return;
    const ScreenTransform own = a_painter.TransformOf(Object());
    // One unit wide with the sprite's proportions, so a particle's size is its width: a sprite of
    // 64 by 32 gives 1 by 0.5.
    const Rect oneUnitWide = m_sprite->RectOfSize(m_sprite->Size() / m_sprite->Size().x);
    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        // The particle's own x axis, turned and scaled. The y axis below is the same vector after
        // a quarter turn, (-y, x).
        const Vec2 across = Direction(particle.rotation) * particle.size * std::lerp(1.f, m_endScale, life);
        const ScreenTransform placed{own(particle.position), own.xAxis * across.x + own.yAxis * across.y,
                                     own.yAxis * across.x - own.xAxis * across.y};
        Color color = particle.color * m_color;
        // Fades are shares of the lifetime: with a fade-in of 0.2, a particle at 0.1 of its life
        // has half its opacity.
        color.a *= Ramp(life, m_fadeIn) * Ramp(1 - life, m_fadeOut);
        a_painter.DrawSprite(placed, oneUnitWide, *m_sprite, {.color = color, .blend = m_blend});
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    PlayAlone();
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_bEmitting = m_bPaused = false;
    m_time = 0;
}

void ParticleSystem::OnFrame() {
    if (IsPlaying())
        Advance((m_bUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * m_simulationSpeed);
}

float ParticleSystem::Duration() const {
    return std::max(m_duration, kShortestDuration);
}

void ParticleSystem::PlayAlone() {
    // The pause is lifted in any case. Particles that were paused just go on, even if emission had
    // ended; a restart comes only when nothing is being emitted or resumed.
    const bool bResumes = std::exchange(m_bPaused, false) && !m_particles.empty();
    if (!m_bEmitting && !bResumes)
        Restart();
}

void ParticleSystem::Restart() {
    // Time below zero is the start delay, during which EmitUntil emits nothing.
    m_time = -m_startDelay;
    m_owed = 0;
    m_bEmitting = true;
}

void ParticleSystem::Advance(float a_seconds) {
    // An exponential makes the drag independent of the frame rate: two half steps slow a particle
    // as much as a whole one.
    const float speedKept = std::exp(-m_drag * a_seconds);
    for (Particle& particle : m_particles) {
        particle.age += a_seconds;
        particle.velocity = particle.velocity * speedKept + m_gravity * a_seconds;
        particle.position += particle.velocity * a_seconds;
        particle.rotation += particle.spin * a_seconds;
    }
    // Removing comes before emitting, so that the expired do not take up room under
    // m_maxParticles.
    std::erase_if(m_particles, [](const Particle& a_particle) { return a_particle.age >= a_particle.lifetime; });

    for (float until = m_time + a_seconds; m_bEmitting; until -= Duration()) {
        // A step may cross the end of a cycle. With a duration of 2, a step of 0.3 from 1.9 emits
        // up to 2, sets the time to 0 and emits up to 0.2. Without looping, emission ends at 2.
        EmitUntil(std::min(until, Duration()));
        if (until < Duration())
            break;
        m_bEmitting = m_bLoop;
        if (m_bLoop)
            m_time = 0;
    }
}

void ParticleSystem::EmitUntil(float a_time) {
    for (const Burst& burst : m_bursts) {
        // The start counts and the end does not, so a burst just where two steps meet fires once.
        if (m_time <= burst.time && burst.time < a_time)
            Emit(burst.count);
    }
    // Fractions of a particle are carried over: at 20 per second, steps of 0.03 s owe 0.6 and then
    // 1.2, so the second emits one and keeps 0.2.
    m_owed += m_ratePerSecond * (std::max(0.f, a_time) - PlaybackTime());
    Emit(static_cast<int>(m_owed));
    m_owed -= std::floor(m_owed);
    m_time = a_time;
}

void ParticleSystem::Emit(int a_count) {
    // Particles beyond the limit are lost, not emitted later.
    for (int i = 0; i < a_count && ParticleCount() < m_maxParticles; ++i) {
        const Vec2 direction = Direction(Draw(m_direction));
        const Color tint = m_palette.empty() ? Color::White() : m_palette[s_generator->engine() % m_palette.size()];
        // Place and velocity share one direction, so with positive speeds particles fly outwards
        // from the centre. The lowest lifetime keeps the division by it in PaintInCanvas finite.
        m_particles.push_back({.position = direction * Draw(m_radius),
                               .velocity = direction * Draw(m_speed),
                               .color = m_startColor * tint,
                               .size = Draw(m_size),
                               .rotation = Draw(m_rotation),
                               .spin = Draw(m_spin),
                               .age = 0,
                               .lifetime = std::max(Draw(m_lifetime), kShortestDuration)});
    }
}
