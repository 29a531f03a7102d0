// The offline income, the settings, the gallery and the star's upgrade.

#include <gmock/gmock.h>

#include "game/flow/User.h"
#include "game/skymap/Star.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "platform/Version.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/core/ExtensionMethods.h"

using namespace testing;
using Nerin::EGameMode;

namespace {

// Shared ground for the popup tests. Resume plants a saved map and launches on it instead of
// playing up to that point, so the map and the save must be in place before the launch. Paths name
// scene objects, and taps wait for the popup's animation.
class Popups : public Test {
protected:
    /// Owns Portugal, whose three linked stars earn 2 + 4 + 2 a second.
    void Resume(BigInt a_soft) {
        game.UseMap(CountriesInAColumn({0, 0, 0, 0}));
        game.PlantLinkedMap(EGameMode::EUROPE, {0}, a_soft);
        game.Launch();
    }

    /// And waits for what that opens or closes.
    void Tap(std::string_view a_path) {
        // An EXPECT rather than an ASSERT: a missed tap is reported with its path and the test
        // goes on.
        EXPECT_TRUE(game.Tap(a_path)) << a_path;
        game.Advance(0.7);
    }

    // Some of these objects may not exist at all, so the lookup that can come back empty goes
    // first.
    bool IsShown(std::string_view a_path) const { return game.TryFind(a_path) && game.Find(a_path).IsActive(); }
    const std::string& TextOf(std::string_view a_path) const { return game.Find(a_path).Require<Label>().Text(); }

    // A corner that the content of the popups leaves free, so a tap there reaches the background
    // and closes them.
    static constexpr Vec2 kBackground{10, 20};
    GameDriver game;
};

class OfflineIncome : public Popups {
protected:
    /// Half of two hours' income.
    static constexpr int kDue = 8 * 7200 / 2;

    void SetUp() override {
        Resume(1);
        // Nine hours are far beyond the cap of two, so the sum due is 8 * 7200 / 2 = 28800 and not
        // 129600.
        game.Launch(/*secondsAway=*/9 * 3600);
    }

    /// What the carts deliver meanwhile is too little to show in this.
    int TimesPaid() {
        // Divides the wallet by one payout: 86420 would give 3 with a remainder of 20. The
        // remainder, from the starting coin and the carts, has to stay under 100, which also rules
        // out a payout of the wrong size. The popup must have closed by then.
        game.Advance(2);
        EXPECT_FALSE(IsShown("OfflineIncome"));
        EXPECT_LT(game.Soft() % kDue, 100);
        return std::stoi((game.Soft() / kDue).ToString());
    }
};

TEST_F(OfflineIncome, IsPaidOnceHoweverOftenItIsClosed) {
    EXPECT_EQ(TextOf("OfflineIncome/Description"),
              "You were away for\n2h 0m [MAX 2H]\n\nMeanwhile, your stars earned:");
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"28.8 K", "Collect x3"}));

    EXPECT_TRUE(game.Tap("OfflineIncome/Collect"));
    // Taps on the background also close the popup and collect, so these would pay again if the
    // first payment did not count.
    for (int tap = 0; tap < 5; ++tap)
        game.Tap(kBackground);
    EXPECT_EQ(TimesPaid(), 1);

    // A new launch right away must not find the same absence still unpaid.
    game.Launch();
    EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(OfflineIncome, IsTripledByAnAd) {
    EXPECT_TRUE(game.Tap("OfflineIncome/Multiply"));
    // Waits until the payment itself arrives. The tap after it must not add the single amount on
    // top of the triple.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Soft() > kDue; }));
    game.Tap(kBackground);

    EXPECT_EQ(TimesPaid(), 3);
    EXPECT_THAT(game.vendors.events->Lines("video_ads_watch"), ElementsAre(HasSubstr("offline_income")));
}

