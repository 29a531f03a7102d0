#pragma once

#include <csignal>

/// The signals that end a desktop session: SIGTERM, SIGINT, SIGHUP (the terminal closed), SIGQUIT and SIGUSR1. While
/// one of these is alive they do nothing but ask the main loop for an orderly end, which saves first; afterwards the
/// program ends as the signal would have. SIGPIPE is ignored, so that a display that has gone away is heard of as such.
class EndingSignals {
public:
    /// Call it on the main thread. There is one at a time.
    EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    /// Gives the signals back their usual effect.
    ~EndingSignals();

    /// The first of them that has come, or 0.
    static int Caught();
    /// Gives the caught signal its usual effect and sends it again, so that the shell sees 128 plus its number. Returns
    /// only when none was caught.
    static void EndAsCaught();
};
