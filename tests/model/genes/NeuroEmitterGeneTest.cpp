/*
 * Checks how a neuro-emitter body moves between DNA bytes, gene fields and summary text. ReadBody
 * fills a gene and returns the errors it met, and WriteGeneBody turns the gene back into bytes.
 * The 15 DNA bytes hold three lobe and neuron pairs, the rate, then four chemical and amount
 * pairs.
 */
#include <gtest/gtest.h>

#include "model/genes/GeneBodyTesting.h"
#include "model/genes/NeuroEmitterGene.h"

TEST(NeuroEmitterGene, new_gene_has_its_pair_and_defaults)
{
    const NeuroEmitterGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    // The internal body keeps fractions as four-byte floats: 6 input bytes + 4 for the rate + 4
    // outputs of 5 bytes = 30.
    EXPECT_EQ(gene.GetBodySize(), 30);
    EXPECT_EQ(gene.GetBodyBytes().size(), 30u);
    EXPECT_EQ(gene.GetSummary(), "NeuroEmitter: no inputs -> no outputs");
    EXPECT_EQ(WriteGeneBody(gene, Dna(3)), (ByteVector{255, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Stored 0 and 255 both read as 255, no input, so a stored 0 is written back as 255.
TEST(NeuroEmitterGene, dna_lobes_count_from_one_with_zero_for_no_input)
{
    const struct
    {
        std::uint8_t stored;
        std::uint8_t lobe;
        std::uint8_t written;
    } rows[] = {{0, 255, 255}, {1, 0, 1}, {2, 1, 2}, {254, 253, 254}, {255, 255, 255}};
    for (const auto& row : rows)
    {
        NeuroEmitterGene gene;
        const ByteVector body{row.stored, 7, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_TRUE(ReadBody(gene, Dna(3), body).empty());
        EXPECT_EQ(gene.GetLobe(0), row.lobe) << int(row.stored);
        EXPECT_EQ(gene.GetLobe(1), 255);
        EXPECT_EQ(WriteGeneBody(gene, Dna(3))[0], row.written) << int(row.stored);
    }
    NeuroEmitterGene gene;
    // 254 + 1 gives 255, the same byte an unused input writes.
    gene.SetLobe(2, 254);
    EXPECT_EQ(WriteGeneBody(gene, Dna(3))[4], 255);
}

TEST(NeuroEmitterGene, summary_lists_used_inputs_and_outputs_with_an_amount)
{
    NeuroEmitterGene gene;
    EXPECT_TRUE(ReadBody(gene, Dna(3), {1, 7, 0, 3, 5, 9, 255, 12, 128, 13, 0, 14, 255, 15, 1}).empty());
    // Stored lobes 1 and 5 print as L0 and L4. The second input (lobe byte 0) and C13 (amount 0)
    // are left out.
    EXPECT_EQ(gene.GetSummary(), "NeuroEmitter: L0N7, L4N9 -> C12(0.501961), C14(1), C15(0.00392157)");
    gene.SetAmount(0, 0.5f);
    gene.SetAmount(2, -1.0f);
    gene.SetAmount(3, 0.0f);
    EXPECT_EQ(gene.GetSummary(), "NeuroEmitter: L0N7, L4N9 -> C12(0.5)");
}

TEST(NeuroEmitterGene, every_fraction_byte_reads_and_writes_back)
{
    for (int b = 0; b <= 255; ++b)
    {
        const auto v = static_cast<std::uint8_t>(b);
        // No lobe byte is 0 here, because 0 would come back as 255 and fail the comparison.
        const ByteVector body{3,  1, 255, 2, 4,  3, v, 10, static_cast<std::uint8_t>(255 - b),
                              11, v, 12,  9, 13, v};
        NeuroEmitterGene gene;
        EXPECT_TRUE(ReadBody(gene, Dna(3), body).empty());
        EXPECT_EQ(gene.GetBioTickRate(), static_cast<float>(b) / 255.0f);
        EXPECT_EQ(WriteGeneBody(gene, Dna(3)), body) << b;
    }
}

TEST(NeuroEmitterGene, zero_sample_rate_or_negative_amount_is_invalid)
{
    NeuroEmitterGene gene;
    // The body ends at the rate byte; the missing outputs read as zero without errors.
    EXPECT_TRUE(ReadBody(gene, Dna(3), {0, 0, 0, 0, 0, 0, 0}).empty());
    EXPECT_EQ(gene.GetBioTickRate(), 0.0f);
    EXPECT_FALSE(gene.IsValid());
    gene.SetBioTickRate(0.1f);
    EXPECT_TRUE(gene.IsValid());
    gene.SetAmount(3, -0.1f);
    EXPECT_FALSE(gene.IsValid());
}
