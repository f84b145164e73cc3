// Genome files crossed as the crossover window crosses them: the DNA reader of every generation,
// the analysis of the genome against a partner made from it, and a few children drawn both one by
// one and as statistics, which must agree. The partner is the genome itself, or both have the genes
// of their first half again (as a bad merge leaves them), or the partner has genes moved or
// missing. Which, the options, the seed and the number of children come from a hash of the input,
// so that any genome file is a seed as it is.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "analysis/crossover/CrossoverInTurn.h"
#include "analysis/crossover/CrossoverTestStrands.h"

namespace
{
using namespace Crossover;

std::uint64_t HashOf(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 0x100000001B3ull;
    return hash;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Strand strand;
    std::string error;
    if (!ReadStrand(std::span(data, size), strand, error))
        return 0;
    std::uint64_t hash = HashOf(data, size);
    const auto take = [&hash](std::uint64_t choices)
    {
        const std::uint64_t chosen = hash % choices;
        hash /= choices;
        return chosen;
    };
    const SimulationOptions events = take(2) != 0 ? OptionRandomEvents : 0;
    const SimulationOptions memory = take(2) != 0 ? OptionC2OstrandEdition : 0;
    const auto options = static_cast<SimulationOptions>(events | memory);
    const auto children = static_cast<std::int32_t>(1 + take(6));
    const std::size_t every = 2 + take(40);
    const std::size_t distance = 1 + take(25);
    Strand partner = strand;
    switch (take(4))
    {
    case 1:
        strand = HalfAgainStrand(std::move(strand));
        partner = strand;
        break;
    case 2:
        partner = GenesMoved(std::move(partner), every, distance);
        break;
    case 3:
        partner = GenesMissing(std::move(partner), every);
        break;
    default:
        break;
    }
    const auto seed = static_cast<std::uint32_t>(hash);
    const auto analysis = AnalyzeCrossover(std::move(strand), std::move(partner));
    if (analysis->SimulateMany(children, seed, options) !=
        CrossoverInTurn::CountChildrenInTurn(*analysis, children, seed, options))
        __builtin_trap();
    return 0;
}
