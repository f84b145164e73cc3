/*
 * Checks how the lobe, neuron, action and drive bytes of an instinct become list entries and how
 * the chosen entries turn back into bytes. The lists depend on the game version and on the lobes a
 * genome holds, so the tests build small genomes with AddLobe and pass the DNA generation
 * alongside. A rule runs through most of them: a byte that no normal entry stands for must still
 * be shown somehow and survive a save unchanged. The remaining tests cover the notes and warnings
 * drawn from the same inputs, and their line wrapping.
 */
#include "view/dialogs/InstinctChoices.h"

#include <gtest/gtest.h>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "support/GameVersions.h"

namespace
{

BrainLobeGene& AddLobe(Genome& genome, int width, int height, std::uint8_t tissue = 0,
                       const std::string& id = "UNKN", std::uint8_t perceptible = 0)
{
    auto gene = std::make_unique<BrainLobeGene>();
    // Sizes are stored in a byte, so a width or height above 255 would wrap around.
    gene->width = static_cast<std::uint8_t>(width);
    gene->height = static_cast<std::uint8_t>(height);
    gene->tissue = tissue;
    gene->lobeId = id;
    gene->perceptible = perceptible;
    // Taken before the move, which leaves gene null. The genome owns the lobe, so the reference is
    // good only while the gene stays there.
    BrainLobeGene& lobe = *gene;
    genome.AddGene(std::move(gene));
    return lobe;
}

std::string TextOf(const InstinctNeuronChoice& choice)
{
    // selection must be a valid index, since operator[] doesn't check it. texts and values run in
    // parallel, one pair per entry.
    return choice.entries.texts[static_cast<std::size_t>(choice.selection)];
}

std::int32_t ValueOf(const InstinctNeuronChoice& choice)
{
    return choice.entries.values[static_cast<std::size_t>(choice.selection)];
}

TEST(InstinctChoices, lobe_bytes_map_to_entries_and_back)
{
    Genome dna2;
    dna2.SetGameVersion(C2());
    const std::vector<std::string> early = BuildInstinctLobeChoices(&dna2);
    ASSERT_EQ(early.size(), 8u);
    EXPECT_EQ(early[0], "<NOT USED>");
    EXPECT_EQ(early[3], "Verb i/ps");
    const struct
    {
        int generation;
        std::uint8_t lobe;
        int entry;
        // The byte written back when the entry is left alone. Generation 2 uses the lobe number
        // itself as the entry, so 0 and 8 fall on "<NOT USED>" and become 255. Generation 3 shifts
        // by one (4 is entry 5), and 254 shows as unused but is kept, because the old byte is
        // passed as the third argument.
        std::uint8_t saved;
    } cases[] = {{2, 255, 0, 255}, {2, 3, 3, 3}, {2, 8, 0, 255}, {2, 0, 0, 255},
                 {3, 255, 0, 255}, {3, 4, 5, 4}, {3, 0, 1, 0},   {3, 254, 0, 254}};
    Genome dna3;
    dna3.SetGameVersion(C3());
    const std::size_t lateCount = BuildInstinctLobeChoices(&dna3).size();
    EXPECT_EQ(lateCount, 256u);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.generation) + ":" + std::to_string(c.lobe));
        const int entry =
            InstinctLobeEntry(c.lobe, c.generation, c.generation < 3 ? early.size() : lateCount);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(InstinctLobeByte(entry, c.generation, c.lobe), c.saved);
    }
    // A DNA3 input the user sets to "<NOT USED>" gets the usual 255.
    EXPECT_EQ(InstinctLobeByte(0, 3), 255);
    // Even without a genome the list has its first entry, so entry 0 can be selected.
    EXPECT_EQ(BuildInstinctLobeChoices(nullptr), std::vector<std::string>{"<NOT USED>"});
}