TEST_F(OfflineIncome, IsNotPaidAgainByAnAdThatEndsAfterTheClose) {
    // The ad is short enough to end within the two seconds that TimesPaid waits, after the popup
    // has been closed.
    game.vendors.mediation->rewarded->secondsOnScreen = 0.3;
    game.Tap("OfflineIncome/Multiply");
    game.Tap(kBackground);
    // Closing settles it with the single amount, and the end of the ad adds nothing.
    EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(OfflineIncome, IsLostWithACancelledAd) {
    game.vendors.mediation->rewarded->ending = ScriptedAd::EEnding::CLOSED_EARLY;
    game.Tap("OfflineIncome/Multiply");
    // Choosing the ad gives up the plain payment too: closing it early leaves nothing to collect.
    EXPECT_EQ(TimesPaid(), 0);
}

TEST_F(OfflineIncome, StaysOnOfferWhenThereIsNoAd) {
    game.vendors.mediation->rewarded->RunOut();
    game.vendors.mediation->inter->RunOut();
    Tap("OfflineIncome/Multiply");
    EXPECT_THAT(game.VisibleTexts(), Contains("No ads right now. Try again soon!"));

    // With no ad to show, the popup stays open and the ordinary amount can still be collected.
    game.Tap(kBackground);
    EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(OfflineIncome, IsNotUsedUpByATapWhileItOpens) {
    game.Restart(/*secondsAway=*/9 * 3600);
    ASSERT_TRUE(game.AdvanceUntil([&] { return IsShown("OfflineIncome"); }));
    // Raises the click directly in the first frame in which the popup shows, without depending on
    // where a pointer would land.
    game.Find("OfflineIncome/Background").Require<Button>().e_onClick.Raise();
    game.Advance(2);

    // The early click must have neither closed nor paid anything, so the ad still earns the full
    // triple.
    Tap("OfflineIncome/Multiply");
    EXPECT_EQ(TimesPaid(), 3);
}

TEST_F(Popups, OffersNoWelcomeBackForNothingEarned) {
    // No stars are linked on this map, so five minutes away earn nothing.
    game.StartOn(CountriesInAColumn({0, 0}), 1000);
    game.Launch(/*a_secondsAway=*/5 * 60);
    EXPECT_FALSE(game.AdvanceUntil([&] { return IsShown("OfflineIncome"); }, 3));
    EXPECT_EQ(game.Soft(), 1000);

    // One link gives the map an income, and the same absence now has something to report.
    game.Drag({0, 0}, {0, 1});
    game.Launch(/*a_secondsAway=*/5 * 60);
    EXPECT_TRUE(game.AdvanceUntil([&] { return IsShown("OfflineIncome"); }, 3));
}

using Settings = Popups;

TEST_F(Settings, SwitchesWorkAtOnceAndAreKept) {
    Resume(1000);
    Tap("SettingsButton");
    EXPECT_EQ(TextOf("Settings/Version"), fmt::format("v.{}", ApplicationVersion()));
    EXPECT_GT(game.sound->VolumeOf("Music"), 0);
    for (const std::string row : {"Settings/Sounds", "Settings/Music", "Settings/Vibration"}) {
        EXPECT_TRUE(IsShown(row + "/On") && !IsShown(row + "/Off")) << row;
        Tap(row);
    }
    // Checked before the restart: the switch has to act on the music that is already playing.
    EXPECT_EQ(game.sound->VolumeOf("Music"), 0);

    game.Kill();
    // Cleared between the two sessions, so the counts below belong to the new one alone.
    game.sound->played.clear();
    game.device->impacts = 0;
    game.Launch();
    // Tapping a star and opening the settings would be heard or felt if the switches had not been
    // kept.
    game.TapStar({0, 0});
    Tap("SettingsButton");
    EXPECT_EQ(game.sound->Count("S_"), 0);
    EXPECT_EQ(game.sound->VolumeOf("Music"), 0);
    EXPECT_EQ(game.device->impacts, 0);

    for (const std::string row : {"Settings/Sounds", "Settings/Music", "Settings/Vibration"}) {
        EXPECT_TRUE(IsShown(row + "/Off") && !IsShown(row + "/On")) << row;
        Tap(row);
    }
    // Sounds are switched on first, so the taps on the rows after them click again.
    EXPECT_GT(game.sound->Count("S_Click"), 0);
    EXPECT_GT(game.sound->VolumeOf("Music"), 0);
    // Vibration is the last row, so the only impact is the one that comes with switching it on.
    EXPECT_EQ(game.device->impacts, 1);
}

TEST_F(Settings, KeepTheNameAsTypedEvenWhenTheGameIsLeftInMidEdit) {
    Resume(1000);
    // Markup, placeholders and outer spaces must be kept literally, the second name mixes several
    // scripts, and the third is a run of very wide letters.
    for (const std::string name : {" <b>{0}&amp;%s ", "星子 तारा Звезда 별", "WWWWWWWWWWWWWWWWWWWWWWWW"}) {
        Tap("SettingsButton");
        Tap("Settings/Name");
        // The field opens with the current name in it, which has to be deleted first.
        while (!game.Find("Settings/Name").Require<TextField>().Text().empty())
            game.PressKey(EEditKey::BACKSPACE);
        game.Type(name);

        // Launched again without confirming the edit, so the name must have been stored without
        // it.
        game.Launch();
        Tap("SettingsButton");
        EXPECT_EQ(game.Controller().User().uData.playerName, name);
        EXPECT_EQ(TextOf("Settings/Name/Text"), name);
        EXPECT_THAT(game.BadLabels(), IsEmpty());
        Tap("Settings/Close");
    }
}

TEST_F(Settings, LeadToTheTermsAndThePrivacySection) {
    Resume(1000);
    for (const char* page : {"Settings/Terms", "Settings/Privacy"}) {
        Tap("SettingsButton");
        // No consent form is required in this setup, so the button that reopens it stays hidden.
        EXPECT_FALSE(IsShown("Settings/PrivacyOptions"));
        Tap(page);
        EXPECT_FALSE(IsShown("Settings"));
    }
    EXPECT_THAT(game.device->openedUrls,
                ElementsAre(EndsWith("/terms-and-privacy"), EndsWith("/terms-and-privacy#privacy")));
}

TEST_F(Settings, SayWhenNoBrowserOpensAPageAndGiveItsAddress) {
    Resume(1000);
    Tap("SettingsButton");
    Tap("Settings/Terms");
    game.Advance(1);
    // Controls the check below: while a page opens normally, no address is shown.
    EXPECT_THAT(game.VisibleTexts(), Not(Contains(HasSubstr("://")))) << "A page that opened";

    game.device->bOpensUrls = false;
    for (const ESystemLanguage language :
         {ESystemLanguage::ENGLISH, ESystemLanguage::HINDI, ESystemLanguage::JAPANESE}) {
        game.device->language = language;
        // Launches again so that the game starts in the new language.
        game.Launch();
        for (const char* page : {"Settings/Terms", "Settings/Privacy"}) {
            Tap("SettingsButton");
            Tap(page);
            EXPECT_FALSE(IsShown("Settings"));
            // The address must end a message that has words before it. A bare address would fail,
            // and so would a text that still contains "SID_". The device records the address even
            // when it does not open it.
            EXPECT_THAT(game.VisibleTexts(),
                        Contains(AllOf(EndsWith(game.device->openedUrls.back()),
                                       Not(StartsWith(game.device->openedUrls.back())), Not(HasSubstr("SID_")))))
                << page;
            EXPECT_THAT(game.BadLabels(), IsEmpty()) << page;
        }
    }
}

TEST_F(Settings, ReopenTheConsentFormWhereOneIsRequired) {
    // Set before the launch, because the form is first shown during it.
    game.vendors.consent->Require();
    Resume(1000);
    Tap("SettingsButton");
    Tap("Settings/PrivacyOptions");
    // One form at the launch and one from the button.
    EXPECT_EQ(game.vendors.consent->formsShown, 2);
}

TEST_F(Popups, KeepTapsFromTheMapBehindThem) {
    Resume(1000);
    for (const char* button : {"SettingsButton", "GalleryButton", "ContinentsButton"}) {
        Tap(button);
        // Two stars and the background: wherever the finger lands, the popup has to be in front of
        // the map.
        for (const Vec2 point : {game.PointOf({0, 0}), game.PointOf({0, 2}), kBackground})
            EXPECT_TRUE(Pointer::ObjectAt(point)->IsWithin(game.Find("Popups"))) << button;
        game.Tap(kBackground);
        game.Advance(0.7);
        // Once closed, the popup must not go on blocking the star.
        EXPECT_FALSE(Pointer::ObjectAt(game.PointOf({0, 0}))->IsWithin(game.Find("Popups"))) << button;
    }
}

class Gallery : public Popups {
protected:
    /// The trophy on each tile, or "?".
    std::vector<std::string> Tiles() const {
        std::vector<std::string> tiles;
        // Starts from one tile and walks through the children of its parent, so the list has the
        // order in which the tiles are laid out.
        for (SceneObject* tile : game.Find("Gallery/GalleryTile").Parent()->Children()) {
            // A tile holds both pictures. While the unknown one is active, the country has not
            // been won.
            const bool bHidden = Orlix::FindTransformByName(tile, "Unknown")->IsActive();
            tiles.push_back(
                bHidden ? "?" : Orlix::FindTransformByName(tile, "Trophy")->Require<Image>().GetSprite()->Address());
        }
        return tiles;
    }
};

TEST_F(Gallery, ListsTrophiesFirstInTheOrderWon) {
    game.UseMap(CountriesInAColumn({0, 0, 0, 0, 0, 0, 0, 0}));
    game.PlantLinkedMap(EGameMode::EUROPE, {2}, 100'000);
    game.Launch();
    // Owning ES is not enough for a trophy. Its stars have to be linked, so the count stays at
    // 1/8.
    game.BuyCountry("ES");
    Tap("GalleryButton");
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Europe", "1/8"}));
    Tap("Gallery/Close");

    // Joins ES to the linked stars of FR first, and then links the rest of ES.
    game.Drag({2, 0}, {1, 0});
    game.LinkCountry(1);
    Tap("GalleryButton");
    // FR stands before ES although its index is higher, because it was won first.
    EXPECT_THAT(Tiles(), ElementsAre("Tropheys_EUROPE[FR]", "Tropheys_EUROPE[ES]", "?", "?", "?", "?", "?", "?"));
    EXPECT_EQ(TextOf("Gallery/Count"), "2/8");
    // A quarter is exact in a float, so comparing for equality is sound.
    EXPECT_EQ(game.Find("Gallery/Bar").Require<Slider>().Value(), 0.25f);
}

TEST_F(Gallery, HoldsNoTileOnAnEventMap) {
    Resume(1000);
    // Shows that the path does find a tile on an ordinary map, which gives meaning to the null
    // below.
    EXPECT_NE(game.TryFind("Gallery/GalleryTile"), nullptr);

    game.SwitchTo(Nerin::Configs::GetEventsData().value().mode);
    game.Choose();
    // Links the country the event started in, an action that would award a trophy on an ordinary
    // map.
    game.LinkCountry(game.Controller().SkySave().userSectors.front()->childIdx);
    game.Advance(1);
    EXPECT_EQ(game.TryFind("Gallery/GalleryTile"), nullptr);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

class Upgrade : public Popups {
protected:
    void OpenOn(StarId a_star) {
        game.TapStar(a_star);
        game.Advance(0.3);
    }
};

TEST_F(Upgrade, SellsTwoLevels) {
    Resume(1000);
    OpenOn({0, 1});
    // The label counts from 1 while Lvl counts from 0, so "1/3" is level 0 and two purchases reach
    // the top.
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"1/3", "60 "}));
    EXPECT_FALSE(IsShown("Upgrade/Hat"));

    game.Tap("Upgrade/Pay");
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"2/3", "180 "}));
    EXPECT_TRUE(IsShown("Upgrade/Hat") && !IsShown("Upgrade/Item"));

    game.Tap("Upgrade/Pay");
    EXPECT_EQ(game.Soft(), 1000 - 60 - 180);
    EXPECT_EQ(game.Star({0, 1}).Lvl(), 2);
    game.Advance(1);
    EXPECT_THAT(game.VisibleTexts(), Contains("MAX"));
    EXPECT_TRUE(IsShown("Upgrade/Item"));
    // At the top level neither way of paying is left on offer.
    EXPECT_FALSE(IsShown("Upgrade/Pay") || IsShown("Upgrade/WatchAd"));

    game.Tap(Vec2(20, 480));
    EXPECT_FALSE(IsShown("Upgrade/Content"));
}

