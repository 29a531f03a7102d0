#pragma once

#include <string>
#include <vector>

struct Note {
    double hertz;
    double startBeat;
    double beats;
};

/// The notes of one track, and how long they take with their rests.
struct Melody {
    std::vector<Note> notes;
    double beats = 0;
};

/// Reads the notation of content/sounds/README.md. Throws, naming the word, at one that it cannot read and at a bar
/// line that is not on a bar.
Melody ParseMelody(const std::string& a_text);
