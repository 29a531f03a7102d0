#pragma once

#include "tools/sound_baker/Instrument.h"
#include "tools/sound_baker/Melody.h"
#include "tools/sound_baker/Reverb.h"

#include <optional>
#include <vector>

struct Track {
    Instrument instrument;
    Melody melody;
    double gain;
    double pan;
};

/// Everything that makes one clip.
struct Score {
    double beatsPerMinute;
    double peak;
    bool bLoops;
    std::optional<Reverb> reverb;
    std::vector<Track> tracks;

    /// The same score always gives the same samples. Throws if the tracks of a loop differ in length.
    Clip Render() const;
};
