/*
 * These tests check what the player earns and pays: deliveries by cart, the income of a star,
 * prices, boosts, the timed income multiplier and idle income. The fixture replaces the upgrade
 * balance before a test starts its map, so the expected numbers follow from values given here.
 * Many tests start with exactly the price of the links they make, which leaves the wallet at 0 and
 * makes any later amount pure income. Where a test compares the wallet before and after a
 * purchase, no game time passes in between, since a delivery would blur the difference.
 */
#include <gmock/gmock.h>

#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/UIBoostIncomeButton.h"
#include "game/skymap/Cart.h"
#include "game/skymap/LittleStar.h"
#include "game/skymap/Production.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/StarVisual.h"
#include "platform/Label.h"
#include "platform/Scenes.h"
#include "platform/SpriteRenderer.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/core/Persistence.h"

using namespace Nerin;
using namespace testing;

namespace {

class Economy : public Test {
protected:
    Economy() {
        game.EditBalance([](Balance& a_balance) {
            a_balance.upgradeConfig.productionParams = {{1, 7}, {3, 2}, {100, 1}};
            a_balance.upgradeConfig.m_defaultUpgradePrice = {100, 500};
        });
    }

    static std::string BoostTimer() { return ::Scenes::FindAll<UIBoostIncomeButton>().at(0)->m_timerText->Text(); }
    // The income of one delivery, because a whole second counts as one.
    BigInt EarningOf(StarId a_star) const { return game.Star(a_star).production->GetMoneyByTime(1); }
    void Upgrade(StarId a_star) {
        Star& star = game.Star(a_star);
        // Asks for the price anew each time, since it rises with the star's level, and pays it
        // through the controller. Calling Upgrade on the star itself takes no money.
        game.Controller().UpgradeStar(star, Soft(Configs::I().upgradeConfig.GetUpgradePrice(star)));
    }

