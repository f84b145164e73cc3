/*
 * Checks FacialExpressionGene in its 11-byte DNA form, its internal image with full floats, and
 * its summary text. The DNA holds an expression, a spare byte, a weighting and four slots of drive
 * and signed weight. The weighting byte is divided by 255, while a drive weight is byte / 124 - 1,
 * so 0, 124 and 248 mean -1, 0 and 1. Names and validity also depend on the target game of the
 * genome that holds the gene, which InGenomeFor sets up.
 */
#include "model/genes/FacialExpressionGene.h"

#include <bit>

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

namespace
{

// Takes over the gene and returns the holder, through which a test can reach both gene and genome.
// The target game can therefore be changed later without building a new gene.
std::unique_ptr<GenomeWithGene> InGenomeFor(TargetGame target, std::unique_ptr<FacialExpressionGene> gene)
{
    auto holder = PutInGenome(std::move(gene), C3());
    holder->genome.SetTargetGame(target);
    return holder;
}

} // namespace

TEST(FacialExpressionGene, new_gene_has_defaults)
{
    const FacialExpressionGene gene;
    EXPECT_EQ(gene.GetExpressionId(), 0);
    EXPECT_EQ(gene.GetSpare(), 0);
    EXPECT_EQ(gene.GetExpressionWeighting(), 0.0f);
    for (std::size_t slot = 0; slot < FacialExpressionGene::SlotCount; ++slot)
    {
        EXPECT_EQ(gene.GetDrive(slot), 255);
        EXPECT_EQ(gene.GetDriveWeight(slot), 0.0f);
    }
    EXPECT_TRUE(gene.IsValid());
    EXPECT_EQ(gene.GetSummary(), "Facial Expression Gene - Normal (0), Weight: 0.000000");
    // A drive of 255 marks an unused slot, which the summary leaves out, and 124 is the byte for a
    // weight of zero.
    EXPECT_EQ(WriteGeneBody(gene, C3()), (ByteVector{0, 0, 0, 255, 124, 255, 124, 255, 124, 255, 124}));
}

TEST(FacialExpressionGene, body_reads_and_writes_back)
{
    // The weight bytes 248, 0 and 186 give 1, -1 and 186 / 124 - 1 = 0.5. The last slot holds
    // drive 255 and does not appear in the summary.
    const ByteVector body{3, 77, 128, 0, 248, 14, 0, 19, 186, 255, 124};
    FacialExpressionGene gene;
    const GeneBodyRead read = ReadGeneBody(gene, C3(), body);
    EXPECT_EQ(read.errors.GetTotalCount(), 0);
    EXPECT_EQ(read.endPosition, 11u);
    EXPECT_EQ(gene.GetSpare(), 77);
    EXPECT_EQ(gene.GetDriveWeight(0), 1.0f);
    EXPECT_EQ(gene.GetDriveWeight(1), -1.0f);
    EXPECT_EQ(gene.GetDriveWeight(2), 0.5f);
    EXPECT_EQ(gene.GetSummary(), "Facial Expression Gene - Angry (3), Weight: 0.501961, PAIN: 1.000000, "
                                 "COMFORT: -1.000000, WAIT: 0.500000");
    EXPECT_EQ(WriteGeneBody(gene, C3()), body);
}

TEST(FacialExpressionGene, signed_amount_bytes_survive_a_read_and_write)
{
    for (int b = 0; b < 256; ++b)
    {
        const auto v = static_cast<std::uint8_t>(b);
        FacialExpressionGene gene;
        const GeneBodyRead read = ReadGeneBody(gene, C3(), {0, 0, v, 1, v, 2, v, 3, v, 4, v});
        const ByteVector written = WriteGeneBody(gene, C3());
        ASSERT_EQ(written[2], b);
        // Drive weights stop at 248, so higher bytes fold modulo 249: 249 is written back as 0 and
        // 255 as 6. Each of the four slots records its own error, while the weighting at offset 2
        // accepts all 256 values.
        const int expected = b <= 248 ? b : b - 249;
        ASSERT_EQ(read.errors.GetTotalCount(), b <= 248 ? 0 : 4) << b;
        for (std::size_t slot = 0; slot < 4; ++slot)
            ASSERT_EQ(written[4 + 2 * slot], expected) << b;
    }
    FacialExpressionGene gene;
    // Only the first slot's weight is present and too high. The missing bytes after it read as
    // zeros without errors, which leaves a single record.
    const GeneBodyRead read = ReadGeneBody(gene, C3(), {0, 0, 0, 1, 255});
    const auto records = ErrorRecords(read.errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fieldName, "Drive Weight 1 (raw)");
    EXPECT_EQ(gene.GetDriveWeight(0), 6.0f / 124.0f - 1.0f);
}