TEST(InstinctChoices, a_neuron_no_entry_stands_for_keeps_its_byte)
{
    Genome dna1;
    dna1.SetGameVersion(C1());
    for (int lobe = 0; lobe < 7; ++lobe)
        AddLobe(dna1, 8, 5);
    int count = 0;
    BuildNeuronChoices(&dna1, 2, true, &count);
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 256);
    // Five past the end, which a generation 1 list wraps around: with a count of 40, byte 45 would
    // show as "Neuron 5".
    const int stored = count + 5;
    const InstinctNeuronChoice wrapped = MakeInstinctNeuronChoice(&dna1, 1, 2, stored);
    EXPECT_EQ(wrapped.selection, 5);
    EXPECT_EQ(TextOf(wrapped), "Neuron 5");
    // The selected entry carries the stored byte and not its own number, so saving an untouched
    // dialog doesn't change the gene.
    EXPECT_EQ(ValueOf(wrapped), stored);
    EXPECT_EQ(wrapped.entries.texts.size(), static_cast<std::size_t>(count));
    // After a change of the lobe every entry stands for its own number.
    EXPECT_EQ(MakeInstinctNeuronChoice(&dna1, 1, 2, std::nullopt).entries.values[5], 5);

    // Lobe entry 0 means an unused input; its neuron byte 17 still has to come back.
    const InstinctNeuronChoice unused = MakeInstinctNeuronChoice(&dna1, 1, 0, 17);
    EXPECT_EQ(TextOf(unused), "<NOT USED>");
    EXPECT_EQ(ValueOf(unused), 17);

    Genome dna3;
    dna3.SetGameVersion(C3());
    // 4 by 4 gives 16 neurons, so neuron 20 below lies past the end. Generation 3 doesn't wrap it
    // but shows it under its own number. The three lobes become entries 1 to 3.
    AddLobe(dna3, 4, 4, 0, "driv");
    AddLobe(dna3, 16, 1, 1, "verb");
    AddLobe(dna3, 16, 1, 2, "decn");
    const InstinctNeuronChoice past = MakeInstinctNeuronChoice(&dna3, 3, 1, 20);
    EXPECT_EQ(TextOf(past), "Neuron 20 (past the lobe's end)");
    EXPECT_EQ(ValueOf(past), 20);
    // The decision lobe lists the actions, as the verb lobe does.
    for (const int lobeEntry : {2, 3})
    {
        const InstinctNeuronChoice actions = MakeInstinctNeuronChoice(&dna3, 3, lobeEntry, 40);
        // One more than the known actions, because 40 is beyond them and gets an entry at the end.
        EXPECT_EQ(actions.entries.texts.size(), C3DecisionNames.size() + 1);
        EXPECT_EQ(actions.entries.texts[0], C3DecisionNames[0]);
        EXPECT_EQ(TextOf(actions), "Unknown action (40)");
        EXPECT_EQ(ValueOf(actions), 40);
    }
    EXPECT_TRUE(IsVerbInputLobe(&dna3, 3, 2));
    EXPECT_FALSE(IsVerbInputLobe(&dna3, 3, 0));
    EXPECT_FALSE(IsVerbInputLobe(&dna1, 1, 3));
}

TEST(InstinctChoices, actions_and_drives_past_their_lists_get_entries_of_their_own)
{
    const ChoiceEntries actions = MakeInstinctActionEntries(3, 40);
    EXPECT_EQ(actions.texts.back(), "Unknown action (40)");
    EXPECT_EQ(actions.values.back(), 40);
    // Action 5 is in the list, so nothing is added.
    EXPECT_EQ(MakeInstinctActionEntries(2, 5).texts.size(), C2DecisionNames.size());
    const ChoiceEntries drives = MakeInstinctDriveEntries(30);
    EXPECT_EQ(drives.texts.front(), "<None>");
    // "<None>" stands first with the value 255, which puts drive n at index n + 1. For the same
    // reason 255 needs no extra entry in the last check.
    EXPECT_EQ(drives.values.front(), 255);
    EXPECT_EQ(drives.texts[1], C3DriveNames[0]);
    EXPECT_EQ(drives.texts.back(), "Unknown drive (30)");
    EXPECT_EQ(MakeInstinctDriveEntries(255).texts.size(), C3DriveNames.size() + 1);
}

