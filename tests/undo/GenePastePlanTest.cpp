// What a gene paste decides before any window is involved.
#include "undo/GenePastePlan.h"

#include <array>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"

namespace
{

// The id is narrowed to eight bits, so callers keep it within 0 to 255. The created gene is used
// at once, so type and subtype must name a gene that CreateGene can make.
std::unique_ptr<Gene> MakeGene(int type, int subtype, int id)
{
    std::unique_ptr<Gene> gene = CreateGene(type, subtype);
    gene->SetId(static_cast<std::uint8_t>(id));
    return gene;
}

// Genes go in by list order and duplicate keys are kept, so the index of a key in the list is its
// gene's position in the genome. The conflict and replace tests compare against those positions.
std::unique_ptr<Genome> GenomeWith(int generation, const std::vector<std::array<int, 3>>& keys)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetByNumber(generation));
    for (const auto& [type, subtype, id] : keys)
        genome->AddGene(MakeGene(type, subtype, id));
    return genome;
}

// Items start without caption, annotation or rule notes; a test that needs texts writes them into
// the list afterwards.
std::vector<GeneInsertItem> ListOf(const std::vector<std::array<int, 3>>& keys)
{
    std::vector<GeneInsertItem> list;
    for (const auto& [type, subtype, id] : keys)
        list.push_back(GeneInsertItem{MakeGene(type, subtype, id), "", "", {}});
    return list;
}

} // namespace

// Ids are handed out in list order, and an id given to one pasted gene counts as taken for those
// after it.
TEST(GenePastePlan, ids_stay_when_free_else_take_the_first_of_one_to_255_then_0)
{
    struct Case
    {
        const char* what;
        std::vector<std::array<int, 3>> genome;
        std::vector<std::array<int, 3>> pasted;
        std::vector<int> ids;
    };
    // In "taken ids move up" the genome holds 1 and 2, so the first pasted gene gets 3, and the
    // second then finds 1, 2 and 3 taken and gets 4. In "copies of one gene apart" the first 7 is
    // free and stays, while the second searches from 1 upwards, not from 8, and gets 1.
    const Case cases[] = {
        {"free ids stay", {{1, 0, 1}}, {{1, 0, 5}, {1, 1, 1}}, {5, 1}},
        {"taken ids move up", {{1, 0, 1}, {1, 0, 2}}, {{1, 0, 1}, {1, 0, 1}}, {3, 4}},
        {"copies of one gene apart", {}, {{1, 0, 7}, {1, 0, 7}}, {7, 1}},
        {"an id of 0 moves to 1 first", {{1, 0, 0}}, {{1, 0, 0}}, {1}},
        {"ids count per subtype, not per type", {{1, 0, 3}}, {{1, 1, 3}}, {3}},
    };
    for (const Case& c : cases)
    {
        const auto genome = GenomeWith(3, c.genome);
        std::vector<GeneInsertItem> list = ListOf(c.pasted);
        // The result is an optional index of the gene that found no id, so an empty one means that
        // the whole list was placed.
        ASSERT_FALSE(AssignPastedGeneIDs(list, *genome, false)) << c.what;
        std::vector<int> ids;
        for (const GeneInsertItem& item : list)
            ids.push_back(item.gene->GetId());
        EXPECT_EQ(ids, c.ids) << c.what;
    }
}

// With 1.0.1 to 1.0.255 in the genome, 0 is the last free id of the pair. The first pasted 9 takes
// it, and the second finds nothing left.
TEST(GenePastePlan, the_id_after_255_is_0_and_a_full_pair_fails)
{
    std::vector<std::array<int, 3>> keys;
    for (int id = 1; id < 256; ++id)
        keys.push_back({1, 0, id});
    auto genome = GenomeWith(3, keys);
    std::vector<GeneInsertItem> list = ListOf({{1, 0, 9}, {1, 0, 9}, {1, 1, 9}});
    // The 1 is an index into the pasted list, not an id.
    EXPECT_EQ(AssignPastedGeneIDs(list, *genome, false), std::optional<std::size_t>(1));
    EXPECT_EQ(list[0].gene->GetId(), 0);
    // This gene has another subtype, where 9 is free, so the full pair 1.0 does not touch its id.
    EXPECT_EQ(list[2].gene->GetId(), 9);
}

