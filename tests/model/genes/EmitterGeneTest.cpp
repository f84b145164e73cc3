/*
 * Checks the emitter's eight-byte DNA body and its 14-byte internal image, in which threshold and
 * gain take four bytes each instead of one. Reading folds a bad organ or rate and records it,
 * writing limits values to the range, and the image keeps whatever the gene holds. ReadBody
 * returns the errors of a read as rows of label, stored value and read value, which the tests
 * compare with tables for versions 0 to 3.
 */
#include <gtest/gtest.h>

#include "model/genes/EmitterGene.h"
#include "model/genes/GeneBodyTesting.h"

TEST(EmitterGene, new_gene_has_its_pair_and_defaults)
{
    const EmitterGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    EXPECT_EQ(gene.GetBodySize(), 14);
    EXPECT_EQ(gene.GetBodyBytes().size(), 14u);
    EXPECT_EQ(gene.GetSummary(),
              "Emitter Gene - Organ: 0, Tissue: 0, Locus: 0, Chem: 0, Threshold: 0.000000, "
              "RateCodon: 1, Gain: 1.000000, Flags: 0");
    for (int version = 1; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), (ByteVector{0, 0, 0, 0, 0, 1, 255, 0})) << version;
}

TEST(EmitterGene, every_fraction_byte_reads_and_writes_back)
{
    for (int version = 0; version <= 3; ++version)
    {
        for (int b = 0; b <= 255; ++b)
        {
            // Threshold and gain get b and 255 - b, which are never equal because 255 is odd, so
            // swapping the two fields would fail for every b.
            const ByteVector body{
                1, 2, 3, 4, static_cast<std::uint8_t>(b), 9, static_cast<std::uint8_t>(255 - b), 0xA5};
            EmitterGene gene;
            EXPECT_TRUE(ReadBody(gene, Dna(version), body).empty());
            EXPECT_EQ(gene.GetThreshold(), static_cast<float>(b) / 255.0f);
            EXPECT_EQ(gene.GetGain(), static_cast<float>(255 - b) / 255.0f);
            EXPECT_EQ(WriteGeneBody(gene, Dna(version)), body) << version << " " << b;
        }
    }
}

TEST(EmitterGene, out_of_range_organ_and_rate_are_folded_and_recorded)
{
    const struct
    {
        int version;
        std::uint8_t organ;
        std::uint8_t rate;
        std::vector<ErrorRow> errors;
        std::uint8_t organRead;
        std::uint8_t rateRead;
    } rows[] = {
        {1, 2, 5, {{"Organ Type", 2, 0}}, 0, 5},
        {2, 2, 5, {}, 2, 5},
        {3, 2, 5, {}, 2, 5},
        {0, 2, 5, {}, 2, 5},
        {3, 3, 0, {{"Organ Type", 3, 0}, {"Rate Codon", 0, 1}}, 0, 1},
    };
    for (const auto& row : rows)
    {
        EmitterGene gene;
        EXPECT_EQ(ReadBody(gene, Dna(row.version), {row.organ, 0, 0, 0, 0, row.rate, 0, 0}), row.errors);
        EXPECT_EQ(gene.GetOrgan(), row.organRead);
        EXPECT_EQ(gene.GetRate(), row.rateRead);
    }
}

TEST(EmitterGene, data_ending_before_the_rate_folds_the_missing_rate_like_a_stored_zero)
{
    EmitterGene gene;
    // The data ends after the threshold. The absent rate counts as 0, which is below its minimum
    // of 1, so unlike the other missing bytes it leaves an error.
    EXPECT_EQ(ReadBody(gene, Dna(3), {1, 2, 3, 4, 5}), (std::vector<ErrorRow>{{"Rate Codon", 0, 1}}));
    EXPECT_EQ(gene.GetRate(), 1);
}

TEST(EmitterGene, writing_holds_organ_rate_and_fractions_to_what_engines_accept)
{
    EmitterGene gene;
    gene.SetOrgan(3);
    EXPECT_FALSE(gene.IsValid());
    gene.SetRate(0);
    gene.SetThreshold(-0.2f);
    gene.SetGain(1.5f);
    // Writing limits where reading folds: organ 3 becomes 2 here but 0 when read. Rate 0 rises to
    // 1, threshold -0.2 to byte 0, and gain 1.5 drops to 255.
    for (int version = 0; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), (ByteVector{2, 0, 0, 0, 0, 1, 255, 0})) << version;
    gene.SetOrgan(2);
    // The organ is now in range but the rate is still 0, so both must be right. Threshold and gain
    // stay out of range to the end and do not affect validity.
    EXPECT_FALSE(gene.IsValid());
    gene.SetRate(1);
    EXPECT_TRUE(gene.IsValid());
}

TEST(EmitterGene, summary_lists_every_field)
{
    EmitterGene gene;
    gene.SetOrgan(1);
    gene.SetTissue(2);
    gene.SetLocus(3);
    gene.SetChemical(40);
    gene.SetThreshold(128.0f / 255.0f);
    gene.SetRate(200);
    gene.SetGain(0.25f);
    gene.SetEmitterFlags(5);
    EXPECT_EQ(gene.GetSummary(),
              "Emitter Gene - Organ: 1, Tissue: 2, Locus: 3, Chem: 40, Threshold: 0.501961, "
              "RateCodon: 200, Gain: 0.250000, Flags: 5");
}

TEST(EmitterGene, internal_image_keeps_values_no_dna_holds)
{
    EmitterGene gene;
    // Organ 7, rate 0 and the negative gain would be changed by a DNA write. The image must return
    // them as they are, since it holds the gene's own values.
    gene.SetOrgan(7);
    gene.SetTissue(4);
    gene.SetLocus(5);
    gene.SetChemical(6);
    gene.SetThreshold(0.1f);
    gene.SetRate(0);
    gene.SetGain(-0.25f);
    gene.SetEmitterFlags(0xF8);
    EmitterGene fresh;
    ExpectInternalImageRoundTrip(gene, fresh);
    EXPECT_EQ(fresh.GetRate(), 0);
    EXPECT_EQ(fresh.GetGain(), -0.25f);
}
