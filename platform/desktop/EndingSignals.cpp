#include "platform/desktop/EndingSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/desktop/DisplayLoss.h"

namespace {

using namespace std::chrono_literals;

constexpr int kEndings[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1};
/// The main loop hears of a signal within a frame, or half a second in the background, and its end takes a save.
constexpr auto kMainThreadsTurn = 2s;
/// Signals that come this close to the first ask for the same end: a log-out sends more than one at once, and a stopped
/// job that goes on takes every signal that came meanwhile, a hang-up and a SIGTERM when its terminal closed.
constexpr auto kSameEnd = 1s;

std::atomic<int> s_caught = 0;
static_assert(std::atomic<int>::is_always_lock_free, "A signal handler may only touch a lock-free atomic");
/// When s_caught came, on the monotonic clock.
std::atomic<std::int64_t> s_caughtAt = 0;
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "A signal handler may only touch a lock-free atomic");
bool s_bAlive = false;
/// Written by the handler, to wake the watcher.
int s_wake = -1;
/// What each of kEndings did before, to be given back; those that were ignored stay so, and are never caught.
struct sigaction s_before[std::size(kEndings)];
struct sigaction s_pipeBefore;

sigset_t Endings() {
    sigset_t endings{};
    sigemptyset(&endings);
    for (const int signal : kEndings)
        sigaddset(&endings, signal);
    return endings;
}

void SetAction(int a_signal, void (*a_handler)(int)) {
    struct sigaction action {};
    action.sa_handler = a_handler;
    sigemptyset(&action.sa_mask);
    sigaction(a_signal, &action, nullptr);
}

/// Ends the process by the signal, as its usual effect does. For a signal that is being handled, that is once the
/// handler returns.
void EndBy(int a_signal) {
    // SIGQUIT would leave a core file, which an asked-for end has no use for.
    if (a_signal == SIGQUIT) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    }
    SetAction(a_signal, SIG_DFL);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, a_signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(a_signal);
}

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// On the watcher's thread, the only one that takes them.
void Catch(int a_signal) {
    const int error = errno;
    const std::int64_t now = Now();
    int none = 0;
    if (!s_caught.compare_exchange_strong(none, a_signal)) {
        // A second end asked for while the first is being heard of, as by a user who asks again: the program may be
        // stuck, so it ends now.
        if (now - s_caughtAt >= std::chrono::nanoseconds(kSameEnd).count())
            EndBy(a_signal);
        errno = error;
        return;
    }
    s_caughtAt = now;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(s_wake, &one, sizeof one);
    errno = error;
}

/// Returns when asked to stop, and otherwise ends the program once a signal has been caught and the main thread has
/// had its turn.
void Watch(int a_wake, int a_stop) {
    const sigset_t endings = Endings();
    pthread_sigmask(SIG_UNBLOCK, &endings, nullptr);

    pollfd watched[] = {{a_wake, POLLIN, 0}, {a_stop, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
    }
    if (watched[1].revents != 0)
        return;
    pollfd stop{a_stop, POLLIN, 0};
    const int turn = static_cast<int>(std::chrono::milliseconds(kMainThreadsTurn).count());
    while (poll(&stop, 1, turn) < 0 && errno == EINTR) {
    }
    if (stop.revents == 0)
        DisplayLoss::EndInTheMainThreadsPlace();
}

}  // namespace

EndingSignals::EndingSignals() {
    if (s_bAlive)
        throw std::logic_error("The ending signals are caught already");
    s_bAlive = true;
    s_caught = 0;
    s_caughtAt = 0;
    s_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_stop = eventfd(0, EFD_CLOEXEC);

    struct sigaction catching {};
    catching.sa_handler = Catch;
    // Whatever they interrupt on the watcher's thread goes on; the watcher sees them through s_wake.
    catching.sa_flags = SA_RESTART;
    // One at a time, so that the first that the kernel hands on is the one caught: of signals that came together, it
    // would start each handler inside the one before, before that one had run.
    catching.sa_mask = Endings();
    for (size_t i = 0; i < std::size(kEndings); ++i) {
        sigaction(kEndings[i], nullptr, &s_before[i]);
        // As under nohup, or from a shell that runs it in the background.
        if (s_before[i].sa_handler != SIG_IGN)
            sigaction(kEndings[i], &catching, nullptr);
    }
    sigaction(SIGPIPE, nullptr, &s_pipeBefore);
    SetAction(SIGPIPE, SIG_IGN);

    // The main thread, and every thread that it starts from here on, leaves them to the watcher. A thread whose wait
    // cannot be interrupted, as in a disk that hangs, would otherwise hold a signal that it took until the wait ends,
    // and a thread inside code that a sanitizer does not see may have it held back.
    const sigset_t endings = Endings();
    pthread_sigmask(SIG_BLOCK, &endings, &m_maskBefore);
    if (s_wake >= 0 && m_stop >= 0)
        m_watcher = std::thread(Watch, s_wake, m_stop);
}

EndingSignals::~EndingSignals() {
    for (size_t i = 0; i < std::size(kEndings); ++i)
        sigaction(kEndings[i], &s_before[i], nullptr);
    sigaction(SIGPIPE, &s_pipeBefore, nullptr);
    if (m_watcher.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_stop, &one, sizeof one);
        m_watcher.join();
    }
    for (const int descriptor : {m_stop, std::exchange(s_wake, -1)}) {
        if (descriptor >= 0)
            close(descriptor);
    }
    pthread_sigmask(SIG_SETMASK, &m_maskBefore, nullptr);
    s_bAlive = false;
}

int EndingSignals::Caught() {
    return s_caught;
}

void EndingSignals::EndAsCaught() {
    if (const int signal = s_caught; signal != 0)
        EndBy(signal);
}
