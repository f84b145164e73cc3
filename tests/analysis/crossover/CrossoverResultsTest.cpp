#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "CrossoverInTurn.h"
#include "CrossoverTestStrands.h"
#include "analysis/crossover/CrossoverAnalysis.h"
#include "support/Fixtures.h"

using namespace Crossover;
using CrossoverInTurn::CountChildrenInTurn;

// Pins what the analysis and the statistics give on the shared genomes and on a large pair of
// real genes: the digests were taken from an analysis that kept every point's effect and match
// list, so any faster way of building them must give the same figures.
namespace
{
class Digest
{
public:
    void Add(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i)
        {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 0x100000001B3ull;
        }
    }
    std::string Hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        return text;
    }

private:
    std::uint64_t hash = 0xCBF29CE484222325ull;
};

Strand FixtureStrand(const char* name)
{
    Strand strand;
    const auto path = FindFixture(std::string("genomes/") + name);
    if (!path)
        return strand;
    std::string error;
    EXPECT_TRUE(ReadStrand(ReadFixtureBytes(*path), strand, error)) << error;
    return strand;
}

// The strand's genes repeated until it holds that many, as a breeder's genome of copied genes.
Strand RepeatedStrand(const Strand& strand, std::size_t genes)
{
    Strand repeated;
    repeated.version = strand.version;
    std::uint64_t geneBytes = 0;
    for (const StrandGene& gene : strand.genes)
        geneBytes += static_cast<std::uint64_t>(gene.byteLength);
    repeated.byteLength = strand.byteLength - geneBytes;
    for (std::size_t i = 0; i < genes; ++i)
    {
        StrandGene gene = strand.genes[i % strand.genes.size()];
        gene.scanIndex = static_cast<std::int32_t>(i);
        repeated.byteLength += static_cast<std::uint64_t>(gene.byteLength);
        repeated.genes.push_back(gene);
    }
    return repeated;
}

// A fixed shuffle that doesn't depend on the standard library's shuffle.
Strand ShuffledStrand(Strand strand)
{
    std::mt19937 engine(61);
    for (std::size_t i = strand.genes.size(); i > 1; --i)
        std::swap(strand.genes[i - 1], strand.genes[engine() % i]);
    return strand;
}

std::string PointsDigest(const Analysis& a)
{
    Digest digest;
    for (std::size_t p = 0; p < a.points.size(); ++p)
    {
        const CrossoverPoint& point = a.points[p];
        digest.Add(static_cast<std::uint64_t>(point.side));
        digest.Add(point.position);
        digest.Add(point.resumePosition);
        digest.Add(point.reachable);
        const Effect effect = a.PointEffect(p);
        digest.Add(effect.missing.size());
        for (const std::size_t key : effect.missing)
            digest.Add(key);
        digest.Add(effect.extra.size());
        for (const ExtraCopy& extra : effect.extra)
        {
            digest.Add(extra.key);
            digest.Add(static_cast<std::uint64_t>(extra.count));
        }
        const std::vector<std::int32_t> involved = a.PointMatches(p);
        digest.Add(involved.size());
        for (const std::int32_t m : involved)
            digest.Add(static_cast<std::uint64_t>(m));
    }
    for (const auto& counts : a.matchPointCounts)
    {
        digest.Add(static_cast<std::uint64_t>(counts[0]));
        digest.Add(static_cast<std::uint64_t>(counts[1]));
    }
    return digest.Hex();
}

std::string RowsDigest(const Analysis& a)
{
    Digest digest;
    for (const AlignmentRow& row : a.rows)
    {
        digest.Add(row.thisPosition);
        digest.Add(row.partnerPosition);
    }
    return digest.Hex();
}

std::string StatisticsDigest(const OffspringStatistics& s)
{
    Digest digest;
    for (const std::int32_t figure :
         {s.simulations, s.affected, s.withMissing, s.severe, s.lengthLimited, s.memoryLimited,
          s.withRandomEvents, s.deletions, s.duplications, s.unattributed})
        digest.Add(static_cast<std::uint64_t>(figure));
    for (const std::int32_t count : s.matchCounts)
        digest.Add(static_cast<std::uint64_t>(count));
    return digest.Hex();
}

struct PairCase
{
    const char* name;
    const char* thisGenome;
    const char* partnerGenome;
    // 0 for the genomes as they are; else both repeated to this many genes, the partner shuffled
    // when asked.
    std::size_t genes;
    bool shuffledPartner;
    // Both followed by their first half again, as a bad merge leaves a genome.
    bool halfAgain;
    const char* rows;
    const char* points;
    const char* plain;
    const char* withEvents;
};

void PrintTo(const PairCase& c, std::ostream* out)
{
    *out << c.name;
}

