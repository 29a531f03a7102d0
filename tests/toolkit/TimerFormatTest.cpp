/*
 * Compares the output of the TimerFormat styles for the same moments, then checks when new unit
 * letters are accepted. The postfixes are shared by all calls, so each test starts its own Driver
 * first.
 */
#include "toolkit/core/TimerFormat.h"

#include <gtest/gtest.h>

#include "tests/support/Driver.h"

using Orlix::TimerFormat;

TEST(TimerFormat, ChoosesItsUnits) {
    Driver app;
    app.Start();
    const struct {
        double seconds;
        const char *oneDigit, *zeroesFree, *brief, *full, *clock;
    } cases[] = {
        {0, "0s", "0m 0s", "00m 00s", "00h 00m 00s", "00:00"},
        {59.9994, "59s", "0m 59s", "00m 59s", "00h 00m 59s", "00:59"},
        {59.9996, "1m", "1m 0s", "01m 00s", "00h 01m 00s", "01:00"},
        {3725, "1h", "1h 2m", "01h 02m", "01h 02m 05s", "01:02:05"},
        {100 * 86400 + 61, "100d", "100d 0h", "100d 00h", "100d 00h 01m 01s", "100:00:01:01"},
    };
    // Seconds are rounded to milliseconds and then cut: 59.9994 stays at 59, while 59.9996 becomes
    // a full minute.
    for (const auto& expected : cases) {
        EXPECT_EQ(TimerFormat::OneDigitTime(expected.seconds), expected.oneDigit);
        EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(expected.seconds), expected.zeroesFree);
        EXPECT_EQ(TimerFormat::ShortTime(expected.seconds), expected.brief);
        EXPECT_EQ(TimerFormat::LongTime(expected.seconds), expected.full);
        EXPECT_EQ(TimerFormat::TimeWithoutLocale(expected.seconds), expected.clock);
    }
}

TEST(TimerFormat, TakesNewPostfixesOnlyWhenThereAreEnough) {
    Driver app;
    app.Start();
    TimerFormat::SetTimePostfixes({"д", "ч", "м", "с", "spare"});
    // Three are too few for four units, so the whole list is refused and the earlier letters stay.
    // Of the five before, the spare one is ignored.
    TimerFormat::SetTimePostfixes({"a", "b", "c"});
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(TimerFormat::LongTime(90061), "01д 01ч 01м 01с");
}
