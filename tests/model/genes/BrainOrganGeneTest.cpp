/*
 * Checks how BrainOrganGene turns its five one-byte values into DNA bytes, an image and a summary
 * text, and back. The tests fill a gene from raw bytes through ReadGeneBody and a Genome set to
 * C2, then compare what WriteGeneBody and GetBodyBytes give. Both must give the same five bytes,
 * in the order clock rate, long term rate change, life force, biotick start, ATP coefficient.
 */
#include "model/genes/BrainOrganGene.h"

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "support/GeneBodies.h"

namespace
{

} // namespace

TEST(BrainOrganGene, new_gene_defaults)
{
    const BrainOrganGene gene;
    EXPECT_EQ(gene.clockRate, 128);
    EXPECT_EQ(gene.longTermRateChange, 10);
    EXPECT_EQ(gene.lifeForce, 128);
    EXPECT_EQ(gene.atpDamageCoefficient, 2);
    EXPECT_TRUE(gene.IsValid());
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_EQ(gene.GetBodySize(), 5);
}

TEST(BrainOrganGene, summary_lists_the_five_values)
{
    Genome genome;
    genome.SetGameVersion(C2());
    BrainOrganGene gene;
    ReadGeneBody(gene, genome, {128, 10, 128, 77, 2});
    EXPECT_EQ(gene.GetSummary(), "Brain Organ: ClockRate=128, LTRate=10, LifeForce=128, Biotick=77, ATP=2");
}

TEST(BrainOrganGene, any_five_bytes_read_and_write_back_without_errors)
{
    // The extremes 0 and 255 must pass without a genetic error, so no field of this body has a
    // narrower range than its byte.
    const ByteVector bodies[] = {{0, 0, 0, 0, 0}, {255, 255, 255, 255, 255}, {1, 200, 3, 250, 5}};
    Genome genome;
    genome.SetGameVersion(C2());
    for (const ByteVector& body : bodies)
    {
        BrainOrganGene gene;
        const GenomeReader reader = ReadGeneBody(gene, genome, body);
        EXPECT_EQ(reader.GetGeneticErrorCount(), 0);
        EXPECT_EQ(WriteGeneBody(gene, C2()), body);
        EXPECT_EQ(WriteGeneBody(gene, nullptr), body);
        EXPECT_EQ(gene.GetBodyBytes(), body);
    }
}

TEST(BrainOrganGene, body_cut_short_reads_zeros)
{
    Genome genome;
    genome.SetGameVersion(C2());
    BrainOrganGene gene;
    ReadGeneBody(gene, genome, {9, 8});
    EXPECT_EQ(gene.GetBodyBytes(), (ByteVector{9, 8, 0, 0, 0}));
}

TEST(BrainOrganGene, short_image_changes_neither_gene_nor_position)
{
    BrainOrganGene gene;
    const ByteVector before = gene.GetBodyBytes();
    const ByteVector image = {0, 1, 2, 3, 4, 5};
    // From position 2 only four of the six bytes remain, one short of a body; from position 1
    // exactly five remain and the position ends at 6.
    std::size_t position = 2;
    EXPECT_FALSE(gene.SetBodyBytes(image, position));
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(gene.GetBodyBytes(), before);
    position = 1;
    EXPECT_TRUE(gene.SetBodyBytes(image, position));
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(gene.GetBodyBytes(), (ByteVector{1, 2, 3, 4, 5}));
}

TEST(BrainOrganGene, clone_keeps_the_biotick_start_value)
{
    BrainOrganGene gene;
    // Moving the value off its default makes a clone that fell back to defaults fail the
    // comparison below.
    gene.biotickStart = static_cast<std::uint8_t>(gene.biotickStart + 1);
    const std::unique_ptr<Gene> clone = gene.Clone();
    EXPECT_EQ(clone->GetBodyBytes(), gene.GetBodyBytes());
    EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(clone->GetGenome(), nullptr);
}