const PairCase PairCases[] = {
    {"c1_with_itself", "c1-mum1.gen", "c1-mum1.gen", 0, false, false, "e649d6885c02a505", "a583f417e5f4fb24",
     "59bf713ce2ec7938", "4e187ed799990092"},
    {"c1_with_c2", "c1-mum1.gen", "c2-export.gen", 0, false, false, "2cf5ec9482dedc18", "345bb892573eef14",
     "1cd0c394baeb36db", "1cd0c394baeb36db"},
    {"c1_with_c3", "c1-mum1.gen", "c3-lilo.gen", 0, false, false, "6cd367f7fbe4a723", "7c6aea9a91b0f951",
     "81179e6344c604db", "81179e6344c604db"},
    {"c2_with_c1", "c2-export.gen", "c1-mum1.gen", 0, false, false, "17a288b6478942d8", "49c270b34adb9308",
     "42d5e211253c7b1d", "42d5e211253c7b1d"},
    {"c2_with_itself", "c2-export.gen", "c2-export.gen", 0, false, false, "2cd69d2936fdecf1",
     "ab1a5f7e13768a1c", "7e8381bd557eb738", "45b3b1fbbb047b76"},
    {"c2_with_c3", "c2-export.gen", "c3-lilo.gen", 0, false, false, "0e220e991af2357e", "ab4939b92d2f4f95",
     "ca8689402977e99a", "ca8689402977e99a"},
    {"c3_with_c1", "c3-lilo.gen", "c1-mum1.gen", 0, false, false, "e3fec943d9396adf", "09e6e69f180ff31f",
     "348c79afcc9b0bb2", "348c79afcc9b0bb2"},
    {"c3_with_c2", "c3-lilo.gen", "c2-export.gen", 0, false, false, "1d1ea8a4ce2a285e", "75d572e03a5b6837",
     "65addce841dce0ad", "65addce841dce0ad"},
    {"c3_with_itself", "c3-lilo.gen", "c3-lilo.gen", 0, false, false, "aeedb69aeefe19a5", "74901cac434da115",
     "71f6183b42847638", "feca4af2ea6c8267"},
    {"c3_5000_genes_with_itself", "c3-lilo.gen", "c3-lilo.gen", 5000, false, false, "07d25187b65ab5e5",
     "4224d2065224824d", "963b7a068b59f4e5", "fd5bf0ba03e23b32"},
    {"c3_5000_genes_with_them_shuffled", "c3-lilo.gen", "c3-lilo.gen", 5000, true, false, "9f49e00bbe7c7b91",
     "fdc702725b361d39", "1cbee1e8a14679d5", "108ba28209463c42"},
    {"c2_with_half_again_with_itself", "c2-export.gen", "c2-export.gen", 0, false, true, "870fee9e253677f5",
     "1bff8cbef5c6dea4", "b0a91db684d29d65", "5907c4c6cd5e0e3f"},
};
} // namespace

class CrossoverResults : public ::testing::TestWithParam<PairCase>
{
};

TEST_P(CrossoverResults, points_matches_and_statistics_stay_as_they_were)
{
    const PairCase& c = GetParam();
    Strand one = FixtureStrand(c.thisGenome);
    Strand two = FixtureStrand(c.partnerGenome);
    if (one.genes.empty() || two.genes.empty())
        GTEST_SKIP() << "fixture genomes not found";
    if (c.genes != 0)
    {
        one = RepeatedStrand(one, c.genes);
        two = RepeatedStrand(two, c.genes);
    }
    if (c.shuffledPartner)
        two = ShuffledStrand(std::move(two));
    if (c.halfAgain)
    {
        one = HalfAgainStrand(std::move(one));
        two = HalfAgainStrand(std::move(two));
    }
    const auto a = AnalyzeCrossover(std::move(one), std::move(two));
    for (std::size_t p = 0; p < a->points.size(); ++p)
    {
        const Effect effect = a->PointEffect(p);
        EXPECT_EQ(a->points[p].missingKeys, static_cast<std::int32_t>(effect.missing.size())) << p;
        EXPECT_EQ(a->points[p].EffectGenes(), effect.AffectedGenes()) << p;
    }
    const OffspringStatistics plain = a->SimulateMany(10000, 1, 0);
    const OffspringStatistics withEvents = a->SimulateMany(10000, 1, OptionRandomEvents);
    EXPECT_EQ(RowsDigest(*a), c.rows);
    EXPECT_EQ(PointsDigest(*a), c.points);
    EXPECT_EQ(StatisticsDigest(plain), c.plain);
    EXPECT_EQ(StatisticsDigest(withEvents), c.withEvents);

    EXPECT_EQ(plain, CountChildrenInTurn(*a, 10000, 1, 0));
    EXPECT_EQ(withEvents, CountChildrenInTurn(*a, 10000, 1, OptionRandomEvents));
}

