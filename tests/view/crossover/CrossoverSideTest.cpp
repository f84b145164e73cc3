/*
 * Tests how a genome becomes one side of a crossover check: a title, a strand and one label for
 * each strand gene. The main test fills a side from three receptor genes with notes, then passes
 * an empty genome into the same side object to follow the failure path. A second test pins the
 * names given to DNA version numbers.
 */
#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/genes/ReceptorGene.h"
#include "view/crossover/CrossoverSide.h"

namespace
{
// Ignores its argument, so a label's colour can be compared with one known value.
RgbColour Grey(const std::string&)
{
    return {200, 200, 200};
}
} // namespace

TEST(CrossoverSide, labels_each_strand_gene_by_its_genome_gene)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    // The IDs are not in ascending order on purpose: labels must follow the genome's gene order.
    for (const std::uint8_t id : std::initializer_list<std::uint8_t>{7, 0, 255})
    {
        auto gene = std::make_unique<ReceptorGene>();
        gene->SetId(id);
        genome.AddGene(std::move(gene));
    }
    const int type = genome.GetGene(0)->GetType();
    const int subtype = genome.GetGene(0)->GetSubtype();
    // A note of blanks counts as no note, so the label falls back to "000 Receptor"; the next note
    // is used with its outer blanks trimmed.
    genome.GetAnnotations().SetNote(type, subtype, 0, "   ", "");
    genome.GetAnnotations().SetNote(type, subtype, 255, "  Hunger receptor ", "");
    CrossoverSide side;
    std::string error;
    ASSERT_TRUE(BuildCrossoverSide(genome, "This genome", side, error, Grey)) << error;
    EXPECT_EQ(side.title, "This genome");
    ASSERT_EQ(side.labels.size(), side.strand.genes.size());
    ASSERT_EQ(side.labels.size(), 3u);
    EXPECT_EQ(side.labels[0].label, "007 Receptor");
    EXPECT_EQ(side.labels[1].label, "000 Receptor");
    EXPECT_EQ(side.labels[2].label, "Hunger receptor");
    EXPECT_EQ(side.labels[2].typeName, "Receptor");
    EXPECT_EQ(side.labels[2].genomePosition, 2u);
    EXPECT_EQ(side.labels[0].colour, (RgbColour{200, 200, 200}));

    Genome empty;
    EXPECT_FALSE(BuildCrossoverSide(empty, "Partner", side, error, Grey));
    EXPECT_EQ(error,
              "This genome can't be checked because it can't be saved in the form the game reads: Cannot "
              "serialize a genome with no genes");
    // The side still held three labels from the first call, so this shows that a failed build
    // empties it.
    EXPECT_TRUE(side.labels.empty());
}

TEST(CrossoverSide, names_dna_versions)
{
    EXPECT_EQ(DescribeDnaVersion(1), "Creatures 1");
    EXPECT_EQ(DescribeDnaVersion(3), "Creatures 3");
    EXPECT_EQ(DescribeDnaVersion(0), "DNA version 0");
    EXPECT_EQ(DescribeDnaVersion(4), "DNA version 4");
}
