/*
 * Checks the rules behind the receptor and emitter dialogs: which organs, tissues and loci are
 * offered, and which byte each choice writes. The central rule is that a stored byte with no entry
 * of its own gets an extra entry, and that leaving this entry selected writes the same byte back.
 * The Select functions fill a kept record and return an index, and KeptChoiceByte later turns an
 * index into a byte using that record. Other tests cover flag bits, status texts, warnings, cached
 * tissue names and the gene a receptor acts on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/BrainLobeHelpers.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "view/dialogs/AttachmentRules.h"

namespace
{

// Each lobe gets its index as tissue number and an ID such as "lob3", so a wrong tissue shows up
// in the label.
std::unique_ptr<Genome> GenomeWithLobes(const GameVersion* version, int lobes)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(version);
    for (int lobe = 0; lobe < lobes; ++lobe)
    {
        auto gene = std::make_unique<BrainLobeGene>();
        gene->SetLobeID("lob" + std::to_string(lobe));
        gene->tissue = static_cast<std::uint8_t>(lobe);
        genome->AddGene(std::move(gene));
    }
    return genome;
}

// The entry texts of a drop-down, with the kept entry appended as the dialog appends it.
struct Choice
{
    std::vector<std::string> entries;
    int selection = -1;

    void Show(const KeptSelection& selection_)
    {
        // The entry has to be appended before the index is used, because the index of a kept entry
        // points at the position it takes at the end of the list.
        if (selection_.appended)
            entries.push_back(*selection_.appended);
        selection = selection_.index;
    }
    std::function<std::string(int)> Text() const
    {
        // The lambda captures the Choice by pointer and reads its entries when called, so the
        // Choice must stay alive and in place while the function is in use.
        return [this](int entry) { return entries[static_cast<std::size_t>(entry)]; };
    }
    int Count() const { return static_cast<int>(entries.size()); }
};

} // namespace

TEST(AttachmentLists, organs_follow_the_gene_kind_and_the_generation)
{
    struct Case
    {
        AttachmentKind kind;
        int generation;
        std::vector<std::string> organs;
    };
    const std::vector<std::string> dna1 = {"Brain", "Creature"};
    const std::vector<std::string> dna2 = {"Brain", "Creature", "Current Organ"};
    const std::vector<std::string> dna3 = {"Brain", "Creature", "Current Organ", "Current Reaction"};
    // "Current Reaction" needs both a receptor and generation 3; an emitter of generation 3 keeps
    // the list of generation 2.
    for (const Case& c : {Case{AttachmentKind::Receptor, 1, dna1}, Case{AttachmentKind::Receptor, 2, dna2},
                          Case{AttachmentKind::Receptor, 3, dna3}, Case{AttachmentKind::Emitter, 1, dna1},
                          Case{AttachmentKind::Emitter, 2, dna2}, Case{AttachmentKind::Emitter, 3, dna2}})
        EXPECT_EQ(BuildOrganEntries(c.kind, c.generation), c.organs) << c.generation;
    // Without a genome the newest generation is assumed.
    EXPECT_EQ(AttachmentGeneration(nullptr), 3);
}

TEST(AttachmentLists, tissues_per_organ_and_neuron_mode_only_in_a_dna3_brain)
{
    const std::vector<std::string> brain = {"Tissue 0: lob0"};
    // For organ 0 the brain names passed in come back unchanged, while the other organs ignore
    // them.
    EXPECT_EQ(BuildTissueEntries(AttachmentKind::Receptor, 0, brain), brain);
    const auto creature = BuildTissueEntries(AttachmentKind::Emitter, 1, brain);
    ASSERT_EQ(creature.size(), 6u);
    EXPECT_EQ(creature.front(), "Somatic");
    EXPECT_EQ(creature.back(), "Drive levels");
    EXPECT_EQ(BuildTissueEntries(AttachmentKind::Emitter, 2, brain), std::vector<std::string>{"<no tissue>"});
    EXPECT_EQ(BuildTissueEntries(AttachmentKind::Receptor, 3, brain),
              std::vector<std::string>{"<no tissue>"});
    // Organ 3 exists for receptors only, so an emitter gets an empty list there and not the "<no
    // tissue>" placeholder. An organ number beyond the known ones is empty for receptors as well.
    EXPECT_TRUE(BuildTissueEntries(AttachmentKind::Emitter, 3, brain).empty());
    EXPECT_TRUE(BuildTissueEntries(AttachmentKind::Receptor, 9, brain).empty());
    EXPECT_EQ(UnknownOrganEntry(7), "Organ 7 (no such organ)");

    // The arguments are organ and generation. The locus is split into neuron and variable only
    // when the organ is the brain and the generation is 3.
    EXPECT_TRUE(IsNeuronMode(0, 3));
    EXPECT_FALSE(IsNeuronMode(0, 2));
    EXPECT_FALSE(IsNeuronMode(1, 3));
}

TEST(AttachmentKeptValues, a_stored_byte_without_its_own_entry_is_shown_and_written_back)
{
    const auto dna2 = GenomeWithLobes(C2(), 9);
    const std::vector<std::string> brainNames = BuildBrainTissueNames(dna2.get(), C2());
    // There is one name for each possible byte, whatever the number of lobes, so the size has to
    // hold before entries are looked up.
    ASSERT_EQ(brainNames.size(), 256u);

    // DNA2 brain tissue 12 with 9 lobes is what the game reads as lobe 3.
    Choice tissue{brainNames};
    KeptChoiceValue kept;
    tissue.Show(SelectTissueValue(kept, tissue.Count(), tissue.Text(), 0, 12, dna2.get()));
    EXPECT_EQ(tissue.entries[static_cast<std::size_t>(tissue.selection)], "Verb i/ps (12)");
    EXPECT_EQ(KeptChoiceByte(kept, tissue.selection), 12);
    // Entry 3 and the kept entry are the same lobe to the game, but each writes its own byte: 3
    // for the plain entry and 12 for the kept one.
    EXPECT_EQ(KeptChoiceByte(kept, 3), 3);
    // Going back to the kept entry restores the byte.
    EXPECT_EQ(KeptChoiceByte(kept, tissue.selection), 12);

    struct Case
    {
        std::vector<std::string> entries;
        int organ;
        int stored;
        bool locus;
        std::string shown;
        bool extra;
    };
    // A byte past the end of a longer list gets a "no such" text, as tissue 9 of two entries does.
    // A list with a single entry reuses its text with the number added, so locus 2 reads "Reaction
    // Rate (2)". Bytes that do have an entry, such as 1 of two or 0 of one, add nothing.
    for (const Case& c : {
             Case{{"Somatic", "Circulatory"}, 1, 9, false, "Tissue 9 (no such tissue)", true},
             Case{{"Somatic", "Circulatory"}, 1, 1, false, "Circulatory", false},
             Case{{"<no tissue>"}, 2, 5, false, "<no tissue> (5)", true},
             Case{{"Reaction Rate"}, 3, 2, true, "Reaction Rate (2)", true},
             Case{{"Reaction Rate"}, 3, 0, true, "Reaction Rate", false},
             Case{{"Clock Rate", "Repair Rate", "Injury"}, 2, 7, true, "Locus 7 (no such locus)", true},
         })
    {
        Choice choice{c.entries};
        KeptChoiceValue record;
        choice.Show(
            c.locus ? SelectLocusValue(record, choice.Count(), choice.Text(), c.organ, c.stored)
                    : SelectTissueValue(record, choice.Count(), choice.Text(), c.organ, c.stored, nullptr));
        EXPECT_EQ(choice.entries[static_cast<std::size_t>(choice.selection)], c.shown);
        // The record says whether an entry was added, and in either case the untouched selection
        // must give back the stored byte.
        EXPECT_EQ(record.extraEntry, c.extra) << c.shown;
        EXPECT_EQ(KeptChoiceByte(record, choice.selection), c.stored) << c.shown;
    }
    // An empty list writes 255.
    EXPECT_EQ(KeptChoiceByte(KeptChoiceValue{}, -1), 255);
}

TEST(AttachmentKeptValues, a_dna3_brain_locus_is_a_neuron_and_its_variable)
{
    // Locus 142 is neuron 35, variable 2.
    EXPECT_EQ(NeuronLocus(35, 2), 142);
    // Each neuron has four variables, so the locus is neuron * 4 + variable: 3 * 4 + 2 = 14.
    EXPECT_EQ(NeuronLocus(3, 2), 14);
    // 64 * 4 + 1 is 257, which wraps to 1 in a byte. This is why neurons above 63 cannot be
    // reached.
    EXPECT_EQ(NeuronLocus(64, 1), 1);

    struct Case
    {
        int entries;
        int neuron;
        int index;
        std::optional<std::string> appended;
    };
    // The kept entry goes right after the existing ones, so its index equals the entry count:
    // neuron 35 in a list of 20 is shown at index 20. With no entries at all the text is plain
    // "Neuron 5", without the remark about the lobe's end.
    for (const Case& c : {Case{64, 35, 35, std::nullopt}, Case{20, 35, 20, "Neuron 35 (past the lobe's end)"},
                          Case{1, 0, 0, std::nullopt}, Case{1, 3, 1, "Neuron 3 (past the lobe's end)"},
                          Case{0, 5, 0, "Neuron 5"}})
    {
        KeptChoiceValue kept;
        const KeptSelection shown = SelectNeuronValue(kept, c.entries, c.neuron);
        EXPECT_EQ(shown.index, c.index) << c.entries << " " << c.neuron;
        EXPECT_EQ(shown.appended, c.appended) << c.entries << " " << c.neuron;
        EXPECT_EQ(KeptChoiceByte(kept, shown.index), c.neuron);
    }
}

TEST(AttachmentWarning, lobes_past_sixty_four_neurons_are_named_and_the_text_wraps_at_the_width)
{
    EXPECT_EQ(FormatNeuronWarning(AttachmentKind::Receptor, "Tissue 2: big", 100),
              "Warning: Tissue 2: big has 100 neurons. A receptor's locus reaches only neurons 0-63.");
    EXPECT_EQ(FormatNeuronWarning(AttachmentKind::Emitter, "Tissue 2: big", 65),
              "Warning: Tissue 2: big has 65 neurons. An emitter's locus reaches only neurons 0-63.");
    // 64 neurons are numbered 0 to 63 and all fit the locus, so there is no warning; 65 is the
    // first count that gets one.
    EXPECT_FALSE(FormatNeuronWarning(AttachmentKind::Receptor, "x", 64));

    // The wrapper takes its measuring function from the caller. Counting characters here makes the
    // widths below easy to check by hand.
    const auto length = [](const std::string& text) { return static_cast<int>(text.size()); };
    // "aa bb" is exactly 5 wide and stays on one line, so the limit is inclusive. The space at the
    // break is replaced by the newline.
    EXPECT_EQ(WrapAtWidth("aa bb cc", 5, length), "aa bb\ncc");
    // A word wider than the limit is not split; it takes a line of its own.
    EXPECT_EQ(WrapAtWidth("longword a", 3, length), "longword\na");
    EXPECT_EQ(WrapAtWidth("a  b", 10, length), "a  b");
    EXPECT_EQ(WrapAtWidth("", 10, length), "");
}

TEST(AttachmentFlags, the_boxes_change_their_bits_only)
{
    // 253 has every bit set but bit 1. Clearing bit 0 and setting bit 1 gives 254, with the upper
    // six bits untouched.
    EXPECT_EQ(ComposeReceptorFlags(253, false, true), 254);
    EXPECT_EQ(ComposeReceptorFlags(0, true, false), 1);
    EXPECT_EQ(ComposeEmitterFlags(249, true, true, true), 255);
    // The three emitter boxes own bits 0 to 2, so clearing them all takes 7 from 255 and leaves
    // 248.
    EXPECT_EQ(ComposeEmitterFlags(255, false, false, false), 248);
    // One box at a time, so that two swapped bits cannot pass.
    EXPECT_EQ(ComposeEmitterFlags(0, true, false, false), 1);
    EXPECT_EQ(ComposeEmitterFlags(0, false, true, false), 2);
    EXPECT_EQ(ComposeEmitterFlags(0, false, false, true), 4);
    // The second argument is a mask, not a bit number: clearing mask 2 gives 253, where clearing
    // bit number 2 would give 251.
    EXPECT_EQ(WithFlagBit(255, 2, false), 253);
}

TEST(AttachmentStatus, the_emitter_sliders_report_their_fractions)
{
    // Gain is the byte over 255, so 128 reads 0.502. The rate byte below is a divisor instead, and
    // 3 reads as 1/3.
    EXPECT_EQ(FormatGainStatus(128), "Gain: 0.502");
    EXPECT_EQ(FormatRateStatus(3), "Rate: 1/3 = 0.333");
    EXPECT_EQ(FormatRateStatus(1), "Rate: 1/1 = 1.000");
    EXPECT_EQ(FormatThresholdStatus(0), "Threshold: 0.000");
}

TEST(AttachmentHelp, the_tissue_help_key_follows_the_organ)
{
    EXPECT_EQ(TissueHelpKey(0), "tissue/brain");
    EXPECT_EQ(TissueHelpKey(1), "tissue/creature");
    EXPECT_EQ(TissueHelpKey(2), "tissue/current_organ");
    EXPECT_EQ(TissueHelpKey(3), "tissue/current_reaction");
    // An organ value with no key of its own falls back to the general tissue topic.
    EXPECT_EQ(TissueHelpKey(-1), "tissue");
}

TEST(AttachmentMemo, brain_tissue_names_follow_the_genome_and_its_edits)
{
    BrainTissueNameMemo memo;
    auto genome = GenomeWithLobes(C3(), 2);
    EXPECT_EQ(memo.Get(genome.get())[1], "Tissue 1: lob1");
    auto added = std::make_unique<BrainLobeGene>();
    added->SetLobeID("new1");
    added->tissue = 1;
    genome->AddGene(std::move(added));
    // The genome pointer is the same as in the first lookup, so the memo has to notice the added
    // gene and not just a change of genome. Lobes that share a tissue are listed together in one
    // label.
    EXPECT_EQ(memo.Get(genome.get())[1], "Tissue 1: lob1, new1");
    const auto other = GenomeWithLobes(C3(), 3);
    EXPECT_EQ(memo.Get(other.get())[2], "Tissue 2: lob2");
    // A null genome still yields an entry for each tissue asked for, with nothing after the colon.
    EXPECT_EQ(memo.Get(nullptr)[2], "Tissue 2: ");
}

TEST(AttachmentContext, the_affects_row_names_the_organ_or_reaction_above)
{
    EXPECT_EQ(AffectsModeFor(AttachmentKind::Receptor, 2), AffectsMode::CurrentOrgan);
    EXPECT_EQ(AffectsModeFor(AttachmentKind::Receptor, 3), AffectsMode::CurrentReaction);
    // Only receptors show the affects row, and only for the current organ or the current reaction.
    EXPECT_EQ(AffectsModeFor(AttachmentKind::Emitter, 3), AffectsMode::Hidden);
    EXPECT_EQ(AffectsModeFor(AttachmentKind::Emitter, 0), AffectsMode::Hidden);

    for (const GameVersion* version : {C2(), C3()})
    {
        auto genome = std::make_unique<Genome>();
        genome->SetGameVersion(version);
        // The genes end up as receptor 0, organ 1, receptors 2 and 3, carried organ 4 and emitter
        // 5. The search from 5 therefore meets the carried organ before the ordinary one.
        genome->AddGene(std::make_unique<ReceptorGene>());
        genome->AddGene(std::make_unique<OrganGene>());
        genome->AddGene(std::make_unique<ReceptorGene>());
        genome->AddGene(std::make_unique<ReceptorGene>());
        auto carried = std::make_unique<OrganGene>();
        // The flag is added to the existing ones, so nothing else about the organ gene changes.
        carried->SetFlags(static_cast<std::uint8_t>(carried->GetFlags() | GeneFlags::DoNotExpress));
        genome->AddGene(std::move(carried));
        genome->AddGene(std::make_unique<EmitterGene>());
        // The carried organ at 4 counts in DNA2 only.
        const Gene* above = FindAffectedGene(AffectsMode::CurrentOrgan, genome.get(), 5);
        EXPECT_EQ(genome->FindGeneIndex(above), version == C2() ? 4 : 1);
        // Position 0 has no gene above it, so the result is null, as it is for a null genome or a
        // hidden row.
        EXPECT_EQ(FindAffectedGene(AffectsMode::CurrentOrgan, genome.get(), 0), nullptr);
        EXPECT_EQ(FindAffectedGene(AffectsMode::CurrentOrgan, nullptr, 5), nullptr);
        EXPECT_EQ(FindAffectedGene(AffectsMode::Hidden, genome.get(), 5), nullptr);
        EXPECT_EQ(FallbackAffectedName(*above), "Organ " + std::to_string(above->GetId()));
    }
    EXPECT_EQ(FormatAffectedGene(4, "Organ 3"), "(#4) Organ 3");
    EXPECT_EQ(NoAffectedGeneText(AttachmentKind::Receptor, AffectsMode::CurrentOrgan),
              "No organ found above this receptor");
    EXPECT_EQ(NoAffectedGeneText(AttachmentKind::Receptor, AffectsMode::CurrentReaction),
              "No reaction found above this receptor");
    // An emitter with no organ above it belongs to the body, so the text names the body where a
    // receptor's text says nothing was found.
    EXPECT_EQ(NoAffectedGeneText(AttachmentKind::Emitter, AffectsMode::CurrentOrgan), "Body (no Organ gene)");
}
