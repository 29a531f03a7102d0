// The real program started a second time on the same saves, as from a desktop's menu, where nobody reads the
// standard error stream: it must say why it does not start in a window of its own.

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <thread>

#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDesktop.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

/// How the player closes the window that says why.
enum class EClose { BUTTON, RETURN, ESCAPE, CLOSE_BUTTON };

/// A first copy that has the saves, on a desktop of its own.
class SecondStart : public Test {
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

    /// The one shown window of that process; empty when it ends without one.
    std::string WindowOf(ChildProcess& a_program) {
        std::string window;
        EXPECT_TRUE(Eventually([&] {
            try {
                window = Trimmed(desktop.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(a_program.Id())}));
            } catch (const std::runtime_error&) {
                // None yet.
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

    /// The first copy is still there and ends as it would have, storing what it had.
    void ExpectTheFirstUntouched() {
        EXPECT_EQ(Trimmed(desktop.OnWindow("^Tamberquill$", {})), m_firstWindow);
        desktop.CloseWindow("^Tamberquill$");
        EXPECT_EQ(m_first->Wait(), 0) << m_first->Output();
        const TempFolder copy;
        std::filesystem::copy(desktop.home / "data/tamberquill", copy.Path());
        EXPECT_TRUE(SqlitePreferenceStore(copy / "preferences.db").Load().contains("playtimedata"));
    }

    VirtualDesktop desktop;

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
        const std::string window = WindowOf(*second);
        ASSERT_FALSE(window.empty()) << "It showed no window: " << second->Output();
        EXPECT_EQ(desktop.Xdotool({"getwindowname", window}), std::string(title) + "\n");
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
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "CREATE TABLE t(x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr),
        SQLITE_OK);

    const auto program = desktop.Launch({TAMBERQUILL_PROGRAM},
                                        {"LANGUAGE=ru", "XDG_DATA_HOME=" + (desktop.home / "elsewhere").string()});
    const std::string window = WindowOf(*program);
    ASSERT_FALSE(window.empty()) << "It showed no window: " << program->Output();
    EXPECT_EQ(desktop.Xdotool({"getwindowname", window}), "Tamberquill не может запуститься\n");
    EXPECT_THAT(program->Output(), HasSubstr("Tamberquill cannot run: Another program is using " +
                                             (folder / "preferences.db").string() + "\n"));
    Close(window, "", EClose::BUTTON);
    EXPECT_EQ(program->Wait(), 1) << program->Output();
    sqlite3_close(holder);
    ExpectTheFirstUntouched();
}

}  // namespace
