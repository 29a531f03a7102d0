#pragma once

#include <functional>

/// Hears of the X display going away, which Xlib reports from inside whichever of its calls found the connection
/// broken, and from where it must not return: whatever called it would go on with a display that is no more.
/// So the end happens there: a_lastWords runs (it must not touch the display), one line goes to the standard error
/// stream, and the process ends with EXIT_FAILURE, destroying nothing, as each destructor of a window would call Xlib.
class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> a_lastWords);
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
    /// Xlib's own handler comes back, which ends the process with no more than its message.
    ~DisplayLoss();
};
