/*
 * Checks what survives between runs: owned countries, links, star levels, keys, coins and the
 * profile. Some tests play, relaunch through GameDriver and compare, while others plant stored
 * text first and look at what the game makes of it. Map progress, the inventory and the profile
 * are stored under separate keys, the first two once for each map. Loading does more than read
 * back: it drops or limits bad values, gives a bought zone its first country and refills a wallet
 * that would leave the player stuck.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;

namespace {

class Saves : public Test {
protected:
    /// Makes USA the third continent opened, which has the coefficient 2.
    void PlayThirdContinent() {
        // The numbers are the stored form of EGameMode: 1 is EUROPE, 2 is ASIA and 3 is USA.
        game.Plant("UserData", R"({"continentCode": 3, "continentByOpenIdx": [1, 2, 3], "tutorStep": 5})");
    }

    GameDriver game;
};

TEST_F(Saves, ClosingTheGameKeepsEverything) {
    // The border between PT and FR lets FR be bought second and ES third, so the order of opening
    // differs from the order on the map and a save that mixed them up would show.
    game.StartOn(CountriesInAColumn({0, 0, 0, 1}).Border(0, 2), 10'000);
    game.LinkCountry(0);
    game.BuyCountry("FR");
    game.BuyCountry("ES");
    // The drag from PT to FR passes over {1, 2} of ES and links it on the way. That makes two
    // links, and with the two inside PT there are four.
    game.Drag({0, 2}, {2, 2});
    game.Star({1, 2}).Upgrade(1);
    game.Star({2, 2}).Upgrade(2);
    game.GiveKeys(2);
    // Thirty digits do not fit into 64 bits, so the amount must be stored without going through a
    // built-in number type.
    game.SetSoft(*BigInt::Parse("123456789012345678901234567890"));
    const std::vector<Link> links = game.Links();
    ASSERT_THAT(links, SizeIs(4));

    // The second time it reads what a loaded map wrote.
    for (int restart = 0; restart < 2; ++restart) {
        game.Launch();
        EXPECT_THAT(game.Owned(), ElementsAre("PT", "FR", "ES"));
        EXPECT_EQ(game.Links(), links);
        EXPECT_EQ(game.Star({1, 2}).Lvl(), 1);
        EXPECT_EQ(game.Star({2, 2}).Lvl(), 2);
        EXPECT_EQ(game.Star({1, 2}).SectorOpenedIdx(), 2);
        EXPECT_FALSE(game.Star({1, 0}).IsConnected);
        // One key was earned by completing PT and two were given.
        EXPECT_EQ(game.Keys(), 3);
        EXPECT_EQ(game.Soft().ToString(), "123456789012345678901234567890");
    }

    // This passes {1, 1} and connects the last two stars of ES, so a country that was half done
    // when saved can still be completed and pays its key.
    game.Drag({1, 2}, {1, 0});
    EXPECT_EQ(game.Keys(), 4);
}

TEST_F(Saves, AreStoredInTheFormThatOlderVersionsRead) {
    game.StartOn(ThreeStarsInARow(0.5f), 1000);
    game.Drag({0, 0}, {0, 1});
    // The save is stamped with the clock's time, so the clock must be set before Save for
    // exitSaveTime to match the text below.
    game.clock->SetUtc(std::chrono::year(2026) / 3 / 10, std::chrono::hours(13));
    GameInstance::Save();

    // The whole text is compared, so the order of the fields counts too. A link is written at both
    // of its stars, a star without links keeps an empty list, and one link at 250 leaves 750 of
    // the 1000 coins.
    EXPECT_EQ(game.Stored("SkyMapEUROPE"),
              R"({"continentCode":1,"userSectors":[{"stars":[)"
              R"({"lvl":0,"sectorID":0,"starID":0,"connectedStars":[{"sectorID":0,"starID":1}]},)"
              R"({"lvl":0,"sectorID":0,"starID":1,"connectedStars":[{"sectorID":0,"starID":0}]},)"
              R"({"lvl":0,"sectorID":0,"starID":2,"connectedStars":[]}],)"
              R"("countryCode":"PT","childIdx":0,"zoneIdx":0,"levelByOpened":0}],"zonesBought":[0],)"
              R"("exitSaveTime":"2026-03-10T13:00:00Z","softNum":{"id":"SOFT","amount":750},)"
              R"("lastConnectedSector":0,"isCompleted":false})");
    EXPECT_THAT(game.Stored("UserData"),
                Optional(EndsWith(R"("continentByOpenIdx":[1],"tutorStep":5,"playerName":"YOU","IsNew":false})")));
}

// A player's preferences from the first release, enciphered as they were stored. Never write this file anew: if it
// stops loading, so do the saves of everybody who has played.
TEST_F(Saves, OfTheFirstReleaseStillLoad) {
    // The values are already enciphered, so they go straight into the preferences instead of
    // through Plant.
    const Json stored = Json::Parse(ReadFile(TAMBERQUILL_SAVES_DIR "/europe_1.0.json").value());
    for (const std::string& key : stored.Names())
        game.Prefs().SetString(key, stored.Find(key)->As<std::string>());
    game.Prefs().Commit();
    game.Launch();

    EXPECT_THAT(game.Owned(), ElementsAre("PT", "ES"));
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {0, 1}), Link({0, 1}, {0, 2}), Link({0, 2}, {0, 3})));
    EXPECT_EQ(game.Star({0, 1}).Lvl(), 2);
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_EQ(game.Soft(), 4321);
    EXPECT_EQ(game.Controller().BoostCoeffs(), Vec2Int(105, 100));
    EXPECT_EQ(game.Controller().User().uData.playerName, "Ada");
    // An old save must load in full, without a single entry being refused.
    EXPECT_EQ(game.log.Count("Dropped"), 0);
}

TEST_F(Saves, BeforeTheFirstCountryHoldOnlyTheProfile) {
    game.UseMap(ThreeStarsInARow(0.25f));
    game.Launch();
    game.LoseFocus();

    EXPECT_TRUE(game.Stored("UserData"));
    // Until a country is chosen there is no progress worth storing, and the map must still open
    // with the choice of a first country next time.
    EXPECT_FALSE(game.Stored("SkyMapEUROPE") || game.Stored("SkyMapInvEUROPE"));
}

TEST_F(Saves, AreKeptApartForEachMap) {
    game.StartOn(ThreeStarsInARow(0.5f), 1000);
    game.LinkCountry(0);
    game.SwitchTo(EGameMode::ASIA);
    game.Choose();
    // ASIA starts with its own coins and no keys, though EUROPE has spent 500 on two links and
    // earned a key.
    EXPECT_EQ(game.Soft(), 1000);
    EXPECT_EQ(game.Keys(), 0);

    game.Launch();
    // The map in play is remembered as well, so a relaunch returns to ASIA and not to the first
    // map.
    EXPECT_EQ(GameInstance::GetCurrentGameMode(), "ASIA");
    game.SwitchTo(EGameMode::EUROPE);
    EXPECT_EQ(game.Soft(), 500);
    EXPECT_EQ(game.Keys(), 1);
}

TEST_F(Saves, ThatAreDamagedLoseOnlyTheBadEntries) {
    game.UseMap(CountriesInAColumn({0, 0, 1}));
    game.Plant("SkyMapInvEUROPE", R"({"Data": {"Resource": {"KEY": {"type": "Resource", "id": "KEY", "amount": 4}}}})");
    // Each entry breaks a different rule: an unknown zone, country or star, a null, a star linked
    // to itself, a repeated link, a link to a country that is not owned, a repeated star or
    // country, and numbers out of range. The link from {0, 2} to {1, 2} is good although ES comes
    // later in the list, so it must not be judged before ES has been read.
    game.Plant("SkyMapEUROPE", R"({"softNum": {"amount": 77}, "zonesBought": [9], "userSectors": [
        {"childIdx": 300}, null,
        {"childIdx": 0, "stars": [
            {"starID": 2, "lvl": 9, "connectedStars": [{"sectorID": 0, "starID": 2}, {"sectorID": 0, "starID": 7},
                                                      {"sectorID": 1, "starID": 2}, {"sectorID": 1, "starID": 2},
                                                      {"sectorID": 2, "starID": 0}, {"sectorID": -1}]},
            {"starID": 2}, {"starID": 3}, null, {"starID": 1, "lvl": -1}]},
        {"childIdx": 1, "levelByOpened": 2000000000},
        {"childIdx": 0}]})");
    game.Launch();

    EXPECT_THAT(game.Owned(), ElementsAre("PT", "ES"));
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 2}, {1, 2})));
    // Levels out of range are limited and not dropped: 9 becomes 2, and -1 becomes 0.
    EXPECT_EQ(game.Star({0, 2}).Lvl(), 2);
    EXPECT_EQ(game.Star({0, 1}).Lvl(), 0);
    EXPECT_EQ(game.Star({1, 0}).SectorOpenedIdx(), 2);
    EXPECT_THAT(game.Controller().SkySave().zonesBought, ElementsAre(0));
    EXPECT_EQ(game.Soft(), 77);
    EXPECT_EQ(game.Keys(), 4);
    EXPECT_EQ(game.Controller().BoostCoeffs(), Vec2Int(100, 100));
    EXPECT_EQ(game.log.Count("Dropped"), 11);
}

TEST_F(Saves, ThatCannotBeReadStartTheMapAnew) {
    game.UseMap(ThreeStarsInARow(0.25f));
    game.SetStartingSoft(100);
    for (const char* key : {"SkyMapEUROPE_cr", "SkyMapInvEUROPE_cr"})
        game.Prefs().SetString(key, "not a save");
    game.Plant("UserData", R"({"continentCode": 42, "continentByOpenIdx": [42, 0, 2, 2], "tutorStep": 5})");
    game.Launch();
    game.Choose();

    EXPECT_EQ(game.Soft(), 100);
    // From 42, 0, 2, 2 only one 2 (ASIA) survives. The current continent 42 is unknown as well, so
    // the game falls back to EUROPE, which is added to the end of the list.
    EXPECT_THAT(game.Controller().User().uData.continentByOpenIdx, ElementsAre(EGameMode::ASIA, EGameMode::EUROPE));
}

TEST_F(Saves, HaveAbsurdAmountsBroughtWithinReason) {
    game.UseMap(ThreeStarsInARow(0.25f));
    game.SetStartingSoft(100);
    game.Plant("SkyMapInvEUROPE", R"({"Data": {"Resource": {"SOFT": {"amount": 1}, "KEY": {"amount": -3}},
                                     "Boost": {"SPEED": {"amount": 2147483647}, "INCOME": {"amount": -20}}}})");
    game.Launch();
    game.Choose();

    EXPECT_EQ(game.Soft(), 100);
    // The first number is income and the second speed. One boost adds 5, and the count is limited
    // to 5000, which gives 25100. The negative income count is treated as none.
    EXPECT_EQ(game.Controller().BoostCoeffs(), Vec2Int(100, 100 + 5 * 5000));
    game.GiveKeys(4);
    // The saved -3 keys must count as 0, or the player would see 1 after being given 4.
    EXPECT_THAT(game.VisibleTexts(), Contains("4"));
}

TEST_F(Saves, OfTheMapBeingLeftNeverReplaceThoseOfTheNext) {
    game.StartOn(ThreeStarsInARow(0.25f), 1000);
    game.Drag({0, 0}, {0, 2});

    // The scene lasts to the end of the frame, in which a second choice or the end of the day may ask for a save.
    GameInstance::I().SwitchGameMode(EGameMode::ASIA);
    GameInstance::I().ReloadScene();
    GameInstance::Save();
    game.AwaitMap();
    EXPECT_THAT(game.Owned(), IsEmpty());
}

TEST_F(Saves, KeepACountryCompleteWhoseStartingStarWasLeftOut) {
    game.UseMap(CountriesInAColumn({0, 1}));
    game.Plant("SkyMapEUROPE", R"({"softNum": {"amount": 9000}, "userSectors": [{"childIdx": 0}, {"childIdx": 1}]})");
    game.Launch();
    game.Drag({0, 0}, {0, 1});
    game.Drag({0, 1}, {1, 1});
    game.Drag({1, 1}, {1, 2});
    // The key is for ES. Its starting star {1, 0} has no link but counts as connected, while PT
    // still lacks {0, 2}. After the relaunch no link can tell that {1, 0} was connected, yet ES
    // must stay complete.
    ASSERT_EQ(game.Keys(), 1);

    game.Launch();
    EXPECT_TRUE(game.Country("ES").AreAllStarsConnected());
}

TEST_F(Saves, SeedTheWalletUntilTheFirstLinkAndWhenItIsEmpty) {
    PlayThirdContinent();
    game.StartOn(ThreeStarsInARow(0.5f), 1000);
    // Each load before the first link multiplies the seed by 1.5: 1000, 1500, 2250.
    EXPECT_EQ(game.Soft(), 1500);
    game.Launch();
    EXPECT_EQ(game.Soft(), 2250);

    game.Drag({0, 0}, {0, 1});
    game.Launch();
    // Once a link exists the wallet is kept as it is. The link costs 500 here, twice the 250 that
    // the same distance costs on the first continent.
    EXPECT_EQ(game.Soft(), 2250 - 500);

    game.SetSoft(0);
    game.Launch();
    // An empty wallet is seeded again, and the growth goes on from the last seed and not from the
    // wallet: 2250 times 1.5 is 3375.
    EXPECT_EQ(game.Soft(), 3375);
}

TEST_F(Saves, StopTheGrowingSeedAtTheLimitOfItsType) {
    PlayThirdContinent();
    game.StartOn(ThreeStarsInARow(0.5f), 2'000'000'000);
    // 2,000,000,000 times 1.5 would be 3,000,000,000, which is more than an int can hold.
    EXPECT_EQ(game.Soft(), INT_MAX);
}

TEST_F(Saves, GiveABoughtZoneACountryThatIsNeverChargedFor) {
    game.StartOn(CountriesInAColumn({0, 0, 1, 1}), 1000);
    game.Drag({0, 0}, {0, 1});
    game.BuyCountry("ES");
    game.GiveKeys(2);
    game.TapZoneTag(1);
    ASSERT_THAT(game.Offered(), ElementsAre("FR"));

    // Zone 1 is bought but none of its countries is. Loading gives the player FR, the first of
    // them, without payment, and the offer moves on to DE.
    game.Launch();
    EXPECT_THAT(game.Owned(), ElementsAre("PT", "ES", "FR"));
    EXPECT_THAT(game.Offered(), ElementsAre("DE"));
    EXPECT_EQ(game.Controller().SkyMap->SectorThatCanBeOpened(), &game.Country("DE"));
    game.LinkCountry(2);
    // The zone took both given keys, so the one left is the reward for FR.
    EXPECT_EQ(game.Keys(), 1);
}

TEST_F(Saves, NeverStrandAPlayerWhoBoughtCountriesBeforeAnyLink) {
    game.UseMap(CountriesInAColumn({0, 0, 0}));
    game.SetStartingSoft(100);
    game.Launch();
    game.Choose("FR");
    // ES costs 300, which leaves one coin and no links.
    game.SetSoft(301);
    game.BuyCountry("ES");

    // The zone's own free country is opened third, and its links cost 252.
    game.Launch();
    EXPECT_THAT(game.Owned(), ElementsAre("FR", "ES", "PT"));
    // The price of a link doubles with each country opened: 63, 126, 252. FR was opened first and
    // must keep its price of 63, which the seed of 100 can pay, while a link in PT at 252 would be
    // out of reach.
    game.Drag({2, 0}, {2, 1});
    EXPECT_THAT(game.Links(), SizeIs(1));
}

TEST_F(Saves, ThatFailAreToldOnceAndLoggedOnlyOnceStored) {
    const std::string notice = "Your progress cannot be saved right now. The game keeps trying.";
    // Losing focus makes the game save, and the half second after its return gives a notice time
    // to appear.
    const auto saveAndLook = [&] {
        game.LoseFocus();
        game.GainFocus();
        game.Advance(0.5);
        return game.VisibleTexts();
    };
    game.StartOn(ThreeStarsInARow(0.5f), 1000);
    game.log.Clear();

    game.SetDiskFull(true);
    EXPECT_THAT(saveAndLook(), Contains(notice));
    game.Advance(5);
    EXPECT_THAT(saveAndLook(), Not(Contains(notice))) << "the trouble goes on, and the player knows";
    EXPECT_EQ(game.log.Count("Game saved successfully"), 0);

    game.SetDiskFull(false);
    // One frame is enough and nothing asks for a save, so the game itself retries the one that
    // failed.
    game.Step();
    EXPECT_EQ(game.log.Count("Game saved successfully EUROPE"), 1);
    game.Advance(5);
    game.SetDiskFull(true);
    EXPECT_THAT(saveAndLook(), Contains(notice)) << "a new failure after a save that held";
}

}  // namespace
