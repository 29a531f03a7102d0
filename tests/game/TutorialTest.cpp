/*
 * Follows the tutorial as a player sees it: a hand that points at stars and buttons, and a camera
 * that travels to a new country or zone. The tests wait until the hand reaches a target and then
 * often tap or swipe at the fingertip itself, so a hand that points beside its target fails.
 * FirstMinutes plays a new player's whole path in one long test, from the terms to the end of the
 * tutorial. The Tutorial tests take single situations such as restarts, closed popups, lack of
 * coins and later continents.
 */
#include <gmock/gmock.h>

#include "app/Boot.h"
#include "game/flow/User.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/Sector.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
using Nerin::EGameMode;
using enum Nerin::TUTOR_STEP;

namespace {

class Tutorial : public Test {
protected:
    // The driver would otherwise skip the tutorial. This must be set before a test starts the
    // game.
    void SetUp() override { game.bSkipTutorial = false; }

    auto Step() const { return static_cast<Nerin::TUTOR_STEP>(game.Controller().User().uData.tutorStep); }
    bool IsShown(std::string_view a_path) const { return game.TryFind(a_path) && game.Find(a_path).IsActive(); }
    bool IsHandShown() const { return IsShown("Tutorial/Hand"); }
    /// The hand's picture has its pivot at the fingertip.
    Vec2 Fingertip() const { return game.ScreenPoint(game.Find("Tutorial/Hand")); }

    // The hand keeps moving between its targets, so the condition is checked as the game advances
    // and holds as soon as the fingertip is within 2 of the target on the screen.
    bool HandComesTo(const SceneObject& a_target) {
        return game.AdvanceUntil(
            [&] { return IsHandShown() && glm::distance(Fingertip(), game.ScreenPoint(a_target)) < 2; }, 5);
    }

    bool HandComesToPayButton() {
        return game.AdvanceUntil(
            [&] {
                // This asks what a touch at the pointer would hit instead of comparing positions.
                // It therefore also fails if something else covers the button.
                const SceneObject* touched = Pointer::ObjectAt(game.ScreenPoint(game.Find("Tutorial/Pointer")));
                return IsHandShown() && touched == &game.Find("Upgrade/Pay");
            },
            1);
    }

    bool CameraVisits(const SceneObject& a_target) {
        // Only x and y are compared, as the camera stands at its own depth.
        return game.AdvanceUntil(
            [&] { return glm::distance(Vec2(View::Current().position), Vec2(a_target.Position())) < 0.001f; });
    }

    GameDriver game;
};

class FirstMinutes : public Tutorial {
protected:
    // A failed ASSERT leaves only this helper, and the test that called it goes on. The path is
    // printed to show which step was missed.
    void Tap(std::string_view a_path) { ASSERT_TRUE(game.Tap(a_path)) << a_path; }
    void Await(std::string_view a_path, double a_secondsAtMost = 10) {
        ASSERT_TRUE(game.AdvanceUntil([&] { return IsShown(a_path); }, a_secondsAtMost)) << a_path;
    }
    void WatchAd() { game.Advance(1.5); }

