/*
 * Pins down the shared converters between typed field values and text. Formatters are run from
 * tables of cases through one helper, which sets the byte display and supplies a gene of the
 * wanted generation before it compares the text. Parsers take text alone and are read back with
 * the exact type they promise, so a wrong result type throws. Both directions answer unusable
 * input with a plain default such as "0", "No" or an empty text instead of failing.
 */
#include "registry/FieldValueConverters.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/ProbeGene.h"
#include "support/ScopedSettings.h"

namespace
{

using Formatter = std::string (*)(const std::any&, const Gene*);

// One formatter call and the text it must give. The value's exact type counts, so the literals in
// the tables are written with their type: 0.5f and 0.5 are different cases.
struct FormatCase
{
    const char* name;
    Formatter formatter;
    std::any value;
    bool bytes;
    // Generation of the gene's genome; 0 = no gene.
    int generation;
    std::string expected;
};

void ExpectFormats(const FormatCase& c)
{
    // The scoped settings come first, so that the byte display chosen for one case ends with that
    // case and can't leak into the next.
    ScopedSettings settings;
    settings.ShowBytesInsteadOfFloats(c.bytes);
    const PlacedProbe probe = MakePlacedProbe(c.generation);
    // Generation 0 hands the formatter a null gene, which tests the path where no genome can be
    // asked for its generation.
    const Gene* gene = c.generation == 0 ? nullptr : probe.gene;
    EXPECT_EQ(c.formatter(c.value, gene), c.expected) << c.name;
}

TEST(FieldValueConverters, plain_values_format_and_foreign_values_fall_back)
{
    // A value of a type the formatter doesn't handle gives that formatter's default, without
    // conversion: an int 7 shows as "0" in the byte formatter. A byte fraction divides by 255, so
    // 128 shows as 0.502.
    const FormatCase cases[] = {
        {"byte", FormatByteFieldValue, std::uint8_t{255}, false, 0, "255"},
        {"byte given int", FormatByteFieldValue, std::int32_t{7}, false, 0, "0"},
        {"byte given nothing", FormatByteFieldValue, std::any(), false, 0, "0"},
        {"uint16", FormatUInt16FieldValue, std::uint16_t{65535}, false, 0, "65535"},
        {"uint16 given byte", FormatUInt16FieldValue, std::uint8_t{3}, false, 0, "0"},
        {"int", FormatIntFieldValue, std::int32_t{-5}, false, 0, "-5"},
        {"bool true", FormatBoolFieldValue, true, false, 0, "Yes"},
        {"bool false", FormatBoolFieldValue, false, false, 0, "No"},
        {"bool given byte", FormatBoolFieldValue, std::uint8_t{1}, false, 0, "No"},
        {"text", FormatTextFieldValue, std::string("verb"), false, 0, "verb"},
        {"text given int", FormatTextFieldValue, std::int32_t{1}, false, 0, ""},
        {"fraction of byte", FormatByteFractionFieldValue, std::uint8_t{128}, false, 0, "0.502"},
        {"fraction of byte raw", FormatByteFractionFieldValue, std::uint8_t{128}, true, 0, "128"},
        {"fraction given float", FormatByteFractionFieldValue, 0.5f, false, 0, "0.000"},
    };
    for (const FormatCase& c : cases)
        ExpectFormats(c);
}

TEST(FieldValueConverters, floats_show_three_decimals_or_the_stored_byte)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // In byte display a plain fraction is clamped to 0..1, multiplied by 255 and rounded: 0.5
    // gives 127.5 and so 128. A signed fraction runs from -1 to 1 over 0..248 with its zero at
    // 124, so 0.5 gives 1.5 times 124, which is 186. NaN shows as 0. The plain formatter also
    // takes a double, the signed one doesn't.
    const FormatCase cases[] = {
        {"0.1234", FormatFloatFieldValue, 0.1234f, false, 0, "0.123"},
        {"1", FormatFloatFieldValue, 1.0f, false, 0, "1.000"},
        {"-0.25", FormatFloatFieldValue, -0.25f, false, 0, "-0.250"},
        {"double", FormatFloatFieldValue, 0.25, false, 0, "0.250"},
        {"byte", FormatFloatFieldValue, std::uint8_t{5}, false, 0, "0.000"},
        {"raw 0.5", FormatFloatFieldValue, 0.5f, true, 0, "128"},
        {"raw 1.7", FormatFloatFieldValue, 1.7f, true, 0, "255"},
        {"raw -0.2", FormatFloatFieldValue, -0.2f, true, 0, "0"},
        {"raw double", FormatFloatFieldValue, 0.25, true, 0, "64"},
        {"raw NaN", FormatFloatFieldValue, nan, true, 0, "0"},
        {"raw huge", FormatFloatFieldValue, 1e30f, true, 0, "255"},
        {"raw minus infinity", FormatFloatFieldValue, -infinity, true, 0, "0"},
        {"raw huge double", FormatFloatFieldValue, 1e300, true, 0, "255"},
        {"signed -1", FormatSignedFloatFieldValue, -1.0f, true, 0, "0"},
        {"signed 0", FormatSignedFloatFieldValue, 0.0f, true, 0, "124"},
        {"signed 0.5", FormatSignedFloatFieldValue, 0.5f, true, 0, "186"},
        {"signed 3", FormatSignedFloatFieldValue, 3.0f, true, 0, "248"},
        {"signed NaN", FormatSignedFloatFieldValue, nan, true, 0, "0"},
        {"signed decimals", FormatSignedFloatFieldValue, -0.5f, false, 0, "-0.500"},
        {"signed double", FormatSignedFloatFieldValue, 0.5, true, 0, "0.000"},
    };
    for (const FormatCase& c : cases)
        ExpectFormats(c);
}

