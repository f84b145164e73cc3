/*
 * Checks the choice lists for editing a stimulus and the rule that decides its response flag. A
 * list pairs texts with the values they stand for, and the order of entries differs between
 * generations. SelectKeptValue finds the entry of a loaded value and adds one if the list lacks
 * it, so that a value outside the list isn't lost.
 */
#include "view/dialogs/StimulusChoices.h"

#include <gtest/gtest.h>

#include "model/BrainLobeHelpers.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "support/GameVersions.h"
#include "support/ScopedNeuronNames.h"

namespace
{

// Works on a copy, because SelectKeptValue may add to the list. If the copy grew, the value had no
// entry of its own, and the result is -1.
int EntryOf(const ChoiceEntries& entries, int value)
{
    ChoiceEntries copy = entries;
    const int entry = SelectKeptValue(copy, value);
    return copy.texts.size() == entries.texts.size() ? entry : -1;
}

TEST(StimulusChoices, every_chemical_byte_has_its_entry)
{
    const ChoiceEntries late = MakeStimulusChemicalEntries(C3(), 3);
    ASSERT_EQ(late.texts.size(), 256u);
    const struct
    {
        int byte;
        int entry;
        int chemical;
    } cases[] = {{0, 1, 148}, {107, 108, 255}, {108, 109, 1}, {254, 255, 147}, {255, 0, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(EntryOf(late, c.byte), c.entry);
        const std::string text = late.texts[static_cast<std::size_t>(c.entry)];
        EXPECT_EQ(text, c.chemical < 0
                            ? "Unused"
                            : GetChemicalName(c.chemical, C3()) + " (" + std::to_string(c.chemical) + ")");
    }
    // In generation 1 the entry equals the byte, and byte 0 is the unused one.
    const ChoiceEntries early = MakeStimulusChemicalEntries(C1(), 1);
    EXPECT_EQ(EntryOf(early, 0), 0);
    EXPECT_EQ(early.texts[0], "Unused");
    EXPECT_EQ(EntryOf(early, 255), 255);
    for (const ChoiceEntries* entries : {&late, &early})
        for (int byte = 0; byte < 256; ++byte)
            EXPECT_EQ(entries->values[static_cast<std::size_t>(EntryOf(*entries, byte))], byte);
    EXPECT_EQ(MakeStimulusNames(1).size(), 36u);
    EXPECT_EQ(MakeStimulusNames(2).size(), 46u);
    EXPECT_EQ(MakeStimulusNames(3).size(), 99u);
}

TEST(StimulusChoices, sensory_lists_keep_a_value_past_their_end)
{
    Genome dna2;
    dna2.SetGameVersion(C2());
    for (int lobe = 0; lobe < 6; ++lobe)
    {
        auto gene = std::make_unique<BrainLobeGene>();
        gene->width = 6;
        gene->height = 5;
        dna2.AddGene(std::move(gene));
    }
    const auto layout = ComputeLobeLayout(&dna2, nullptr, false);
    ASSERT_GT(layout.size(), 5u);
    // The neurons come from the sixth lobe, index 5, so six lobes are needed. The count is read
    // from the layout instead of being worked out from width and height.
    const int count = layout[5].neuronCount;
    const ChoiceEntries past = MakeSensoryEntries(&dna2, 2, count + 10);
    ASSERT_EQ(past.texts.size(), static_cast<std::size_t>(count) + 2);
    EXPECT_EQ(past.texts.back(), "Neuron " + std::to_string(count + 10) + " (past the lobe's end)");
    EXPECT_EQ(EntryOf(past, count + 10), count + 1);
    EXPECT_EQ(MakeSensoryEntries(&dna2, 2, 3).texts.size(), static_cast<std::size_t>(count) + 1);

    Genome dna1;
    dna1.SetGameVersion(C1());
    for (int lobe = 0; lobe < 6; ++lobe)
        dna1.AddGene(std::make_unique<BrainLobeGene>());
    const ScopedNeuronNames names(C1(), "5", {{1, "Hungry"}});
    const ChoiceEntries early = MakeSensoryEntries(&dna1, 1, 255);
    ASSERT_EQ(early.texts.size(), 33u);
    EXPECT_EQ(early.texts[0], "<none>");
    EXPECT_EQ(EntryOf(early, 255), 0);
    EXPECT_EQ(early.texts[1], "Neuron 0");
    EXPECT_EQ(early.texts[2], "Hungry (1)");
    EXPECT_EQ(early.values[1], 0);
    // Without a brain there is nothing but "<none>", and a value gets a bare entry.
    EXPECT_EQ(MakeSensoryEntries(nullptr, 1, 4).texts.back(), "Neuron 4");

    const ChoiceEntries reactions = MakeSensoryEntries(nullptr, 3, 255);
    EXPECT_EQ(reactions.texts.back(), "<none>");
    EXPECT_EQ(reactions.values.back(), 255);
    EXPECT_EQ(MakeSensoryEntries(nullptr, 3, 99).texts.back(), "Unknown action (99)");
    EXPECT_EQ(EntryOf(MakeSensoryEntries(nullptr, 3, 2), 2), 2);
}

// An untouched flag stays as it is, even when it is clear and significance is 10. Once one of the
// three fields is touched, the flag is set if a value is left in any of them and cleared
// otherwise. The note goes by the loaded flag, the save by the flag present in the gene: in the
// last row nothing is written, so the gene's set flag stays although the note is hidden.
TEST(StimulusChoices, the_response_flag_follows_what_the_user_changed)
{
    const ResponseFields all;
    const struct
    {
        const char* name;
        bool loaded;
        bool present;
        ResponseFields written;
        StimulusResponseTouch touched;
        StimulusResponse values;
        bool note;
        bool saved;
    } cases[] = {
        {"untouched keeps a set flag", true, true, all, {}, {0, 0, false}, true, true},
        {"untouched keeps a clear flag", false, false, all, {}, {10, 0, false}, false, false},
        {"significance pulled to nothing clears it",
         true,
         true,
         all,
         {true, false, false},
         {0, 0, false},
         false,
         false},
        {"raised intensity sets it", false, false, all, {false, true, false}, {0, 5, false}, true, true},
        {"a ticked modulate box sets it", false, false, all, {false, false, true}, {0, 0, true}, true, true},
        {"touched but something left keeps it",
         true,
         true,
         all,
         {true, false, false},
         {0, 3, false},
         true,
         true},
        // A selective batch that writes none of the three keeps each gene's own flag.
        {"unwritten fields keep the gene's flag",
         false,
         true,
         {false, false, false},
         {true, true, true},
         {0, 0, false},
         false,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsResponseNoteShown(c.loaded, c.touched, c.values), c.note);
        EXPECT_EQ(SavedResponseFlag(c.loaded, c.present, c.written, c.touched, c.values), c.saved);
    }
}

} // namespace
