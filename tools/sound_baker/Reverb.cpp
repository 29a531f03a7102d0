#include "tools/sound_baker/Reverb.h"

#include <array>

namespace {

// Lengths in frames. They are primes, so that the echoes do not pile up into a pitch.
constexpr std::array kDiffuserLengths{149, 379, 557};
constexpr std::array kPathLengths{1433, 1777, 2099, 2459, 2851, 3299, 3761, 4231};

constexpr double kDiffusion = 0.6;
constexpr double kBrightness = 0.6;  // The share of each new sample that a wall's low-pass filter takes up.
constexpr double kDecayDb = -60;
constexpr double kTailInDecays = 1.5;  // Down to -90 dB.

class Delay {
public:
    explicit Delay(int a_frames) : m_samples(a_frames) {}

    double Oldest() const { return m_samples[m_next]; }
    void Push(double a_sample) {
        m_samples[m_next] = a_sample;
        if (++m_next == m_samples.size())
            m_next = 0;
    }

private:
    std::vector<double> m_samples;
    std::size_t m_next = 0;
};

/// One way across the hall and off a wall, which leaves the sound quieter and duller.
struct Path {
    Delay delay;
    double gain;
    double arriving = 0;
};

/// An all-pass filter: smears a sharp sound in time and keeps its colour.
double Diffuse(Delay& a_delay, double a_sample) {
    const double delayed = a_delay.Oldest();
    const double fed = a_sample + delayed * kDiffusion;
    a_delay.Push(fed);
    return delayed - fed * kDiffusion;
}

}  // namespace

void Reverb::Apply(Clip& a_clip) const {
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Path> paths;
    for (const int length : kPathLengths)
        paths.push_back({Delay(length), GainOf(kDecayDb * length / (seconds * kSampleRate))});

    a_clip.resize(a_clip.size() + FramesIn(seconds * kTailInDecays));
    for (Frame& frame : a_clip) {
        double input = (frame.left + frame.right) / 2;
        for (Delay& diffuser : diffusers)
            input = Diffuse(diffuser, input);

        double sum = 0;
        for (Path& path : paths) {
            path.arriving += (path.delay.Oldest() * path.gain - path.arriving) * kBrightness;
            sum += path.arriving;
        }

        // A Householder reflection scatters each path into all the others, and neither adds nor loses energy.
        const double scattered = 2 * sum / paths.size();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            paths[i].delay.Push(input + paths[i].arriving - scattered);
            (i % 2 == 0 ? frame.left : frame.right) += paths[i].arriving * gain;
        }
    }
}
