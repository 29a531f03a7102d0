/*
 * These tests follow the daily event through its whole course: the offer on a continent, a run
 * against the clock, the end by completion, time-out or leaving, and the change of event at
 * midnight. The game's clock is simulated, so tests place it close to a deadline and then advance
 * it. A run keeps its own time budget, while the best result is stored apart from the run's map
 * and outlives it. A time-out sets the time scale to 0, and whatever ends the pause has to set it
 * back to 1.
 */
#include <gmock/gmock.h>

#include "game/events/EventLook.h"
#include "game/events/EventsController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "platform/Time.h"
#include "tests/game/EventFixture.h"
#include "toolkit/core/TimerFormat.h"

namespace {

using namespace Nerin;
using namespace std::chrono_literals;
using namespace testing;
using Orlix::TimerFormat;
using enum EGameMode;

constexpr double kDay = 24 * 60 * 60;

using EventOffer = EventFixture;
using EventRun = EventFixture;
using EventMidnight = EventFixture;

// A class of its own because the test framework creates fixtures without arguments, and this one
// has to ask for the real maps and balance.
struct EventCalendar : EventFixture {
    EventCalendar() : EventFixture(EContent::REAL) {}
};

TEST_F(EventOffer, WaitsForTheSecondContinent) {
    // Replaces the fixture's profile by one with a single continent, so the event must be neither
    // offered nor reachable by its button.
    game.Plant("UserData", R"({"tutorStep": 5, "continentCode": 2})");
    game.Launch();
    game.Advance(3);

    EXPECT_FALSE(IsShown("EventPanel"));
    EXPECT_FALSE(game.Tap("EventButton"));

    // Entering the second is enough, so the intro comes up over its chooser, to which a run leads back.
    game.SwitchTo(AFRICA);
    AwaitPopup("EventPanel");
    EXPECT_FALSE(game.Tap("Chooser/Choose"));
    Play();
    Leave();
    game.Choose();
    EXPECT_EQ(GameInstance::Mode(), AFRICA);
}

TEST_F(EventOffer, OpensByItselfOnceADayAndByHandAnyTime) {
    LaunchToIntro();
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Knights' Realm", "Play"}));
    EXPECT_THAT(TextOf("EventPanel/Description"), HasSubstr("00m 40s"));
    EXPECT_EQ(game.Prefs().GetString("LastShownEventPanelTime"), "03/10/2026 12:00");

    // Still the same day, so the intro must stay away. Two minutes remain, and launching uses up a
    // few seconds of them, which is why both texts begin with one minute.
    SetTimeOfDay(23h + 58min);
    game.Launch();
    game.Advance(3);
    EXPECT_FALSE(IsShown("EventPanel"));
    EXPECT_THAT(TextOf("EventButton/Left"), StartsWith("01m "));
    OpenIntro();
    game.Advance(1);
    EXPECT_THAT(TextOf("EventPanel/Value"), StartsWith("00h 01m "));

    // Two minutes away carry the clock past midnight, and the next event introduces itself.
    LaunchToIntro(/*a_secondsAway=*/120);
    EXPECT_EQ(TextOf("EventPanel/Title"), "Mission to Mars");
}

TEST_F(EventCalendar, LeadsToEachOfTheRealMapsOnItsDay) {
    for (const EGameMode mode : {EVENT_MEDIEVAL, EVENT_MARS, EVENT_ZOMBIE}) {
        SCOPED_TRACE(EnumName(mode));
        // The first round plays on the fixture's own day, and the others each start one day later,
        // in the order of the events.
        LaunchToIntro(mode == EVENT_MEDIEVAL ? 0 : kDay);
        EXPECT_TRUE(IsShown(fmt::format("EventButton/AnimatedPK_{}", EnumName(mode))));
        Travel("EventPanel/Play");
        game.Choose();

        EXPECT_EQ(GameInstance::Mode(), mode);
        // The balance states the number of countries separately from the map. Were they to differ,
        // the percentage would reach 100 too early or never.
        EXPECT_EQ(Current().totalSectors, std::ssize(Configs::CurrentMap().allSectors));
        for (const char* name : {"RunClock", "LeaveButton", "SettingsButton"})
            EXPECT_TRUE(IsShown(name)) << name;
        for (const char* name : {"EventButton", "GalleryButton", "ContinentsButton"})
            EXPECT_FALSE(IsShown(name)) << name;
    }
}

TEST_F(EventRun, CountsDownRecordsEachCountryAndEndsWithTheTimeUsed) {
    LaunchToIntro();
    Play();
    EXPECT_EQ(TextOf("RunClock/Percent"), "0%");
    const int left = Current().userTimeLeft;
    game.Advance(5);
    // Counts from the value read above, not from 40, because choosing the country has already
    // taken some time.
    EXPECT_EQ(TextOf("RunClock/Left"), fmt::format("00m {}s", left - 5));

    game.LinkCountry(0);
    EXPECT_EQ(TextOf("RunClock/Percent"), "50%");
    // The result is stored as soon as a country is complete, with the time used up to then, and
    // does not wait for the end of the run.
    EXPECT_THAT(Best(), FieldsAre(Used(), 1, kToday, std::nullopt, 0));

    CompleteSecondCountry();
    const BestEventData best = Best();
    EXPECT_EQ(best.completedSectors, 2);
    // The result is there at once, but the panel follows a little later.
    EXPECT_FALSE(IsShown("EventOverPanel"));
    AwaitPopup("EventOverPanel");
    EXPECT_EQ(TextOf("EventOverPanel/Value"), TimerFormat::ShortTime(best.userBestTime));
    EXPECT_FALSE(IsShown("RunClock"));
    EXPECT_EQ(game.sound->Count("S_EventWon"), 1);

    Dismiss("EventOverPanel/Close");
    // A whole budget passes after completion without a time-out, so the clock has really stopped.
    game.Advance(kBudget);
    EXPECT_FALSE(IsShown("ProlongEventPanel"));
    Leave();
    EXPECT_EQ(GameInstance::Mode(), ASIA);
    EXPECT_EQ(Best().userBestTime, best.userBestTime);
}

TEST_F(EventRun, StaysPausedAfterTheTimeOutUntilAnAdIsWatchedToItsEnd) {
    LaunchToIntro();
    Play();
    game.LinkCountry(0);
    RunOutOfTime();
    EXPECT_EQ(TextOf("RunClock/Left"), "00m 00s");
    EXPECT_FALSE(game.TryFind("ProlongEventPanel/Close"));
    EXPECT_EQ(game.sound->Count("S_TimeUp"), 1);

    ScriptedAd& ad = *game.vendors.mediation->rewarded;
    // Neither an ad closed early nor one that fails to appear may prolong the run, pay anything or
    // let time go on. The panel has to stay for another try.
    for (const auto ending : {ScriptedAd::EEnding::CLOSED_EARLY, ScriptedAd::EEnding::DISPLAY_FAILS}) {
        ad.ending = ending;
        const BigInt soft = game.Soft();
        ASSERT_TRUE(game.Tap("Prolong"));
        game.Advance(10);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(game.Soft(), soft);
        EXPECT_TRUE(IsShown("ProlongEventPanel"));
    }

    ad.ending = ScriptedAd::EEnding::WATCHED;
    Dismiss("Prolong");
    // The failed display counts as a show too: two failures and the one that was watched.
    EXPECT_EQ(ad.shows, 3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TextOf("RunClock/Left"), "00m 20s");

    CompleteSecondCountry();
    AwaitPopup("EventOverPanel");
    // The prolonged seconds count as used, so a run completed after a prolong takes longer than
    // the budget.
    EXPECT_GT(Best().userBestTime, kBudget);
    EXPECT_EQ(TextOf("EventOverPanel/Value"), TimerFormat::ShortTime(Best().userBestTime));
}

TEST_F(EventRun, CannotBeFinishedByAFingerThatIsLiftedAfterTheTimeOut) {
    LaunchToIntro();
    Play();
    game.LinkCountry(0);
    game.BuyCountry("ES");
    game.Drag({0, 0}, {1, 0});
    // This drag is held while the time runs out. Lifting the finger afterwards must not add its
    // link to the run.
    game.DragAndHold({1, 0}, {1, 2});
    RunOutOfTime();
    game.Release();

    EXPECT_EQ(Best().completedSectors, 1);
}

TEST_F(EventRun, SaysSoWhilePausedWhenThereIsNoAdToProlongIt) {
    LaunchToIntro();
    Play();
    RunOutOfTime();
    game.vendors.mediation->rewarded->RunOut();
    ASSERT_TRUE(game.Tap("Prolong"));
    // The message has to appear although the time scale is 0, so it cannot depend on game time.
    game.Advance(0.6);

    EXPECT_THAT(game.VisibleTexts(), Contains(StartsWith("No ads")));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(EventRun, CanBeLeftFromTheTimeOutEvenBeforeACountryWasChosen) {
    LaunchToIntro();
    Travel("EventPanel/Play");
    RunOutOfTime();
    Travel("ProlongEventPanel/Exit");

    EXPECT_EQ(GameInstance::Mode(), ASIA);
    EXPECT_EQ(Time::Scale(), 1);
    // Even a run without any country leaves a result: the full budget used and nothing completed.
    EXPECT_THAT(Best(), FieldsAre(kBudget, 0, kToday, std::nullopt, 0));
}

TEST_F(EventRun, IsUnpausedByTheTimeOutsExitEvenWithNoContinentToGoBackTo) {
    LaunchToIntro();
    Play();
    RunOutOfTime();
    // With just an event map in the list there is nowhere to return to. Exit then stays on the map
    // and logs an error, but must still lift the pause, or the game would stand still for good.
    game.Controller().User().uData.continentByOpenIdx = {EVENT_MEDIEVAL};
    ASSERT_TRUE(game.Tap("ProlongEventPanel/Exit"));
    game.Advance(2);

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameInstance::Mode(), EVENT_MEDIEVAL);
    EXPECT_TRUE(IsShown("ProlongEventPanel"));
    EXPECT_EQ(game.log.Count("No non-event mode!"), 1);
}

TEST_F(EventRun, IsLeftOnlyByTheLeaveAnswerAndThenStartsAfresh) {
    LaunchToIntro();
    Play();
    game.LinkCountry(0);
    for (const char* stay : {"LeaveEventPanel/Yes", "LeaveEventPanel/Close"}) {
        ASSERT_TRUE(game.Tap("LeaveButton"));
        AwaitPopup("LeaveEventPanel");
        EXPECT_EQ(TextOf("LeaveEventPanel/Yes/Label"), "Stay");
        Dismiss(stay);
        EXPECT_EQ(GameInstance::Mode(), EVENT_MEDIEVAL);
    }

    Leave();
    EXPECT_EQ(GameInstance::Mode(), ASIA);
    // The run must not enter the event map into the list of opened continents, as that would
    // affect where the player returns to.
    EXPECT_THAT(game.Controller().User().uData.continentByOpenIdx, ElementsAre(EUROPE, ASIA));

    OpenIntro();
    Travel("EventPanel/Play");
    // Reads the new run before a country is chosen. Map and time start over, while the best result
    // of the first run remains.
    EXPECT_THAT(game.Owned(), IsEmpty());
    EXPECT_LE(Used(), 2);
    EXPECT_EQ(Best().completedSectors, 1);
}

// The fade and the ads break both cover the screen, and both wait for game time, which a time-out stops.

TEST_F(EventRun, DoesNotTimeOutBehindTheFade) {
    LaunchToIntro();
    Play();
    ASSERT_TRUE(game.Tap("LeaveButton"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return Current().userTimeLeft == 1; }, kBudget));
    // Leaves about 0.3 s of the budget, so the zero would fall into the fade. A pause at that
    // point would stop the fade, and the journey would never end.
    game.Advance(0.7);
    Travel("LeaveEventPanel/No");

