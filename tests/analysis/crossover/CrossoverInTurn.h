#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"

// What the statistics of many children must equal: the children drawn one after another, each
// tallied and blamed as the statistics define it. Shared by the crossover tests and the fuzz
// target that crosses genomes from outside.
namespace CrossoverInTurn
{
using namespace Crossover;

// A child's missing and extra keys blamed on matches as the statistics define it, looking at
// every range for every key.
inline void BlameChild(const Analysis& a, const Offspring& child, std::int32_t i,
                       std::vector<std::int32_t>& countedFor, OffspringStatistics& figures)
{
    struct Range
    {
        std::size_t match;
        std::size_t firstRow;
        std::size_t lastRow;
    };
    std::vector<Range> ranges;
    for (const CrossoverEvent& event : child.events)
    {
        const auto side = static_cast<std::size_t>(event.side);
        const std::int32_t point = a.pointOfGene[side][event.position];
        if (point < 0)
            continue;
        const auto match = static_cast<std::size_t>(a.matchOfPoint[static_cast<std::size_t>(point)]);
        if (!a.matches[match].outOfOrder)
            continue;
        const std::size_t left = a.rowOfGene[side][event.position];
        const std::size_t resumed = a.rowOfGene[1 - side][event.resumePosition];
        ranges.push_back({match, std::min(left, resumed), std::max(left, resumed)});
    }
    const auto blame = [&](std::size_t match)
    {
        if (countedFor[match] != i)
            ++figures.matchCounts[match];
        countedFor[match] = i;
    };
    std::vector<std::size_t> keys = child.effect.missing;
    for (const ExtraCopy& extra : child.effect.extra)
        keys.push_back(extra.key);
    for (const std::size_t key : keys)
    {
        if (!a.keyMatches[key].empty())
        {
            for (const std::int32_t m : a.keyMatches[key])
                blame(static_cast<std::size_t>(m));
            continue;
        }
        bool blamed = false;
        for (const Range& range : ranges)
        {
            bool holds = false;
            for (std::size_t side = 0; side < 2; ++side)
                for (const std::size_t gene : a.keyPositions[side][key])
                    holds = holds || (a.rowOfGene[side][gene] >= range.firstRow &&
                                      a.rowOfGene[side][gene] <= range.lastRow);
            if (holds)
                blame(range.match);
            blamed = blamed || holds;
        }
        figures.unattributed += blamed ? 0 : 1;
    }
}

// The statistics of children drawn one after another on one engine seeded with seed, the blame
// from the same children drawn without random events when they can happen.
inline OffspringStatistics CountChildrenInTurn(const Analysis& a, std::int32_t count, std::uint32_t seed,
                                               SimulationOptions options)
{
    OffspringStatistics figures;
    figures.simulations = count;
    figures.matchCounts.assign(a.matches.size(), 0);
    std::vector<std::int32_t> countedFor(a.matches.size(), -1);
    const bool blameApart = a.RandomEventsPossible(options);
    std::mt19937 engine(seed);
    for (std::int32_t i = 0; i < count; ++i)
    {
        const Offspring child = a.SimulateOffspring(engine, options);
        figures.deletions += child.deletions;
        figures.duplications += child.duplications;
        figures.withRandomEvents += child.deletions != 0 || child.duplications != 0;
        figures.affected += !child.effect.Empty();
        figures.withMissing += !child.effect.missing.empty();
        figures.severe += child.effect.AffectedGenes() >= 10;
        figures.memoryLimited += child.stopReason == StopMemoryLimit;
        figures.lengthLimited += child.stopReason == StopLengthLimit;
        if (!blameApart)
            BlameChild(a, child, i, countedFor, figures);
    }
    if (blameApart)
    {
        const OffspringStatistics blame = CountChildrenInTurn(
            a, count, seed, static_cast<SimulationOptions>(options & ~OptionRandomEvents));
        figures.matchCounts = blame.matchCounts;
        figures.unattributed = blame.unattributed;
    }
    return figures;
}

} // namespace CrossoverInTurn