    GameDriver game;
};

TEST_F(Economy, CartsPayOnArrivalAndEachStarHasOnlyThree) {
    // 250 is the price of one link at this distance, so the drag leaves nothing in the wallet.
    game.StartOn(ThreeStarsInARow(0.5f), 250);
    game.Drag({0, 0}, {0, 1});

    game.Advance(9.9);
    EXPECT_EQ(game.Soft(), 0);
    // The two linked stars have three carts each under way and none has arrived yet.
    EXPECT_THAT(Scenes::FindAll<Cart>(), SizeIs(6));

    game.Advance(0.2);  // The first cart of each star left at once, and the trip takes 10 s.
    EXPECT_EQ(game.Soft(), 2 + 2);
    EXPECT_THAT(Scenes::FindAll<LittleStar>(), SizeIs(2));

    game.Advance(9.7);
    // Now 19.8 s have passed. The first three carts of both stars have paid 2 each, and a cart
    // sent after the first arrival at 10 s cannot be there before 20 s.
    EXPECT_EQ(game.Soft(), 6 * 2);
    EXPECT_THAT(Scenes::FindAll<LittleStar>(), IsEmpty());
}

TEST_F(Economy, NothingIsEarnedWhileTheGameIsPaused) {
    game.StartOn(ThreeStarsInARow(0.25f), 63);
    game.Drag({0, 0}, {0, 1});
    GameInstance::PauseGame(true);
    game.Advance(8);
    EXPECT_EQ(game.Soft(), 0);
}

TEST_F(Economy, ALinkShorterThanTheCartsAnimationKeepsDelivering) {
    game.UseMap(ThreeStarsInARow(1.f / 64));
    game.PlantLinkedMap(EGameMode::EUROPE, {0}, 1);
    game.Launch();
    // A first stretch lets the deliveries get going, so that the second one measures a steady
    // flow.
    game.Advance(10);
    const BigInt before = game.Soft();
    game.Advance(10);

    // Each star ticks at least every 2.85 s; the middle one earns 4 and the others 2.
    EXPECT_GE(game.Soft() - before, 3 * (2 + 4 + 2));
}

TEST_F(Economy, AStarEarnsByCountryLevelLinksAndBoosts) {
    TestMap map = CountriesInAColumn({0, 0});
    game.StartOn(map, 1'000'000);
    game.LinkCountry(0);
    game.BuyCountry("ES");
    game.Drag({0, 1}, {1, 1});
    EXPECT_EQ(EarningOf({0, 0}), 2);
    EXPECT_EQ(EarningOf({1, 1}), 3);
    // Two links inside the country and one across the border make three, each worth 2.
    EXPECT_EQ(EarningOf({0, 1}), 2 * 3);
    game.Drag({0, 1}, {1, 0});
    EXPECT_EQ(EarningOf({0, 1}), 2 * 3);  // The fourth link adds nothing.

    const BigInt before = game.Soft();
    Upgrade({1, 1});
    EXPECT_EQ(EarningOf({1, 1}), 4);
    Upgrade({1, 1});
    EXPECT_EQ(EarningOf({1, 1}), 300);
    // The second country doubles the upgrade prices: 200 for the first level and 1000 for the
    // second.
    EXPECT_EQ(before - game.Soft(), 2 * 100 + 2 * 500);

    game.Controller().UseBoost(BOOST::INCOME, Configs::GetBoostPrice(0), /*a_bByAd=*/false);
    game.Controller().UseBoost(BOOST::INCOME, Configs::GetBoostPrice(1), /*a_bByAd=*/false);
    // Taken by ad, so it costs nothing, and a speed boost must leave the income of a delivery as
    // it is.
    game.Controller().UseBoost(BOOST::SPEED, Configs::GetBoostPrice(0), /*a_bByAd=*/true);
    // 300 becomes 330 and then 346.5; the fraction is dropped at the end.
    EXPECT_EQ(EarningOf({1, 1}), 346);  // 300 x 1.10 x 1.05, cut.
    EXPECT_EQ(before - game.Soft(), 1200 + 1000 + 2000);

    game.Launch();
    EXPECT_EQ(EarningOf({1, 1}), 346);
}

TEST_F(Economy, NoPurchaseTakesTheWalletBelowZero) {
    game.StartOn(CountriesInAColumn({0, 0}), 1'000'000);
    game.LinkCountry(0);
    Star& star = game.Star({0, 1});
    Sector& spain = game.Country("ES");
    const auto boostLevel = [this](BOOST a_boost) {
        return game.Controller().Inventory.Get(Constants::Inventory::TYPE_BOOST, EnumName(a_boost))->amount;
    };

    // One way to spend money. The last member reads the state that the purchase changes, so that
    // the loop can tell a refused purchase from one that went through.
    struct Purchase {
        const char* name;
        BigInt price;
        std::function<void()> buy;
        std::function<int()> bought;
    };
    // The prices are fixed while the list is built, before anything is bought, so an earlier
    // purchase cannot shift a later price.
    const std::vector<Purchase> purchases{
        {"link", 250,
         [&] {
             game.Star({0, 0}).PurchaseNewConnection(game.Star({0, 2}));
         },
         [&] { return static_cast<int>(game.Links().size()); }},
        {"upgrade", 100, [&] { game.Controller().UpgradeStar(star, Soft(100)); }, [&] { return star.Lvl(); }},
        {"country", Configs::GetUnLockSectorPrice(1).amount,
         [&] { GameController::UnlockSector(spain, Configs::GetUnLockSectorPrice(1), /*a_bByAd=*/false); },
         [&] { return static_cast<int>(spain.IsOwned()); }},
        {"income boost", 1000, [&] { game.Controller().UseBoost(BOOST::INCOME, Soft(1000), /*a_bByAd=*/false); },
         [&] { return boostLevel(BOOST::INCOME); }},
        {"speed boost", 1000, [&] { game.Controller().UseBoost(BOOST::SPEED, Soft(1000), /*a_bByAd=*/false); },
         [&] { return boostLevel(BOOST::SPEED); }},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        const int before = purchase.bought();
        // One short of the price must change neither the wallet nor the state; the exact price
        // must succeed and leave 0.
        game.SetSoft(purchase.price - 1);
        purchase.buy();
        EXPECT_EQ(game.Soft(), purchase.price - 1);
        EXPECT_EQ(purchase.bought(), before);

        game.SetSoft(purchase.price);
        purchase.buy();
        EXPECT_EQ(game.Soft(), 0);
        EXPECT_NE(purchase.bought(), before);
    }
}

TEST_F(Economy, AStarWearsItsCountryAndItsLevel) {
    TestMap map = ThreeStarsInARow(0.25f);
    map.countries[0].code = "BR-2";
    game.StartOn(map, 1000);
    const StarVisual& look = *game.Star({0, 1}).visual;
    const auto shown = [this](const auto& a_part) {
        // The look follows a change within two frames, so reading it at once could give the old
        // sprite. A hidden part reads as empty text.
        game.Step(2);
        return a_part->Object().IsActive() ? a_part->m_sprite->Address() : "";
    };
    EXPECT_EQ(shown(look.m_mainRenderer), "Sky[Sleeping]");

    game.Drag({0, 0}, {0, 1});
    // The body goes by the part of the code before the dash, while hat and item use the whole
    // "BR-2".
    EXPECT_EQ(shown(look.m_mainRenderer), "Bodies[BR]");
    EXPECT_EQ(shown(look.m_hatRenderer), "");
    Upgrade({0, 1});
    EXPECT_EQ(shown(look.m_hatRenderer), "Hats[BR-2_LVL1]");
    EXPECT_EQ(shown(look.m_itemRenderer), "");
    Upgrade({0, 1});
    EXPECT_EQ(shown(look.m_itemRenderer), "HandheldObjects[BR-2_LVL2]");

    // The fixture sets two upgrade prices, so level 2 is the highest, and a request beyond it is
    // ignored.
    game.Star({0, 1}).Upgrade(3);
    EXPECT_EQ(game.Star({0, 1}).Lvl(), 2);
}

TEST_F(Economy, TheIncomeMultiplierOutlastsARestartButNotItsTime) {
    game.StartOn(ThreeStarsInARow(0.25f), 100);
    const auto paidForTen = [this] {
        const BigInt before = game.Soft();
        game.Controller().AddEarnings(Soft(10));
        return game.Soft() - before;
    };

    game.Controller().SetAdsBoost(3, 100);
    EXPECT_EQ(paidForTen(), 30);
    game.Launch(/*a_secondsAway=*/20);
    EXPECT_EQ(paidForTen(), 30);
    // With the 20 s before, more than the multiplier's 100 s have now passed. Time away counts
    // against it just as time in the game does.
    game.Launch(/*a_secondsAway=*/100);
    EXPECT_EQ(paidForTen(), 10);
}

TEST_F(Economy, AMultiplierStoredByAClockFarAheadRunsNoLongerThanItsOwnTime) {
    game.EditBalance([](Balance& a_balance) { a_balance.m_boostIncomeAdData = {2, 5, 3}; });
    game.StartOn(ThreeStarsInARow(0.25f), 100);
    const auto paidForTen = [this] {
        const BigInt before = game.Soft();
        game.Controller().AddEarnings(Soft(10));
        return game.Soft() - before;
    };
    const auto cutBack = [this] { return game.log.Count("The stored moment BoostElapsedTime lies"); };

    game.Controller().SetAdsBoost(3, 100);  // Three minutes, as the offer of x3 runs.
    // Written after SetAdsBoost, which stores an end of its own. The multiplier stays 3 and just
    // its end moves ten years ahead, as a wrong clock would leave it.
    Orlix::Persistence::SaveEncrypted("BoostElapsedTime", DateTime::UtcNow().AddDays(3650));
    game.Launch();
    // Launching takes a few seconds, which the timer has counted down.
    EXPECT_THAT(BoostTimer(), AllOf(Ge("02m 50s"), Le("03m 00s")));
    EXPECT_EQ(paidForTen(), 30);
    EXPECT_EQ(cutBack(), 1);

    // What was cut back is stored, so a restart gives no new three minutes.
    game.Launch(/*a_secondsAway=*/100);
    // 180 s less 100 s away leave at most 01m 20s. The texts can be compared as strings because
    // their numbers are padded to two digits.
    EXPECT_THAT(BoostTimer(), AllOf(Ge("01m 10s"), Le("01m 20s")));
    EXPECT_EQ(paidForTen(), 30);
    game.Advance(80);
    EXPECT_EQ(paidForTen(), 10);
    // Still the one message of the first launch, so the second found a stored end within the
    // limit.
    EXPECT_EQ(cutBack(), 1);

    // A multiplier that no offer has runs no longer than the longest offer.
    game.Controller().SetAdsBoost(7, 100);
    Orlix::Persistence::SaveEncrypted("BoostElapsedTime", DateTime::UtcNow().AddDays(3650));
    game.Launch();
    EXPECT_LE(Orlix::Persistence::GetEncrypted<DateTime>("BoostElapsedTime"), DateTime::UtcNow().AddMinutes(5));
}

TEST_F(Economy, AMultiplierWithinItsTimeKeepsItsEnd) {
    game.StartOn(ThreeStarsInARow(0.25f), 100);
    game.Controller().SetAdsBoost(4, 4 * 60);  // The longest of the shipped offers, to the second.
    // Exactly at the limit is still allowed, so the stored end must come through a launch
    // unchanged, to the moment, and without a message.
    const auto end = Orlix::Persistence::GetEncrypted<DateTime>("BoostElapsedTime");
    game.Launch();
    EXPECT_EQ(Orlix::Persistence::GetEncrypted<DateTime>("BoostElapsedTime"), end);
    EXPECT_THAT(BoostTimer(), AllOf(Ge("03m 50s"), Le("04m 00s")));
    EXPECT_THAT(game.log.Lines(), Not(Contains(HasSubstr("ahead"))));
}

TEST_F(Economy, IdleIncomeCountsOneDeliveryOfEachStarForEachWholeSecond) {
    game.StartOn(ThreeStarsInARow(0.25f), 126);
    game.LinkCountry(0);

    int stars = 0;
    // 10.9 s count as 10, and one round of the three linked stars brings 8, which makes 80.
    EXPECT_EQ(game.Controller().SkyMap->GetOfflineBonus(10.9, &stars), 10 * (2 + 4 + 2));
    EXPECT_EQ(stars, 3);

    game.Controller().SetAdsBoost(2, 100);
    // Takes no amount and so depends on the bonus worked out just before. The multiplier applies
    // when it is paid, which turns 80 into 160.
    game.Controller().GiveRewardAfterInter();
    EXPECT_EQ(game.Soft(), 2 * 10 * (2 + 4 + 2));
}

TEST_F(Economy, EachFurtherContinentIsDearerAndStartsRicher) {
    game.StartOn(CountriesInAColumn({0, 0}), 1000);
    // The order matters, as each entered continent raises the next: the starting money grows by
    // half, from 1000 to 1500 and 2250. The event map comes second and must not count, so Africa
    // still gets 2.
    for (const auto& [mode, coeff, seed] : {std::tuple{EGameMode::ASIA, 1, 1000},
                                            {EGameMode::EVENT_MARS, 1, 1000},
                                            {EGameMode::AFRICA, 2, 1500},
                                            {EGameMode::USA, 3, 2250}}) {
        game.SwitchTo(mode);
        game.Choose();
        EXPECT_EQ(game.Controller().ContinentCoeff(), coeff) << EnumName(mode);
        EXPECT_EQ(game.Soft(), seed) << EnumName(mode);
    }

    game.Drag({0, 0}, {0, 1});
    game.BuyCountry("ES");
    EXPECT_EQ(game.Soft(), 2250 - 188 - 900);  // 187.5, rounded up.
    // The second upgrade costs 500, the continent triples it, and the third country multiplies it
    // by 4 where the second had 2.
    EXPECT_EQ(Configs::I().upgradeConfig.GetUpgradePrice(1, 2), 500 * 3 * 4);
}

TEST_F(Economy, PricesBeyondSixtyFourBitsStayExact) {
    game.StartOn(ThreeStarsInARow(0.25f), 1);
    // Both numbers have more than twenty digits, beyond the reach of a 64-bit integer, and a
    // double would round them. Comparing text checks every digit.
    EXPECT_EQ(Configs::GetUnLockSectorPrice(71).amount.ToString(), "354177486215223391027200");
    EXPECT_EQ(Configs::GetBoostPrice(20).amount.ToString(), "51090942171709440000000");
}

}  // namespace
