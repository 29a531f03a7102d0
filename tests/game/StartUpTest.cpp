/*
 * Covers the way from launch to a running map, the checks on content files, the balance settings,
 * ads and vibration. StartUp mostly runs Boot itself, so the terms, the loading bar and content
 * errors are seen as a player would meet them. AdsInPlay starts from a map already in play and
 * steers scripted ads by hand. The vibration test needs no map and uses the plain Driver.
 */
#include <gmock/gmock.h>

#include "app/Boot.h"
#include "game/flow/GameInstance.h"
#include "game/screens/VibroController.h"
#include "platform/Content.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;

namespace {

class StartUp : public Test {
protected:
    // The map has two countries, which the content cases below rely on: index 1 is the last valid
    // one.
    StartUp() { game.UseMap(CountriesInAColumn({0, 0})); }

    GameDriver game;
};

TEST_F(StartUp, WaitsForTheTermsAndAlwaysForTheBar) {
    game.Start(Boot);
    game.Advance(5);
    // Five seconds are more than the bar needs, so only the terms can be holding the game back.
    EXPECT_NE(Scenes::ActiveName(), "Game");
    ASSERT_TRUE(game.Tap("TermsPanel/Accept"));
    game.Advance(1);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_TRUE(game.display->bNeverSleep);

    game.Restart();
    // The terms were accepted in the run before, so the bar alone decides now. It must fill
    // somewhere between 1.45 and 1.65 seconds after the restart.
    game.Advance(1.45);
    EXPECT_NE(Scenes::ActiveName(), "Game");
    game.Advance(0.2);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(StartUp, SetsUpTogglesRemindersMusicAndTheBanner) {
    // Only the music toggle is planted. The first launch must fill in the missing SFX toggle with
    // 1 and leave the stored 0 alone.
    game.Plant("ToggleMusic", "0");
    game.Launch();
    EXPECT_EQ(game.Stored("ToggleSFX"), "1");
    EXPECT_EQ(game.Stored("ToggleMusic"), "0");
    EXPECT_GT(game.sound->VolumeOf("Music"), 0);
    EXPECT_TRUE(game.vendors.mediation->IsBannerVisible());

    // The reminders are scheduled when the player leaves the game.
    game.LoseFocus();
    ASSERT_THAT(game.vendors.notifications->scheduled, SizeIs(5));
    EXPECT_EQ(game.vendors.notifications->scheduled.at(1).notification.title, "Your stars miss you!");
}

TEST_F(StartUp, RefusesWrongContentAndSaysWhere) {
    // In the named file the first occurrence of right is replaced by wrong, and the error must
    // name the file and contain message. The text of right has to occur in the file exactly as
    // written, or std::string::replace throws out_of_range because find returned npos.
    struct Case {
        const char *file, *right, *wrong, *message;
    };
    for (const Case& fault : {
             Case{"maps/ASIA.json", R"("childIdx":1)", R"("childIdx":0)", "allSectors[1].childIdx"},
             Case{"maps/ASIA.json", R"("neighbours":[1])", R"("neighbours":[2])", "allSectors[0].neighbours"},
             Case{"maps/ASIA.json", R"("ASIA")", R"("USA")", "GameMode"},
             Case{"maps/EVENT_MARS.json", R"("scale")", R"("size")", "scale"},
             Case{"maps/EVENT_MARS.json", R"("scale")", R"("scale": 0.06, "formerScale")", "scale: must be 0.03"},
             Case{"balance.json", R"("SPEED")", R"("HASTE")", "m_initialSkyInventory"},
             Case{"balance.json", R"("m_offlineBonusDivider":)", R"("m_offlineBonusDivider":-)", "Divider"},
             Case{"balance.json", R"("id":"SOFT","amount":)", R"("id":"SOFT","amount":-)", "m_initialSkyInventory"},
             // The rows stay in the file under a name that the game does not read.
             Case{"balance.json", R"("productionParams")", R"("productionParams": [], "formerRows")",
                  "productionParams"},
             Case{"settings.json", R"("cipherSuffix")", R"("suffix")", "cipherSuffix"},
             Case{"settings.json", R"("socialUrl")", R"("social")", "socialUrl"},
             Case{"locales/Locale_EN.json", R"("localeString")", R"("text")", "data[0].localeString"},
             Case{"opponents.json", R"("names")", R"("rivals")", "names"},
         }) {
        const std::string sound = game.ContentFiles().Read(fault.file).value();
        game.ContentFiles().Override(
            fault.file, std::string(sound).replace(sound.find(fault.right), std::strlen(fault.right), fault.wrong));
        EXPECT_THAT([&] { game.Start(Boot); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(fault.file), HasSubstr(fault.message))));
        // The sound text is put back so that the next case has a single fault.
        game.ContentFiles().Override(fault.file, sound);
    }
}

TEST_F(StartUp, CanMakeTheBalanceFromItsTemplate) {
    game.Launch();
    // The destruction is immediate so that the getters below cannot still reach the loaded
    // balance. They have to answer from the template, which has default numbers but no rows for
    // boosts, events or countries.
    Configs::Destroy(/*a_immediate=*/true);
    EXPECT_EQ(Configs::GetTimeForOfflineBonus(), Vec2(2, 20));
    EXPECT_EQ(Configs::GetBoostChangeDelay(), 5);
    EXPECT_EQ(Configs::GetConditionForEventAvailable(), 0);
    EXPECT_FALSE(Configs::GetBoostIncomeData());
    EXPECT_FALSE(Configs::GetEventsData());
    EXPECT_FALSE(Configs::GetSectorDataConfig(1));

    Configs::Load();
    // Loading takes some frames, after which the rows of the map's countries are back.
    game.Step(2);
    EXPECT_EQ(Configs::GetSectorDataConfig(1)->countryCode, "ES");
}

class AdsInPlay : public Test {
protected:
    AdsInPlay() { game.StartOn(CountriesInAColumn({0, 0}), 300); }

