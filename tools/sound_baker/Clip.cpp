/*
 * Finishes stereo clips in memory and saves them as 16-bit WAV files. The steps change the clip in
 * place. WriteWav expects samples from -1 to 1, which Normalise ensures for a peak of up to 1;
 * WrapIntoLoop adds frames together and can raise the level, so it belongs before Normalise.
 */
#include "tools/sound_baker/Clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr double kInaudibleDb = -60;
constexpr double kFadeOutSeconds = 0.03;

// The louder channel speaks for the frame, and both are scaled alike, which keeps the stereo
// balance.
double Level(const Frame& a_frame) {
    return std::max(std::abs(a_frame.left), std::abs(a_frame.right));
}

template <typename Integer>
void AppendLittleEndian(std::string& a_bytes, Integer a_value) {
    // Shifting gives the same bytes on any host: a 16-bit 0x1234 becomes 34 12.
    for (std::size_t i = 0; i < sizeof a_value; ++i)
        a_bytes.push_back(static_cast<char>(a_value >> (8 * i)));
}

}  // namespace

void Normalise(Clip& a_clip, double a_peak) {
    double loudest = 0;
    for (const Frame& frame : a_clip)
        loudest = std::max(loudest, Level(frame));
    // Silence has no gain that would reach the peak, and would divide by zero below.
    if (loudest == 0)
        throw std::runtime_error("it is silent");

    for (Frame& frame : a_clip)
        frame.Scale(a_peak / loudest);
}

void WrapIntoLoop(Clip& a_clip, std::size_t a_frames) {
    // With a loop of 100 frames, frame 250 is added to frame 50. The loop must not be empty if the
    // clip has frames.
    for (std::size_t i = a_frames; i < a_clip.size(); ++i)
        a_clip[i % a_frames].Add(a_clip[i]);
    a_clip.resize(a_frames);
}

void TrimTail(Clip& a_clip) {
    while (!a_clip.empty() && Level(a_clip.back()) < GainOf(kInaudibleDb))
        a_clip.pop_back();

    const std::size_t fade = std::min(FramesIn(kFadeOutSeconds), a_clip.size());
    // Counts back from the end: a fade of 4 frames scales the last by 0, then 0.25, 0.5 and 0.75.
    // An empty clip skips the loop.
    for (std::size_t i = 0; i < fade; ++i)
        a_clip[a_clip.size() - 1 - i].Scale(static_cast<double>(i) / fade);
}

void WriteWav(const Clip& a_clip, const std::filesystem::path& a_path) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 2;
    constexpr int kBitsPerSample = 16;
    constexpr int kFrameBytes = kChannels * kBitsPerSample / 8;
    constexpr int kFormatBytes = 16;
    // 4 bytes for "WAVE", 8 + 16 for the format chunk and 8 for the head of the data chunk.
    constexpr int kHeaderBytesAfterSize = 36;
    const std::size_t dataBytes = a_clip.size() * kFrameBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian<std::uint32_t>(bytes, kHeaderBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian<std::uint32_t>(bytes, kFormatBytes);
    AppendLittleEndian<std::uint16_t>(bytes, kPcm);
    AppendLittleEndian<std::uint16_t>(bytes, kChannels);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate * kFrameBytes);
    AppendLittleEndian<std::uint16_t>(bytes, kFrameBytes);
    AppendLittleEndian<std::uint16_t>(bytes, kBitsPerSample);
    bytes += "data";
    AppendLittleEndian<std::uint32_t>(bytes, dataBytes);
    for (const Frame& frame : a_clip) {
        for (const double sample : {frame.left, frame.right})
            AppendLittleEndian<std::int16_t>(bytes, std::lround(sample * INT16_MAX));
    }

    std::ofstream file(a_path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + a_path.string());
}
