#include "platform/desktop/DisplayLoss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace {

using namespace std::chrono_literals;

/// The main thread ends the program within a frame or two of the loss when it can.
constexpr auto kMainThreadsTurn = 2s;
/// How long the watcher waits for the main thread to park in a call of the display.
constexpr auto kLongestWaitForTheGame = 3s;
constexpr std::string_view kLastLine = "Tamberquill ends: the display has gone away\n";

std::function<void()> s_lastWords;
XIOErrorHandler s_xlibHandler = nullptr;
bool s_bAlive = false;
std::atomic<bool> s_bGone = false;
std::atomic<bool> s_bLastWordsSaid = false;
/// Held by whichever thread runs the game's code: the main thread, but for its calls of the display.
std::recursive_timed_mutex s_game;

/// The caller holds s_game, or gave up waiting for it and passes false.
[[noreturn]] void End(bool a_bSave) {
    // A fault in the last words, or the display touched again from them, lands here once more.
    if (a_bSave && !s_bLastWordsSaid.exchange(true) && s_lastWords) {
        try {
            s_lastWords();
        } catch (const std::exception& error) {
            Log::Error("The last save before the end failed: {}", error.what());
        }
    }
    // Not through a stream, which the main thread may be in the middle of.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLastLine.data(), kLastLine.size());
    _exit(EXIT_FAILURE);
}

[[noreturn]] int EndForLostDisplay(::Display* /*a_display*/) {
    // On the main thread, which may be inside a call of the display, where the watcher may be ending the game already.
    const std::lock_guard game(s_game);
    End(/*a_bSave=*/true);
}

/// Returns when asked to stop, and otherwise ends the program once the server has hung up.
void Watch(int a_server, int a_stop) {
    // Only a hang-up wakes it: Xlib alone reads what the server sends.
    pollfd watched[] = {{a_server, POLLRDHUP, 0}, {a_stop, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
    }
    if (watched[1].revents != 0)
        return;
    s_bGone = true;

    pollfd stop{a_stop, POLLIN, 0};
    const int turn = static_cast<int>(std::chrono::milliseconds(kMainThreadsTurn).count());
    while (poll(&stop, 1, turn) < 0 && errno == EINTR) {
    }
    if (stop.revents != 0)
        return;
    // The main thread is stuck. Waiting in a call of the display, it has left the game whole, and never takes it back.
    End(/*a_bSave=*/s_game.try_lock_for(kLongestWaitForTheGame));
}

/// The socket of the window's X connection, or -1 on another kind of display.
int ServerSocket(SDL_Window& a_window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&a_window, &info) || info.subsystem != SDL_SYSWM_X11)
        return -1;
    return ConnectionNumber(info.info.x11.display);
}

}  // namespace

DisplayLoss::DisplayLoss(SDL_Window& a_window, std::function<void()> a_lastWords) {
    s_game.lock();
    s_bAlive = true;
    s_bGone = false;
    s_bLastWordsSaid = false;
    s_lastWords = std::move(a_lastWords);
    s_xlibHandler = XSetIOErrorHandler(EndForLostDisplay);
    if (const int server = ServerSocket(a_window); server >= 0) {
        m_stop = eventfd(0, EFD_CLOEXEC);
        if (m_stop >= 0)
            m_watcher = std::thread(Watch, server, m_stop);
    }
}

DisplayLoss::~DisplayLoss() {
    if (m_watcher.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_stop, &one, sizeof one);
        m_watcher.join();
    }
    if (m_stop >= 0)
        close(m_stop);
    XSetIOErrorHandler(s_xlibHandler);
    s_lastWords = nullptr;
    s_bAlive = false;
    s_game.unlock();
}

void DisplayLoss::EndIfGone() {
    if (s_bAlive && s_bGone)
        End(/*a_bSave=*/true);
}

DisplayLoss::Away::Away() : m_bReleased(s_bAlive) {
    if (m_bReleased)
        s_game.unlock();
}

DisplayLoss::Away::~Away() {
    if (m_bReleased)
        s_game.lock();
}
