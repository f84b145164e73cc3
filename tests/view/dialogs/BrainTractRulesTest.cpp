/*
 * Exercises the rules behind a brain tract's edit fields: reading typed counts, offering lobes and
 * neuron ranges, copying values between a gene and TractValues, and finding a slot in the update
 * schedule. The genes are plain local objects handed over as raw pointers, so no genome has to be
 * set up. Saving starts from values loaded out of a stored gene, which are changed and written to
 * copies, leaving the stored gene for comparison. The schedule tests first decide whether a
 * placement differs and then what a placement does to the neighbouring genes.
 */
#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "view/dialogs/BrainTractRules.h"

namespace
{

using namespace BrainTractRules;

// Width times height gives the neuron count. An update time of 0 keeps the lobe out of the
// schedule, which the placement test relies on.
BrainLobeGene Lobe(const std::string& id, std::uint8_t width, std::uint8_t height, std::uint16_t time = 0)
{
    BrainLobeGene lobe;
    lobe.lobeId = id;
    lobe.width = width;
    lobe.height = height;
    lobe.updateTime = time;
    return lobe;
}

TEST(BrainTractConnections, typed_counts_are_clamped_to_sixteen_bits_and_other_text_changes_nothing)
{
    const struct
    {
        // A whole number with an optional sign is accepted and pulled into 0 to 65535, so "70000"
        // gives 65535 and "-3" gives 0. The 23-digit number has to clamp as well, so running out
        // of integer range must not count as unreadable text. A trailing letter, a trailing space
        // or a lone sign gives no value.
        const char* text;
        std::optional<std::uint16_t> count;
    } cases[] = {
        {"12", 12},
        {"70000", 65535},
        {"65535", 65535},
        {"-3", 0},
        {"+7", 7},
        {"99999999999999999999999", 65535},
        {"12a", std::nullopt},
        {"1e300", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"4 ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseConnections(c.text), c.count) << c.text;
}

TEST(BrainTractLobes, every_named_lobe_is_offered_and_sizes_give_the_last_neuron)
{
    BrainLobeGene verb = Lobe("verb", 4, 5);
    BrainLobeGene unnamed = Lobe("", 3, 3);
    BrainLobeGene second = Lobe("verb", 2, 2);
    BrainLobeGene single = Lobe("one ", 1, 1);
    BrainLobeGene empty = Lobe("zero", 0, 5);
    BrainTractGene tract;
    tract.sourceLobeId = "tract";
    const std::vector<Gene*> genes{&verb, &unnamed, &tract, &second, &single, &empty};

    // The lobe without an ID and the tract are left out, although the tract has a source ID. The
    // repeated "verb" stays in twice, and a lobe without neurons is still offered.
    EXPECT_EQ(LobeChoices(genes), (std::vector<std::string>{"verb", "verb", "one ", "zero"}));
    // The first lobe with the ID counts: 4 * 5 - 1 = 19, not the 3 of the second "verb".
    EXPECT_EQ(LobeMaxNeuronIndex(genes, "verb"), 19u);
    EXPECT_EQ(LobeMaxNeuronIndex(genes, "one "), 0u);
    // With 0 * 5 neurons there is no last index, and the result must stay at 0 instead of wrapping
    // below zero. A result of 0 therefore covers a single neuron, an empty lobe and an unknown ID
    // alike.
    EXPECT_EQ(LobeMaxNeuronIndex(genes, "zero"), 0u);
    EXPECT_EQ(LobeMaxNeuronIndex(genes, "gone"), 0u);
    EXPECT_EQ(LobeMaxNeuronIndex(genes, ""), 0u);
}

TEST(BrainTractLobes, neuron_rows_fit_the_lobe_without_cutting_off_a_stored_bound)
{
    const struct
    {
        const char* name;
        NeuronRows rows;
        // The maximum is the lobe's last neuron, raised to a stored end beyond it: 19 with a
        // stored 255 gives 255. A last neuron of 0 is treated as an unknown size and leaves room
        // up to 255, or up to the stored end if that is larger, as with 300. The end row may not
        // go below the stored start, hence endMinimum 20 for the bounds 20 and 30.
        int maximum, endMinimum, lower, upper;
    } cases[] = {
        {"a 4x5 lobe", FitLoadedBounds(19, 0, 19), 19, 0, 0, 19},
        {"stored bounds past the lobe", FitLoadedBounds(19, 3, 255), 255, 3, 3, 255},
        {"a lobe not found", FitLoadedBounds(0, 0, 30), 255, 0, 0, 30},
        {"an end past 255 of a missing lobe", FitLoadedBounds(0, 2, 300), 300, 2, 2, 300},
        {"the end starts at the start", FitLoadedBounds(99, 20, 30), 99, 20, 20, 30},
        {"a chosen 10x5 lobe", RowsForChosenLobe(49), 49, 0, 0, 49},
        {"a chosen lobe not found", RowsForChosenLobe(0), 255, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rows.maximum, c.maximum);
        EXPECT_EQ(c.rows.endMinimum, c.endMinimum);
        EXPECT_EQ(c.rows.lower, c.lower);
        EXPECT_EQ(c.rows.upper, c.upper);
    }
    // The row the user moves wins.
    EXPECT_EQ(StartMoved(40, 30), std::make_pair(40, 40));
    // A pair in order is left alone. A start of 40 past an end of 30 drags the end to 40, while an
    // end of 10 below a start of 40 drags the start to 10.
    EXPECT_EQ(StartMoved(10, 30), std::make_pair(10, 30));
    EXPECT_EQ(EndMoved(40, 10), std::make_pair(10, 10));
    EXPECT_EQ(EndMoved(5, 10), std::make_pair(5, 10));
}

TEST(BrainTractSaving, fields_go_back_in_order_and_a_selective_batch_writes_only_its_ticked_fields)
{
    BrainTractGene stored;
    stored.sourceLobeId = "driv";
    stored.destinationLobeId = "verb";
    stored.sourceNgfStateVar = 2;
    stored.randomDendrites = 7;
    TractValues values = LoadTractValues(stored);
    EXPECT_EQ(values.srcLobeId, "driv");
    EXPECT_EQ(values.randomDendrites, 7);

    values.srcConnections = 9;
    values.dstLowerBound = 3;
    values.srcNgfState = 5;
    values.srcLobeId = "noun";
    // An empty optional means that no lobe is selected, which differs from an empty ID.
    values.dstLobeId.reset();
    values.randomDendrites = 255;

    // Saving goes into copies so that the stored gene can still serve as the reference for both
    // runs.
    BrainTractGene all = stored;
    SaveTractValues(all, values, [](const std::string&) { return true; });
    EXPECT_EQ(all.sourceConnectionCount, 9);
    EXPECT_EQ(all.destinationLowerBound, 3);
    EXPECT_EQ(all.sourceNgfStateVar, 5);
    EXPECT_EQ(all.randomDendrites, 255);
    EXPECT_EQ(all.sourceLobeId, "noun");
    // No lobe chosen: the tract keeps its ID.
    EXPECT_EQ(all.destinationLobeId, "verb");

    BrainTractGene selective = stored;
    std::vector<std::string> asked;
    // The predicate is asked with a field's key before that field is written, which is how a batch
    // edit limits itself to the ticked fields.
    SaveTractValues(selective, values,
                    [&](const std::string& key)
                    {
                        asked.push_back(key);
                        return key == "src_ngf_state";
                    });
    EXPECT_EQ(selective.sourceNgfStateVar, 5);
    // Once the one accepted field is put back, equal body bytes show that no other field in the
    // body was written.
    selective.sourceNgfStateVar = stored.sourceNgfStateVar;
    EXPECT_EQ(selective.GetBodyBytes(), stored.GetBodyBytes());
    // The dropped destination ID is not even asked for.
    std::vector<std::string> expected = SavedFieldKeys();
    // The destination lobe's key closes the save order, so taking it off leaves the keys expected
    // in this run.
    expected.pop_back();
    EXPECT_EQ(asked, expected);
}

TEST(BrainTractSchedule, only_a_real_change_of_placement_is_applied)
{
    // The anchor counts schedule slots from 0. Mode 0 places the component just before that slot
    // and mode 1 shares it, as the placement test below shows.
    const auto details = [](bool scheduled, int mode, int anchor) {
        return BrainUpdatePlacementDetails{scheduled, mode, anchor};
    };
    const BrainUpdatePlacementDetails loaded = details(true, 1, 2);
    EXPECT_FALSE(ScheduleChanged(loaded, details(true, 1, 2)));
    EXPECT_TRUE(ScheduleChanged(loaded, details(true, 0, 2)));
    EXPECT_TRUE(ScheduleChanged(loaded, details(true, 1, 0)));
    EXPECT_TRUE(ScheduleChanged(loaded, details(false, 1, 2)));
    // An unscheduled tract's anchor means nothing.
    EXPECT_FALSE(ScheduleChanged(details(false, 1, 0), details(false, 2, 3)));
    // Entering the schedule is a change even when mode and anchor stay the same.
    EXPECT_TRUE(ScheduleChanged(details(false, 1, 0), details(true, 1, 0)));

    BrainTractGene tract;
    tract.sourceLobeId = "driv";
    // The tract has a source but no destination ID here. With the flag set it must leave the
    // schedule; filling in the second ID lets it stay.
    EXPECT_TRUE(MustLeaveSchedule(tract, true));
    EXPECT_FALSE(MustLeaveSchedule(tract, false));
    tract.destinationLobeId = "verb";
    EXPECT_FALSE(MustLeaveSchedule(tract, true));
}

TEST(BrainTractSchedule, a_new_component_moves_copies_of_the_others_and_leaves_the_genome_alone)
{
    BrainLobeGene first = Lobe("driv", 2, 2, 1);
    BrainLobeGene second = Lobe("verb", 2, 2, 2);
    BrainLobeGene unscheduled = Lobe("noun", 2, 2, 0);
    // The unscheduled lobe stands between the other two, so a gene's position in this list differs
    // from its slot: "verb" is at position 2 but in the second slot.
    const std::vector<Gene*> genes{&first, &unscheduled, &second};
    BrainTractGene tract;

    // Each pair holds a gene's position in the list and an owned copy carrying its new update
    // time.
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> changed;
    // Just before the first slot: both scheduled lobes move up by one.
    ASSERT_TRUE(PlaceNewComponent(genes, tract, {true, 0, 0}, changed));
    // The tract takes time 1, which pushes "driv" from 1 to 2 and "verb" from 2 to 3. The lobe
    // with time 0 gets no entry.
    EXPECT_EQ(tract.updateTime, 1);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].first, 0u);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*changed[0].second).updateTime, 2);
    EXPECT_EQ(changed[1].first, 2u);
    EXPECT_EQ(static_cast<BrainLobeGene&>(*changed[1].second).updateTime, 3);
    EXPECT_EQ(first.updateTime, 1);
    EXPECT_EQ(second.updateTime, 2);

    // With the second slot: nothing else moves.
    BrainTractGene with;
    // Emptied so that entries from the first call cannot be mistaken for moves made by the second.
    changed.clear();
    // Anchor 1 is the slot of "verb" with time 2, and sharing it needs no gap, so no copies are
    // made.
    ASSERT_TRUE(PlaceNewComponent(genes, with, {true, 1, 1}, changed));
    EXPECT_EQ(with.updateTime, 2);
    EXPECT_TRUE(changed.empty());
}

TEST(BrainTractSelection, the_connectivity_panel_offers_both_sides_then_the_radio_groups)
{
    // The order is compared as well as the content. The keys are of the same kind as those the
    // save predicate receives, such as "src_ngf_state".
    const std::vector<FieldChoice> expected = {
        {"src_lobe_id", "Source Lobe ID"},
        {"src_lower_bound", "Source Start Neuron"},
        {"src_upper_bound", "Source End Neuron"},
        {"src_no_connections", "Source Connections Per Neuron"},
        {"src_ngf_state", "Source NGF State"},
        {"dst_lobe_id", "Destination Lobe ID"},
        {"dst_lower_bound", "Destination Start Neuron"},
        {"dst_upper_bound", "Destination End Neuron"},
        {"dst_no_connections", "Destination Connections Per Neuron"},
        {"dst_ngf_state", "Destination NGF State"},
        {"migration", "Migration (Random/Ordered Dendrites)"},
        {"connection_count", "Connection Count (Random/Exact)"},
    };
    EXPECT_EQ(ConnectivitySelectionEntries(), expected);
}

} // namespace