TEST_F(Upgrade, FollowsTheWalletAndNeverOverdrawsIt) {
    Resume(60);
    OpenOn({0, 1});
    game.SetSoft(59);
    // Raised in the same moment as the wallet drops, before a frame could switch the button. The
    // purchase has to check the wallet again itself.
    game.Find("Upgrade/Pay").Require<Button>().e_onClick.Raise();
    EXPECT_EQ(game.Soft(), 59);

    game.SetSoft(0);
    // Gives the panel time to swap the price for the ad.
    game.Advance(0.6);
    game.vendors.mediation->rewarded->ending = ScriptedAd::EEnding::CLOSED_EARLY;
    Tap("Upgrade/WatchAd");
    game.Advance(0.5);
    EXPECT_EQ(game.Star({0, 1}).Lvl(), 0);

    game.SetSoft(60);
    game.Advance(0.6);
    // The swap works in the other direction too, and 60 is just enough.
    EXPECT_TRUE(IsShown("Upgrade/Pay") && !IsShown("Upgrade/WatchAd"));
}

TEST_F(Upgrade, OpensOnlyOnAProducingStar) {
    // None of the stars is linked, so none of them produces.
    game.StartOn(ThreeStarsInARow(0.25f), 1000);
    OpenOn({0, 0});
    EXPECT_FALSE(IsShown("Upgrade/Content"));
}

