// Ten thousand simulated children of a pair, as every crossover check runs them: on two genomes
// of a thousand genes and more, on the shared Creatures 3 genome, and on the shared Creatures 2
// genome with half its genes copied again. Reports children per second; the time must grow
// linearly in genes and children. Then the analysis of a pair alone, from 1,000 to 50,000 genes,
// on real genes repeated (so every key repeats) against themselves, against a copy with genes
// moved and against one with genes missing, and on strands whose keys are all distinct, and to
// 100,000 genes on the repeated ones; its time and memory must grow linearly in genes (run one
// size under /usr/bin/time -v with --benchmark_filter for the peak memory).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "analysis/crossover/CrossoverAnalysis.h"
#include "analysis/crossover/CrossoverTestStrands.h"
#include "utils/Bytes.h"

namespace
{
std::filesystem::path FixturePath(const char* name)
{
    std::filesystem::path root = BRANNOCK_FIXTURES_DEFAULT;
    if (const char* configured = std::getenv("BRANNOCK_FIXTURES"); configured && *configured)
        root = configured;
    return root / "genomes" / name;
}

Crossover::Strand FixtureStrand(const char* name)
{
    std::ifstream file(FixturePath(name), std::ios::binary);
    const ByteVector bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Crossover::Strand strand;
    std::string error;
    Crossover::ReadStrand(bytes, strand, error);
    return strand;
}

// The shared Creatures 3 genome's genes repeated until the strand holds that many, as a breeder's
// genome of copied genes.
Crossover::Strand RepeatedLiloStrand(std::size_t genes)
{
    const Crossover::Strand lilo = FixtureStrand("c3-lilo.gen");
    Crossover::Strand repeated;
    if (lilo.genes.empty())
        return repeated;
    repeated.version = lilo.version;
    repeated.byteLength = 4;
    for (std::size_t i = 0; i < genes; ++i)
    {
        Crossover::StrandGene gene = lilo.genes[i % lilo.genes.size()];
        gene.scanIndex = static_cast<std::int32_t>(i);
        repeated.byteLength += static_cast<std::uint64_t>(gene.byteLength);
        repeated.genes.push_back(gene);
    }
    return repeated;
}

// Distinct keys in order, with every hundredth pair of genes swapped on the partner's side so
// that crossovers do skip and double genes.
Crossover::Strand SyntheticStrand(std::size_t genes, bool swapped)
{
    Crossover::Strand strand;
    strand.version = 3;
    for (std::size_t i = 0; i < genes; ++i)
    {
        Crossover::StrandGene gene;
        gene.type = static_cast<std::uint8_t>(i / 256);
        gene.id = static_cast<std::uint8_t>(i % 256);
        gene.byteLength = 30;
        gene.flags = 7;
        gene.scanIndex = static_cast<std::int32_t>(i);
        strand.genes.push_back(gene);
    }
    strand.byteLength = genes * 30 + 4;
    if (swapped)
        return GenesMoved(std::move(strand), 100, 20);
    return strand;
}

void ReportChildren(benchmark::State& state, std::int32_t children, std::size_t genes)
{
    state.counters["genes"] = static_cast<double>(genes);
    state.counters["children_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * children, benchmark::Counter::kIsRate);
    state.counters["per_child_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * children * static_cast<double>(genes),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void SimulateSynthetic(benchmark::State& state)
{
    const auto genes = static_cast<std::size_t>(state.range(0));
    const auto children = static_cast<std::int32_t>(state.range(1));
    const auto options = static_cast<Crossover::SimulationOptions>(state.range(2));
    const auto analysis =
        Crossover::AnalyzeCrossover(SyntheticStrand(genes, false), SyntheticStrand(genes, true));
    for (auto _ : state)
    {
        const Crossover::OffspringStatistics statistics = analysis->SimulateMany(children, 1, options);
        benchmark::DoNotOptimize(statistics.affected);
    }
    ReportChildren(state, children, genes);
}
BENCHMARK(SimulateSynthetic)
    ->ArgsProduct({{1000, 4000, 16000}, {10000}, {0, Crossover::OptionRandomEvents}})
    ->Args({1000, 40000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void SimulateLilo(benchmark::State& state)
{
    const Crossover::Strand strand = FixtureStrand("c3-lilo.gen");
    if (strand.genes.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    Crossover::Strand swapped = strand;
    std::swap(swapped.genes[100], swapped.genes[400]);
    const auto analysis = Crossover::AnalyzeCrossover(strand, std::move(swapped));
    const auto options = static_cast<Crossover::SimulationOptions>(state.range(0));
    for (auto _ : state)
    {
        const Crossover::OffspringStatistics statistics = analysis->SimulateMany(10000, 1, options);
        benchmark::DoNotOptimize(statistics.affected);
    }
    ReportChildren(state, 10000, strand.genes.size());
}
BENCHMARK(SimulateLilo)
    ->Arg(0)
    ->Arg(Crossover::OptionRandomEvents)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The shared Creatures 2 genome followed by the first half of its genes again, as a bad merge
// leaves it, checked against itself: keys that come twice, far apart, on both sides. With the
// larger genome memory, as the window runs it, with and without random events.
void SimulateDoubled(benchmark::State& state)
{
    const Crossover::Strand original = FixtureStrand("c2-export.gen");
    if (original.genes.empty())
        return state.SkipWithError("fixture genome not found");
    // Again the genes that start in the first half of its bytes (456 of 787), its file marker
    // counted.
    const Crossover::Strand strand = HalfAgainStrand(original);
    const auto analysis = Crossover::AnalyzeCrossover(strand, strand);
    const auto options = static_cast<Crossover::SimulationOptions>(state.range(0));
    for (auto _ : state)
    {
        const Crossover::OffspringStatistics statistics = analysis->SimulateMany(10000, 1, options);
        benchmark::DoNotOptimize(statistics.affected);
    }
    ReportChildren(state, 10000, strand.genes.size());
}
BENCHMARK(SimulateDoubled)
    ->Arg(Crossover::OptionC2OstrandEdition)
    ->Arg(Crossover::OptionC2OstrandEdition | Crossover::OptionRandomEvents)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's check of a genome of real genes against itself, as large genomes are bred.
void SimulateRepeated(benchmark::State& state)
{
    const auto genes = static_cast<std::size_t>(state.range(0));
    const Crossover::Strand strand = RepeatedLiloStrand(genes);
    if (strand.genes.empty())
        return state.SkipWithError("fixture genome not found");
    const auto analysis = Crossover::AnalyzeCrossover(strand, strand);
    const auto options = static_cast<Crossover::SimulationOptions>(state.range(1));
    for (auto _ : state)
    {
        const Crossover::OffspringStatistics statistics = analysis->SimulateMany(10000, 1, options);
        benchmark::DoNotOptimize(statistics.affected);
    }
    ReportChildren(state, 10000, genes);
}
BENCHMARK(SimulateRepeated)
    ->ArgsProduct({{10000, 50000}, {0, Crossover::OptionRandomEvents}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void AnalyzePair(benchmark::State& state, const Crossover::Strand& one, const Crossover::Strand& two)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Crossover::AnalyzeCrossover(one, two)->points.size());
    state.counters["genes"] = static_cast<double>(one.genes.size());
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * one.genes.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AnalysisSizes(benchmark::internal::Benchmark* bench)
{
    for (const int genes : {1000, 5000, 10000, 20000, 50000})
        bench->Arg(genes);
    bench->Unit(benchmark::kMillisecond);
}

// The window's check of a genome against itself.
void AnalyzeRepeated(benchmark::State& state)
{
    const Crossover::Strand strand = RepeatedLiloStrand(static_cast<std::size_t>(state.range(0)));
    if (strand.genes.empty())
        return state.SkipWithError("fixture genome not found");
    AnalyzePair(state, strand, strand);
}
BENCHMARK(AnalyzeRepeated)->Apply(AnalysisSizes)->Arg(100000);

// The check against a partner whose genes moved: every hundredth swapped with the one twenty on.
void AnalyzeRepeatedMoved(benchmark::State& state)
{
    const Crossover::Strand strand = RepeatedLiloStrand(static_cast<std::size_t>(state.range(0)));
    if (strand.genes.empty())
        return state.SkipWithError("fixture genome not found");
    AnalyzePair(state, strand, GenesMoved(strand, 100, 20));
}
BENCHMARK(AnalyzeRepeatedMoved)->Apply(AnalysisSizes)->Arg(100000);

// The check against a partner that lost every hundredth gene.
void AnalyzeRepeatedMissing(benchmark::State& state)
{
    const Crossover::Strand strand = RepeatedLiloStrand(static_cast<std::size_t>(state.range(0)));
    if (strand.genes.empty())
        return state.SkipWithError("fixture genome not found");
    AnalyzePair(state, strand, GenesMissing(strand, 100));
}
BENCHMARK(AnalyzeRepeatedMissing)->Apply(AnalysisSizes)->Arg(100000);

void AnalyzeSynthetic(benchmark::State& state)
{
    const auto genes = static_cast<std::size_t>(state.range(0));
    AnalyzePair(state, SyntheticStrand(genes, false), SyntheticStrand(genes, true));
}
BENCHMARK(AnalyzeSynthetic)->Apply(AnalysisSizes);
} // namespace

BRANNOCK_BENCHMARK_MAIN()
