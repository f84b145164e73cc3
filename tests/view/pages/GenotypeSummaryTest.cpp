/*
 * Checks the genotype summary: one row for each gene category with a count, its distance from a
 * reference count, and a total line. The tests fill a genome with TestGene objects, whose type,
 * subtype and flags decide the rows they count in. Rows are addressed by fixed index, so the order
 * of the categories is part of what is checked. GenotypeCategoryGenes has to agree with the counts
 * shown.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/GameVersions.h"
#include "support/TestGene.h"
#include "view/pages/GenotypeSummary.h"

namespace
{
// Adds count equal genes. The default flags of 0 keep them out of the flag rows, so a test can
// fill a single category.
void AddGenes(Genome& genome, int count, std::uint8_t type, std::uint8_t subtype, std::uint8_t flags = 0)
{
    for (int i = 0; i < count; ++i)
    {
        auto gene = std::make_unique<TestGene>(type, subtype);
        gene->SetFlags(flags);
        genome.AddGene(std::move(gene));
    }
}
} // namespace

TEST(GenotypeSummary, later_engine_genomes_show_the_distance_from_the_release)
{
    const struct
    {
        int emitters;
        const char* count;
        const char* difference;
    } cases[] = {{40, "40", "3"}, {43, "43", "0"}, {50, "50", "7"}};
    // The reference for emitters is 43, and the distance has no sign: 40 gives 3 and 50 gives 7. A
    // category without genes shows a dash, not its full distance.
    for (const auto& test : cases)
    {
        Genome genome;
        genome.SetGameVersion(C3());
        AddGenes(genome, test.emitters, 1, 1);
        const auto summary = SummariseGenotype(&genome);
        ASSERT_EQ(summary.rows.size(), kGenotypeCategoryCount);
        EXPECT_EQ(summary.rows[0].title, "Chemical Emitters");
        EXPECT_EQ(summary.rows[0].countText, test.count);
        EXPECT_EQ(summary.rows[0].differenceText, test.difference);
        EXPECT_EQ(summary.rows[1].differenceText, "-"); // none present
    }
}

TEST(GenotypeSummary, flag_rows_and_the_carried_row_by_generation)
{
    const struct
    {
        const GameVersion* version;
        const char* carried;
        bool differences;
    } cases[] = {{C1(), "0", false}, {C2(), "1", false}, {C3(), "1", true}, {nullptr, "1", false}};
    // A C1 genome counts no carried genes though the flag is set; a genome without a version does
    // count them. Of these versions, C3 alone shows differences.
    for (const auto& test : cases)
    {
        Genome genome;
        genome.SetGameVersion(test.version);
        // One gene can count in several rows: this one appears in its type's row 8 and in the flag
        // rows 13 and 15. The total still counts it once.
        AddGenes(genome, 1, 2, 3, 8 | 32); // male only and carried
        AddGenes(genome, 2, 1, 0, 16);
        const auto summary = SummariseGenotype(&genome);
        EXPECT_EQ(summary.rows[13].countText, "1");
        EXPECT_EQ(summary.rows[14].countText, "2");
        EXPECT_EQ(summary.rows[15].countText, test.carried);
        // The genes listed for a category must be as many as its row claims.
        EXPECT_EQ(GenotypeCategoryGenes(genome, 15).size(), std::stoul(test.carried));
        EXPECT_EQ(summary.rows[8].countText, "1");
        if (!test.differences)
        {
            for (const auto& row : summary.rows)
                EXPECT_EQ(row.differenceText, "-") << row.title;
        }
        EXPECT_EQ(summary.totalLine, "3 genes total.");
    }
}

TEST(GenotypeSummary, total_line_counts_in_singular_and_plural)
{
    // A null genome still yields the rows, with dashes as differences.
    EXPECT_EQ(SummariseGenotype(nullptr).totalLine, "0 genes total.");
    EXPECT_EQ(SummariseGenotype(nullptr).rows[0].differenceText, "-");
    Genome genome;
    genome.SetGameVersion(C3());
    EXPECT_EQ(SummariseGenotype(&genome).totalLine, "0 genes total.");
    AddGenes(genome, 1, 0, 0);
    EXPECT_EQ(SummariseGenotype(&genome).totalLine, "1 gene total.");
}

TEST(GenotypeSummary, gene_rows_lose_their_first_matching_type_ending)
{
    const struct
    {
        const char* text;
        // At most one ending is removed: "Walk - Gait - Pose" loses " - Pose" and keeps " - Gait".
        // The match is case-sensitive, so the lower-case row stays whole.
        const char* shown;
    } cases[] = {
        {"Adrenaline - Chemical Emitter", "Adrenaline"},
        {"Spots - Pigment Bleed", "Spots"},
        {"Red - Pigment", "Red"},
        {"Ageing - Emitter", "Ageing"},
        {"Walk - Gait - Pose", "Walk - Gait"},
        {"No ending", "No ending"},
        {"lower - chemical emitter", "lower - chemical emitter"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(StripGenotypeSuffix(test.text), test.shown);
}
