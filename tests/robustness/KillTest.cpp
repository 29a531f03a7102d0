// The real program is killed around its saves, and ended in every other way that a session ends.
// TAMBERQUILL_KILLS widens the run.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "game/flow/GameInstance.h"
#include "game/flow/SaveControl.h"
#include "game/flow/User.h"
#include "platform/Content.h"
#include "platform/Files.h"
#include "platform/RectTransform.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "sdk/analytics/PlaytimeDataSaver.h"
#include "tests/robustness/Breadth.h"
#include "tests/robustness/Dice.h"
#include "tests/robustness/Records.h"
#include "tests/robustness/Rules.h"
#include "tests/support/VirtualDesktop.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/core/Persistence.h"

using namespace Nerin;
using namespace testing;
using namespace std::chrono_literals;

namespace {

/// The saves to kill it around. Each is one commit, the first to begin once it is provoked. At start-up nothing is
/// saved, and the kill falls at a time of its own.
enum class EMoment { START_UP, LOSS_OF_FOCUS, CHANGE_OF_MAP, CLOSING };
constexpr EMoment kMoments[] = {EMoment::LOSS_OF_FOCUS, EMoment::CHANGE_OF_MAP, EMoment::START_UP, EMoment::CLOSING};

// The game logs the first when a map's scene has started, and the second once a save has been committed.
constexpr std::string_view kSceneLine = "Continent coefficient", kSaveLine = "Game saved successfully";

/// No star is linked, so nothing is earned, and all that is missing of this was spent on boosts.
const BigInt kFortune = BigInt::Pow(10, 900);
/// From this level on a boost costs far more than anything that a stray click could buy on the map.
constexpr int kFirstBoostLevel = 30;
const BigInt kSmallChange = BigInt::Pow(10, 20);

struct Continent {
    std::string map, inventory;

    int BoostLevel() const { return FromJson<Orlix::ItemStore>(inventory).ItemsAmount("Boost"); }
    BigInt Money() const { return FromJson<SkySave>(map).softNum.amount; }
    DateTime SavedAt() const { return FromJson<SkySave>(map).exitSaveTime; }
    bool operator==(const Continent&) const = default;
};

struct Save {
    UserData profile;
    std::map<EGameMode, Continent> continents;

    const Continent& Current() const { return continents.at(profile.continentCode); }
};

/// Reads a copy, so that the program itself meets the files as the end left them.
PreferenceValues ReadCopy(const std::filesystem::path& a_dataFolder) {
    const TempFolder copy;
    std::filesystem::copy(a_dataFolder, copy.Path());
    return SqlitePreferenceStore(copy / "preferences.db").Load();
}

/// Focuses the desktop itself, as when the player turns to another program.
std::unique_ptr<ChildProcess> BeginToFocusElsewhere(VirtualDesktop& a_desktop) {
    return a_desktop.Launch({"xdotool", "search", "--maxdepth", "0", "--name", "", "windowfocus", "%1"});
}

/// The real program on a desktop of its own, on a save with two continents, much money and boosts to spend it on.
class RealProgram : public Test {
protected:
    RealProgram() {
        game.ReplaceStoredValues(envelopes.SealAll({}));
        game.Prefs().SetInt("UserAcceptTerms", 1);
        game.Prefs().SetString("LastShownEventPanelTime", "12/31/9999 00:00");
        game.Plant("UserData", R"({"tutorStep": 5, "playerName": "Ada", "continentByOpenIdx": [1, 2],
                                   "continentsData": {"EUROPE": 0, "ASIA": 0}})");
        for (const EGameMode mode : {EGameMode::EUROPE, EGameMode::ASIA}) {
            game.Plant(
                SaveControl::MapKey(mode),
                fmt::format(R"({{"softNum": {{"amount": {}}}, "userSectors": [{{}}, {{"childIdx": 1}}]}})", kFortune));
            Orlix::ItemStore inventory;
            inventory.Add(Orlix::Item{"Boost", "SPEED", kFirstBoostLevel});
            game.Plant(SaveControl::InventoryKey(mode), ToJson(inventory));
        }
        game.Launch();
        game.SwitchTo(EGameMode::ASIA);
        game.Quit();

        // The real program keeps the real time, and trusts no moment ahead of it: the daily intro, which would stand
        // in front of the map, has been shown just now.
        PreferenceValues values = game.StoredValues();
        values["LastShownEventPanelTime"] =
            DateTime::FromTimePoint(std::chrono::system_clock::now()).Format(Orlix::Persistence::DTFormat);
        PreferenceKeys keys;
        for (const auto& [key, value] : values)
            keys.insert(key);
        SqlitePreferenceStore(dataFolder / "preferences.db").Write(values, keys);
    }

    PreferenceValues ReadFiles() const { return ReadCopy(dataFolder); }

    Save ReadSave() const {
        const PreferenceValues values = ReadFiles();
        Save save{FromJson<UserData>(envelopes.Open(values, "UserData"))};
        for (const EGameMode mode : {EGameMode::EUROPE, EGameMode::ASIA}) {
            save.continents[mode] = {envelopes.Open(values, SaveControl::MapKey(mode)),
                                     envelopes.Open(values, SaveControl::InventoryKey(mode))};
        }
        return save;
    }

    size_t LogSize() const { return ReadFile(logFile).value_or("").size(); }
    bool HasLogged(std::string_view a_line, size_t a_since) const {
        return ReadFile(logFile).value_or("").find(a_line, a_since) != std::string::npos;
    }

    /// Watches far more closely than Eventually, as what follows a line comes within milliseconds.
    bool WatchFor(std::string_view a_line, size_t a_since, std::chrono::seconds a_atMost) const {
        const auto deadline = std::chrono::steady_clock::now() + a_atMost;
        while (!HasLogged(a_line, a_since)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(50us);
        }
        return true;
    }

    void Click(Vec2 a_point) {
        const Vec2Int pixel(a_point.x, static_cast<float>(game.display->size.y) - a_point.y);
        desktop.OnWindow("Tamberquill", {"mousemove", "--window", "%1", std::to_string(pixel.x),
                                         std::to_string(pixel.y), "click", "--delay", "0", "1"});
    }
    void Focus() { desktop.OnWindow("Tamberquill", {"windowfocus", "--sync", "%1"}); }

    /// Preloads a library (tests/preload/Stuck.cpp) that notes which call of the display the main thread is in.
    std::vector<std::string> NotingCalls() const {
        return {std::string("LD_PRELOAD=") + TAMBERQUILL_STUCK, "TAMBERQUILL_CALLS=" + callsFile.string()};
    }
    /// The last note of the main thread's calls of the display: "<number> <frames> in <call>" or "<number> <frames> out
    /// of <call>".
    std::string LastCall() const {
        const std::string note = ReadFile(callsFile).value_or("");
        return note.substr(0, note.find_last_not_of(" \n") + 1);
    }
    /// The frames presented so far, as the last note counts them.
    long long Frames() const {
        std::istringstream note(LastCall());
        long long number = 0, frames = -1;
        note >> number >> frames;
        return frames;
    }
    /// Returns once a_frames more have been presented, and so the input that came before has been handled.
    void WaitForFrames(int a_frames) const {
        const long long from = Frames();
        Require(Eventually([&] { return Frames() >= from + a_frames; }), "No frames are presented: " + LastCall());
    }

    std::unique_ptr<ChildProcess> BeginToFocusElsewhere() { return ::BeginToFocusElsewhere(desktop); }
    /// Buys one more boost, which no save has stored yet but where a_bInTheBackground focuses another window after it.
    /// Returns the moment by which it was bought.
    DateTime BuyAnotherBoost(bool a_bInTheBackground) {
        Focus();
        Click(boostButton);
        WaitForFrames(2);
        const DateTime boughtAt = DateTime::FromTimePoint(std::chrono::system_clock::now());
        if (a_bInTheBackground) {
            const size_t since = LogSize();
            BeginToFocusElsewhere()->Wait();
            Require(WatchFor(kSaveLine, since, 10s), "The loss of focus did not save");
        }
        return boughtAt;
    }

