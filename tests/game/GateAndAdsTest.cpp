#include <gmock/gmock.h>

#include "app/Boot.h"
#include "platform/Content.h"
#include "platform/local/ConsentForm.h"
#include "platform/local/LocalServices.h"
#include "sdk/ads/AdsManager.h"
#include "tests/support/game/GameDriver.h"

using Tarvex::AdsManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The real game on the services that it ships with, and with no network.
class GateAndAds : public testing::Test {
protected:
    GateAndAds() {
        ProvideLocalServices(game.services, state.Path());
        game.device->bNetworkReachable = false;
        game.UseMap(CountriesInAColumn({0, 0}));
    }

    void ExpectReadable() const {
        EXPECT_THAT(game.BadLabels(), IsEmpty());
        EXPECT_THAT(game.VisibleTexts(), testing::Each(testing::Not(testing::StartsWith("SID_"))));
    }

    TempFolder state;
    GameDriver game;
};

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

class GateAndAdsIn : public GateAndAds, public testing::WithParamInterface<int> {};

TEST_P(GateAndAdsIn, EveryTextIsTranslatedAndFits) {
    game.device->language = static_cast<ESystemLanguage>(GetParam());
    game.frameSeconds = 0.1;
    game.Start(Nerin::Boot);
    game.Advance(1);
    ExpectReadable();
    ASSERT_TRUE(game.Tap("TermsPanel/Accept"));
    game.Advance(0.5);

    for (const auto show : {AdsManager::ShowRewarded, AdsManager::ShowInterForced}) {
        ASSERT_EQ(show(SceneObject::Create("Asker"), {}, "test"), Tarvex::EResultCode::OK);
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

INSTANTIATE_TEST_SUITE_P(Language, GateAndAdsIn,
                         testing::Range(static_cast<int>(ESystemLanguage::CHINESE_TRADITIONAL),
                                        static_cast<int>(ESystemLanguage::TURKISH) + 1));

}  // namespace
