// The game's balance, held to its targets by a player who earns everything. Each test prints its times; after a change
// to the balance or a map, try other players too, with --gtest_random_seed=N.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/events/EventsController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "game/skymap/SkyMap.h"
#include "tests/playthrough/Player.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;
using enum EGameMode;

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// Both ends count as within.
auto Between(double a_least, double a_most) {
    return AllOf(Ge(a_least), Le(a_most));
}

// Gives each test its own game and player, built from the same seed. Whatever a test expects for
// itself, the teardown also demands that no rewarded ad was shown and no error logged.
class Playthrough : public Test {
protected:
    Playthrough() { game.frameSeconds = 0.1; }

    void TearDown() override {
        fmt::print("{}", Tabulate(player.Diaries()));
        EXPECT_EQ(game.vendors.mediation->rewarded->shows, 0);
        EXPECT_THAT(game.log.Errors(), IsEmpty());
        // Comes after the checks above so that their failures get a picture too.
        if (HasFailure() && Application::IsRunning()) {
            const std::string picture = fmt::format("{}playthrough-{}.png", TempDir(), Seed());
            game.SaveScreenshot(picture);
            fmt::print("Seed {}. The last screen is in {}\n", Seed(), picture);
        }
    }

    // It is 0 when no seed is given, so plain runs meet the same player each time.
    static int Seed() { return GTEST_FLAG_GET(random_seed); }
    // Read from the diary, so it changes only after a purchase has been written up, while
    // IsComplete asks the map itself.
    bool HasOpenedTheNext() const { return player.CurrentDiary().openedNext.has_value(); }
    bool IsComplete() const { return game.Controller().SkyMap->CalculateProgressPercent() == 100; }

    /// Plays in sittings of that length, with a night between them, which must lose nothing.
    void PlayInSittings(double a_seconds, const std::function<bool()>& a_bDone) {
        while (true) {
            // Measured in the diary's seconds, which leave out the nights. A sitting of 2400 s
            // begun at 5000 ends with the first purchase that brings the diary to 7400 or more.
            const double end = player.CurrentDiary().seconds + a_seconds;
            player.PlayUntil([&] { return a_bDone() || player.CurrentDiary().seconds >= end; });
            if (a_bDone())
                return;

            // A function, because the controller must be looked up again after the break. These
            // three must come back exactly equal, while money and countries may have grown.
            const auto state = [&] { return std::tuple(game.Links(), game.Keys(), game.Controller().BoostCoeffs()); };
            const auto before = state();
            const std::vector<std::string> owned = game.Owned();
            const BigInt money = game.Soft();
            player.TakeABreak(9 * kHour);
            ASSERT_EQ(state(), before);
            ASSERT_GE(game.Soft(), money);
            // A start gives away a country of a zone that was bought but not yet entered.
            ASSERT_THAT(game.Owned(), IsSupersetOf(owned));
        }
    }

    // Must stay above the player, which keeps a reference to it and sets its seed while being
    // built.
    GameDriver game{GameDriver::EPrices::SHIPPED};
    Player player{game, static_cast<std::uint64_t>(Seed())};
};

TEST_F(Playthrough, TheFirstContinentKeepsANewPlayerBusy) {
    player.Install();
    player.PlayUntil([&] { return HasOpenedTheNext(); });

    const Diary& europe = player.CurrentDiary();
    EXPECT_EQ(europe.waits.at(0), 0) << "The first link is bought with the starting money";
    EXPECT_LE(europe.completions.at(0), 2 * kMinute);
    EXPECT_LE(europe.completions.at(1), 5 * kMinute);
    EXPECT_THAT(europe.openedNext, Optional(Between(30 * kMinute, 90 * kMinute)));
    EXPECT_LT(europe.ShareOfWaitsOver(30), 0.05);

    // With 7 countries completed, this asks for at least 7 upgrades and, as the halving drops the
    // remainder, 3 boosts.
    const int countries = std::ssize(europe.completions);
    EXPECT_GE(europe.upgrades, countries) << "Upgrades do not pay";
    EXPECT_GE(europe.boosts, countries / 2) << "Boosts do not pay";
    EXPECT_GT(game.vendors.mediation->inter->shows, 0);
    // The player starts with the tutorial switched on, so ordinary play has to bring it to its
    // end.
    EXPECT_EQ(game.TryFind("Tutorial"), nullptr);
}