    /// Clicks are lost while the screen fades in or a popup is open, so it tries until a purchase has been stored.
    Save BuyABoostAndSave(const Save& a_before);
    /// Starts the game on what is stored, checks what it shows, and notes where its buttons are.
    void CheckTheNextStart(const Save& a_save);
    /// Launches the real program on what is stored, after checking it, and has it buy a boost and store that.
    std::unique_ptr<ChildProcess> LaunchAndBuyABoost(Save& a_before,
                                                     const std::vector<std::string>& a_environment = {});
    /// A boost bought at a_since, after a_before, is stored, and the log has no error.
    void ExpectABoostStored(const Save& a_before, const DateTime& a_since) const;

    VirtualDesktop desktop;
    const std::filesystem::path dataFolder = desktop.home / "data/tamberquill";
    const std::filesystem::path logFile = desktop.home / "state/tamberquill/tamberquill.log";
    const std::filesystem::path callsFile = desktop.home / "calls.txt";
    GameDriver game;
    const Envelopes envelopes{game.ContentFiles()};
    Vec2 boostButton{0}, continentsButton{0}, otherContinent{0};
};

using Clock = std::chrono::steady_clock;

/// Where a kill fell in the commit of the save that it aimed at, as the slow disk's notes and the kill's time tell.
enum class EFell {
    AT_START_UP,
    BEFORE_THE_COMMIT,
    /// The commit frame was not yet written, so the save must be lost whole.
    BEFORE_IT_HELD,
    /// It was written, and the log not yet synced: the save must be kept.
    AFTER_IT_HELD,
    AFTER_THE_COMMIT,
    /// The commit frame was being written, or may have been.
    UNSURE,
};
constexpr std::string_view kFell[] = {"at start-up",
                                      "before the commit",
                                      "inside the commit before it held",
                                      "inside the commit after it held",
                                      "after the commit",
                                      "when the commit frame may have been written"};

/// The real program on a disk that is slow to write the commit frame of its log, and slow to sync the log after it
/// (tests/preload/SlowDisk.cpp), so that a kill can fall on either side of that write.
class Kills : public RealProgram {
protected:
    static constexpr auto kPause = 20ms;

    std::unique_ptr<ChildProcess> LaunchOnASlowDisk() {
        return desktop.Launch({TAMBERQUILL_PROGRAM}, {"LP_NUM_THREADS=1", "LD_PRELOAD=" TAMBERQUILL_SLOW_DISK,
                                                      "SLOW_DISK_NOTES=" + notesFile.string(),
                                                      fmt::format("SLOW_DISK_PAUSE_MS={}", kPause.count())});
    }

    /// Provokes the save of a_moment and kills the program inside its commit, on the side aimed at.
    EFell ProvokeSaveAndKill(EMoment a_moment, bool a_bBeforeItHolds, ChildProcess& a_program);

    size_t NotesSize() const { return ReadFile(notesFile).value_or("").size(); }
    /// The disk's notes on the first commit that began after a_since, each with its time.
    std::map<std::string, Clock::time_point> FirstCommit(size_t a_since) const;
    /// The time of that note on the first commit after a_since, once it is there.
    std::optional<Clock::time_point> WatchNotes(const std::string& a_what, size_t a_since,
                                                std::chrono::seconds a_atMost) const;

    Dice dice{1};
    const std::filesystem::path notesFile = desktop.home / "slow-disk.txt";
};

std::map<std::string, Clock::time_point> Kills::FirstCommit(size_t a_since) const {
    std::map<std::string, Clock::time_point> notes;
    std::istringstream lines(ReadFile(notesFile).value_or("").substr(a_since));
    std::string what;
    for (long long time = 0; lines >> what >> time && !(what == "begin" && !notes.empty());) {
        if (what == "begin" || !notes.empty())  // Not the end of a commit that had begun before.
            notes.emplace(what, Clock::time_point(std::chrono::nanoseconds(time)));
    }
    return notes;
}

std::optional<Clock::time_point> Kills::WatchNotes(const std::string& a_what, size_t a_since,
                                                   std::chrono::seconds a_atMost) const {
    for (const auto deadline = Clock::now() + a_atMost; Clock::now() < deadline; std::this_thread::sleep_for(50us)) {
        if (const auto notes = FirstCommit(a_since); notes.contains(a_what))
            return notes.at(a_what);
    }
    return std::nullopt;
}

Save RealProgram::BuyABoostAndSave(const Save& a_before) {
    Save saved = a_before;
    const bool bBought = Eventually([&] {
        Focus();
        Click(boostButton);
        std::this_thread::sleep_for(200ms);
        const size_t since = LogSize();
        BeginToFocusElsewhere()->Wait();
        if (!WatchFor(kSaveLine, since, 2s))
            return false;  // The map is not up yet.

        const DateTime last = saved.Current().SavedAt();
        Require(Eventually([&] { return (saved = ReadSave()).Current().SavedAt() != last; }), "A save was not stored");
        return saved.Current().BoostLevel() > a_before.Current().BoostLevel();
    });
    Require(bBought, "No boost could be bought");
    return saved;
}

EFell Kills::ProvokeSaveAndKill(EMoment a_moment, bool a_bBeforeItHolds, ChildProcess& a_program) {
    std::unique_ptr<ChildProcess> xdotool;
    if (a_moment != EMoment::START_UP) {
        Focus();
        Click(boostButton);
        std::this_thread::sleep_for(200ms);
    }
    const size_t since = NotesSize();
    if (a_moment == EMoment::LOSS_OF_FOCUS)
        xdotool = BeginToFocusElsewhere();
    if (a_moment == EMoment::CLOSING)
        a_program.Signal(SIGTERM);
    for (auto wait = 1s; a_moment == EMoment::CHANGE_OF_MAP && wait < 10s; ++wait) {
        Click(continentsButton);
        std::this_thread::sleep_for(wait);
        Click(otherContinent);
        if (WatchNotes("begin", since, 2 * wait))
            break;
    }

    if (a_moment == EMoment::START_UP) {
        // From 10 microseconds to a tenth of a second after the map shows.
        std::this_thread::sleep_for(std::chrono::duration<double>(std::pow(10, dice.Between(-5, -1))));
    } else {
        // The note of the commit frame gives the time when the wait before it ends; that of the write, when it ended.
        const std::optional<Clock::time_point> noted = WatchNotes(a_bBeforeItHolds ? "commit" : "written", since, 60s);
        Require(noted.has_value(), "The game did not save");
        const auto pause = std::chrono::duration_cast<Clock::duration>(kPause * dice.Between(0.2f, 0.8f));
        std::this_thread::sleep_until(a_bBeforeItHolds ? *noted - pause : *noted + pause);
    }
    a_program.Signal(SIGKILL);
    const Clock::time_point killed = Clock::now();
    const std::optional<int> status = a_program.Wait();
    Require(status == 128 + SIGKILL || (status == 128 + SIGTERM && a_moment == EMoment::CLOSING), a_program.Output());

    // The kill is pending once Signal returns, so a program that was then still waiting to write its commit frame
    // never wrote it.
    const auto notes = FirstCommit(since);
    if (a_moment == EMoment::START_UP)
        return EFell::AT_START_UP;
    if (notes.empty())
        return EFell::BEFORE_THE_COMMIT;
    if (notes.contains("synced"))
        return EFell::AFTER_THE_COMMIT;
    if (notes.contains("written"))
        return EFell::AFTER_IT_HELD;
    return !notes.contains("commit") || killed < notes.at("commit") ? EFell::BEFORE_IT_HELD : EFell::UNSURE;
}

