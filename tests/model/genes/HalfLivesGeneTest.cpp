/*
 * Checks the gene that holds one decay value for each of 256 chemicals, stored as floats from 0 to
 * 1 and written to DNA as one byte each. The first tests cover reading, writing and the list of
 * entries, where 255 is the default and is left out. The later ones place genes in genomes with a
 * version and check the field list and the comparison built from the same entries. Both round a
 * value to its byte first, so a float beyond the range counts as the limit it would be written as.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/genes/GeneBodyTesting.h"
#include "model/genes/HalfLivesGene.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

using Entries = std::vector<std::pair<std::string, std::string>>;

// The single row that stands for the whole list while no chemical is below the default.
const Entries DefaultEntries{{"Chemical Half-Lives", "All at default (255)"}};

} // namespace

TEST(HalfLivesGene, new_gene_has_its_pair_and_every_chemical_at_default)
{
    const HalfLivesGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    // The internal body takes four bytes for each of the 256 chemicals, the DNA body only one.
    EXPECT_EQ(gene.GetBodySize(), 1024);
    EXPECT_EQ(gene.GetBodyBytes().size(), 1024u);
    EXPECT_EQ(gene.GetSummary(), "Half-lives: decay rates for all 256 chemicals");
    EXPECT_EQ(gene.GetHalfLifeEntries(), DefaultEntries);
    for (int version = 1; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), ByteVector(256, 255)) << version;
}

TEST(HalfLivesGene, every_byte_reads_and_writes_back)
{
    ByteVector body(256);
    // Chemical i gets the byte i, so one body covers all 256 byte values and would also show a
    // chemical read from the wrong place.
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<std::uint8_t>(i);
    for (int version = 0; version <= 3; ++version)
    {
        HalfLivesGene gene;
        EXPECT_TRUE(ReadBody(gene, Dna(version), body).empty());
        EXPECT_EQ(gene.GetHalfLife(200), 200.0f / 255.0f);
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), body) << version;
    }
}

TEST(HalfLivesGene, entries_list_only_chemicals_below_the_default)
{
    HalfLivesGene gene;
    gene.SetHalfLife(5, 254.0f / 255.0f);
    // 1.2 is held to 255 and so counts as default, which keeps chemical 9 out of the list; -0.1 is
    // held to 0 and is listed.
    gene.SetHalfLife(9, 1.2f);
    gene.SetHalfLife(200, -0.1f);
    EXPECT_EQ(gene.GetHalfLifeEntries(), (Entries{{"Chemical 5 (5)", "254"}, {"Chemical 200 (200)", "0"}}));
    const ByteVector written = WriteGeneBody(gene, Dna(3));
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
        // The 100 bytes cover chemicals 0 to 99. From 100 on the values become 0, not the default
        // of 1 that a new gene has.
        EXPECT_TRUE(ReadBody(gene, Dna(version), ByteVector(100, 255)).empty());
        EXPECT_EQ(gene.GetHalfLife(99), 1.0f);
        EXPECT_EQ(gene.GetHalfLife(100), 0.0f);
        EXPECT_EQ(gene.GetHalfLife(255), 0.0f);
    }
}

namespace
{

// The genome owns the gene, and the pointer only borrows it, so it is valid just as long as this
// struct keeps the gene in its genome.
struct PlacedHalfLives
{
    Genome genome;
    HalfLivesGene* gene = nullptr;
};

std::unique_ptr<PlacedHalfLives> PlaceHalfLives(const GameVersion* version)
{
    auto placed = std::make_unique<PlacedHalfLives>();
    placed->genome.SetGameVersion(version);
    auto gene = std::make_unique<HalfLivesGene>();
    // Taken before the move below, which leaves the local pointer empty.
    placed->gene = gene.get();
    placed->genome.AddGene(std::move(gene));
    return placed;
}

// The rows after the header rows.
std::vector<FieldDifference> ChemicalRows(const Gene& left, const Gene& right)
{
    std::vector<FieldDifference> rows = GetFieldDifferences(left, right);
    const std::size_t header = left.GetHeaderDifferences(right).size();
    // The cut is held to the number of rows, so a comparison that returns fewer rows than the
    // header has gives an empty list instead of running past the end.
    return {rows.begin() + static_cast<std::ptrdiff_t>(std::min(header, rows.size())), rows.end()};
}

} // namespace

TEST(HalfLivesGene, formatted_fields_add_the_half_life_list_to_the_header)
{
    const auto placed = PlaceHalfLives(Dna(2));
    auto fields = GetFormattedFields(*placed->gene);
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back(),
              (std::pair<std::string, std::string>{"Chemical Half-Lives", "All at default (255)"}));

    placed->gene->SetHalfLife(5, 254.0f / 255.0f);
    // The registry gives the header fields alone. They must come first and unchanged, followed by
    // exactly one row, as only chemical 5 is below the default.
    const auto header = GeneFieldRegistry::Instance().GetFormattedFields(placed->gene);
    fields = GetFormattedFields(*placed->gene);
    ASSERT_EQ(fields.size(), header.size() + 1);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), fields.begin()));
    EXPECT_EQ(fields.back(),
              (std::pair<std::string, std::string>{HalfLivesGene::GetChemicalLabel(5, Dna(2)), "254"}));
}

TEST(HalfLivesGene, differences_list_each_chemical_below_the_default_in_either_gene)
{
    const auto left = PlaceHalfLives(Dna(3));
    const auto right = PlaceHalfLives(Dna(3));
    std::vector<FieldDifference> rows = ChemicalRows(*left->gene, *right->gene);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fieldName, "Chemical Half-Lives");
    EXPECT_EQ(rows[0].leftValue, "All at default (255)");
    EXPECT_FALSE(rows[0].differs);
    EXPECT_TRUE(Equals(*left->gene, *right->gene));

    left->gene->SetHalfLife(3, 100.0f / 255.0f);
    right->gene->SetHalfLife(3, 100.0f / 255.0f);
    right->gene->SetHalfLife(9, -0.1f);
    // 1.5 counts as 255, so chemical 20 gets no row. Chemical 3 is listed although both sides hold
    // 100, because a row needs a value below the default, not a difference.
    left->gene->SetHalfLife(20, 1.5f);
    rows = ChemicalRows(*left->gene, *right->gene);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fieldName, HalfLivesGene::GetChemicalLabel(3, Dna(3)));
    EXPECT_EQ(rows[0].leftValue, "100");
    EXPECT_EQ(rows[0].rightValue, "100");
    EXPECT_FALSE(rows[0].differs);
    EXPECT_EQ(rows[1].fieldName, HalfLivesGene::GetChemicalLabel(9, Dna(3)));
    EXPECT_EQ(rows[1].leftValue, "255");
    EXPECT_EQ(rows[1].rightValue, "0");
    EXPECT_TRUE(rows[1].differs);
    EXPECT_FALSE(Equals(*left->gene, *right->gene));
}

TEST(HalfLivesGene, differences_with_a_gene_of_another_class_are_empty)
{
    const auto left = PlaceHalfLives(Dna(3));
    Genome genome;
    genome.SetGameVersion(Dna(3));
    genome.AddGene(CreateGene(1, 4));
    // Genes of two classes give no rows at all, not even for the header. An empty list therefore
    // does not mean that they are equal, and Equals has to be asked.
    EXPECT_TRUE(GetFieldDifferences(*left->gene, *genome.GetGene(0)).empty());
    EXPECT_FALSE(Equals(*left->gene, *genome.GetGene(0)));
}
