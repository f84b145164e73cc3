#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "CrossoverTestStrands.h"

using namespace Crossover;

namespace
{
std::uint64_t ChildBytes(const Analysis& a, const Offspring& child)
{
    std::uint64_t bytes = 0;
    for (const Segment& s : child.segments)
        for (std::size_t p = s.begin; p < s.end; ++p)
            bytes +=
                static_cast<std::uint64_t>(a.strands[static_cast<std::size_t>(s.side)].genes[p].byteLength);
    return bytes;
}

// Ten distinct keys and then the same ten over and over: every crossover jumps back into the
// first ten genes, so copying never reaches the end and only the byte limits stop it.
Strand BouncingStrand(std::int32_t version)
{
    Strand strand;
    strand.version = version;
    for (int i = 0; i < 110; ++i)
    {
        StrandGene gene;
        gene.type = static_cast<std::uint8_t>(i % 10);
        gene.byteLength = 20;
        strand.genes.push_back(gene);
    }
    strand.byteLength = 110 * 20 + 4;
    return strand;
}
} // namespace

TEST(CrossoverSimulation, plays_the_game_draw_for_draw)
{
    const auto a = Analyze(DistinctStrand(200), DistinctStrand(200));
    std::mt19937 engine(1);
    const Offspring child = a->SimulateOffspring(engine, 0);
    const std::vector<Segment> segments{{0, 0, 97}, {1, 97, 188}, {0, 188, 200}};
    const std::vector<CrossoverEvent> events{{0, 97, 97, 97, EventNone}, {1, 188, 188, 188, EventNone}};
    EXPECT_EQ(child.segments, segments);
    EXPECT_EQ(child.events, events);
    EXPECT_EQ(child.stopReason, StopCompleted);
    EXPECT_TRUE(child.effect.Empty());

    // The same engine state gives the same child.
    std::mt19937 first(77);
    std::mt19937 second(77);
    const Offspring x = a->SimulateOffspring(first, OptionRandomEvents);
    const Offspring y = a->SimulateOffspring(second, OptionRandomEvents);
    EXPECT_EQ(x.segments, y.segments);
    EXPECT_EQ(x.events, y.events);

    // A run of one key is no crossover point: the gap that ends inside it copies on.
    Strand run = DistinctStrand(200);
    for (std::size_t p = 60; p < 150; ++p)
    {
        run.genes[p].type = 9;
        run.genes[p].id = 9;
    }
    const auto runs = Analyze(run, run);
    std::mt19937 again(1);
    const Offspring copiedOn = runs->SimulateOffspring(again, 0);
    EXPECT_EQ(copiedOn.segments, (std::vector<Segment>{{0, 0, 188}, {1, 188, 200}}));
    EXPECT_EQ(copiedOn.events, (std::vector<CrossoverEvent>{{0, 188, 188, 188, EventNone}}));

    // Random events on parents whose flags differ: the first's genes may only be duplicated, the
    // second's only cut. A deletion asks the gene it would skip, a duplication the gene it would
    // copy twice; each child ends with an attempt that its gene forbids, which leaves no event.
    const auto mixed =
        Analyze(DistinctStrand(2000, 3, FlagCanDuplicate), DistinctStrand(2000, 3, FlagCanBeCut));
    const struct
    {
        std::uint32_t seed;
        std::size_t crossovers;
        std::vector<CrossoverEvent> events;
        Segment last;
    } children[] = {
        {28, 36, {{0, 430, 430, 430, EventDeletion}, {0, 975, 975, 974, EventDuplication}}, {0, 1921, 2000}},
        {8854,
         40,
         {{0, 327, 327, 327, EventDuplication}, {0, 1871, 1871, 1872, EventDeletion}},
         {1, 1982, 2000}},
    };
    for (const auto& expected : children)
    {
        SCOPED_TRACE(expected.seed);
        std::mt19937 seeded(expected.seed);
        const Offspring child = mixed->SimulateOffspring(seeded, OptionRandomEvents);
        std::vector<CrossoverEvent> events;
        std::ranges::copy_if(child.events, std::back_inserter(events),
                             [](const CrossoverEvent& event) { return event.kind != EventNone; });
        EXPECT_EQ(events, expected.events);
        EXPECT_EQ(child.events.size(), expected.crossovers);
        EXPECT_EQ(child.segments.back(), expected.last);
    }
}