std::unique_ptr<ChildProcess> RealProgram::LaunchAndBuyABoost(Save& a_before,
                                                              const std::vector<std::string>& a_environment) {
    CheckTheNextStart(ReadSave());
    std::vector<std::string> environment{"LP_NUM_THREADS=1"};
    environment.insert(environment.end(), a_environment.begin(), a_environment.end());
    auto program = desktop.Launch({TAMBERQUILL_PROGRAM}, environment);
    Require(WatchFor(kSceneLine, 0, 120s), program->Output());
    a_before = BuyABoostAndSave(ReadSave());
    return program;
}

void RealProgram::ExpectABoostStored(const Save& a_before, const DateTime& a_since) const {
    const Save after = ReadSave();
    EXPECT_GE(after.Current().SavedAt(), a_since);
    EXPECT_GT(after.Current().BoostLevel(), a_before.Current().BoostLevel());
    EXPECT_TRUE(after.Current().Money() < a_before.Current().Money()) << "What the boost cost is not stored";
    EXPECT_FALSE(HasLogged("error:", 0) || HasLogged("exception:", 0)) << ReadFile(logFile).value_or("");
}

void RealProgram::CheckTheNextStart(const Save& a_save) {
    EXPECT_EQ(a_save.profile.playerName, "Ada");
    EXPECT_THAT(a_save.profile.continentByOpenIdx, ElementsAre(EGameMode::EUROPE, EGameMode::ASIA));
    for (const auto& [mode, continent] : a_save.continents) {
        BigInt unexplained = kFortune - continent.Money();
        for (int level = kFirstBoostLevel; level < continent.BoostLevel(); ++level)
            unexplained -= Configs::GetBoostPrice(level).amount;
        EXPECT_TRUE(unexplained >= 0 && unexplained < kSmallChange) << "The money does not fit the boosts";
    }

    game.ReplaceStoredValues(ReadFiles());
    game.Launch();
    EXPECT_EQ(GameInstance::Mode(), a_save.profile.continentCode);
    EXPECT_EQ(game.Soft(), a_save.Current().Money());
    EXPECT_EQ(game.Controller().Inventory.ItemsAmount("Boost"), a_save.Current().BoostLevel());
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    FindTheWayOn(game);
    boostButton = game.ScreenPoint(game.Find("SpeedBoost"));
    continentsButton = game.ScreenPoint(game.Find("ContinentsButton"));
    game.Tap(continentsButton);
    game.Advance(0.6);
    // Only the near end of the other card's button shows.
    const SceneObject& select = game.Find(GameInstance::Mode() == EGameMode::ASIA ? "EUROPE/Select" : "ASIA/Select");
    const Vec2 middle = game.ScreenPoint(select);
    for (otherContinent = {game.display->size.x / 2, middle.y};;) {
        otherContinent.x += middle.x > otherContinent.x ? 10 : -10;
        if (const SceneObject* hit = Pointer::ObjectAt(otherContinent); hit && hit->IsWithin(select))
            break;
        Require(std::abs(middle.x - otherContinent.x) > 10, "The other continent cannot be reached");
    }
    otherContinent.x += middle.x > otherContinent.x ? 5 : -5;
    game.Kill();
}

TEST_F(Kills, InsideTheCommitOfASaveLeaveItOrTheOneBeforeWhole) {
    Save save = ReadSave();
    CheckTheNextStart(save);

    std::map<EFell, int> fell;
    std::map<std::pair<EMoment, EFell>, int> fellAt;
    const auto bothSidesHit = [&] { return fell[EFell::BEFORE_IT_HELD] > 0 && fell[EFell::AFTER_IT_HELD] > 0; };
    // A busy machine can make a kill miss the side that it aims at, so kills go on being aimed until each side of the
    // commit frame has been hit. Only aiming that is broken runs into the bound.
    const int breadth = Breadth("TAMBERQUILL_KILLS", 4), most = 4 * breadth;
    int kill = 0;
    for (; kill < breadth || (kill < most && !bothSidesHit()); ++kill) {
        const EMoment moment = kMoments[kill % std::size(kMoments)];
        if (kill >= breadth && moment == EMoment::START_UP)
            continue;  // It aims at no commit.
        // Each kill aims at the side that this moment, and then the whole series, has fallen on least.
        const int here = fellAt[{moment, EFell::BEFORE_IT_HELD}] - fellAt[{moment, EFell::AFTER_IT_HELD}];
        const bool bBeforeItHolds = here != 0 ? here < 0 : fell[EFell::BEFORE_IT_HELD] <= fell[EFell::AFTER_IT_HELD];
        SCOPED_TRACE(fmt::format("Kill {}, moment {}", kill, static_cast<int>(moment)));
        // The log is bounded in size, and would turn over in a long series.
        std::filesystem::remove(logFile);
        const auto program = LaunchOnASlowDisk();
        ASSERT_TRUE(WatchFor(kSceneLine, 0, 120s)) << program->Output();
        const Save before = moment == EMoment::START_UP ? save : BuyABoostAndSave(save);
        const EFell where = ProvokeSaveAndKill(moment, bBeforeItHolds, *program);
        ++fell[where];
        ++fellAt[{moment, where}];

        save = ReadSave();
        const EGameMode played = before.profile.continentCode;
        const bool bLastSave = save.continents.at(played).SavedAt() > before.Current().SavedAt();
        EXPECT_EQ(save.profile.continentCode != played, bLastSave && moment == EMoment::CHANGE_OF_MAP);
        for (const auto& [mode, continent] : save.continents)
            EXPECT_TRUE((bLastSave && mode == played) || continent == before.continents.at(mode)) << EnumName(mode);
        if (where == EFell::BEFORE_THE_COMMIT || where == EFell::BEFORE_IT_HELD)
            EXPECT_FALSE(bLastSave) << "A save was kept whose commit frame was never written";
        if (where == EFell::AFTER_IT_HELD || where == EFell::AFTER_THE_COMMIT)
            EXPECT_TRUE(bLastSave) << "A save was lost after its commit frame had been written";
        EXPECT_FALSE(HasLogged("error:", 0) || HasLogged("exception:", 0)) << ReadFile(logFile).value_or("");
        fmt::print("Moment {} killed {} left {}\n", static_cast<int>(moment), kFell[static_cast<int>(where)],
                   bLastSave ? "a new save" : "the one before");
        std::fflush(stdout);
        CheckTheNextStart(save);
    }
    std::string counts;
    int kills = 0;
    for (const auto& [where, count] : fell) {
        counts += fmt::format("\n  {} {}", count, kFell[static_cast<int>(where)]);
        kills += count;
    }
    fmt::print("Where the {} kills of {} turns fell:{}\n", kills, kill, counts);
    EXPECT_GT(fell[EFell::BEFORE_IT_HELD], 0) << "No kill fell inside a commit before its commit frame was written";
    EXPECT_GT(fell[EFell::AFTER_IT_HELD], 0) << "No kill fell inside a commit after its commit frame was written";
}

/// Tells when a file of that name appears in a folder, by being created or renamed there, or goes from it.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& a_folder) : m_watch(inotify_init1(IN_CLOEXEC)) {
        Require(m_watch >= 0 && inotify_add_watch(m_watch, a_folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE) >= 0,
                "The folder cannot be watched");
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(m_watch); }

    /// False when that has not happened after a long wait.
    bool WaitFor(std::string_view a_name) const {
        alignas(inotify_event) char events[4096];
        for (pollfd ready{m_watch, POLLIN, 0}; poll(&ready, 1, 60'000) > 0;) {
            const ssize_t size = read(m_watch, events, sizeof events);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name) == a_name)
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int m_watch;
};

