/*
 * Plays the real game through a driver and checks what the player sees over the map: the choice of
 * a first country, rewards that fly to their icons, the money counter, the rating panel, the safe
 * area and small timed effects. Tests advance game time by set amounts and look just before and
 * just after the moment when something should change. Those times belong to the behaviour under
 * test, so a changed duration in the game needs a matching change here.
 */
#include <gmock/gmock.h>

#include "game/flow/GameInstance.h"
#include "game/screens/SmallEffects.h"
#include "game/screens/UIFlagButton.h"
#include "game/screens/UIPanelAppear.h"
#include "game/screens/UISafeArea.h"
#include "game/skymap/Sector.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ParticleSystem.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
using namespace Nerin;

namespace {

// Shared base of the tests, with the driver and two questions about the screen. Shows answers
// false for an object that does not exist, so it can be asked before a panel was ever made.
class Hud : public Test {
protected:
    bool Shows(std::string_view a_path) const {
        const SceneObject* object = game.TryFind(a_path);
        return object && object->IsActive();
    }
    // Measured in screen points, so an object on the map and one on the interface can be compared
    // while the camera moves.
    float PixelsApart(const SceneObject& a_first, const SceneObject& a_second) const {
        return glm::distance(game.ScreenPoint(a_first), game.ScreenPoint(a_second));
    }

    GameDriver game;
};

class Chooser : public Hud {
protected:
    // Gives the country codes in the order in which the scene search finds the flags; the test
    // below relies on that order.
    static std::vector<std::string> Flags() {
        std::vector<std::string> codes;
        for (const UIFlagButton* flag : ::Scenes::FindAll<UIFlagButton>())
            codes.push_back(flag->Sector().Data()->countryCode);
        return codes;
    }
};

TEST_F(Chooser, OffersWholeCountriesOfThreeStarsAndGivesTheOneSelected) {
    TestMap map = CountriesInAColumn({0, 0, 0, 0});
    // PT loses a star and the third country gets a code with a suffix, so neither is offered. That
    // leaves ES and DE.
    map.countries[0].stars.pop_back();
    map.countries[2].code = "ES-2";
    game.UseMap(map);
    game.Launch();
    EXPECT_THAT(Flags(), ElementsAre("ES", "DE"));
    EXPECT_TRUE(Shows("Chooser/ES/Mark"));
    EXPECT_THAT(game.VisibleTexts(), Not(Contains("Speed")));

    ASSERT_TRUE(game.Tap("Chooser/DE"));
    // The pin is still at scale 0 after 0.4 seconds and has its full 1.5 after 1.1, so it appears
    // late and then grows.
    game.Advance(0.4);
    EXPECT_EQ(game.Find("Chooser/Pin").LocalScale().x, 0);
    game.Advance(0.7);
    EXPECT_FLOAT_EQ(game.Find("Chooser/Pin").LocalScale().x, 1.5f);
    EXPECT_LT(glm::distance(Vec2(game.Find("Chooser/Pin").Position()), Vec2(game.Country("DE").GetCenterPosition())),
              0.01f);
    EXPECT_FALSE(Shows("Chooser/ES/Mark"));
    EXPECT_TRUE(Shows("Chooser/DE/Mark"));

    ASSERT_TRUE(game.Tap("Chooser/Choose"));
    game.Advance(1);
    EXPECT_THAT(game.Owned(), ElementsAre("DE"));
    EXPECT_FALSE(Shows("Chooser"));
    EXPECT_THAT(game.VisibleTexts(), Contains("Speed"));
}

TEST_F(Chooser, FallsBackOnTheFirstCountry) {
    TestMap map = CountriesInAColumn({0, 0});
    // With a star gone from each country there is none to offer, and the game gives the first one,
    // PT.
    for (TestMap::Country& country : map.countries)
        country.stars.pop_back();

    game.StartOn(map, /*soft=*/100);
    EXPECT_THAT(game.Owned(), ElementsAre("PT"));
}

TEST_F(Hud, FliesAKeyAndATrophyHomeWhileThePlayerPans) {
    game.StartOn(CountriesInAColumn({0, 0, 0, 0}), /*soft=*/1000);
    EXPECT_EQ(game.Find("Counters/Keys/Number").Require<Label>().Text(), "0");
    game.LinkCountry(0);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Keys() == 1; }));
    EXPECT_EQ(game.Find("Counters/Keys/Number").Require<Label>().Text(), "1");

    game.Advance(1);
    // These references turn false once their objects are destroyed, which is how the wait below
    // notices the landing. Plain references would dangle there.
    const ::Ref<SceneObject> key = game.Find("ResVFX_Key/Reward"), trophy = game.Find("ResVFX_Obj/Reward");
    EXPECT_EQ(trophy->Require<Image>().GetSprite()->Address(), "Tropheys_EUROPE[PT]");
    EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"New key!", "New trophy!"}));
    EXPECT_EQ(game.sound->Count("S_CollectSound"), 1);

    game.Advance(1.8);
    // The camera moves while both rewards are in flight, so a target point fixed at take-off would
    // miss the icons.
    game.PanTo(Vec2(View::Current().position) + Vec2(0, 0.6f));
    const SceneObject &keyIcon = game.Find("Counters/Keys/Icon"), &gallery = game.Find("GalleryButton");
    // Starts far above the limit of 20, so the test fails if no distance is ever measured.
    float keyMissedBy = 1000, trophyMissedBy = 1000;
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
            // Measures only while both objects live. The values left at the end are therefore from
            // the last frame before the first of them vanished.
            if (key && trophy) {
                keyMissedBy = PixelsApart(*key, keyIcon);
                trophyMissedBy = PixelsApart(*trophy, gallery);
            }
            return !key && !trophy;
        },
        0.6));
    EXPECT_LT(keyMissedBy, 20);
    EXPECT_LT(trophyMissedBy, 20);

    // Two frames after the landing both icons must be larger than normal, the bounce that answers
    // the arrival.
    game.Step(2);
    EXPECT_GT(keyIcon.LocalScale().x, 1);
    EXPECT_GT(gallery.LocalScale().x, 1);
}

