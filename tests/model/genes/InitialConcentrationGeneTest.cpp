/*
 * Checks a gene of one chemical number and one amount, kept as a float and written to DNA as a
 * byte out of 255. The tests go from defaults over all amount bytes to the summary text, amounts
 * beyond the range and a body that ends early.
 */
#include <gtest/gtest.h>

#include "model/genes/GeneBodyTesting.h"
#include "model/genes/InitialConcentrationGene.h"

TEST(InitialConcentrationGene, new_gene_has_its_pair_and_defaults)
{
    const InitialConcentrationGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    // One byte for the chemical and four for the amount; the DNA body has only two bytes.
    EXPECT_EQ(gene.GetBodySize(), 5);
    EXPECT_EQ(gene.GetBodyBytes().size(), 5u);
    EXPECT_EQ(gene.GetSummary(), "Initial concentration: C0 = 0");
    EXPECT_EQ(WriteGeneBody(gene, Dna(1)), (ByteVector{0, 0}));
}

TEST(InitialConcentrationGene, every_amount_byte_reads_and_writes_back)
{
    for (int version = 0; version <= 3; ++version)
    {
        for (int b = 0; b <= 255; ++b)
        {
            // The chemical runs against the amount. As 255 is odd the two bytes are never equal,
            // so swapping them would always show.
            const ByteVector body{static_cast<std::uint8_t>(255 - b), static_cast<std::uint8_t>(b)};
            InitialConcentrationGene gene;
            EXPECT_TRUE(ReadBody(gene, Dna(version), body).empty());
            EXPECT_EQ(gene.GetAmount(), static_cast<float>(b) / 255.0f);
            EXPECT_EQ(WriteGeneBody(gene, Dna(version)), body) << version << " " << b;
        }
    }
}

TEST(InitialConcentrationGene, summary_shows_the_amount_in_short_form)
{
    const struct
    {
        ByteVector body;
        // 128 / 255 shown with six significant digits; whole amounts such as 1 carry no decimals.
        const char* summary;
    } rows[] = {
        {{7, 128}, "Initial concentration: C7 = 0.501961"},
        {{255, 255}, "Initial concentration: C255 = 1"},
        {{3, 0}, "Initial concentration: C3 = 0"},
    };
    for (const auto& row : rows)
    {
        InitialConcentrationGene gene;
        ReadBody(gene, Dna(3), row.body);
        EXPECT_EQ(gene.GetSummary(), row.summary);
    }
}

TEST(InitialConcentrationGene, writing_holds_the_amount_to_a_byte)
{
    InitialConcentrationGene gene;
    gene.SetChemical(9);
    // The setter accepts any amount, and only the writer holds it to 0..255.
    gene.SetAmount(2.0f);
    EXPECT_EQ(WriteGeneBody(gene, Dna(3)), (ByteVector{9, 255}));
    gene.SetAmount(-1.0f);
    EXPECT_EQ(WriteGeneBody(gene, nullptr), (ByteVector{9, 0}));
}

TEST(InitialConcentrationGene, short_data_reads_the_amount_as_zero)
{
    InitialConcentrationGene gene;
    EXPECT_TRUE(ReadBody(gene, Dna(2), {7}).empty());
    EXPECT_EQ(gene.GetChemical(), 7);
    EXPECT_EQ(gene.GetAmount(), 0.0f);
}