TEST(FieldValueConverters, generation_dependent_fractions_follow_the_genome)
{
    // Generation 3 stores the gain inverted: 0.25 becomes 0.75 times 255, or 191, while generation
    // 2 gives 64. Without a genome the result is that of generation 3. Stimulus amounts are signed
    // in generation 3, where 62 / 124 - 1 is -0.5, and plain fractions in generation 2.
    const FormatCase cases[] = {
        {"gain DNA3", FormatEmitterGainFieldValue, 0.25f, true, 3, "191"},
        {"gain DNA2", FormatEmitterGainFieldValue, 0.25f, true, 2, "64"},
        {"gain without genome", FormatEmitterGainFieldValue, 0.25f, true, 0, "191"},
        {"gain decimals", FormatEmitterGainFieldValue, 0.25f, false, 3, "0.250"},
        {"gain NaN", FormatEmitterGainFieldValue, std::numeric_limits<float>::quiet_NaN(), true, 3, "0"},
        {"gain double", FormatEmitterGainFieldValue, 0.25, true, 3, "0.000"},
        {"reinforcement DNA2", FormatReinforcementAmountFieldValue, 0.5f, true, 2, "128"},
        {"reinforcement DNA3", FormatReinforcementAmountFieldValue, 0.5f, true, 3, "186"},
        {"stimulus amount DNA3", FormatStimulusAmountFieldValue, std::uint8_t{62}, false, 3, "-0.500"},
        {"stimulus amount DNA3 full", FormatStimulusAmountFieldValue, std::uint8_t{248}, false, 3, "1.000"},
        {"stimulus amount DNA3 raw", FormatStimulusAmountFieldValue, std::uint8_t{62}, true, 3, "62"},
        {"stimulus amount DNA2", FormatStimulusAmountFieldValue, std::uint8_t{128}, false, 2, "0.502"},
        {"stimulus amount given float", FormatStimulusAmountFieldValue, 0.5f, false, 3, "0.000"},
    };
    for (const FormatCase& c : cases)
        ExpectFormats(c);
}

TEST(FieldValueConverters, integer_parsers_read_the_leading_number_and_clamp)
{
    struct Case
    {
        const char* text;
        std::uint8_t byte;
        std::uint16_t uint16;
        std::int32_t int32;
    };
    // Numbers that fit 32 bits are clamped to the target, so 70000 gives 255 and 65535. Numbers
    // outside 32 bits count as unreadable and give 0 in all three parsers, not the nearest limit.
    // Only one sign is accepted.
    const Case cases[] = {
        {"300", 255, 300, 300},
        {"-5", 0, 0, -5},
        {"abc", 0, 0, 0},
        {" 12x", 12, 12, 12},
        {"\t+7", 7, 7, 7},
        {"+-7", 0, 0, 0},
        {"", 0, 0, 0},
        {"70000", 255, 65535, 70000},
        {"-70000", 0, 0, -70000},
        {"-2147483648", 0, 0, std::numeric_limits<std::int32_t>::min()},
        // Beyond 32 bits, though within a 64-bit long.
        {"2147483648", 0, 0, 0},
        {"4294967296", 0, 0, 0},
        {"99999999999999999999999", 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(std::any_cast<std::uint8_t>(ParseByteFieldValue(c.text)), c.byte) << c.text;
        EXPECT_EQ(std::any_cast<std::uint16_t>(ParseUInt16FieldValue(c.text)), c.uint16) << c.text;
        EXPECT_EQ(std::any_cast<std::int32_t>(ParseIntFieldValue(c.text)), c.int32) << c.text;
    }
}

TEST(FieldValueConverters, float_parser_reads_a_point_decimal_number)
{
    // Reading stops at the first character that doesn't belong to the number, so "1,5" is 1. A
    // number too large for a float, such as 1e40, gives 0.
    const std::pair<const char*, float> cases[] = {
        {"0.5x", 0.5f}, {"x", 0.0f},    {" -1.25", -1.25f}, {"+2", 2.0f},
        {"1,5", 1.0f},  {"1e40", 0.0f}, {"", 0.0f},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(std::any_cast<float>(ParseFloatFieldValue(text)), expected) << text;
}

TEST(FieldValueConverters, bool_parser_knows_four_words_in_any_case)
{
    for (const char* text : {"YES", "On", "1", "true"})
        EXPECT_TRUE(std::any_cast<bool>(ParseBoolFieldValue(text))) << text;
    // The whole text must match, so "truer" is false, and so is an unknown word.
    for (const char* text : {"y", "2", "", "no", "truer"})
        EXPECT_FALSE(std::any_cast<bool>(ParseBoolFieldValue(text))) << text;
}

TEST(FieldValueConverters, text_parser_keeps_the_text)
{
    EXPECT_EQ(std::any_cast<std::string>(ParseTextFieldValue(" ab ")), " ab ");
}

} // namespace
