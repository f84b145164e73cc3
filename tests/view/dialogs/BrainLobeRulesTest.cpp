/*
 * Checks the rules of the lobe editor: parsing and rounding of rates, flag bytes, source lobes,
 * display texts, and the updates that tracts need when a lobe is renamed or resized. Most rules
 * are pure functions and are run over tables of cases. CarryLobeIntoTracts changes the tract genes
 * in place, whereas ResetTractRanges hands back altered copies and leaves the genome's genes
 * alone. The last tests map field keys to tabs and keep a schedule anchor on its label.
 */
#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "view/dialogs/BrainLobeRules.h"

namespace
{

using namespace BrainLobeRules;

TEST(BrainLobeRates, relax_and_leakage_text_rounds_to_a_step_of_eight)
{
    // A position stands for eight units and the text is rounded to the nearest one, so 13 gives
    // position 2 and is shown as 16. Readable numbers are clamped to 0 to 31, but text with stray
    // characters or a number too large for an int gives 0, not the maximum.
    const struct
    {
        const char* text;
        int position;
        const char* shown;
    } cases[] = {
        {"13", 2, "16"},
        {"4", 1, "8"},
        {"3", 0, "0"},
        {"300", 31, "248"},
        {"-20", 0, "0"},
        {"abc", 0, "0"},
        {"", 0, "0"},
        {"2000", 31, "248"},
        {" 100", 13, "104"},
        {"12x", 0, "0"},
        {"2147483647", 31, "248"},
        {"99999999999", 0, "0"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ParseRelaxRate(c.text), c.position) << c.text;
        EXPECT_EQ(FormatRelaxRate(ParseRelaxRate(c.text)), c.shown) << c.text;
    }
}

TEST(BrainLobeRates, an_untouched_position_keeps_the_low_bits_of_the_stored_byte)
{
    // 71 is 8 * 8 + 7 and shows at position 8. Saving that position must not flatten it to 64.
    EXPECT_EQ(SaveRateByte(71 / 8, 71), 71);
    // Once the position differs, the byte is rebuilt as position * 8 and the old low bits are
    // dropped: 9 gives 72, and 30 gives 240 below.
    EXPECT_EQ(SaveRateByte(9, 71), 72);
    EXPECT_EQ(SaveRateByte(0, 7), 7);
    EXPECT_EQ(SaveRateByte(31, 255), 255);
    EXPECT_EQ(SaveRateByte(30, 255), 240);
}

TEST(BrainLobeFlags, cell_flags_edit_only_the_low_four_bits)
{
    // The low half of 0xA5 is 0101, so boxes 0 and 2 are ticked. The high half has no boxes and
    // has to be carried over from the old byte on saving.
    const std::array<bool, 4> loaded = LoadCellFlags(0xA5);
    EXPECT_EQ(loaded, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(SaveCellFlags(0xA5, {false, false, true, false}), 0xA4);
    EXPECT_EQ(SaveCellFlags(0xA5, loaded), 0xA5);
}

TEST(BrainLobeFlags, wiring_flags_keep_bit_seven_and_follow_their_dependencies)
{
    EXPECT_EQ(LoadWiringFlags(0x81), (WiringBoxes{true, false, false, false, false, false, false}));
    // Bit 7 has no box. It is kept from the old byte even when every box is cleared, so 0x81
    // becomes 0x80.
    EXPECT_EQ(SaveWiringFlags(0x81, WiringBoxes{}), 0x80);
    // Box n is bit n, so boxes 1 and 6 give 0x02 + 0x40 = 0x42.
    EXPECT_EQ(SaveWiringFlags(0x00, WiringBoxes{false, true, false, false, false, false, true}), 0x42);

    const struct
    {
        // This is the state after the click, with the toggled box already changed. The rule only
        // adjusts the boxes that depend on it.
        WiringBoxes after;
        int toggled;
        WiringBoxes expected;
    } cases[] = {
        // Interleave ticks Sequential and Per-axis.
        {{false, false, false, false, true, false, false}, 4, {true, false, true, false, true, false, false}},
        // Unticking Sequential unticks Interleave.
        {{false, false, true, false, true, false, false},
         0,
         {false, false, true, false, false, false, false}},
        // Inset ticks Per-axis.
        {{false, false, false, true, false, false, false},
         3,
         {false, false, true, true, false, false, false}},
        // Unticking Per-axis unticks Inset and Interleave.
        {{true, false, false, true, true, false, false}, 2, {true, false, false, false, false, false, false}},
        // Other flags change nothing else.
        {{false, true, false, false, false, true, false}, 5, {false, true, false, false, false, true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyWiringToggle(c.after, c.toggled), c.expected) << c.toggled;

    // A fanout of 8 is the highest that does not need the edition; 9 is the first that does.
    EXPECT_FALSE(FanoutNeedsOstrandEdition(8));
    EXPECT_TRUE(FanoutNeedsOstrandEdition(9));
    EXPECT_FALSE(WiringNeedsOstrandEdition(WiringBoxes{}));
    EXPECT_TRUE(WiringNeedsOstrandEdition(WiringBoxes{false, false, false, false, false, false, true}));
}

TEST(BrainLobeSource, custom_source_lobes_read_as_numbers_or_refuse)
{
    // Indexes below 8 are the lobe number itself and their text is ignored, so "abc" is harmless
    // at index 3. Index 8 means custom and reads the text: numbers outside a byte are clamped and
    // flagged, while text that is not a number gives no value and is not flagged as out of range.
    const struct
    {
        int index;
        const char* text;
        std::optional<std::uint8_t> value;
        bool outOfRange;
    } cases[] = {
        {3, "abc", 3, false},         {8, "200", 200, false},          {8, "256", 255, true},
        {8, "-1", 0, true},           {8, " +12", 12, false},          {8, "abc", std::nullopt, false},
        {8, "", std::nullopt, false}, {8, "12a", std::nullopt, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SourceLobeValue(c.index, c.text), c.value) << c.text;
        EXPECT_EQ(IsCustomSourceOutOfRange(c.text), c.outOfRange) << c.text;
    }
    // The fixed entries fill the custom box with 8, the lowest number that needs it.
    EXPECT_EQ(ShowSourceLobe(7), (std::pair<int, std::string>{7, "8"}));
    EXPECT_EQ(ShowSourceLobe(8), (std::pair<int, std::string>{8, "8"}));
    EXPECT_EQ(ShowSourceLobe(200), (std::pair<int, std::string>{8, "200"}));
}

TEST(BrainLobeTexts, lobe_ids_neuron_counts_and_roles)
{
    // Leading blanks are dropped, letters are lowered, and the result is padded or cut to exactly
    // four characters. Trailing blanks belong to the ID.
    EXPECT_EQ(NormaliseLobeId("  Ab  "), "ab  ");
    EXPECT_EQ(NormaliseLobeId("VERBS"), "verb");
    EXPECT_EQ(NormaliseLobeId(""), "    ");

    EXPECT_EQ(FormatNeuronCount(20), "20 neurons");
    EXPECT_EQ(FormatNeuronCount(1), "1 neuron");
    // The arguments are width times height and the neuron counts built by the two engines. If all
    // three agree there is nothing to explain; if only the engines agree, a single count is given.
    EXPECT_EQ(ExplainNeuronCount(20, 20, 20), "");
    EXPECT_EQ(ExplainNeuronCount(32, 40, 32),
              "Width x Height is 32. The Ostrand Edition builds 40 neurons, and the original engine 32.");
    EXPECT_EQ(ExplainNeuronCount(4, 16, 16), "Width x Height is 4. The game builds 16 neurons.");

    EXPECT_EQ(DescribeLobeRole(1, 1), "Drive i/ps (16)");
    // The same lobe index reads differently per generation: index 1 has 16 neurons in the first
    // and 17 in the second.
    EXPECT_EQ(DescribeLobeRole(1, 2), "Drive i/ps (17)");
    EXPECT_EQ(DescribeLobeRole(8, 1), "Interneuron lobe");
    EXPECT_EQ(DescribeLobeRole(8, 2), "Concept lobe (instincts)");
    EXPECT_EQ(DescribeLobeRole(-1, 2), "Interneuron lobe");
}

BrainTractGene Tract(const std::string& source, const std::string& destination)
{
    // The bounds start at values no reset would produce, so a changed or untouched range can be
    // told apart.
    BrainTractGene tract;
    tract.sourceLobeId = source;
    tract.sourceLowerBound = 3;
    tract.sourceUpperBound = 7;
    tract.destinationLobeId = destination;
    tract.destinationLowerBound = 4;
    tract.destinationUpperBound = 9;
    return tract;
}

TEST(BrainLobeTracts, renamed_and_resized_lobes_carry_their_tracts)
{
    BrainLobeGene lobe;
    // The lobe already carries its new ID and size, and the call below passes the old ones, "verb"
    // at 10 by 4. Tracts are found by the old ID.
    lobe.lobeId = "ab  ";
    lobe.width = 5;
    lobe.height = 4;
    BrainTractGene named = Tract("verb", "noun");
    BrainTractGene other = Tract("noun", "driv");
    BrainTractGene both = Tract("verb", "verb");
    std::vector<Gene*> genes{&lobe, &named, &other, &both};

    // The count is of tracts, not ends: the tract with "verb" on both sides counts once, though
    // both of its ends are updated.
    EXPECT_EQ(CarryLobeIntoTracts(genes, lobe, "verb", 10, 4), 2);
    EXPECT_EQ(named.sourceLobeId, "ab  ");
    // 5 * 4 is 20 neurons, so the last is 19. The range is reset to the whole lobe, not scaled
    // from the old 3 to 7.
    EXPECT_EQ(named.sourceUpperBound, 19);
    EXPECT_EQ(named.sourceLowerBound, 0);
    EXPECT_EQ(named.destinationUpperBound, 9);
    EXPECT_EQ(other.sourceUpperBound, 7);
    EXPECT_EQ(other.sourceLobeId, "noun");
    EXPECT_EQ(both.destinationLobeId, "ab  ");
    EXPECT_EQ(both.destinationUpperBound, 19);

    // Unchanged ID and size touch nothing; a lobe without neurons gives 0..0.
    EXPECT_EQ(CarryLobeIntoTracts(genes, lobe, "ab  ", 5, 4), 0);
    lobe.width = 0;
    // The ID is unchanged this time, so a change of size alone is enough to reset the ranges.
    EXPECT_EQ(CarryLobeIntoTracts(genes, lobe, "ab  ", 5, 4), 2);
    EXPECT_EQ(named.sourceUpperBound, 0);
    EXPECT_EQ(LastNeuron(0, 4), 0);
    // 255 * 255 - 1 is 65024, so the bound needs more than one byte.
    EXPECT_EQ(LastNeuron(255, 255), 65024);
}

TEST(BrainLobeTracts, a_batch_resize_resets_copies_of_the_tracts_naming_resized_lobes)
{
    BrainTractGene named = Tract("verb", "noun");
    BrainTractGene other = Tract("driv", "situ");
    BrainLobeGene lobe;
    const std::vector<Gene*> genes{&lobe, &other, &named};
    // The map pairs a lobe ID with its new last neuron. Each result pairs a gene index with an
    // altered copy, so the index 2 below refers to the place in this list, lobe included.
    const auto copies = ResetTractRanges(genes, {{"noun", 19}});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].first, 2u);
    EXPECT_EQ(copies[0].second->destinationUpperBound, 19);
    EXPECT_EQ(copies[0].second->destinationLowerBound, 0);
    EXPECT_EQ(copies[0].second->sourceUpperBound, 7);
    // The original keeps its old bound until the caller puts the copy in place.
    EXPECT_EQ(named.destinationUpperBound, 9);
    EXPECT_TRUE(ResetTractRanges(genes, {}).empty());
}

TEST(BrainLobeSelection, every_field_key_belongs_to_its_tab)
{
    const struct
    {
        const char* key;
        SelectionPanel panel;
    } cases[] = {
        {"width", SelectionPanel::General},
        {"perceptible_2", SelectionPanel::General},
        {"red", SelectionPanel::General},
        {"tissue", SelectionPanel::Processing},
        {"init_rule_runs_always", SelectionPanel::Processing},
        {"celltype_flags_wta", SelectionPanel::CellBody},
        {"den0_migration_1", SelectionPanel::D0Growth},
        {"den0_source_custom", SelectionPanel::D0Growth},
        {"den1_initial_ltw_min", SelectionPanel::D1Growth},
        {"den1_wiring_flags", SelectionPanel::D1Growth},
        {"den0_relax_sus_time_label", SelectionPanel::D0Dynamics},
        {"den1_charge_back_prop_rule", SelectionPanel::D1Dynamics},
        {"den1_gain_strength_checkbox", SelectionPanel::D1Dynamics},
        {"lobe_id", SelectionPanel::None},
        {"update_at_time", SelectionPanel::None},
        {"sv_update_neuron", SelectionPanel::None},
    };
    // Keys are normalised before the lookup, as numbered fields such as "den0_migration_1" share
    // one base key.
    for (const auto& c : cases)
        EXPECT_EQ(PanelForFieldKey(NormaliseSelectionKey(c.key)), c.panel) << c.key;
    EXPECT_EQ(NormaliseSelectionKey("den0_migration_2"), "den0_migration");
    // The trailing number is removed only for certain keys; here it is part of the name and must
    // stay.
    EXPECT_EQ(NormaliseSelectionKey("perceptible_12"), "perceptible_12");
    EXPECT_EQ(NormaliseSelectionKey("den0_source_custom"), "den0_source_custom");
}

TEST(BrainLobeSchedule, the_anchor_follows_its_label_when_the_update_order_shifted)
{
    const std::vector<std::string> labels = {"driv", "verb", "driv->verb"};
    const struct
    {
        int anchor;
        const char* label;
        int followed;
    } cases[] = {
        {1, "verb", 1}, {0, "verb", 1}, {0, "driv->verb", 2}, {2, "gone", 2}, {7, "driv", 0}, {1, "", 1},
    };
    // The label wins over the index: anchor 0 with "verb" moves to 1, and an index past the end is
    // repaired when its label is found. If the label is empty or not in the list, the anchor stays
    // where it was.
    for (const auto& c : cases)
        EXPECT_EQ(FollowAnchorLabel(labels, c.anchor, c.label), c.followed) << c.anchor << " " << c.label;
}

} // namespace