    EXPECT_EQ(GameInstance::Mode(), ASIA);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EventRun, TimesOutInFrontOfAnAdsBreak) {
    LaunchToIntro();
    Play();
    ASSERT_TRUE(game.AdvanceUntil([&] { return Current().userTimeLeft == 1; }, kBudget));
    // Starts the break with a second left, so that the time-out comes while the break covers the
    // screen. Its Exit must still receive the tap.
    GameInstance::I().onInterstitialCooldownElapsed.Raise();
    RunOutOfTime();
    ASSERT_TRUE(IsShown("AdsBreak"));
    Travel("ProlongEventPanel/Exit");

    EXPECT_EQ(GameInstance::Mode(), ASIA);
}

TEST_F(EventRun, IsGoneAfterARestartWhichLandsOnTheLastContinent) {
    LaunchToIntro();
    Play();
    game.LinkCountry(0);
    game.Launch();

    EXPECT_EQ(GameInstance::Mode(), ASIA);
    // The unfinished event map is removed from storage, while the result below survives. The
    // second half expects the same landing when the game is killed during a run.
    EXPECT_EQ(game.Stored("SkyMapEVENT_MEDIEVAL"), std::nullopt);
    EXPECT_EQ(Best().completedSectors, 1);

    OpenIntro();
    Play();
    game.Kill();
    game.Launch();
    EXPECT_EQ(GameInstance::Mode(), ASIA);
}

