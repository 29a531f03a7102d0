// TAMBERQUILL_MONKEYS, TAMBERQUILL_FIRST_SEED and TAMBERQUILL_MOVES widen the run.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/Content.h"
#include "tests/robustness/Breadth.h"
#include "tests/robustness/Monkey.h"
#include "tests/robustness/Records.h"

using namespace testing;
using enum Monkey::EWorld;

namespace {

class MonkeyPlays : public TestWithParam<int> {};

TEST_P(MonkeyPlays, AndBreaksNothing) {
    const int seed = GetParam(), moves = Breadth("TAMBERQUILL_MOVES", 600);
    // Said beforehand, as a crash would leave no chance to.
    fmt::print("To repeat: TAMBERQUILL_FIRST_SEED={} TAMBERQUILL_MONKEYS=1 TAMBERQUILL_MOVES={}\n", seed, moves);
    // Buffered output would be lost in a crash, and with it the line that tells how to repeat the
    // run.
    std::fflush(stdout);

    constexpr Monkey::EWorld kWorlds[] = {NEW_PLAYER, TRAVELLER, REAL_MAPS};
    // The seed chooses the world too: 1 is a TRAVELLER, 2 gets REAL_MAPS and 3 is a NEW_PLAYER.
    // Reordering kWorlds changes what a reported seed repeats.
    Monkey(seed, kWorlds[seed % std::size(kWorlds)]).Play(moves);
}

const int kFirstSeed = Breadth("TAMBERQUILL_FIRST_SEED", 1);
// Range leaves out its end, so the defaults give the seeds 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlays, Range(kFirstSeed, kFirstSeed + Breadth("TAMBERQUILL_MONKEYS", 12)),
                         PrintToStringParamName());

// It takes hours of play, which only an optimised build gets through in good time.
#ifdef NDEBUG
TEST(Monkey, GetsEverywhereAndStoresNoRecordThatIsSparedDamage) {
    // The names must match what Monkey puts into m_seen: popups, maps, button paths and the first
    // words of achievements. A renamed object stays unseen here and fails the test.
    std::set<std::string> unseen{// Screens
                                 "Window/Accept", "Sheet/Choose", "Settings", "Gallery", "Continents", "OfflineIncome",
                                 "RateUsPanel", "AdsBreak", "AdCard", "EventPanel", "TodaysBoard", "YesterdaysBoard",
                                 "LeaveEventPanel", "ProlongEventPanel", "EventOverPanel",
                                 // Maps
                                 "EUROPE", "ASIA", "USA", "EVENT_MEDIEVAL", "EVENT_MARS", "EVENT_ZOMBIE",
                                 // Deeds
                                 "link", "upgrade", "boost", "second zone", "complete continent", "new name",
                                 "tutorial step 1", "tutorial step 4", "UnlockSectorCanvas/Pay",
                                 "UnlockSectorCanvas/Ad", "Content/WatchAd", "Body/Offer", "OfflineIncome/Multiply",
                                 "ProlongEventPanel/Prolong"};
    std::set<std::string> keys;

    // Stops at the first seed after which nothing is left unseen, and gives up after 1099.
    for (int seed = 1001; seed < 1100 && !unseen.empty(); ++seed) {
        SCOPED_TRACE(fmt::format("Seed {}", seed));
        Monkey monkey(seed, seed % 3 == 0 ? NEW_PLAYER : TRAVELLER);
        monkey.Play(800);
        std::erase_if(unseen, [&](const std::string& a_name) { return monkey.Seen().contains(a_name); });
        fmt::print("Still unseen after seed {}: {}\n", seed, fmt::join(unseen, ", "));
        for (const auto& [key, value] : monkey.Game().StoredValues())
            keys.insert(key);
        keys.erase(Setting("userKeyName"));
    }
    EXPECT_THAT(unseen, IsEmpty());

    // Each stored key must be known to GameRecords or start with "SkyMap". A new record that is
    // missing from that list fails here, whichever seed first stored it.
    for (const Record& record : GameRecords())
        keys.erase(record.StoredKey());
    EXPECT_THAT(keys, Each(StartsWith("SkyMap")));
}
#endif

TEST(Monkey, PlaysTheSameGameFromTheSameSeed) {
    // Each call plays a whole game and copies its results into the tuple before the monkey is
    // destroyed, so the two runs do not overlap. The clock is compared as well, since a stray draw
    // may show in the time spent before it shows in the money.
    const auto outcome = [] {
        Monkey monkey(4, TRAVELLER);
        monkey.Play(200);
        return std::tuple(monkey.Seen(), monkey.Game().Soft(), monkey.Game().clock->Monotonic());
    };
    EXPECT_EQ(outcome(), outcome());
}

}  // namespace
