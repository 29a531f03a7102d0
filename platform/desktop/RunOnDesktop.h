#pragma once

#include <functional>

/// Opens the window, starts an application on the desktop's services, lets a_boot set it up, and runs it to its end.
/// Gives the program's exit status. When it cannot start (no display, a second copy, or a_boot throws because the
/// content is wrong) it says why in one line on the standard error stream, and the status is not 0.
int RunOnDesktop(const std::function<void()>& a_boot);