TEST(EventProgress, RoundsUpOnlyWhatIsNotWhole) {
    // 1 of 7 is 14.28...%, shown as 15%. 3 of 10 is exactly 30, and a tiny error of floating point
    // must not push it up to 31%.
    EXPECT_EQ(EventLook::PercentText(1, 7), "15%");
    EXPECT_EQ(EventLook::PercentText(3, 10), "30%");
}

TEST_F(EventMidnight, OnAContinentBringsTheNextEventAndRetiresTheResult) {
    SetTimeOfDay(23h + 59min + 30s);
    // Planted before the launch as a result of the current day, so the player appears on today's
    // board without playing.
    game.Plant("BestEventTime",
               R"({"userBestTime": 33, "completedSectors": 1, "startEventTime": "03/10/2026 00:00:00"})");
    LaunchToIntro();
    const std::vector<Row> before = OpenBoard("Today");
    Dismiss("TodaysBoard/Close");
    Dismiss("EventPanel/Close");
    game.Advance(30);

    EXPECT_EQ(TextOf("EventButton/Left"), "23h 59m");
    EXPECT_TRUE(IsShown("EventButton/AnimatedPK_EVENT_MARS"));
    EXPECT_FALSE(IsShown("EventButton/AnimatedPK_EVENT_MEDIEVAL"));

    OpenIntro();
    // The new day has no result of the player yet, so ten rows remain.
    EXPECT_THAT(OpenBoard("Today"), SizeIs(10));
    EXPECT_EQ(TextOf("TodaysBoard/Event"), "Mission to Mars");
    Dismiss("TodaysBoard/Close");

    const std::vector<Row> yesterday = OpenBoard("Yesterday");
    EXPECT_EQ(TextOf("YesterdaysBoard/Event"), "Knights' Realm");
    ASSERT_THAT(yesterday, SizeIs(11));
    // Yesterday's board keeps the ten best exactly as they stood before midnight and adds the
    // player's row from further down, the thirteenth of the earlier board, as its eleventh.
    EXPECT_TRUE(std::equal(yesterday.begin(), yesterday.begin() + 10, before.begin()));
    EXPECT_EQ(yesterday.back(), before.at(12));
    EXPECT_THAT(yesterday.back(), FieldsAre(_, "YOU", "50%", "00:33"));
}

