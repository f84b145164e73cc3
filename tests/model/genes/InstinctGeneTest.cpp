/*
 * Checks a gene of three lobe and neuron inputs, a decision, a drive and a reinforcement amount,
 * whose DNA bytes mean different things by generation. The first two generations store a lobe
 * number as it is and the amount as a byte out of 255; the third stores the lobe plus one and a
 * signed amount centred on 124. In all of them a lobe byte of 0 means no input, held as 255 in
 * memory. The gene keeps decoded values, so the version given to the writer, not the one it was
 * read with, decides the bytes.
 */
#include "model/genes/InstinctGene.h"

#include <gtest/gtest.h>

#include "support/GeneBodies.h"

namespace
{

// A body with the given lobe bytes, neurons 10, 11, 12, decision, drive 5 and amount byte.
ByteVector Body(std::uint8_t lobe1, std::uint8_t lobe2, std::uint8_t lobe3, std::uint8_t decision,
                std::uint8_t amount)
{
    // The decision is thus at index 6 and the amount at index 8, the places the tests look at in
    // written bodies.
    return {lobe1, 10, lobe2, 11, lobe3, 12, decision, 5, amount};
}

} // namespace

TEST(InstinctGene, new_gene_has_defaults)
{
    const InstinctGene gene;
    for (std::size_t i = 0; i < InstinctGene::InputCount; ++i)
    {
        EXPECT_EQ(gene.GetLobe(i), 255);
        EXPECT_EQ(gene.GetNeuron(i), 0);
    }
    EXPECT_EQ(gene.GetDecisionScript(), 0);
    EXPECT_EQ(gene.GetReinforcementDrive(), 255);
    EXPECT_EQ(gene.GetReinforcementAmount(), 0.0f);
    // An input whose lobe is 255 is unused, so the list at the end of the summary stays empty.
    EXPECT_EQ(gene.GetSummary(), "Instinct Gene - Decision: 0, Drive: 255, Amount: 0.000000 - Inputs: ");
}

TEST(InstinctGene, dna3_signed_amount_bytes_survive_a_read_and_write)
{
    for (int b = 0; b < 256; ++b)
    {
        InstinctGene gene;
        const GeneBodyRead read = ReadGeneBody(gene, C3(), Body(1, 2, 3, 4, static_cast<std::uint8_t>(b)));
        const ByteVector written = WriteGeneBody(gene, C3());
        // The signed scale has 249 steps, 0 to 248. A higher byte is folded by 249 and filed as
        // one error: 249 is written back as 0 and 255 as 6.
        if (b <= 248)
        {
            ASSERT_EQ(read.errors.GetTotalCount(), 0) << b;
            ASSERT_EQ(written[8], b);
        }
        else
        {
            const auto records = ErrorRecords(read.errors);
            ASSERT_EQ(records.size(), 1u) << b;
            EXPECT_EQ(records[0].fieldName, "Reinforcement Amount (raw)");
            EXPECT_EQ(written[8], b - 249);
        }
    }
}

TEST(InstinctGene, dna1_and_dna2_amount_bytes_survive_a_read_and_write)
{
    for (const GameVersion* version : {C1(), C2()})
    {
        for (int b = 0; b < 256; ++b)
        {
            // Here all 256 byte values are in range, so no read may file an error and the whole
            // body must come back unchanged.
            const ByteVector body = Body(1, 2, 3, 4, static_cast<std::uint8_t>(b));
            InstinctGene gene;
            const GeneBodyRead read = ReadGeneBody(gene, version, body);
            ASSERT_EQ(read.errors.GetTotalCount(), 0);
            ASSERT_EQ(WriteGeneBody(gene, version), body) << version->GetShortName() << " byte " << b;
        }
    }
}

