// Costs of the big undoable edits as the genome grows: deleting 2,000 genes in one step, moving
// 2,000 genes by 2,000 rows, and a whole mutation, each done and undone. Every one must stay linear
// in the gene count, so the time per gene must not grow with it.
//
// A deletion step is one command per gene, and each removal closes up the gene list, so deleting
// a selection that grows with the genome grows with the square of the gene count.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/genes/GaitGene.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/MoveGeneCommand.h"
#include "undo/commands/MutateGenomeCommand.h"
#include "view/WindowCatchUp.h"

namespace
{

// Gait genes with ids running 0 to 255 over and over, every tenth key captioned.
std::unique_ptr<Genome> MakeGenome(std::size_t geneCount)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(GameVersionRegistry::Instance().GetC3());
    GenomeBatchUpdateScope scope(genome.get());
    for (std::size_t i = 0; i < geneCount; ++i)
    {
        auto gene = std::make_unique<GaitGene>();
        gene->SetId(static_cast<std::uint8_t>(i % 256));
        gene->SetGaitNumber(static_cast<std::uint8_t>(i % 7));
        genome->AddGene(std::move(gene));
    }
    for (int id = 0; id < 256; id += 10)
        genome->GetAnnotations().SetNote(2, 4, id, "Gait " + std::to_string(id), "");
    return genome;
}

void ReportPerGene(benchmark::State& state, std::size_t geneCount)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * geneCount));
    state.counters["genes"] = static_cast<double>(geneCount);
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * geneCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr std::size_t SelectedGenes = 2000;

// Every gene whose position leaves the remainder 0 or 1 modulo 2 * count / selected, bottom-most
// first: the selection spread over the whole genome.
std::vector<std::size_t> SpreadSelection(std::size_t geneCount)
{
    const std::size_t stride = 2 * geneCount / SelectedGenes;
    std::vector<std::size_t> selected;
    for (std::size_t p = geneCount; p-- > 0;)
        if (p % stride < 2 && selected.size() < SelectedGenes)
            selected.push_back(p);
    return selected;
}

// 2,000 genes spread over the genome, deleted bottom-most first as one step, the way the gene
// editor deletes a selection, then undone in the opposite order.
void BM_Delete2000GenesAndUndo(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const auto genome = MakeGenome(geneCount);
    const std::vector<std::size_t> selected = SpreadSelection(geneCount);
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<DeleteGeneCommand>> step;
        step.reserve(selected.size());
        for (std::size_t p : selected)
            step.push_back(std::make_unique<DeleteGeneCommand>(genome.get(), p, true));
        {
            GenomeBatchUpdateScope batch(genome.get());
            for (auto& command : step)
                command->Execute();
        }
        {
            GenomeBatchUpdateScope batch(genome.get());
            for (auto it = step.rbegin(); it != step.rend(); ++it)
                (*it)->Undo();
        }
    }
    if (genome->GetGeneCount() != geneCount)
        state.SkipWithError("undo did not restore every gene");
    ReportPerGene(state, geneCount);
}

// 2,000 genes spread over the genome, moved up by 2,000 rows, which every one of them can go.
void BM_Move2000GenesBy2000RowsAndUndo(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const auto genome = MakeGenome(geneCount);
    std::vector<std::size_t> selected;
    for (std::size_t p = SelectedGenes; selected.size() < SelectedGenes;
         p += (geneCount - SelectedGenes) / SelectedGenes)
        selected.push_back(p);
    const auto offset = -static_cast<std::int32_t>(SelectedGenes);
    for (auto _ : state)
    {
        MoveGeneCommand command(genome.get(), selected, offset);
        command.Execute();
        command.Undo();
    }
    ReportPerGene(state, geneCount);
}

GenomeState CaptureState(const Genome& genome)
{
    GenomeState state;
    state.genes.reserve(genome.GetGeneCount());
    for (const Gene* gene : genome.GetGenes())
        state.genes.push_back(gene->Clone());
    state.captions = genome.GetAnnotations();
    state.ruleNotes = genome.GetRuleNotes();
    state.geneticErrors = genome.GetGeneticErrors();
    return state;
}

// A mutation that touched every gene: done, undone and redone.
void BM_MutateUndoRedo(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const auto genome = MakeGenome(geneCount);
    GenomeState after = CaptureState(*genome);
    for (auto& gene : after.genes)
        static_cast<GaitGene&>(*gene).SetPose(1, 3);
    MutateGenomeCommand command(genome.get(), CaptureState(*genome), std::move(after),
                                static_cast<int>(geneCount));
    // Each run with the edit it announces, as the history reads it.
    const auto run = [&](void (Command::*step)())
    {
        (command.*step)();
        benchmark::DoNotOptimize(WindowCatchUpOf(command.GetLastEdit()));
    };
    for (auto _ : state)
    {
        run(&Command::Execute);
        run(&Command::Undo);
        run(&Command::Execute);
    }
    ReportPerGene(state, geneCount);
}

} // namespace

BENCHMARK(BM_Delete2000GenesAndUndo)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move2000GenesBy2000RowsAndUndo)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MutateUndoRedo)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

BRANNOCK_BENCHMARK_MAIN()
