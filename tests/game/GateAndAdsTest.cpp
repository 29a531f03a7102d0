/*
 * Runs the game over its local services with the network off, and checks what stands around play:
 * the terms gate, the ads, the recorded events and the translated texts. A shared fixture owns a
 * temporary folder for the services and the driver that runs the game; tests tap through the
 * driver, then look at the screen or read the event file back. The language tests reuse that
 * fixture with a parameter. They must accept the terms before they ask for an ad, as the gate
 * stands in front of the game.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "app/Boot.h"
#include "platform/Content.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/local/ConsentForm.h"
#include "platform/local/LocalServices.h"
#include "sdk/ads/AdsManager.h"
#include "tests/support/game/GameDriver.h"

using Tarvex::AdsManager;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The real game on the services that it ships with, and with no network.
class GateAndAds : public testing::Test {
protected:
    // Services, network state and map are set here, before a test starts the game, so the first
    // start already runs with them.
    GateAndAds() {
        ProvideLocalServices(game.services, state.Path());
        game.device->bNetworkReachable = false;
        game.UseMap(CountriesInAColumn({0, 0}));
    }

    // Fails on a label that the driver reports as bad, and on visible text that still begins with
    // "SID_", which is a key and not a translation. It looks at the present frame, so callers
    // advance first to the moment that they want checked.
    void ExpectReadable() const {
        EXPECT_THAT(game.BadLabels(), IsEmpty());
        EXPECT_THAT(game.VisibleTexts(), testing::Each(testing::Not(testing::StartsWith("SID_"))));
    }

    /// The events service's file, as `name {parameters}`, of the events whose names begin like one of these. A flush
    /// that follows one of them is the line `flush`.
    std::vector<std::string> RecordedEvents(const std::vector<std::string_view>& a_namePrefixes) const {
        std::vector<std::string> lines;
        // Tells whether the latest event was kept, so that a flush is listed only behind an event
        // of interest. An event that is filtered out clears it; records of other types leave it as
        // it is.
        bool bKeptLast = false;
        // A missing file reads as empty text and gives an empty list, which shows up as a failed
        // comparison in the test.
        std::istringstream file(ReadFile(state / "events.jsonl").value_or(""));
        for (std::string line; std::getline(file, line);) {
            const Json record = Json::Parse(line);
            const std::string type = record.Find("type")->As<std::string>();
            if (type == "flush" && bKeptLast)
                lines.emplace_back("flush");
            if (type != "event")
                continue;

            const std::string name = record.Find("name")->As<std::string>();
            bKeptLast = std::ranges::any_of(a_namePrefixes,
                                            [&](std::string_view a_prefix) { return name.starts_with(a_prefix); });
            if (bKeptLast)
                lines.push_back(fmt::format("{} {}", name, record.Find("parameters")->ToString()));
        }
        return lines;
    }

    // Declared before the driver, so the folder is created first and is still there while the
    // driver is destroyed.
    TempFolder state;
    GameDriver game;
};

// The link to the terms opens a page without letting the game through; Accept does that. After the
// restart nothing is tapped, so the second wait succeeds only if the acceptance was kept.
TEST_F(GateAndAds, TheGameWaitsBehindTheTermsOnItsFirstStartOnly) {
    game.Start(Nerin::Boot);
    game.Advance(3);
    EXPECT_FALSE(Nerin::GameController::Exist());
    EXPECT_TRUE(game.Tap("TermsPanel/Terms"));
    EXPECT_THAT(game.device->openedUrls, ElementsAre(Setting("termsAndPrivacyUrl")));

    EXPECT_TRUE(game.Tap("TermsPanel/Accept"));
    EXPECT_TRUE(game.AdvanceUntil(Nerin::GameController::Exist));
    game.Restart();
    EXPECT_TRUE(game.AdvanceUntil(Nerin::GameController::Exist));
}

TEST_F(GateAndAds, TheRecordsHoldTheEventsOfTheGameAndOfItsAds) {
    game.StartOn(CountriesInAColumn({0, 0, 0}), 1000);
    // Steps are in the order of the expected events: PT must end before ES starts, and the ad
    // comes last.
    game.Drag({0, 0}, {0, 1});
    game.Drag({0, 1}, {0, 2});
    game.BuyCountry("ES");
    ASSERT_EQ(AdsManager::ShowRewarded(SceneObject::Create("Asker"), {}, "boost_SPEED"), Tarvex::EResultCode::OK);
    // The ad card is given a little over five seconds before its Continue button is tapped; the
    // tap must succeed for the watched event to follow.
    game.Advance(5.1);
    ASSERT_TRUE(game.Tap("AdCard/Continue"));
    game.Advance(0.5);

    // The list is exact, so an extra event or flush with these prefixes fails too. The single
    // flush stands right behind first_country. The range of play time in the last event is left
    // open by matching just its start and end.
    EXPECT_THAT(
        RecordedEvents({"first_", "level_", "video_ads_", "rewarded_"}),
        ElementsAre(R"(first_country {"country":"PT","continent":"EUROPE"})", "flush",
                    R"(level_end {"country":"PT","level":0,"continent":"EUROPE"})",
                    R"(level_start {"country":"ES","level":1,"continent":"EUROPE"})",
                    R"(video_ads_available {"ad_type":"rewarded","placement":"boost_SPEED","connection":true,)"
                    R"("result":"available"})",
                    R"(video_ads_started {"ad_type":"rewarded","placement":"boost_SPEED","connection":true,)"
                    R"("result":"available"})",
                    R"(video_ads_watch {"ad_type":"rewarded","placement":"boost_SPEED","connection":true,)"
                    R"("result":"watched"})",
                    AllOf(StartsWith(R"(rewarded_1 {"playtime_range":"[)"), EndsWith(R"(","internet":false})"))));
}

// The parameter is an int because testing::Range steps by addition; the test casts it back to the
// enumeration.
class GateAndAdsIn : public GateAndAds, public testing::WithParamInterface<int> {};

TEST_P(GateAndAdsIn, EveryTextIsTranslatedAndFits) {
    game.device->language = static_cast<ESystemLanguage>(GetParam());
    game.frameSeconds = 0.1;
    game.Start(Nerin::Boot);
    game.Advance(1);
    ExpectReadable();
    ASSERT_TRUE(game.Tap("TermsPanel/Accept"));
    game.Advance(0.5);

    // Both functions have the same signature, so one loop can call either through a pointer.
    for (const auto show : {AdsManager::ShowRewarded, AdsManager::ShowInterForced}) {
        ASSERT_EQ(show(SceneObject::Create("Asker"), {}, "test"), Tarvex::EResultCode::OK);
        // The card is read twice, 0.2 seconds after it opens and again at 5.2 seconds, so texts
        // that change while the ad runs are covered as well.
        for (const double seconds : {0.2, 5.0}) {
            game.Advance(seconds);
            ExpectReadable();
        }
        ASSERT_TRUE(game.Tap("AdCard/Continue"));
        game.Advance(0.3);
    }

    ShowConsentForm({});
    ExpectReadable();
}

// Range leaves out its end, hence the + 1 that brings TURKISH in. A language whose value lies
// between the two bounds is tested without being named here.
INSTANTIATE_TEST_SUITE_P(Language, GateAndAdsIn,
                         testing::Range(static_cast<int>(ESystemLanguage::CHINESE_TRADITIONAL),
                                        static_cast<int>(ESystemLanguage::TURKISH) + 1));

}  // namespace