/// The salvage of a damaged save, with a last commit still in its log, killed as each of its steps shows in the folder:
/// the damaged file's name aside, the new file, the log gone from beside the damaged file, and the new file in its
/// place. Each kill is followed by a start that must find every row, the one in the log too.
TEST_F(RealProgram, KilledWhileItSalvagesADamagedSaveLosesNoRow) {
    const std::filesystem::path file = dataFolder / "preferences.db", log = dataFolder / "preferences.db-wal";
    if (const pid_t child = fork(); child == 0) {
        auto* store = new SqlitePreferenceStore(file);  // Never closed, as by a kill, so that the log stays.
        store->Load();
        store->Write({{"a row in the log", "kept"}}, {"a row in the log"});
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }
    const PreferenceValues healthy = ReadFiles();
    ASSERT_TRUE(healthy.contains("a row in the log"));
    const std::string inTheLog = ReadFile(log).value();

    // One letter of a key changed in the table, the index whole, which only the full integrity check sees. The page
    // must be one that the log does not replace.
    std::string damaged = ReadFile(file).value();
    const size_t pageSize = static_cast<unsigned char>(damaged[16]) << 8 | static_cast<unsigned char>(damaged[17]);
    std::set<size_t> logged;
    for (size_t frame = 32; frame + 24 + pageSize <= inTheLog.size(); frame += 24 + pageSize)
        logged.insert(
            (static_cast<unsigned char>(inTheLog[frame + 2]) << 8 | static_cast<unsigned char>(inTheLog[frame + 3])) -
            1);
    std::string key;
    for (const auto& [candidate, value] : healthy) {
        const auto* text = std::get_if<std::string>(&value);
        const size_t cell =
            text && text->size() > 16 ? damaged.find(candidate + text->substr(0, 16)) : std::string::npos;
        if (cell != std::string::npos && !logged.contains(cell / pageSize) && candidate.size() > 6) {
            key = candidate;
            damaged[cell + 3] = damaged[cell + 3] == 'x' ? 'y' : 'x';
            break;
        }
    }
    ASSERT_FALSE(key.empty()) << "Every record is on a page that the log replaces";

    const std::string moments[] = {"preferences.db.damaged", "preferences.db.salvage", "preferences.db-wal",
                                   "preferences.db"};
    int cutShort = 0;
    Dice dice(5);
    const int kills = Breadth("TAMBERQUILL_SALVAGE_KILLS", 4);
    for (int kill = 0; kill < kills; ++kill) {
        const std::string& moment = moments[kill % std::size(moments)];
        SCOPED_TRACE(fmt::format("Kill {} at {}", kill, moment));
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            std::filesystem::remove(entry);
        ASSERT_TRUE(WriteFile(file, damaged) && WriteFile(log, inTheLog));

        const FolderWatch watch(dataFolder);
        const auto program = desktop.Launch({TAMBERQUILL_PROGRAM}, {"LP_NUM_THREADS=1"});
        ASSERT_TRUE(watch.WaitFor(moment)) << program->Output();
        if (kill >= static_cast<int>(std::size(moments)))
            std::this_thread::sleep_for(std::chrono::duration<double>(std::pow(10, dice.Between(-5, -2))));
        program->Signal(SIGKILL);
        ASSERT_EQ(program->Wait(), 128 + SIGKILL) << program->Output();

        const bool bCutShort = std::filesystem::equivalent(file, dataFolder / "preferences.db.damaged");
        cutShort += bCutShort;
        fmt::print("Kill {} at {} left {}\n", kill, moment,
                   bCutShort ? "the damaged file in place" : "the new file in place");
        const PreferenceValues stored = SqlitePreferenceStore(file).Load();
        for (const auto& [key, value] : healthy)
            EXPECT_TRUE(stored.contains(key) && stored.at(key) == value) << key;
        EXPECT_EQ(ReadFile(dataFolder / "preferences.db.damaged"), damaged);
        EXPECT_EQ(ReadFile(dataFolder / "preferences.db.damaged-wal"), inTheLog);
        EXPECT_FALSE(std::filesystem::exists(dataFolder / "preferences.db.damaged-2"));
    }
    EXPECT_GT(cutShort, 0) << "No kill fell inside the salvage";
    EXPECT_TRUE(HasLogged("its integrity check says", 0)) << ReadFile(logFile).value_or("");
}

/// What happens to the saves that a kill leaves, before the next start, where SQLite alone would lose every one of them
/// in silence: the file at one page with every save in its log.
struct AfterTheKill {
    const char* name;
    std::function<void(const std::filesystem::path& a_file, const std::filesystem::path& a_log)> damage;
    /// What the start logs of it.
    const char* logged;
    /// The file as it is kept aside; the bytes that the damage left where none is given.
    std::optional<std::string> aside;
};

void ChangeLog(const std::filesystem::path& a_log, const std::function<void(std::string&)>& a_change) {
    std::string bytes = ReadFile(a_log).value();
    a_change(bytes);
    ASSERT_TRUE(WriteFile(a_log, bytes));
}

const AfterTheKill kAfterTheKill[] = {
    // As by a tool that truncates it: SQLite deletes the log beside a file of no pages.
    {"FileEmptied", [](const auto& a_file, const auto&) { std::filesystem::resize_file(a_file, 0); },
     "is gone or shorter than a page"},
    {"FileRemoved", [](const auto& a_file, const auto&) { std::filesystem::remove(a_file); },
     "is gone or shorter than a page", ""},
    // The frames still tell the log, each with the salts of its run and a sum that runs on from the one before.
    {"LogHeaderZeroed",
     [](const auto&, const auto& a_log) {
         ChangeLog(a_log, [](auto& a_bytes) { std::fill_n(a_bytes.begin(), 32, '\0'); });
     },
     "write-ahead log is damaged"},
    {"LogSaltsZeroed",
     [](const auto&, const auto& a_log) {
         ChangeLog(a_log, [](auto& a_bytes) { std::fill_n(a_bytes.begin() + 16, 8, '\0'); });
     },
     "write-ahead log is damaged"},
    {"LogSaltsFlipped",
     [](const auto&, const auto& a_log) {
         ChangeLog(a_log, [](auto& a_bytes) {
             a_bytes[16] ^= 1;
             a_bytes[20] ^= 1;
         });
     },
     "write-ahead log is damaged"},
};

void PrintTo(const AfterTheKill& a_damage, std::ostream* a_stream) {
    *a_stream << a_damage.name;
}

class KilledAndThenDamaged : public TestWithParam<AfterTheKill> {};

