/*
 * Checks the organ gene's five fractions in its two body formats. The DNA body holds one byte per
 * fraction, read as byte / 255 and rounded on writing. The internal body holds the same five
 * values as raw floats, 20 bytes after the header. Short input is treated differently: the DNA
 * reader fills in zeros, while the internal restore refuses and leaves the gene alone.
 */
#include "model/genes/OrganGene.h"

#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

namespace
{

// Lists the rates in body order, so that two genes can be compared in one step. A NaN among them
// would make == fail even for identical genes.
std::array<float, 5> Rates(const OrganGene& gene)
{
    return {gene.GetClockRate(), gene.GetRepairRate(), gene.GetLifeForce(), gene.GetInitClock(),
            gene.GetZeroEnergyDamage()};
}

} // namespace

TEST(OrganGene, new_gene_has_defaults)
{
    const OrganGene gene;
    EXPECT_EQ(gene.GetClockRate(), 128.0f / 255.0f);
    EXPECT_EQ(gene.GetRepairRate(), 20.0f / 255.0f);
    EXPECT_EQ(gene.GetLifeForce(), 128.0f / 255.0f);
    EXPECT_EQ(gene.GetZeroEnergyDamage(), 128.0f / 255.0f);
    // The initial clock is drawn: any byte, read as a fraction.
    const float clock = gene.GetInitClock() * 255.0f;
    EXPECT_GE(clock, 0.0f);
    EXPECT_LE(clock, 255.0f);
    // Only a whole number of 255ths passes, which shows that the value came from a byte.
    EXPECT_EQ(clock, std::round(clock));
    EXPECT_TRUE(gene.IsValid());
}

TEST(OrganGene, summary_prints_six_decimals)
{
    OrganGene gene;
    // The drawn clock has to be fixed first, or the text would differ from run to run.
    gene.SetInitClock(1.0f);
    EXPECT_EQ(gene.GetSummary(),
              "Organ Gene - ClockRate: 0.501961, RepairRate: 0.078431, LifeForce: 0.501961, "
              "InitClock: 1.000000, ZeroEnergyDamage: 0.501961");
}

TEST(OrganGene, every_byte_survives_a_read_and_write)
{
    // The null version takes the same path as the known generations and must give the same bytes.
    for (const GameVersion* version : {C2(), C3(), static_cast<const GameVersion*>(nullptr)})
    {
        for (int b = 0; b < 256; ++b)
        {
            const auto v = static_cast<std::uint8_t>(b);
            const ByteVector body{v, v, v, v, v};
            OrganGene gene;
            const GeneBodyRead read = ReadGeneBody(gene, version, body);
            ASSERT_EQ(read.errors.GetTotalCount(), 0);
            ASSERT_EQ(read.endPosition, 5u);
            ASSERT_EQ(WriteGeneBody(gene, version), body) << "byte " << b;
        }
    }
}

TEST(OrganGene, dna2_and_dna3_bodies_give_the_same_gene)
{
    const ByteVector body{0, 255, 17, 128, 200};
    OrganGene dna2;
    OrganGene dna3;
    ReadGeneBody(dna2, C2(), body);
    ReadGeneBody(dna3, C3(), body);
    EXPECT_EQ(Rates(dna2), Rates(dna3));
    EXPECT_EQ(dna2.GetClockRate(), 0.0f);
    EXPECT_EQ(dna2.GetRepairRate(), 1.0f);
}

TEST(OrganGene, writer_rounds_and_limits)
{
    // 0.5 * 255 = 127.5 rounds up to 128. Values outside 0 to 1 stop at the ends, so 1.2 writes
    // 255 and -0.1 writes 0.
    OrganGene gene;
    gene.SetClockRate(0.5f);
    gene.SetRepairRate(1.2f);
    gene.SetLifeForce(-0.1f);
    gene.SetInitClock(0.0f);
    gene.SetZeroEnergyDamage(1.0f);
    EXPECT_EQ(WriteGeneBody(gene, C3()), (ByteVector{128, 255, 0, 0, 255}));
}

TEST(OrganGene, short_dna_body_reads_zeros_without_errors)
{
    OrganGene gene;
    // 51 / 255 = 0.2 and 102 / 255 = 0.4. The end position stays at the two bytes present and does
    // not count the three filled in.
    const GeneBodyRead read = ReadGeneBody(gene, C2(), {51, 102});
    EXPECT_EQ(read.errors.GetTotalCount(), 0);
    EXPECT_EQ(read.endPosition, 2u);
    EXPECT_EQ(Rates(gene), (std::array<float, 5>{0.2f, 0.4f, 0.0f, 0.0f, 0.0f}));
}

TEST(OrganGene, internal_body_restores_floats_bit_for_bit)
{
    OrganGene gene;
    // These values would not survive a byte: two lie outside 0 to 1, one is the smallest denormal
    // and one is a NaN with its own payload.
    gene.SetClockRate(-3.25f);
    gene.SetRepairRate(1e30f);
    gene.SetLifeForce(std::numeric_limits<float>::denorm_min());
    gene.SetInitClock(std::bit_cast<float>(0x7FC01234u));
    gene.SetZeroEnergyDamage(0.1f);
    const ByteVector image = gene.ToInternalBytes();
    ASSERT_EQ(image.size(), Gene::InternalHeaderSize + 20);
    // Low byte first: 0.1f is 0x3DCCCCCD.
    EXPECT_EQ((ByteVector(image.end() - 4, image.end())), (ByteVector{0xCD, 0xCC, 0xCC, 0x3D}));

    OrganGene restored;
    ASSERT_TRUE(restored.FromInternalBytes(image));
    const auto expected = Rates(gene);
    const auto actual = Rates(restored);
    // The bits are compared because a NaN is not equal to itself.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(actual[i]), std::bit_cast<std::uint32_t>(expected[i])) << i;
}

TEST(OrganGene, short_internal_body_changes_nothing)
{
    OrganGene gene;
    const auto before = Rates(gene);
    // One byte short of the five floats. The 0xFF filling would show up in the rates if a part of
    // the body were taken over.
    const ByteVector body(19, 0xFF);
    std::size_t position = 0;
    EXPECT_FALSE(gene.SetBodyBytes(body, position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(Rates(gene), before);
}

TEST(OrganGene, clone_keeps_the_drawn_clock)
{
    OrganGene gene;
    // 0.25 * 255 = 63.75 is not a whole byte, so a clone that drew its own clock could not match
    // it by chance.
    gene.SetInitClock(0.25f);
    const auto clone = gene.Clone();
    EXPECT_EQ(static_cast<const OrganGene&>(*clone).GetInitClock(), 0.25f);
    EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
}

TEST(OrganGene, fixture_genes_write_back_their_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    EXPECT_GT(ExpectFixtureGenesWriteBack<OrganGene>(), 0);
}
