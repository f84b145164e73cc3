/*
 * Checks the tables of the brain page, built from a genome's lobe and tract genes, and the small
 * rules around them. BuildBrainTables returns rows of text cells with one summary line for each
 * table. Cell indexes follow the column titles, so a new or moved column shifts the indexes used
 * here and the ones BrainRuleTabForColumn maps to tabs.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "support/GameVersions.h"
#include "support/TestGene.h"
#include "view/pages/BrainTables.h"

namespace
{
// Adds a lobe and returns a plain pointer to it, so a test can change it further. The genome owns
// the gene, so the pointer must not outlive it.
BrainLobeGene* AddLobe(Genome& genome, std::uint8_t id, std::uint8_t width, std::uint8_t height,
                       std::uint8_t tissue)
{
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->SetId(id);
    lobe->width = width;
    lobe->height = height;
    lobe->tissue = tissue;
    lobe->initRule = SVRule{}; // 48 zero bytes
    // The pointer is taken before the move, which leaves the unique_ptr empty.
    BrainLobeGene* raw = lobe.get();
    genome.AddGene(std::move(lobe));
    return raw;
}
} // namespace

TEST(BrainTables, clones_show_but_count_in_no_summary)
{
    Genome genome;
    genome.SetGameVersion(C3());
    AddLobe(genome, 5, 255, 255, 3);
    // This lobe repeats id 5 and so counts as a clone: it gets a row marked "Yes", but its 100
    // neurons stay out of the sum. 255 * 255 + 2 * 3 = 65031.
    AddLobe(genome, 5, 10, 10, 4);
    AddLobe(genome, 6, 2, 3, 5)->updateTime = 9;
    auto tract = std::make_unique<BrainTractGene>();
    tract->sourceLobeId = "visn";
    tract->destinationLobeId = "attn";
    tract->sourceUpperBound = 39;
    tract->randomConnectionCount = 1;
    genome.AddGene(std::move(tract));

    const auto tables = BuildBrainTables(&genome);
    ASSERT_EQ(tables.lobes.size(), 3u);
    EXPECT_EQ(tables.lobes[0].cells[2], "No");
    EXPECT_EQ(tables.lobes[0].cells[5], "65025");
    EXPECT_EQ(tables.lobes[1].cells[2], "Yes");
    EXPECT_EQ(tables.lobes[0].cells[3], "don't update");
    EXPECT_EQ(tables.lobes[2].cells[3], "9");
    // The rule text is cut to 40 characters, the three dots included.
    EXPECT_EQ(tables.lobes[0].cells[10], "stop, stop, stop, stop, stop, stop, s...");
    EXPECT_EQ(tables.lobes[0].cells.size(), BrainLobeColumnTitles().size());
    EXPECT_EQ(tables.lobeSummary, "65031 neurons in 2 active lobes");

    ASSERT_EQ(tables.tracts.size(), 1u);
    const auto& cells = tables.tracts[0].cells;
    EXPECT_EQ(cells.size(), BrainTractColumnTitles().size());
    EXPECT_EQ(cells[0], "visn->attn");
    EXPECT_EQ(cells[3], "0 to 39");
    EXPECT_EQ(cells[5], "No");
    EXPECT_EQ(cells[6], "Random");
    EXPECT_EQ(tables.tractSummary, "1 active tracts");

    // A null genome is accepted and gives zero counts.
    const auto empty = BuildBrainTables(nullptr);
    EXPECT_EQ(empty.lobeSummary, "0 neurons in 0 active lobes");
    EXPECT_EQ(empty.tractSummary, "0 active tracts");
}

TEST(BrainTables, lobe_search_names_the_gene_id_and_filters_by_reference)
{
    Genome genome;
    genome.SetGameVersion(C3());
    const BrainLobeGene* lobe = AddLobe(genome, 5, 4, 4, 3);
    EXPECT_EQ(FindGenesUsingLobeLabel(*lobe), "Find All Genes Using Lobe 5");
    // The title names the gene id 5, but the filter refers to the lobe by its tissue, 3.
    EXPECT_EQ(LobeReferenceFilter(genome, *lobe), "lobe_ref:3");
}

TEST(BrainTables, only_brain_changes_or_unknown_positions_rebuild)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<TestGene>(1, 0)); // a receptor
    genome.AddGene(std::make_unique<TestGene>(0, 1)); // a brain organ
    const struct
    {
        // Index 2 is one past the last gene and -1 is no position; where the gene can't be looked
        // up, the tables are rebuilt.
        std::int64_t index;
        bool rebuild;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& test : cases)
        EXPECT_EQ(BrainChangeNeedsRebuild(genome, test.index), test.rebuild) << test.index;

    const struct
    {
        bool tract;
        int column, tab;
    } tabs[] = {{false, 10, 2}, {false, 11, 3}, {true, 7, 2}, {true, 8, 3}, {true, 10, 0}, {false, 0, 0}};
    for (const auto& test : tabs)
        EXPECT_EQ(BrainRuleTabForColumn(test.tract, test.column), test.tab);
}
