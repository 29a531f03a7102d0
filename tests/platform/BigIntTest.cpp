/*
 * Checks that whole numbers keep exact values, order and text beyond 64 bits, and that they return
 * to 64 bits when they fit again.
 */
#include "platform/BigInt.h"

#include <gtest/gtest.h>

TEST(BigInt, CrossesTheSixtyFourBitLimitBothWays) {
    const BigInt highest = INT64_MAX;
    const BigInt lowest = INT64_MIN;

    EXPECT_EQ((highest + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((lowest - 1).ToString(), "-9223372036854775809");
    // In 64 bits this quotient would overflow, because the lowest value has no positive
    // counterpart there.
    EXPECT_EQ((lowest / -1).ToString(), "9223372036854775808");
    EXPECT_EQ((highest * highest).ToString(), "85070591730234615847396907784232501249");
    EXPECT_EQ(BigInt(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ((highest + 1).ToInt64(), std::nullopt);
    EXPECT_EQ((highest + 1 - 2).ToInt64(), INT64_MAX - 1);
}

TEST(BigInt, OrdersSmallAndLargeValuesTogether) {
    const BigInt huge = BigInt::Pow(10, 30);
    const BigInt ascending[] = {-huge * 2, -huge, INT64_MIN, -1, 0, INT64_MAX, huge, huge + 1};
    for (size_t i = 0; i < std::size(ascending); ++i) {
        // Comparing every pair both ways, and each value with itself, also checks that the order
        // is consistent across the two sizes.
        for (size_t j = 0; j < std::size(ascending); ++j)
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << ascending[i] << " and " << ascending[j];
    }
}

TEST(BigInt, DividesTowardZero) {
    EXPECT_EQ(BigInt(-1050) / 100, -10);
    EXPECT_EQ(BigInt(-1050) % 100, -50);
    // The exact quotient lies just below -10, so rounding down would give -11.
    EXPECT_EQ((-BigInt::Pow(10, 30) - 7) / BigInt::Pow(10, 29), -10);
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
}

TEST(BigInt, ReadsOnlyDecimalDigits) {
    EXPECT_EQ(BigInt::Parse("-0100000000000000000000"), -BigInt::Pow(10, 20));
    for (const char* text : {"", "-", "+1", "1.0", "1e3", " 1", "0x10", "12a"})
        EXPECT_EQ(BigInt::Parse(text), std::nullopt) << text;
    const std::string most(BigInt::kMostDigits, '9');
    // Leading zeros do not count towards the limit, but one more significant digit is refused.
    EXPECT_EQ(BigInt::Parse("-000" + most), -(BigInt::Pow(10, BigInt::kMostDigits) - 1));
    EXPECT_EQ(BigInt::Parse("1" + most), std::nullopt);
    // The number takes 22 characters, so a width of 23 leaves one space before it.
    EXPECT_EQ(fmt::format("{:>23}", BigInt::FromDouble(-1e20)), " -100000000000000000000");
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
}
