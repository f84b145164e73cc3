/*
 * Checks the reaction gene: two reactants and two products, each a proportion and a chemical,
 * followed by a rate. The proportions run from 1 to 16; reading folds others to value % 16 + 1
 * with an error, while writing limits them to the nearest end. The rate byte is a plain fraction
 * for versions 0 to 2 and inverted in DNA3, so the same byte gives a different rate there.
 * ReadBody and WriteGeneBody must therefore be given the same version for a body to come back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "model/genes/GeneBodyTesting.h"
#include "model/genes/ReactionGene.h"

namespace
{

// The proportions are all within 1 to 16, so the reads that use this body record no errors and
// only the rate varies.
ByteVector BodyWithRate(std::uint8_t rate)
{
    return {1, 5, 2, 7, 1, 9, 3, 0, rate};
}

} // namespace

TEST(ReactionGene, new_gene_has_its_pair_and_defaults)
{
    const ReactionGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    EXPECT_EQ(gene.GetRate(), 0.5f);
    // Eight bytes for the four pairs plus a four-byte float for the rate.
    EXPECT_EQ(gene.GetBodySize(), 12);
    EXPECT_EQ(gene.GetBodyBytes().size(), 12u);
    EXPECT_EQ(gene.GetSummary(), "Reaction: nothing -> nothing");
    // One expected body serves all versions because 0.5 is its own inverse: 0.5 * 255 = 127.5
    // rounds to 128 either way.
    for (int version = 0; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), (ByteVector{1, 0, 1, 0, 1, 0, 1, 0, 128})) << version;
}

TEST(ReactionGene, summary_leaves_out_pairs_without_chemical)
{
    // Chemical 0 removes a pair whatever its proportion, and a proportion of 1 is not printed. A
    // side with no pair left reads "nothing".
    const struct
    {
        std::uint8_t proportions[4];
        std::uint8_t chemicals[4];
        const char* summary;
    } rows[] = {
        {{2, 1, 1, 3}, {5, 7, 9, 0}, "Reaction: 2C5 + C7 -> C9"},
        {{1, 4, 0, 16}, {0, 12, 3, 4}, "Reaction: 4C12 -> C3 + 16C4"},
        {{5, 5, 5, 5}, {0, 0, 0, 0}, "Reaction: nothing -> nothing"},
    };
    for (const auto& row : rows)
    {
        ReactionGene gene;
        gene.SetReactant1Proportion(row.proportions[0]);
        gene.SetReactant1Chemical(row.chemicals[0]);
        gene.SetReactant2Proportion(row.proportions[1]);
        gene.SetReactant2Chemical(row.chemicals[1]);
        gene.SetProduct1Proportion(row.proportions[2]);
        gene.SetProduct1Chemical(row.chemicals[2]);
        gene.SetProduct2Proportion(row.proportions[3]);
        gene.SetProduct2Chemical(row.chemicals[3]);
        EXPECT_EQ(gene.GetSummary(), row.summary);
    }
}

TEST(ReactionGene, every_rate_byte_reads_and_writes_back_in_both_encodings)
{
    for (int version = 0; version <= 3; ++version)
    {
        for (int b = 0; b <= 255; ++b)
        {
            ReactionGene gene;
            const ByteVector body = BodyWithRate(static_cast<std::uint8_t>(b));
            EXPECT_TRUE(ReadBody(gene, Dna(version), body).empty());
            const float expected = static_cast<float>(b) / 255.0f;
            // The rate is compared with a small tolerance because 1 - b / 255 may round
            // differently, but the byte written back must match exactly.
            EXPECT_FLOAT_EQ(gene.GetRate(), version == 3 ? 1.0f - expected : expected) << version << " " << b;
            EXPECT_EQ(WriteGeneBody(gene, Dna(version)), body) << version << " " << b;
        }
    }
}

TEST(ReactionGene, dna3_stores_the_rate_inverted)
{
    const struct
    {
        int version;
        std::uint8_t stored;
        float rate;
    } rows[] = {{3, 0, 1.0f}, {3, 255, 0.0f}, {2, 0, 0.0f}, {2, 255, 1.0f}, {1, 255, 1.0f}};
    for (const auto& row : rows)
    {
        ReactionGene gene;
        ReadBody(gene, Dna(row.version), BodyWithRate(row.stored));
        EXPECT_EQ(gene.GetRate(), row.rate) << row.version << " " << int(row.stored);
    }
    for (int b = 0; b <= 255; ++b)
    {
        ReactionGene gene;
        ReadBody(gene, Dna(2), BodyWithRate(static_cast<std::uint8_t>(b)));
        // Moving a gene from DNA2 to DNA3 keeps the rate and so changes the byte: a stored 200 is
        // written as 55.
        EXPECT_EQ(WriteGeneBody(gene, Dna(3)).back(), 255 - b) << b;
    }
}

TEST(ReactionGene, out_of_range_proportions_are_folded_and_recorded)
{
    ReactionGene gene;
    // 0 folds to 1, 17 to 17 % 16 + 1 = 2, and 200 to 8 + 1 = 9. The last proportion, 16, is the
    // upper end and leaves no record.
    const auto errors = ReadBody(gene, Dna(2), {0, 1, 17, 2, 200, 3, 16, 4, 0});
    EXPECT_EQ(errors, (std::vector<ErrorRow>{{"Reactant 1 Proportion", 0, 1},
                                             {"Reactant 2 Proportion", 17, 2},
                                             {"Product 1 Proportion", 200, 9}}));
    EXPECT_EQ(gene.GetReactant1Proportion(), 1);
    EXPECT_EQ(gene.GetReactant2Proportion(), 2);
    EXPECT_EQ(gene.GetProduct1Proportion(), 9);
    EXPECT_EQ(gene.GetProduct2Proportion(), 16);
    EXPECT_EQ(gene.GetProduct2Chemical(), 4);

    // The body above has a valid second product, so its folding and field name get a read of their
    // own.
    ReactionGene product2;
    EXPECT_EQ(ReadBody(product2, Dna(3), {1, 0, 1, 0, 1, 0, 0, 0, 0}),
              (std::vector<ErrorRow>{{"Product 2 Proportion", 0, 1}}));
}

TEST(ReactionGene, writing_holds_proportions_to_range_and_rates_to_bytes)
{
    const struct
    {
        std::uint8_t proportion;
        float rate;
        std::uint8_t writtenProportion;
        std::uint8_t dna2Rate;
        // The rate is limited before it is inverted: 1.2 becomes 1, which is 255 in DNA2 and 0 in
        // DNA3.
        std::uint8_t dna3Rate;
    } rows[] = {{0, 1.2f, 1, 255, 0}, {20, -0.1f, 16, 0, 255}};
    for (const auto& row : rows)
    {
        ReactionGene gene;
        gene.SetProduct2Proportion(row.proportion);
        gene.SetRate(row.rate);
        EXPECT_FALSE(gene.IsValid());
        for (int version = 0; version <= 3; ++version)
        {
            const ByteVector written = WriteGeneBody(gene, Dna(version));
            ASSERT_EQ(written.size(), 9u);
            EXPECT_EQ(written[6], row.writtenProportion);
            EXPECT_EQ(written[8], version == 3 ? row.dna3Rate : row.dna2Rate) << version;
        }
        gene.SetProduct2Proportion(1);
        // The proportion is valid now, so the rate alone must keep the gene invalid.
        EXPECT_FALSE(gene.IsValid());
        gene.SetRate(1.0f);
        EXPECT_TRUE(gene.IsValid());
    }
}

TEST(ReactionGene, short_data_reads_the_missing_bytes_as_zero_folded_into_their_ranges)
{
    ReactionGene dna3;
    // Only the rate byte is missing. It reads as 0, which means the full rate in DNA3 and none in
    // DNA2.
    EXPECT_TRUE(ReadBody(dna3, Dna(3), {2, 5, 1, 7, 1, 9, 1, 8}).empty());
    EXPECT_EQ(dna3.GetRate(), 1.0f);
    ReactionGene dna2;
    EXPECT_TRUE(ReadBody(dna2, Dna(2), {2, 5, 1, 7, 1, 9, 1, 8}).empty());
    EXPECT_EQ(dna2.GetRate(), 0.0f);
    ReactionGene cut;
    // The missing proportions fold from 0 to 1 and are recorded. The missing chemicals read as 0,
    // which is allowed and leaves no record.
    EXPECT_EQ(ReadBody(cut, Dna(3), {2, 5, 1}),
              (std::vector<ErrorRow>{{"Product 1 Proportion", 0, 1}, {"Product 2 Proportion", 0, 1}}));
    EXPECT_EQ(cut.GetReactant2Chemical(), 0);
    EXPECT_EQ(cut.GetProduct1Proportion(), 1);
}
