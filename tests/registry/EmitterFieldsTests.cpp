/*
 * Exercises the registered fields of the emitter gene by key through a probe that builds a gene,
 * formats, reads and writes its fields, and gives access to the gene itself. The flag tests show
 * that several fields share one flags byte, so each write is followed by a look at the whole byte.
 * The gain test depends on the generation the probe is made for and on a display setting, which a
 * scoped object holds for the length of the test.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/EmitterGene.h"
#include "registry/FieldValueRefused.h"
#include "support/RegisteredFields.h"
#include "support/ScopedSettings.h"

namespace
{

using Emitter = FieldProbe<EmitterGene>;

TEST(EmitterFields, flags_show_the_words_of_their_three_bits)
{
    Emitter emitter;
    const struct
    {
        // A word is followed by a blank, and 8 shows "None" although it isn't zero, since that bit
        // has no word.
        std::uint8_t flags;
        const char* text;
    } cases[] = {{0, "None"}, {8, "None"}, {5, "Clear Invert "}, {7, "Clear Digital Invert "}};
    for (const auto& c : cases)
        EXPECT_EQ(emitter.Format("flags", c.flags), c.text) << int(c.flags);
    EXPECT_THROW(emitter.Format("flags", true), std::bad_any_cast);
}

TEST(EmitterFields, digital_and_analogue_are_two_views_of_one_bit)
{
    Emitter emitter;
    EXPECT_FALSE(emitter.GetAs<bool>("digital_mode"));
    EXPECT_TRUE(emitter.GetAs<bool>("analogue_mode"));
    EXPECT_FALSE(emitter.GetAs<bool>("clear_source"));
    EXPECT_FALSE(emitter.GetAs<bool>("invert_signal"));
    EXPECT_EQ(emitter.Text("flags"), "None");

    emitter.Set("digital_mode", true);
    EXPECT_FALSE(emitter.GetAs<bool>("analogue_mode"));
    emitter.Set("flags", std::uint8_t{0x06});
    emitter.Set("analogue_mode", true);
    // Setting the analogue view clears bit 0x02 and leaves the rest, so 0x06 becomes 0x04.
    EXPECT_EQ(emitter.gene->GetEmitterFlags(), 0x04);
    EXPECT_FALSE(emitter.GetAs<bool>("digital_mode"));
    emitter.Set("analogue_mode", false);
    EXPECT_EQ(emitter.gene->GetEmitterFlags(), 0x06);

    // Bits without a field survive every bit setter.
    emitter.Set("flags", std::uint8_t{0x86});
    emitter.Set("analogue_mode", true);
    EXPECT_EQ(emitter.gene->GetEmitterFlags(), 0x84);
    emitter.Set("flags", std::uint8_t{0xFF});
    emitter.Set("invert_signal", false);
    // Invert is bit 0x04: 0xFF without it is 0xFB.
    EXPECT_EQ(emitter.gene->GetEmitterFlags(), 0xFB);

    for (const char* key : {"digital_mode", "analogue_mode"})
    {
        EXPECT_EQ(emitter.Field(key).optionGroupKey, "emitter_type") << key;
        EXPECT_EQ(emitter.Field(key).optionGroupLabel, "Emitter Type") << key;
    }
    EXPECT_TRUE(emitter.Field("clear_source").optionGroupKey.empty());
}

TEST(EmitterFields, the_gain_shows_the_byte_the_generation_stores)
{
    ScopedSettings settings;
    Emitter dna3;
    dna3.Set("gain", 1.0f);
    EXPECT_EQ(dna3.Text("gain"), "1.000");
    settings.ShowBytesInsteadOfFloats(true);
    // A gain of 1.0 is byte 0 in generation 3, which counts downwards, but byte 255 in generation
    // 2.
    EXPECT_EQ(dna3.Text("gain"), "0");
    Emitter dna2(2);
    dna2.Set("gain", 1.0f);
    EXPECT_EQ(dna2.Text("gain"), "255");
    EXPECT_THROW(dna2.Set("gain", std::uint8_t{1}), std::bad_any_cast);
    EXPECT_EQ(dna2.gene->GetGain(), 1.0f);
}

// The DNA's rate codon starts at 1.
TEST(EmitterFields, a_rate_of_zero_is_refused)
{
    Emitter emitter;
    emitter.Set("rate", std::uint8_t{1});
    EXPECT_THROW(emitter.Set("rate", std::uint8_t{0}), FieldValueRefused);
    EXPECT_EQ(emitter.gene->GetRate(), 1);
    EXPECT_EQ(emitter.Field("rate").minValue, 1.0);
}

} // namespace
