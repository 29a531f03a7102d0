#include "platform/desktop/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/Log.h"

namespace {

std::function<void()> s_lastWords;
XIOErrorHandler s_xlibHandler = nullptr;

[[noreturn]] int EndForLostDisplay(::Display* /*a_display*/) {
    // A fault in the last words, or the display touched again from them, lands here once more.
    static bool s_bEnding = false;
    if (!std::exchange(s_bEnding, true) && s_lastWords) {
        try {
            s_lastWords();
        } catch (const std::exception& error) {
            Log::Error("The last save before the end failed: {}", error.what());
        }
    }
    std::cerr << "Tamberquill ends: the display has gone away" << std::endl;
    _exit(EXIT_FAILURE);
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> a_lastWords) {
    s_lastWords = std::move(a_lastWords);
    s_xlibHandler = XSetIOErrorHandler(EndForLostDisplay);
}

DisplayLoss::~DisplayLoss() {
    XSetIOErrorHandler(s_xlibHandler);
    s_lastWords = nullptr;
}
