/*
 * Checks the conversions between bytes and fractions in both directions: exact round trips over
 * the accepted bytes first, then the clamping of fractions that lie outside the range.
 */
#include <gtest/gtest.h>

#include "model/FractionBytes.h"

TEST(FractionBytes, every_unit_byte_round_trips)
{
    for (int b = 0; b <= 255; ++b)
        EXPECT_EQ(UnitFractionToByte(ByteToUnitFraction(static_cast<std::uint8_t>(b))), b);
}

TEST(FractionBytes, every_signed_byte_round_trips)
{
    // The signed scale ends at 248, not 255: 124 is exactly zero, which leaves 124 steps on either
    // side.
    for (int b = 0; b <= 248; ++b)
        EXPECT_EQ(SignedFractionToByte(ByteToSignedFraction(b)), b);
}

TEST(FractionBytes, values_outside_the_range_are_held_to_it)
{
    EXPECT_EQ(UnitFractionToByte(-0.5f), 0);
    EXPECT_EQ(UnitFractionToByte(7.0f), 255);
    EXPECT_EQ(SignedFractionToByte(-3.0f), 0);
    EXPECT_EQ(SignedFractionToByte(2.0f), 248);
    EXPECT_FLOAT_EQ(ByteToSignedFraction(0), -1.0f);
    EXPECT_FLOAT_EQ(ByteToSignedFraction(124), 0.0f);
    EXPECT_FLOAT_EQ(ByteToSignedFraction(248), 1.0f);
}