TEST(CrossoverSimulation, random_events_need_both_parents_of_one_generation)
{
    // With the versions apart no event is drawn, so the option changes nothing.
    const auto a = Analyze(DistinctStrand(300, 2, 6), DistinctStrand(300, 3, 6));
    for (std::uint32_t seed = 1; seed < 20; ++seed)
    {
        std::mt19937 with(seed);
        std::mt19937 without(seed);
        EXPECT_EQ(a->SimulateOffspring(with, OptionRandomEvents).segments,
                  a->SimulateOffspring(without, 0).segments);
    }
    // Of one generation, with every gene allowed to be cut and duplicated, events do happen.
    const auto same = Analyze(DistinctStrand(300, 3, 6), DistinctStrand(300, 3, 6));
    const OffspringStatistics stats = same->SimulateMany(2000, 1, OptionRandomEvents);
    EXPECT_GT(stats.deletions, 0);
    EXPECT_GT(stats.duplications, 0);
    EXPECT_GT(stats.withRandomEvents, 0);
    EXPECT_GT(stats.affected, 0);
    // Nothing out of order, so the blame of the run without events is all there is.
    EXPECT_EQ(stats.unattributed, 0);

    // Parents of two generations: the option draws nothing, so one run gives every figure.
    Strand swapped = DistinctStrand(300, 3, 6);
    std::swap(swapped.genes[40], swapped.genes[150]);
    const auto apart = Analyze(DistinctStrand(300, 2, 6), std::move(swapped));
    EXPECT_EQ(apart->SimulateMany(1000, 1, OptionRandomEvents), apart->SimulateMany(1000, 1, 0));
}

TEST(CrossoverSimulation, small_or_unrelated_parents_are_copied_whole)
{
    const auto tiny = Analyze(DistinctStrand(8), DistinctStrand(8));
    const auto unrelated =
        Analyze(KeyStrand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), KeyStrand({20, 21, 22}));
    const auto empty = Analyze(KeyStrand({}), KeyStrand({}));
    for (std::uint32_t seed = 1; seed < 10; ++seed)
    {
        std::mt19937 engine(seed);
        const Offspring t = tiny->SimulateOffspring(engine, 0);
        ASSERT_EQ(t.segments.size(), 1u);
        EXPECT_EQ(t.segments[0].end, 8u);
        const Offspring u = unrelated->SimulateOffspring(engine, 0);
        ASSERT_EQ(u.segments.size(), 1u);
        EXPECT_TRUE(u.events.empty());
        EXPECT_EQ(u.segments[0].end, u.segments[0].side == 0 ? 12u : 3u);
        EXPECT_EQ(u.stopReason, StopCompleted);
        const Offspring e = empty->SimulateOffspring(engine, 0);
        EXPECT_EQ(e.segments, (std::vector<Segment>{{e.segments[0].side, 0, 0}}));
        EXPECT_EQ(e.stopReason, StopCompleted);
    }
}

