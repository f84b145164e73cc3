// Copying 2,000 genes and pasting them into a genome of 10,000 whose keys they all share: the
// clipboard text round trip, the conflict search and the ID assignment, which keeps one set of
// taken IDs per (type, subtype) and so grows linearly with the genes.
#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "io/GeneClipboardText.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "undo/GenePastePlan.h"

namespace
{

// Genes of sixteen kinds, ids running through 0..99 per kind: every copied gene conflicts, and each
// kind keeps enough free IDs for the copies.
std::unique_ptr<Genome> MakeGenome(std::size_t count)
{
    static constexpr int Pairs[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                       {2, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}};
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    for (std::size_t k = 0; k < count; ++k)
    {
        const auto& pair = Pairs[k % std::size(Pairs)];
        auto gene = CreateGene(pair[0], pair[1]);
        gene->SetId(static_cast<std::uint8_t>(k / std::size(Pairs) % 100));
        genome->AddGene(std::move(gene));
    }
    return genome;
}

void CopyAndPasteWithConflicts(benchmark::State& state)
{
    const auto copied = static_cast<std::size_t>(state.range(0));
    const auto source = MakeGenome(copied);
    const auto target = MakeGenome(10000);
    std::vector<std::uint64_t> positions(copied);
    for (std::size_t k = 0; k < copied; ++k)
        positions[k] = k;
    for (auto _ : state)
    {
        ClipboardGeneData data;
        data.CaptureSelection(positions, source.get(), false);
        ClipboardGeneData pasted;
        ParseGeneClipboardText(FormatGeneClipboardText(data), pasted);
        benchmark::DoNotOptimize(FindPasteConflicts(pasted.genes, *target));
        std::vector<GeneInsertItem> list = BuildPasteList(pasted);
        if (AssignPastedGeneIDs(list, *target, true))
            state.SkipWithError("no free ID");
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(CopyAndPasteWithConflicts)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BRANNOCK_BENCHMARK_MAIN()
