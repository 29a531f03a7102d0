/*
 * Runs the desktop services against real sockets, processes, files and environment variables.
 * Small helpers set up the surroundings and put them back: one changes a variable, one answers
 * HTTP on loopback, one changes the signal settings. Web and page-opening answers never come
 * inside the call, so the tests poll or step until the callback has run. Programs to be started
 * are shell scripts in a temporary folder that is made the whole PATH.
 */
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/LineFile.h"
#include "platform/SceneObject.h"
#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlSoundOutput.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Driver.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

/// Sets an environment variable for as long as it exists.
class Variable {
public:
    Variable(const char* a_name, const std::string& a_value) : m_name(a_name) {
        // The old value is copied into a string, because setting the variable may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(a_name))
            m_old = old;
        setenv(a_name, a_value.c_str(), 1);
    }
    // A variable that did not exist before is removed again, not left empty. Several of these nest
    // correctly, since they are destroyed in reverse order.
    ~Variable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

/// Takes one request on loopback and gives it that reply, or none if it is empty.
class OneShotServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // Url. Listening starts before the thread does, so a client may connect before accept is
    // reached.
    explicit OneShotServer(std::string a_reply) {
        auto* address = reinterpret_cast<sockaddr*>(&m_address);
        socklen_t length = sizeof m_address;
        EXPECT_EQ(bind(m_socket, address, length), 0);
        listen(m_socket, 1);
        getsockname(m_socket, address, &length);
        m_thread = std::thread([this, a_reply] {
            const int client = accept(m_socket, nullptr, nullptr);
            char buffer[1024];
            // Reading goes on until the client closes, so a server with an empty reply keeps the
            // connection open and the client waits for its timeout.
            for (ssize_t count; (count = read(client, buffer, sizeof buffer)) > 0;) {
                m_request.append(buffer, count);
                // A client that has already gone would otherwise raise SIGPIPE and end the whole
                // test program.
                send(client, a_reply.data(), a_reply.size(), MSG_NOSIGNAL);
            }
            close(client);
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/page", ntohs(m_address.sin_port)); }
    // Must be called once for every server, since destroying a thread that was not joined ends the
    // program. The shutdown wakes an accept that is still waiting, and joining first makes the
    // request text complete before it is read.
    std::string Finish() {
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
        return m_request;
    }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string m_request;
    std::thread m_thread;
};

// Sends one request and polls until it is answered. The result is empty if no answer ever came,
// which equals neither true nor false and so fails the caller's comparison.
std::optional<bool> Head(const std::string& a_url, float a_timeoutSeconds) {
    // Keeps curl from sending the loopback request through a proxy set on this machine.
    const Variable direct("no_proxy", "*");
    CurlWeb web;
    std::optional<bool> answer;
    web.Head(a_url, a_timeoutSeconds, Unowned([&](bool a_bAnswered) { answer = a_bAnswered; }));
    EXPECT_FALSE(answer) << "answered inside the call";
    EXPECT_TRUE(Eventually([&] {
        web.Poll();
        return answer.has_value();
    }));
    return answer;
}

TEST(DesktopWeb, AHeadRequestSucceedsOnlyOnAGoodAnswerInTime) {
    OneShotServer good("HTTP/1.1 204 No Content\r\n\r\n"), broken("HTTP/1.1 503 Down\r\n\r\n"), silent("");

    EXPECT_EQ(Head(good.Url(), 50), true);
    EXPECT_EQ(Head(broken.Url(), 50), false);
    EXPECT_EQ(Head(silent.Url(), 0.2f), false);
    // An address that is not a web address counts as a failure, even though the file can be read.
    EXPECT_EQ(Head("file:///etc/passwd", 8), false);

    EXPECT_THAT(good.Finish(), testing::StartsWith("HEAD /page "));
    broken.Finish();
    silent.Finish();
}

TEST(DesktopMachine, TheLanguageComesFromTheFirstVariableThatIsSet) {
    using enum ESystemLanguage;
    // An empty variable counts as unset. Within the list nl:ja:de the first entry is passed over
    // and Japanese is taken. C in LC_ALL ends the search, so the German in LANG is not reached,
    // and kok must not be mistaken for ko.
    const std::tuple<const char*, const char*, const char*, const char*, ESystemLanguage> cases[] = {
        {"nl:ja:de", "fr_FR", "", "", JAPANESE},
        {"", "pt_BR.UTF-8", "ru_RU", "", PORTUGUESE},
        {"", "", "zh_TW.UTF-8", "de", CHINESE_TRADITIONAL},
        {"", "", "", "de_DE@euro", GERMAN},
        {"", "C.UTF-8", "", "de_DE", UNKNOWN},
        {"", "", "", "kok_IN", UNKNOWN},
    };
    for (const auto& [language, all, messages, lang, expected] : cases) {
        // All four are set in each case, so the settings of the machine that runs the test play no
        // part.
        const Variable a("LANGUAGE", language), b("LC_ALL", all), c("LC_MESSAGES", messages), d("LANG", lang);
        EXPECT_EQ(DesktopDevice().Language(), expected) << language << '|' << all << '|' << messages << '|' << lang;
    }
}

TEST(DesktopMachine, ReportsItsMemory) {
    const auto memory = DesktopDevice().Memory();
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->availableBytes, 1 << 20);
    EXPECT_LE(memory->availableBytes, memory->totalBytes);
}

TEST(DesktopMachine, AnAddressReachesTheOpenerAsOneUntouchedArgument) {
    const RecordedLog log;
    const TempFolder folder;
    // The script writes its argument count and its first argument beside itself, so an address
    // split at the space or run by a shell would show.
    ASSERT_TRUE(WriteFile(folder / "xdg-open", "#!/bin/sh\nprintf '%s %s' $# \"$1\" > \"$0.got\"\n"));
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const Variable path("PATH", folder.Path());

    DesktopDevice device;
    // A leading dash could be read as an option, so this address is refused with an error, as is
    // the empty one below.
    device.OpenUrl("--manual:x", {});
    device.OpenUrl("", {});
    device.OpenUrl("https://example.org/a b;$(id)", {});

    EXPECT_TRUE(Eventually([&] { return ReadFile(folder / "xdg-open.got") == "1 https://example.org/a b;$(id)"; }));
    EXPECT_EQ(log.Errors().size(), 2u);
}

/// Ignores SIGPIPE and blocks SIGUSR2 on this thread for as long as it exists, as a game may.
class SignalsOfAGame {
public:
    // Ignored signals and the blocked mask both pass to a started program unless they are reset,
    // which is what the opener test looks for.
    SignalsOfAGame() : m_oldPipe(std::signal(SIGPIPE, SIG_IGN)) {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR2);
        pthread_sigmask(SIG_BLOCK, &blocked, &m_oldMask);
    }
    ~SignalsOfAGame() {
        pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
        std::signal(SIGPIPE, m_oldPipe);
    }

private:
    void (*m_oldPipe)(int);
    sigset_t m_oldMask;
};

TEST(DesktopMachine, TheOpenerSaysWhetherThePageOpenedAndStartsWithTheSignalsOfAnyProgram) {
    const TempFolder folder;
    // It ends with the status that the address names, and notes which signals it was started ignoring or blocking.
    ASSERT_TRUE(WriteFile(folder / "xdg-open",
                          "#!/bin/sh\n"
                          "while read -r line; do case $line in SigBlk*|SigIgn*) echo \"$line\";; esac\n"
                          "done < /proc/$$/status > \"$0.signals\"\n"
                          "exit \"${1#*:}\"\n"));
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);

