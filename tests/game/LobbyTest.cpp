/*
 * Plays the main screen of a whole game through GameDriver: the top bar, the boost buttons, the
 * income multiplier on offer and the ad break. A test starts on a small map with a chosen wallet,
 * taps scene objects by path, lets game time pass, and then reads labels, the wallet and the
 * recorded event lines. The scripted ads are told beforehand how they will end, or are held open
 * until the test ends them. The multiplier and ad break fixtures extend the first one with the
 * setup that leads to their feature.
 */
#include <gmock/gmock.h>

#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
using EEnding = ScriptedAd::EEnding;

namespace {

class Lobby : public Test {
protected:
    /// Nothing is linked, so the wallet changes only by what the test does.
    void Start(int a_soft) {
        game.StartOn(CountriesInAColumn({0, 0}), a_soft);
        // Steps of 0.1 s keep long waits cheap. Tests that sample an animation or a countdown set
        // a finer step themselves.
        game.frameSeconds = 0.1;
    }

    const std::string& TextOf(std::string_view a_path) const { return game.Find(a_path).Require<Label>().Text(); }
    bool Shows(std::string_view a_path) const { return game.Find(a_path).IsActive(); }
    std::vector<std::string> AdsStarted() const { return game.vendors.events->Lines("video_ads_started"); }

    void TapAndWatch(std::string_view a_button) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.Tap(a_button));
        // The extra 0.2 s gives the game two frames of 0.1 s to handle the end of the ad.
        game.Advance(rewarded.secondsOnScreen + 0.2);
    }

    GameDriver game;
    // These references reach into the driver, so they must stay declared after it: members are
    // initialised in the order of declaration.
    ScriptedAd& rewarded = *game.vendors.mediation->rewarded;
    ScriptedAd& inter = *game.vendors.mediation->inter;
};

TEST_F(Lobby, LeavesTheBannersRoomAndAllThatItDoesNotCoverToTheMap) {
    Start(0);

    const float barTop = View::Current().WorldToScreen(game.Find("TopBar").Rect().WorldBounds().max).y;
    // The bar ends at 875 on a screen 960 high, so the first point probed below, at 920, lies in
    // the strip above the bar.
    EXPECT_NEAR(barTop, 960 - 75 - 10, 0.5);
    for (const Vec2 point : {Vec2(270, 920), Vec2(270, 770), Vec2(480, 770), Vec2(270, 50), Vec2(100, 120)}) {
        const SceneObject* hit = Pointer::ObjectAt(point);
        // A point where nothing is hit fails as well: something outside the HUD has to receive the
        // touch.
        EXPECT_TRUE(hit && !hit->IsWithin(game.Find("HUD"))) << point.x << ", " << point.y;
    }
    // The counterpart to the loop: what the HUD does cover still takes taps.
    EXPECT_TRUE(game.Tap("Counters/Money"));
}

using Boosts = Lobby;

TEST_F(Boosts, AreBoughtWithMoneyDownToTheLastCoin) {
    // Exactly the prices of the first two levels, so the second purchase has to succeed with a
    // wallet equal to its price.
    Start(1000 + 2000);
    EXPECT_EQ(TextOf("SpeedBoost/Percent"), "100%");
    EXPECT_FALSE(Shows("SpeedBoost/Ad"));

    ASSERT_TRUE(game.Tap("SpeedBoost"));
    ASSERT_TRUE(game.Tap("SpeedBoost"));

    EXPECT_EQ(game.Soft(), 0);
    // The income boost is x and the speed boost is y. Two levels of 5 turn 100 into 110.
    EXPECT_EQ(game.Controller().BoostCoeffs(), Vec2Int(100, 110));
    EXPECT_EQ(TextOf("SpeedBoost/Percent"), "110%");
    EXPECT_EQ(TextOf("SpeedBoost/Number"), "6.00 K");
    // The next level costs 6000 and the wallet is empty, so the button now offers an ad instead.
    EXPECT_TRUE(Shows("SpeedBoost/Ad") && Shows("SpeedBoost/Stroke"));
    EXPECT_EQ(rewarded.shows, 0);
    EXPECT_GT(game.sound->Count("S_Click"), 1);

    // The tapped button has already changed. The other one, which nobody touched, gets 0.6 s to
    // notice the empty wallet.
    game.Advance(0.6);
    EXPECT_TRUE(Shows("IncomeBoost/Ad"));
    EXPECT_EQ(TextOf("Money/Number"), "0 ");

    // The level has to come back from the saved game after a new launch.
    game.Launch();
    EXPECT_EQ(TextOf("SpeedBoost/Percent"), "110%");
}

