/*
 * Checks how the registered fields of ReceptorGene convert between typed values, display text and
 * the gene's stored state. Each test makes its own FieldProbe and goes through it by field key,
 * then often reads the gene's getter to see what was really stored. Values travel in std::any, so
 * the exact C++ type matters as much as the number.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/ReceptorGene.h"
#include "support/RegisteredFields.h"
#include "support/ScopedSettings.h"

namespace
{

using Receptor = FieldProbe<ReceptorGene>;

TEST(ReceptorFields, flags_show_the_words_of_their_two_bits)
{
    Receptor receptor;
    // Only bits 0 and 1 have words, each with a trailing space: 4 sets neither and gives "None",
    // while 0x83 gives both words and its top bit adds nothing.
    const struct
    {
        std::uint8_t flags;
        const char* text;
    } cases[] = {{0, "None"}, {1, "Reduces "},           {2, "Digital "}, {3, "Reduces Digital "},
                 {4, "None"}, {0x83, "Reduces Digital "}};
    for (const auto& c : cases)
        EXPECT_EQ(receptor.Format("flags", c.flags), c.text) << int(c.flags);
    EXPECT_THROW(receptor.Format("flags", std::int32_t{3}), std::bad_any_cast);
}

TEST(ReceptorFields, bit_fields_replace_one_bit)
{
    Receptor receptor;
    receptor.Set("flags", std::uint8_t{3});
    EXPECT_TRUE(receptor.GetAs<bool>("output_reduces"));
    EXPECT_TRUE(receptor.GetAs<bool>("digital_mode"));
    receptor.Set("output_reduces", false);
    EXPECT_EQ(receptor.gene->GetReceptorFlags(), 2);

    // 0x81 has an unnamed top bit that must survive: setting bit 1 gives 0x83, then clearing bit 0
    // gives 0x82.
    receptor.Set("flags", std::uint8_t{0x81});
    receptor.Set("digital_mode", true);
    EXPECT_EQ(receptor.gene->GetReceptorFlags(), 0x83);
    receptor.Set("output_reduces", false);
    EXPECT_EQ(receptor.gene->GetReceptorFlags(), 0x82);
    EXPECT_THROW(receptor.Set("digital_mode", std::uint8_t{1}), std::bad_any_cast);
    EXPECT_EQ(receptor.gene->GetReceptorFlags(), 0x82);
}

// Fractions are DNA bytes: beyond 0 to 1 they are refused, and a gain of 25 is no gain of 1.
TEST(ReceptorFields, fractions_take_what_their_byte_holds_and_show_as_the_preference_says)
{
    Receptor receptor;
    receptor.Set("threshold", 1.0f);
    EXPECT_THROW(receptor.Set("threshold", 1.5f), FieldValueRefused);
    EXPECT_THROW(receptor.Set("gain", 25.0f), FieldValueRefused);
    // 0.5 is a double, and std::any_cast to float does not convert it.
    EXPECT_THROW(receptor.Set("threshold", 0.5), std::bad_any_cast);
    EXPECT_EQ(receptor.gene->GetThreshold(), 1.0f);

    receptor.Set("gain", 1.0f);
    ScopedSettings settings;
    EXPECT_EQ(receptor.Text("gain"), "1.000");
    settings.ShowBytesInsteadOfFloats(true);
    EXPECT_EQ(receptor.Text("gain"), "255");
    // Text with a fraction is still read as a fraction while bytes are displayed.
    EXPECT_EQ(receptor.ParseAs<float>("nominal", "0.25"), 0.25f);
}

TEST(ReceptorFields, location_and_chemical_read_their_words)
{
    Receptor receptor;
    EXPECT_EQ(receptor.ParseAs<std::uint8_t>("chemical", "none"), 255);
    EXPECT_EQ(receptor.ParseAs<std::uint8_t>("chemical", "<nothing>"), 0);
    // A chemical's name gives its number, and 0 also answers to "<nothing>"; 255 is the separate
    // "none".
    EXPECT_EQ(receptor.ParseAs<std::uint8_t>("chemical", "Glucose"), 0);
    EXPECT_EQ(receptor.Format("chemical", std::uint8_t{255}), "(none)");
    EXPECT_EQ(receptor.ParseAs<std::uint8_t>("organ", "(none)"), 255);
    EXPECT_EQ(receptor.ParseAs<std::uint8_t>("tissue", "none"), 255);
    EXPECT_EQ(receptor.Format("organ", std::uint8_t{0}), "Brain");
    EXPECT_THROW(receptor.Set("organ", std::int32_t{1}), std::bad_any_cast);
    EXPECT_EQ(receptor.gene->GetOrgan(), 0);
}

} // namespace
