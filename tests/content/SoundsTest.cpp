/*
 * Checks the baked clips of the sounds folder by their samples. LoadClip accepts a single WAV
 * layout, so the measurements can rely on 16-bit values with left and right by turns. Peak and
 * SharpestBend turn a stretch of samples into one number, and the tests compare those numbers
 * between effects and music and across the point where the music repeats.
 */
#include "tests/content/ContentFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kChannels = 2;
// Counts both channels, 88200 in all, so a duration in seconds can be compared directly with the
// size of a clip.
constexpr std::size_t kSamplesPerSecond = 44100 * kChannels;
constexpr int kFullScale = 32767;

using Samples = std::span<const std::int16_t>;

/// The samples of a baked clip, left and right by turns. Throws unless it is 44.1 kHz 16-bit stereo PCM.
std::vector<std::int16_t> LoadClip(const std::string& a_name) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. These 32 bytes
    // follow "RIFF" and a 4-byte size that is not compared, which fills the 40 bytes of the
    // header.
    const std::string format = "WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data"s;

    const std::filesystem::path path = ContentPath("sounds/" + a_name + ".wav");
    std::ifstream file(path, std::ios::binary);
    std::string header(40, '\0');
    std::uint32_t dataBytes = 0;
    // The numbers go straight into memory, which suits a little-endian machine, as WAV stores them
    // that way. If the file is missing, the header stays zero and the check below throws.
    file.read(header.data(), header.size()).read(reinterpret_cast<char*>(&dataBytes), sizeof dataBytes);
    if (!header.starts_with("RIFF") || !header.ends_with(format) || dataBytes == 0)
        throw std::runtime_error(path.string() + " is missing, empty or in the wrong format");

    std::vector<std::int16_t> samples(dataBytes / sizeof(std::int16_t));
    if (!file.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t)))
        throw std::runtime_error(path.string() + " is cut short");
    return samples;
}

// Needs at least one sample. The negation happens in int, so -32768 gives 32768 without overflow.
int Peak(Samples a_samples) {
    const auto [lowest, highest] = std::ranges::minmax(a_samples);
    return std::max<int>(-lowest, highest);
}

/// The sharpest corner in the wave, which is what the ear hears as a click.
int SharpestBend(Samples a_samples) {
    int sharpest = 0;
    // Compares each sample with the two before it in its own channel. A straight rise of 0, 100,
    // 200 gives 0, while a spike of 0, 100, 0 gives 200.
    for (std::size_t i = 2 * kChannels; i < a_samples.size(); ++i)
        sharpest =
            std::max(sharpest, std::abs(a_samples[i] - 2 * a_samples[i - kChannels] + a_samples[i - 2 * kChannels]));
    return sharpest;
}

TEST(Sounds, EveryPlayedSoundHasVariantsThatDiffer) {
    for (const std::string id : {"Connected", "Upgraded", "SectorOpened", "ZoneOpened", "CollectSound"})
        EXPECT_TRUE(LoadClip("S_" + id + "_1") != LoadClip("S_" + id + "_2")) << id;
    EXPECT_LT(LoadClip("S_Click").size(), kSamplesPerSecond / 4);
}

TEST(Sounds, EffectsStandAboveTheMusicWithoutClippingOrClicking) {
    const int musicPeak = Peak(LoadClip("Music"));
    for (const auto& file : std::filesystem::directory_iterator(ContentPath("sounds"))) {
        const std::string name = file.path().stem();
        if (!name.starts_with("S_"))
            continue;
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> clip = LoadClip(name);

        EXPECT_GT(Peak(clip), musicPeak);
        // An effect at its loudest can meet the music at its loudest, so the sum of the peaks must
        // stay below full scale.
        EXPECT_LT(Peak(clip) + musicPeak, kFullScale);
        // A clip that starts or ends away from zero would jump there, so the first and last sample
        // of both channels must be silent.
        EXPECT_EQ(Peak(Samples(clip).first(kChannels)), 0);
        EXPECT_EQ(Peak(Samples(clip).last(kChannels)), 0);
    }
}

TEST(Sounds, MusicLastsAMinuteAndJoinsWithoutASeam) {
    const std::vector<std::int16_t> music = LoadClip("Music");
    ASSERT_GE(music.size(), 60 * kSamplesPerSecond);
    const Samples ending = Samples(music).last(kSamplesPerSecond / 20);
    EXPECT_GT(Peak(ending), Peak(music) / 20) << "Music fades out before it starts again";

    // Two samples per channel from each side of the seam make four, which gives just the two bends
    // that span it. They may be no sharper than those in the last twentieth of a second, apart
    // from rounding.
    std::vector<std::int16_t> join(music.end() - 2 * kChannels, music.end());
    join.insert(join.end(), music.begin(), music.begin() + 2 * kChannels);
    constexpr int kRounding = 2;
    EXPECT_LE(SharpestBend(join), SharpestBend(ending) + kRounding) << "Music clicks where it starts again";
}

}  // namespace
