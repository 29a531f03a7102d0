#include "platform/desktop/DisplayLoss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/desktop/EndingSignals.h"

namespace {

using namespace std::chrono_literals;

/// The main thread ends the program within a frame or two of the loss when it can.
constexpr auto kMainThreadsTurn = 2s;
/// How long the watcher waits for the main thread to park in a call of the display.
constexpr auto kLongestWaitForTheGame = 3s;
/// How long an end that has begun elsewhere may take, save included, before a thread that waits on it ends the program
/// itself, with no save.
constexpr auto kLongestEnd = 10s;
constexpr std::string_view kDisplayGone = "Tamberquill ends: the display has gone away\n";
constexpr std::string_view kWindowGone = "Tamberquill ends: its window was destroyed by another program\n";

/// Held by whichever thread runs the game's code: the main thread, but for its calls of the display, while a
/// DisplayLoss is alive; otherwise, briefly, by a thread that ends the program. Every wait for it is bounded, and none
/// is made while holding Xlib's lock.
class Turn {
public:
    [[nodiscard]] bool TakeWithin(std::chrono::milliseconds a_atMost) {
        std::unique_lock lock(m_mutex);
        if (!m_free.wait_for(lock, a_atMost, [this] { return m_holder == std::thread::id(); }))
            return false;
        m_holder = std::this_thread::get_id();
        return true;
    }
    void Give() {
        {
            const std::lock_guard lock(m_mutex);
            m_holder = std::thread::id();
        }
        m_free.notify_all();
    }
    bool IsHeldHere() {
        const std::lock_guard lock(m_mutex);
        return m_holder == std::this_thread::get_id();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_free;
    std::thread::id m_holder;
};

/// The X protocol errors that Xlib reports, on whichever thread read them, until the game's thread logs them. The
/// handler may not call Xlib, nor the log, which is the game's thread's alone.
class NotedErrors {
public:
    void Note(const XErrorEvent& a_error) {
        const unsigned index = m_noted.fetch_add(1);
        Slot& slot = m_slots[index % m_slots.size()];
        if (slot.bFull.load(std::memory_order_acquire)) {
            ++m_dropped;
            return;
        }
        slot.error = {a_error.error_code, a_error.request_code, a_error.minor_code, a_error.resourceid};
        slot.bFull.store(true, std::memory_order_release);
    }

    /// On the game's thread. In the order in which they came, but when more came than there are slots.
    void Log() {
        const unsigned first = m_logged;
        m_logged = m_noted;
        for (unsigned index = first; index < first + m_slots.size(); ++index) {
            Slot& slot = m_slots[index % m_slots.size()];
            if (!slot.bFull.load(std::memory_order_acquire))
                continue;
            const Error error = slot.error;
            slot.bFull.store(false, std::memory_order_release);
            Log::Warning("X error {} ({}) on request {}.{} for resource {:#x}", Name(error.code), error.code,
                         error.request, error.minor, error.resource);
        }
        if (const unsigned dropped = m_dropped.exchange(0); dropped > 0)
            Log::Warning("{} more X errors came too quickly to be logged", dropped);
    }

private:
    struct Error {
        int code, request, minor;
        unsigned long resource;
    };
    struct Slot {
        Error error;
        std::atomic<bool> bFull = false;
    };

    /// Xlib's own names for them would take a call of Xlib.
    static std::string_view Name(int a_code) {
        constexpr std::string_view kNames[] = {
            "Success",   "BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",
            "BadCursor", "BadFont",    "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",
            "BadColor",  "BadGC",      "BadIDChoice", "BadName",     "BadLength", "BadImplementation"};
        return a_code >= 0 && a_code < static_cast<int>(std::size(kNames)) ? kNames[a_code] : "of an extension";
    }

