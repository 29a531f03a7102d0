/*
 * The real program is started in a virtual desktop, worked with xdotool as a user would, and
 * judged by the lines it prints and its exit status. Tests wait for a line before going on, since
 * the program and the X server run at their own pace. Most checks look at the whole end of the
 * output, so an unexpected extra line there fails them. Saved data lives in the desktop's home and
 * carries over between launches within a test.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "tests/support/VirtualDesktop.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

class RealWindow : public testing::Test {
protected:
    // The window is ready once its size is printed, and only then can it be given the focus. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<ChildProcess> Open() {
        auto probe = desktop.Launch({TAMBERQUILL_PROBE});
        EXPECT_TRUE(probe->WaitForOutput("size 540x960")) << probe->Output();
        Do({"windowfocus", "--sync", "%1"});
        return probe;
    }
    // In the arguments xdotool replaces %1 with the first window that its search found.
    void Do(std::vector<std::string> a_arguments) { desktop.OnWindow("Tamberquill", std::move(a_arguments)); }
    /// In pixels from the window's top left.
    void Click(int a_x, int a_y, int a_button = 1) {
        // A click lands wherever the pointer is, so the pointer must be moved first.
        Do({"mousemove", "--window", "%1", std::to_string(a_x), std::to_string(a_y)});
        desktop.Xdotool({"click", std::to_string(a_button)});
    }

    VirtualDesktop desktop;
};

TEST_F(RealWindow, TakesClicksTheWheelAndTypingAndFollowsAResize) {
    constexpr int kRightButton = 3, kWheelUp = 4;
    const auto probe = Open();
    Click(260, 490);
    Click(260, 470, kRightButton);
    Click(260, 470);
    Click(260, 470, kWheelUp);
    // Of the three clicks before the wheel just one may count, and the right button's is not it.
    // Input is handled in order, so once the wheel is reported an extra click would already stand
    // before it.
    ASSERT_TRUE(probe->WaitForOutput("wheel 1\n")) << probe->Output();
    EXPECT_THAT(probe->Output(), EndsWith("click 1\nwheel 1\n"));

    Do({"windowsize", "%1", "800", "600"});
    ASSERT_TRUE(probe->WaitForOutput("size 800x600")) << probe->Output();
    Click(410, 310);
    Click(410, 310, kWheelUp);  // Once that is reported, the field has the keyboard.
    ASSERT_TRUE(probe->WaitForOutput("size 800x600\nwheel 1\n")) << probe->Output();
    // BackSpace takes back the o, which leaves "hi" for Return to report.
    desktop.Xdotool({"key", "h", "o", "BackSpace", "i", "Return"});
    EXPECT_TRUE(probe->WaitForOutput("typed hi\n")) << probe->Output();
}

TEST_F(RealWindow, ClosingItOrASignalIsALossOfFocusThatSavesAndThenTheEnd) {
    constexpr int kCloseButton = 0;
    int clicks = 0;
    // Each run must print the next click number, which it can do only if the run before saved its
    // count. The second SIGTERM is there to check in this way what the SIGUSR1 run saved.
    for (const int ending : {kCloseButton, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGTERM}) {
        const auto probe = Open();
        Click(100, 100);
        ASSERT_TRUE(probe->WaitForOutput("click " + std::to_string(++clicks))) << probe->Output();
        if (ending == kCloseButton)
            desktop.CloseWindow("Tamberquill");
        else
            probe->Signal(ending);
        // A signal's exit status follows the shell's custom of 128 plus its number, so SIGTERM,
        // 15, gives 143.
        EXPECT_EQ(probe->Wait(), ending == kCloseButton ? 0 : 128 + ending);
        EXPECT_THAT(probe->Output(), EndsWith("background\n"));
    }
}

TEST_F(RealWindow, RunsNoFramesBehindAnotherWindowAndCanBeEndedThere) {
    const auto probe = Open();
    const auto focusElsewhere = [&] {
        // A search of depth 0 finds only the root window, and giving that the focus takes it from
        // the program.
        desktop.Xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus", "%1"});
        return Eventually([&] { return probe->Output().ends_with("background\n"); });
    };
    ASSERT_TRUE(focusElsewhere()) << probe->Output();
    // The resize happens without the focus. Its report has to come after "foreground", which shows
    // that no frame ran in between.
    Do({"windowsize", "--sync", "%1", "600", "800"});
    Do({"windowfocus", "%1"});
    ASSERT_TRUE(probe->WaitForOutput("background\nforeground\nsize 600x800\n")) << probe->Output();

    ASSERT_TRUE(focusElsewhere()) << probe->Output();
    // The signal arrives while no frames are run, and the program must still notice it and end.
    probe->Signal(SIGTERM);
    EXPECT_EQ(probe->Wait(), 128 + SIGTERM);
    EXPECT_THAT(probe->Output(), EndsWith("background\n"));
}

TEST_F(RealWindow, SaysInOneLineWhyItCannotStart) {
    // Waiting for the exit first makes sure that the output is complete. The pattern has to match
    // the whole of it, so a second line fails.
    const auto expectRefusal = [](const std::unique_ptr<ChildProcess>& a_probe, const char* a_reason) {
        EXPECT_EQ(a_probe->Wait(), 1) << a_reason;
        EXPECT_THAT(a_probe->Output(), AllOf(MatchesRegex("[^\n]+\n"), HasSubstr(a_reason)));
    };
    expectRefusal(desktop.Launch({TAMBERQUILL_PROBE}, {"DISPLAY"}), "no display");
    expectRefusal(desktop.Launch({TAMBERQUILL_PROBE}, {"DISPLAY=nonsense"}), "no display");
    // A refusal for want of a display must come before anything is written to the disk.
    EXPECT_FALSE(exists(desktop.home / "data"));

    expectRefusal(desktop.Launch({TAMBERQUILL_PROBE, "maps/ATLANTIS.json"}), "maps/ATLANTIS.json");

    // A second copy also says it in a window until that is closed; the robustness tests look at that window.
    const auto first = Open();
    const auto second = desktop.Launch({TAMBERQUILL_PROBE});
    std::string window = desktop.Xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(second->Id())});
    // xdotool ends the id with a line break, which must go before the id can be used as an
    // argument.
    window.pop_back();
    desktop.Xdotool({"windowfocus", "--sync", window});
    desktop.Xdotool({"key", "Escape"});
    expectRefusal(second, "already running");
}

/// The window that says why is only a message: destroyed by another program, it closes as its button would, and the
/// X errors that its calls meet afterwards are not reported.
TEST_F(RealWindow, ARefusalWindowThatAnotherProgramDestroysClosesQuietly) {
    const auto first = Open();
    for (int refusal = 0; refusal < 3; ++refusal) {
        const auto second = desktop.Launch({TAMBERQUILL_PROBE});
        std::string window =
            desktop.Xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(second->Id())});
        window.pop_back();
        // Unlike a press of the close button, this destroys the window without asking the program
        // that owns it.
        desktop.Xdotool({"windowclose", window});
        EXPECT_EQ(second->Wait(), 1);
        // The pattern covers the whole output, so one X error printed after the refusal would fail
        // it.
        EXPECT_THAT(second->Output(), MatchesRegex("Tamberquill cannot run: [^\n]*already running[^\n]*\n"));
    }
}

TEST_F(RealWindow, WithNoSoundDeviceSaysSoInOneLineAndOnlyThat) {
    // The sound library's settings, in place of the machine's own, which may well find a device.
    const auto settings = desktop.home / "alsa.conf";
    // The stream is a temporary and is closed at the end of this statement, so the file is
    // complete before the program starts.
    std::ofstream(settings) << "pcm.!default { type hw card NoSuchCard }\n";
    const auto probe =
        desktop.Launch({TAMBERQUILL_PROBE}, {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + settings.string()});
    ASSERT_TRUE(probe->WaitForOutput("size 540x960\n")) << probe->Output();
    probe->Signal(SIGTERM);
    EXPECT_EQ(probe->Wait(), 128 + SIGTERM);
    // The window is not given the focus here as Open does, so the foreground line may or may not
    // appear.
    EXPECT_THAT(probe->Output(), MatchesRegex("No sound device, so the game is silent: ALSA[^\n]+\n"
                                              "size 540x960\n(foreground\n)?background\n"));
}

}  // namespace
