/*
 * Runs the SDK scene on scripted services and compares the events that arrive as text lines: the
 * name, the parameters as JSON, then "flushed" for those sent with a flush. The playtime tests
 * move a simulated clock in quarter-second frames and check which milestones, ad numbers and
 * ranges follow from the total. Progress passes from one launch to the next through an encoded
 * record in the preferences, so a test that needs earlier progress stores one before it launches.
 */
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/PlaytimeDataSaver.h"
#include "tests/sdk/SdkFixture.h"

using namespace testing;
using namespace TarvexAnalytics;

namespace {

// {"rewardsCounter":19,"intersCounter":3,"prevSessionsPlaytime":100.5} under the key "quil", worked out separately.
constexpr const char* kStoredPlaytime =
    "ClcbCQYUGwgCNgYZHwEMHlNPWFVdVwACBRAbHzIaHAIFEBtOS0ZFTgEHDBoiEBofGBoHHyEZCBUFHAQJU09YXEFbXBE=";

using Analytics = SdkFixture;

TEST_F(Analytics, AnEventKeepsTheOrderAndTheKindsOfItsParameters) {
    // Must be set before the launch, because BuildScene copies it into the components only while
    // it builds the scene.
    bDebug = true;
    LaunchAccepted();
    // Drops whatever the launch sent, since the list below is compared as a whole.
    events.events.clear();

    // The names are not in alphabetical order, so a container that sorts them would show. The
    // value 1 << 60 does not fit 32 bits, so narrowing would show too.
    AnalyticsManager::CustomEvent("mixed", {{"z", "a \"b\""}, {"big", int64_t{1} << 60}, {"no", false}, {"a", nullptr}},
                                  true);
    AnalyticsManager::RateUs(-1);
    EXPECT_THAT(events.Lines(),
                ElementsAre(R"(mixed {"z":"a \"b\"","big":1152921504606846976,"no":false,"a":null} flushed)",
                            R"(rate_us {"rate_result":-1})"));
    EXPECT_EQ(driver.log.Count("Event: rate_us and params: \nrate_result: -1"), 1);

    AnalyticsManager::ABTestInitProfileAttributes("B");
    EXPECT_THAT(events.profile, ElementsAre(Pair("ab_test_group", "B")));
}

TEST_F(Analytics, StartsOnceAndSendsNothingWithoutItsManager) {
    LaunchAccepted();
    // A second Init must leave attribution alone: it logs an error and the number of starts stays
    // at 1.
    AnalyticsManager::Instance().Init();
    AnalyticsManager::Destroy(true);
    AnalyticsManager::CustomEvent("lost");

    EXPECT_EQ(vendors.attribution->starts, 1);
    EXPECT_THAT(events.Lines("lost"), IsEmpty());
    EXPECT_THAT(driver.log.Errors(),
                ElementsAre(HasSubstr("second time"), "[Tarvex] Analytics Manager doesn't exist!"));
}

class Playtime : public SdkFixture {
protected:
    // A quarter of a second is exact in binary, so sums of frames can be compared for equality.
    Playtime() { driver.frameSeconds = 0.25; }

    void Watch(Tarvex::EAdType a_kind) {
        ASSERT_EQ((a_kind == INTER ? AdsManager::ShowInterForced : AdsManager::ShowRewarded)(asker, Answer(), "x"), OK);
        driver.Advance(1.5);
    }
};