// Id 4 is taken, so the first copy moves to 1 and the digits of its caption follow, from "004
// Sugar" to "001 Sugar". The last argument asks for that rewriting.
TEST(GenePastePlan, a_renumbered_gene_takes_its_caption_prefix_along)
{
    const auto genome = GenomeWith(3, {{1, 0, 4}});
    std::vector<GeneInsertItem> list = ListOf({{1, 0, 4}, {1, 0, 4}});
    list[0].caption = list[1].caption = "004 Sugar";
    ASSERT_FALSE(AssignPastedGeneIDs(list, *genome, true));
    EXPECT_EQ(list[0].caption, "001 Sugar");
    // The items hold ids 1 and 2 by now, both free in the genome, so a second pass succeeds as
    // well.
    ASSERT_FALSE(AssignPastedGeneIDs(list, *genome, false));
}

// A pair is the index in the copied list, then the position in the genome. The copied 9 has no
// match and yields no pair; both copies of 1.0.2 point to position 0, although position 2 has the
// same key.
TEST(GenePastePlan, conflicts_pair_each_copied_gene_with_its_first_match)
{
    const auto genome = GenomeWith(3, {{1, 0, 2}, {1, 0, 3}, {1, 0, 2}});
    std::vector<std::unique_ptr<Gene>> copied;
    // The loop keeps the temporary list alive until it ends, so the genes can be moved out of it.
    for (GeneInsertItem& item : ListOf({{1, 0, 9}, {1, 0, 2}, {1, 0, 3}, {1, 0, 2}}))
        copied.push_back(std::move(item.gene));
    const auto conflicts = FindPasteConflicts(copied, *genome);
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{1, 0}, {2, 1}, {3, 0}};
    EXPECT_EQ(conflicts, expected);
}

// An empty result means that the paste may go ahead; otherwise the refusal carries the title and
// message for the user.
TEST(GenePastePlan, genes_enter_only_genomes_of_their_generation)
{
    const auto source = GenomeWith(2, {{1, 0, 1}});
    ClipboardGeneData data;
    data.CaptureSelection({0}, source.get(), false);

    const auto sameGeneration = GenomeWith(2, {});
    EXPECT_FALSE(CheckPasteCompatibility(data, *sameGeneration));
    const auto later = GenomeWith(3, {});
    const std::optional<PasteRefusal> mismatch = CheckPasteCompatibility(data, *later);
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->title, "DNA Version Mismatch");
    EXPECT_EQ(mismatch->message,
              "Cannot paste genes from a Creatures 2 genome into a Creatures 3 genome.\n\n"
              "Genes can only be copied and pasted between genomes of the same DNA version.");

    // The version is cleared on the clipboard's own genome after the capture. A missing version
    // gets a title of its own instead of being reported as a mismatch.
    data.sourceGenome->SetGameVersion(nullptr);
    const std::optional<PasteRefusal> unknown = CheckPasteCompatibility(data, *later);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->title, "DNA Version Unknown");

    // A DNA3-only gene copied out of a genome whose generation was not checked.
    ClipboardGeneData neuro;
    // Filled by hand, without CaptureSelection. Source and target are both of the first
    // generation, so the version check passes and the refusal has to come from the gene itself.
    neuro.sourceGenome = std::make_unique<Genome>();
    neuro.sourceGenome->SetGameVersion(GameVersionRegistry::Instance().GetC1());
    neuro.genes.push_back(MakeGene(1, 5, 0));
    const auto first = GenomeWith(1, {});
    const std::optional<PasteRefusal> unsupported = CheckPasteCompatibility(neuro, *first);
    ASSERT_TRUE(unsupported);
    EXPECT_EQ(unsupported->title, "Gene Not Supported");
}

