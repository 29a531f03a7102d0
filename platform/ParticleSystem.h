#pragma once

#include <vector>

#include "platform/Painter.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

/// Emits small sprites that fly, spin and fade. They live in the object's own space, so they move and scale with it.
/// It never draws from Random. Activating it starts it, and deactivating it clears it.
class ParticleSystem : public Renderer, public CanvasPaintable {
public:
    /// Each particle draws its own value from this.
    struct Range {
        float min = 0, max = min;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };

    SpriteRef m_sprite;
    EBlend m_blend = EBlend::NORMAL;

    // Playing
    bool m_bLoop = false;
    bool m_bUnscaledTime = false;
    /// How long it emits, after the delay.
    float m_duration = 1;
    float m_startDelay = 0;
    float m_simulationSpeed = 1;

    // Emission
    float m_ratePerSecond = 0;
    std::vector<Burst> m_bursts;
    int m_maxParticles = 500;
    /// Particles start this far along their direction.
    Range m_radius;
    /// Degrees from the x axis.
    Range m_direction{0, 360};

    // A particle
    Color m_startColor = Color::White();
    /// When there are any, each particle is also tinted with one of these.
    std::vector<Color> m_palette;
    Range m_lifetime{1};
    Range m_speed;
    /// Its width.
    Range m_size{1};
    Range m_rotation;
    /// Degrees a second.
    Range m_spin;
    Vec2 m_gravity{0};
    /// How quickly it loses its speed, per second.
    float m_drag = 0;
    /// Its size at the end of its life, as a multiple of that at the start.
    float m_endScale = 1;
    /// The shares of its life over which it appears and disappears.
    float m_fadeIn = 0;
    float m_fadeOut = 0.5f;

    // These four also act on the systems of its children.

    /// Goes on from a pause; starts from the beginning when it has stopped emitting.
    void Play();
    void Pause();
    /// Stops emitting. The particles live out their time.
    void Stop();
    /// Starts afresh, runs that long at once, and pauses.
    void Simulate(float a_seconds);

    /// Emitting or still showing particles, and not paused.
    bool IsPlaying() const;
    /// The position within the duration.
    float PlaybackTime() const;
    void SetPlaybackTime(float a_seconds);
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Paint(Painter& a_painter) override;
    void PaintInCanvas(Painter& a_painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size, rotation, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float Duration() const;
    void PlayAlone();
    void Restart();
    void Advance(float a_seconds);
    void EmitUntil(float a_time);
    void Emit(int a_count);

    std::vector<Particle> m_particles;
    float m_time = 0;  // Negative during the start delay.
    float m_owed = 0;  // The fraction of a particle that the rate has yet to emit.
    bool m_bEmitting = false;
    bool m_bPaused = false;
};