TEST_F(Playtime, MilestonesCountRealTimeAndAreSentOnceOverAllRuns) {
    LaunchAccepted();
    // Milestones must go on counting while game time stands still.
    Time::SetScale(0);
    driver.Advance(58);
    // The launch gives 12 frames of 0.25 s less one, 2.75 s. With 58 s that makes 60.75 s, just
    // past the milestone at 60.
    EXPECT_THAT(events.Lines("playtime"),
                ElementsAre(R"(playtime {"time":5})", R"(playtime {"time":15})", R"(playtime {"time":60} flushed)"));
    driver.LoseFocus();
    driver.Advance(500);
    driver.GainFocus();
    driver.Advance(39.25);

    // 3 s of the launch less its first frame, 58 s and 39.25 s. The frame of the return does not count.
    driver.LoseFocus();
    // 2.75 + 58 + 39.25 = 100. The 500 s spent without focus add nothing.
    EXPECT_EQ(PlaytimeDataSaver::SavedData().prevSessionsPlaytime, 100);

    events.events.clear();
    LaunchAccepted();
    // The second run starts from 100, so 5, 15 and 60 are not sent again. 100 + 2.75 + 76 = 178.75
    // stays below 180, and the next 2.5 s pass it.
    driver.Advance(76);
    EXPECT_THAT(events.Lines("playtime"), IsEmpty());
    driver.Advance(2.5);
    EXPECT_THAT(events.Lines("playtime"), ElementsAre(R"(playtime {"time":180} flushed)"));
}

TEST_F(Playtime, AdsAreNumberedByKindUpToTwenty) {
    // The record holds 19 rewarded ads and 3 interstitials, so the next ones are numbers 20, 21
    // and 4. From 21 on the event name stays at "20+", while the saved count goes on to 21.
    driver.Prefs().SetString("playtimedata", kStoredPlaytime);
    driver.device->bNetworkReachable = false;
    LaunchAccepted();
    Watch(REWARDED);
    Watch(REWARDED);
    Watch(INTER);

    EXPECT_THAT(events.Lines("rewarded"), ElementsAre(R"(rewarded_20 {"playtime_range":"[60..180]","internet":false})",
                                                      StartsWith("rewarded_20+ ")));
    EXPECT_THAT(events.Lines("inter"), ElementsAre(StartsWith("inter_4 ")));
    driver.LoseFocus();
    EXPECT_THAT(PlaytimeDataSaver::SavedData().ToString(), StartsWith("rewards=21, inters=4, "));
}

TEST_F(Playtime, TheLastRangeIsOpenEndedAndACountStopsAtItsLimit) {
    driver.Start();
    // The rewarded count is already the largest int, so adding one would overflow. The playtime
    // stands on the last milestone, which leaves no next one: GetNextInRange gives -1 and no
    // playtime event is sent.
    PlaytimeDataSaver::SetSavedData(PlaytimeData{2147483647, 0, 108000});
    LaunchAccepted();
    Watch(REWARDED);

    EXPECT_THAT(events.Lines("rewarded"), ElementsAre(R"(rewarded_20+ {"playtime_range":">108000]","internet":true})"));
    EXPECT_THAT(events.Lines("playtime"), IsEmpty());
    EXPECT_EQ(Scenes::Find<PlaytimeDataSaver>()->GetNextInRange(), -1);
}

using SavedRecords = SdkFixture;

TEST_F(SavedRecords, AreStoredInTheirExactForm) {
    driver.Start();
    PlaytimeDataSaver::SetSavedData(PlaytimeData{19, 3, 100.5});
    // Saving an empty optional leaves the stored record as it was.
    PlaytimeDataSaver::SetSavedData(std::nullopt);
    EXPECT_EQ(driver.Prefs().GetString("playtimedata"), kStoredPlaytime);
}

TEST_F(SavedRecords, ADamagedOneIsLoggedAndCountsAsAbsent) {
    rules.cooldownBetween = 45;
    // Not Base64, and JSON that is cut short.
    for (const char* damaged : {"%%%", "ClcKAx4ZDQMGGw=="}) {
        // Ends the previous pass first, so that no live SDK object can store its own record over
        // the damaged ones.
        driver.Quit();
        driver.log.Clear();
        for (const char* key : {"afattrdataset", "afrofdataset", "playtimedata"})
            driver.Prefs().SetString(key, damaged);
        LaunchAccepted();

        // One error for each of the three keys. The authored cooldown of 45 then stays in force
        // and playtime counts from zero.
        EXPECT_THAT(driver.log.Errors(), AllOf(SizeIs(3), Each(HasSubstr("cannot be read"))));
        EXPECT_TRUE(AdsManager::Ready());
        EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 45);
        EXPECT_EQ(Scenes::Find<PlaytimeDataSaver>()->GetRangeString(), "[0..5]");
    }
}

}  // namespace
