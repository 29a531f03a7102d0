#pragma once

#include <SDL.h>

#include <functional>
#include <thread>

/// Hears of the X display going away, or of the game's window being destroyed by another program, and ends the program
/// for it: a_lastWords runs (it must not touch the display), one line goes to the standard error stream, and the
/// process ends with EXIT_FAILURE, destroying nothing, as each destructor of a window would call the display.
///
/// Xlib reports the loss from inside whichever of its calls found the connection broken, and from where it must not
/// return. But the drawing driver speaks to the server on a connection of its own making as well, and a call into it
/// may wait for good on a server that is no more, with Xlib never told. So a thread of its own also watches the
/// connection, and the first to see it hang up ends the program:
/// - the main loop, which asks before every frame (EndIfGone), so that nothing is drawn on a display that has gone;
/// - or, when the main thread has not ended it within a few seconds, the watcher: in the main thread's place while
///   that waits inside a call of the display (Away), and otherwise with no save, as the game may be half-way through
///   a frame. The game's code never runs on two threads at once.
/// A signal of an end that the main thread does not come back to hear of, as when the display has frozen, is ended the
/// same way by the watcher of the signals (EndInTheMainThreadsPlace), and the program then ends by that signal.
///
/// Every X protocol error is logged in one line, before the next frame. One about the window itself (a drawing
/// refused for want of it) means that it is gone, and the main loop ends the game as for a lost display.
class DisplayLoss {
public:
    /// Makes the game's handlers of X's errors those of the process, for good. Call it on the main thread before the
    /// display is first opened: from then on a lost display ends the program with the game's one line at any stage
    /// of the start and of the end, and a protocol error is only noted, to be logged while a DisplayLoss is alive. So
    /// does a fault in the drawing driver once the local server that NoteTheServer found has gone, which some of its
    /// calls make when the server leaves them no answer: nothing listens where it did, or only another process. Any
    /// other fault keeps the effect that it had, and so does one that another process sent.
    static void HearOfItFromHere();
    /// Call it on the main thread each time that the display has been opened, before any window opens on it: notes
    /// which process serves the program's connection, with no request to the server. A fault before it is never
    /// taken for the display gone, as the drawing driver has not run yet; nor is one where that process cannot be
    /// told from another (inside a namespace of processes) while something still takes connections where it listened.
    static void NoteTheServer();

    /// Call it on the main thread, after the window has opened. From here on that thread counts as running the game.
    DisplayLoss(SDL_Window& a_window, std::function<void()> a_lastWords);
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
    /// The game's handlers of X's errors stay, as the windows that are closed afterwards call the display too.
    ~DisplayLoss();

    /// Logs the X errors that came since the last call, and ends the program there if the display or the window has
    /// gone.
    static void EndIfGone();

    /// For a thread that ends the program as the main thread has not done so in good time, on any thread but that one.
    /// Says the last words in the main thread's place once that waits inside a call of the display (Away), and ends
    /// the program by the caught signal (EndingSignals), if there is one. Waits a few seconds at most, and no time
    /// at all before and after the game, when there is nothing to save.
    [[noreturn]] static void EndInTheMainThreadsPlace();

    /// Lives for a call of the main thread into the display that may never return once the display has gone: waiting
    /// for events, presenting a frame. The game holds nothing half-changed there, so the watcher may end it in the
    /// main thread's place meanwhile. Does nothing while no DisplayLoss is alive.
    class Away {
    public:
        Away();
        Away(const Away&) = delete;
        Away& operator=(const Away&) = delete;
        /// Waits while the watcher is ending the program, and ends it with no save should that take too long.
        ~Away();

    private:
        bool m_bReleased;
    };

private:
    std::thread m_watcher;
    int m_stop = -1;
};