TEST(InstinctChoices, notes_name_what_the_engines_make_of_the_inputs)
{
    Genome dna3;
    dna3.SetGameVersion(C3());
    AddLobe(dna3, 16, 1, 0, "verb");
    AddLobe(dna3, 20, 20, 1, "visn");
    Genome small;
    small.SetGameVersion(C3());
    AddLobe(small, 8, 1, 0, "verb");
    const std::string decision6 = std::string(C3DecisionNames[6]);
    const struct
    {
        const Genome* genome;
        // Entries of the lobe list, where 0 is an unused input. Such an input adds no line, even
        // with neuron 0 as in the third case.
        std::array<int, 3> lobes;
        std::array<int, 3> neurons;
        std::vector<std::string> lines;
    } cases[] = {
        {&dna3,
         {1, 0, 0},
         {2, -1, -1},
         {"In the original C3/DS engine, Input 1 adds input to the verb neuron for " + decision6 + "."}},
        {&dna3, {1, 1, 0}, {0, 1, -1}, {}},
        {&dna3,
         {0, 1, 0},
         {0, 14, -1},
         {"In the original C3/DS engine, Input 2 adds input to verb neuron 14."}},
        // Decision 12's verb neuron lies inside the lobe, neuron 12 does not.
        {&small, {0, 0, 1}, {-1, -1, 12}, {"In the original C3/DS engine, Input 3 adds no input."}},
        // A lobe that is no verb lobe adds no line.
        {&dna3, {2, 0, 0}, {2, -1, -1}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeEngineNoteLines(c.genome, 3, c.lobes, c.neurons), c.lines);

    const std::vector<std::string> lobes = BuildInstinctLobeChoices(&dna3);
    // The 20 by 20 lobe has 400 neurons. Two inputs use it, but the warning names it once and in
    // the singular; the lobe with 16 neurons isn't mentioned.
    EXPECT_EQ(FormatNeuronLimitWarning(&dna3, 3, {2, 2, 1}, lobes),
              "Warning: The following lobe has more than 256 neurons: " + lobes[2] +
                  " (400 neurons). Only neurons 0-255 can be referenced due to genome format limitations.");
    EXPECT_EQ(FormatNeuronLimitWarning(&dna3, 3, {1, 0, 0}, lobes), "");

    Genome dna2;
    dna2.SetGameVersion(C2());
    for (int lobe = 0; lobe < 8; ++lobe)
        AddLobe(dna2, 4, 4, 0, "UNKN", lobe == 3 ? 1 : 0);
    const auto layout = ComputeLobeLayout(&dna2, nullptr, false);
    ASSERT_GT(layout.size(), 4u);
    // Taken from the computed layout and not assumed, so the check below follows whatever the
    // layout makes of the lobes' flags: a warning exactly when lobe 4 isn't perceptible.
    const bool fourPerceptible = layout[4].perceptible;
    EXPECT_FALSE(NeedsPerceptibilityWarning(&dna2, 2, {0, 0, 0}));
    EXPECT_EQ(NeedsPerceptibilityWarning(&dna2, 2, {4, 0, 0}), !fourPerceptible);
    EXPECT_FALSE(NeedsPerceptibilityWarning(&dna3, 3, {4, 0, 0}));
}

TEST(InstinctChoices, note_text_wraps_at_blanks_within_the_width)
{
    // Counts one unit per character. At width 9, "one two" (7) fits, but "three four" (10) must be
    // split.
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(WrapNoteText("one two three four", 9, width), "one two\nthree\nfour");
    // A word wider than the limit stays whole on a line of its own.
    EXPECT_EQ(WrapNoteText("unbreakable word", 4, width), "unbreakable\nword");
    // The empty line between two breaks is dropped.
    EXPECT_EQ(WrapNoteText("a\n\nb", 9, width), "a\nb");
}

} // namespace
