/*
 * Checks the exact bytes GenomeWriter and SerializeGeneDNA produce; each case writes through a
 * fresh writer or call and compares the whole output.
 */
#include <string>

#include <gtest/gtest.h>

#include "io/GenomeWriter.h"
#include "model/GameVersionRegistry.h"
#include "support/TestGene.h"

TEST(GenomeWriter, value_encodings)
{
    // Two-byte numbers go out high byte first. 0x100 is written as 0 because its low byte is 0,
    // while 3 becomes 1. Strings are zero-padded or cut to four bytes.
    GenomeWriter writer;
    writer.WriteUInt16(0x0102);
    writer.WriteBool(0x100);
    writer.WriteBool(3);
    writer.WriteFixedString4("ab");
    writer.WriteFixedString4("verbose");
    EXPECT_EQ(writer.GetWrittenBytes(), (ByteVector{1, 2, 0, 1, 'a', 'b', 0, 0, 'v', 'e', 'r', 'b'}));
}

TEST(GenomeWriter, rules_are_exactly_48_bytes)
{
    for (std::size_t length : {0u, 5u, 48u, 60u})
    {
        GenomeWriter writer;
        ByteVector rule(length);
        for (std::size_t i = 0; i < length; ++i)
            rule[i] = static_cast<std::uint8_t>(i + 1);
        writer.WriteSVRuleBytes(rule);
        const ByteVector written = writer.GetWrittenBytes();
        // The size check aborts first, so the loop can't index past the end. Length 5 gives 1 to 5
        // and then 43 zeros; length 60 loses its last 12 bytes.
        ASSERT_EQ(written.size(), 48u);
        for (std::size_t i = 0; i < 48; ++i)
            EXPECT_EQ(written[i], i < length ? i + 1 : 0) << length << "/" << i;
    }
}

TEST(GenomeWriter, gene_dna_has_the_header_of_its_version)
{
    TestGene gene(2, 4);
    gene.SetId(3);
    gene.SetGeneration(1);
    gene.SetSwitchOn(2);
    gene.SetMutabilityDegree(99);
    gene.SetVariant(5);
    gene.value = 77;
    const auto& versions = GameVersionRegistry::Instance();
    const ByteVector c1{'g', 'e', 'n', 'e', 2, 4, 3, 1, 2, 7, 77};
    // C2 inserts the mutability 99 before the gene's own data, and C3 adds the variant 5 after it.
    // A null version gives the C1 layout.
    const ByteVector c2{'g', 'e', 'n', 'e', 2, 4, 3, 1, 2, 7, 99, 77};
    const ByteVector c3{'g', 'e', 'n', 'e', 2, 4, 3, 1, 2, 7, 99, 5, 77};
    EXPECT_EQ(SerializeGeneDNA(gene, versions.GetC1()), c1);
    EXPECT_EQ(SerializeGeneDNA(gene, versions.GetC2()), c2);
    EXPECT_EQ(SerializeGeneDNA(gene, versions.GetC3()), c3);
    EXPECT_EQ(SerializeGeneDNA(gene, nullptr), c1);
}