TEST(FacialExpressionGene, writer_rounds_and_limits)
{
    FacialExpressionGene gene;
    gene.SetExpressionWeighting(0.5f);
    gene.SetDriveWeight(0, 0.5f);
    gene.SetDriveWeight(1, 3.0f);
    gene.SetDriveWeight(2, -3.0f);
    // The weighting 0.5 gives 127.5 and must round up to 128, where cutting the fraction would
    // give 127. The drive weight 0.5 gives 1.5 * 124 = 186, and 3 and -3 are held to the end bytes
    // 248 and 0.
    const ByteVector written = WriteGeneBody(gene, nullptr);
    EXPECT_EQ(written[2], 128);
    EXPECT_EQ(written[4], 186);
    EXPECT_EQ(written[6], 248);
    EXPECT_EQ(written[8], 0);
}

TEST(FacialExpressionGene, short_body_reads_zeros)
{
    FacialExpressionGene gene;
    ReadGeneBody(gene, C3(), {4});
    EXPECT_EQ(gene.GetExpressionId(), 4);
    // A missing drive reads as 0, which is a real drive, and not as the unused mark 255. A missing
    // weight byte of 0 likewise means -1 and not zero.
    EXPECT_EQ(gene.GetDrive(0), 0);
    EXPECT_EQ(gene.GetDriveWeight(3), -1.0f);
}

TEST(FacialExpressionGene, names_and_validity_follow_the_target_game)
{
    auto gene = std::make_unique<FacialExpressionGene>();
    gene->SetExpressionId(7);
    gene->SetDrive(0, 14);
    gene->SetDrive(1, 15);
    gene->SetDriveWeight(1, 0.25f);

    struct Case
    {
        TargetGame target;
        bool valid;
        const char* summary;
    };
    // Expression 7 is invalid for the first target and has another name in the other two. Drive 14
    // is listed although its weight is zero, so only the drive decides whether a slot appears. For
    // the last target drive 15 drops out of the summary, but the gene stays valid.
    const Case cases[] = {
        {TargetGame::Creatures3DockingStation, false,
         "Facial Expression Gene - Happy (7), Weight: 0.000000, COMFORT: 0.000000, UP: 0.250000"},
        {TargetGame::CreaturesVillagePlayground, true,
         "Facial Expression Gene - Very Happy (7), Weight: 0.000000, COMFORT: 0.000000, UP: 0.250000"},
        {TargetGame::CreaturesAdventures, true,
         "Facial Expression Gene - Very Happy (7), Weight: 0.000000, COMFORT: 0.000000"},
    };
    const auto holder = InGenomeFor(TargetGame::Creatures3DockingStation, std::move(gene));
    // The loop ends on a target for which the gene is valid, so the clone being invalid afterwards
    // shows that it does not carry the target game along.
    for (const Case& c : cases)
    {
        holder->genome.SetTargetGame(c.target);
        EXPECT_EQ(holder->gene->IsValid(), c.valid) << static_cast<int>(c.target);
        EXPECT_EQ(holder->gene->GetSummary(), c.summary);
    }
    // Outside a genome the gene counts as meant for Creatures 3 and Docking Station.
    EXPECT_FALSE(holder->gene->Clone()->IsValid());
}

TEST(FacialExpressionGene, internal_body_keeps_floats_bit_for_bit)
{
    FacialExpressionGene gene;
    gene.SetExpressionId(9);
    gene.SetSpare(33);
    gene.SetExpressionWeighting(0.1f);
    gene.SetDrive(2, 6);
    gene.SetDriveWeight(2, -7.5f);
    gene.SetDriveWeight(3, 2.0f);
    const ByteVector image = gene.ToInternalBytes();
    // The 26 bytes are the expression, the spare byte, a four-byte weighting and four slots of one
    // drive byte and a four-byte float. The weighting therefore starts two bytes after the header,
    // low byte first.
    ASSERT_EQ(image.size(), Gene::InternalHeaderSize + 26);
    EXPECT_EQ(ByteVector(image.begin() + 10, image.begin() + 14), (ByteVector{0xCD, 0xCC, 0xCC, 0x3D}));

    FacialExpressionGene restored;
    ASSERT_TRUE(restored.FromInternalBytes(image));
    EXPECT_EQ(restored.GetExpressionId(), 9);
    EXPECT_EQ(restored.GetSpare(), 33);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(restored.GetExpressionWeighting()), 0x3DCCCCCDu);
    EXPECT_EQ(restored.GetDrive(2), 6);
    EXPECT_EQ(restored.GetDriveWeight(2), -7.5f);
    EXPECT_EQ(restored.GetDriveWeight(3), 2.0f);

    std::size_t position = 0;
    // One byte short of a body: the call must fail before it changes the position or any field.
    EXPECT_FALSE(restored.SetBodyBytes(ByteVector(25, 0), position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(restored.GetExpressionId(), 9);
}

TEST(FacialExpressionGene, fixture_genes_write_back_their_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    // The helper returns how many genes it compared, and zero would mean that nothing was tested.
    EXPECT_GT(ExpectFixtureGenesWriteBack<FacialExpressionGene>(), 0);
}
