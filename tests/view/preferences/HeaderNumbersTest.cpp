/*
 * Checks that header fields accept only plain whole numbers from 0 to a given maximum, and that
 * the refusal text states the limit.
 */
#include "view/preferences/HeaderNumbers.h"

#include <gtest/gtest.h>

TEST(HeaderNumbers, OnlyWholeNumbersWithinTheRangeAreRead)
{
    struct Case
    {
        const char* text;
        int maximum;
        std::optional<std::uint8_t> expected;
    };
    // Both limits are inclusive. Blanks, signs and trailing letters refuse the whole text, so
    // "12a" is not read as 12.
    const Case cases[] = {
        {"255", 255, 255},          {"0", 255, 0},
        {"256", 255, std::nullopt}, {"-1", 255, std::nullopt},
        {"", 255, std::nullopt},    {"12a", 255, std::nullopt},
        {" 12", 255, std::nullopt}, {"1000", 255, std::nullopt},
        {"8", HighestVariant, 8},   {"9", HighestVariant, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadHeaderNumber(c.text, c.maximum), c.expected) << '"' << c.text << '"';
}

TEST(HeaderNumbers, VariantRefusalNamesTheHighestVariant)
{
    EXPECT_EQ(VariantRefusal(), "Variant must be a number between 0 and 8.");
}