TEST_P(KilledAndThenDamaged, TheNextStartKeepsThePlayerAndEverySaveOfTheLog) {
    VirtualDesktop desktop;
    const std::filesystem::path folder = desktop.home / "data/tamberquill", file = folder / "preferences.db",
                                log = folder / "preferences.db-wal",
                                logFile = desktop.home / "state/tamberquill/tamberquill.log";
    const std::string identifier = Envelopes{GameDriver().ContentFiles()}.identifierKey;
    const auto waitForTheTerms = [&](ChildProcess& a_program, size_t a_starts) {
        ASSERT_TRUE(Eventually([&] {
            const std::string written = ReadFile(logFile).value_or("");
            size_t seen = 0;
            for (size_t at = 0; (at = written.find("consent at the terms step", at)) != std::string::npos; ++at)
                ++seen;
            return seen >= a_starts;
        })) << a_program.Output();
    };
    const auto first = desktop.Launch({TAMBERQUILL_PROGRAM});
    waitForTheTerms(*first, 1);
    PreferenceValues saved;
    ASSERT_TRUE(Eventually([&] { return (saved = ReadCopy(folder)).contains(identifier); })) << first->Output();
    first->Signal(SIGKILL);
    ASSERT_EQ(first->Wait(), 128 + SIGKILL);
    saved = ReadCopy(folder);
    ASSERT_TRUE(saved.contains(identifier));
    ASSERT_LE(std::filesystem::file_size(file), 4096u) << "The file holds more than its first page";

    GetParam().damage(file, log);
    const std::optional<std::string> damaged = ReadFile(file), inTheLog = ReadFile(log);
    const auto next = desktop.Launch({TAMBERQUILL_PROGRAM});
    waitForTheTerms(*next, 2);
    desktop.CloseWindow("^Tamberquill$");
    EXPECT_EQ(next->Wait(), 0) << next->Output();
    const PreferenceValues kept = ReadCopy(folder);
    EXPECT_EQ(kept.at(identifier), saved.at(identifier));
    for (const auto& [key, value] : saved)
        EXPECT_TRUE(kept.contains(key)) << key;
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged"), GetParam().aside ? GetParam().aside : damaged);
    EXPECT_TRUE(ReadFile(folder / "preferences.db.damaged-wal") == inTheLog) << "The log aside is not the log";
    EXPECT_NE(ReadFile(logFile).value_or("").find(GetParam().logged), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Each, KilledAndThenDamaged, ValuesIn(kAfterTheKill),
                         [](const auto& a_case) { return a_case.param.name; });

/// An end that the program hears of, and the status that it leaves as a shell sees it.
struct Ending {
    const char* name;
    int signal;  // Or one of these.
    static constexpr int kServerKilled = 0, kWindowDestroyed = -1;
    int status;
    /// The window has lost the focus first, so the game waits for events and runs no frames.
    bool bInTheBackground = false;
    /// Another signal that comes together with the first, as at a log-out. The end is by the first that the game
    /// takes: either, as they come at once.
    int then = 0;
    /// Both come while the game is stopped, and wait for it to go on, as a terminal that closes on a job stopped with
    /// Ctrl+Z sends them before the job's SIGCONT. The kernel hands on the one of the lower number first.
    bool bStopped = false;
};

constexpr Ending kEndings[] = {
    {"Term", SIGTERM, 128 + SIGTERM},
    {"Int", SIGINT, 128 + SIGINT},
    {"Hup", SIGHUP, 128 + SIGHUP},
    {"Quit", SIGQUIT, 128 + SIGQUIT},
    {"Usr1", SIGUSR1, 128 + SIGUSR1},
    {"DisplayGone", Ending::kServerKilled, 1},
    {"DisplayGoneInTheBackground", Ending::kServerKilled, 1, /*bInTheBackground=*/true},
    // Another program destroys the window, and the game's next call on it is refused with an X error.
    {"WindowDestroyed", Ending::kWindowDestroyed, 1},
    {"WindowDestroyedInTheBackground", Ending::kWindowDestroyed, 1, /*bInTheBackground=*/true},
    {.name = "TermWithHup", .signal = SIGTERM, .status = 128 + SIGTERM, .then = SIGHUP},
    {.name = "HupAndTermOnAStoppedGame", .signal = SIGHUP, .status = 128 + SIGHUP, .then = SIGTERM, .bStopped = true},
};

/// However the session ends, the program must not keep it waiting: a session manager gives up on it long before.
constexpr auto kPromptEnd = 20s;

void PrintTo(const Ending& a_ending, std::ostream* a_stream) {
    *a_stream << a_ending.name;
}

class Ends : public RealProgram, public WithParamInterface<Ending> {};

TEST_P(Ends, StoreWhatWasBoughtSinceTheLastSaveAndSayHowTheyEnded) {
    Save before;
    const auto program = LaunchAndBuyABoost(before, NotingCalls());

    const DateTime endedAt = BuyAnotherBoost(GetParam().bInTheBackground);
    if (GetParam().bInTheBackground)
        ASSERT_TRUE(Eventually([&] { return LastCall().ends_with(" in SDL_WaitEventTimeout"); })) << LastCall();
    const auto end = std::chrono::steady_clock::now();
    if (GetParam().bStopped)
        program->Stop();
    if (GetParam().signal > 0)
        program->Signal(GetParam().signal);
    else if (GetParam().signal == Ending::kWindowDestroyed)
        desktop.OnWindow("Tamberquill", {"windowclose", "%1"});
    else
        desktop.KillServer();
    if (GetParam().then != 0)
        program->Signal(GetParam().then);
    if (GetParam().bStopped)
        program->Signal(SIGCONT);
    if (GetParam().then != 0 && !GetParam().bStopped)
        EXPECT_THAT(program->Wait(), AnyOf(GetParam().status, 128 + GetParam().then)) << program->Output();
    else
        EXPECT_EQ(program->Wait(), GetParam().status) << program->Output();
    EXPECT_LT(std::chrono::steady_clock::now() - end, kPromptEnd);
    // The game's one line is for a display or a window gone, and a signal's end says nothing.
    if (GetParam().signal > 0)
        EXPECT_EQ(program->Output(), "");
    if (GetParam().signal == Ending::kServerKilled)
        EXPECT_THAT(program->Output(), EndsWith("the display has gone away\n"));
    if (GetParam().signal == Ending::kWindowDestroyed) {
        // The game's one line, not Xlib's report of the error; that is in the log.
        EXPECT_THAT(program->Output(), EndsWith("Tamberquill ends: its window was destroyed by another program\n"));
        EXPECT_THAT(program->Output(), Not(HasSubstr("X Error")));
        EXPECT_TRUE(HasLogged("warning: X error Bad", 0)) << ReadFile(logFile).value_or("");
    }
    ExpectABoostStored(before, endedAt);
}

INSTANTIATE_TEST_SUITE_P(Each, Ends, ValuesIn(kEndings), [](const auto& a_case) { return a_case.param.name; });

/// Where the main thread sticks for good, as in a frozen compositor or a driver's wait, and whether the game can be
/// saved there: presenting a frame, it is parked between frames, but not while it draws one.
struct Stuck {
    const char* name;
    const char* call;
    bool bSaved;
};

constexpr Stuck kStucks[] = {{"InAPresent", "SDL_RenderPresent", true}, {"MidFrame", "SDL_RenderGeometryRaw", false}};

void PrintTo(const Stuck& a_stuck, std::ostream* a_stream) {
    *a_stream << a_stuck.name;
}

/// The real program with a library preloaded (tests/preload/Stuck.cpp) that makes a call of the display or of the disk
/// stick when asked, and notes which call of the display the main thread is in.
class Sticking : public RealProgram {
protected:
    std::vector<std::string> StickingIn(const char* a_call) const {
        std::vector<std::string> environment = NotingCalls();
        environment.insert(environment.end(),
                           {std::string("TAMBERQUILL_STICK_IN=") + a_call, "TAMBERQUILL_STICK_WHEN=" + asked.string()});
        return environment;
    }
    /// Returns once the main thread is stuck.
    void Stick() const {
        AskToStick();
        HasStuck();
    }
    /// The call sticks from now on, the next time that it is made.
    void AskToStick() const { Require(WriteFile(asked, ""), "The file that asks cannot be written"); }
    void HasStuck() const {
        Require(Eventually([&] { return std::filesystem::exists(asked.string() + ".stuck"); }), "It did not stick");
    }

    /// Stops the X server once the main thread waits for it inside presenting a frame, where the game is whole, and
    /// gives the note of that call. Stopped as a frame uploads a texture, the driver waits for the server half-way
    /// through the frame instead; then the server goes on for a few frames before the next try.
    std::string StopTheServerInAPresent() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            desktop.StopServer();
            for (const auto deadline = std::chrono::steady_clock::now() + 2s;
                 std::chrono::steady_clock::now() < deadline;) {
                const std::string note = LastCall();
                std::this_thread::sleep_for(500ms);  // Far longer than any present with the server there.
                if (note.ends_with(" in SDL_RenderPresent") && LastCall() == note)
                    return note;
            }
            desktop.ContinueServer();
            WaitForFrames(5);
        }
        throw std::runtime_error("The main thread never waited inside a present: " + LastCall());
    }

    const std::filesystem::path asked = desktop.home / "stick";
};

