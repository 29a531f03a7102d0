/*
 * Synthesises one note by adding fading sine waves to a clip that other notes share. `Play` sets
 * up an `Oscillator` for each partial that is low enough, steps them all once a frame, and shapes
 * their sum with two `Ramp` factors. Samples are added, not overwritten, so notes may overlap and
 * come in any order.
 */
#include "tools/sound_baker/Instrument.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHertz = 16000;
constexpr double kDecayDb = -60;

/// A fading sine wave, as a point that spirals in on the origin: far cheaper than a sine for every sample.
class Oscillator {
public:
    Oscillator(const Partial& a_partial, const Stroke& a_stroke) : m_x(a_partial.gain * a_stroke.gain) {
        const double turn = 2 * kPi * a_stroke.hertz * a_partial.ratio / kSampleRate;
        const double shrink = GainOf(kDecayDb / (a_partial.decay * kSampleRate));
        // Each step turns the point by `turn` and pulls it in by `shrink`. Over `decay` seconds
        // the shrinking multiplies up to -60 dB, a gain of 0.001.
        m_cos = shrink * std::cos(turn);
        m_sin = shrink * std::sin(turn);

        // Keeps the power equal across the stereo field: pan 0 gives both sides 0.707, and -1
        // gives 1 and 0.
        const double angle = (std::clamp(a_partial.pan + a_stroke.pan, -1., 1.) + 1) * kPi / 4;
        m_balance = {std::cos(angle), std::sin(angle)};
    }

    void AddNextTo(Frame& a_frame) {
        a_frame.Add(m_balance, m_y);
        const double x = m_x * m_cos - m_y * m_sin;
        m_y = m_x * m_sin + m_y * m_cos;
        m_x = x;
    }

private:
    double m_x;
    double m_y = 0;
    double m_cos;
    double m_sin;
    Frame m_balance;
};

/// Rises from 0 to 1 over `a_length` frames, with no corner at either end.
double Ramp(std::size_t a_frame, std::size_t a_length) {
    if (a_frame >= a_length)
        return 1;
    const double t = static_cast<double>(a_frame) / a_length;
    return t * t * (3 - 2 * t);
}

}  // namespace

void Instrument::Play(const Stroke& a_stroke, Clip& a_clip) const {
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : partials) {
        // Partials above half the sample rate, 22050 Hz, would fold back as false tones.
        if (a_stroke.hertz * partial.ratio < kHighestHertz)
            oscillators.emplace_back(partial, a_stroke);
    }

    const std::size_t start = FramesIn(a_stroke.start);
    const std::size_t rise = FramesIn(attack);
    const std::size_t fall = FramesIn(release);
    const std::size_t length = FramesIn(a_stroke.held) + fall;
    a_clip.resize(std::max(a_clip.size(), start + length));

    for (std::size_t i = 0; i < length; ++i) {
        Frame tone;
        for (Oscillator& oscillator : oscillators)
            oscillator.AddNextTo(tone);
        // The second ramp counts down: held for 0.5 s with a release of 0.1 s, a note has 26460
        // frames and fades after frame 22050.
        a_clip[start + i].Add(tone, Ramp(i, rise) * Ramp(length - i, fall));
    }
}
