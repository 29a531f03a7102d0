// The real program in a window of 540 by 960 under Xvfb, on the full map, watched from outside.

#include <time.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "bench/FullMap.h"
#include "bench/Report.h"
#include "bench/ScreenGrab.h"
#include "bench/Timing.h"
#include "platform/Files.h"
#include "tests/support/VirtualDesktop.h"
#include "tests/support/game/GameDriver.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kTitle = "Tamberquill";

/// A program whose frames are seen as it shows them.
class WatchedProgram {
public:
    /// Returns once the first frame is shown.
    WatchedProgram(VirtualDesktop& a_desktop, const char* a_program)
        : m_process(a_desktop.Launch({a_program}, {"LD_PRELOAD=" TAMBERQUILL_PRESENT_CLOCK})) {
        Require(m_process->WaitForOutput("presented"), "The program shows no frame");
    }

    // The child stamps its frames and this process stamps the launch, and the two can be
    // subtracted because both read the steady clock.
    double MillisecondsToFirstFrame() const { return 1000 * (FramesSince(0).at(0) - m_launchedAt); }

    // Goes through the whole output again on each call and passes over whatever else the program
    // prints.
    std::vector<double> FramesSince(double a_time) const {
        std::vector<double> frames;
        std::istringstream output(m_process->Output());
        double time = 0;
        for (std::string word; output >> word;) {
            // The number is read before it is compared, so the times of earlier frames are
            // consumed as well and not taken for words.
            if (word == "presented" && output >> time && time >= a_time)
                frames.push_back(time);
        }
        return frames;
    }

    /// Of all its threads.
    double CpuSeconds() const {
        // This clock adds up the processor time since the process began, so callers take the
        // difference of two readings.
        clockid_t clock{};
        timespec time{};
        Require(clock_getcpuclockid(m_process->Id(), &clock) == 0 && clock_gettime(clock, &time) == 0,
                "The program has ended");
        return time.tv_sec + time.tv_nsec / 1e9;
    }

    double PeakResidentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_process->Id()));
        // The empty loop leaves the stream just behind the label, where the figure follows.
        // Without the label the stream has failed by then, and so does the Require below.
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        Require(static_cast<bool>(status >> kibibytes), "The program's memory cannot be read");
        // The kernel counts in units of 1024 bytes, the report in millions of bytes: 100000
        // becomes 102.4.
        return kibibytes * 1024 / 1e6;
    }

private:
    // Must stay above m_process: members are initialised in the order of their declaration, and
    // the clock has to be read before the program is launched.
    const double m_launchedAt = Now();
    const std::unique_ptr<ChildProcess> m_process;
};

/// A desktop whose player has the full game saved.
class PlayersDesktop : public VirtualDesktop {
public:
    // The save is copied before the rehearsal launches, so the window's program and the rehearsal
    // both start from the planted game.
    PlayersDesktop() {
        PlantFullGame(m_rehearsal);
        CopyToDatabase(m_rehearsal, home / "data/tamberquill/preferences.db");
        m_rehearsal.Launch();
    }

    // The wheel comes first, because TurnWheel aims at a free point of the rehearsal as it is
    // before the zoom. The rehearsal then follows, so that later points fit the window again.
    void ZoomOut() {
        TurnWheel(kWheelDown);
        m_rehearsal.ZoomOut();
    }

    void ZoomIn() {
        TurnWheel(kWheelUp);
        m_rehearsal.ZoomIn();
    }

    // Drags the map by the way from where its middle appears to the centre of the screen. On a
    // screen of 540 by 960 with the middle at 200, 500, that is 70, -20. Point and view are taken
    // before the rehearsal pans, while it still matches the window.
    void PanToMiddle() {
        const Vec2 from = m_rehearsal.FreePoint();
        const View view = View::Current();
        const Vec2 way = view.screen / 2.f - view.WorldToScreen(Vec3(kMiddleOfMap, 0));
        PointAt(from);
        Xdotool({"mousedown", kLeftButton, "sleep", "0.1"});
        PointAt(from + way / 2.f);
        PointAt(from + way);
        Xdotool({"sleep", "0.1", "mouseup", kLeftButton});
        m_rehearsal.PanTo(kMiddleOfMap);
    }

    // The rehearsal tells where the object is, so the window is clicked before the rehearsal is
    // tapped, which may change what is on the screen.
    void Click(std::string_view a_path) {
        PointAt(m_rehearsal.ScreenPoint(m_rehearsal.Find(a_path)));
        Xdotool({"click", kLeftButton});
        m_rehearsal.Tap(a_path);
        m_rehearsal.Advance(1);
    }

    /// Makes sure that the window took the input as it was meant. The carts and the banner differ, which is little.
    void RequireRehearsedPicture() {
        // At 540 by 960 each cell stands for 60 by 60 pixels, so small moving things hardly count.
        // Over the 144 cells the differences may add up to just under 2880.
        constexpr Vec2Int kCoarse{9, 16};
        constexpr double kMostMeanDifference = 20;
        const Pixels shown = Reduced(GrabMiddleOfScreen(Name(), m_rehearsal.display->size), kCoarse);
        const Pixels rehearsed = Reduced(m_rehearsal.display->Capture().pixels, kCoarse);
        const double difference = std::transform_reduce(shown.values.begin(), shown.values.end(),
                                                        rehearsed.values.begin(), 0.0, std::plus(), Difference);
        Require(difference / shown.values.size() < kMostMeanDifference, "The window shows something else");
    }