TEST_F(Boosts, CostAWholeAdWhenTheWalletIsShort) {
    // One short of the first price, 1000.
    Start(999);

    rewarded.ending = EEnding::CLOSED_EARLY;
    TapAndWatch("IncomeBoost");
    // An ad closed early earns no level.
    EXPECT_EQ(TextOf("IncomeBoost/Percent"), "100%");

    game.Advance(2);
    rewarded.ending = EEnding::WATCHED;
    TapAndWatch("IncomeBoost");
    EXPECT_EQ(game.Controller().BoostCoeffs(), Vec2Int(105, 100));
    EXPECT_EQ(TextOf("IncomeBoost/Number"), "2.00 K");
    // The level was paid for by the ad alone, so the 999 are left untouched.
    EXPECT_EQ(game.Soft(), 999);
    // The ad that was closed early is recorded as started too, hence two lines for one level.
    EXPECT_THAT(AdsStarted(), ElementsAre(HasSubstr("\"boost_INCOME\""), HasSubstr("\"boost_INCOME\"")));
}

TEST_F(Boosts, SayWhenThereIsNoAd) {
    Start(999);
    // Both kinds are emptied, so that neither can be shown in answer to the tap.
    rewarded.RunOut();
    inter.RunOut();

    ASSERT_TRUE(game.Tap("IncomeBoost"));
    game.Advance(0.5);
    EXPECT_THAT(game.VisibleTexts(), Contains("No ads right now. Try again soon!"));
    EXPECT_EQ(TextOf("IncomeBoost/Percent"), "100%");

    // Two seconds after the tap the message has to be gone again.
    game.Advance(1.5);
    EXPECT_THAT(game.VisibleTexts(), Not(Contains(HasSubstr("No ads"))));
}

class Multiplier : public Lobby {
protected:
    void StartOffering(std::vector<int> a_factors) {
        // The balance is edited before the start, so that the game begins with these factors.
        game.EditBalance([&](Nerin::Balance& a_balance) {
            a_balance.m_boostIncomeAdData = a_factors;
            a_balance.m_updateCoeffDelay = 1;
        });
        Start(500);
    }

    /// "x2", or nothing while no offer is in view.
    std::string Offer() const {
        // The label keeps its text while the panel is out of view, so the text counts only if it
        // is also among the visible ones.
        const std::string& factor = TextOf("Multiplier/Factor");
        return Matches(Contains(factor))(game.VisibleTexts()) ? factor : "";
    }

    // Adds ten through the same call that applies the multiplier and returns what reached the
    // wallet: 10 without one, 30 under x3. No frame passes between the two readings, so income
    // from the map cannot slip in. The money stays in the wallet.
    BigInt PaidForTen() {
        const BigInt before = game.Soft();
        game.Controller().AddEarnings(Nerin::Soft(10));
        return game.Soft() - before;
    }
};

TEST_F(Multiplier, StepsThroughItsOffersAndStaysOnTheLast) {
    StartOffering({2, 3, 5});
    EXPECT_EQ(Offer(), "");

    game.Advance(12);
    // Read at about 12, 87, 162 and 237 s. The repeated x5 shows that the last offer stays instead
    // of wrapping round to x2.
    for (const std::string offer : {"x2", "x3", "x5", "x5"}) {
        EXPECT_EQ(Offer(), offer);
        // The number after the "x" is both the factor and the minutes, as in "Income x3, 3 min".
        EXPECT_EQ(TextOf("Multiplier/Description"), "Income " + offer + ", " + offer.substr(1) + " min");
        game.Advance(75);
    }
}

