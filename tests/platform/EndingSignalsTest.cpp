#include "platform/desktop/EndingSignals.h"

#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <iterator>
#include <thread>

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

/// A second signal after the first, with the first heard of, in a process of its own: within a second it is the same
/// end, and the process lives on to end by the first; a second or more later it ends the process at once.
struct Second {
    const char* name;
    std::chrono::milliseconds after;
    bool bEndsAtOnce;
};

constexpr Second kSeconds[] = {{"AtOnce", std::chrono::milliseconds(0), false},
                               {"WithinASecond", std::chrono::milliseconds(500), false},
                               {"ASecondLater", std::chrono::milliseconds(1100), true}};

void PrintTo(const Second& a_second, std::ostream* a_stream) {
    *a_stream << a_second.name;
}

class ASecondSignal : public testing::TestWithParam<Second> {};

TEST_P(ASecondSignal, IsTheSameEndWithinASecondOfTheFirst) {
    using namespace std::chrono_literals;
    const pid_t child = fork();
    if (child == 0) {
        const EndingSignals signals;
        kill(getpid(), SIGTERM);
        while (EndingSignals::Caught() == 0)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(GetParam().after);
        kill(getpid(), SIGHUP);
        std::this_thread::sleep_for(300ms);  // Before the watcher ends it in the main thread's place.
        _exit(EndingSignals::Caught());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (GetParam().bEndsAtOnce)
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    else
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == SIGTERM) << status;
}

INSTANTIATE_TEST_SUITE_P(Each, ASecondSignal, testing::ValuesIn(kSeconds),
                         [](const auto& a_case) { return a_case.param.name; });

}  // namespace
