/*
 * Pins down the bytes GenomeWriter and SerializeGeneDNA produce: first single values, then the
 * gene header of each game version, then whole genes of the classes in the gene type table. The
 * first tests compare exact bytes. The last wraps one gene's DNA in a minimal file image, loads it
 * with GenomeReader and serializes the result again, so it checks writer and reader against each
 * other.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "registry/GeneComparison.h"
#include "support/TestGene.h"

TEST(GenomeWriter, value_encodings)
{
    GenomeWriter writer;
    // The high byte goes first: 0x0102 becomes 1, 2.
    writer.WriteUInt16(0x0102);
    // A nonzero argument is not enough for a 1: 0x100 has an empty low byte and writes 0, while 3
    // writes 1, not 3.
    writer.WriteBool(0x100);
    writer.WriteBool(3);
    // The field has four bytes and no terminator: "ab" is padded with two zeros, "verbose" is cut
    // to "verb".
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
        // Values start at 1, so no rule byte is 0 and the zero padding cannot be mistaken for
        // data.
        for (std::size_t i = 0; i < length; ++i)
            rule[i] = static_cast<std::uint8_t>(i + 1);
        writer.WriteSVRuleBytes(rule);
        const ByteVector written = writer.GetWrittenBytes();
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
    // After the "gene" marker come type, subtype, id, generation, switch-on and flags (7 here,
    // never set by this test). C2 adds the mutability degree 99, C3 also the variant 5, and the
    // gene's own value 77 follows the header.
    const ByteVector c1{'g', 'e', 'n', 'e', 2, 4, 3, 1, 2, 7, 77};
    const ByteVector c2{'g', 'e', 'n', 'e', 2, 4, 3, 1, 2, 7, 99, 77};
    const ByteVector c3{'g', 'e', 'n', 'e', 2, 4, 3, 1, 2, 7, 99, 5, 77};
    EXPECT_EQ(SerializeGeneDNA(gene, versions.GetC1()), c1);
    EXPECT_EQ(SerializeGeneDNA(gene, versions.GetC2()), c2);
    EXPECT_EQ(SerializeGeneDNA(gene, versions.GetC3()), c3);
    // A null version falls back to the C1 header.
    EXPECT_EQ(SerializeGeneDNA(gene, nullptr), c1);
}

namespace
{

// A genome read from the gene's DNA alone, with the genetic errors its reader filed.
struct ReadBack
{
    Genome genome;
    std::int32_t errors = 0;
};

// Builds marker, gene and the closing "gend" in that order. The version is dereferenced, so it
// must not be null.
std::unique_ptr<ReadBack> ReadGeneDNA(const ByteVector& dna, const GameVersion* version)
{
    const std::string marker = version->GetFileMarker();
    ByteVector image(marker.begin(), marker.end());
    image.insert(image.end(), dna.begin(), dna.end());
    image.insert(image.end(), {'g', 'e', 'n', 'd'});
    auto read = std::make_unique<ReadBack>();
    GenomeReader reader;
    // An ASSERT needs a function returning void, so a failed load is only recorded here; callers
    // check the gene count before they take gene 0.
    EXPECT_TRUE(reader.LoadFromBytes(image, read->genome)) << reader.GetError();
    read->errors = reader.GetGeneticErrors().GetTotalCount();
    return read;
}

} // namespace

// The gene that goes round is the new gene as the generation's DNA carries it, since a few new
// genes hold values their DNA cannot: a reaction's rate 0.5 falls between two bytes, and a pose
// string has 16 characters where DNA1 and DNA2 store 15.
TEST(GenomeWriter, a_gene_of_every_class_of_a_generation_reads_back_as_written)
{
    const auto& versions = GameVersionRegistry::Instance();
    for (const GameVersion* version : {versions.GetC1(), versions.GetC2(), versions.GetC3()})
    {
        for (int type = 0; type < 4; ++type)
        {
            for (int subtype = 0; subtype < 16; ++subtype)
            {
                const GeneTypeInfo* info =
                    FindGeneTypeInfo(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype));
                // Skips type and subtype pairs without a class, and classes that appear only in a
                // later generation.
                if (!info || info->firstGeneration > version->GetVersionNumber())
                    continue;
                SCOPED_TRACE(std::string(info->className) + " in " + version->GetShortName());
                Genome source;
                source.SetGameVersion(version);
                source.AddGene(CreateGene(type, subtype));
                const ByteVector dna = SerializeGeneDNA(*source.GetGene(0), version);
                const auto written = ReadGeneDNA(dna, version);
                ASSERT_EQ(written->genome.GetGeneCount(), 1u);
                EXPECT_EQ(written->errors, 0);
                const Gene& original = *written->genome.GetGene(0);
                EXPECT_EQ(original.GetClassName(), info->className);
                EXPECT_EQ(SerializeGeneDNA(original, version), dna);
                // The comparison works both ways: a lossy class must differ from its source, so a
                // new default that fits the DNA would fail here too.
                const bool lossy = info->className == "ReactionGene" ||
                                   (info->className == "PoseGene" && version->GetVersionNumber() < 3);
                EXPECT_EQ(Equals(original, *source.GetGene(0)), !lossy);

                // The second trip starts from a gene that came out of DNA, so nothing is left to
                // lose and equality is required of the lossy classes as well.
                const auto fresh = ReadGeneDNA(SerializeGeneDNA(original, version), version);
                ASSERT_EQ(fresh->genome.GetGeneCount(), 1u);
                EXPECT_EQ(fresh->errors, 0);
                EXPECT_EQ(SerializeGeneDNA(*fresh->genome.GetGene(0), version), dna);
                EXPECT_TRUE(Equals(*fresh->genome.GetGene(0), original));
            }
        }
    }
}