TEST_F(Hud, CountsTheMoneyTwiceASecondOfGameTime) {
    game.StartOn(CountriesInAColumn({0}), /*soft=*/100);
    const Label& money = game.Find("Counters/Money/Number").Require<Label>();
    game.SetSoft(12345);
    // A little more than one half-second interval, so one refresh is certain to have happened.
    game.Advance(0.55);
    EXPECT_EQ(money.Text(), "12.3 K");

    GameInstance::PauseGame(true);
    game.SetSoft(999);
    // Two seconds pass during the pause and the label keeps the old amount, so the counter runs on
    // game time and not on real time.
    game.Advance(2);
    EXPECT_EQ(money.Text(), "12.3 K");
    GameInstance::PauseGame(false);
    game.Advance(0.55);
    EXPECT_EQ(money.Text(), "999 ");
}

// A refusal only postpones the question: zone 2, bought a second later, does not ask, but zone 3
// does after 72 hours. Once the player agrees, another 72 hours bring no new question.
TEST_F(Hud, AsksForARatingAfterAZoneUntilThePlayerGivesOne) {
    const auto buyZone = [&](int a_zone) {
        game.GiveKeys(1);
        game.TapZoneTag(a_zone);
        return Shows("RateUsPanel");
    };
    game.StartOn(CountriesInAColumn({0, 1, 2, 3, 4}), /*soft=*/100);

    ASSERT_TRUE(buyZone(1));
    // The tap must fail, because the open panel keeps touches from the buttons behind it.
    EXPECT_FALSE(game.Tap("SpeedBoost"));
    ASSERT_TRUE(game.Tap("RateUsPanel/No"));
    game.Advance(1);
    EXPECT_FALSE(buyZone(2));

    game.clock->Advance(72 * 3600);
    ASSERT_TRUE(buyZone(3));
    ASSERT_TRUE(game.Tap("RateUsPanel/Yes"));
    game.Advance(1);
    EXPECT_THAT(game.vendors.review->launches, SizeIs(1));

    game.clock->Advance(72 * 3600);
    EXPECT_FALSE(buyZone(4));
}

