// The real genomes of the games load and save back byte for byte.
#include <algorithm>

#include <gtest/gtest.h>

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/Genome.h"
#include "support/Fixtures.h"

namespace
{

struct FixtureGenome
{
    const char* file;
    std::size_t genes;
    const char* name;
};

class FixtureGenomeTest : public testing::TestWithParam<FixtureGenome>
{
};

} // namespace

TEST_P(FixtureGenomeTest, loads_and_saves_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    const ByteVector image = ReadFixtureBytes(path);
    GenomeReader reader;
    Genome genome;
    ASSERT_TRUE(reader.LoadFromBytes(image, genome)) << reader.GetError();
    EXPECT_EQ(genome.GetGeneCount(), GetParam().genes);
    GenomeWriter writer;
    const ByteVector saved = writer.Serialize(genome);
    ASSERT_EQ(writer.GetError(), "");
    ASSERT_EQ(saved.size(), image.size());
    EXPECT_TRUE(saved == image);
}

INSTANTIATE_TEST_SUITE_P(Games, FixtureGenomeTest,
                         testing::Values(FixtureGenome{"c1-mum1.gen", 321, "c1_mum1"},
                                         FixtureGenome{"c2-export.gen", 787, "c2_export"},
                                         FixtureGenome{"c3-lilo.gen", 862, "c3_lilo"}),
                         [](const testing::TestParamInfo<FixtureGenome>& info) { return std::string(info.param.name); });

TEST(FixtureGenome, the_dna1_genome_keeps_its_bytes_after_gend)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c1-mum1.gen");
    GenomeReader reader;
    Genome genome;
    ASSERT_TRUE(reader.LoadFromBytes(ReadFixtureBytes(path), genome)) << reader.GetError();
    // 2,130 bytes follow "gend", some of them not zero, so a save must write them back.
    const ByteVector& trailing = genome.GetTrailingBytes();
    EXPECT_EQ(trailing.size(), 2130u);
    EXPECT_TRUE(std::any_of(trailing.begin(), trailing.end(), [](std::uint8_t b) { return b != 0; }));
}
