/*
 * Checks the receptor gene's eight DNA bytes: organ, tissue, locus, chemical, then threshold,
 * nominal and gain as fractions of 255, and the flags. The organ is the one field whose reading
 * depends on the version: a value above the version's limit is folded to 0 in these cases and
 * recorded. Writing puts the organ out as it is, so a set value can be one that a later read would
 * change.
 */
#include <gtest/gtest.h>

#include "model/genes/GeneBodyTesting.h"
#include "model/genes/ReceptorGene.h"

TEST(ReceptorGene, new_gene_has_its_pair_and_defaults)
{
    const ReceptorGene gene;
    EXPECT_FALSE(gene.HasSVRules());
    EXPECT_TRUE(gene.IsValid());
    // Five plain bytes and three four-byte floats: 5 + 12 = 17.
    EXPECT_EQ(gene.GetBodySize(), 17);
    EXPECT_EQ(gene.GetBodyBytes().size(), 17u);
    // The 255 is the gain, so a new receptor starts with a gain of 1 and zeros elsewhere.
    for (int version = 1; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), (ByteVector{0, 0, 0, 0, 0, 0, 255, 0})) << version;
}

TEST(ReceptorGene, every_fraction_byte_reads_and_writes_back)
{
    for (int version = 0; version <= 3; ++version)
    {
        for (int b = 0; b <= 255; ++b)
        {
            // Three different bytes so that a swapped field shows.
            const ByteVector body{1,
                                  2,
                                  3,
                                  4,
                                  static_cast<std::uint8_t>(b),
                                  static_cast<std::uint8_t>(255 - b),
                                  static_cast<std::uint8_t>((b + 85) % 256),
                                  0xA5};
            // Organ 1 is within the range of every version tried here, so the loop can expect no
            // errors.
            ReceptorGene gene;
            EXPECT_TRUE(ReadBody(gene, Dna(version), body).empty());
            EXPECT_EQ(gene.GetThreshold(), static_cast<float>(b) / 255.0f);
            EXPECT_EQ(WriteGeneBody(gene, Dna(version)), body) << version << " " << b;
        }
    }
}

TEST(ReceptorGene, organ_range_grows_with_the_generation)
{
    // The highest organ accepted without an error is 1 for version 1 and 2 for version 2, while
    // versions 3 and 0 both take 3. One step above the limit wraps round: 3 % 3 = 0 in version 2
    // and 2 % 2 = 0 in version 1.
    const struct
    {
        int version;
        std::uint8_t stored;
        std::uint8_t read;
        bool error;
    } rows[] = {
        {3, 3, 3, false}, {0, 3, 3, false}, {2, 3, 0, true},
        {2, 2, 2, false}, {1, 2, 0, true},  {1, 1, 1, false},
    };
    for (const auto& row : rows)
    {
        ReceptorGene gene;
        const auto errors = ReadBody(gene, Dna(row.version), {row.stored, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(gene.GetOrgan(), row.read) << row.version;
        if (row.error)
            EXPECT_EQ(errors, (std::vector<ErrorRow>{{"Organ Type", row.stored, row.read}})) << row.version;
        else
            EXPECT_TRUE(errors.empty()) << row.version;
    }
}

TEST(ReceptorGene, short_data_reads_the_missing_bytes_as_zero)
{
    ReceptorGene gene;
    EXPECT_TRUE(ReadBody(gene, Dna(3), {1, 2, 3}).empty());
    EXPECT_EQ(gene.GetOrgan(), 1);
    EXPECT_EQ(gene.GetTissue(), 2);
    EXPECT_EQ(gene.GetLocus(), 3);
    EXPECT_EQ(gene.GetChemical(), 0);
    // A missing gain reads as 0 and replaces the 1 that a new gene starts with.
    EXPECT_EQ(gene.GetGain(), 0.0f);
}

TEST(ReceptorGene, writing_holds_fractions_to_bytes_and_keeps_the_organ)
{
    ReceptorGene gene;
    // 7 lies above the limits of versions 1 and 2, yet each version writes it unchanged.
    gene.SetOrgan(7);
    gene.SetThreshold(128.0f / 255.0f);
    // Fractions outside 0 to 1 stop at the ends: -0.2 writes 0 and 1.5 writes 255.
    gene.SetNominal(-0.2f);
    gene.SetGain(1.5f);
    gene.SetReceptorFlags(0xFF);
    for (int version = 0; version <= 3; ++version)
        EXPECT_EQ(WriteGeneBody(gene, Dna(version)), (ByteVector{7, 0, 0, 0, 128, 0, 255, 0xFF})) << version;
}

TEST(ReceptorGene, every_receptor_has_the_same_summary)
{
    ReceptorGene gene;
    EXPECT_EQ(gene.GetSummary(), "Receptor gene - detects specific chemicals");
    // The text is fixed, so neither the chemical nor the organ may show in it.
    gene.SetChemical(42);
    gene.SetOrgan(9);
    EXPECT_EQ(gene.GetSummary(), "Receptor gene - detects specific chemicals");
}