    // Returns whether an ad could be shown at all. The reward arrives later through the callback,
    // which adds 1 if it was earned and 0 if not.
    bool AskForReward() {
        return GameInstance::ShowRewardedWithSubstitution(
            game.Controller().Object(), Unowned([this](bool a_bEarned) { rewards += a_bEarned; }), "x");
    }

    GameDriver game;
    // This refers into game, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    ScriptedMediation& mediation = *game.vendors.mediation;
    int rewards = 0;
};

TEST_F(AdsInPlay, PauseAndSilenceTheGameHoweverTheyEnd) {
    // The ad stays on the screen until End is called, so the paused state can be looked at in
    // between.
    mediation.rewarded->ending = ScriptedAd::EEnding::BY_HAND;
    for (const auto ending : {ScriptedAd::EEnding::WATCHED, ScriptedAd::EEnding::DISPLAY_FAILS}) {
        ASSERT_TRUE(AskForReward());
        game.Step(2);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(game.sound->VolumeOf("Music"), 0);

        mediation.rewarded->End(ending);
        game.Advance(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_GT(game.sound->VolumeOf("Music"), 0);
    }
    // Both endings resume the game, but only the ad that was watched pays.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsInPlay, FallBackToAnInterstitialAndThenToAToast) {
    mediation.rewarded->RunOut();
    EXPECT_TRUE(AskForReward());
    game.Advance(2);
    EXPECT_EQ(mediation.inter->shows, 1);
    // The interstitial stands in for the rewarded ad and pays the same reward.
    EXPECT_EQ(rewards, 1);

    // With next to no free memory neither kind of ad is shown, so the request returns false and
    // the player is told.
    game.device->memory->availableBytes = 1;
    EXPECT_FALSE(AskForReward());
    game.Advance(0.6);
    EXPECT_EQ(mediation.inter->shows, 1);
    EXPECT_THAT(game.VisibleTexts(), Contains(StartsWith("No ads")));
}

TEST_F(AdsInPlay, BreakInOnlyOnceThereIsASecondCountryAndThenAfterEachCooldown) {
    int breaks = 0;
    GameInstance::I().onInterstitialCooldownElapsed.Add(Unowned([&] { ++breaks; }));
    // Long frames keep the ten minutes of play down to 2400 steps.
    game.frameSeconds = 0.25;
    game.Advance(600);
    EXPECT_EQ(breaks, 0);

    game.BuyCountry("ES");
    // The cooldown ran out long ago, so the second country brings the first break at once.
    EXPECT_EQ(breaks, 1);
    game.Advance(Tarvex::AdsManager::GetCooldownBetweenInters());
    EXPECT_EQ(breaks, 1);
    // The next break comes after a full cooldown, within the ten seconds that follow it.
    game.Advance(10);
    EXPECT_EQ(breaks, 2);
}

TEST(Haptics, TickAtMostFourTimesASecondAndOnlyWhenSwitchedOn) {
    Driver driver;
    driver.Start();
    driver.frameSeconds = 0.1;
    // With frames of 0.1 seconds the calls come 0.3, 0.2 and 0.1 seconds apart. The second is too
    // early for a gap of a quarter second. The third comes 0.3 seconds after the last impact and
    // passes, so a refused call must not restart the wait. The last one has waited long enough but
    // is switched off.
    for (const auto& [on, frames, impacts] : {std::tuple{1, 3, 1}, {1, 2, 1}, {1, 1, 2}, {0, 5, 2}}) {
        VibroController::SetVibroOnOff(on);
        driver.Step(frames);
        VibroController::Vibrate();
        EXPECT_EQ(driver.device->impacts, impacts);
    }
}

}  // namespace