    void AwaitMap() const {
        // A log that cannot be read yet counts as empty, so the wait goes on until the file is
        // there and has the line.
        const auto hasMap = [this] {
            return ReadFile(home / "state/tamberquill/tamberquill.log").value_or("").find("Continent coefficient") !=
                   std::string::npos;
        };
        Require(Eventually(hasMap), "The program does not reach the map");
        std::this_thread::sleep_for(3s);  // The opening zoom.
    }

private:
    // X11 reports the wheel as buttons, so a turn of it is a click.
    static constexpr const char *kLeftButton = "1", *kWheelUp = "4", *kWheelDown = "5";

    // The game's points count upwards from the bottom and xdotool's downwards from the top: at a
    // height of 960, a y of 100 becomes 860. The "--" keeps a negative coordinate from being read
    // as an option.
    void PointAt(Vec2Int a_point) {
        OnWindow(kTitle, {"mousemove", "--window", "%1", "--", std::to_string(a_point.x),
                          std::to_string(m_rehearsal.display->size.y - a_point.y)});
    }

    /// Much further than the camera goes.
    void TurnWheel(const char* a_button) {
        PointAt(m_rehearsal.FreePoint());
        Xdotool({"click", "--repeat", "30", "--delay", "30", a_button, "sleep", "0.7"});
    }

    /// The same game with no window, which knows where things are on the screen.
    GameDriver m_rehearsal;
};

// The window must already be in the state that is named, and the rehearsal with it.
void ReportFrameRate(PlayersDesktop& a_desktop, const WatchedProgram& a_game, const std::string& a_state) {
    constexpr Limit kSixty{59.5, 60.1};

    std::this_thread::sleep_for(1s);  // Until the popup has come to rest.
    // Both readings are taken after the pause and right before the span, so that processor time
    // and frames cover the same seconds.
    const double start = Now(), cpuAtStart = a_game.CpuSeconds();
    // A late frame is made up for with one at once, which may fall inside the span: over 10 s, that is 0.1 fps.
    std::this_thread::sleep_for(10s);
    const double cpu = a_game.CpuSeconds() - cpuAtStart;
    const std::vector<double> frames = a_game.FramesSince(start);
    // A rate needs an interval: with a single frame, the last and the first would be the same and
    // the division below would be by zero.
    Require(frames.size() > 1, "The program shows no frames");
    // Checked after the span, so that grabbing the screen does not burden the frames that are
    // counted.
    a_desktop.RequireRehearsedPicture();

    // Intervals are counted, not frames: 601 frames whose first and last are 10 s apart give 600 /
    // 10 = 60 fps.
    Report("Window: " + a_state, (frames.size() - 1) / (frames.back() - frames.front()), "fps", kSixty);
    Report("Window: processor time of such a frame, all threads", 1000 * cpu / frames.size(), "ms");
}

// Divides by the time that really passed, as a sleep may last longer than asked: 0.02 s of
// processor time in 4 s is 0.5%.
void ReportIdleLoad(const WatchedProgram& a_game) {
    std::this_thread::sleep_for(1s);
    const double start = Now(), cpuAtStart = a_game.CpuSeconds();
    std::this_thread::sleep_for(4s);
    Report("Window: share of a core while unfocused", 100 * (a_game.CpuSeconds() - cpuAtStart) / (Now() - start), "%",
           AtMost(1));
}

// Each step builds on the state that the last one left, so their order matters. The map is centred
// while zoomed out, and the gallery opens over the widest zoom.
void WindowInPlay() {
    PlayersDesktop desktop;
    const WatchedProgram game(desktop, TAMBERQUILL_PROGRAM);
    desktop.OnWindow(kTitle, {"windowfocus", "--sync", "%1"});
    desktop.AwaitMap();
    desktop.ZoomOut();
    desktop.PanToMiddle();

    desktop.ZoomIn();
    ReportFrameRate(desktop, game, "the full map at the closest zoom");
    desktop.ZoomOut();
    ReportFrameRate(desktop, game, "the full map at the widest zoom");
    desktop.Click("GalleryButton");
    ReportFrameRate(desktop, game, "the gallery over that");

    // A search of depth 0 goes no further than the root window. The focus moves there, and the
    // game loses it.
    desktop.Xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus", "%1"});
    ReportIdleLoad(game);

    // Comes last because a peak never falls, so the game's figure covers all the states above. The
    // empty window is launched with the same preloaded library, whose cost thus cancels out.
    const WatchedProgram empty(desktop, TAMBERQUILL_EMPTY_WINDOW);
    std::this_thread::sleep_for(500ms);
    Report("Window: peak resident memory in all that, above an empty window's",
           game.PeakResidentMegabytes() - empty.PeakResidentMegabytes(), "MB", AtMost(150));
}
MEASUREMENT(WindowInPlay);

void WindowLaunch() {
    constexpr int kLaunches = 5;
    PlayersDesktop desktop;
    Samples launches;
    for (int launch = 0; launch < kLaunches; ++launch)
        launches.Add(WatchedProgram(desktop, TAMBERQUILL_PROGRAM).MillisecondsToFirstFrame());
    Report("Window: from the launch to the first frame, worst of 5", launches.Worst(), "ms", AtMost(500));
}
MEASUREMENT(WindowLaunch);

}  // namespace
