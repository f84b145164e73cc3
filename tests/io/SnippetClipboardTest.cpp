// Snippet genes joining the gene clipboard, and genes of a genome or a drop becoming a snippet.
#include <gtest/gtest.h>

#include "io/GeneClipboardText.h"
#include "io/SnippetClipboard.h"
#include "model/GeneFactory.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/OrganGene.h"
#include "support/GameVersions.h"

namespace
{

// Builds a snippet without captions or rule notes. Each pair is the type and subtype handed to
// CreateGene, and the version is kept as plain text, so a test can pass any spelling of it.
std::unique_ptr<GeneSnippet> SnippetOf(const std::string& name, const std::string& version,
                                       const std::vector<std::pair<int, int>>& genes)
{
    auto snippet = std::make_unique<GeneSnippet>();
    snippet->name = name;
    snippet->gameVersion = version;
    // Not const, because SetGenes takes the genes out of the vector.
    std::vector<std::unique_ptr<Gene>> made;
    for (const auto& [type, subtype] : genes)
        made.push_back(CreateGene(type, subtype));
    snippet->SetGenes(made);
    return snippet;
}

} // namespace

// Three snippets go into one collection in turn. The first fixes the generation as Creatures 2,
// the second is refused for being Creatures 3, and the third is accepted although its version is
// spelled in lower case.
TEST(SnippetClipboardTest, the_first_snippet_decides_the_generation_and_later_ones_of_another_are_refused)
{
    ClipboardGeneData data;
    std::string reason;
    auto dna2 = SnippetOf("Old", "C2", {{0, 0}, {1, 0}});
    // Captions and rule notes run parallel to the genes: entry 0 belongs to gene 0, entry 1 to
    // gene 1. The second gene has neither, which shows that blank entries do not become keys in
    // the collection.
    dna2->captions = {{"Vision", "sees"}, {"", ""}};
    RuleNoteRecord note;
    note.ruleIndex = 1;
    dna2->ruleNotes = {{note}, {}};
    ASSERT_TRUE(dna2->AppendToClipboardData(data, reason));
    ASSERT_EQ(data.genes.size(), 2u);
    ASSERT_NE(data.sourceGenome, nullptr);
    EXPECT_EQ(data.sourceGenome->GetGameVersion(), C2());
    EXPECT_EQ(data.sourceGenome->GetGeneCount(), 2u);
    EXPECT_EQ(data.captions.at(0), "Vision");
    EXPECT_EQ(data.annotations.at(0), "sees");
    EXPECT_EQ(data.captions.count(1), 0u) << "empty captions are left out";
    EXPECT_EQ(data.ruleNotes.at(0).front().ruleIndex, 1);
    EXPECT_EQ(data.ruleNotes.count(1), 0u);

    auto dna3 = SnippetOf("New", "C3", {{1, 0}});
    EXPECT_FALSE(dna3->AppendToClipboardData(data, reason));
    EXPECT_EQ(reason, "'New' is from Creatures 3, not Creatures 2 like the other snippets.");
    EXPECT_EQ(data.genes.size(), 2u) << "nothing of a refused snippet goes in";

    auto same = SnippetOf("Same", "c2", {{1, 1}});
    same->captions = {{"Late", ""}};
    ASSERT_TRUE(same->AppendToClipboardData(data, reason));
    // The collection already held two genes, so entry 0 of this snippet lands at 2 + 0 = 2.
    EXPECT_EQ(data.captions.at(2), "Late") << "texts go under the collection's positions";
}

TEST(SnippetClipboardTest, a_gene_the_generation_lacks_refuses_the_whole_snippet)
{
    ClipboardGeneData data;
    std::string reason;
    // The first gene would fit the generation and the second does not. The collection must still
    // end up empty, so genes cannot simply be added one by one until one fails.
    auto organ = SnippetOf("Organs", "C1", {{1, 0}, {3, 0}});
    EXPECT_FALSE(organ->AppendToClipboardData(data, reason));
    // A search with rfind from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the reason open.
    EXPECT_EQ(reason.rfind("'Organs': ", 0), 0u) << reason;
    EXPECT_TRUE(data.genes.empty());
    ASSERT_NE(data.sourceGenome, nullptr);
    // The source genome exists by now but has no version, so the next snippet can still decide the
    // generation.
    EXPECT_EQ(data.sourceGenome->GetGameVersion(), nullptr) << "the refused snippet decided nothing";
}

TEST(SnippetClipboardTest, genome_and_dropped_genes_give_one_caption_and_notes_list_per_gene)
{
    Genome genome;
    genome.SetGameVersion(C3());
    auto lobe = std::make_unique<BrainLobeGene>();
    // The notes below are stored under 0, 0, 3, and the last number is this id. With another id
    // the lobe would come out without its caption and rule note.
    lobe->SetId(3);
    genome.AddGene(std::move(lobe));
    genome.AddGene(CreateGene(1, 0));
    genome.GetAnnotations().SetNote(0, 0, 3, "Vision", "notes");
    SVNoteStruct notes;
    notes.generalNote = "rule";
    genome.GetRuleNotes().SetNote(0, 0, 3, 1, notes);

    GeneSnippet snippet;
    TakeGenomeGenes(snippet, genome, {genome.GetGene(0), genome.GetGene(1)});
    ASSERT_EQ(snippet.genes.size(), 2u);
    EXPECT_EQ(snippet.geneCount, 2u);
    ASSERT_EQ(snippet.captions.size(), 2u);
    EXPECT_EQ(snippet.captions[0], (SnippetCaption{"Vision", "notes"}));
    // A gene without notes still gets a blank entry; leaving it out would shift the captions of
    // later genes onto the wrong ones.
    EXPECT_EQ(snippet.captions[1], SnippetCaption{});
    ASSERT_EQ(snippet.ruleNotes.size(), 2u);
    ASSERT_EQ(snippet.ruleNotes[0].size(), 1u);
    EXPECT_EQ(snippet.ruleNotes[0][0].notes.generalNote, "rule");
    EXPECT_TRUE(snippet.ruleNotes[1].empty());
    EXPECT_NE(snippet.genes[0].get(), genome.GetGene(0)) << "copies, not the genome's genes";

    ClipboardGeneData dropped;
    std::string reason;
    // AppendToClipboardData takes the generation from this text and refuses a snippet that does
    // not fit the collection.
    snippet.gameVersion = "C3";
    ASSERT_TRUE(snippet.AppendToClipboardData(dropped, reason));
    ClipboardGeneData parsed;
    // The genes pass through the clipboard's text form and back, so the second half covers the
    // whole path of a drop: snippet, collection, text, collection, snippet.
    ASSERT_TRUE(ParseGeneClipboardText(FormatGeneClipboardText(dropped), parsed));
    GeneSnippet fromDrop;
    TakeClipboardGenes(fromDrop, parsed);
    ASSERT_EQ(fromDrop.genes.size(), 2u);
    // Includes the blank caption of the second gene, which the collection leaves out and
    // TakeClipboardGenes has to put back.
    EXPECT_EQ(fromDrop.captions, snippet.captions);
    ASSERT_EQ(fromDrop.ruleNotes.size(), 2u);
    EXPECT_EQ(fromDrop.ruleNotes[0].size(), 1u);
}
