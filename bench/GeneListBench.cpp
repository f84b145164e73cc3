// Costs of the gene list on DNA3 genomes of 1,000, 10,000 and 50,000 genes, each of which must
// stay under 100 ms and grow no faster than the genome: listing every gene, listing under each
// filter key, sorting by every column, collecting the texts that decide the column widths after
// one edit, and deleting a tenth of the genes, selected, from the page and undoing it.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "YesPrompt.h"

#include "model/GameVersionRegistry.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/geneeditor/GeneOperations.h"
#include "undo/CommandHistory.h"
#include "view/geneeditor/GeneListRows.h"

namespace
{
constexpr std::size_t GeneCounts[] = {1000, 10000, 50000};

// Every gene class of the generation in turn, IDs counting up within each class.
std::unique_ptr<Genome> MakeLargeGenome(std::size_t geneCount)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    std::vector<const GeneTypeInfo*> classes;
    for (const GeneTypeInfo& info : GetGeneTypeTable())
        classes.push_back(&info);
    for (std::size_t position = 0; position < geneCount; ++position)
    {
        std::unique_ptr<Gene> gene = classes[position % classes.size()]->make();
        gene->SetId(static_cast<std::uint8_t>(position / classes.size()));
        gene->SetGeneration(static_cast<std::uint8_t>(position % 7));
        gene->SetSwitchOn(static_cast<std::uint8_t>(position % 5));
        gene->SetMutabilityDegree(static_cast<std::uint8_t>(position % 256));
        genome->AddGene(std::move(gene));
    }
    return genome;
}

// One genome of each size, made when first asked for.
Genome& SharedGenome(std::int64_t geneCount)
{
    static std::unique_ptr<Genome> genomes[std::size(GeneCounts)];
    for (std::size_t index = 0; index < std::size(GeneCounts); ++index)
    {
        if (GeneCounts[index] != static_cast<std::size_t>(geneCount))
            continue;
        if (!genomes[index])
            genomes[index] = MakeLargeGenome(GeneCounts[index]);
        return *genomes[index];
    }
    static std::unique_ptr<Genome> other;
    other = MakeLargeGenome(static_cast<std::size_t>(geneCount));
    return *other;
}

void AtEachGeneCount(benchmark::internal::Benchmark* benchmark)
{
    for (std::size_t geneCount : GeneCounts)
        benchmark->Arg(static_cast<std::int64_t>(geneCount));
    benchmark->Unit(benchmark::kMillisecond);
}

// Each of the arguments up to lastArgument, at every gene count.
void AtEachGeneCount(benchmark::internal::Benchmark* benchmark, int lastArgument)
{
    for (int argument = 0; argument <= lastArgument; ++argument)
        for (std::size_t geneCount : GeneCounts)
            benchmark->Args({argument, static_cast<std::int64_t>(geneCount)});
    benchmark->Unit(benchmark::kMillisecond);
}

const std::vector<std::string> Queries{
    "",
    "lobe",
    "chemical_ref:5",
    "chemical_ref:glucose",
    "chemical:3",
    "organ_ref:2",
    "organ:1",
    "lobe_ref:1",
    "neuron_ref:1:3",
    "lobe:driv",
    "pose_ref:4",
    "pose:4",
    "type:brain",
    "subtype:recept",
    "stage:adult",
    "sex:male",
    "gen:3",
    "id:10-20",
    "mut:12",
    "flags:m-c",
    "variant:0",
    "tissue:1",
    "requires:2",
    "depends:0",
};

void BM_RebuildUnderFilter(benchmark::State& state)
{
    GeneListRows rows;
    rows.SetGenome(&SharedGenome(state.range(1)));
    rows.SetFilter(Queries[static_cast<std::size_t>(state.range(0))]);
    state.SetLabel(Queries[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state)
    {
        // A rebuild after a change of the genome, with every cache dropped.
        rows.ClearCaches();
        rows.Rebuild();
        benchmark::DoNotOptimize(rows.GetRowCount());
    }
}
BENCHMARK(BM_RebuildUnderFilter)
    ->Apply([](benchmark::internal::Benchmark* benchmark)
            { AtEachGeneCount(benchmark, static_cast<int>(Queries.size()) - 1); });

void BM_SortByColumn(benchmark::State& state)
{
    GeneListRows rows;
    rows.SetGenome(&SharedGenome(state.range(1)));
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        rows.ClearCaches();
        rows.Sort(column, true);
        benchmark::DoNotOptimize(rows.GetRowCount());
    }
}
BENCHMARK(BM_SortByColumn)
    ->Apply([](benchmark::internal::Benchmark* benchmark)
            { AtEachGeneCount(benchmark, GeneListColumn::Count - 1); });

void BM_ColumnWidthTextsAfterOneEdit(benchmark::State& state)
{
    Genome& genome = SharedGenome(state.range(0));
    GeneListRows rows;
    rows.SetGenome(&genome);
    rows.Rebuild();
    for (auto _ : state)
    {
        genome.GetGene(5)->SetVariant(static_cast<std::uint8_t>(genome.GetGene(5)->GetVariant() + 1));
        genome.NotifyChange(Genome::ChangeType::GeneChanged, 5);
        auto texts = rows.CollectColumnWidthTexts();
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ColumnWidthTextsAfterOneEdit)->Apply(AtEachGeneCount);

// A tenth of the genes, spread over the genome (lobes among them, so the dependency pass runs),
// deleted through the page's delete with its Genus guard and question, then undone.
void BM_DeleteATenthSelectedAndUndo(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const std::unique_ptr<Genome> genome = MakeLargeGenome(geneCount);
    CommandHistory history({[&genome] { return genome.get(); }, {}});
    YesPrompt prompt;
    SetPrompt(&prompt);
    std::vector<std::size_t> selected;
    for (std::size_t position = 1; position < geneCount; position += 10)
        selected.push_back(position);
    for (auto _ : state)
    {
        if (!DeleteGenesAsked(genome.get(), history, selected, true, nullptr))
            state.SkipWithError("nothing was deleted");
        history.Undo();
    }
    SetPrompt(nullptr);
    if (genome->GetGeneCount() != geneCount)
        state.SkipWithError("undo did not restore every gene");
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * geneCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DeleteATenthSelectedAndUndo)->Apply(AtEachGeneCount);

} // namespace

BRANNOCK_BENCHMARK_MAIN()
