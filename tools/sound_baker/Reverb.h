#pragma once

#include "tools/sound_baker/Clip.h"

/// A soft, wide hall.
struct Reverb {
    double seconds;  ///< In which the echoes fall by 60 dB.
    double gain;     ///< Of the echoes, beside the dry sound.

    /// Adds the echoes to the clip, which grows to hold them.
    void Apply(Clip& a_clip) const;
};
