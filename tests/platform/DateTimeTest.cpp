/*
 * Checks clock readings, text forms and limits of dates, with a driver whose clock and offset from
 * UTC are set by hand.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Driver.h"

using namespace std::chrono_literals;

TEST(DateTime, ReadsTheClockInUtcAndLocally) {
    Driver app;
    app.clock->SetUtc(2024y / 12 / 31, 22h + 45min);
    app.clock->SetUtcOffset(5h + 30min);
    app.Start();

    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2024-12-31T22:45:00Z");
    EXPECT_EQ(DateTime::UtcNow().DayOfYear(), 366);
    // 22:45 plus 5:30 passes midnight, so the local date is already in the next year.
    EXPECT_EQ(DateTime::Now().ToIso(), "2025-01-01T04:15:00+05:30");
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::ParseIso("2024-12-31T19:45:00-03:00"), DateTime::Now());
    // Adding the offset would pass the last moment, so the value stays there.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

TEST(DateTime, ParsesOnlyTextsThatFitThePatternExactly) {
    constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm";
    EXPECT_EQ(DateTime::ParseExact("02/29/2024 23:59", kPattern), DateTime(2024, 2, 29, 23, 59));
    EXPECT_EQ(DateTime(987, 6, 5, 4, 3).Format(kPattern), "06/05/0987 04:03");
    // Beside impossible dates, this refuses missing zeros, other separators, text left over and a
    // sign in place of a digit.
    for (const char* text : {"", "02/29/2023 23:59", "13/01/2024 00:00", "01/01/2024 24:00", "01/01/0000 00:00",
                             "1/1/2024 00:00", "01-01-2024 00:00", "01/01/2024 00:00:00", "01/01/2024 -1:00"})
        EXPECT_EQ(DateTime::ParseExact(text, kPattern), std::nullopt) << text;
}

TEST(DateTime, IsoTextKeepsEveryTickAndTheKind) {
    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2024-03-04T05:06:10.01Z"})
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    // A tick is 100 nanoseconds, so 190 nanoseconds are 1.9 ticks, and the rest is cut off rather
    // than rounded.
    EXPECT_EQ(DateTime::ParseIso("1970-01-01T00:00:00.00000019Z")->Ticks(), 621'355'968'000'000'001);
    for (const char* text : {"2024-03-04", "2024-03-04T05:06:07.", "2024-03-04T05:06:07Zx", "2024-03-04T05:06:07+5"})
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
}

TEST(DateTime, AbsurdValuesStopAtTheLimits) {
    const DateTime moment(2024, 1, 1);
    EXPECT_EQ(moment.AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(moment.AddSeconds(-INFINITY), DateTime());
    // Not-a-number has no direction in which to stop, so the moment stays unchanged.
    EXPECT_EQ(moment.AddSeconds(NAN), moment);
    // The smallest span cannot be negated in 64 bits, so subtracting it must not be done by adding
    // its opposite.
    EXPECT_EQ(moment - TimeSpan(INT64_MIN), DateTime::MaxValue());
    // The gap is one tick short of 3,652,059 days, and whole days are cut towards zero.
    EXPECT_EQ((DateTime() - DateTime::MaxValue()).Days(), -3'652'058);
}
