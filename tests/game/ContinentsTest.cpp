/*
 * These tests complete a continent and follow the panel that reveals the next one, the travel
 * between maps and the separate wallet of each map. The fixture reads the panel as one line of
 * text per card and travels by scrolling a card to the middle before tapping it. A completed
 * continent first sets a marker on the button, and after a pause the panel opens by itself, so the
 * waits between steps decide which stage a test sees.
 */
#include <gmock/gmock.h>

#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "platform/Label.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
using Nerin::EGameMode;

namespace {

class Continents : public Test {
protected:
    void SetUp() override {
        // With a second continent the daily event would introduce itself.
        game.EditBalance(
            [](Nerin::Balance& a_balance) { a_balance.eventsConfig.openedContinentsForEventAvailable = 99; });
    }

    /// Each card from left to right, with its percentage and what is at its foot.
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        // The walk starts from a card that is there in every profile and goes through its
        // siblings, so the lines follow the order in the scene.
        for (const SceneObject* card : game.Find("Continents/EUROPE").Parent()->Children()) {
            std::string& line = cards.emplace_back(card->Name());
            const auto part = [&](std::string_view a_name) -> SceneObject& {
                return game.Find(fmt::format("Continents/{}/{}", card->Name(), a_name));
            };
            if (part("Percent").IsActive())
                line += " " + part("Percent").Require<Label>().Text();
            // The three are checked independently, so a card that showed two of them at once would
            // give a line such as "ASIA Current Select" and fail the comparison.
            for (const std::string foot : {"Current", "Select", "Locked"}) {
                if (part(foot).IsActive())
                    line += " " + foot;
            }
        }
        return cards;
    }

    bool IsInTheMiddle(std::string_view a_card) const {
        // The screen is 540 wide, and 270 is its middle; less than a pixel of error is allowed.
        return std::abs(game.ScreenPoint(game.Find(fmt::format("Continents/{}", a_card))).x - 270) < 1;
    }

    void OpenPanel() {
        EXPECT_TRUE(game.Tap("ContinentsButton"));
        game.Advance(0.7);
    }

    // Needs the panel to be open. A failed assertion in here returns from this helper but not from
    // the test that called it.
    void Travel(std::string_view a_card) {
        const SceneObject& button = game.Find(fmt::format("Continents/{}/Select", a_card));
        const Vec2 middle{270, 480};
        // Drags by the distance the button is off the middle: one at x = 470 needs a drag of -200.
        // The qualified call takes screen points, whereas game.Drag takes star ids.
        game.Driver::Drag(middle, middle + Vec2(270 - game.ScreenPoint(button).x, 0), /*frames=*/60);
        // The scrolling has to settle first, or the tap would aim at a moving button.
        game.Advance(1.5);
        ASSERT_TRUE(game.Tap(button));
        game.Advance(0.6);
        game.AwaitMap();
    }

    /// Links the first of two countries, which is half the continent.
    void CompleteEurope() {
        game.StartOn(CountriesInAColumn({0, 0}), /*soft=*/1000);
        game.LinkCountry(0);
    }

    bool HasMarker() const { return game.Find("ContinentsButton/Marker").IsActive(); }

    GameDriver game;
};

