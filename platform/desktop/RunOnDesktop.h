#pragma once

#include <functional>

/// Opens the window, starts an application on the desktop's services, lets a_boot set it up, and runs it to its end.
/// Gives the program's exit status. When it cannot start (no display, a second copy, or a_boot throws because the
/// content is wrong) it says why in one line on the standard error stream, and the status is not 0.
/// Every end that it hears of is a loss of focus first, which saves: the window closed (status 0), a signal of an end
/// (EndingSignals: the process then ends by that signal, within seconds even when the main thread is stuck, at any
/// stage of the start) and the display gone away (DisplayLoss: status 1).
/// Call it first in main, before anything is opened: each standard stream that the program was started without is
/// opened on /dev/null first, so that no file or connection takes its descriptor.
int RunOnDesktop(const std::function<void()>& a_boot);