TEST_F(Multiplier, PulsesWithoutARest) {
    StartOffering({2, 3});
    ASSERT_TRUE(game.AdvanceUntil([&] { return Offer() == "x2"; }, 12));
    game.Advance(1.2);

    game.frameSeconds = 1.0 / 20;
    double rest = 0, longestRest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        // Adds up the time for which the scale stays within 0.01 of its normal size, and starts
        // again from zero once it leaves. A pulse that merely passes through 1 counts for a frame
        // or so of 0.05 s.
        rest = std::abs(game.Find("Multiplier/Factor").LocalScale().x - 1) < 0.01f ? rest + game.frameSeconds : 0;
        longestRest = std::max(longestRest, rest);
    }
    // Three frames in a row, 0.15 s, are still accepted; a fourth is not.
    EXPECT_LT(longestRest, 0.2);
}

TEST_F(Multiplier, RunsForAsManyMinutesAsItMultipliesAndThenStartsOver) {
    StartOffering({2, 3, 5});
    ASSERT_TRUE(game.AdvanceUntil([&] { return Offer() == "x3"; }, 90));
    game.Advance(1);
    // A sixteenth of a second is exact in binary, so the long countdown below gathers no rounding
    // error from its frames.
    game.frameSeconds = 1.0 / 16;

    rewarded.ending = EEnding::CLOSED_EARLY;
    TapAndWatch("Multiplier/Offer");
    // An ad closed early leaves income as it was.
    EXPECT_EQ(PaidForTen(), 10);

    game.Advance(2);
    rewarded.ending = EEnding::WATCHED;
    TapAndWatch("Multiplier/Offer");
    EXPECT_THAT(AdsStarted(), Each(HasSubstr("\"ad_boost_income_3\"")));
    EXPECT_EQ(TextOf("Multiplier/Left"), "03m 00s");

    // About 2 of the 180 seconds are left now, so income is still tripled. The running time is
    // shown in place of the offer.
    game.Advance(178);
    EXPECT_EQ(PaidForTen(), 30);
    EXPECT_EQ(Offer(), "");
    EXPECT_EQ(TextOf("Multiplier/Description"), "Income x3, 3 min");

    // The offers begin again with the first factor, not with the x3 that was just used.
    ASSERT_TRUE(game.AdvanceUntil([&] { return Offer() == "x2"; }, 3));
    EXPECT_EQ(PaidForTen(), 10);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Find("Multiplier/Factor").LocalScale().x > 1.3f; }, 4))
        << "The pulse did not resume";
}

TEST_F(Multiplier, OutlivesARestartButNotItsEnd) {
    StartOffering({2, 3});
    ASSERT_TRUE(game.AdvanceUntil([&] { return Offer() == "x3"; }, 90));
    game.Advance(1);
    TapAndWatch("Multiplier/Offer");

    game.Launch(/*secondsAway=*/30);
    // Of 180 s, 30 were spent away and a moment in play, which leaves a little under 150 s: "02m
    // 2" and one more digit.
    EXPECT_THAT(game.VisibleTexts(), AllOf(Contains(StartsWith("02m 2")), Contains("Income x3, 3 min")));
    EXPECT_EQ(PaidForTen(), 30);

    // Another 150 s away take the multiplier past its end, so it has to expire while the game is
    // not running.
    game.Launch(/*secondsAway=*/150);
    EXPECT_EQ(PaidForTen(), 10);
    EXPECT_EQ(Offer(), "");
    EXPECT_TRUE(game.AdvanceUntil([&] { return Offer() == "x2"; }));
}

