/*
 * Runs the crossover analysis on genome files from the fixtures instead of made-up strands. It
 * checks that simulations repeat exactly, that swapping two genes marks just those two as out of
 * order, and that a strand built from a loaded genome agrees with one read straight from the
 * file's bytes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "support/Fixtures.h"

using namespace Crossover;

namespace
{
Strand FixtureStrand(const std::filesystem::path& path)
{
    Strand strand;
    std::string error;
    // A fatal assertion can't be used in a function that returns a value, so after a failed read
    // the strand is still returned and the test goes on.
    EXPECT_TRUE(ReadStrand(ReadFixtureBytes(path), strand, error)) << error;
    return strand;
}

std::set<std::size_t> OutOfOrderKeys(const Analysis& a)
{
    // A set, because one key can have several matches out of order.
    std::set<std::size_t> keys;
    for (const Match& match : a.matches)
        if (match.outOfOrder)
            keys.insert(match.key);
    return keys;
}
} // namespace

TEST(CrossoverFixtures, each_shared_genome_with_itself_gives_stable_figures)
{
    for (const char* name : {"genomes/c1-mum1.gen", "genomes/c2-export.gen", "genomes/c3-lilo.gen"})
    {
        BRANNOCK_REQUIRE_FIXTURE(path, name);
        const Strand strand = FixtureStrand(path);
        // Stops here if the read gave nothing, before the figures are compared.
        ASSERT_FALSE(strand.genes.empty()) << name;
        const auto a = AnalyzeCrossover(strand, strand);
        const OffspringStatistics plain = a->SimulateMany(10000, 1, 0);
        // Equal arguments must give equal statistics in every field the comparison covers, with
        // and without random events.
        EXPECT_EQ(plain, a->SimulateMany(10000, 1, 0)) << name;
        const OffspringStatistics withEvents = a->SimulateMany(10000, 1, OptionRandomEvents);
        EXPECT_EQ(withEvents, a->SimulateMany(10000, 1, OptionRandomEvents)) << name;
        // Turning on random events must not shift where the crossovers fall, so the match counts
        // stay those of the plain run.
        EXPECT_EQ(withEvents.matchCounts, plain.matchCounts) << name;
        EXPECT_EQ(plain.withRandomEvents, 0) << name;
        EXPECT_LE(plain.severe, plain.affected) << name;
        EXPECT_EQ(plain.memoryLimited + plain.lengthLimited, 0) << name;
    }
}

TEST(CrossoverFixtures, lilo_with_two_genes_swapped_shows_both_out_of_order)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c3-lilo.gen");
    const Strand strand = FixtureStrand(path);
    // Two genes whose keys occur once, far apart.
    std::map<std::uint32_t, int> counts;
    // Type, subtype and ID are packed into one number, 8 bits apart: type 1, subtype 2 and ID 5
    // give 0x010205.
    const auto packed = [](const StrandGene& g)
    { return std::uint32_t(g.type) << 16 | std::uint32_t(g.subtype) << 8 | g.id; };
    for (const StrandGene& gene : strand.genes)
        ++counts[packed(gene)];
    std::size_t first = npos;
    std::size_t second = npos;
    // The search starts at gene 50 and wants the second gene more than 100 places after the first.
    // Both keys must be unique, as a repeated key could be out of order without any swap.
    for (std::size_t g = 50; g < strand.genes.size(); ++g)
    {
        if (counts[packed(strand.genes[g])] != 1)
            continue;
        if (first == npos)
            first = g;
        else if (g > first + 100)
        {
            second = g;
            break;
        }
    }
    // The second gene is only set after the first, so this one check covers both.
    ASSERT_NE(second, npos);
    Strand swapped = strand;
    std::swap(swapped.genes[first], swapped.genes[second]);

    const auto self = AnalyzeCrossover(strand, strand);
    const auto pair = AnalyzeCrossover(strand, swapped);
    std::set<std::size_t> added;
    // Repeated keys can already be out of order when a genome meets itself. These are taken away
    // so that only the effect of the swap remains. The key numbers can be compared because both
    // analyses have the same first strand and the swap adds no new key.
    const std::set<std::size_t> before = OutOfOrderKeys(*self);
    for (std::size_t key : OutOfOrderKeys(*pair))
        if (!before.count(key))
            added.insert(key);
    EXPECT_EQ(added, (std::set<std::size_t>{pair->geneKeys[0][first], pair->geneKeys[0][second]}));
    const OffspringStatistics stats = pair->SimulateMany(10000, 1, 0);
    EXPECT_GT(stats.affected, 0);
    EXPECT_EQ(stats, pair->SimulateMany(10000, 1, 0));
}

TEST(CrossoverFixtures, strands_of_loaded_genomes_match_their_files)
{
    BRANNOCK_REQUIRE_FIXTURE(path, "genomes/c2-export.gen");
    Genome genome;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, path.string(), genome));
    Strand fromGenome;
    std::string error;
    std::vector<std::size_t> starts;
    ASSERT_TRUE(StrandFromGenome(genome, fromGenome, error, &starts)) << error;
    const Strand fromFile = FixtureStrand(path);
    EXPECT_EQ(fromGenome.genes.size(), fromFile.genes.size());
    // Equal lengths mean that loading the genome and turning it back into a strand neither adds
    // nor drops bytes in total.
    EXPECT_EQ(fromGenome.byteLength, fromFile.byteLength);
    ASSERT_EQ(starts.size(), genome.GetGeneCount());
    // One start is given per gene, and the first gene begins 4 bytes into the data.
    EXPECT_EQ(starts.front(), 4u);

    Genome empty;
    // The list of starts is optional and left out here. A genome without genes is refused with a
    // message and doesn't give an empty strand.
    EXPECT_FALSE(StrandFromGenome(empty, fromGenome, error));
    EXPECT_EQ(error, "Cannot serialize a genome with no genes");
}