class StuckMainThread : public Sticking, public WithParamInterface<Stuck> {};

/// The watcher of the display ends the program in the main thread's place: with a save when that is parked in a call
/// of the display, without one when it is half-way through a frame.
TEST_P(StuckMainThread, TheDisplayGoneEndsItPromptlyAndSavesAWholeGameOnly) {
    Save before;
    const auto program = LaunchAndBuyABoost(before, StickingIn(GetParam().call));
    Focus();
    Click(boostButton);
    WaitForFrames(2);
    const DateTime endedAt = DateTime::FromTimePoint(std::chrono::system_clock::now());
    Stick();

    const auto end = std::chrono::steady_clock::now();
    desktop.KillServer();
    EXPECT_EQ(program->Wait(), 1) << program->Output();
    EXPECT_LT(std::chrono::steady_clock::now() - end, kPromptEnd);
    EXPECT_THAT(program->Output(), EndsWith("Tamberquill ends: the display has gone away\n"));
    if (GetParam().bSaved)
        ExpectABoostStored(before, endedAt);
    else
        EXPECT_EQ(ReadSave().Current(), before.Current()) << "A frame half drawn was saved";
}

/// While the first signal is being heard of, by the watcher's save in the main thread's place, which a disk that hangs
/// holds up while the display is frozen, a second one ends the program as the signal does by default.
TEST_F(Sticking, ASecondSignalEndsTheProgramAtOnce) {
    const auto program = desktop.Launch({TAMBERQUILL_PROGRAM}, StickingIn("pwrite64"));
    ASSERT_TRUE(WatchFor(kSceneLine, 0, 120s)) << program->Output();  // Then a loss of focus saves the map.
    Focus();
    StopTheServerInAPresent();
    AskToStick();
    program->Signal(SIGTERM);
    HasStuck();
    program->Signal(SIGINT);
    EXPECT_EQ(program->Wait(), 128 + SIGINT) << program->Output();
}

/// A signal of an end while the X server is stopped, as a frozen compositor or driver leaves it, and the main thread
/// waits for it for good: inside presenting a frame when the game is focused, and in the end's closing of the window
/// in the background, where it has heard of the signal. In a few seconds the watcher of the signals ends the game in
/// its place, with what was bought stored, and by that signal.
struct Frozen {
    const char* name;
    int signal;
    bool bInTheBackground = false;
};

constexpr Frozen kFrozen[] = {
    {"Term", SIGTERM},
    {"Hup", SIGHUP},
    {"TermInTheBackground", SIGTERM, /*bInTheBackground=*/true},
    {"HupInTheBackground", SIGHUP, /*bInTheBackground=*/true},
};

void PrintTo(const Frozen& a_frozen, std::ostream* a_stream) {
    *a_stream << a_frozen.name;
}

class FrozenDisplay : public Sticking, public WithParamInterface<Frozen> {};

TEST_P(FrozenDisplay, ASignalEndsTheGameWithinSecondsWithWhatWasBoughtStored) {
    Save before;
    const auto program = LaunchAndBuyABoost(before, NotingCalls());
    const DateTime endedAt = BuyAnotherBoost(GetParam().bInTheBackground);

    std::string waiting;
    if (GetParam().bInTheBackground) {
        // Stopped in the last frame's present instead, the game would never come back to hear of the signal.
        ASSERT_TRUE(Eventually([&] { return LastCall().ends_with(" in SDL_WaitEventTimeout"); })) << LastCall();
        desktop.StopServer();
        waiting = LastCall();
    } else {
        waiting = StopTheServerInAPresent();
    }
    const auto end = std::chrono::steady_clock::now();
    program->Signal(GetParam().signal);
    EXPECT_EQ(program->Wait(), 128 + GetParam().signal) << program->Output();
    EXPECT_LT(std::chrono::steady_clock::now() - end, kPromptEnd);
    // The main thread never came back from the display, which stayed stopped: the watcher ended the game.
    if (GetParam().bInTheBackground)
        EXPECT_THAT(LastCall(), AllOf(Ne(waiting), HasSubstr(" in SDL_"))) << "The main thread heard of no signal";
    else
        EXPECT_EQ(LastCall(), waiting);
    desktop.ContinueServer();
    ExpectABoostStored(before, endedAt);
}

INSTANTIATE_TEST_SUITE_P(Each, FrozenDisplay, ValuesIn(kFrozen), [](const auto& a_case) { return a_case.param.name; });

