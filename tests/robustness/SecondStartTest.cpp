// The real program started a second time on the same saves, as from a desktop's menu, where nobody reads the
// standard error stream: it must say why it does not start in a window of its own.

#include <gmock/gmock.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDesktop.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

/// How the player closes the window that says why.
enum class EClose { BUTTON, RETURN, ESCAPE, CLOSE_BUTTON };

/// A start that is refused, on a desktop of its own.
class RefusedStart : public Test {
protected:
    /// The shown window of that process that has that title; empty when it ends without one. It may have shown the
    /// game's own window for a moment before it knew that it could not run.
    std::string WindowOf(ChildProcess& a_program, const std::string& a_title) {
        std::string window;
        EXPECT_TRUE(Eventually([&] {
            try {
                std::istringstream windows(
                    desktop.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(a_program.Id())}));
                for (std::string each; windows >> each && window.empty();) {
                    if (desktop.Xdotool({"getwindowname", each}) == a_title + "\n")
                        window = each;
                }
            } catch (const std::runtime_error&) {
                // None yet, or one went away while xdotool looked at it.
            }
            return !window.empty() || a_program.HasEnded();
        }));
        return window;
    }

    void Close(const std::string& a_window, const std::string& a_title, EClose a_how) {
        switch (a_how) {
            case EClose::BUTTON: {
                // The button is centred at the foot of the window: 64 pixels high, 60 above the lower edge.
                const std::string geometry = desktop.Xdotool({"getwindowgeometry", "--shell", a_window});
                const int height = std::stoi(geometry.substr(geometry.find("HEIGHT=") + 7));
                desktop.Xdotool({"mousemove", "--window", a_window, "280", std::to_string(height - 60 - 32)});
                desktop.Xdotool({"click", "1"});
                break;
            }
            case EClose::RETURN:
            case EClose::ESCAPE:
                desktop.Xdotool({"windowfocus", "--sync", a_window});
                desktop.Xdotool({"key", a_how == EClose::RETURN ? "Return" : "Escape"});
                break;
            case EClose::CLOSE_BUTTON:
                desktop.CloseWindow(a_title);
                break;
        }
    }

    static std::string Trimmed(std::string a_text) {
        while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.back())))
            a_text.pop_back();
        return a_text;
    }

    VirtualDesktop desktop;
};

/// A first copy that has the saves.
class SecondStart : public RefusedStart {
protected:
    void SetUp() override {
        m_first = desktop.Launch({TAMBERQUILL_PROGRAM});
        ASSERT_TRUE(Eventually([&] {
            return ReadFile(desktop.home / "state/tamberquill/tamberquill.log")
                       .value_or("")
                       .find("consent at the terms step") != std::string::npos;
        })) << m_first->Output();
        m_firstWindow = Trimmed(desktop.OnWindow("^Tamberquill$", {}));
    }

    /// The first copy is still there and ends as it would have, storing what it had.
    void ExpectTheFirstUntouched() {
        EXPECT_EQ(Trimmed(desktop.OnWindow("^Tamberquill$", {})), m_firstWindow);
        desktop.CloseWindow("^Tamberquill$");
        EXPECT_EQ(m_first->Wait(), 0) << m_first->Output();
        const TempFolder copy;
        std::filesystem::copy(desktop.home / "data/tamberquill", copy.Path());
        EXPECT_TRUE(SqlitePreferenceStore(copy / "preferences.db").Load().contains("playtimedata"));
    }

private:
    std::unique_ptr<ChildProcess> m_first;
    std::string m_firstWindow;
};

