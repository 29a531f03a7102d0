#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

constexpr int kSampleRate = 44100;

inline std::size_t FramesIn(double a_seconds) {
    return static_cast<std::size_t>(std::lround(a_seconds * kSampleRate));
}

inline double GainOf(double a_decibels) {
    return std::pow(10., a_decibels / 20);
}

/// One instant of stereo sound. Full scale is 1.
struct Frame {
    double left = 0;
    double right = 0;

    void Add(const Frame& a_other, double a_gain = 1) {
        left += a_other.left * a_gain;
        right += a_other.right * a_gain;
    }
    void Scale(double a_gain) {
        left *= a_gain;
        right *= a_gain;
    }
};

using Clip = std::vector<Frame>;

/// Scales the clip so that its loudest sample is `a_peak`. Throws if the clip is silent.
void Normalise(Clip& a_clip, double a_peak);

/// Cuts the clip to a length and mixes what rang on past it into the start, just as it sounds on a second round.
void WrapIntoLoop(Clip& a_clip, std::size_t a_frames);

/// Drops the end that is too quiet to hear, and fades what is left to exact silence.
void TrimTail(Clip& a_clip);

/// Writes 16-bit stereo PCM. The clip must be within full scale. Throws if the file cannot be written.
void WriteWav(const Clip& a_clip, const std::filesystem::path& a_path);