/// The tests run inside a job of a session, and the job that ran them may end while a test has its server stopped.
/// The kernel then sends each stopped process of the job's group a hang-up and lets it go on, and an X server resets on
/// a hang-up and drops every client: the frozen display would end the game as a display gone.
TEST(StoppedServer, StaysStoppedWhenTheJobThatRanTheTestsEnds) {
    int toTest[2], toShell[2], toTests[2];
    ASSERT_EQ(pipe(toTest), 0);
    ASSERT_EQ(pipe(toShell), 0);
    ASSERT_EQ(pipe(toTests), 0);
    const pid_t shell = fork();
    if (shell == 0) {
        // The session's leader, as a terminal's shell is, which starts the tests as a job and then ends.
        setsid();
        if (fork() == 0) {
            setpgid(0, 0);
            try {
                VirtualDesktop desktop;
                desktop.StopServer();
                const pid_t server = desktop.ServerId();
                char go = 0;
                [[maybe_unused]] const ssize_t told = write(toTest[1], &server, sizeof server);
                [[maybe_unused]] const ssize_t ready = write(toShell[1], &go, 1);
                [[maybe_unused]] const ssize_t waited = read(toTests[0], &go, 1);
            } catch (const std::exception&) {
                _exit(1);
            }
            _exit(0);
        }
        // Told once the server is stopped; the end of the file if the tests failed first.
        close(toShell[1]);
        char ready = 0;
        _exit(read(toShell[0], &ready, 1) == 1 ? 0 : 1);
    }
    close(toTest[1]);
    close(toShell[1]);
    int status = 0;
    ASSERT_EQ(waitpid(shell, &status, 0), shell);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The desktop did not start";
    pid_t server = 0;
    ASSERT_EQ(read(toTest[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
    EXPECT_EQ(StateOf(server), 'T') << "The server went on once the job had ended";

    // The tests go on, and end: their end closes the pipe.
    ASSERT_EQ(write(toTests[1], "", 1), 1);
    pollfd ended{toTest[0], POLLIN, 0};
    EXPECT_EQ(poll(&ended, 1, 60'000), 1) << "The tests did not end";
    for (const int descriptor : {toTest[0], toShell[0], toTests[0], toTests[1]})
        close(descriptor);
}

/// The watcher's save sticks on a disk that hangs, while the main thread waits on a frozen display. Once the display
/// goes on, the main thread waits for the game only so long before it ends the program by the signal, with no save.
TEST_F(Sticking, ASaveInTheMainThreadsPlaceThatNeverEndsIsCutShort) {
    Save before;
    const auto program = LaunchAndBuyABoost(before, StickingIn("pwrite64"));
    Focus();
    const std::string waiting = StopTheServerInAPresent();
    AskToStick();
    program->Signal(SIGTERM);
    HasStuck();
    ASSERT_EQ(LastCall(), waiting) << "The save that stuck was not the watcher's";

    const auto goesOn = std::chrono::steady_clock::now();
    desktop.ContinueServer();
    EXPECT_EQ(program->Wait(), 128 + SIGTERM) << program->Output();
    EXPECT_LT(std::chrono::steady_clock::now() - goesOn, kPromptEnd);
    EXPECT_NE(LastCall(), waiting) << "The main thread did not come back from the display";
    EXPECT_EQ(ReadSave().Current().SavedAt(), before.Current().SavedAt()) << "A save was stored";
}

/// The main loop hears of a signal and saves, on a disk that takes longer over it than the main thread's turn. The
/// watcher of the signals then waits for that end, and does not cut the save short.
TEST_F(Sticking, AnEndWhoseSaveOutlastsTheMainThreadsTurnIsWaitedFor) {
    Save before;
    auto environment = StickingIn("pwrite64");
    environment.push_back("TAMBERQUILL_STICK_MS=3000");
    const auto program = LaunchAndBuyABoost(before, environment);
    const DateTime endedAt = BuyAnotherBoost(/*a_bInTheBackground=*/false);
    AskToStick();
    const auto signalled = std::chrono::steady_clock::now();
    program->Signal(SIGTERM);
    HasStuck();
    // The turn of two seconds ends while the save sticks.
    ASSERT_LT(std::chrono::steady_clock::now() - signalled, 1s) << "The save began late";
    EXPECT_EQ(program->Wait(), 128 + SIGTERM) << program->Output();
    ExpectABoostStored(before, endedAt);
}

/// A signal while the first start still loads its preferences, on a disk that takes minutes to commit the new table:
/// the program ends by it within seconds all the same.
TEST(SlowStart, ASignalEndsItWithinSeconds) {
    VirtualDesktop desktop;
    const std::filesystem::path notes = desktop.home / "slow-disk.txt";
    const auto program = desktop.Launch(
        {TAMBERQUILL_PROGRAM},
        {"LD_PRELOAD=" TAMBERQUILL_SLOW_DISK, "SLOW_DISK_NOTES=" + notes.string(), "SLOW_DISK_PAUSE_MS=600000"});
    ASSERT_TRUE(Eventually([&] { return ReadFile(notes).value_or("").find("commit ") != std::string::npos; }))
        << program->Output();
    const auto end = std::chrono::steady_clock::now();
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 128 + SIGTERM) << program->Output();
    EXPECT_LT(std::chrono::steady_clock::now() - end, kPromptEnd);
    EXPECT_EQ(program->Output(), "") << "A signal's end said that the display or the window had gone";
    // It was held inside the first commit of all, which the load makes.
    const std::string noted = ReadFile(notes).value_or("");
    EXPECT_THAT(noted, AllOf(StartsWith("begin "), HasSubstr("\ncommit "), Not(HasSubstr("written")))) << noted;
}

INSTANTIATE_TEST_SUITE_P(Each, StuckMainThread, ValuesIn(kStucks),
                         [](const auto& a_case) { return a_case.param.name; });

/// The signals that a_program ignores, as the kernel has them.
std::uint64_t Ignored(const ChildProcess& a_program) {
    const std::string status = ReadProcFile(fmt::format("/proc/{}/status", a_program.Id()));
    const size_t ignored = status.find("SigIgn:");
    return ignored == std::string::npos ? 0 : std::stoull(status.substr(ignored + 7), nullptr, 16);
}

/// Started under nohup, the game keeps the hang-up ignored, so that it is dropped as it is sent, and ends as usual on
/// another signal.
TEST(IgnoredAtTheStart, ASignalStaysIgnored) {
    VirtualDesktop desktop;
    const auto program = desktop.Launch({"nohup", TAMBERQUILL_PROGRAM});
    desktop.OnWindow("Tamberquill", {});
    EXPECT_NE(Ignored(*program) & 1ull << (SIGHUP - 1), 0u) << "The hang-up is not ignored";
    program->Signal(SIGHUP);
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 128 + SIGTERM) << program->Output();
}

/// An end that nobody hears of, after play with the window focused all along: what was bought is stored all the same.
TEST_F(RealProgram, KilledAfterPlayWithNoChangeOfFocusKeepsWhatWasBought) {
    Save before;
    const auto program = LaunchAndBuyABoost(before);

    Focus();
    const DateTime boughtAt = DateTime::FromTimePoint(std::chrono::system_clock::now());
    const size_t since = LogSize();
    for (int click = 0; click < 3; ++click) {  // A click or two may be lost while the focus settles.
        Click(boostButton);
        std::this_thread::sleep_for(300ms);
    }
    const auto interval = std::chrono::seconds(static_cast<int>(GameInstance::kSecondsBetweenSaves));
    ASSERT_TRUE(WatchFor(kSaveLine, since, interval + 15s)) << "No save came while the game was played";
    program->Signal(SIGKILL);
    EXPECT_EQ(program->Wait(), 128 + SIGKILL);
    ExpectABoostStored(before, boughtAt);
}

/// A first start, which waits on the terms with nothing saved yet but what identifies the install. Focused, it draws
/// every frame; in the background it waits for events. Either way a display that goes away ends it promptly.
class DisplayGoesOnTheTerms : public Test, public WithParamInterface<bool> {
protected:
    PreferenceValues ReadFiles() const { return ReadCopy(desktop.home / "data/tamberquill"); }
    /// The seconds played that are stored, or 0.
    double PlaytimeStored() const {
        const PreferenceValues stored = ReadFiles();
        if (!stored.contains("playtimedata"))
            return 0;
        return FromJson<TarvexAnalytics::PlaytimeData>(envelopes.Open(stored, "playtimedata", Record::EForm::SDK))
            .prevSessionsPlaytime;
    }

    VirtualDesktop desktop;
    const Envelopes envelopes{GameDriver().ContentFiles()};
};

TEST_P(DisplayGoesOnTheTerms, AndTheGameStoresThePlaytimeAndEnds) {
    const bool bFocused = GetParam();
    const auto program = desktop.Launch({TAMBERQUILL_PROGRAM});
    ASSERT_TRUE(Eventually([&] {
        return ReadFile(desktop.home / "state/tamberquill/tamberquill.log")
                   .value_or("")
                   .find("consent at the terms step") != std::string::npos;
    })) << program->Output();
    desktop.OnWindow("Tamberquill", {});
    // Some time played, which only a loss of focus stores: in the background, before the end.
    double playedBefore = 0;
    if (bFocused) {
        ASSERT_FALSE(ReadFiles().contains("playtimedata")) << "The playtime was stored before the end";
    } else {
        BeginToFocusElsewhere(desktop)->Wait();
        ASSERT_TRUE(Eventually([&] { return (playedBefore = PlaytimeStored()) > 0; })) << program->Output();
    }

    const auto end = std::chrono::steady_clock::now();
    desktop.KillServer();
    EXPECT_EQ(program->Wait(), 1) << program->Output();
    EXPECT_LT(std::chrono::steady_clock::now() - end, kPromptEnd);
    EXPECT_THAT(program->Output(), EndsWith("Tamberquill ends: the display has gone away\n"));

    // Focused, the frames ran until the end; in the background none ran after the loss of focus.
    if (bFocused)
        EXPECT_GT(PlaytimeStored(), 0) << "The playtime was not stored at the end";
    else
        EXPECT_EQ(PlaytimeStored(), playedBefore);
}

INSTANTIATE_TEST_SUITE_P(FirstStart, DisplayGoesOnTheTerms, Bool(),
                         [](const auto& a_case) { return a_case.param ? "Focused" : "InTheBackground"; });

/// The X server goes away during a first start: once the display has opened and the store has made its folder,
/// before the window opens, or once the window shows, and a little after each. Whichever it is, the program says so in
/// the game's one line, and that alone.
TEST(DisplayGoesDuringTheStart, AndTheProgramSaysSoInItsOwnLine) {
    Dice dice(3);
    for (int start = 0; start < 8; ++start) {
        const bool bWindowShown = start % 2 == 1;
        SCOPED_TRACE(fmt::format("Start {}, {}", start, bWindowShown ? "the window shown" : "the folder made"));
        VirtualDesktop desktop;
        const std::filesystem::path folder = desktop.home / "data/tamberquill";
        const auto program = desktop.Launch({TAMBERQUILL_PROGRAM}, {"LP_NUM_THREADS=1"});
        if (bWindowShown) {
            desktop.OnWindow("Tamberquill", {});
        } else {
            for (const auto deadline = std::chrono::steady_clock::now() + 60s;
                 !std::filesystem::exists(folder) && std::chrono::steady_clock::now() < deadline;)
                std::this_thread::sleep_for(50us);
            ASSERT_TRUE(std::filesystem::exists(folder)) << program->Output();
        }
        if (start >= 2)
            std::this_thread::sleep_for(std::chrono::duration<double>(std::pow(10, dice.Between(-4, -1))));
        desktop.KillServer();
        EXPECT_EQ(program->Wait(), 1) << program->Output();
        EXPECT_EQ(program->Output(), "Tamberquill ends: the display has gone away\n");
    }
}

/// A crash ends the program by its signal, whatever the display does: a fault of its own, and a fault signal that
/// another program sent, after which no fault comes again. So it does inside a namespace of processes, as sandboxes
/// run desktop programs with the display's socket shared, where the X server's process cannot be told.
struct Crash {
    const char* name;
    bool bSent;
    bool bInANamespace = false;
};

constexpr Crash kCrashes[] = {
    {"Fault", /*bSent=*/false},
    {"Sent", /*bSent=*/true},
    {"FaultInANamespace", /*bSent=*/false, /*bInANamespace=*/true},
    {"SentInANamespace", /*bSent=*/true, /*bInANamespace=*/true},
};

void PrintTo(const Crash& a_crash, std::ostream* a_stream) {
    *a_stream << a_crash.name;
}

/// The process of the real program among a_process and its descendants, or 0.
pid_t TheGameAmong(pid_t a_process) {
    std::error_code error;
    if (std::filesystem::equivalent(fmt::format("/proc/{}/exe", a_process), TAMBERQUILL_PROGRAM, error))
        return a_process;
    std::istringstream children(ReadProcFile(fmt::format("/proc/{0}/task/{0}/children", a_process)));
    for (pid_t child = 0; children >> child;) {
        if (const pid_t game = TheGameAmong(child); game != 0)
            return game;
    }
    return 0;
}

class Crashes : public TestWithParam<Crash> {
protected:
    VirtualDesktop desktop;
};

TEST_P(Crashes, EndTheProgramByTheirSignal) {
    // Under a shell, which leaves no core file, and which ends as the program did.
    std::vector<std::string> command{"sh", "-c", "ulimit -c 0; \"$0\"; exit $?", TAMBERQUILL_PROGRAM};
    if (GetParam().bInANamespace)
        command.insert(command.begin(), {"unshare", "--user", "--map-root-user", "--pid", "--fork", "--kill-child"});
    const std::filesystem::path cue = desktop.home / "fault";
    // The sanitizers' report of a fault would stand in for the signal's end.
    const auto program =
        desktop.Launch(command, {"LD_PRELOAD=" TAMBERQUILL_STUCK, "TAMBERQUILL_FAULT_WHEN=" + cue.string(),
                                 "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0"});
    desktop.OnWindow("Tamberquill", {"windowfocus", "--sync", "%1"});
    const pid_t game = TheGameAmong(program->Id());
    ASSERT_NE(game, 0) << program->Output();
    // Its number in each namespace of processes that holds it, from the outermost in.
    const std::string status = ReadProcFile(fmt::format("/proc/{}/status", game));
    const size_t line = status.find("NSpid:") + 6;
    std::istringstream numbers(status.substr(line, status.find('\n', line) - line));
    int namespaces = 0;
    for (pid_t number = 0; numbers >> number;)
        ++namespaces;
    ASSERT_EQ(namespaces, GetParam().bInANamespace ? 2 : 1) << status;

    if (GetParam().bSent) {
        kill(game, SIGSEGV);
    } else {
        ASSERT_TRUE(WriteFile(cue, ""));
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(cue.string() + ".faulting"); }));
        std::filesystem::remove(cue);
    }
    EXPECT_EQ(program->Wait(), 128 + SIGSEGV) << program->Output();
    EXPECT_THAT(program->Output(), Not(HasSubstr("Tamberquill ends"))) << program->Output();
    EXPECT_EQ(std::filesystem::exists(cue.string() + ".faulting"), !GetParam().bSent);
}