TEST_F(Upgrade, IsWholeAndOfOneSizeWhereverTheStarIs) {
    Resume(1000);
    // Converts the button from world to screen units, because its size is to be compared at two
    // zoom levels.
    const auto buttonOnScreen = [&] {
        const Rect bounds = game.Find("Upgrade/Pay").Rect().WorldBounds();
        return Rect{View::Current().WorldToScreen(bounds.min), View::Current().WorldToScreen(bounds.max)};
    };

    game.PanTo({-0.28f, 0});
    // Makes sure the star really is near the right edge of the 540 wide screen, or the next check
    // would prove nothing.
    ASSERT_GT(game.PointOf({0, 2}).x, 500);
    game.Tap(game.PointOf({0, 2}));
    game.Advance(0.3);
    const Rect near = buttonOnScreen();
    EXPECT_LE(near.max.x, 540);

    // Zooming closes the panel, so it has to be opened again to be measured.
    game.ZoomOut();
    EXPECT_FALSE(IsShown("Upgrade/Content"));
    OpenOn({0, 0});
    // The panel must make up for the zoom: in pixels the button stays as high as before.
    EXPECT_NEAR(buttonOnScreen().Size().y, near.Size().y, 0.1);
    EXPECT_GE(near.Size().y, 48);
}

}  // namespace
