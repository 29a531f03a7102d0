/*
 * Renders a score from notes to finished samples. All tracks are mixed into one clip, then come
 * the echoes, the loop, the peak and the trimming, in an order that matters: the reverb's tail
 * must exist before it can be wrapped.
 */
#include "tools/sound_baker/Score.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

Clip Score::Render() const {
    const double beat = kSecondsPerMinute / beatsPerMinute;

    Clip clip;
    for (const Track& track : tracks) {
        for (const Note& note : track.melody.notes)
            track.instrument.Play({note.hertz, note.startBeat * beat, note.beats * beat, track.gain, track.pan}, clip);
    }
    if (reverb)
        reverb->Apply(clip);

    if (bLoops) {
        const double beats = tracks.at(0).melody.beats;
        for (const Track& track : tracks) {
            // Compared as whole frames, since sums of beats may differ by a tiny rounding error.
            if (FramesIn(track.melody.beats * beat) != FramesIn(beats * beat))
                throw std::runtime_error(fmt::format("a track has {} beats, the first {}", track.melody.beats, beats));
        }
        WrapIntoLoop(clip, FramesIn(beats * beat));
    }
    // Must follow the wrap, which adds samples together and can raise the peak.
    Normalise(clip, peak);
    if (!bLoops)
        TrimTail(clip);
    return clip;
}