TEST(InstinctGene, amounts_read_and_write_by_generation)
{
    struct Case
    {
        const GameVersion* version;
        std::uint8_t byte;
        float amount;
    };
    // In the third generation the amount is (byte - 124) / 124, so 186 gives 62 / 124 = 0.5. In
    // the other two it is byte / 255 and cannot be negative.
    for (const Case& c : {Case{C3(), 0, -1.0f}, Case{C3(), 124, 0.0f}, Case{C3(), 248, 1.0f},
                          Case{C3(), 186, 0.5f}, Case{C1(), 255, 1.0f}, Case{C2(), 0, 0.0f}})
    {
        InstinctGene gene;
        ReadGeneBody(gene, c.version, Body(0, 0, 0, 0, c.byte));
        EXPECT_EQ(gene.GetReinforcementAmount(), c.amount) << c.version->GetShortName() << " " << int(c.byte);
    }
    InstinctGene gene;
    ReadGeneBody(gene, C1(), Body(0, 0, 0, 0, 128));
    EXPECT_NEAR(gene.GetReinforcementAmount(), 0.50196f, 1e-5f);

    struct WriteCase
    {
        const GameVersion* version;
        float amount;
        std::uint8_t byte;
    };
    // 0.5 becomes 0.5 * 124 + 124 = 186 on the signed scale, and 127.5 rounded up to 128 on the
    // other. Amounts beyond a scale are held to its ends, so -0.5 is written as 0 in the second
    // generation. No version means the signed scale.
    for (const WriteCase& c :
         {WriteCase{C3(), 0.5f, 186}, WriteCase{C3(), 2.0f, 248}, WriteCase{C3(), -3.0f, 0},
          WriteCase{nullptr, 0.5f, 186}, WriteCase{C1(), 0.5f, 128}, WriteCase{C2(), -0.5f, 0},
          WriteCase{C2(), 1.5f, 255}})
    {
        gene.SetReinforcementAmount(c.amount);
        EXPECT_EQ(WriteGeneBody(gene, c.version)[8], c.byte) << c.amount;
    }
}

TEST(InstinctGene, out_of_range_lobes_and_decisions_are_folded)
{
    struct Case
    {
        const GameVersion* version;
        ByteVector body;
        std::string field;
        std::uint8_t lobe1;
        std::uint8_t decision;
    };
    // Each body has just one value out of range. Lobe byte 8 folds by 8 to 0, which means no input
    // and so reads as 255. Decisions run to 16 in the second generation but only to 15 in the
    // first, so 17 and 16 are the first values that fold to 0.
    const Case cases[] = {
        {C1(), Body(8, 1, 1, 3, 0), "Input 1 Lobe", 255, 3},
        {C2(), Body(2, 1, 1, 17, 0), "Decision Script ID", 2, 0},
        {C1(), Body(2, 1, 1, 16, 0), "Decision Script ID", 2, 0},
    };
    for (const Case& c : cases)
    {
        InstinctGene gene;
        const GeneBodyRead read = ReadGeneBody(gene, c.version, c.body);
        const auto records = ErrorRecords(read.errors);
        ASSERT_EQ(records.size(), 1u) << c.field;
        EXPECT_EQ(records[0].fieldName, c.field);
        EXPECT_EQ(gene.GetLobe(0), c.lobe1) << c.field;
        EXPECT_EQ(gene.GetDecisionScript(), c.decision) << c.field;
    }
}

TEST(InstinctGene, dna3_lobes_are_zero_based)
{
    InstinctGene gene;
    // Byte 0 is no input, 1 is lobe 0 and 200 is lobe 199. Neither the high lobe nor decision 200
    // is folded in this generation.
    const ByteVector body = Body(0, 1, 200, 200, 124);
    const GeneBodyRead read = ReadGeneBody(gene, C3(), body);
    EXPECT_EQ(read.errors.GetTotalCount(), 0);
    EXPECT_EQ(gene.GetLobe(0), 255);
    EXPECT_EQ(gene.GetLobe(1), 0);
    EXPECT_EQ(gene.GetLobe(2), 199);
    EXPECT_EQ(gene.GetSummary(),
              "Instinct Gene - Decision: 200, Drive: 5, Amount: 0.000000 - Inputs: , Lobe 0/Neuron 11, "
              "Lobe 199/Neuron 12");
    EXPECT_EQ(WriteGeneBody(gene, C3()), body);
}

