/*
 * Checks the pigment gene's channel and amount, and the optional bleed extension that may follow
 * them. The extension is a "gext" tag plus rotation and swap, which makes the body 8 bytes instead
 * of 2. The DNA reader and writer handle it for DNA1 only, whereas the internal body carries it
 * without regard to the generation. The two readers also differ on a cut extension: DNA fills in
 * zeros, the internal restore drops it.
 */
#include "model/genes/PigmentGene.h"

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

namespace
{

// Channel 1 (green), amount 200, the tag, rotation 90, swap 170.
const ByteVector BleedBody{1, 200, 'g', 'e', 'x', 't', 90, 170};

} // namespace

TEST(PigmentGene, new_gene_has_defaults)
{
    const PigmentGene gene;
    EXPECT_EQ(gene.GetColor(), 0);
    EXPECT_EQ(gene.GetAmount(), 128);
    EXPECT_FALSE(gene.HasBleedExtension());
    EXPECT_EQ(gene.GetBleedRotation(), 128);
    EXPECT_EQ(gene.GetBleedSwap(), 128);
    EXPECT_EQ(gene.GetBodySize(), 2);
    EXPECT_EQ(gene.GetSummary(), "Pigment Gene - Red channel, Normal (128)");
}

TEST(PigmentGene, dna1_bleed_extension_round_trips)
{
    PigmentGene gene;
    const GeneBodyRead read = ReadGeneBody(gene, C1(), BleedBody);
    EXPECT_EQ(read.errors.GetTotalCount(), 0);
    EXPECT_EQ(read.endPosition, 8u);
    EXPECT_TRUE(gene.HasBleedExtension());
    EXPECT_EQ(gene.GetBleedRotation(), 90);
    EXPECT_EQ(gene.GetBleedSwap(), 170);
    EXPECT_EQ(gene.GetBodySize(), 8);
    EXPECT_EQ(gene.GetSummary(), "Pigment Gene - Green channel, Strong (200) [gext: Rot=90 Swap=170]");
    EXPECT_EQ(WriteGeneBody(gene, C1()), BleedBody);
    // Writing for another generation drops the extension from the bytes and keeps just the channel
    // and amount.
    for (const GameVersion* version : {C2(), C3(), static_cast<const GameVersion*>(nullptr)})
        EXPECT_EQ(WriteGeneBody(gene, version), (ByteVector{1, 200}));
}

TEST(PigmentGene, later_generations_do_not_look_for_the_extension)
{
    for (const GameVersion* version : {C2(), C3(), static_cast<const GameVersion*>(nullptr)})
    {
        PigmentGene gene;
        const GeneBodyRead read = ReadGeneBody(gene, version, BleedBody);
        // The reader stops after the amount and leaves the tag bytes unread.
        EXPECT_EQ(read.endPosition, 2u);
        EXPECT_FALSE(gene.HasBleedExtension());
    }
}

TEST(PigmentGene, dna1_body_without_the_tag_reads_two_bytes)
{
    struct Case
    {
        ByteVector bytes;
        bool extension;
        std::size_t end;
    };
    // The tag must match in all four characters: "gene" shares only the first two, and "gex" ends
    // too early. In both cases the position stays right after the amount.
    const Case cases[] = {
        {{2, 10, 'g', 'e', 'n', 'e'}, false, 2},
        {{2, 10, 'g', 'e', 'x'}, false, 2},
        // A tag whose value bytes are missing still counts; the values read as 0.
        {{2, 10, 'g', 'e', 'x', 't'}, true, 6},
    };
    for (const Case& c : cases)
    {
        PigmentGene gene;
        const GeneBodyRead read = ReadGeneBody(gene, C1(), c.bytes);
        EXPECT_EQ(gene.HasBleedExtension(), c.extension);
        EXPECT_EQ(read.endPosition, c.end);
        if (c.extension)
        {
            EXPECT_EQ(gene.GetBleedRotation(), 0);
            EXPECT_EQ(gene.GetBleedSwap(), 0);
        }
    }
}

TEST(PigmentGene, channel_out_of_range)
{
    PigmentGene gene;
    // Channels run from 0 to 2, so 3 folds to 3 % 3 = 0 and leaves one error record.
    const GeneBodyRead read = ReadGeneBody(gene, C2(), {3, 50});
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fieldName, "Pigment Channel");
    EXPECT_EQ(gene.GetColor(), 0);

    // The setter takes the value unchanged. The writer then limits it to 2, unlike the reader,
    // which folds the same 3 to 0.
    gene.SetColor(3);
    EXPECT_FALSE(gene.IsValid());
    EXPECT_EQ(gene.GetSummary(), "Pigment Gene - Unknown channel, Faint (50)");
    EXPECT_EQ(WriteGeneBody(gene, C2()), (ByteVector{2, 50}));
}

TEST(PigmentGene, strength_words)
{
    // The values sit on both sides of each limit: Normal covers 64 to 191 inclusive.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {63, "Faint"}, {64, "Normal"}, {191, "Normal"}, {192, "Strong"}};
    for (const auto& [amount, word] : cases)
    {
        PigmentGene gene;
        gene.SetColor(2);
        gene.SetAmount(amount);
        EXPECT_EQ(gene.GetSummary(),
                  "Pigment Gene - Blue channel, " + std::string(word) + " (" + std::to_string(amount) + ")");
    }
}

TEST(PigmentGene, internal_body_carries_the_extension_in_any_generation)
{
    PigmentGene gene;
    ReadGeneBody(gene, C1(), BleedBody);
    EXPECT_EQ(gene.GetBodyBytes(), BleedBody);

    // Restored without a genome, then again from an image without the tag.
    PigmentGene restored;
    std::size_t position = 0;
    ASSERT_TRUE(restored.SetBodyBytes(BleedBody, position));
    EXPECT_EQ(position, 8u);
    EXPECT_TRUE(restored.HasBleedExtension());
    EXPECT_EQ(restored.GetBleedSwap(), 170);
    position = 0;
    // The tag is there but only one of its two values, so the extension is dropped and the one
    // from the earlier restore is cleared. Channel and amount are still taken, and the position
    // moves past those two bytes.
    ASSERT_TRUE(restored.SetBodyBytes({2, 7, 'g', 'e', 'x', 't', 1}, position));
    EXPECT_EQ(position, 2u);
    EXPECT_FALSE(restored.HasBleedExtension());
    EXPECT_EQ(restored.GetColor(), 2);

    position = 0;
    // Without an amount byte the restore fails, and the channel keeps its 2 instead of becoming 9.
    EXPECT_FALSE(restored.SetBodyBytes({9}, position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(restored.GetColor(), 2);
}

TEST(PigmentGene, fixture_genes_write_back_their_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(c1, "genomes/c1-mum1.gen");
    EXPECT_GT(ExpectFixtureGenesWriteBack<PigmentGene>(), 0);
}