TEST_F(EventMidnight, ThatTheCountdownMissedStillLeadsToTheNewDaysMap) {
    LaunchToIntro();
    // The day passes while the game has no focus, so the countdown does not see it end. Getting
    // the focus back has to bring the new event within three frames.
    game.LoseFocus();
    game.clock->Advance(kDay);
    game.GainFocus();
    game.Step(3);
    EXPECT_TRUE(IsShown("EventButton/AnimatedPK_EVENT_MARS"));

    // Another day goes by, this time with no change of focus to announce it. Play must look at the
    // date again instead of trusting the event the intro shows.
    game.clock->Shift(kDay);
    Travel("EventPanel/Play");
    EXPECT_EQ(GameInstance::Mode(), EVENT_ZOMBIE);
    EXPECT_EQ(Current().mode, EVENT_ZOMBIE);
}

TEST_F(EventMidnight, InARunLeavesTheRunToItsOwnDayProlongsIncluded) {
    // With 25 s left to midnight and a budget of 40 s, the time-out falls on the following day.
    SetTimeOfDay(23h + 59min + 35s);
    LaunchToIntro();
    Play();
    game.LinkCountry(0);
    RunOutOfTime();
    ASSERT_EQ(DateTime::UtcNow().Day(), 11);
    Dismiss("Prolong");
    EXPECT_EQ(TextOf("RunClock/Left"), "00m 20s");
    CompleteSecondCountry();
    AwaitPopup("EventOverPanel");
    const BestEventData best = Best();
    // The start stays on the day the run began, even though both the prolong and the completion
    // came after midnight.
    EXPECT_THAT(best, FieldsAre(Gt(kBudget), 2, kToday, _, _));

    Dismiss("EventOverPanel/Close");
    Leave();
    EXPECT_EQ(game.Stored("SkyMapEVENT_MEDIEVAL"), std::nullopt);
    // The intro of the new day opens by itself back on the continent, and the result belongs to
    // the board of the day before.
    AwaitPopup("EventPanel");
    EXPECT_THAT(OpenBoard("Today"), Not(Contains(Field(&Row::name, "YOU"))));
    Dismiss("TodaysBoard/Close");
    EXPECT_THAT(OpenBoard("Yesterday"),
                Contains(FieldsAre("1.", "YOU", "100%", TimerFormat::TimeWithoutLocale(best.userBestTime))));
}

