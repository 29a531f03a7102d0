/*
 * Checks small calculations of the game by their results: short amounts, number sequences, angles,
 * event dates, star looks and the rotation of events. Most are plain calls on values; the rotation
 * also needs a started driver, whose clock sets the date.
 */
#include <gmock/gmock.h>

#include "game/events/EventsConfig.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/UpgradeConfig.h"
#include "tests/support/Driver.h"

using namespace Nerin;
using namespace Nerin::NerinExtra;

namespace {

// Digits are dropped, not rounded, so 1299999 gives 1.2 M. Letter names start at 16 digits with AA
// and go up one letter per three digits, so 69 digits reach AR; one digit more has no name. Empty
// text gives -1, and amounts under a thousand keep a trailing space.
TEST(ShortAmounts, CutDigitsAndNameTheMagnitude) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "-1"},
        {"7", "7 "},
        {"999", "999 "},
        {"1000", "1.00 K"},
        {"1239", "1.23 K"},
        {"12399", "12.3 K"},
        {"100000", "100.0 K"},
        {"1299999", "1.2 M"},
        {"-7900", "-7.90 K"},
        {"-1299999", "-1.2 M"},
        {std::string(16, '4'), "4.4 AA"},
        {std::string(69, '9'), "999.9 AR"},
        {std::string(70, '9'), "9.9  o_O"},
    };
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(GetBigNumWithPrefix(digits), text);
}

TEST(Sequences, StartAsThePricesExpect) {
    // An exponent below one does not divide: Pow(3, -1) gives the base itself, 3.
    EXPECT_EQ(Pow(2, 0), 1);
    EXPECT_EQ(Pow(3, -1), 3);
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(5), 120);
    // This sequence starts with 1 at index 0, not with 0, so index 6 gives 8.
    for (const auto& [n, number] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 2}, {6, 8}})
        EXPECT_EQ(Fibonacci(n), number) << n;
}

TEST(Angles, AreMeasuredFromStraightDown) {
    // Adding 1 to both coordinates makes the offset from {1, 1} equal to the listed direction. The
    // differing depth of 5 must not matter, and two equal points give 0.
    for (const auto& [to, degrees] : {std::pair{Vec2(0, -1), 0}, {{1, 0}, 90}, {{-1, 0}, -90}, {{0, 1}, 180}, {{}, 0}})
        EXPECT_NEAR(GetAngleOn2D({1, 1, 0}, {to + 1.f, 5}).z, degrees, 1e-3);
    // To the last digit of a float, which a single-precision arc cosine misses for these two.
    EXPECT_EQ(GetAngleOn2D({}, {0.3f, 0.4f, 0}).z, 143.130096f);
    EXPECT_EQ(GetAngleOn2D({}, {-0.5f, -0.1f, 0}).z, -78.6900711f);
}

TEST(EventTimes, ParseOnlyInTheirOwnForm) {
    EXPECT_EQ(ParseDateTime("12/31/2024 23:59:59"), DateTime(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(ParseDateTime("2024-12-31"), DateTime::MinValue());
}

TEST(StarLooks, FallBackToTheFirstLevel) {
    // The level is the index. Level 1 finds a scale of 0, which counts as unset, and level 3 is
    // past the end; both get entry 0 with 1.1.
    const UpgradeConfig config{.upgradeVisualsParams = {{1.1f}, {0}, {1.4f}}};
    for (const auto& [level, scale] : {std::pair{1, 1.1f}, {2, 1.4f}, {3, 1.1f}})
        EXPECT_EQ(config.GetUpgradeData(level)->scaleMultiplier, scale) << level;
}

TEST(EventRotation, TurnsWithTheDayOfTheYear) {
    using namespace std::chrono;
    Driver driver;
    driver.Start();
    const EventsConfig calendar{.possibleEvents = std::vector<EventData>(3), .possibleTimes = {{1, 2}, {3, 4}}};

    // The day of the year modulo three events picks the entry: January 1 gives 1 and January 3
    // gives 0. The day before January 1 is day 365 of the old year, so yesterday's index there is
    // 365 % 3 = 2.
    for (const auto& [date, today, yesterday] : {std::tuple{2026y / 1 / 1, 1, 365 % 3}, {2026y / 1 / 3, 0, 2}}) {
        driver.clock->SetUtc(date);
        EXPECT_EQ(calendar.GetEventData(), &calendar.possibleEvents[today]);
        EXPECT_EQ(calendar.GetYesterdayEvent(), &calendar.possibleEvents[yesterday]);
    }
    EXPECT_EQ(EventsConfig().GetEventData(), nullptr);
    EXPECT_EQ(calendar.GetTimeRangeForEvent(EGameMode::EVENT_MARS), Vec2Int(3, 4));
    EXPECT_EQ(calendar.GetTimeRangeForEvent(EGameMode::EVENT_ZOMBIE), Vec2Int(0));
    EXPECT_EQ(calendar.GetTimeRangeForEvent(EGameMode::ASIA), Vec2Int(0));
}

}  // namespace
