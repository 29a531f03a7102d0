#include "platform/desktop/EndingSignals.h"

#include <pthread.h>
#include <sys/resource.h>

#include <stdexcept>

namespace {

constexpr int kEndings[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1};

volatile std::sig_atomic_t s_caught = 0;
pthread_t s_mainThread;
bool s_bAlive = false;

void Catch(int a_signal) {
    if (s_caught == 0)
        s_caught = a_signal;
    // The main loop may be waiting for events in the background. Only a signal that its own thread takes ends that
    // wait at once.
    if (!pthread_equal(pthread_self(), s_mainThread))
        pthread_kill(s_mainThread, a_signal);
}

void SetAction(int a_signal, void (*a_handler)(int)) {
    struct sigaction action {};
    action.sa_handler = a_handler;
    sigemptyset(&action.sa_mask);
    sigaction(a_signal, &action, nullptr);
}

}  // namespace

EndingSignals::EndingSignals() {
    if (s_bAlive)
        throw std::logic_error("The ending signals are caught already");
    s_bAlive = true;
    s_caught = 0;
    s_mainThread = pthread_self();
    for (const int signal : kEndings)
        SetAction(signal, Catch);
    SetAction(SIGPIPE, SIG_IGN);
}

EndingSignals::~EndingSignals() {
    for (const int signal : kEndings)
        SetAction(signal, SIG_DFL);
    s_bAlive = false;
}

int EndingSignals::Caught() {
    return s_caught;
}

void EndingSignals::EndAsCaught() {
    const int signal = s_caught;
    if (signal == 0)
        return;

    // SIGQUIT would leave a core file, which an asked-for end has no use for.
    if (signal == SIGQUIT) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    }
    SetAction(signal, SIG_DFL);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}
