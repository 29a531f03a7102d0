/*
 * Reads a track's notation word by word into notes timed in beats. `ParseMelody` carries the beat
 * reached so far and the current length from word to word, while `HertzOf` and `BeatsOf` turn the
 * parts of a word into numbers or throw.
 */
#include "tools/sound_baker/Melody.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kBarTolerance = 1e-6;

double HertzOf(std::string_view a_pitch) {
    // A letter's place is its semitone above C, and the gaps are the sharps: C#4 is 4 * 12 + 0 + 1
    // = 49, 8 below A4 at 57, hence about 277.2 Hz.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kSemitones = kOctave.size();
    constexpr int kSemitoneOfA4 = 4 * kSemitones + kOctave.find('A');
    constexpr double kHertzOfA4 = 440;

    const bool bSharp = a_pitch.size() == 3 && a_pitch[1] == '#';
    if ((a_pitch.size() != 2 && !bSharp) || kOctave.find(a_pitch.front()) == kOctave.npos || a_pitch.back() < '0' ||
        a_pitch.back() > '8')
        throw std::runtime_error(fmt::format("\"{}\" is not a pitch", a_pitch));

    const int semitone = (a_pitch.back() - '0') * kSemitones + static_cast<int>(kOctave.find(a_pitch.front())) + bSharp;
    return kHertzOfA4 * std::exp2(static_cast<double>(semitone - kSemitoneOfA4) / kSemitones);
}

double BeatsOf(std::string_view a_length) {
    double beats = 0;
    const char* const end = a_length.data() + a_length.size();
    // Text left over after the number is refused. A failed conversion leaves `beats` at 0 and is
    // refused too, and `!(beats > 0)` also catches NaN.
    if (std::from_chars(a_length.data(), end, beats).ptr != end || !(beats > 0))
        throw std::runtime_error(fmt::format("\"{}\" is not a length", a_length));
    return beats;
}

}  // namespace

Melody ParseMelody(const std::string& a_text) {
    Melody melody;
    double length = 1;
    std::istringstream words(a_text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // `remainder` measures to the nearest bar, so a sum such as 3.9999999 passes as well
            // as 4.0000001.
            if (std::abs(std::remainder(melody.beats, kBeatsPerBar)) > kBarTolerance)
                throw std::runtime_error(fmt::format("the bar line after {} beats is not on a bar", melody.beats));
            continue;
        }

        // A length stays in force for later words: "C4:0.5 D4 E4:2" starts its notes at 0, 0.5 and
        // 1 and lasts 3 beats.
        if (const std::size_t colon = word.find(':'); colon != word.npos) {
            length = BeatsOf(word.substr(colon + 1));
            word.resize(colon);
        }
        if (word != "-") {
            std::istringstream chord(word);
            for (std::string pitch; std::getline(chord, pitch, '+');)
                melody.notes.push_back({HertzOf(pitch), melody.beats, length});
        }
        // Moves on once a word, so the notes of a chord share their start, and a rest takes up
        // time too.
        melody.beats += length;
    }
    return melody;
}