TEST(CrossoverSimulation, each_engine_stops_at_its_own_byte_limit)
{
    struct Limit
    {
        std::int32_t version;
        SimulationOptions options;
        std::uint64_t margin; // above the longer parent, or 0 for the parents' sum
        std::int32_t reason;
    };
    const Limit limits[] = {
        {1, 0, 2'000'000, StopMemoryLimit}, {1, OptionC2OstrandEdition, 2'000'000, StopMemoryLimit},
        {2, 0, 50'000, StopMemoryLimit},    {2, OptionC2OstrandEdition, 15'000'000, StopMemoryLimit},
        {3, 0, 0, StopLengthLimit},
    };
    for (const Limit& limit : limits)
    {
        const auto a = Analyze(BouncingStrand(limit.version), BouncingStrand(limit.version));
        std::mt19937 engine(5);
        const Offspring child = a->SimulateOffspring(engine, limit.options);
        ASSERT_EQ(child.stopReason, limit.reason) << limit.version;
        const std::uint64_t bytes = ChildBytes(*a, child);
        const std::uint64_t parent = a->strands[0].byteLength;
        if (limit.reason == StopMemoryLimit)
        {
            // The gene that passes the memory is the child's last.
            EXPECT_GT(bytes + 4, parent + limit.margin) << limit.version;
            EXPECT_LE(bytes - 20 + 4, parent + limit.margin) << limit.version;
        }
        else
        {
            // The gene that would start past the parents' sum is not copied.
            EXPECT_GE(bytes, 2 * parent);
            EXPECT_LT(bytes - 20, 2 * parent);
        }
    }
}

// A crossover back to the first genes, whose bytes before them are few, and then a duplicated
// gene longer than the room the memory has left with them: the room goes below nothing, and the
// duplicated gene is still the child's last. A child on its own meets it, and so does a long
// child after a long one in the statistics, which walks the memory apart.
TEST(CrossoverSimulation, a_duplicated_gene_longer_than_the_room_left_ends_the_child)
{
    constexpr std::int32_t longGene = 2000;
    Strand strand = BouncingStrand(2);
    for (std::size_t i = 0; i < strand.genes.size(); ++i)
    {
        strand.genes[i].flags = FlagCanDuplicate | FlagCanBeCut;
        if (i >= 10)
            strand.genes[i].byteLength = longGene;
    }
    strand.byteLength = 10 * 20 + 100 * longGene + 4;
    const auto a = Analyze(strand, strand);
    const std::uint64_t parent = strand.byteLength;
    const auto longChildren = static_cast<SimulationOptions>(OptionC2OstrandEdition | OptionRandomEvents);
    const struct
    {
        SimulationOptions options;
        std::uint64_t margin;
        std::uint32_t seed;
        std::int32_t children;
    } cases[] = {{OptionRandomEvents, 50'000, 20424, 1}, {longChildren, 15'000'000, 752, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.seed);
        std::mt19937 engine(c.seed);
        std::int32_t duplications = 0;
        std::int32_t deletions = 0;
        for (std::int32_t i = 0; i < c.children; ++i)
        {
            const Offspring child = a->SimulateOffspring(engine, c.options);
            ASSERT_EQ(child.stopReason, StopMemoryLimit);
            const std::uint64_t bytes = ChildBytes(*a, child);
            EXPECT_GT(bytes + 4, parent + c.margin);
            EXPECT_LE(bytes - longGene + 4, parent + c.margin);
            duplications += child.duplications;
            deletions += child.deletions;
        }
        const OffspringStatistics statistics = a->SimulateMany(c.children, c.seed, c.options);
        EXPECT_EQ(statistics.memoryLimited, c.children);
        EXPECT_EQ(statistics.duplications, duplications);
        EXPECT_EQ(statistics.deletions, deletions);
    }
}

// A child that bounces back to its parents' first genes copies them many times over, one that
// walks on copies most genes once; either way its effect is that of its genes counted one by one.
TEST(CrossoverSimulation, a_childs_effect_counts_every_gene_it_copies)
{
    Strand swapped = DistinctStrand(300, 3, FlagCanDuplicate | FlagCanBeCut);
    std::swap(swapped.genes[40], swapped.genes[220]);
    const std::shared_ptr<const Analysis> analyses[] = {
        Analyze(BouncingStrand(3), BouncingStrand(3)),
        Analyze(BouncingStrand(2), BouncingStrand(2)),
        Analyze(DistinctStrand(300, 3, FlagCanDuplicate | FlagCanBeCut), std::move(swapped)),
    };
    for (const auto& a : analyses)
        for (std::uint32_t seed = 1; seed < 40; ++seed)
        {
            std::mt19937 engine(seed);
            const Offspring child = a->SimulateOffspring(engine, OptionRandomEvents);
            std::vector<std::int32_t> counts(a->keys.size(), 0);
            for (const Segment& s : child.segments)
                for (std::size_t p = s.begin; p < s.end; ++p)
                    ++counts[a->geneKeys[static_cast<std::size_t>(s.side)][p]];
            ASSERT_EQ(child.effect, a->EffectOfCounts(counts)) << seed;
        }
}

TEST(CrossoverStatistics, repeat_for_a_seed_and_count_nothing_for_twins)
{
    const auto twins = Analyze(DistinctStrand(200), DistinctStrand(200));
    const OffspringStatistics none = twins->SimulateMany(10000, 1, 0);
    EXPECT_EQ(none.simulations, 10000);
    EXPECT_EQ(none, (OffspringStatistics{10000, 0, 0, 0, 0, 0, 0, 0, 0, none.matchCounts, 0}));
    for (std::int32_t count : none.matchCounts)
        EXPECT_EQ(count, 0);

    // Swap two genes far apart: children lose or double the genes between.
    Strand swapped = DistinctStrand(200);
    std::swap(swapped.genes[40], swapped.genes[120]);
    const auto pair = Analyze(DistinctStrand(200), std::move(swapped));
    const OffspringStatistics first = pair->SimulateMany(10000, 1, 0);
    EXPECT_EQ(first, pair->SimulateMany(10000, 1, 0));
    EXPECT_GT(first.affected, 0);
    EXPECT_GT(first.severe, 0);
    std::int32_t blamed = 0;
    for (std::size_t m = 0; m < pair->matches.size(); ++m)
    {
        EXPECT_LE(first.matchCounts[m], first.affected);
        if (!pair->matches[m].outOfOrder)
        {
            EXPECT_EQ(first.matchCounts[m], 0);
        }
        blamed += first.matchCounts[m];
    }
    EXPECT_GT(blamed, 0);

    // With random events the blame is that of the same run without them.
    const OffspringStatistics withEvents = pair->SimulateMany(10000, 1, OptionRandomEvents);
    EXPECT_EQ(withEvents.matchCounts, first.matchCounts);
    EXPECT_EQ(withEvents.unattributed, first.unattributed);

    // A last gene that children bouncing back into the first ten never reach: its key has no
    // out-of-order match and lies outside every crossover's rows, so each child adds 1.
    Strand bouncing = BouncingStrand(2);
    StrandGene last;
    last.type = 50;
    last.byteLength = 20;
    bouncing.genes.push_back(last);
    bouncing.byteLength += 20;
    const auto stuck = Analyze(bouncing, bouncing);
    const OffspringStatistics lost = stuck->SimulateMany(100, 1, 0);
    EXPECT_EQ(lost.memoryLimited, 100);
    EXPECT_EQ(lost.withMissing, 100);
    EXPECT_EQ(lost.unattributed, 100);

    const OffspringStatistics nothing = pair->SimulateMany(0, 1, 0);
    EXPECT_EQ(nothing.simulations, 0);
    EXPECT_EQ(nothing.affected, 0);
}
