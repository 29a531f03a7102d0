// The real program at the edges of a session: ends asked for more than once, and a start with no standard streams.

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/Boot.h"
#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/support/VirtualDesktop.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

/// The real program's first start, which waits on the terms: its end stores the time played, and the terms that were
/// accepted.
class FirstStart : public Test {
protected:
    FirstStart() {
        // Where the terms panel's buttons are, as the game lays them out in a window of the size that opens.
        GameDriver game;
        game.Start(Nerin::Boot);
        game.Advance(3);
        const float height = static_cast<float>(game.display->size.y);
        for (const auto& [name, pixel] :
             {std::pair{"TermsPanel/Terms", &termsButton}, {"TermsPanel/Accept", &accept}}) {
            const Vec2 point = game.ScreenPoint(game.Find(name));
            *pixel = Vec2Int(point.x, height - point.y);
        }
    }

    /// Returns once the game waits on the terms, with its window up.
    std::unique_ptr<ChildProcess> LaunchToTheTerms(std::vector<std::string> a_command,
                                                   const std::vector<std::string>& a_environment = {}) {
        auto program = desktop.Launch(std::move(a_command), a_environment);
        if (!Eventually([&] { return Logged("consent at the terms step"); }))
            throw std::runtime_error("The terms were not shown: " + program->Output());
        desktop.OnWindow("Tamberquill", {});
        return program;
    }

    bool Logged(std::string_view a_line) const {
        return ReadFile(desktop.home / "state/tamberquill/tamberquill.log").value_or("").find(a_line) !=
               std::string::npos;
    }

    void Click(Vec2Int a_pixel) {
        desktop.OnWindow("Tamberquill", {"mousemove", "--window", "%1", std::to_string(a_pixel.x),
                                         std::to_string(a_pixel.y), "click", "--delay", "0", "1"});
    }

    /// Read from a copy, as the program may still hold the file.
    PreferenceValues Stored() const {
        const TempFolder copy;
        std::filesystem::copy(desktop.home / "data/tamberquill", copy.Path());
        return SqlitePreferenceStore(copy / "preferences.db").Load();
    }

    VirtualDesktop desktop;
    Vec2Int termsButton{0}, accept{0};
};

/// While the end that a SIGTERM asked for saves, on a disk that hangs (tests/preload/Stuck.cpp), a hang-up that comes
/// soon after is the same end; a SIGINT a second or more after it, as from a user who asks again, ends the program at
/// once by that signal. Otherwise the program would be ended in a few seconds by the first signal, with no save.
TEST_F(FirstStart, ASignalASecondOrMoreAfterTheFirstEndsTheProgramAtOnce) {
    const std::filesystem::path asked = desktop.home / "stick";
    const auto program = LaunchToTheTerms(
        {TAMBERQUILL_PROGRAM}, {std::string("LD_PRELOAD=") + TAMBERQUILL_STUCK, "TAMBERQUILL_STICK_IN=pwrite64",
                                "TAMBERQUILL_STICK_WHEN=" + asked.string()});
    ASSERT_TRUE(WriteFile(asked, ""));
    const auto first = std::chrono::steady_clock::now();
    program->Signal(SIGTERM);
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(asked.string() + ".stuck"); })) << "No save stuck";
    // A hang-up that comes with the SIGTERM is the same end; on a machine so slow that the save stuck only after the
    // second had passed, it would rightly end the game at once, and is not sent.
    if (std::chrono::steady_clock::now() < first + 700ms)
        program->Signal(SIGHUP);
    std::this_thread::sleep_until(first + 1300ms);
    ASSERT_FALSE(program->HasEnded()) << "The hang-up that came with the SIGTERM ended it at once";
    program->Signal(SIGINT);
    EXPECT_EQ(program->Wait(), 128 + SIGINT) << program->Output();
}

/// Started with the three standard streams closed, as some launchers and services start a program, the game writes the
/// line of an error where nobody reads it, and not into the connection to the display: it takes the next tap and
/// ends as usual. Here no browser is there, so that the link to the terms fails and says so.
TEST_F(FirstStart, WithNoStandardStreamsAnErrorLineLeavesTheDisplayWhole) {
    const auto program = LaunchToTheTerms({"sh", "-c", R"(exec "$0" <&- >&- 2>&-)", TAMBERQUILL_PROGRAM});
    for (int stream = 0; stream <= 2; ++stream) {
        const auto file = std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", program->Id(), stream));
        EXPECT_EQ(file.string(), "/dev/null") << "Standard stream " << stream;
    }
    Click(termsButton);
    ASSERT_TRUE(Eventually([&] { return Logged("error: Unable to open"); })) << "The link to the terms did not fail";

    // Accepted, the terms give way to the map, which the log tells.
    bool bTaken = false;
    for (int attempt = 0; attempt < 10 && !bTaken; ++attempt) {
        Click(accept);
        for (const auto deadline = std::chrono::steady_clock::now() + 3s;
             !(bTaken = Logged("Continent coefficient")) && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(bTaken) << "The game took no tap after the error";
    desktop.CloseWindow("Tamberquill");
    EXPECT_EQ(program->Wait(), 0);
    const PreferenceValues stored = Stored();
    EXPECT_TRUE(stored.contains("UserAcceptTerms") && stored.at("UserAcceptTerms") == PreferenceValue(int64_t{1}))
        << "The end did not store the terms accepted";
}

}  // namespace
