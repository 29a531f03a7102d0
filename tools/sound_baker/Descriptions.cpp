/*
 * Turns three JSON files into scores that are ready to render. `ReadScores` loads the instruments
 * first, since each track of a sound names one and gets its own copy. A sound then passes through
 * `ReadScore`, once or once for each variant, which turns decibels into gains and hands the
 * notation to `ParseMelody`. The helpers throw without knowing which entry they are in;
 * `ForEachEntry` catches that and puts the file and entry in front.
 */
#include "tools/sound_baker/Descriptions.h"

#include <fmt/core.h>
#include <boost/json/parse.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

namespace json = boost::json;
using Instruments = std::map<std::string, Instrument>;

const json::value& Member(const json::value& a_object, const char* a_name) {
    if (const json::value* member = a_object.as_object().if_contains(a_name))
        return *member;
    throw std::runtime_error(fmt::format("\"{}\" is missing", a_name));
}

// Suits decibels and pans: a missing "db" gives 0, which `GainOf` turns into a gain of 1, and a
// missing "pan" adds no shift. A member that is there but is not a number still throws.
double NumberOrZero(const json::value& a_object, const char* a_name) {
    const json::value* member = a_object.as_object().if_contains(a_name);
    return member ? member->to_number<double>() : 0;
}

// The tempo, decay and reverb time read through here later serve as divisors, so 0 must not get
// past.
double Positive(const json::value& a_object, const char* a_name) {
    const double number = Member(a_object, a_name).to_number<double>();
    if (number <= 0)
        throw std::runtime_error(fmt::format("\"{}\" must be above 0", a_name));
    return number;
}

Instrument ReadInstrument(const json::value& a_json) {
    Instrument instrument{Positive(a_json, "attack"), Positive(a_json, "release")};
    for (const json::value& partial : Member(a_json, "partials").as_array()) {
        instrument.partials.push_back({Positive(partial, "ratio"), GainOf(NumberOrZero(partial, "db")),
                                       Positive(partial, "decay"), NumberOrZero(partial, "pan")});
    }
    return instrument;
}

// A track with "variants" must have one for each index up to the largest count in the sound, as
// `at` throws past the end. A track without them plays the same "notes" in every variant.
std::string NotationOf(const json::value& a_track, std::size_t a_variant) {
    if (const json::value* variants = a_track.as_object().if_contains("variants"))
        return variants->at(a_variant).as_string().c_str();

    std::string notation;
    // The space keeps the last word of one line apart from the first of the next.
    for (const json::value& line : Member(a_track, "notes").as_array())
        notation.append(line.as_string()).append(" ");
    return notation;
}

std::size_t CountVariants(const json::value& a_sound) {
    std::size_t count = 0;
    for (const json::value& track : Member(a_sound, "tracks").as_array()) {
        if (const json::value* variants = track.as_object().if_contains("variants"))
            count = std::max(count, variants->as_array().size());
    }
    return count;
}

Score ReadScore(const json::value& a_json, std::size_t a_variant, const Instruments& a_instruments) {
    Score score{Positive(a_json, "tempo"), GainOf(NumberOrZero(a_json, "peakDb"))};
    // "peakDb" cannot be left out: a missing one reads as 0 dB, a gain of 1, and is refused here.
    // With -6 the peak is about 0.501.
    if (score.peak >= 1)
        throw std::runtime_error("\"peakDb\" must be below 0");
    if (const json::value* loop = a_json.as_object().if_contains("loop"))
        score.bLoops = loop->as_bool();
    if (const json::value* reverb = a_json.as_object().if_contains("reverb"))
        score.reverb = Reverb{Positive(*reverb, "seconds"), GainOf(NumberOrZero(*reverb, "db"))};

    for (const json::value& track : Member(a_json, "tracks").as_array()) {
        const std::string name(Member(track, "instrument").as_string());
        if (!a_instruments.contains(name))
            throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
        score.tracks.push_back({a_instruments.at(name), ParseMelody(NotationOf(track, a_variant)),
                                GainOf(NumberOrZero(track, "db")), NumberOrZero(track, "pan")});
    }
    return score;
}

/// Calls `a_read(name, value)` for each member of a file, and says where in it any fault lies.
void ForEachEntry(const std::filesystem::path& a_file, const auto& a_read) {
    std::string place = a_file.string();
    try {
        std::ifstream stream(a_file);
        if (!stream)
            throw std::runtime_error("cannot be opened");
        const json::value entries = json::parse(stream);
        for (const auto& [key, entry] : entries.as_object()) {
            const std::string name(key);
            // Set before the call, so that a throw from `a_read` is reported under this entry.
            // Until the first entry, only the file is named.
            place = fmt::format("{}: {}", a_file.string(), name);
            a_read(name, entry);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

std::map<std::string, Score> ReadScores(const std::filesystem::path& a_folder) {
    Instruments instruments;
    ForEachEntry(a_folder / "instruments.json", [&](const std::string& a_name, const json::value& a_instrument) {
        instruments[a_name] = ReadInstrument(a_instrument);
    });

    std::map<std::string, Score> scores;
    for (const char* file : {"effects.json", "music.json"}) {
        ForEachEntry(a_folder / file, [&](const std::string& a_name, const json::value& a_sound) {
            const std::size_t variants = CountVariants(a_sound);
            // A sound without variants keeps its plain name; one named "step" with two becomes
            // "step_1" and "step_2".
            if (variants == 0)
                scores[a_name] = ReadScore(a_sound, 0, instruments);
            for (std::size_t i = 0; i < variants; ++i)
                scores[fmt::format("{}_{}", a_name, i + 1)] = ReadScore(a_sound, i, instruments);
        });
    }
    return scores;
}
