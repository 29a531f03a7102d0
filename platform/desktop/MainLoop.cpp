#include "platform/desktop/MainLoop.h"

#include <algorithm>
#include <thread>

#include "platform/Application.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/DisplayLoss.h"
#include "platform/desktop/EndingSignals.h"

namespace {

constexpr std::chrono::nanoseconds kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// A signal of an end does not cut the wait for events short (EndingSignals), so it is heard of within this.
constexpr int kLongestWaitMilliseconds = 500;

}  // namespace

MainLoop::MainLoop(Application& a_application, DesktopWindow& a_window)
    : m_application(a_application), m_window(a_window), m_input(a_window) {}

void MainLoop::Run() {
    while (!m_bClosing) {
        WaitForNextFrame();
        for (SDL_Event event; PollEvent(event);)
            Handle(event);
        DisplayLoss::EndIfGone();  // Before anything is drawn on it.
        if (EndingSignals::Caught() != 0)
            m_bClosing = true;
        if (m_bClosing)
            m_application.SetFocus(false);

        m_application.RunFrame();
        if (std::exchange(m_bExposed, false) && !m_bFocused)
            m_application.Draw();
        DesktopInput::FollowTextField();
    }
}

void MainLoop::WaitForNextFrame() {
    if (!m_bFocused) {
        const DisplayLoss::Away away;
        SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
    }
    // A frame that is a little late is made up for. A longer delay moves the schedule, so that no frames hurry after
    // it.
    m_frameDue = std::max(m_frameDue + kFrameLength, std::chrono::steady_clock::now() - kFrameLength);
    std::this_thread::sleep_until(m_frameDue);
}

bool MainLoop::PollEvent(SDL_Event& a_event) {
    const DisplayLoss::Away away;
    return SDL_PollEvent(&a_event) != 0;
}

void MainLoop::Handle(const SDL_Event& a_event) {
    if (a_event.type == SDL_QUIT)
        m_bClosing = true;
    else if (a_event.type == SDL_WINDOWEVENT)
        HandleWindow(a_event.window.event);
    else if (m_bFocused)
        m_input.Handle(a_event);
}

void MainLoop::HandleWindow(Uint8 a_change) {
    switch (a_change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_bFocused = a_change == SDL_WINDOWEVENT_FOCUS_GAINED;
            m_application.SetFocus(m_bFocused);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            m_window.RefreshSize();
            m_bExposed = true;
            break;
        default:
            break;
    }
}