    std::array<Slot, 16> m_slots;
    std::atomic<unsigned> m_noted = 0, m_dropped = 0;
    unsigned m_logged = 0;
};

/// Read and written only by the thread that holds s_game.
std::function<void()> s_lastWords;
XErrorHandler s_xlibErrorHandler = nullptr;
bool s_bAlive = false, s_bHeard = false;
std::atomic<bool> s_bDisplayGone = false, s_bWindowGone = false;
std::atomic<bool> s_bLastWordsSaid = false;
std::atomic<unsigned long> s_window = 0;
Turn s_game;
NotedErrors s_errors;

/// The caller holds s_game, or gave up waiting for it and passes false.
[[noreturn]] void End(bool a_bSave) {
    // A fault in the last words, or the display touched again from them, lands here once more.
    if (a_bSave && !s_bLastWordsSaid.exchange(true)) {
        s_errors.Log();
        if (s_lastWords) {
            try {
                s_lastWords();
            } catch (const std::exception& error) {
                Log::Error("The last save before the end failed: {}", error.what());
            }
        }
    }
    if (s_bDisplayGone || s_bWindowGone) {
        // Not through a stream, which the main thread may be in the middle of.
        const std::string_view line = s_bWindowGone && !s_bDisplayGone ? kWindowGone : kDisplayGone;
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    }
    // A signal of an end came first, or meanwhile: the shell sees it, as after an orderly end.
    EndingSignals::EndAsCaught();
    _exit(EXIT_FAILURE);
}

/// Called inside a call of Xlib, on any thread, which holds Xlib's lock: so it must not wait for the game. It may not
/// return either, as Xlib ends the process when it does.
[[noreturn]] int EndForLostDisplay(::Display* /*a_display*/) {
    s_bDisplayGone = true;
    // Mid-frame on the game's own thread, or the game parked in a call of the display.
    if (s_game.IsHeldHere() || s_game.TakeWithin(0ms))
        End(/*a_bSave=*/true);
    // Another thread runs the game: the watcher, ending it already, or the main thread, which ends it before its next
    // frame. Should neither do so in time, this ends it with no save.
    std::this_thread::sleep_for(kLongestEnd);
    End(/*a_bSave=*/false);
}

/// Called inside a call of Xlib, on any thread. The game's thread logs the error, and ends the game for it.
int NoteProtocolError(::Display* /*a_display*/, XErrorEvent* a_error) {
    s_errors.Note(*a_error);
    // Every drawing call on a window that another program has destroyed is refused for want of it.
    const bool bWindow = a_error->error_code == BadWindow || a_error->error_code == BadDrawable;
    if (bWindow && a_error->resourceid != 0 && a_error->resourceid == s_window)
        s_bWindowGone = true;
    return 0;
}

/// The local sockets on which the server of DISPLAY listens, the abstract one and the file, to tell from inside a
/// signal handler whether it is there; and the process that serves the program's own connection, as a server that takes
/// the same display once this one has gone answers on them too. None for a server on the network.
class Listening {
public:
    /// Only where they are, which asks nothing of the server.
    void Find(const char* a_display) {
        const char* colon = a_display ? std::strrchr(a_display, ':') : nullptr;
        const bool bLocal = colon && (colon == a_display || std::string_view(a_display, colon) == "unix");
        if (!bLocal || colon[1] < '0' || colon[1] > '9')
            return;
        std::string file = "/tmp/.X11-unix/X";
        for (const char* digit = colon + 1; *digit >= '0' && *digit <= '9'; ++digit)
            file += *digit;
        for (const bool bAbstract : {true, false}) {
            sockaddr_un& address = m_addresses[m_count];
            address = {};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + bAbstract, file.data(), file.size());
            m_lengths[m_count++] = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + bAbstract + file.size());
        }
    }

    /// From the peer of the program's connection to one of them, with no connection of its own, which would hold up
    /// the server's answer to the next one. The process stays untold inside a namespace of processes that does not
    /// hold the server's.
    void NoteTheConnection() {
        m_bConnected = false;
        if (DIR* descriptors = opendir("/proc/self/fd")) {
            while (const dirent* entry = readdir(descriptors)) {
                if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9' && NoteIfConnected(std::atoi(entry->d_name)))
                    break;
            }
            closedir(descriptors);
        } else {
            // Without /proc, as in some sandboxes, the connection is among the first descriptors.
            for (int descriptor = 0; descriptor < 1024 && !NoteIfConnected(descriptor); ++descriptor) {
            }
        }
    }

    /// Only calls that a signal handler may make. Nothing takes a connection where the server listened, or only
    /// another process, once the one that served the program's connection can be told. False until that connection has
    /// been noted.
    bool HasGone() const {
        if (!m_bConnected)
            return false;
        const pid_t server = m_server;
        for (int i = 0; i < m_count; ++i) {
            const pid_t answering = Answering(i);
            if (answering != kNobody && (server <= 0 || answering <= 0 || answering == server))
                return false;
        }
        return m_count > 0;
    }

private:
    static constexpr pid_t kNobody = 0, kUntold = -1;