    /// An ads break may come while the player waits.
    void SaveUp(int a_soft) {
        const auto& ads = *game.vendors.mediation;
        ASSERT_TRUE(game.AdvanceUntil(
            [&] { return game.Soft() >= a_soft && !IsShown("AdsBreak") && !ads.inter->bOnScreen; }, 600));
        game.Advance(0.6);
    }
};

// The shipped balance and ad pace, on a small map of two zones, and nothing but a finger.
TEST_F(FirstMinutes, OfANewPlayer) {
    game.frameSeconds = 1.0 / 20;
    game.UseMap(CountriesInAColumn({0, 0, 1, 1, 1, 1}));
    game.Start(Nerin::Boot);

    Await("TermsPanel");
    game.Advance(5);
    EXPECT_FALSE(Nerin::GameController::Exist());
    Tap("TermsPanel/Accept");
    game.AwaitMap();
    Tap("Chooser/PT");
    Tap("Chooser/Choose");
    game.Advance(1);
    EXPECT_EQ(game.Soft(), 280);

    // The hand shows the first link.
    ASSERT_TRUE(HandComesTo(game.Star({0, 0}).Object()));
    const Vec2 from = Fingertip();
    ASSERT_TRUE(HandComesTo(game.Star({0, 1}).Object()));
    // The swipe uses the two places where the hand was seen, not the positions of the stars, so
    // following the hand exactly must make the link.
    game.Swipe(from, Fingertip());
    EXPECT_EQ(game.Soft(), 280 - 63);
    EXPECT_EQ(Step(), UPGRADE);

    // The upgrade hint waits for the second link, which also earns the first key.
    game.Advance(3);
    EXPECT_FALSE(IsHandShown());
    game.Drag({0, 1}, {0, 2});
    EXPECT_EQ(game.Keys(), 1);
    ASSERT_TRUE(HandComesTo(game.Star({0, 0}).Object()));
    game.Tap(Fingertip());
    game.Advance(0.3);
    ASSERT_TRUE(HandComesToPayButton());
    const BigInt beforeUpgrade = game.Soft();
    game.Tap(Fingertip());
    EXPECT_EQ(game.Star({0, 0}).Lvl(), 1);
    // The upgrade costs 60. Income that arrives during the tap can hide part of the price, hence
    // the range.
    EXPECT_THAT(beforeUpgrade - game.Soft(), AllOf(Gt(50), Le(60)));
    EXPECT_EQ(Step(), NEW_SECTOR);

    // The next level is too dear, so an ad pays for it. Then the camera shows the next country.
    Tap("Upgrade/WatchAd");
    WatchAd();
    EXPECT_EQ(game.Star({0, 0}).Lvl(), 2);
    EXPECT_TRUE(CameraVisits(game.Country("ES").m_unlockSectorCanvas->Object()));
    EXPECT_EQ(Step(), WAIT);

    game.Advance(10);
    Tap("Multiplier/Offer");
    WatchAd();
    EXPECT_TRUE(IsShown("Multiplier/Timer"));

    SaveUp(1000);
    Tap("IncomeBoost");
    EXPECT_EQ(game.Controller().BoostCoeffs(), Vec2Int(105, 100));
    // The boost takes more than 900 of the 1000 coins saved up.
    EXPECT_LT(game.Soft(), 100);

    SaveUp(300);
    game.BuyCountry("ES");
    // The break can come only now that there is a second country, and it may take a whole
    // cooldown.
    Await("AdsBreak", 600);
    Await("RewardToast");
    EXPECT_EQ(game.vendors.mediation->inter->shows, 1);

    // The second key pays for a zone, which the camera shows, and that ends the tutorial.
    SaveUp(500 + 2 * 126);
    game.Drag({0, 0}, {1, 0});
    game.LinkCountry(1);
    EXPECT_EQ(Step(), NEW_ZONE);
    EXPECT_TRUE(CameraVisits(Scenes::Find<Nerin::UnlockZoneCanvas>()->Object()));
    game.Advance(5);
    EXPECT_EQ(Step(), END);
    EXPECT_EQ(game.TryFind("Tutorial"), nullptr);

    // The smallest zone has two countries, so the zone costs both keys, earned from PT and ES.
    game.TapZoneTag(1);
    EXPECT_EQ(game.Keys(), 0);
    EXPECT_THAT(game.Offered(), ElementsAre("FR"));
    Tap("RateUsPanel/Yes");
    game.Advance(1);
    EXPECT_THAT(game.vendors.review->launches, SizeIs(1));

    // One ad paid for the upgrade and one for the multiplier.
    EXPECT_EQ(game.vendors.mediation->rewarded->shows, 2);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Tutorial, ResumesAfterARestartAndPointsTrueAtEveryZoom) {
    game.StartOn(CountriesInAColumn({0, 0, 0}), /*soft=*/1000);
    // One link moves the tutorial to the upgrade step. After the relaunch the hint appears without
    // the second link that it waits for in an unbroken run.
    game.Drag({0, 0}, {0, 1});
    game.Launch();

    // Scale times pixels per unit gives the width on the screen, which must stay the same however
    // far the camera is zoomed out.
    const auto handWidth = [&] { return game.Find("Tutorial/Hand").Scale().x * View::Current().PixelsPerUnit(); };
    EXPECT_TRUE(HandComesTo(game.Star({0, 0}).Object()));
    const float closeUp = handWidth();

    game.ZoomOut();
    ASSERT_TRUE(HandComesTo(game.Star({0, 0}).Object()));
    EXPECT_NEAR(handWidth(), closeUp, 0.1);
    game.Tap(Fingertip());
    game.Advance(0.3);
    EXPECT_TRUE(HandComesToPayButton());
}

TEST_F(Tutorial, ReturnsToTheStarWhenThePopupIsClosedAtOnce) {
    game.StartOn(CountriesInAColumn({0, 0, 0}), /*soft=*/1000);
    game.LinkCountry(0);
    // The player opens the popup of another star and closes it by a tap beside it. The hint must
    // not wait for a popup that is gone but start again at its own star.
    game.TapStar({0, 2});
    game.Tap(Vec2(20, 480));

    game.Advance(1);
    EXPECT_TRUE(HandComesTo(game.Star({0, 0}).Object()));
}

TEST_F(Tutorial, WaitsUntilTheUpgradeCanBePaidFor) {
    // The coins cover exactly the two links at 63 each, so nothing is left for the upgrade until
    // 60 are given.
    game.StartOn(CountriesInAColumn({0, 0, 0}), /*soft=*/2 * 63);
    game.LinkCountry(0);
    game.Advance(3);
    EXPECT_FALSE(IsHandShown());

    game.SetSoft(60);
    EXPECT_TRUE(HandComesTo(game.Star({0, 0}).Object()));
}

TEST_F(Tutorial, PointsAtAStarThatAnswersTheTap) {
    game.UseMap(CountriesInAColumn({0, 0, 0}));
    game.SetStartingSoft(1000);
    game.Launch();
    // ES is chosen first and holds the only link, while PT comes first on the map but has no
    // linked star. After the relaunch the hand must pick {1, 0} and not {0, 0}.
    game.Choose("ES");
    game.Drag({1, 0}, {1, 1});
    game.BuyCountry("PT");
    game.Launch();

    EXPECT_TRUE(HandComesTo(game.Star({1, 0}).Object()));
}

// Every zone costs the same, so all their tags ask to be shown: in one frame during play, and in turn at a load.
TEST_F(Tutorial, ShowsTheFirstOfSeveralZonesAndComesBack) {
    // Each zone has one country and so costs one key, and completing PT makes all three affordable
    // at once. The camera must visit only the first, return home and give control of the map back
    // to the player.
    game.StartOn(CountriesInAColumn({0, 1, 2, 3}), /*soft=*/1000);
    const Vec2 home = View::Current().position;
    const auto expectTour = [&] {
        EXPECT_TRUE(CameraVisits(game.Country("ES").Object()));
        game.Advance(2.2);
        EXPECT_EQ(Vec2(View::Current().position), home);
        EXPECT_TRUE(game.Controller().inputControl->CanMove());
    };

    game.LinkCountry(0);
    expectTour();

    ASSERT_EQ(Step(), NEW_ZONE);
    game.Restart();
    // Restart does not wait for the map, so the tour can be expected only once a zone tag exists.
    ASSERT_TRUE(game.AdvanceUntil([] { return Scenes::Find<Nerin::UnlockZoneCanvas>() != nullptr; }));
    expectTour();
}

TEST_F(Tutorial, ShowsNothingOnALaterContinent) {
    // EUROPE is the second continent opened here. The stored step is still the first one, so it is
    // the order of opening that must keep the hand away.
    game.Plant("UserData", R"({"tutorStep": 0, "continentCode": 1, "continentByOpenIdx": [2, 1]})");
    game.StartOn(CountriesInAColumn({0, 0, 0}), /*soft=*/1000);
    EXPECT_FALSE(game.AdvanceUntil([&] { return IsHandShown(); }, 5));

    game.LinkCountry(0);
    EXPECT_FALSE(game.AdvanceUntil([&] { return IsHandShown(); }, 2));
    // Links made here must not move the tutorial forward either.
    EXPECT_EQ(Step(), CONNECT);
}

}  // namespace