TEST_F(EventMidnight, AtNewYearKeepsTheEventThatWasPlayedOnTheLastDay) {
    // The expected events agree with the day of the year divided by three: 10 March is day 69,
    // remainder 0, the medieval one; day 365 leaves 2, the zombies; day 1 leaves 1, Mars. The
    // change of year thus skips one, and yesterday's event cannot be found by stepping back once
    // from today's.
    game.clock->SetUtc(2026y / 12 / 31, 20h);
    LaunchToIntro();
    Play();
    ASSERT_EQ(GameInstance::Mode(), EVENT_ZOMBIE);
    game.LinkCountry(0);

    LaunchToIntro(kDay / 2);
    EXPECT_EQ(TextOf("EventPanel/Title"), "Mission to Mars");
    EXPECT_THAT(OpenBoard("Yesterday"), Contains(FieldsAre(_, "YOU", "50%", _)));
    EXPECT_EQ(TextOf("YesterdaysBoard/Event"), "Zombie City");

    // Another day on, yesterday is 1 January, when nothing was played.
    LaunchToIntro(kDay);
    EXPECT_THAT(OpenBoard("Yesterday"), Not(Contains(Field(&Row::name, "YOU"))));
}

TEST_F(EventOffer, OpenedByHandJustBeforeItWouldOpenByItselfIsThereOnce) {
    game.Launch();
    // Written after the launch, which stores the current day itself. The older stamp makes the
    // intro due again when the scene reloads.
    game.Prefs().SetString("LastShownEventPanelTime", "03/09/2026 23:59");
    GameInstance::I().ReloadScene();
    // Late enough for the button to work and early enough that the intro has not yet opened by
    // itself. Two intros would show "Play" twice.
    game.Advance(1.2);
    OpenIntro();
    game.Advance(2);

    EXPECT_THAT(game.VisibleTexts(), Contains("Play").Times(1));
}

TEST_F(EventOffer, WithAShortWindowEndsOnceAndStartsNoCountdownAgain) {
    // The window starts at midnight and the clock stands at noon, so 12 hours and 20 seconds leave
    // 20 s, which the 30 s below run past.
    game.EditBalance([](Balance& a_balance) { a_balance.eventsConfig.possibleEvents[0].duration = 12 * 60 * 60 + 20; });
    game.Launch();
    EXPECT_FALSE(game.Controller().eventsController->WholeEventElapsed());
    game.Advance(30);
    game.LoseFocus();
    game.GainFocus();
    game.Advance(2);

    EXPECT_TRUE(game.Controller().eventsController->WholeEventElapsed());
    // One message means that the end was handled once, and regaining the focus did not start a
    // finished countdown again.
    EXPECT_EQ(game.log.Count("Big error here!"), 1);
}

TEST_F(EventOffer, CanBeSwitchedThroughTheCalendar) {
    game.Launch();
    EventsController& events = *game.Controller().eventsController;
    // The first switch gives the first event of the list, not the one after the current, and after
    // the last it wraps round.
    for (const EGameMode mode : {EVENT_MEDIEVAL, EVENT_MARS, EVENT_ZOMBIE, EVENT_MEDIEVAL})
        EXPECT_EQ(events.SwitchEvent().mode, mode);
    EXPECT_EQ(Current().startEventTime, kToday);
    // The start time is set on the current event and must not leak into the shared balance entry
    // it came from.
    EXPECT_EQ(Configs::I().eventsConfig.possibleEvents[0].startEventTime, "");
}

}  // namespace
