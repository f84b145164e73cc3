/*
 * Tests the registered fields of the brain lobe gene, which translate between the gene's members
 * and the values and texts shown for them. A FieldProbe reads and writes by key while the tests
 * look at the gene's members directly, so a field that reaches the wrong member is noticed. Some
 * fields stand for no member of their own: update_enabled follows the update time and neuron_count
 * is worked out from the size. Input that does not fit is clamped, refused or ignored depending on
 * the field, and the tests pin down which.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/svrules/C1C2SVRule.h"
#include "model/svrules/SVRule.h"
#include "support/RegisteredFields.h"

namespace
{

using Lobe = FieldProbe<BrainLobeGene>;

TEST(BrainLobeFields, lobe_id_keeps_four_characters)
{
    Lobe lobe;
    EXPECT_EQ(lobe.Field("lobe_id").maxLength, 4);
    const struct
    {
        const char* text;
        // Stored ids are always four characters: longer text is cut and shorter text is padded
        // with spaces, so the empty text becomes four spaces.
        const char* stored;
    } cases[] = {{"verbose", "verb"}, {"ab", "ab  "}, {"", "    "}, {"driv", "driv"}};
    for (const auto& c : cases)
    {
        lobe.Set("lobe_id", std::string(c.text));
        EXPECT_EQ(lobe.gene->lobeId, c.stored) << c.text;
        EXPECT_EQ(lobe.GetAs<std::string>("lobe_id"), c.stored) << c.text;
        EXPECT_EQ(lobe.Text("lobe_id"), c.stored) << c.text;
    }
    EXPECT_EQ(lobe.ParseAs<std::string>("lobe_id", "noun"), "noun");
}

TEST(BrainLobeFields, tissue_shows_and_reads_none_as_255)
{
    Lobe lobe;
    EXPECT_EQ(lobe.Format("tissue", std::uint8_t{255}), "(none)");
    EXPECT_EQ(lobe.Format("tissue", std::uint8_t{0}), "0");
    EXPECT_THROW(lobe.Format("tissue", std::int32_t{0}), std::bad_any_cast);
    // Only the exact words "none" and "(none)" give 255; "None" and " none" count as text without
    // a number and give 0. Otherwise the leading digits are read and clamped to a byte, so 300
    // also ends up as 255, the value for no tissue.
    const struct
    {
        const char* text;
        std::uint8_t tissue;
    } cases[] = {{"none", 255}, {"(none)", 255}, {"None", 0},  {" none", 0},
                 {"12abc", 12}, {"-4", 0},       {"300", 255}, {"x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(lobe.ParseAs<std::uint8_t>("tissue", c.text), c.tissue) << c.text;
}

TEST(BrainLobeFields, update_enabled_follows_and_clears_the_update_time)
{
    Lobe lobe;
    lobe.gene->updateTime = 3;
    EXPECT_TRUE(lobe.GetAs<bool>("update_enabled"));
    // Enabled just means that the time is not 0, so switching it off overwrites the 3. Nothing
    // remembers the old time, which is why switching it on again leaves the 0 in place.
    lobe.Set("update_enabled", false);
    EXPECT_EQ(lobe.GetAs<std::int32_t>("update_at_time"), 0);
    EXPECT_FALSE(lobe.GetAs<bool>("update_enabled"));
    // Only the update time or the update order gives a lobe its time back.
    lobe.Set("update_enabled", true);
    EXPECT_EQ(lobe.gene->updateTime, 0);
    lobe.Set("update_at_time", std::int32_t{40});
    EXPECT_TRUE(lobe.GetAs<bool>("update_enabled"));
}

TEST(BrainLobeFields, update_times_beyond_sixteen_bits_are_clamped)
{
    Lobe lobe;
    // Plain narrowing to 16 bits would turn 65536 into 0, which means disabled, and 70000 into
    // 4464.
    const struct
    {
        const char* text;
        std::uint16_t stored;
    } cases[] = {{"0", 0}, {"40", 40}, {"65535", 65535}, {"65536", 65535}, {"70000", 65535}, {"-1", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // None of the cases expects 9, so a write that did not happen would be noticed even where
        // the expected time is 0.
        lobe.gene->updateTime = 9;
        lobe.Set("update_at_time", lobe.Parse("update_at_time", c.text));
        EXPECT_EQ(lobe.gene->updateTime, c.stored);
    }
}

// A DNA3 position is 16 bits wide, a DNA1/DNA2 one 0 to 63.
TEST(BrainLobeFields, positions_take_what_the_generation_holds)
{
    // Unlike the update time, a position out of range is refused and not clamped to the nearest
    // limit.
    const struct
    {
        int generation;
        std::int32_t x;
        bool taken;
    } cases[] = {{3, 0, true},  {3, 65535, true}, {3, -5, false}, {3, 70000, false},
                 {2, 63, true}, {2, 64, false},   {1, 63, true},  {1, -1, false}};
    for (const auto& c : cases)
    {
        Lobe lobe(c.generation);
        // No case uses 9, so after a refusal it shows that the old position was kept.
        lobe.gene->xPosition = 9;
        if (c.taken)
        {
            lobe.Set("x_position", c.x);
            EXPECT_EQ(lobe.Text("x_position"), std::to_string(c.x));
        }
        else
        {
            EXPECT_THROW(lobe.Set("x_position", c.x), FieldValueRefused) << c.x;
            EXPECT_EQ(lobe.gene->xPosition, 9);
        }
    }
    Lobe lobe;
    EXPECT_THROW(lobe.Set("x_position", std::uint8_t{1}), std::bad_any_cast);
}

TEST(BrainLobeFields, neuron_count_follows_the_brain_layout)
{
    Lobe dna3;
    dna3.gene->width = 8;
    dna3.gene->height = 6;
    EXPECT_EQ(dna3.GetAs<std::int32_t>("neuron_count"), 48);
    EXPECT_EQ(dna3.Text("neuron_count"), "48");
    EXPECT_TRUE(dna3.Field("neuron_count").readOnly);
    // The count is derived from width and height, 8 * 6 = 48 here, so there is nothing to set or
    // parse.
    EXPECT_FALSE(dna3.Field("neuron_count").setter);
    EXPECT_FALSE(dna3.Field("neuron_count").parser);
    EXPECT_THROW(dna3.Format("neuron_count", std::uint8_t{48}), std::bad_any_cast);

    // A DNA1 engine builds its drive lobe (lobe 1) with at least 16 neurons.
    Lobe dna1(1);
    // The added gene comes after the probe's own, which makes it lobe 1 counted from zero. Its 1
    // by 1 size would give a single neuron, so the 16 can come only from the drive lobe's minimum.
    BrainLobeGene& drive = dna1.AddGene();
    drive.width = 1;
    drive.height = 1;
    // The getter is called directly because the probe's own access reads its first gene.
    EXPECT_EQ(std::any_cast<std::int32_t>(dna1.Field("neuron_count").getter(&drive)), 16);
}

TEST(BrainLobeFields, cell_body_formatters_name_their_values)
{
    Lobe lobe(2);
    // The flags text depends on the lowest bit alone: 3 has it set and reads "WTA (1)" just like
    // 1, while 2 does not and is shown as a number.
    const struct
    {
        const char* key;
        std::uint8_t value;
        const char* text;
    } cases[] = {
        {"perceptible", 0, "No (0)"},
        {"perceptible", 1, "Yes (1)"},
        {"perceptible", 2, "Yes, mutually exclusive (2)"},
        {"perceptible", 3, "3"},
        {"celltype_flags", 1, "WTA (1)"},
        {"celltype_flags", 3, "WTA (1)"},
        {"celltype_flags", 2, "2"},
        {"celltype_flags", 0, "0"},
        {"celltype_threshold", 17, "17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lobe.Format(c.key, c.value), c.text) << c.key << " " << int(c.value);
    EXPECT_THROW(lobe.Format("perceptible", std::int32_t{1}), std::bad_any_cast);
    EXPECT_THROW(lobe.Format("celltype_flags", true), std::bad_any_cast);
    EXPECT_THROW(lobe.Set("celltype_threshold", std::int32_t{5}), std::bad_any_cast);
}

TEST(BrainLobeFields, dendrite_formatters_name_their_values)
{
    Lobe lobe(2);
    // Wiring flags are named bit by bit from the lowest: 5 is 1 + 4, so the first and third names
    // appear. A bit without a name is reported as a hex remainder, and the whole byte follows in
    // brackets: 129 gives one name, unknown bits 0x80 and (0x81).
    const struct
    {
        const char* key;
        std::uint8_t value;
        const char* text;
    } cases[] = {
        {"den0_source", 4, "Noun i/ps (4)"},
        {"den1_source", 5, "General Sensory i/ps (5)"},
        {"den0_source", 8, "Custom (8)"},
        {"den0_source", 200, "Custom (200)"},
        {"den0_spread", 3, "waS (3)"},
        {"den1_spread", 4, "Unknown (4)"},
        {"den0_migration", 1, "Migrate if ANY dendrite is loose and this cell is firing (1)"},
        {"den1_migration", 3, "Unknown (3)"},
        {"den0_wiring_flags", 0, "None (0x00)"},
        {"den0_wiring_flags", 5, "Sequential dendrites, Per-axis scaling (0x05)"},
        {"den1_wiring_flags", 64, "Fanout dendrite 0 (0x40)"},
        {"den0_wiring_flags", 128, "Unknown bits 0x80 (0x80)"},
        {"den0_wiring_flags", 129, "Sequential dendrites, Unknown bits 0x80 (0x81)"},
        {"den0_wiring_flags", 127,
         "Sequential dendrites, Swap destination axes, Per-axis scaling, Inset target by fanout, Interleave, "
         "Split lobe by dtype, Fanout dendrite 0 (0x7F)"},
        {"den1_wiring_flags", 255,
         "Sequential dendrites, Swap destination axes, Per-axis scaling, Inset target by fanout, Interleave, "
         "Split lobe by dtype, Fanout dendrite 0, Unknown bits 0x80 (0xFF)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lobe.Format(c.key, c.value), c.text) << c.key << " " << int(c.value);
    // Wiring flags answer a wrong type or an empty value with a text, where the spread formatter
    // below throws.
    EXPECT_EQ(lobe.Format("den0_wiring_flags", std::int32_t{5}), "Invalid Flags");
    EXPECT_EQ(lobe.Format("den0_wiring_flags", std::any()), "Invalid Flags");
    EXPECT_THROW(lobe.Format("den0_spread", std::int32_t{3}), std::bad_any_cast);
}

TEST(BrainLobeFields, each_dendrite_field_reaches_its_own_dendrite_type)
{
    Lobe lobe(2);
    lobe.Set("den1_max", std::uint8_t{9});
    EXPECT_EQ(lobe.gene->dendrites[1].maxCount, 9);
    EXPECT_EQ(lobe.gene->dendrites[0].maxCount, 0);
    EXPECT_EQ(lobe.GetAs<std::uint8_t>("den0_max"), 0);

    // Wiring flags are kept in an array beside the dendrite data, so setting them must leave
    // dendrites[0] at its defaults.
    lobe.Set("den0_wiring_flags", std::uint8_t{5});
    EXPECT_EQ(lobe.gene->wiringFlags[0], 5);
    EXPECT_EQ(lobe.gene->wiringFlags[1], 0);
    EXPECT_TRUE(lobe.gene->dendrites[0] == BrainLobeDendriteData{});

    // Both fan-out definitions of a generation reach the same member.
    for (const int generation : {1, 2})
    {
        Lobe probe(generation);
        probe.Set("den0_fanwidth", std::uint8_t{6});
        EXPECT_EQ(probe.gene->dendrites[0].fanWidth, 6) << generation;
        // The member is the same but the limit is not: a fan width may go up to 8 in generation 1
        // and 255 in generation 2.
        EXPECT_EQ(probe.Field("den0_fanwidth").maxValue, generation == 1 ? 8.0 : 255.0);
    }
}

TEST(BrainLobeFields, rule_fields_show_the_rules_inside_the_gene_and_ignore_writes)
{
    Lobe dna2(2);
    // Comparing addresses shows that the getter hands out a pointer into the gene and not to a
    // copy, so it must not be used after the gene is gone.
    EXPECT_EQ(dna2.GetAs<const C1C2SVRule*>("celltype_state_rule"), &dna2.gene->stateRule);
    EXPECT_EQ(dna2.GetAs<const C1C2SVRule*>("den1_charge_forward_prop_rule"),
              &dna2.gene->dendrites[1].chargeForwardRule);
    EXPECT_EQ(dna2.Text("den0_sus_rule"), "(empty)");
    EXPECT_TRUE(dna2.Field("celltype_state_rule").readOnly);
    EXPECT_FALSE(dna2.Field("celltype_state_rule").parser);
    // Comparing the whole gene as bytes catches a write to any stored part of it, not just to the
    // rule that was named. Setting a rule field neither throws nor changes anything, even when
    // given a string.
    const ByteVector before = dna2.gene->ToInternalBytes();
    dna2.Set("den0_gain_strength_rule", std::string("1:2:3"));
    EXPECT_EQ(dna2.gene->ToInternalBytes(), before);

    Lobe dna3;
    EXPECT_EQ(dna3.GetAs<const SVRule*>("sv_initialize_neuron"), &dna3.gene->initRule);
    EXPECT_EQ(dna3.GetAs<const SVRule*>("sv_update_neuron"), &dna3.gene->updateRule);
    EXPECT_FALSE(dna3.Field("sv_update_neuron").parser);
    const ByteVector image = dna3.gene->ToInternalBytes();
    // The DNA3 rule fields ignore a write in the same way, here with a byte as the value.
    dna3.Set("sv_update_neuron", std::uint8_t{0});
    EXPECT_EQ(dna3.gene->ToInternalBytes(), image);
}

} // namespace
