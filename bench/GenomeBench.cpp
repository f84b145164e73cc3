// Genome container costs as the gene count grows: every step must stay linear in the genes.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/genes/GaitGene.h"

namespace
{

// Times building a genome, looking its genes up and moving a scattered fifth of them, at 1,000 and
// 5,000 genes. Each benchmark gets its genome from MakeGenome and ends in ReportPerGene, so times
// per gene can be compared between the two sizes: about equal means linear growth. Only the
// insertion benchmark builds genomes inside its timed loop; the other two build one beforehand and
// keep changing it from round to round.
std::unique_ptr<Genome> MakeGenome(std::size_t geneCount)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    GenomeBatchUpdateScope scope(genome.get());
    for (std::size_t i = 0; i < geneCount; ++i)
        genome->AddGene(std::make_unique<GaitGene>());
    return genome;
}

// Every fifth gene, so the moved block is spread over the whole genome.
std::vector<std::size_t> ScatteredPositions(std::size_t geneCount)
{
    std::vector<std::size_t> positions;
    for (std::size_t p = 0; p < geneCount; p += 5)
        positions.push_back(p);
    return positions;
}

void ReportPerGene(benchmark::State& state, std::size_t geneCount)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * geneCount));
    state.counters["genes"] = static_cast<double>(geneCount);
    // Rate and invert together give time over genes: 100 rounds of 1,000 genes in 0.05 s show as
    // 0.5 microseconds.
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * geneCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_InsertInOneBatch(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    // The temporary genome is destroyed at the end of this statement, so its teardown is timed
    // too.
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeGenome(geneCount));
    ReportPerGene(state, geneCount);
}

void BM_LookUpByUniqueIDAndPosition(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const auto genome = MakeGenome(geneCount);
    // A copy of the pointers, which the swaps in the loop do not reorder.
    const std::vector<Gene*> genes = genome->GetGenes();
    for (auto _ : state)
    {
        // A change first, so that each round pays for rebuilding the indexes once.
        genome->SwapGenes(0, 1);
        for (Gene* gene : genes)
        {
            benchmark::DoNotOptimize(genome->FindGeneByUniqueID(gene->GetUniqueID()));
            benchmark::DoNotOptimize(genome->FindGeneIndex(gene));
        }
    }
    ReportPerGene(state, geneCount);
}

void BM_MoveScatteredGenes(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const auto genome = MakeGenome(geneCount);
    const std::vector<std::size_t> positions = ScatteredPositions(geneCount);
    // Each round moves whatever the last one left at these positions: for 1,000 genes, the 200
    // positions 0 to 995, with 500 as the target.
    for (auto _ : state)
        benchmark::DoNotOptimize(genome->MoveGenes(positions, geneCount / 2));
    ReportPerGene(state, geneCount);
}

} // namespace

BENCHMARK(BM_InsertInOneBatch)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookUpByUniqueIDAndPosition)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveScatteredGenes)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

BRANNOCK_BENCHMARK_MAIN()
