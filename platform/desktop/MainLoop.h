#pragma once

#include <chrono>

#include "platform/desktop/DesktopInput.h"

class Application;

/// Runs an application in its window: sixty frames a second while that has the focus, and none while it has not.
class MainLoop {
public:
    MainLoop(Application& a_application, DesktopWindow& a_window);

    /// Until the window is closed or a signal of an end is caught (EndingSignals). The application loses the focus
    /// first, and stores what that saves.
    void Run();

private:
    void WaitForNextFrame();
    static bool PollEvent(SDL_Event& a_event);
    void Handle(const SDL_Event& a_event);
    void HandleWindow(Uint8 a_change);

    Application& m_application;
    DesktopWindow& m_window;
    DesktopInput m_input;
    std::chrono::steady_clock::time_point m_frameDue;
    bool m_bFocused = true;
    bool m_bExposed = false;
    bool m_bClosing = false;
};