TEST_F(Multiplier, StaysHiddenWhenNoneIsConfigured) {
    StartOffering({});
    game.Advance(80);
    // Without factors the panel stays parked beyond the right edge of the screen.
    EXPECT_GT(game.ScreenPoint(game.Find("Multiplier")).x, game.display->size.x);

    // Narrowing the safe area to 300 brings the parked panel within reach. The tap then lands, and
    // must still start no ad.
    game.display->safeArea = Rect{{0, 0}, {300, 960}};
    game.Step(2);
    ASSERT_TRUE(game.Tap("Multiplier"));
    EXPECT_THAT(AdsStarted(), IsEmpty());
}

class AdsBreak : public Lobby {
protected:
    /// Two countries, and two stars that earn 2 a second each.
    void PlayUntilTheBreak() {
        Start(1000);
        // Linking two stars is what gives the map an income, 4 a second in all.
        game.Drag({0, 0}, {0, 1});
        game.BuyCountry("ES");
        ASSERT_TRUE(game.AdvanceUntil([&] { return Shows("AdsBreak"); }, 600));
    }
};

TEST_F(AdsBreak, IsAnnouncedAndPaysTenSecondsOfIncomeHoweverTheAdEnds) {
    // The ad stays on screen until the test ends it, so the wallet can be read just before.
    inter.ending = EEnding::BY_HAND;
    PlayUntilTheBreak();

    for (const EEnding ending : {EEnding::WATCHED, EEnding::DISPLAY_FAILS}) {
        ASSERT_TRUE(game.AdvanceUntil([&] { return Shows("AdsBreak"); }, 300));
        game.Advance(1.5);
        // Half of the bar after 1.5 s means an announcement of about 3 s, and the ad must not come
        // before that is over.
        EXPECT_NEAR(game.Find("AdsBreak/Bar").Require<Slider>().Value(), 0.5, 0.1);
        EXPECT_FALSE(inter.bOnScreen);
        // The tap has to fail: the announcement keeps the buttons behind it out of reach.
        EXPECT_FALSE(game.Tap("SpeedBoost"));

        ASSERT_TRUE(game.AdvanceUntil([&] { return inter.bOnScreen; }, 1.5));
        game.Step(2);
        EXPECT_FALSE(Shows("AdsBreak"));

        const BigInt before = game.Soft();
        inter.End(ending);
        ASSERT_TRUE(game.AdvanceUntil([&] { return Shows("RewardToast"); }, 1));
        // Ten seconds at 4 a second, paid even when the ad failed to display.
        EXPECT_EQ(game.Soft() - before, 40);
        game.Advance(0.5);
        EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Thanks for watching!", "40 "}));
        game.Advance(2);
        EXPECT_FALSE(Shows("RewardToast"));
    }
    EXPECT_THAT(AdsStarted(), Contains(HasSubstr("\"ad_break_inter\"")));
}

TEST_F(AdsBreak, IsOfferedAgainFromTheNextFramesOnUnderACampaignThatNamesNoCooldown) {
    // Set before the start, so that the campaign is known from the beginning of the session.
    game.vendors.attribution->conversionData = R"({"is_first_launch": true, "campaign": "ICD_0"})";
    PlayUntilTheBreak();
    int breaks = 0;
    // Attached once the first break is already announced, so only later ones are counted.
    Nerin::GameInstance::I().onInterstitialCooldownElapsed.Add(Unowned([&] { ++breaks; }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return inter.bOnScreen; }, 5));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !inter.bOnScreen; }, 10));

    // The ad's end restarts the wait, which is over in the next frame; the interstitial reloads in the one after.
    EXPECT_EQ(breaks, 0);
    game.Step(2);
    EXPECT_EQ(breaks, 1);
}

TEST_F(AdsBreak, IsSkippedWhenMemoryIsShort) {
    Start(1000);
    game.device->memory->availableBytes = 1000;

    // Raised by hand instead of waiting for the cooldown. An announcement would show at once and
    // its ad after about 3 s, so 4 s are enough to see that neither comes.
    Nerin::GameInstance::I().onInterstitialCooldownElapsed.Raise();
    EXPECT_FALSE(game.AdvanceUntil([&] { return Shows("AdsBreak") || inter.shows > 0; }, 4));
}

}  // namespace
