#pragma once

#include "tools/sound_baker/Clip.h"

#include <vector>

/// One sine wave of an instrument's tone.
struct Partial {
    double ratio;  ///< Its frequency over the note's.
    double gain;
    double decay;  ///< Seconds in which it falls by 60 dB.
    double pan;    ///< From -1 (left) to 1 (right), added to the track's.
};

/// A note as it is played.
struct Stroke {
    double hertz;
    double start;  ///< Seconds.
    double held;   ///< Seconds.
    double gain;
    double pan;
};

/// A sum of fading sine waves. Every note swells from silence and ends in it, so that none clicks.
struct Instrument {
    double attack;   ///< Seconds to full strength.
    double release;  ///< Seconds from the end of a note to silence.
    std::vector<Partial> partials;

    /// Mixes one note into the clip, which grows to hold it.
    void Play(const Stroke& a_stroke, Clip& a_clip) const;
};