INSTANTIATE_TEST_SUITE_P(Each, Crashes, ValuesIn(kCrashes), [](const auto& a_case) { return a_case.param.name; });

/// The drawing driver faults where a server that has gone leaves it no answer. A fault then is the display gone, and
/// ends the program with the game's one line, even once another server has taken the same display.
class FaultWithTheServerGone : public TestWithParam<bool> {};

TEST_P(FaultWithTheServerGone, EndsTheProgramAsTheDisplayGone) {
    const bool bAnotherServer = GetParam();
    VirtualDesktop desktop;
    const std::filesystem::path cue = desktop.home / "fault";
    const auto program = desktop.Launch({TAMBERQUILL_PROGRAM},
                                        {"LD_PRELOAD=" TAMBERQUILL_STUCK, "TAMBERQUILL_FAULT_WHEN=" + cue.string(),
                                         "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0"});
    desktop.OnWindow("Tamberquill", {"windowfocus", "--sync", "%1"});
    ASSERT_TRUE(WriteFile(cue, ""));
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(cue.string() + ".faulting"); })) << program->Output();

    desktop.KillServer();
    std::unique_ptr<ChildProcess> another;
    if (bAnotherServer) {
        another = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", desktop.Name(), "-displayfd", "1", "-nolisten", "tcp", "-noreset"},
            std::vector<std::string>{}, desktop.home / "another.txt");
        ASSERT_TRUE(another->WaitForOutput("\n")) << another->Output();
    }
    std::filesystem::remove(cue);
    EXPECT_EQ(program->Wait(), 1) << program->Output();
    EXPECT_EQ(program->Output(), "Tamberquill ends: the display has gone away\n");
}

INSTANTIATE_TEST_SUITE_P(Each, FaultWithTheServerGone, Bool(),
                         [](const auto& a_case) { return a_case.param ? "AnotherServerOnItsDisplay" : "NoServer"; });

/// An X error about a window of another program, which the game's own connection met, is logged in one line, and play
/// goes on.
TEST_F(RealProgram, AnXErrorOnAnotherProgramsWindowIsLoggedAndPlayGoesOn) {
    const std::filesystem::path asked = desktop.home / "stray";
    Save before;
    const auto program = LaunchAndBuyABoost(
        before, {std::string("LD_PRELOAD=") + TAMBERQUILL_STUCK, "TAMBERQUILL_STRAY_REQUEST=" + asked.string()});
    const unsigned long window = desktop.GoneWindow();
    ASSERT_TRUE(WriteFile(asked, std::to_string(window)));
    Focus();
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(asked.string() + ".made"); })) << program->Output();
    const std::string line = fmt::format("warning: X error BadDrawable (9) on request 14.0 for resource {:#x}", window);
    ASSERT_TRUE(WatchFor(line, 0, 60s)) << ReadFile(logFile).value_or("");

    BuyABoostAndSave(before);  // Which throws when it cannot.
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 128 + SIGTERM) << program->Output();
    const std::string logged = ReadFile(logFile).value_or("");
    EXPECT_EQ(logged.find("X error"), logged.rfind("X error")) << logged;
}

}  // namespace
