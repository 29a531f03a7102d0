/*
 * Checks what is kept about the player between sessions: the continent to return to, the progress
 * on each, and the results of event maps. Saves are planted as raw text before a launch, or
 * produced by play, and are then read back through the loaded user and the stored keys. Planting
 * has to come before the launch that loads the save.
 */
#include <gmock/gmock.h>

#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/core/Persistence.h"

using namespace Nerin;
using namespace testing;

namespace {

class Profile : public Test {
protected:
    Profile() { game.UseMap(ThreeStarsInARow(0.25f)); }

    User& Player() const { return game.Controller().User(); }
    // Starts at midnight UTC, so zero days ago means today at whatever hour the test runs.
    static EventData EventOfDaysAgo(int a_days) {
        return {.mode = EGameMode::EVENT_MARS,
                .secondsToFinish = 600,
                .startEventTime = NerinExtra::DateTimeToString(DateTime::UtcNow().Date().AddDays(-a_days))};
    }

    GameDriver game;
};

TEST_F(Profile, ThatWasLeftOnAnEventMapStartsOnTheLastContinent) {
    // Codes 7 and 8 are event maps. Skipping both leaves 2, which is ASIA, as the continent opened
    // last.
    game.Plant("UserData", R"({"continentCode": 8, "continentByOpenIdx": [1, 7, 2, 8], "playerName": "",
                               "continentsData": {"EUROPE": 12.5, "EVENT_ZOMBIE": 3}, "tutorStep": 5})");
    game.Launch();

    EXPECT_EQ(GameInstance::GetCurrentGameMode(), "ASIA");
    EXPECT_EQ(game.Controller().ContinentCoeff(), 1);  // The event map before it does not count.
    // An empty name is replaced by the default one.
    EXPECT_EQ(Player().uData.playerName, "YOU");
    // The entry for the event is dropped, and the continent without an entry gets one at 0.
    EXPECT_THAT(Player().uData.continentsData, ElementsAre(Pair(EGameMode::EUROPE, 12.5f), Pair(EGameMode::ASIA, 0)));
}

TEST_F(Profile, ThatIsDamagedNeitherTrapsThePlayerInAnEventNorLocksTheNextContinent) {
    // The only map listed is an event, so the game has to fall back to EUROPE.
    game.Plant("UserData", R"({"continentCode": 8, "continentByOpenIdx": [8], "tutorStep": 5,
                               "continentsData": {"ASIA": 3e38, "NONE": 0, "77": 0, "USA": "NaN"}})");
    game.Launch();

    EXPECT_EQ(GameInstance::GetCurrentGameMode(), "EUROPE");
    // The huge number is capped at 100, NaN becomes 0, the unusable keys disappear, and EUROPE is
    // added.
    EXPECT_THAT(Player().uData.continentsData,
                ElementsAre(Pair(EGameMode::ASIA, 100), Pair(EGameMode::USA, 0), Pair(EGameMode::EUROPE, 0)));
}

TEST_F(Profile, LeavesAnEventForTheContinentOpenedLast) {
    game.Launch();
    game.SwitchTo(EGameMode::CANADA);
    game.SwitchTo(EGameMode::EVENT_ZOMBIE);
    ASSERT_TRUE(GameInstance::IsEvent());

    GameInstance::CloseEvent();
    game.Advance(1);
    game.AwaitMap();
    // Back to the continent opened last, not to the first one.
    EXPECT_EQ(GameInstance::GetCurrentGameMode(), "CANADA");
    EXPECT_FALSE(GameInstance::IsEvent());
}

TEST_F(Profile, ForgetsARunOnAnEventMap) {
    game.Launch();
    game.SwitchTo(EGameMode::EVENT_MARS);
    game.Choose();
    GameInstance::Save();
    // Both keys must exist beforehand, or their absence below would say nothing about the
    // deletion.
    ASSERT_TRUE(game.Stored("SkyMapEVENT_MARS") && game.Stored("SkyMapInvEVENT_MARS"));

    game.Controller().DeleteMyElapsedEventData(EventOfDaysAgo(0));
    EXPECT_FALSE(game.Stored("SkyMapEVENT_MARS") || game.Stored("SkyMapInvEVENT_MARS"));
    EXPECT_THAT(Player().uData.continentByOpenIdx, ElementsAre(EGameMode::EUROPE));
    EXPECT_EQ(Player().uData.continentCode, EGameMode::EUROPE);
}

TEST_F(Profile, KeepsTheRunWithTheMostCountriesAndThenTheLeastTime) {
    game.Launch();
    struct Run {
        int daysAgo, countries, seconds, bestCountries, bestSeconds;
    };
    // Each run meets the best left by those before it. 250 s beats 300, 260 changes nothing, 4
    // countries lose however fast, and 6 win however slow. Today's single country replaces
    // yesterday's 6, since it belongs to another event.
    for (const Run& run : {Run{1, 5, 300, 5, 300}, Run{1, 5, 250, 5, 250}, Run{1, 5, 260, 5, 250},
                           Run{1, 4, 100, 5, 250}, Run{1, 6, 400, 6, 400}, Run{0, 1, 500, 1, 500}}) {
        EventData event = EventOfDaysAgo(run.daysAgo);
        // The event lasts 600 s, so a run of 250 s leaves 350 on the clock.
        event.userTimeLeft = event.secondsToFinish - run.seconds;
        Player().SaveBestTime(run.countries, event, 10);
        EXPECT_EQ(Player().bestEventData->completedSectors, run.bestCountries) << run.seconds;
        EXPECT_EQ(Player().bestEventData->userBestTime, run.bestSeconds) << run.seconds;
    }
}

TEST_F(Profile, KeepsTodaysResultArchivesYesterdaysAndDropsAnOlderOne) {
    game.Launch();
    const EventData today = EventOfDaysAgo(0);
    // Yesterday comes last because it leaves archived copies behind, and the other two rounds
    // expect to find none.
    for (const auto& [daysAgo, bKept, bArchived] : {std::tuple{0, true, false}, {2, false, false}, {1, false, true}}) {
        Player().SaveBestTime(3, EventOfDaysAgo(daysAgo), 10);
        Player().Save();
        // The table of opponents is stored separately and has to share the fate of the player's
        // result.
        Orlix::Persistence::SaveEncrypted("TopTenBest", TopOpponents{.lastKnownPlayerPlace = 7});

        Player().ValidateBestTime(&today);
        EXPECT_EQ(Player().bestEventData.has_value(), bKept) << daysAgo;
        for (const char* key : {"BestEventTime", "TopTenBest"}) {
            EXPECT_EQ(game.Stored(key).has_value(), bKept) << key << daysAgo;
            EXPECT_EQ(game.Stored(std::string("Prev") + key).has_value(), bArchived) << key << daysAgo;
        }
    }
}

}  // namespace