// With the larger genome memory the children of a genome with doubled genes bounce between the
// copies until the memory is full, thousands of crossovers each.
TEST(CrossoverResults, statistics_of_long_children_are_each_child_in_turns)
{
    const Strand strand = FixtureStrand("c2-export.gen");
    if (strand.genes.empty())
        GTEST_SKIP() << "fixture genome not found";
    const auto a = AnalyzeCrossover(HalfAgainStrand(strand), HalfAgainStrand(strand));
    const struct
    {
        SimulationOptions options;
        const char* thousandChildren;
    } cases[] = {
        {OptionC2OstrandEdition, "a4c0ec7f495235e5"},
        {static_cast<SimulationOptions>(OptionC2OstrandEdition | OptionRandomEvents), "d2d3dddaa5ef8714"},
    };
    for (const auto& c : cases)
    {
        const OffspringStatistics statistics = a->SimulateMany(40, 1, c.options);
        EXPECT_EQ(statistics.memoryLimited, 40);
        EXPECT_EQ(statistics, CountChildrenInTurn(*a, 40, 1, c.options)) << c.options;
        EXPECT_EQ(StatisticsDigest(a->SimulateMany(1000, 1, c.options)), c.thousandChildren) << c.options;
    }
}

// About one output in 88 million is drawn again, whether as a gap or as an event attempt. These
// seeds hold one at a block edge of the engine (the last two outputs of a block, or the first two
// of the next) or amid a block among the draws of their first children, which long children draw
// straight from the block when they can: each seed's children equal those drawn in turn.
TEST(CrossoverResults, long_children_draw_again_where_the_standard_engine_does)
{
    const Strand strand = FixtureStrand("c2-export.gen");
    if (strand.genes.empty())
        GTEST_SKIP() << "fixture genome not found";
    const auto a = AnalyzeCrossover(HalfAgainStrand(strand), HalfAgainStrand(strand));
    const struct
    {
        std::uint32_t seed;
        // Enough children to draw the output drawn again, without random events.
        std::int32_t children;
        const char* where;
    } cases[] = {
        {115436, 2, "second to last of the first block"},
        {74364, 8, "second to last of a block"},
        {61458, 10, "last of a block"},
        {72634, 42, "first of a block"},
        {77967, 33, "second of a block"},
        {1097, 7, "amid a block"},
    };
    const auto withEvents = static_cast<SimulationOptions>(OptionC2OstrandEdition | OptionRandomEvents);
    for (const SimulationOptions options : {OptionC2OstrandEdition, withEvents})
        for (const auto& c : cases)
        {
            const OffspringStatistics inTurn = CountChildrenInTurn(*a, c.children, c.seed, options);
            EXPECT_EQ(a->SimulateMany(c.children, c.seed, options), inTurn)
                << c.where << ", options " << options;
        }
}

// A duplicated gene fills the memory between gaps only when less than the gene is left, which
// the shared genomes' children hardly ever meet: with genes of 200 to 399 bytes, about one long
// child in forty thousand stops so. Each of these seeds holds one among its first children, with
// from 15 to 237 bytes too few left, followed by children whose draws begin where it stopped.
TEST(CrossoverResults, long_children_stop_where_a_duplicated_gene_fills_the_memory)
{
    Strand strand = FixtureStrand("c2-export.gen");
    if (strand.genes.empty())
        GTEST_SKIP() << "fixture genome not found";
    strand = HalfAgainStrand(strand);
    for (std::size_t i = 0; i < strand.genes.size(); ++i)
    {
        StrandGene& gene = strand.genes[i];
        const auto bytes = static_cast<std::int32_t>(200 + i * 37 % 200);
        strand.byteLength = strand.byteLength + static_cast<std::uint64_t>(bytes) -
                            static_cast<std::uint64_t>(gene.byteLength);
        gene.byteLength = bytes;
    }
    const auto a = AnalyzeCrossover(strand, strand);
    const auto withEvents = static_cast<SimulationOptions>(OptionC2OstrandEdition | OptionRandomEvents);
    const struct
    {
        std::uint32_t seed;
        std::int32_t child;
    } cases[] = {{45554, 2}, {1091, 5}, {26146, 3}, {31019, 2}};
    for (const auto& c : cases)
    {
        const std::int32_t children = c.child + 4;
        EXPECT_EQ(a->SimulateMany(children, c.seed, withEvents),
                  CountChildrenInTurn(*a, children, c.seed, withEvents))
            << "seed " << c.seed;
    }
}

INSTANTIATE_TEST_SUITE_P(SharedGenomes, CrossoverResults, ::testing::ValuesIn(PairCases),
                         [](const auto& info) { return std::string(info.param.name); });