TEST_F(Continents, ACompletedOneLeadsToTheNextAndBackWithTheMoneyApart) {
    CompleteEurope();
    EXPECT_TRUE(HasMarker());
    game.Advance(2.7);
    EXPECT_THAT(Cards(), ElementsAre("EUROPE 50% Current", "ASIA Select", "USA Select", "SOUTH_AMERICA Select",
                                     "CANADA Select", "AFRICA Select"));
    EXPECT_TRUE(IsInTheMiddle("EUROPE"));
    EXPECT_FALSE(game.Tap("Continents/Close")) << "The reveal cannot be interrupted";

    game.Advance(3);
    EXPECT_TRUE(IsInTheMiddle("ASIA"));
    // This amount marks the first continent's wallet. The new map must start with its own 1000,
    // and the amount must still be there on the way back.
    game.SetSoft(500'000);
    Travel("USA");
    ASSERT_EQ(Nerin::GameInstance::Mode(), EGameMode::USA);
    game.Choose("ES");
    EXPECT_EQ(game.Soft(), 1000);
    EXPECT_FALSE(HasMarker());
    game.Drag({1, 0}, {1, 1});

    OpenPanel();
    EXPECT_THAT(Cards(), ElementsAre("EUROPE 50% Select", "USA 0% Current", "ASIA Locked", "SOUTH_AMERICA Locked",
                                     "CANADA Locked", "AFRICA Locked"));
    EXPECT_TRUE(IsInTheMiddle("USA"));
    Travel("EUROPE");
    EXPECT_THAT(game.Owned(), ElementsAre("PT"));
    EXPECT_THAT(game.Soft(), AllOf(Ge(500'000), Lt(500'100)));

    OpenPanel();
    Travel("USA");
    EXPECT_THAT(game.Owned(), ElementsAre("ES"));
    // The link made before leaving cost 63, and deliveries may have brought some of it back, hence
    // a range and not one number.
    EXPECT_THAT(game.Soft(), AllOf(Ge(1000 - 63), Lt(1000)));
}

TEST_F(Continents, AnEventMapLeftInTheProfileDoesNotCount) {
    // The planted order holds 6, 7, 8, 9 and 1, but just 6 and 1 come out as opened cards, Africa
    // and Europe. The event maps in between must neither get a card nor use up the turn of Asia.
    game.Plant("UserData", R"({"tutorStep": 5, "continentCode": 1, "continentByOpenIdx": [6, 7, 8, 9, 1],
                               "continentsData": {"AFRICA": 75}})");
    CompleteEurope();
    game.Advance(6);

    EXPECT_THAT(Cards(), ElementsAre("AFRICA 75% Select", "EUROPE 50% Current", "ASIA Select", _, _, _));
    EXPECT_TRUE(IsInTheMiddle("ASIA"));
    EXPECT_TRUE(game.Tap("Continents/Close"));
}

TEST_F(Continents, CompletingTheLastRevealsNothing) {
    // All six continents are already opened here, so completion still sets the marker, but it has
    // to go away without the panel.
    game.Plant("UserData", R"({"tutorStep": 5, "continentCode": 1, "continentByOpenIdx": [6, 5, 4, 3, 2, 1]})");
    game.StartOn(CountriesInAColumn({0, 0}), /*soft=*/1000);
    game.LinkCountry(0);
    EXPECT_TRUE(HasMarker());

    game.Advance(3);
    EXPECT_FALSE(HasMarker());
    EXPECT_FALSE(game.Find("Continents").IsActive());
}

TEST_F(Continents, TheRevealWaitsForAPanelThatIsClosing) {
    CompleteEurope();
    OpenPanel();
    game.Advance(1);
    // Closed by hand about 1.7 s after completion, shortly before the reveal is due. The reveal
    // must neither be lost nor end up with buttons that cannot be tapped.
    EXPECT_TRUE(game.Tap("Continents/Close"));

    game.Advance(5);
    ASSERT_TRUE(game.Find("Continents").IsActive());
    EXPECT_TRUE(game.Tap("Continents/ASIA/Select"));
}

TEST_F(Continents, TheFirstChoiceOfAProfileWithoutAContinentIsReported) {
    CompleteEurope();
    game.Advance(5.7);
    // Cleared after the reveal has run its course, so that the next journey counts as a first
    // choice. The later journey to Europe must not add a second line.
    game.Controller().User().uData.continentCode = EGameMode::NONE;
    Travel("ASIA");
    game.Choose();
    OpenPanel();
    Travel("EUROPE");

    EXPECT_THAT(game.vendors.events->Lines("first_continent"),
                ElementsAre(R"(first_continent {"continent":"ASIA"} flushed)"));
}

}  // namespace