    const auto device = std::make_shared<DesktopDevice>();
    Driver driver;
    // The device is provided as a service before Start, and its answers then arrive while the
    // driver steps.
    driver.services.Provide<Device>(device);
    driver.Start();
    const SignalsOfAGame game;
    const struct {
        const char* url;
        bool bOpenerThere;
        bool bOpened;
    } cases[] = {
        {"page:0", true, true},
        {"page:3", true, false},
        {"--page:0", true, false},
        {"page:0", false, false},
    };
    for (const auto& [url, bOpenerThere, bOpened] : cases) {
        SCOPED_TRACE(testing::Message() << url << (bOpenerThere ? "" : " with no opener"));
        const Variable path("PATH", bOpenerThere ? folder.Path().string() : (folder / "none").string());
        std::optional<bool> answer;
        device->OpenUrl(url, Unowned([&](bool a_bOpened) { answer = a_bOpened; }));
        EXPECT_FALSE(answer) << "answered inside the call";
        ASSERT_TRUE(Eventually([&] {
            driver.Step();
            return answer.has_value();
        }));
        EXPECT_EQ(*answer, bOpened);
    }
    // All zeros mean that the opener started with no signal blocked or ignored, despite the
    // settings above.
    EXPECT_EQ(ReadFile(folder / "xdg-open.signals"), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST(DesktopMachine, ALineFileKeepsItsNewestLinesWithinItsBounds) {
    const TempFolder folder;
    const LineFile file(folder / "new/lines", 10);
    // The limit of 10 counts line ends. One and two fill 8, so three starts a new file; four would
    // make 11 and starts another; five then fits exactly at 10.
    for (const char* line : {"one", "two", "three", "four", "five"})
        EXPECT_TRUE(file.Append(line));

    EXPECT_EQ(ReadFile(folder / "new/lines.1"), "three\n");
    EXPECT_EQ(ReadFile(folder / "new/lines"), "four\nfive\n");
    // A plain file stands where a folder would be needed, so the append fails and says so.
    EXPECT_FALSE(LineFile(folder / "new/lines/within-a-file").Append("x"));
}

TEST(DesktopSound, PlaysTheContentsClipsAndIsSilentWithoutADevice) {
    for (const bool bHasDevice : {true, false}) {
        // SDL's dummy driver plays without hardware, while a driver name that does not exist
        // leaves the game without a device.
        const Variable soundDriver("SDL_AUDIODRIVER", bHasDevice ? "dummy" : "absent");
        Driver driver;
        driver.services.Provide<SoundOutput>(std::make_shared<SdlSoundOutput>());
        driver.Start();

        AudioSource& source = SceneObject::Create("music").Add<AudioSource>();
        source.clip = {"Music"};
        source.Play();
        EXPECT_EQ(source.IsPlaying(), bHasDevice);
        EXPECT_EQ(source.clip.Length() >= 60, bHasDevice);
        EXPECT_EQ(driver.log.Count("No sound device"), bHasDevice ? 0 : 1);

        source.Object().SetActive(false);
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