TEST(GenePastePlan, the_paste_list_carries_each_genes_texts)
{
    const auto source = GenomeWith(3, {{0, 0, 1}, {1, 0, 2}});
    source->GetAnnotations().SetNote(1, 0, 2, "002 Receptor", "note");
    SVNoteStruct rule;
    rule.generalNote = "rule";
    source->GetRuleNotes().SetNote(0, 0, 1, 1, rule);
    ClipboardGeneData data;
    // Position 1 is selected before position 0, and the list keeps that order, so item 0 is the
    // receptor.
    data.CaptureSelection({1, 0}, source.get(), false);
    const std::vector<GeneInsertItem> list = BuildPasteList(data);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].caption, "002 Receptor");
    EXPECT_EQ(list[0].annotation, "note");
    ASSERT_EQ(list[1].ruleNotes.size(), 1u);
    // The rule index travels with the note; a note on rule 1 must not land on rule 0 because it is
    // the sole one.
    EXPECT_EQ(list[1].ruleNotes[0].ruleIndex, 1);
    EXPECT_EQ(list[1].ruleNotes[0].notes, rule);
}

// Each count picks its own singular or plural. Equal counts still give a message, so the decision
// to refuse rests with the caller.
TEST(GenePastePlan, replace_selected_counts_its_genes)
{
    EXPECT_EQ(
        ReplaceSelectedCountRefusal(2, 3).message,
        "Select one gene to replace for each copied gene. 2 genes were copied and 3 genes are selected.");
    EXPECT_EQ(ReplaceSelectedCountRefusal(1, 1).message,
              "Select one gene to replace for each copied gene. 1 gene was copied and 1 gene is selected.");
}

// The first 1.0.4 replaces position 0 and the second position 2. The third finds no such gene left
// and is inserted, as is 1.0.9, which has no match at all.
TEST(GenePastePlan, the_nth_copy_of_a_key_replaces_the_nth_gene_of_it_and_the_rest_are_inserted)
{
    const auto genome = GenomeWith(3, {{1, 0, 4}, {1, 0, 2}, {1, 0, 4}, {1, 1, 0}});
    ReplaceMatchingPlan plan =
        PlanReplaceMatching(ListOf({{1, 0, 4}, {1, 0, 9}, {1, 0, 4}, {1, 0, 4}, {1, 0, 2}}), *genome);
    std::vector<std::size_t> replaced;
    for (const auto& [position, item] : plan.replacements)
        replaced.push_back(position);
    // Replacements follow the pasted order, so the positions are not sorted.
    EXPECT_EQ(replaced, (std::vector<std::size_t>{0, 2, 1}));
    ASSERT_EQ(plan.insertions.size(), 2u);
    EXPECT_EQ(plan.insertions[0].gene->GetId(), 9);
    EXPECT_EQ(plan.insertions[1].gene->GetId(), 4);
}

TEST(GenePastePlan, genes_brought_along_take_their_texts_from_the_source_genome)
{
    const auto source = GenomeWith(3, {{0, 0, 1}, {0, 2, 0}});
    source->GetAnnotations().SetNote(0, 0, 1, "001 Drive", "lobe note");
    source->GetAnnotations().SetNote(0, 2, 0, "000 Tract", "");
    SVNoteStruct rule;
    rule.lineNotes[3] = "line";
    source->GetRuleNotes().SetNote(0, 0, 1, 0, rule);
    // A rule note without text, which the paste list is expected to leave out.
    source->GetRuleNotes().SetNote(0, 0, 1, 1, SVNoteStruct{});
    ClipboardGeneData data;
    data.CaptureSelection({1}, source.get(), false);
    // Differs from the genome's "000 Tract", so the test can tell which of the two the list took.
    data.captions[0] = "the copy's own caption";

    // The dependency first, as the dependency check orders them.
    const std::vector<GeneInsertItem> list =
        BuildChosenPasteList(data, {data.sourceGenome->GetGene(0), data.genes[0].get()});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].gene->GetType(), 0);
    EXPECT_EQ(list[0].gene->GetSubtype(), 0);
    EXPECT_EQ(list[0].caption, "001 Drive");
    EXPECT_EQ(list[0].annotation, "lobe note");
    ASSERT_EQ(list[0].ruleNotes.size(), 1u);
    EXPECT_EQ(list[0].ruleNotes[0].notes, rule);
    // The item holds a gene of its own, so the clipboard keeps its gene when the list is used up.
    EXPECT_NE(list[0].gene.get(), data.sourceGenome->GetGene(0));
    EXPECT_EQ(list[1].caption, "the copy's own caption");
    EXPECT_EQ(list[1].gene->GetSubtype(), 2);
}
