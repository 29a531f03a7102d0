// Ends that nobody hears of: the process dies after minutes of play, its window focused all along.

#include <gmock/gmock.h>

#include "game/flow/SaveControl.h"
#include "game/flow/SkySave.h"
#include "platform/Json.h"
#include "tests/robustness/Records.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;

namespace {

/// The play that a kill may cost.
constexpr double kMostSecondsLost = 60;

/// Seconds of play before the kill, from a minute and a half to four minutes.
class UnheardEnds : public TestWithParam<int> {};

TEST_P(UnheardEnds, LoseAtMostAMinuteOfPlay) {
    GameDriver game;
    const Envelopes envelopes{game.ContentFiles()};
    game.ReplaceStoredValues(envelopes.SealAll({}));
    game.StartOn(ThreeStarsInARow(/*apart=*/0.5f), /*soft=*/1000);
    game.Drag({0, 0}, {0, 1});

    // The wallet only grows from here on, as carts arrive.
    std::vector<BigInt> softBySecond{game.Soft()};
    for (int second = 1; second <= GetParam(); ++second) {
        game.Advance(1);
        softBySecond.push_back(game.Soft());
    }
    ASSERT_GT(softBySecond.back(), softBySecond.front());
    game.Kill();

    const SkySave stored =
        FromJson<SkySave>(envelopes.Open(game.StoredValues(), SaveControl::MapKey(EGameMode::EUROPE)));
    ASSERT_THAT(stored.userSectors, SizeIs(1));
    EXPECT_THAT(stored.userSectors[0]->stars[0]->connectedStars, ElementsAre(StarSectorPair{0, 1}));
    EXPECT_GE(stored.softNum.amount, softBySecond.at(GetParam() - static_cast<int>(kMostSecondsLost)));
}

INSTANTIATE_TEST_SUITE_P(AfterSeconds, UnheardEnds, Values(95, 130, 245));

}  // namespace