TEST_F(Hud, KeepsItsBarsOutOfTheCutOuts) {
    game.StartOn(CountriesInAColumn({0}), /*soft=*/100);
    const auto place = [&](std::string_view a_path) { return game.ScreenPoint(game.Find(a_path)); };
    const Vec2 settings = place("SettingsButton"), boost = place("SpeedBoost");

    // The rectangle is given by two corners. On a window of 540 by 960 it cuts 20 at the right, 50
    // at the top and 30 at the bottom. The corner button moves by the full 20 and 50; the boost
    // button, centred across, moves by half of 20 and up by 30.
    game.display->safeArea = Rect{{0, 30}, {520, 910}};
    game.Step();
    EXPECT_LT(glm::distance(place("SettingsButton"), settings + Vec2(-20, -50)), 0.1f);
    EXPECT_LT(glm::distance(place("SpeedBoost"), boost + Vec2(-10, 30)), 0.1f);

    auto& area = game.Find("Lobby/SafeArea").Require<UISafeArea>();
    // With ConformY off the bars ignore the vertical cuts, yet the top cut is still measured: 960
    // - 900 = 60.
    area.ConformY = false;
    game.display->safeArea = Rect{{0, 30}, {540, 900}};
    game.Step();
    EXPECT_LT(glm::distance(place("SettingsButton"), settings), 0.1f);
    EXPECT_EQ(area.TopCutoutArea, 60);
}

TEST_F(Hud, GrowsAPanelsButtonsOneAfterAnother) {
    game.Start();
    SceneObject& panel = SceneObject::Create("Panel");
    // Inactive while it is being filled in, so that the entrance begins at the activation below
    // with all its fields set.
    panel.SetActive(false);
    auto& entrance = panel.Add<UIPanelAppear>();
    entrance.m_title = panel.AddChild("Title");
    entrance.m_buttonsToAppear = {panel.AddChild("A"), panel.AddChild("B"), panel.AddChild("C")};
    entrance.m_delay = 0.2f;
    entrance.m_appearDelay = 0.1f;

    panel.SetActive(true);
    // Buttons start at 0.2, 0.3 and 0.4 seconds. The checks fall at 0.15, 0.25, 0.35 and 0.45, so
    // each button is seen at zero before its start and above zero after it, and the next one is
    // still hidden.
    game.Advance(0.15);
    for (const ::Ref<SceneObject>& button : entrance.m_buttonsToAppear) {
        EXPECT_EQ(button->LocalScale().x, 0) << button->Name();
        game.Advance(0.1);
        EXPECT_GT(button->LocalScale().x, 0) << button->Name();
    }
}

TEST_F(Hud, FadesALevelUpBadgeAfterTwoSecondsAndRemovesIt) {
    game.Start();
    // Becomes false when the badge destroys itself, which the last check reads.
    const ::Ref<SceneObject> badge = SceneObject::Create("Badge");
    auto& effect = badge->Add<UILvlUpVFXAsync>();
    effect.m_canvasGroup = badge->Add<CanvasGroup>();
    effect.ShowlvlUp();

    game.Advance(1.9);
    EXPECT_EQ(effect.m_canvasGroup->Alpha(), 1);
    game.Advance(0.4);
    EXPECT_LT(effect.m_canvasGroup->Alpha(), 1);
    game.Advance(0.4);
    EXPECT_FALSE(badge);
}

TEST_F(Hud, SoundsADelayedEffectEvenWhenItIsGone) {
    game.StartOn(CountriesInAColumn({0}), /*soft=*/100);
    SceneObject& effect = SceneObject::Create("Effect");
    effect.Add<ParticleSystem>().m_startDelay = 1;
    effect.Add<PlayOnParticleAppear>().m_soundName = "Upgraded";

    game.Advance(0.9);
    // Destroyed a tenth of a second before the delay of 1 runs out. The sound must still play, so
    // its wait cannot depend on the object being alive.
    effect.Destroy();
    EXPECT_EQ(game.sound->Count("S_Upgraded"), 0);
    game.Advance(0.2);
    EXPECT_EQ(game.sound->Count("S_Upgraded"), 1);
}

}  // namespace
