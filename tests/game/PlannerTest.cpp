/*
 * Buys links between stars by dragging a finger over the map. Holding the drag lets a test inspect
 * the plan, meaning the cost tag, the beam and the dotted line to the finger, before the release
 * turns it into a purchase or drops it. The result is read from the links and the wallet. Maps are
 * small columns of stars whose spacing sets the prices and whose obstacles sit at known heights.
 */
#include <gmock/gmock.h>

#include "game/skymap/DottedLine.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/Pathfinder.h"
#include "game/skymap/Star.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;

namespace {

class Planner : public Test {
protected:
    bool TagSays(std::string_view a_verdict) const {
        return game.Find(fmt::format("CostTag/{}", a_verdict)).IsActive();
    }
    bool IsTagShown() const { return TagSays("CanBuy") || TagSays("CannotBuy"); }
    // The beam is judged by whether its object exists in the scene, not by whether it is active.
    bool IsBeamShown() const { return Scenes::Find<Nerin::Pathfinder>() != nullptr; }

    /// Press, one move and release, all between two frames.
    void Flick(StarId a_from, StarId a_to) {
        Pointer::PostPress(0, game.PointOf(a_from));
        Pointer::PostMove(0, game.PointOf(a_to));
        Pointer::PostRelease(0, game.PointOf(a_to));
        // The events are only queued above; this one frame handles them all, so no frame sees the
        // finger at rest on a star.
        game.Step();
    }

    GameDriver game;
};

TEST_F(Planner, BuysAChainInOneDrag) {
    // A link costs 1000 times its length squared: 0.5 gives 250, so the chain of two costs 500.
    game.StartOn(ThreeStarsInARow(/*apart=*/0.5f), /*soft=*/1000);

    game.DragAndHold({0, 0}, {0, 2});
    game.Advance(0.3);
    EXPECT_TRUE(TagSays("CanBuy"));
    EXPECT_THAT(game.VisibleTexts(), Contains("500 "));
    // Holding only plans. Nothing is bought before the release.
    EXPECT_THAT(game.Links(), IsEmpty());

    game.Release();
    // The finger went straight to the last star, yet the star passed on the way becomes a joint,
    // which makes two short links instead of one long one.
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {0, 1}), Link({0, 1}, {0, 2})));
    EXPECT_EQ(game.Soft(), 1000 - 250 - 250);
    // One sound for the whole chain, not one for each link.
    EXPECT_EQ(game.sound->Count("S_Connected"), 1);
    EXPECT_FALSE(IsBeamShown() || IsTagShown());
    EXPECT_THAT(Scenes::FindAll<Nerin::DottedLine>(), IsEmpty());
}

TEST_F(Planner, ChargesOnlyForMissingLinks) {
    game.StartOn(ThreeStarsInARow(0.5f), 500);
    game.Drag({0, 0}, {0, 1});
    // Going back along a link that exists costs nothing. The third drag then pays for the second
    // link alone, so 500 are just enough.
    game.Drag({0, 1}, {0, 0});
    game.Drag({0, 0}, {0, 2});

    EXPECT_EQ(game.Soft(), 0);
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {0, 1}), Link({0, 1}, {0, 2})));
}

TEST_F(Planner, BuysNoneOfAChainThatTheWalletDoesNotCover) {
    // One short of the 500 for both links. The first alone would be affordable, but a chain is
    // bought whole or not at all.
    game.StartOn(ThreeStarsInARow(0.5f), 499);
    game.DragAndHold({0, 0}, {0, 2});
    EXPECT_TRUE(TagSays("CannotBuy"));
    game.Release();

    EXPECT_THAT(game.Links(), IsEmpty());
    EXPECT_EQ(game.Soft(), 499);
}

TEST_F(Planner, NoticesMoneyThatArrivesWhileTheFingerRests) {
    game.StartOn(ThreeStarsInARow(0.5f), 100);
    game.DragAndHold({0, 0}, {0, 1});
    // The finger does not move here, so the tag has to follow the wallet without a new pointer
    // event.
    game.SetSoft(250);
    game.Advance(1);
    EXPECT_TRUE(TagSays("CanBuy"));
    game.Release();

    game.DragAndHold({0, 1}, {0, 2});
    game.Step(2);
    // No frame passes between the money and the release, so the release itself has to check the
    // wallet and not rely on what the tag last showed.
    game.SetSoft(250);
    game.Release();
    EXPECT_THAT(game.Links(), SizeIs(2));
}

TEST_F(Planner, IsBlockedByACountryUntilItIsOwned) {
    // Countries 0 and 2 get a common border, so that FR can be owned while ES still lies unowned
    // between them.
    TestMap map = CountriesInAColumn({0, 0, 0}).Border(0, 2);
    map.countries[1].stars[0].x = -0.125f;  // Out of the way of the line.
    game.StartOn(map, 10'000);
    game.BuyCountry("FR");

    game.DragAndHold({0, 0}, {2, 0});
    // The wallet is ample: the tag refuses because the way is blocked, not because of the price.
    EXPECT_TRUE(TagSays("CannotBuy"));
    EXPECT_FALSE(game.Star({0, 0}).dottedLine->IsConnectable());
    game.Release();
    EXPECT_THAT(game.Links(), IsEmpty());

    game.BuyCountry("ES");
    game.Drag({0, 0}, {2, 0});
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {2, 0})));
    // The link is 1 long, and takes the doubling of FR, which was opened second.
    EXPECT_EQ(game.Soft(), 10'000 - 300 - 600 - 2 * 1000);
}

