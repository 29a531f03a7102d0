#pragma once

#include <csignal>
#include <thread>

/// The signals that end a desktop session: SIGTERM, SIGINT, SIGHUP (the terminal closed), SIGQUIT and SIGUSR1. While
/// one of these is alive they do nothing but ask the main loop for an orderly end, which saves first; afterwards the
/// program ends as the first signal would have. Those that come within a second of the first ask for the same end: a
/// log-out sends more than one, and so does a terminal that closes on a stopped job, which takes them together when it
/// goes on. One that comes a second or more after the first, while that is being heard of, ends the program at once,
/// as it would by default, since the main loop may be stuck. One that was ignored when the program started (as under
/// nohup) stays ignored. SIGPIPE is ignored, so that a display that has gone away is heard of as such.
///
/// The main thread may not come back to hear of one: it may wait on a display that has frozen, or on a slow disk while
/// the game loads. So a thread of its own takes them, from the start, and when the program has not ended a few seconds
/// after the first, it ends it in the main thread's place (DisplayLoss::EndInTheMainThreadsPlace): with a save where
/// the game waits inside a call of the display, and by the signal in any case. The other threads block them, so a
/// signal sent to the process never waits on one of those, and one sent to one of those threads alone is never heard
/// of. The main loop hears of one within a frame, or half a second in the background.
class EndingSignals {
public:
    /// Call it on the main thread, first of all, before it starts any other thread. There is one at a time.
    EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    /// Gives the signals back the effects that they had before, SIGPIPE's too, and the main thread its mask.
    ~EndingSignals();

    /// The first of them that has come, or 0.
    static int Caught();
    /// Gives the caught signal its usual effect and sends it again, so that the shell sees 128 plus its number. Returns
    /// only when none was caught. On any thread.
    static void EndAsCaught();

private:
    std::thread m_watcher;
    int m_stop = -1;
    sigset_t m_maskBefore{};
};