    bool NoteIfConnected(int a_descriptor) {
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (getpeername(a_descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || !IsOneOfThem(peer, length))
            return false;
        ucred credentials{};
        socklen_t size = sizeof credentials;
        m_server = getsockopt(a_descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 ? credentials.pid : 0;
        m_bConnected = true;
        return true;
    }

    bool IsOneOfThem(const sockaddr_un& a_address, socklen_t a_length) const {
        for (int i = 0; i < m_count; ++i) {
            if (a_address.sun_family == AF_UNIX && a_length == m_lengths[i] &&
                std::memcmp(&a_address, &m_addresses[i], a_length) == 0)
                return true;
        }
        return false;
    }

    /// The process that takes a connection there; kNobody where it is refused or nothing is there; kUntold where
    /// something is, but not who, as when a stopped server's queue of connections is full.
    pid_t Answering(int a_address) const {
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (probe < 0)
            return kUntold;
        pid_t answering = kUntold;
        if (connect(probe, reinterpret_cast<const sockaddr*>(&m_addresses[a_address]), m_lengths[a_address]) == 0) {
            ucred peer{};
            socklen_t size = sizeof peer;
            if (getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0)
                answering = peer.pid;
        } else if (errno == ECONNREFUSED || errno == ENOENT) {
            answering = kNobody;
        }
        close(probe);
        return answering;
    }

    sockaddr_un m_addresses[2];
    socklen_t m_lengths[2];
    int m_count = 0;
    /// Written on the main thread before the drawing driver first runs, and read by a handler on any thread.
    std::atomic<pid_t> m_server = 0;
    std::atomic<bool> m_bConnected = false;
};

constexpr int kFaults[] = {SIGSEGV, SIGBUS};
Listening s_server;
struct sigaction s_beforeFaults[std::size(kFaults)];

/// The drawing driver reads the server's answers on a connection of its own making, and some of its calls fault when
/// a server that has gone leaves them none, as while the window opens: that is the display gone too. Any other fault
/// comes again once this returns, with the effect that it had before; one that was sent, by kill or the like, comes
/// from no fault and never would, so it is sent again.
void EndForFaultWithTheServerGone(int a_signal, siginfo_t* a_info, void* /*a_context*/) {
    const int error = errno;
    const bool bSent = a_info->si_code <= 0;
    if (!bSent && s_server.HasGone()) {
        s_bDisplayGone = true;
        End(/*a_bSave=*/false);
    }
    for (size_t i = 0; i < std::size(kFaults); ++i) {
        if (kFaults[i] == a_signal)
            sigaction(a_signal, &s_beforeFaults[i], nullptr);
    }
    // Held back until this returns.
    if (bSent)
        raise(a_signal);
    errno = error;
}

/// Returns when asked to stop, and otherwise ends the program once the server has hung up.
void Watch(int a_server, int a_stop) {
    // Only a hang-up wakes it: Xlib alone reads what the server sends.
    pollfd watched[] = {{a_server, POLLRDHUP, 0}, {a_stop, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0) {
        // A failed wait tells nothing of the server.
        if (errno != EINTR && errno != ENOMEM)
            return;
    }
    if (watched[1].revents != 0)
        return;
    s_bDisplayGone = true;

    pollfd stop{a_stop, POLLIN, 0};
    const int turn = static_cast<int>(std::chrono::milliseconds(kMainThreadsTurn).count());
    while (poll(&stop, 1, turn) < 0 && errno == EINTR) {
    }
    if (stop.revents != 0)
        return;
    // The main thread is stuck. Waiting in a call of the display, it has left the game whole, and never takes it back.
    End(/*a_bSave=*/s_game.TakeWithin(kLongestWaitForTheGame));
}

}  // namespace

void DisplayLoss::HearOfItFromHere() {
    if (std::exchange(s_bHeard, true))
        return;
    XSetIOErrorHandler(EndForLostDisplay);
    XSetErrorHandler(NoteProtocolError);
    s_server.Find(std::getenv("DISPLAY"));
    struct sigaction onFault {};
    onFault.sa_sigaction = EndForFaultWithTheServerGone;
    onFault.sa_flags = SA_SIGINFO;
    sigemptyset(&onFault.sa_mask);
    for (size_t i = 0; i < std::size(kFaults); ++i)
        sigaction(kFaults[i], &onFault, &s_beforeFaults[i]);
}

DisplayLoss::DisplayLoss(SDL_Window& a_window, std::function<void()> a_lastWords) {
    if (s_bAlive)
        throw std::logic_error("There is one DisplayLoss at a time");
    // Held by another thread only while that ends the program.
    if (!s_game.TakeWithin(std::chrono::duration_cast<std::chrono::milliseconds>(kLongestEnd)))
        End(/*a_bSave=*/false);
    s_bAlive = true;
    s_lastWords = std::move(a_lastWords);
    HearOfItFromHere();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&a_window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    s_window = info.info.x11.window;
    s_xlibErrorHandler = XSetErrorHandler(NoteProtocolError);
    m_stop = eventfd(0, EFD_CLOEXEC);
    if (m_stop >= 0)
        m_watcher = std::thread(Watch, ConnectionNumber(info.info.x11.display), m_stop);
}

DisplayLoss::~DisplayLoss() {
    if (m_watcher.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_stop, &one, sizeof one);
        m_watcher.join();
    }
    if (m_stop >= 0)
        close(m_stop);
    if (s_window != 0)
        XSetErrorHandler(s_xlibErrorHandler);
    s_errors.Log();
    s_window = 0;
    s_lastWords = nullptr;
    s_bAlive = false;
    s_game.Give();
}

void DisplayLoss::NoteTheServer() {
    s_server.NoteTheConnection();
}

void DisplayLoss::EndInTheMainThreadsPlace() {
    End(/*a_bSave=*/s_game.TakeWithin(kLongestWaitForTheGame));
}

void DisplayLoss::EndIfGone() {
    if (!s_bAlive)
        return;
    s_errors.Log();
    if (s_bDisplayGone || s_bWindowGone)
        End(/*a_bSave=*/true);
}

DisplayLoss::Away::Away() : m_bReleased(s_bAlive) {
    if (m_bReleased)
        s_game.Give();
}

DisplayLoss::Away::~Away() {
    // Held only by the watcher, which is ending the program.
    if (m_bReleased && !s_game.TakeWithin(std::chrono::duration_cast<std::chrono::milliseconds>(kLongestEnd)))
        End(/*a_bSave=*/false);
}
