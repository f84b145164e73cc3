/*
 * Checks the two bytes of the pigment bleed gene, rotation then swap, through the DNA and internal
 * bodies. Both formats keep the bytes as they are, and 128 is the neutral value that the summary
 * marks.
 */
#include "model/genes/PigmentBleedGene.h"

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

TEST(PigmentBleedGene, new_gene_has_defaults)
{
    const PigmentBleedGene gene;
    EXPECT_EQ(gene.GetSummary(), "Pigment Bleed Gene - Rotation: 128 (neutral), Swap: 128 (neutral)");
}

TEST(PigmentBleedGene, body_round_trips_in_every_generation)
{
    for (const GameVersion* version : {C2(), C3()})
    {
        PigmentBleedGene gene;
        const GeneBodyRead read = ReadGeneBody(gene, version, {128, 200});
        EXPECT_EQ(read.errors.GetTotalCount(), 0);
        EXPECT_EQ(read.endPosition, 2u);
        EXPECT_EQ(gene.GetSummary(), "Pigment Bleed Gene - Rotation: 128 (neutral), Swap: 200");
        EXPECT_EQ(WriteGeneBody(gene, version), (ByteVector{128, 200}));

        // The restored gene starts at 128 for both values, so the 200 can only come from the
        // image.
        PigmentBleedGene restored;
        ASSERT_TRUE(restored.FromInternalBytes(gene.ToInternalBytes()));
        EXPECT_EQ(restored.GetRotation(), 128);
        EXPECT_EQ(restored.GetSwap(), 200);
    }
}

TEST(PigmentBleedGene, short_internal_body_changes_nothing)
{
    PigmentBleedGene gene;
    std::size_t position = 0;
    // Both bytes are needed. With one, the restore fails before it takes even the rotation, which
    // stays 128 instead of becoming 1.
    EXPECT_FALSE(gene.SetBodyBytes({1}, position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(gene.GetRotation(), 128);
}

TEST(PigmentBleedGene, fixture_genes_write_back_their_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    EXPECT_GT(ExpectFixtureGenesWriteBack<PigmentBleedGene>(), 0);
}
