// Validating real genomes scaled up to ten thousand genes and more, and the dependency report of a
// thousand pasted genes: both must stay well under 100 ms and grow linearly with the genes, in
// time and in memory (run one size under /usr/bin/time -v with --benchmark_filter for the peak:
// the scaled genomes repeat every key, so the duplicate-ID findings grow with the copies).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"
#include "ScaledGenome.h"

#include "analysis/DependencyReport.h"
#include "analysis/GenomeValidator.h"
#include "io/GenomeFile.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/genes/BrainLobeGene.h"

namespace
{

void ReportPerGene(benchmark::State& state, std::size_t genes)
{
    state.counters["genes"] = static_cast<double>(genes);
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * genes),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Validate(benchmark::State& state, const char* name)
{
    const auto genome = ScaledGenome(name, static_cast<std::size_t>(state.range(0)));
    if (genome->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    std::size_t issues = 0;
    for (auto _ : state)
    {
        const ValidationIssueList found = ValidateGenome(ValidationContext{genome.get()});
        issues = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["issues"] = static_cast<double>(issues);
    ReportPerGene(state, genome->GetGeneCount());
}

void BM_ValidateDna1(benchmark::State& state)
{
    Validate(state, "c1-mum1.gen");
}

void BM_ValidateDna2(benchmark::State& state)
{
    Validate(state, "c2-export.gen");
}

void BM_ValidateDna3(benchmark::State& state)
{
    Validate(state, "c3-lilo.gen");
}

// A DNA2 genome of lobes only, every other one male- or female-only: each of them is looked up in
// the brain's build order.
void BM_ValidateSexLimitedLobes(benchmark::State& state)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    for (std::int64_t i = 0; i < state.range(0); ++i)
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->width = 8;
        lobe->height = 8;
        lobe->SetFlags(i % 2 == 0 ? GeneFlags::MaleOnly : GeneFlags::FemaleOnly);
        genome.AddGene(std::move(lobe));
    }
    std::size_t issues = 0;
    for (auto _ : state)
    {
        const ValidationIssueList found = ValidateGenome(ValidationContext{&genome});
        issues = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["issues"] = static_cast<double>(issues);
    ReportPerGene(state, genome.GetGeneCount());
}

// Every tenth gene of a ten-thousand-gene DNA3 genome pasted as copies into an empty genome, so
// that every lobe and pose they name has to come along from the source.
void BM_PasteDependencies(benchmark::State& state)
{
    const auto pasted = static_cast<std::size_t>(state.range(0));
    const auto source = ScaledGenome("c3-lilo.gen", pasted * 10);
    if (source->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    Genome target;
    target.SetGameVersion(source->GetGameVersion());
    std::vector<std::unique_ptr<Gene>> copies;
    std::vector<Gene*> genes;
    for (std::size_t p = 0; p < source->GetGeneCount() && genes.size() < pasted; p += 10)
    {
        copies.push_back(source->GetGene(p)->Clone());
        genes.push_back(copies.back().get());
    }
    std::size_t added = 0;
    for (auto _ : state)
    {
        const DependencyReport report = CheckPasteDependencies(genes, source.get(), &target);
        added = report.genesToAdd.size();
        benchmark::DoNotOptimize(report.genesToAdd.data());
    }
    state.counters["genes_to_add"] = static_cast<double>(added);
    ReportPerGene(state, genes.size());
}

} // namespace

BENCHMARK(BM_ValidateDna1)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidateDna2)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidateDna3)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidateSexLimitedLobes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteDependencies)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BRANNOCK_BENCHMARK_MAIN()
