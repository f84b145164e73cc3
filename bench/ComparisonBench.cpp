// Comparing two 10,000-gene genomes that differ in 100 genes, the lilo genome's real genes repeated
// to 10,000, 50,000 and 100,000 against a copy that differs in every hundredth gene, and the pairing inside
// one key as its group of genes grows.
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"
#include "ScaledGenome.h"

#include "analysis/GenomeComparison.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReceptorGene.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

constexpr std::size_t GeneCount = 10000;

// Gene kinds in turn, ids counting up within each kind, so that keys repeat as in a real genome
// of that size.
std::unique_ptr<Genome> MakeLargeGenome()
{
    static const int kinds[][2] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 5}, {0, 2}, {3, 0}, {1, 3}};
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    GenomeBatchUpdateScope scope(genome.get());
    for (std::size_t index = 0; index < GeneCount; ++index)
    {
        const auto& kind = kinds[index % std::size(kinds)];
        std::unique_ptr<Gene> gene = CreateGene(kind[0], kind[1]);
        gene->SetId(static_cast<std::uint8_t>(index / std::size(kinds)));
        gene->SetSwitchOn(static_cast<std::uint8_t>(index % 5));
        // Most receptors and emitters of a real genome serve the creature's organs, not the brain.
        if (auto* receptor = dynamic_cast<ReceptorGene*>(gene.get()))
            receptor->SetOrgan(1);
        else if (auto* emitter = dynamic_cast<EmitterGene*>(gene.get()))
            emitter->SetOrgan(1);
        genome->AddGene(std::move(gene));
    }
    return genome;
}

// Every hundredth gene of the copy edited.
std::unique_ptr<Genome> EditedCopy(const Genome& genome)
{
    std::unique_ptr<Genome> copy = genome.Clone();
    for (std::size_t position = 0; position < copy->GetGeneCount(); position += GeneCount / 100)
        copy->GetGene(position)->SetGeneration(7);
    return copy;
}

// Compares fresh copies of the two genomes; the result's texts are freed outside the timing.
void TimeComparison(benchmark::State& state, const Genome& left, const Genome& right)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<Genome> leftCopy = left.Clone();
        std::unique_ptr<Genome> rightCopy = right.Clone();
        state.ResumeTiming();
        GenomeComparer comparer;
        ComparisonResult result =
            comparer.CompareGenomes(std::move(leftCopy), "left", std::move(rightCopy), "right");
        benchmark::DoNotOptimize(result.FilterDifferences(false, false));
        benchmark::DoNotOptimize(result.ComputeSimilarity());
        state.PauseTiming();
        result = ComparisonResult();
        state.ResumeTiming();
    }
}

void BM_CompareLargeGenomesDifferingInOneHundredGenes(benchmark::State& state)
{
    GeneFieldRegistry::Instance().Initialize();
    const std::unique_ptr<Genome> left = MakeLargeGenome();
    TimeComparison(state, *left, *EditedCopy(*left));
}
BENCHMARK(BM_CompareLargeGenomesDifferingInOneHundredGenes)->Unit(benchmark::kMillisecond);

// Real genes of every class, many to a key, with the texts of every field of every pair formatted.
void BM_CompareScaledGenomes(benchmark::State& state)
{
    GeneFieldRegistry::Instance().Initialize();
    const auto left = ScaledGenome("c3-lilo.gen", static_cast<std::size_t>(state.range(0)));
    if (left->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    TimeComparison(state, *left, *EveryHundredthGeneEdited(*left));
}
BENCHMARK(BM_CompareScaledGenomes)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Genes of one key: cost-paired up to the cap, in order beyond it, so the time stays bounded.
void BM_PairingOfOneKeyGroup(benchmark::State& state)
{
    GeneFieldRegistry::Instance().Initialize();
    const auto groupSize = static_cast<std::size_t>(state.range(0));
    Genome left;
    left.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    for (std::size_t index = 0; index < groupSize; ++index)
    {
        auto gene = std::make_unique<ReceptorGene>();
        gene->SetChemical(static_cast<std::uint8_t>(index));
        left.AddGene(std::move(gene));
    }
    const std::unique_ptr<Genome> right = left.Clone();
    for (auto _ : state)
    {
        GenomeComparer comparer;
        benchmark::DoNotOptimize(comparer.CompareGenePairs(left.GetGenes(), right->GetGenes()));
    }
}
BENCHMARK(BM_PairingOfOneKeyGroup)
    ->Arg(8)
    ->Arg(32)
    ->Arg(33)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BRANNOCK_BENCHMARK_MAIN()
