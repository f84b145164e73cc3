// Checking a gene snippet against a genome.
#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/SnippetCheck.h"
#include "model/GeneSnippet.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

class SnippetCheckTest : public testing::Test
{
protected:
    // Fields not set here keep the defaults of a new gene, so two receptors built with the same
    // arguments compare as equal.
    std::unique_ptr<ReceptorGene> Receptor(std::uint8_t id, std::uint8_t chemical, std::uint8_t locus = 0)
    {
        auto gene = std::make_unique<ReceptorGene>();
        gene->SetId(id);
        gene->SetChemical(chemical);
        gene->SetLocus(locus);
        return gene;
    }

    void SetUp() override
    {
        // The registry is one shared instance, so each test initializes it before any comparison.
        GeneFieldRegistry::Instance().Initialize();
        snippet.name = "Snip";
        snippet.gameVersion = "C3";
    }

    GeneSnippet snippet;
};

} // namespace

TEST_F(SnippetCheckTest, a_generation_only_difference_matches_and_the_closest_gene_is_taken)
{
    auto genome = MakeGenome(C3());
    // Genome positions 0 and 1 are candidates for the snippet's first gene, 2 and 3 for its
    // second. The better candidate for the first stands behind the worse one, so simply taking the
    // first gene found would fail.
    genome->AddGene(Receptor(4, 9, 1)); // two fields off
    genome->AddGene(Receptor(4, 9));    // the snippet's gene but for its generation
    genome->AddGene(Receptor(5, 1));
    genome->AddGene(Receptor(5, 1));
    auto first = Receptor(4, 9);
    first->SetGeneration(3);
    snippet.genes.push_back(std::move(first));
    snippet.genes.push_back(Receptor(5, 2)); // equally far from both genome genes of its key
    // A null gene still takes its place in the result: it becomes a Missing entry with type,
    // subtype and id 0, so entries stay aligned with the snippet's genes.
    snippet.genes.push_back(nullptr);
    // No genome gene has id 6, so this one is Missing for want of a candidate.
    snippet.genes.push_back(Receptor(6, 0));
    // One caption for four genes: it belongs to entry 0 by index, and entries past the end of the
    // list get an empty caption.
    snippet.captions = {{"Hunger", ""}};

    const SnippetCheckResult result = CheckGenomeAgainstSnippet(*genome, snippet);
    ASSERT_EQ(result.entries.size(), 4u);
    EXPECT_EQ(result.entries[0].status, SnippetCheckStatus::Matched);
    EXPECT_EQ(result.entries[0].genomePosition, 1);
    EXPECT_EQ(result.entries[0].caption, "Hunger");
    EXPECT_EQ(result.entries[1].status, SnippetCheckStatus::Changed);
    EXPECT_EQ(result.entries[1].genomePosition, 2) << "equal costs pick the first gene";
    // Only the chemical differs, 2 in the snippet against 1 in the genome, so a single field
    // change is listed.
    ASSERT_EQ(result.entries[1].fieldChanges.size(), 1u);
    EXPECT_EQ(result.entries[1].fieldChanges[0].snippetValue.empty(), false);
    EXPECT_EQ(result.entries[2].status, SnippetCheckStatus::Missing);
    EXPECT_EQ(
        std::make_tuple(result.entries[2].geneType, result.entries[2].geneSubtype, result.entries[2].geneId),
        std::make_tuple(0, 0, 0));
    EXPECT_EQ(result.entries[2].caption, "") << "more genes than captions";
    EXPECT_EQ(result.entries[3].status, SnippetCheckStatus::Missing);
    EXPECT_EQ(result.entries[3].genomePosition, -1);
    EXPECT_EQ(std::make_tuple(result.matchedCount, result.changedCount, result.missingCount),
              std::make_tuple(1, 1, 2));
    EXPECT_FALSE(result.versionMismatch);
    EXPECT_EQ(result.snippetName, "Snip");
}

TEST_F(SnippetCheckTest, several_snippet_genes_of_one_key_take_genome_genes_by_cost)
{
    auto genome = MakeGenome(C3());
    genome->AddGene(Receptor(4, 1));
    genome->AddGene(Receptor(4, 2));
    // A genome gene can be taken only once. Chemical 2 takes position 1 at no cost, the first 1
    // takes position 0, and the second 1 finds nothing left and is Missing, although an equal gene
    // exists.
    for (const std::uint8_t chemical : std::initializer_list<std::uint8_t>{2, 1, 1})
        snippet.genes.push_back(Receptor(4, chemical));

    const SnippetCheckResult result = CheckGenomeAgainstSnippet(*genome, snippet);
    EXPECT_EQ(result.entries[0].genomePosition, 1);
    EXPECT_EQ(result.entries[0].status, SnippetCheckStatus::Matched);
    EXPECT_EQ(result.entries[1].genomePosition, 0);
    EXPECT_EQ(result.entries[2].status, SnippetCheckStatus::Missing);
    EXPECT_EQ(result.missingCount, 1);
}

TEST_F(SnippetCheckTest, other_generations_and_genomes_without_one)
{
    snippet.gameVersion = "C2";
    snippet.genes.push_back(Receptor(4, 1));
    auto genome = MakeGenome(C3());
    genome->AddGene(Receptor(4, 1));
    // The same receptor is on both sides; the snippet's C2 against the genome's C3 is what sets
    // the mismatch.
    EXPECT_TRUE(CheckGenomeAgainstSnippet(*genome, snippet).versionMismatch);

    // Neither side now has a known generation, so there is nothing to call a mismatch.
    snippet.gameVersion = "no such game";
    auto bare = std::make_unique<Genome>();
    // Locus 3 differs from the snippet's 0, so the gene counts as Changed, but without a game
    // version no list of changed fields comes with it.
    bare->AddGene(Receptor(4, 1, 3));
    const SnippetCheckResult result = CheckGenomeAgainstSnippet(*bare, snippet);
    EXPECT_FALSE(result.versionMismatch);
    EXPECT_EQ(result.entries[0].status, SnippetCheckStatus::Changed);
    EXPECT_TRUE(result.entries[0].fieldChanges.empty()) << "compared by body bytes alone";

    // An empty snippet gives no entries and zero counts, even though the genome has a gene: genome
    // genes outside the snippet are not reported.
    const SnippetCheckResult empty = CheckGenomeAgainstSnippet(*genome, GeneSnippet{});
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(empty.matchedCount + empty.changedCount + empty.missingCount, 0);
}
