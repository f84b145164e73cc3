/*
 * Tests the conversions between stored gene values and the controls that edit them in the
 * half-life, reaction and neuro-emitter dialogs. Most values are bytes shown as fractions, rates
 * or list entries, and the common demand is that a value nobody changed is saved exactly as it was
 * loaded. HalfLivesWorkingCopy holds edits between a Load and a Save, while the remaining rules
 * are plain functions. The edge cases are out-of-range numbers, text that is not a number and
 * neurons past the end of a lobe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "view/dialogs/BiochemistryValues.h"
#include "view/dialogs/NeuroEmitterSources.h"

TEST(BiochemistrySliders, fractions_round_half_away_from_zero_within_the_byte)
{
    struct Case
    {
        float value;
        int position;
    };
    // 0.5 * 255 is 127.5 and rounds up to 128. Values outside 0 to 1 are clamped to the ends of
    // the slider, and NaN becomes 0.
    for (const Case& c : {Case{0.5f, 128}, Case{0.0f, 0}, Case{1.0f, 255}, Case{1.5f, 255}, Case{-0.1f, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{128.0f / 255.0f, 128}})
        EXPECT_EQ(FractionToSliderPosition(c.value), c.position) << c.value;
    EXPECT_FLOAT_EQ(SliderPositionToFraction(128), 128.0f / 255.0f);
    EXPECT_EQ(SliderPositionToFraction(300), 1.0f);
    EXPECT_EQ(SliderPositionToFraction(-3), 0.0f);
    // Every byte must survive the trip to a fraction and back, otherwise opening and saving a gene
    // would change it.
    for (int byte = 0; byte < 256; ++byte)
        ASSERT_EQ(FractionToSliderPosition(SliderPositionToFraction(byte)), byte);
}

TEST(BiochemistrySliders, the_chemical_list_names_every_chemical_with_its_number)
{
    const auto labels = BuildChemicalListLabels(nullptr);
    ASSERT_EQ(labels.size(), 256u);
    EXPECT_EQ(labels[0], "<nothing> (0)");
    // With a null argument a chemical's name is just its number, which is why the number appears
    // twice.
    EXPECT_EQ(labels[37], "37 (37)");
    EXPECT_EQ(labels[255], "255 (255)");
}

TEST(BiochemistrySliders, the_slow_end_of_a_scale_reads_extremely_slow_only_in_the_old_generations)
{
    EXPECT_EQ(DescribeSlowScaleEnd(1, 2), "Extremely slow");
    EXPECT_EQ(DescribeSlowScaleEnd(2, 2), "Extremely slow");
    EXPECT_EQ(DescribeSlowScaleEnd(3, 2), "Never");
    // The second argument counts too: the same first argument 2 gives "Extremely slow" with 2 and
    // "Never" with 1.
    EXPECT_EQ(DescribeSlowScaleEnd(2, 1), "Never");
}

TEST(HalfLivesWorkingCopyTest, a_moved_value_stays_with_its_chemical_until_the_gene_is_loaded_again)
{
    std::array<float, 256> values{};
    // Each chemical's byte equals its index, so a value stored under the wrong chemical is easy to
    // spot.
    for (std::size_t chemical = 0; chemical < values.size(); ++chemical)
        values[chemical] = static_cast<float>(chemical) / 255.0f;
    HalfLivesWorkingCopy copy;
    copy.Load(values);
    // Select takes the new chemical and the slider's current byte. It stores that byte under the
    // chemical being left and returns the byte of the new one. Passing chemical 0's own byte here
    // leaves it unchanged.
    EXPECT_EQ(copy.Select(5, copy.GetByte(0)), 5);
    EXPECT_EQ(copy.Select(6, 37), 6);
    // The 37 was handed over on leaving chemical 5, so it comes back when 5 is chosen again.
    EXPECT_EQ(copy.Select(5, 6), 37);
    EXPECT_EQ(copy.GetSelection(), 5);

    // Saving takes the slider's value for the chosen chemical; every other byte comes back as itself.
    const auto saved = copy.Save(200);
    EXPECT_EQ(saved[5], 200.0f / 255.0f);
    for (std::size_t chemical = 0; chemical < 256; ++chemical)
    {
        if (chemical == 5)
            continue;
        // The comparison is exact, so a byte must turn back into the very same float, not merely a
        // close one.
        ASSERT_EQ(saved[chemical], values[chemical]) << chemical;
    }

    // A reload drops the edits and keeps the selection.
    copy.Load(values);
    EXPECT_EQ(copy.GetSelection(), 5);
    EXPECT_EQ(copy.GetByte(5), 5);
}

TEST(ReactionProportions, only_whole_numbers_from_1_to_16_pass_and_the_first_bad_box_is_named)
{
    struct Case
    {
        const char* text;
        bool valid;
        int stored; // -1: nothing written
    };
    // A number out of range is invalid but still stored at the nearest limit, 1 for "0" and 16 for
    // "17". Text that is not wholly a number stores nothing. Leading blanks and a plus sign are
    // accepted, a trailing blank is not.
    for (const Case& c : {Case{"0", false, 1}, Case{"17", false, 16}, Case{"4a", false, -1},
                          Case{"", false, -1}, Case{"16", true, 16}, Case{"1", true, 1}, Case{" 3", true, 3},
                          Case{"+2", true, 2}, Case{"3 ", false, -1}, Case{"-", false, -1}})
    {
        const std::optional<std::size_t> invalid = FindInvalidReactionProportion({c.text, "1", "1", "1"});
        EXPECT_EQ(!invalid.has_value(), c.valid) << c.text;
        const std::optional<std::uint8_t> stored = ProportionToStore(c.text);
        EXPECT_EQ(stored ? *stored : -1, c.stored) << c.text;
    }
    // Boxes 1 and 2 are both bad and the lower index is reported.
    EXPECT_EQ(FindInvalidReactionProportion({"1", "0", "17", "1"}), 1u);
    EXPECT_EQ(FormatInvalidProportionMessage(0), "Reactant 1 proportion must be an integer from 1 to 16.");
    // Indexes 0 and 1 are the reactants, 2 and 3 the products, and each pair is numbered from 1 in
    // the message.
    EXPECT_EQ(FormatInvalidProportionMessage(3), "Product 2 proportion must be an integer from 1 to 16.");
}

TEST(ReactionRates, every_rate_byte_of_every_generation_comes_back_through_the_slider)
{
    for (int generation = 1; generation <= 3; ++generation)
        for (int byte = 0; byte < 256; ++byte)
        {
            const float rate = SliderToReactionRate(byte, generation);
            ASSERT_EQ(ReactionRateToSlider(rate, generation), byte) << generation << " " << byte;
        }
    // Generation 3 runs the slider backwards: the full rate 1.0 sits at position 0, and 0.8745 *
    // 255 is about 223, which gives 255 - 223 = 32. In generation 1 the position is simply the
    // rate times 255.
    EXPECT_EQ(ReactionRateToSlider(1.0f, 3), 0);
    EXPECT_EQ(ReactionRateToSlider(32.0f / 255.0f, 1), 32);
    EXPECT_EQ(ReactionRateToSlider(0.8745f, 3), 32);
}

TEST(ReactionRates, a_new_gene_runs_in_the_organ_above_its_insert_position)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    genome.AddGene(std::make_unique<ReactionGene>());
    auto organ = std::make_unique<OrganGene>();
    organ->SetClockRate(64.0f / 255.0f);
    genome.AddGene(std::move(organ));
    // The organ is at index 1. A gene inserted at 1 goes in above it and gets the default 128/255,
    // while one inserted at 2 falls under the organ's 64/255.
    EXPECT_DOUBLE_EQ(ClockRateForNewGene(&genome, 1), 128.0 / 255.0);
    EXPECT_DOUBLE_EQ(ClockRateForNewGene(&genome, 2), 64.0 / 255.0);
    // The largest size_t is past the last gene and acts as the end of the genome, so the organ
    // still applies.
    EXPECT_DOUBLE_EQ(ClockRateForNewGene(&genome, static_cast<std::size_t>(-1)), 64.0 / 255.0);
    EXPECT_DOUBLE_EQ(ClockRateForNewGene(nullptr, 0), 128.0 / 255.0);
}

TEST(NeuroEmitterSourcesTest, lobes_map_to_picker_entries_with_not_used_first)
{
    std::vector<std::string> names;
    for (int lobe = 0; lobe < 255; ++lobe)
        names.push_back("Tissue " + std::to_string(lobe));
    const auto entries = BuildLobePickerEntries(names);
    // Entry 0 is taken by "<NOT USED>", so lobe n sits at entry n + 1. The list stops at 255
    // entries, which makes lobe 253 the last one offered.
    ASSERT_EQ(entries.size(), 255u);
    EXPECT_EQ(entries[0], "<NOT USED>");
    EXPECT_EQ(entries[254], "Tissue 253");
    EXPECT_EQ(LobeToPickerIndex(255), 0);
    EXPECT_EQ(LobeToPickerIndex(7), 8);
    EXPECT_EQ(PickerIndexToLobe(0), 255);
    EXPECT_EQ(PickerIndexToLobe(8), 7);
    // A source that is not used offers no neurons, even when names are passed in.
    EXPECT_EQ(BuildNeuronPickerEntries(0, {"Neuron 0"}), std::vector<std::string>{"<NOT USED>"});
    EXPECT_EQ(BuildNeuronPickerEntries(3, {}), std::vector<std::string>{"<NOT USED>"});
    // A neuron is stored in one byte, so the list is cut at 256 entries.
    EXPECT_EQ(BuildNeuronPickerEntries(3, std::vector<std::string>(300, "n")).size(), 256u);
}

TEST(NeuroEmitterSourcesTest, a_neuron_past_the_lobes_end_is_kept_while_the_source_is_untouched)
{
    // The arguments are the lobe's picker entry, the stored neuron and the number of neuron
    // entries. Neuron 40 has no place among 20, so it is appended at index 20.
    const StoredNeuronChoice past = ChooseStoredNeuron(2, 40, 20);
    EXPECT_EQ(past.index, 20);
    EXPECT_EQ(past.appendedEntry, "Neuron 40 (past the lobe's end)");
    // NeuronToSave compares the index first shown with the current one. While they are equal the
    // stored byte 40 is written and not the index 20.
    EXPECT_EQ(NeuronToSave(past.index, 40, 20), 40);
    // The lobe chosen again: its neurons from entry 0.
    EXPECT_EQ(NeuronToSave(-1, 40, 0), 0);
    EXPECT_EQ(NeuronToSave(past.index, 40, 3), 3);

    const StoredNeuronChoice inside = ChooseStoredNeuron(2, 5, 20);
    EXPECT_EQ(inside.index, 5);
    EXPECT_FALSE(inside.appendedEntry);
    // A source not used keeps its neuron byte.
    const StoredNeuronChoice unused = ChooseStoredNeuron(0, 9, 1);
    EXPECT_EQ(unused.index, 0);
    EXPECT_EQ(NeuronToSave(unused.index, 9, 0), 9);
    // When the list has no entries the "<NOT USED>" text is supplied as the appended entry, so
    // index 0 has something to show.
    EXPECT_EQ(ChooseStoredNeuron(0, 9, 0).appendedEntry, "<NOT USED>");
}

TEST(NeuroEmitterSourcesTest, only_lobes_past_256_neurons_are_warned_of_once_each_in_lobe_order)
{
    const std::map<int, int> counts = {{0, 300}, {1, 256}, {4, 1000}};
    const auto count = [&](int lobe) { return counts.contains(lobe) ? counts.at(lobe) : 10; };
    // Names are looked up by picker entry and counts by lobe number, which is one lower.
    const auto name = [](int entry) { return "Lobe " + std::to_string(entry - 1); };
    // Entry 1 is given twice but lobe 0 is listed once, and entry 0 means not used and is skipped.
    EXPECT_EQ(
        BuildNeuronCountWarning({1, 0, 1}, count, name),
        "Warning: The following lobe has more than 256 neurons: Lobe 0 (300 neurons). Only neurons 0-255 "
        "can be referenced due to genome format limitations.");
    // Entries 5, 2 and 1 are lobes 4, 1 and 0. Lobe 1 has exactly 256 neurons, all reachable, so
    // only lobes 0 and 4 are named, in ascending order.
    EXPECT_EQ(BuildNeuronCountWarning({5, 2, 1}, count, name),
              "Warning: The following lobes have more than 256 neurons: Lobe 0 (300 neurons), Lobe 4 (1000 "
              "neurons). Only neurons 0-255 can be referenced due to genome format limitations.");
    EXPECT_EQ(BuildNeuronCountWarning({2, 0, 3}, count, name), "");
}
