#include "platform/desktop/EndingSignals.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <csignal>
#include <cstring>
#include <iterator>

namespace {

void HandledByTheProgram(int /*a_signal*/) {}

struct Disposition {
    void (*handler)(int);
    bool bWithInformation;
    bool operator==(const Disposition&) const = default;
};

Disposition Of(int a_signal) {
    struct sigaction action {};
    sigaction(a_signal, nullptr, &action);
    return {action.sa_handler, (action.sa_flags & SA_SIGINFO) != 0};
}

void Set(int a_signal, void (*a_handler)(int)) {
    struct sigaction action {};
    action.sa_handler = a_handler;
    sigemptyset(&action.sa_mask);
    sigaction(a_signal, &action, nullptr);
}

bool IsBlockedHere(int a_signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, a_signal) == 1;
}

/// The program that runs the game has its own handler of one signal, was started under nohup, and leaves the rest as
/// they are by default. While they are caught, only the watcher's thread takes them.
TEST(EndingSignals, GiveBackTheDispositionsThatTheyFound) {
    constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE};
    struct sigaction before[std::size(kSignals)];
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], nullptr, &before[i]);
    for (const int signal : kSignals)
        Set(signal, SIG_DFL);
    Set(SIGUSR1, HandledByTheProgram);
    Set(SIGHUP, SIG_IGN);

    {
        const EndingSignals signals;
        EXPECT_NE(Of(SIGTERM).handler, SIG_DFL) << "It is not caught";
        EXPECT_NE(Of(SIGUSR1).handler, HandledByTheProgram) << "It is not caught";
        EXPECT_EQ(Of(SIGHUP), (Disposition{SIG_IGN, false}));
        EXPECT_EQ(Of(SIGPIPE), (Disposition{SIG_IGN, false}));
        EXPECT_TRUE(IsBlockedHere(SIGTERM) && IsBlockedHere(SIGUSR1));
    }
    EXPECT_FALSE(IsBlockedHere(SIGTERM) || IsBlockedHere(SIGUSR1));
    EXPECT_EQ(Of(SIGUSR1), (Disposition{HandledByTheProgram, false}));
    EXPECT_EQ(Of(SIGHUP), (Disposition{SIG_IGN, false}));
    for (const int signal : {SIGTERM, SIGINT, SIGQUIT, SIGPIPE})
        EXPECT_EQ(Of(signal), (Disposition{SIG_DFL, false})) << strsignal(signal);

    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &before[i], nullptr);
}

}  // namespace
