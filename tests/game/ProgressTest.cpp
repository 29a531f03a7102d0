/*
 * Plays the rules of progress in a simulated game: a first country is free, later ones cost coins
 * or an ad, linked stars earn keys, and keys buy zones. A test builds its map with
 * CountriesInAColumn, where each number is the zone of one country (PT, ES, FR, DE, IT in that
 * order) and countries next to each other in the list share a border. It then drags and taps
 * through GameDriver and checks coins, keys, offers, logged events and stored saves. Countries on
 * these maps have three stars, so two links complete one.
 */
#include <gmock/gmock.h>

#include "game/flow/User.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Renderer.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;

namespace {

class Progress : public Test {
protected:
    // False does not mean that the country is open. PT in the first test lies in a zone that is
    // not bought, and its lock is inactive too. An active lock marks a country of an opened zone
    // that cannot be bought yet.
    bool IsLocked(std::string_view a_code) const { return game.Country(a_code).m_lock->IsActive(); }
    static std::vector<int> ZonesOnSale() {
        std::vector<int> zones;
        for (const UnlockZoneCanvas* tag : Scenes::FindAll<UnlockZoneCanvas>())
            zones.push_back(tag->Index());
        return zones;
    }

    GameDriver game;
};

TEST_F(Progress, TheFirstCountryIsFreeAndBringsItsZone) {
    // Choosing ES opens zone 0, which holds ES, FR and DE. PT also borders ES but lies in zone 1,
    // so it is not offered until that zone is bought. DE touches no owned country and stays
    // locked.
    game.UseMap(CountriesInAColumn({1, 0, 0, 0, 2}));
    game.SetStartingSoft(100);
    game.Launch();
    EXPECT_THAT(game.Owned(), IsEmpty());
    game.Choose("ES");

    EXPECT_THAT(game.Owned(), ElementsAre("ES"));
    EXPECT_EQ(game.Soft(), 100);
    EXPECT_EQ(game.Country("ES").GetConnectedStarsCount(), 1);
    EXPECT_THAT(game.Offered(), ElementsAre("FR"));
    EXPECT_TRUE(IsLocked("DE"));
    EXPECT_FALSE(IsLocked("PT") || IsLocked("ES") || IsLocked("FR"));
    EXPECT_THAT(ZonesOnSale(), ElementsAre(1, 2));
    EXPECT_THAT(game.vendors.events->Lines("first_country"),
                ElementsAre(R"(first_country {"country":"ES","continent":"EUROPE"} flushed)"));
    EXPECT_THAT(game.vendors.events->Lines("level_"), IsEmpty());
}

TEST_F(Progress, EachCountryDoublesThePriceOfTheNext) {
    // The extra border joins PT and FR, so FR can be bought before ES. The first purchase costs
    // 300 (1000 to 700) and the second 600 (700 to 100).
    game.StartOn(CountriesInAColumn({0, 0, 0, 0}).Border(0, 2), 1000);
    game.BuyCountry("FR");
    EXPECT_EQ(game.Soft(), 700);
    EXPECT_THAT(game.Offered(), ElementsAre("ES", "DE"));
    EXPECT_THAT(game.Controller().SkyMap->NeighbourSectors(), SizeIs(2));  // ES borders both, and is listed once.

    game.BuyCountry("ES");
    EXPECT_EQ(game.Soft(), 100);
    EXPECT_THAT(game.vendors.events->Lines("level_start"),
                ElementsAre(R"(level_start {"country":"FR","level":1,"continent":"EUROPE"})",
                            R"(level_start {"country":"ES","level":2,"continent":"EUROPE"})"));
}

TEST_F(Progress, ACountryOfferedAndWithdrawnWhileItsTagLoadsEndsWithOneTagAsLastAsked) {
    game.StartOn(CountriesInAColumn({0, 0, 0}), 1000);
    Sector& france = game.Country("FR");
    // All three calls come within one frame, before the tag has loaded. The last request has to
    // win, and the earlier ones must not leave a second tag behind.
    france.SetCanBeUnlocked(true);
    france.SetCanBeUnlocked(false);
    france.SetCanBeUnlocked(true);
    game.Step(3);

    EXPECT_FALSE(france.m_lock->IsActive());
    EXPECT_THAT(game.Offered(), ElementsAre("ES", "FR"));
    // Inactive objects are counted as well, so a surplus tag that was merely hidden would still
    // fail the test.
    EXPECT_THAT(france.Object().GetAllInChildren<UnlockSectorCanvas>(EInactive::INCLUDE), SizeIs(1));
    EXPECT_EQ(france.Object().Require<Renderer>().m_color, game.Controller().SkyMap->m_colors.purchasable);
}

TEST_F(Progress, APlayerWhoCannotPayGetsTheCountryForAWholeAd) {
    // 299 is one coin short of the first price of 300, so a tap on the tag leads to an ad instead
    // of a purchase.
    game.StartOn(CountriesInAColumn({0, 0}), 299);
    ScriptedAd& ad = *game.vendors.mediation->rewarded;

    ad.ending = ScriptedAd::EEnding::CLOSED_EARLY;
    game.TapCountryTag("ES");
    game.Advance(3);
    EXPECT_THAT(game.Owned(), ElementsAre("PT"));

    ad.ending = ScriptedAd::EEnding::WATCHED;
    game.TapCountryTag("ES");
    game.Advance(3);
    EXPECT_EQ(ad.shows, 2);
    EXPECT_THAT(game.Owned(), ElementsAre("PT", "ES"));
    EXPECT_THAT(game.Offered(), IsEmpty());
    // The ad pays the whole price, so the player's coins are left alone.
    EXPECT_EQ(game.Soft(), 299);
}

TEST_F(Progress, ATagThatIsOutOfDateDoesNotSellOnCredit) {
    game.StartOn(CountriesInAColumn({0, 0}), 300);
    // The tag was last refreshed when there were 300 coins and still looks affordable. The price
    // has to be checked again against the wallet at the moment of the tap.
    game.frameSeconds = 0.001;  // The tap comes before the tag's next tick.
    game.SetSoft(299);
    game.TapCountryTag("ES");
    game.frameSeconds = 0.1;
    game.Advance(0.7);

    EXPECT_THAT(game.Owned(), ElementsAre("PT"));
    EXPECT_THAT(game.VisibleTexts(), Contains("Not enough coins"));
}

TEST_F(Progress, ACompletedCountryPaysOneKeyAndIsSavedAtOnce) {
    game.StartOn(CountriesInAColumn({0, 0, 0}), 1000);
    game.Drag({0, 0}, {0, 1});
    EXPECT_EQ(game.Keys(), 0);
    game.Drag({0, 1}, {0, 2});
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_THAT(game.vendors.events->Lines("level_end"),
                ElementsAre(R"(level_end {"country":"PT","level":0,"continent":"EUROPE"})"));

    // No focus loss or explicit save comes before this, so the links and the key found after the
    // launch must come from a save made on completion.
    game.Kill();
    game.Launch();
    EXPECT_THAT(game.Links(), SizeIs(2));
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_EQ(game.Controller().SkyMap->CompletedSectorsAmount, 1);
    // Loading a completed country must not report it a second time.
    EXPECT_THAT(game.vendors.events->Lines("level_end"), SizeIs(1));
}

TEST_F(Progress, ACountryReportsOnceThoughItsFreeStarIsLinkedLast) {
    TestMap map = CountriesInAColumn({0, 1});
    // Without borders, zone 1 touches nothing that is owned, so buying it gives away ES with its
    // star {1, 0} already connected.
    map.countries[0].neighbours = map.countries[1].neighbours = {};
    game.StartOn(map, 10'000);
    game.GiveKeys(1);
    game.TapZoneTag(1);

    game.Drag({0, 0}, {1, 1});
    game.Drag({1, 1}, {1, 2});
    // ES is complete here: {1, 0} counts from the start, and the two drags connected {1, 1} and
    // {1, 2}. The later link to {1, 0} adds a third link but must not pay another key.
    EXPECT_EQ(game.Keys(), 1);
    game.Drag({1, 0}, {1, 1});

    EXPECT_THAT(game.Links(), SizeIs(3));
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_EQ(game.Controller().SkyMap->CompletedSectorsAmount, 1);
}

TEST_F(Progress, AZoneCostsTheKeysOfTheSmallestAndOffersItsBorderCountries) {
    // The price of a zone is the number of countries in the smallest zone. Zone 0 has two and zone
    // 1 has three, so zone 1 costs two keys, and the single key earned from PT is refused and
    // kept.
    game.StartOn(CountriesInAColumn({0, 0, 1, 1, 1}), 10'000);
    game.LinkCountry(0);
    game.BuyCountry("ES");
    game.TapZoneTag(1);
    EXPECT_THAT(game.VisibleTexts(), Contains("Not enough keys"));
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_THAT(game.Offered(), IsEmpty());

    game.Drag({0, 0}, {1, 0});
    game.LinkCountry(1);
    game.TapZoneTag(1);
    EXPECT_EQ(game.Keys(), 0);
    // FR borders ES, so the zone brings only an offer and no free country.
    EXPECT_THAT(game.Owned(), ElementsAre("PT", "ES"));
    EXPECT_THAT(game.Offered(), ElementsAre("FR"));
    EXPECT_TRUE(IsLocked("DE") && IsLocked("IT"));
    EXPECT_THAT(ZonesOnSale(), IsEmpty());
    EXPECT_EQ(game.sound->Count("S_ZoneOpened"), 1);
}

TEST_F(Progress, AZoneThatBordersNothingOwnedGivesItsFirstCountry) {
    // The smallest zone has one country, so the key from PT is enough for zone 2. FR borders ES
    // and DE, neither of them owned, and without a gift the player could reach nothing in the
    // zone.
    game.StartOn(CountriesInAColumn({0, 1, 2, 2}), 1000);
    game.LinkCountry(0);
    const BigInt before = game.Soft();
    game.TapZoneTag(2);

    EXPECT_THAT(game.Owned(), ElementsAre("PT", "FR"));
    EXPECT_EQ(game.Soft(), before);
    EXPECT_TRUE(game.Star({2, 0}).IsConnected);
    EXPECT_EQ(game.Star({2, 0}).SectorOpenedIdx(), 1);
    EXPECT_FALSE(IsLocked("FR"));
    EXPECT_THAT(game.Offered(), ElementsAre("DE"));
    EXPECT_THAT(ZonesOnSale(), ElementsAre(1));
}

TEST_F(Progress, EnoughCompletedCountriesCompleteTheContinent) {
    // With four countries, one completed makes 25 percent and two make 50, which just reaches the
    // threshold.
    game.EditBalance([](Balance& a_balance) { a_balance.NextRegionOpenedPrecent = 50; });
    game.StartOn(CountriesInAColumn({0, 0, 0, 0}), 10'000);
    game.LinkCountry(0);
    game.BuyCountry("ES");
    game.Drag({0, 0}, {1, 0});
    EXPECT_FALSE(game.Controller().SkySave().isCompleted);
    EXPECT_FALSE(game.Controller().IsNeedToOpenNewContinent());

    game.LinkCountry(1);
    EXPECT_THAT(game.Stored("SkyMapEUROPE"), Optional(HasSubstr(R"("isCompleted":true)")));
    EXPECT_THAT(game.Stored("UserData"), Optional(HasSubstr(R"("continentsData":{"EUROPE":50)")));
    EXPECT_TRUE(game.Controller().IsNeedToOpenNewContinent());
}

TEST_F(Progress, AnEventMapIsNeverACompletedContinent) {
    game.StartOn(CountriesInAColumn({0, 0}), 1000);
    game.SwitchTo(EGameMode::EVENT_MARS);
    game.Choose();
    game.LinkCountry(0);
    // The reward effects are still in flight after half a second, so the key can be found and the
    // absence of a trophy means something.
    game.Advance(0.5);
    EXPECT_TRUE(game.TryFind("ResVFX_Key"));
    EXPECT_FALSE(game.TryFind("ResVFX_Obj")) << "A trophy";
    game.LoseFocus();

    EXPECT_EQ(game.Keys(), 1);
    EXPECT_FALSE(game.Controller().SkySave().isCompleted);
    EXPECT_FALSE(game.Controller().User().uData.continentsData.contains(EGameMode::EVENT_MARS));
}

}  // namespace