// Wins one event on each of three days, entering from Asia and returning there. The day's break
// between them must bring a different event each time, as the closing check wants each of the
// three exactly once, in whatever order.
TEST_F(Playthrough, EachEventIsWonWithALittleTimeToSpare) {
    player.Install();
    player.PlayUntil([&] { return HasOpenedTheNext(); });
    player.TravelTo(ASIA);

    std::vector<EGameMode> won;
    for (int day = 0; day < 3; ++day) {
        player.TakeABreak(kDay);
        player.EnterEvent();
        // A copy taken before play, so the figures below do not hang on what the controller holds
        // once the event is won.
        const EventData event = game.Controller().eventsController->CurrentEvent();
        SCOPED_TRACE(EnumName(event.mode));
        player.PlayUntil([&] { return IsComplete(); });
        won.push_back(event.mode);

        const BestEventData result = game.Controller().User().bestEventData.value();
        const double used = result.userBestTime;
        // An event of 3600 s won in 2700 leaves 0.25. The bounds below thus ask for a win within
        // 65 to 90% of the time.
        const double left = 1 - used / event.secondsToFinish;
        const int baseTime = Configs::GetTimeRangeForEvent(event.mode).x;
        fmt::print("{}: {} s of {}, {:.0f}% left; the leaderboard's base time is {} s\n", EnumName(event.mode), used,
                   event.secondsToFinish, 100 * left, baseTime);
        EXPECT_EQ(result.completedSectors, event.totalSectors);
        EXPECT_THAT(left, Between(0.10, 0.35));
        // For a base time of 2700 s, the player's own time has to lie between 2250 and 3375 s.
        EXPECT_THAT(baseTime / used, Between(0.8, 1.2));

        game.Advance(2);  // The popup that celebrates it is a second in coming.
        player.LeaveEvent();
        ASSERT_EQ(GameInstance::Mode(), ASIA);
    }
    EXPECT_THAT(won, UnorderedElementsAre(EVENT_MEDIEVAL, EVENT_MARS, EVENT_ZOMBIE));
}

TEST_F(Playthrough, AllSixContinentsAreCompleted) {
    constexpr double kSitting = 40 * kMinute;
    constexpr EGameMode kContinents[] = {EUROPE, ASIA, USA, SOUTH_AMERICA, CANADA, AFRICA};
    game.frameSeconds = 1.0 / 3;  // The longest that the game takes. It slows the stars by a tenth.

    // On to each new continent as soon as it opens, then round again for what is left.
    player.Install();
    for (const EGameMode continent : kContinents) {
        // Install has already begun in Europe.
        if (continent != EUROPE)
            player.TravelTo(continent);
        // A failed ASSERT inside PlayInSittings only returns from that function; this wrapper
        // makes it end the test as well.
        ASSERT_NO_FATAL_FAILURE(PlayInSittings(kSitting, [&] { return HasOpenedTheNext(); }));
    }
    for (const EGameMode continent : kContinents) {
        player.TravelTo(continent);
        ASSERT_NO_FATAL_FAILURE(PlayInSittings(kSitting, [&] { return IsComplete(); }));
    }

    // One more launch, so that the progress checked next is what the game has kept, for all the
    // continents and not just the last one played.
    player.TakeABreak(kDay);
    for (const EGameMode continent : kContinents)
        EXPECT_EQ(game.Controller().User().uData.continentsData.at(continent), 100) << EnumName(continent);
    for (const Diary& diary : player.Diaries()) {
        SCOPED_TRACE(EnumName(diary.mode));
        EXPECT_EQ(diary.waits.at(0), 0) << "The first link is bought with the starting money";
        // Adds up both visits to the continent without the nights, which leaves room for about six
        // sittings of 40 minutes.
        EXPECT_LE(diary.seconds, 4 * kHour);
        EXPECT_LT(diary.ShareOfWaitsOver(30), 0.15);
    }
}

}  // namespace
