/*
 * Puts a stimulus gene through reading, validity checks and writing under each DNA version.
 * BodyWith supplies a thirteen-byte body in which the stimulus number and the second amount vary,
 * ReadBody loads it and returns the recorded errors, and WriteGeneBody turns the gene back into
 * bytes. Reading folds a value that is out of range, while writing caps the stimulus number and
 * leaves the amounts alone, so the two directions have separate limits tables.
 */
#include <gtest/gtest.h>

#include "model/genes/GeneBodyTesting.h"
#include "model/genes/StimulusGene.h"

namespace
{

// Five leading bytes are followed by four pairs of chemical and amount. amount2 lands at index 8,
// which is GetAmount(1) counted from zero and "Amount 2" in the error rows counted from one.
ByteVector BodyWith(std::uint8_t stimulus, std::uint8_t amount2)
{
    return {stimulus, 1, 2, 3, 4, 10, 11, 20, amount2, 30, 31, 40, 41};
}

} // namespace

TEST(StimulusGene, new_gene_has_its_pair_and_defaults)
{
    const StimulusGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    EXPECT_EQ(gene.GetBodySize(), 13);
    EXPECT_EQ(gene.GetSummary(), "Stimulus - Type:0 Significance:0 Neu:0 Intensity:0 Features:0");
    const ByteVector expected{0, 0, 0, 0, 0, 255, 124, 255, 124, 255, 124, 255, 124};
    EXPECT_EQ(gene.GetBodyBytes(), expected);
    for (int version = 0; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), expected) << version;
}

TEST(StimulusGene, stimulus_number_and_amounts_follow_the_generation)
{
    // Out-of-range bytes become the remainder over the size of the range: 50 under DNA2 has 46
    // possible numbers and reads as 4, and amount 250 under DNA3 has 249 and reads as 1.
    const struct
    {
        int version;
        std::uint8_t stimulus;
        std::uint8_t amount;
        std::vector<ErrorRow> errors;
        std::uint8_t stimulusRead;
        std::uint8_t amountRead;
    } rows[] = {
        {1, 35, 250, {}, 35, 250},
        {1, 36, 255, {{"Stimulus Type", 36, 0}}, 0, 255},
        {2, 50, 250, {{"Stimulus Type", 50, 4}}, 4, 250},
        {3, 50, 248, {}, 50, 248},
        {3, 99, 250, {{"Stimulus Type", 99, 0}, {"Amount 2", 250, 1}}, 0, 1},
        // Without a version the widest stimulus range, but amounts unlimited.
        {0, 98, 250, {}, 98, 250},
        {0, 99, 255, {{"Stimulus Type", 99, 0}}, 0, 255},
    };
    for (const auto& row : rows)
    {
        StimulusGene gene;
        EXPECT_EQ(ReadBody(gene, Dna(row.version), BodyWith(row.stimulus, row.amount)), row.errors)
            << row.version;
        EXPECT_EQ(gene.GetStimulus(), row.stimulusRead);
        EXPECT_EQ(gene.GetAmount(1), row.amountRead);
    }
}

TEST(StimulusGene, every_body_byte_lands_in_its_field_and_writes_back)
{
    StimulusGene gene;
    const ByteVector body = BodyWith(7, 21);
    EXPECT_TRUE(ReadBody(gene, Dna(3), body).empty());
    EXPECT_EQ(gene.GetSignificance(), 1);
    EXPECT_EQ(gene.GetSensoryNeuron(), 2);
    EXPECT_EQ(gene.GetIntensity(), 3);
    EXPECT_EQ(gene.GetFeatures(), 4);
    EXPECT_EQ(gene.GetChemical(0), 10);
    EXPECT_EQ(gene.GetAmount(0), 11);
    EXPECT_EQ(gene.GetChemical(3), 40);
    EXPECT_EQ(gene.GetAmount(3), 41);
    EXPECT_EQ(gene.GetSummary(), "Stimulus - Type:7 Significance:1 Neu:2 Intensity:3 Features:4");
    EXPECT_EQ(WriteGeneBody(gene, Dna(3)), body);
}

TEST(StimulusGene, writing_limits_only_the_stimulus_number)
{
    StimulusGene gene;
    gene.SetStimulus(120);
    gene.SetAmount(2, 250);
    EXPECT_FALSE(gene.IsValid());
    const struct
    {
        int version;
        std::uint8_t stimulus;
    } rows[] = {{1, 35}, {2, 45}, {3, 98}, {0, 98}};
    for (const auto& row : rows)
    {
        // Writing caps instead of folding: 120 becomes 35 under DNA1, where a remainder over 36
        // would give 12.
        const ByteVector written = WriteGeneBody(gene, Dna(row.version));
        EXPECT_EQ(written[0], row.stimulus) << row.version;
        // Index 10 is the third amount: 5 leading bytes, two pairs, one chemical.
        EXPECT_EQ(written[10], 250) << row.version;
    }
    // The cap touches the written bytes and not the gene, so the DNA3 write after the DNA2 one
    // still yields 50.
    gene.SetStimulus(50);
    EXPECT_EQ(WriteGeneBody(gene, Dna(2))[0], 45);
    EXPECT_EQ(WriteGeneBody(gene, Dna(3))[0], 50);
}

TEST(StimulusGene, dna2_amount_above_the_dna3_limit_is_invalid_but_kept)
{
    StimulusGene gene;
    EXPECT_TRUE(ReadBody(gene, Dna(2), BodyWith(0, 250)).empty());
    // Validity applies the DNA3 limit of 248 whichever version the gene was read from.
    EXPECT_FALSE(gene.IsValid());
    EXPECT_EQ(WriteGeneBody(gene, Dna(3))[8], 250);
}