TEST(InstinctGene, lobes_are_encoded_by_the_writer_generation)
{
    InstinctGene dna2;
    ReadGeneBody(dna2, C2(), Body(3, 0, 7, 16, 0));
    EXPECT_EQ(dna2.GetLobe(1), 255);
    // Used lobes go up by one, 3 to 4 and 7 to 8, while the unused input stays 0 instead of
    // becoming a real lobe.
    const ByteVector asDna3 = WriteGeneBody(dna2, C3());
    EXPECT_EQ(asDna3[0], 4);
    EXPECT_EQ(asDna3[2], 0);
    EXPECT_EQ(asDna3[4], 8);

    InstinctGene dna3;
    ReadGeneBody(dna3, C3(), Body(10, 0, 3, 200, 124));
    // Byte 10 was read as lobe 9, above the highest this generation can store, so 7 is written.
    // Writing limits where reading folds: decision 200 becomes 15 here and 16 in the second
    // generation.
    const ByteVector asDna1 = WriteGeneBody(dna3, C1());
    EXPECT_EQ(asDna1[0], 7);
    EXPECT_EQ(asDna1[2], 0);
    EXPECT_EQ(asDna1[4], 2);
    EXPECT_EQ(asDna1[6], 15);
    EXPECT_EQ(WriteGeneBody(dna3, C2())[6], 16);
}

TEST(InstinctGene, short_dna_body_reads_missing_bytes_as_zero)
{
    for (const auto& [version, amount] : {std::pair{C2(), 0.0f}, std::pair{C3(), -1.0f}})
    {
        InstinctGene gene;
        // Only the first lobe and its neuron are present. The missing amount counts as byte 0,
        // which is 0.0 on the plain scale but -1.0 on the signed one, and no error is filed.
        const GeneBodyRead read = ReadGeneBody(gene, version, {2, 9});
        EXPECT_EQ(read.errors.GetTotalCount(), 0);
        EXPECT_EQ(gene.GetLobe(1), 255) << version->GetShortName();
        EXPECT_EQ(gene.GetReinforcementAmount(), amount) << version->GetShortName();
    }
}

TEST(InstinctGene, internal_amount_byte_follows_the_genome_generation)
{
    struct Case
    {
        const GameVersion* version;
        float amount;
        std::uint8_t byte;
        float restored;
    };
    for (const Case& c : {Case{C1(), 0.5f, 128, 128.0f / 255.0f}, Case{C2(), 2.0f, 255, 1.0f},
                          Case{C3(), 0.5f, 186, 0.5f}, Case{C3(), -2.0f, 0, -1.0f}})
    {
        auto gene = std::make_unique<InstinctGene>();
        gene->SetLobe(0, 3);
        gene->SetNeuron(2, 44);
        gene->SetReinforcementAmount(c.amount);
        const auto holder = PutInGenome(std::move(gene), c.version);
        const ByteVector image = holder->gene->ToInternalBytes();
        ASSERT_EQ(image.size(), Gene::InternalHeaderSize + 9);
        // The amount is the last byte of the body and the body ends the image. Being a single byte
        // it can lose precision: 0.5 in the first generation is stored as 128 and restored as 128
        // / 255.
        EXPECT_EQ(image.back(), c.byte) << c.version->GetShortName();

        // The image does not tell which scale its amount uses, so the target must sit in a genome
        // of the same version; 186 would otherwise be read as 186 / 255 instead of 0.5.
        const auto target = PutInGenome(std::make_unique<InstinctGene>(), c.version);
        auto& restored = static_cast<InstinctGene&>(*target->gene);
        ASSERT_TRUE(restored.FromInternalBytes(image));
        EXPECT_EQ(restored.GetLobe(0), 3);
        EXPECT_EQ(restored.GetNeuron(2), 44);
        EXPECT_EQ(restored.GetReinforcementAmount(), c.restored) << c.version->GetShortName();
    }
    InstinctGene loose;
    loose.SetReinforcementAmount(0.5f);
    // A gene outside a genome uses the signed scale, just as writing without a version does.
    EXPECT_EQ(loose.GetBodyBytes().back(), 186);

    std::size_t position = 0;
    // Eight bytes are one too few. The call must fail without moving the position or taking over
    // the first lobe, which would then be 1.
    EXPECT_FALSE(loose.SetBodyBytes(ByteVector(8, 1), position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(loose.GetLobe(0), 255);
}

TEST(InstinctGene, fixture_genes_write_back_their_bytes)
{
    BRANNOCK_REQUIRE_FIXTURE(c3, "genomes/c3-lilo.gen");
    EXPECT_GT(ExpectFixtureGenesWriteBack<InstinctGene>(), 0);
}