TEST_F(SecondStart, SaysWhyInAWindowInThePlayersLanguageAndEndsWhenItIsClosed) {
    const struct {
        const char* language;
        const char* title;
        EClose how;
    } cases[] = {
        {"ja", "Tamberquill を起動できません", EClose::BUTTON},
        {"hi", "Tamberquill शुरू नहीं हो सकता", EClose::RETURN},
        {"nl:de", "Tamberquill kann nicht starten", EClose::ESCAPE},
        {"en", "Tamberquill cannot start", EClose::CLOSE_BUTTON},
    };
    for (const auto& [language, title, how] : cases) {
        SCOPED_TRACE(language);
        const auto second = desktop.Launch({TAMBERQUILL_PROGRAM}, {std::string("LANGUAGE=") + language});
        const std::string window = WindowOf(*second, title);
        ASSERT_FALSE(window.empty()) << "It showed no window of that title: " << second->Output();
        EXPECT_THAT(second->Output(), HasSubstr("Tamberquill cannot run: Another copy is already running on " +
                                                (desktop.home / "data/tamberquill").string() + "\n"));

        std::this_thread::sleep_for(300ms);
        ASSERT_FALSE(second->HasEnded()) << "It ended before it was closed: " << second->Output();
        Close(window, title, how);
        EXPECT_EQ(second->Wait(), 1) << second->Output();
    }
    ExpectTheFirstUntouched();
}

TEST_F(SecondStart, SaysSoWhenAnotherProgramHoldsTheSaves) {
    const std::filesystem::path folder = desktop.home / "elsewhere/tamberquill";
    std::filesystem::create_directories(folder);
    sqlite3* opened = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> holder(opened, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(holder.get(), "CREATE TABLE t(x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    const auto program = desktop.Launch({TAMBERQUILL_PROGRAM},
                                        {"LANGUAGE=ru", "XDG_DATA_HOME=" + (desktop.home / "elsewhere").string()});
    const std::string window = WindowOf(*program, "Tamberquill не может запуститься");
    ASSERT_FALSE(window.empty()) << "It showed no window of that title: " << program->Output();
    EXPECT_THAT(program->Output(), HasSubstr("Tamberquill cannot run: Another program is using " +
                                             (folder / "preferences.db").string() + "\n"));
    std::this_thread::sleep_for(300ms);
    ASSERT_FALSE(program->HasEnded()) << "It ended before it was closed: " << program->Output();
    Close(window, "", EClose::BUTTON);
    EXPECT_EQ(program->Wait(), 1) << program->Output();
    ExpectTheFirstUntouched();
}

}  // namespace

// A file that may not be read is no damage: a salvage would set the saves aside for a new game. The start is refused in
// a window that names the file, and nothing in the folder changes.
TEST_F(RefusedStart, SavesThatMayNotBeReadAreNamedInAWindowAndLeftAsTheyWere) {
    constexpr uid_t kNobody = 65534;
    const std::filesystem::path folder = desktop.home / "data/tamberquill", file = folder / "preferences.db";
    if (const pid_t child = fork(); child == 0) {
        auto* store = new SqlitePreferenceStore(file);  // Never closed, as by a kill, so that the log stays.
        store->Load();
        store->Write({{"level", int64_t{3}}}, {"level"});
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    // Permissions do not bind the administrator, so the program runs as nobody, who owns the saves.
    std::vector<std::string> command{TAMBERQUILL_PROGRAM};
    if (geteuid() == 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(desktop.home.Path()))
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        ASSERT_EQ(chown(desktop.home.Path().c_str(), kNobody, kNobody), 0);
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const auto listing = [&] {
        std::set<std::tuple<std::string, std::string, std::filesystem::perms>> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.emplace(entry.path().filename(), ReadFile(entry.path()).value_or("?"), entry.status().permissions());
        return files;
    };
    const auto before = listing();

    const std::string title = "Tamberquill cannot start";
    const auto program = desktop.Launch(command, {"LANGUAGE=en", "HOME=" + desktop.home.Path().string()});
    const std::string window = WindowOf(*program, title);
    ASSERT_FALSE(window.empty()) << "It showed no window of that title: " << program->Output();
    EXPECT_THAT(program->Output(),
                HasSubstr("Tamberquill cannot run: " + file.string() + " may not be read: Permission denied\n"));
    std::this_thread::sleep_for(300ms);
    ASSERT_FALSE(program->HasEnded()) << "It ended before it was closed: " << program->Output();
    Close(window, title, EClose::ESCAPE);
    EXPECT_EQ(program->Wait(), 1) << program->Output();
    EXPECT_EQ(listing(), before);
}
