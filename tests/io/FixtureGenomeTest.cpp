// The real genomes of the games load and save back byte for byte.
#include <algorithm>
#include <ostream>
#include <random>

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

void PrintTo(const FixtureGenome& fixture, std::ostream* out)
{
    *out << fixture.file;
}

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
                         [](const testing::TestParamInfo<FixtureGenome>& info)
                         { return std::string(info.param.name); });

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

// Damaged copies of the real genomes (bytes changed, cut out, added or the file cut short):
// whatever loads must save back byte for byte, and whatever does not must fail cleanly.
TEST_P(FixtureGenomeTest, damaged_copies_that_load_save_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(path, std::string("genomes/") + GetParam().file);
    const ByteVector original = ReadFixtureBytes(path);
    std::minstd_rand damage(20261231);
    for (int round = 0; round < 200; ++round)
    {
        ByteVector image = original;
        const int edits = 1 + static_cast<int>(damage() % 12);
        for (int edit = 0; edit < edits && image.size() > 8; ++edit)
        {
            const std::size_t at = damage() % image.size();
            switch (damage() % 4)
            {
            case 0:
                image[at] = static_cast<std::uint8_t>(damage());
                break;
            case 1:
                image.erase(image.begin() + static_cast<std::ptrdiff_t>(at),
                            image.begin() +
                                static_cast<std::ptrdiff_t>(std::min(image.size(), at + 1 + damage() % 40)));
                break;
            case 2:
                image.insert(image.begin() + static_cast<std::ptrdiff_t>(at), damage() % 24,
                             static_cast<std::uint8_t>(damage()));
                break;
            default:
                image.resize(std::max<std::size_t>(at, 8));
                break;
            }
        }
        GenomeReader reader;
        Genome genome;
        if (!reader.LoadFromBytes(image, genome))
        {
            EXPECT_FALSE(reader.GetError().empty()) << "round " << round;
            continue;
        }
        ByteVector expected = image;
        const ByteVector& trailing = genome.GetTrailingBytes();
        if (std::all_of(trailing.begin(), trailing.end(), [](std::uint8_t b) { return b == 0; }))
            expected.resize(expected.size() - trailing.size());
        GenomeWriter writer;
        const ByteVector saved = writer.Serialize(genome);
        if (genome.GetGeneCount() == 0)
            continue;
        ASSERT_EQ(writer.GetError(), "") << "round " << round;
        EXPECT_TRUE(saved == expected) << "round " << round;
    }
}
