#include <gtest/gtest.h>

#include "model/genes/HalfLivesGene.h"
#include "model/genes/GeneBodyTesting.h"

namespace
{

using Entries = std::vector<std::pair<std::string, std::string>>;

const Entries DefaultEntries{{"Chemical Half-Lives", "All at default (255)"}};

} // namespace

TEST(HalfLivesGene, new_gene_has_its_pair_and_every_chemical_at_default)
{
    const HalfLivesGene gene;
    EXPECT_EQ(gene.GetType(), 1);
    EXPECT_EQ(gene.GetSubtype(), 3);
    EXPECT_EQ(gene.GetClassName(), "HalfLivesGene");
    EXPECT_EQ(gene.GetMinimumGameVersion(), 1);
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    EXPECT_EQ(gene.GetBodySize(), 1024);
    EXPECT_EQ(gene.GetBodyBytes().size(), 1024u);
    EXPECT_EQ(gene.GetSummary(), "Half-lives: decay rates for all 256 chemicals");
    EXPECT_EQ(gene.GetHalfLifeEntries(), DefaultEntries);
    for (int version = 1; version <= 3; ++version)
        EXPECT_EQ(WriteBody(gene, Dna(version)), ByteVector(256, 255)) << version;
}

TEST(HalfLivesGene, every_byte_reads_and_writes_back)
{
    ByteVector body(256);
    for (int i = 0; i < 256; ++i)
        body[i] = static_cast<std::uint8_t>(i);
    for (int version = 0; version <= 3; ++version)
    {
        HalfLivesGene gene;
        EXPECT_TRUE(ReadBody(gene, Dna(version), body).empty());
        EXPECT_EQ(gene.GetHalfLife(200), 200.0f / 255.0f);
        EXPECT_EQ(WriteBody(gene, Dna(version)), body) << version;
    }
}

TEST(HalfLivesGene, entries_list_only_chemicals_below_the_default)
{
    HalfLivesGene gene;
    gene.SetHalfLife(5, 254.0f / 255.0f);
    gene.SetHalfLife(9, 1.2f);
    gene.SetHalfLife(200, -0.1f);
    EXPECT_EQ(gene.GetHalfLifeEntries(), (Entries{{"Chemical 5 (5)", "254"}, {"Chemical 200 (200)", "0"}}));
    const ByteVector written = WriteBody(gene, Dna(3));
    EXPECT_EQ(written[5], 254);
    EXPECT_EQ(written[9], 255);
    EXPECT_EQ(written[200], 0);
}

TEST(HalfLivesGene, chemical_labels_carry_the_chemical_name)
{
    EXPECT_EQ(HalfLivesGene::GetChemicalLabel(0, nullptr), "Chemical 0 (<nothing>)");
    EXPECT_EQ(HalfLivesGene::GetChemicalLabel(42, Dna(2)), "Chemical 42 (42)");
}

TEST(HalfLivesGene, short_data_leaves_the_rest_at_zero_without_errors)
{
    for (int version = 0; version <= 3; ++version)
    {
        HalfLivesGene gene;
        EXPECT_TRUE(ReadBody(gene, Dna(version), ByteVector(100, 255)).empty());
        EXPECT_EQ(gene.GetHalfLife(99), 1.0f);
        EXPECT_EQ(gene.GetHalfLife(100), 0.0f);
        EXPECT_EQ(gene.GetHalfLife(255), 0.0f);
    }
}

TEST(HalfLivesGene, internal_image_and_clone_keep_every_field)
{
    HalfLivesGene gene;
    for (int i = 0; i < 256; ++i)
        gene.SetHalfLife(static_cast<std::uint8_t>(i), static_cast<float>(i) / 100.0f - 0.5f);
    HalfLivesGene fresh;
    ExpectInternalImageRoundTrip(gene, fresh);
    EXPECT_EQ(fresh.GetHalfLives(), gene.GetHalfLives());
    ExpectCloneKeepsEverything(gene);
}

TEST(HalfLivesGene, real_genomes_read_and_write_back)
{
    ExpectFixtureBodiesRoundTrip(1, 3, [] { return std::make_unique<HalfLivesGene>(); });
}
