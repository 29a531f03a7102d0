/*
 * Checks drawing rewards from weighted boxes, opening bundles of boxes, and listing what a box can
 * give. The boxes are authored once in the fixture, with deliberate oddities: a zero weight, an
 * entry without an item, a box without weights and an empty box. Random results are checked over
 * many draws.
 */
#include "toolkit/progression/GACHA.h"

#include <map>
#include <set>

#include "tests/toolkit/progression/ProgressionFixture.h"

using namespace Orlix;
using testing::ElementsAre;

namespace {

class Gacha : public ProgressionFixture {
protected:
    Gacha() {
        gacha.Init(*Author<GachaConfigSO>(R"({
            "boxes": [
                {"id": "MIXED", "rewards": [
                    {"weight": 1, "item": {"type": "Resource", "id": "GEM", "amount": 1, "max": 3}},
                    {"weight": 0, "item": {"type": "Resource", "id": "GEM", "amount": 2, "max": 8}},
                    {"weight": 3},
                    {"weight": 6, "item": {"type": "Resource", "id": "SOFT", "amount": 2, "max": 5}}]},
                {"id": "WEIGHTLESS", "rewards": [{"item": {"type": "Resource", "id": "KEY", "amount": 1, "max": 9}}]},
                {"id": "EMPTY"}],
            "multiBoxes": [{"id": "BUNDLE", "boxes": [{"id": "UNKNOWN", "amount": 1},
                                                      {"id": "WEIGHTLESS", "amount": 2, "max": 5}]}]})"));
    }

    GACHA& gacha = Make<GACHA>();
};

}  // namespace

// The weights add up to 10, so 10,000 draws should give about 1,000 GEM and 6,000 SOFT; the
// tolerances are some five standard deviations wide. GEM amounts stop at 3 because the entry
// reaching 8 has weight 0. Here the maximum is included.
TEST_F(Gacha, DrawsByWeightWithinTheRangeOfAmounts) {
    std::map<std::string, int> wins;
    std::map<std::string, std::set<int>> amounts;
    const std::vector<Item> rewards = gacha.OpenBox("MIXED", 10'000).value();
    for (const Item& reward : rewards) {
        ++wins[reward.id];
        amounts[reward.id].insert(reward.amount);
    }

    EXPECT_NEAR(wins["GEM"], 1000, 150);
    EXPECT_NEAR(wins["SOFT"], 6000, 250);
    EXPECT_THAT(amounts["GEM"], ElementsAre(1, 2, 3));
    EXPECT_THAT(amounts["SOFT"], ElementsAre(2, 3, 4, 5));
    // A drawn reward has a settled amount, so its range is cleared.
    EXPECT_EQ(rewards.front().max, 0);
}

// Unlike reward amounts, the number of boxes excludes its maximum: 2 to 5 opens 2, 3 or 4. The
// unknown box adds nothing.
TEST_F(Gacha, AMultiBoxNeverOpensItsMaximum) {
    std::set<size_t> counts;
    for (int i = 0; i < 100; ++i)
        counts.insert(gacha.OpenMultiBox("BUNDLE").size());
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
}

TEST_F(Gacha, ShowsEachPossibleRewardOnceWithItsWidestRange) {
    // GEM's ranges 1 to 3 and 2 to 8 merge into 1 to 8, zero weight notwithstanding; the entry
    // without an item is left out.
    EXPECT_THAT(gacha.GetPossibleReward("MIXED").value(),
                ElementsAre(Item{"Resource", "GEM", 1, 8}, Item{"Resource", "SOFT", 2, 5}));
    EXPECT_EQ(gacha.GetPossibleReward("EMPTY"), std::nullopt);
}

TEST_F(Gacha, OnlyBadlyAuthoredBoxesAreLogged) {
    EXPECT_EQ(gacha.OpenBox("mixed", 1), std::nullopt);
    EXPECT_TRUE(gacha.OpenMultiBox("UNKNOWN").empty());
    EXPECT_TRUE(gacha.OpenBox("EMPTY", 1)->empty());
    // With no weights to draw by, the entry is returned as authored, its range still unsettled.
    EXPECT_THAT(gacha.OpenBox("WEIGHTLESS", 1).value(), ElementsAre(Item{"Resource", "KEY", 1, 9}));
    // Loading the configuration is enough to log the last two errors.
    Author<GachaConfigSO>("{}");
    Author<GachaConfigSO>(R"({"boxes": [{"id": "A"}, {"id": "A"}]})");

    EXPECT_THAT(app.log.Errors(), ElementsAre("Rewards are null!", "Couldn't generate reward by weight!",
                                              "GACHA boxes config is empty!", "Unable to adddd box data! A"));
}
