/*
 * Pins down the number conversions at their edges: text to int, rounding to an integer, and
 * rounding to a 40-bit significand. Input out of range raises an exception of its own kind in each
 * of the three.
 */
#include "Numbers.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(StrToInt, ReadsSignedDecimals) {
    EXPECT_EQ(StrToInt("-18"), -18);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("  42"), 42);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so the lowest value has no
    // plain int literal.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    int value = 0;
    EXPECT_TRUE(TryStrToInt(" -18", value));
    EXPECT_EQ(value, -18);
}

TEST(StrToInt, RaisesTheConversionErrorForAnythingElse) {
    // Blanks are accepted in front of a number but not behind it, and one past the highest int is
    // refused rather than wrapped.
    for (const char* text : {"", " ", "-", "1.5", "12a", "0.5", "2147483648", "99999999999999999999", "1 "}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToInt(text), EConvertError);
        int value = 7;
        EXPECT_FALSE(TryStrToInt(text, value));
        // A failed attempt leaves the caller's value as it was.
        EXPECT_EQ(value, 7);
    }
    try {
        StrToInt("x");
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "'x' is not a valid integer value");
    }
}

TEST(Round, HalvesGoToEven) {
    const struct {
        long double x;
        std::int64_t expected;
    } cases[] = {{0.5L, 0},   {1.5L, 2},    {2.5L, 2},   {-0.5L, 0},
                 {-1.5L, -2}, {2.4999L, 2}, {-2.6L, -3}, {1e15L + 0.5L, 1000000000000000}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x), c.expected) << static_cast<double>(c.x);
    EXPECT_THROW(Round(1e30L), EInvalidOp);
}

TEST(RoundToReal48, KeepsFortySignificantBitsWithHalvesAwayFromZero) {
    // 1 + 2^-40 is exactly half a unit of the 40th bit: away from zero.
    EXPECT_EQ(RoundToReal48(1.0L + 0x1p-40L), 1.0L + 0x1p-39L);
    EXPECT_EQ(RoundToReal48(-(1.0L + 0x1p-40L)), -(1.0L + 0x1p-39L));
    // Between 1 and 2 the 40th bit is worth 2^-39, so 2^-41 is a quarter of it and is dropped.
    EXPECT_EQ(RoundToReal48(1.0L + 0x1p-41L), 1.0L);
    EXPECT_EQ(RoundToReal48(1.0L + 0x1p-39L), 1.0L + 0x1p-39L);
    // 0.1 needs more than 40 bits; the result differs from the double.
    const long double tenth = RoundToReal48(0.1L);
    EXPECT_NE(static_cast<double>(tenth), 0.1);
    EXPECT_NEAR(static_cast<double>(tenth), 0.1, 1e-12);
    EXPECT_EQ(RoundToReal48(0), 0);
    // Too small a value becomes zero quietly, while too large a one raises.
    EXPECT_EQ(RoundToReal48(0x1p-130L), 0);
    EXPECT_THROW(RoundToReal48(0x1p127L), EOverflow);
}

} // namespace