TEST_F(Planner, IsBlockedByAnObstacleBetweenStarsButNotByOneUnderTheFinger) {
    TestMap map = ThreeStarsInARow(0.5f);
    // The obstacle spans heights 0.53 to 0.8, between the second star at 0.5 and the third at 1.
    map.obstacles = {{{-0.1f, 0.53f}, {0.1f, 0.8f}}};
    game.StartOn(map, 1000);

    game.Drag({0, 0}, {0, 2});
    // The first link has a free way, but it is not bought when a later part of the chain is
    // blocked.
    EXPECT_THAT(game.Links(), IsEmpty());

    game.DragAndHold({0, 0}, {0, 1});
    // At 0.55 the finger is inside the obstacle. That blocks only the line from the last star to
    // the finger, not the link already planned behind it.
    game.MoveTo(View::Current().WorldToScreen({0, 0.55f}));
    EXPECT_FALSE(game.Star({0, 1}).dottedLine->IsConnectable());
    game.Release();
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {0, 1})));
}

TEST_F(Planner, IsBlockedUntilTheLineHasLeftEveryObstacleItCrossed) {
    TestMap map = ThreeStarsInARow(0.5f);
    // Two bars, at heights 0.6 to 0.64 and 0.68 to 0.72, with a gap between them for the finger to
    // stop in.
    map.obstacles = {{{-0.1f, 0.6f}, {0.1f, 0.64f}}, {{-0.1f, 0.68f}, {0.1f, 0.72f}}};
    game.StartOn(map, 1000);
    const Nerin::DottedLine& toFinger = *game.Star({0, 1}).dottedLine;
    const auto aimAt = [&](float a_y) { game.MoveTo(View::Current().WorldToScreen({0, a_y})); };

    game.DragAndHold({0, 0}, {0, 1});
    aimAt(0.76f);
    EXPECT_FALSE(toFinger.IsConnectable());
    // Back in the gap the line has left the upper bar but still crosses the lower one. A single
    // flag cleared on leaving one bar would wrongly free it here.
    aimAt(0.66f);
    EXPECT_FALSE(toFinger.IsConnectable());
    aimAt(0.52f);
    EXPECT_TRUE(toFinger.IsConnectable());
    game.Release();
}

TEST_F(Planner, JudgesAFlickWithinOneFrameLikeASlowDrag) {
    TestMap map = ThreeStarsInARow(0.25f);
    // Lies between the second star at 0.25 and the third at 0.5, so it blocks the long flick and
    // not the short one.
    map.obstacles = {Rect::Around({0, 0.375f}, {0.1f, 0.05f})};
    game.StartOn(map, 1000);

    Flick({0, 0}, {0, 2});
    EXPECT_THAT(game.Links(), IsEmpty());
    Flick({0, 0}, {0, 1});
    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {0, 1})));
}

TEST_F(Planner, DropsStarsThatTheFingerSwingsAwayFrom) {
    TestMap map = ThreeStarsInARow(0.25f);
    // A star to the side of the column, 0.1875 from the first: 0.1875 squared times 1000 is 35.16.
    map.countries[0].stars.push_back({0.1875f, 0});
    game.StartOn(map, 1000);

    game.DragAndHold({0, 0}, {0, 2});
    game.MoveTo(game.PointOf({0, 2}) + Vec2(0, 50));
    EXPECT_FALSE(IsTagShown());
    // Returning to the first star empties the plan, so the stars visited earlier do not end up in
    // the link to the side.
    game.MoveTo(game.PointOf({0, 0}));
    game.MoveTo(game.PointOf({0, 3}));
    game.Release();

    EXPECT_THAT(game.Links(), ElementsAre(Link({0, 0}, {0, 3})));
    EXPECT_EQ(game.Soft(), 1000 - 36);  // 35.16, rounded up.
}

TEST_F(Planner, BuysNothingFromAnUnconnectedStarOrOverEmptySky) {
    game.StartOn(ThreeStarsInARow(0.25f), 1000);

    // The second star is linked to nothing yet, so a drag from it starts no plan.
    game.DragAndHold({0, 1}, {0, 2});
    EXPECT_FALSE(IsBeamShown() || IsTagShown());
    game.Release();
    // This drag starts properly and passes over stars, but ends 60 pixels beyond the last one,
    // where there is nothing to connect.
    game.Swipe(game.PointOf({0, 0}), game.PointOf({0, 2}) + Vec2(0, 60));

    EXPECT_THAT(game.Links(), IsEmpty());
}

TEST_F(Planner, GivesUpThePlanForAPinchThatBeginsOnAStar) {
    game.StartOn(ThreeStarsInARow(0.25f), 1000);
    const Vec2 sky(60, 600);

    game.DragAndHold({0, 0}, {0, 1});
    game.Press(sky, 1);
    // The second finger cancels the plan when it touches down, before either finger moves or
    // lifts.
    EXPECT_FALSE(IsBeamShown());
    game.MoveTo(sky + Vec2(40, -20), 1);
    game.Release(1);
    game.Release(0);
    EXPECT_THAT(game.Links(), IsEmpty());
    // The gesture carries on as an ordinary pinch and still changes the zoom.
    EXPECT_GT(View::Current().size, 1);

    // Two fingers that never move end in no drag at all. The next drag must still be a pan.
    game.Press(game.PointOf({0, 0}), 0);
    game.Press(sky, 1);
    game.Release(1);
    game.Release(0);
    const float before = View::Current().position.y;
    // Ends on a star on purpose: a drag that began on the sky pans the map and must buy nothing.
    game.Swipe(sky, game.PointOf({0, 1}));
    EXPECT_NE(View::Current().position.y, before);
    EXPECT_THAT(game.Links(), IsEmpty());
}

}  // namespace
