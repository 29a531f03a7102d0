/*
 * Checks a road on which points gain levels along a curve a*n*n + b*n + c, and levels leave
 * rewards to claim. The road saves itself as progress and claims change it, so tests simply load
 * it again to see what was kept. Levels are never taken away, whether points drop or the curve
 * changes.
 */
#include "toolkit/progression/TrophyRoad.h"

#include <climits>

#include "tests/toolkit/progression/ProgressionFixture.h"

using namespace Orlix;
using testing::ElementsAre;

namespace {

class TrophyRoads : public ProgressionFixture {
protected:
    TrophyRoad Load(const std::string& a_curve = R"({"a": 10})") {
        return TrophyRoadStatics::Load(Author<TrophyRoadConfig>(
                                           R"({"saveKey": "Road", "rewards": [{}, {"id": "ONE"}, {"id": "TWO"}],
                                               "requirements": )" +
                                           a_curve + "}"))
            .value();
    }
};

}  // namespace

TEST_F(TrophyRoads, PointsGainLevelsWhoseRewardsAreClaimedOnce) {
    TrophyRoad road = Load();
    std::vector<int> gains;
    road.e_onTrophyRoadProgress.Add(
        Unowned([&](int, int a_gained, LevelProgress, const std::vector<int>&) { gains.push_back(a_gained); }));
    // With a = 10, level 2 needs 40 points and level 3 needs 90, so 45 points gain two levels and
    // lie (45 - 40) / (90 - 40) = 0.1 of the way to the next.
    EXPECT_EQ(road.UpdateProgress(45), 2);
    EXPECT_EQ(road.currentProgress, (LevelProgress{40, 45, 90}));
    EXPECT_EQ(TrophyRoadStatics::NormalizedProgress(road.currentProgress), 0.1f);
    road.UpdateProgress(45);
    // Fewer points keep level 3 and are announced as a gain of 0.
    road.SetProgress(5);
    EXPECT_THAT(gains, ElementsAre(2, 1, 0));

    Item reward;
    EXPECT_TRUE(road.ClaimReward(2, reward));
    EXPECT_EQ(reward.id, "TWO");

    app.Restart();
    road = Load();
    EXPECT_EQ(ToJson(road), R"({"currentLevel":3,"currentProgress":{"x":90,"y":5,"z":160},"unclaimedReward":[1,3]})");
    // Level 3 lies past the end of the reward list: it is shown as an empty item and cannot be
    // claimed.
    EXPECT_THAT(road.GetUnclaimedRewards(), ElementsAre(Item{.id = "ONE"}, Item()));
    EXPECT_FALSE(road.ClaimReward(2, reward));
    EXPECT_FALSE(road.ClaimReward(3, reward));
}

TEST_F(TrophyRoads, PointsBeyondTheTopOfACurveGainNoLevel) {
    TrophyRoad road = Load(R"({"a": -1, "b": 10})");  // Never above 25.
    EXPECT_EQ(road.SetProgress(16), 2);
    // The curve peaks at n = 5 with 25 points, so no level matches 26 and the level stays as it
    // was.
    EXPECT_EQ(road.SetProgress(26), 0);
    EXPECT_EQ(road.currentLevel, 2);
}

TEST_F(TrophyRoads, ASteeperCurveTakesNoLevelAway) {
    Load().SetProgress(95);
    TrophyRoad road = Load(R"({"a": 100})");
    // On the new curve 170 points are worth level 1, below the 3 already reached.
    EXPECT_EQ(road.SetProgress(170), 0);
    EXPECT_EQ(road.currentLevel, 3);
}

TEST_F(TrophyRoads, BoundsRoundHalvesToEven) {
    const TrophyRoadConfig line{.requirements = {.b = 1, .c = 0.5f}};
    // The bounds 2.5 and 3.5 round to 2 and 4.
    EXPECT_EQ(line.GetLevelBoundsVec3(2), (LevelProgress{2, 2, 4}));
    EXPECT_EQ(line.requirements.GetPositiveRootFor(3), 2.5f);
}

TEST_F(TrophyRoads, AnInvalidRecordStartsAfreshAndAMissingConfigurationGivesNothing) {
    app.Prefs().SetString("Road", R"({"currentLevel": -1, "currentProgress": {"y": 99}})");
    // A negative level invalidates the whole record, so its 99 points are dropped as well.
    EXPECT_EQ(Load().currentProgress, (LevelProgress{0, 0, 10}));

    EXPECT_FALSE(TrophyRoadStatics::Load(nullptr));
    EXPECT_FALSE(TrophyRoadStatics::New(nullptr));
    EXPECT_THAT(app.log.Errors(), ElementsAre("Something went wrong!", "Unable to init Trophy road! Please fix it!"));
}

TEST_F(TrophyRoads, NoPointsClimbHigherThanTheTop) {
    EXPECT_EQ(Load(R"({"b": 1})").SetProgress(INT_MAX), TrophyRoad::kTopLevel);

    // A damaged record.
    app.Prefs().SetString("Road", R"({"currentLevel": 1, "currentProgress": {"x": 1, "y": 2147483647, "z": 2},
                                          "unclaimedReward": [1]})");
    TrophyRoad road = Load(R"({"b": 1})");  // A level a point: the points alone would make 2^31 levels.

    // Loading catches up with the points in the record but stops at the top, adding the missing
    // levels to the unclaimed list.
    EXPECT_EQ(road.currentLevel, TrophyRoad::kTopLevel);
    EXPECT_EQ(road.currentProgress, (LevelProgress{10'000, INT_MAX, 10'001}));
    EXPECT_EQ(road.unclaimedReward.size(), 10'000u);
    EXPECT_EQ(road.unclaimedReward.back(), 10'000);
    Item reward;
    EXPECT_TRUE(road.ClaimReward(2, reward));
    // The points already stand at INT_MAX, so adding one must not overflow.
    EXPECT_EQ(road.UpdateProgress(1), 0);

    app.Restart();
    road = Load(R"({"b": 1})");
    EXPECT_EQ(road.unclaimedReward.size(), 9'999u);
    EXPECT_EQ(road.SetProgress(INT_MAX), 0);
}
