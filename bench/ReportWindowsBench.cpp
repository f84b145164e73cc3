// The report windows on genomes of real genes scaled to 1,000, 10,000, 50,000 and 100,000:
// validating and opening the results dialog, filling the all gene details table (the rows alone, and
// the window with its progress dialog and table) and exporting it, and opening the crossover window on a
// genome file with itself as the partner until it is painted, repainting its diagram, then sorting its gene
// order list by a header click. The fill must grow linearly with the genes; the "progress_updates" counter
// shows that it reports between 100 and 200 steps. Needs a display: run it under xvfb-run.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include "ApplicationBenchMain.h"
#include "BenchmarkMain.h"
#include "ScaledGenome.h"
#include "YesPrompt.h"
#include "analysis/GenomeValidator.h"
#include "app/CorvessaApp.h"
#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/ValidationResultsDialog.h"
#include "ui/controls/CrossoverDiagram.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/crossover/CrossoverWindow.h"
#include "view/reports/GeneDetailsTable.h"

namespace fs = std::filesystem;

namespace
{

void ReportPerGene(benchmark::State& state, std::size_t genes)
{
    state.counters["genes"] = static_cast<double>(genes);
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * genes),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunEvents()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

void BM_ValidateAndOpenResultsDialog(benchmark::State& state)
{
    const auto genome =
        ScaledGenome("c3-lilo.gen", static_cast<std::size_t>(state.range(0)), RepeatedBrains::FirstCopyOnly);
    if (genome->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    for (auto _ : state)
    {
        const ValidationIssueList issues = ValidateGenome(ValidationContext{genome.get()});
        auto* dialog = new ValidationResultsDialog(nullptr, issues);
        dialog->Show();
        dialog->Update();
        state.PauseTiming();
        dialog->Destroy();
        RunEvents();
        state.ResumeTiming();
    }
    ReportPerGene(state, genome->GetGeneCount());
}
BENCHMARK(BM_ValidateAndOpenResultsDialog)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BuildGeneDetailRows(benchmark::State& state)
{
    const auto genome = ScaledGenome("c3-lilo.gen", static_cast<std::size_t>(state.range(0)));
    if (genome->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    std::size_t updates = 0;
    std::size_t rows = 0;
    for (auto _ : state)
    {
        updates = 0;
        const auto table = BuildGeneDetailTable(*genome, nullptr,
                                                [&updates](std::size_t, const std::string&)
                                                {
                                                    ++updates;
                                                    return true;
                                                });
        rows = table->RowCount();
        benchmark::DoNotOptimize(&*table);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["progress_updates"] = static_cast<double>(updates);
    ReportPerGene(state, genome->GetGeneCount());
}
BENCHMARK(BM_BuildGeneDetailRows)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_FillAllGeneDetailsWindow(benchmark::State& state)
{
    const auto genome = ScaledGenome("c3-lilo.gen", static_cast<std::size_t>(state.range(0)));
    if (genome->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    for (auto _ : state)
    {
        auto* window = new AllGeneDetailsWindow(nullptr, genome.get(), "/bench/large.gen");
        window->Show();
        // Until the table answers: what the toolkit does once the window shows counts too.
        RunEvents();
        window->Update();
        state.PauseTiming();
        window->Destroy();
        RunEvents();
        state.ResumeTiming();
    }
    ReportPerGene(state, genome->GetGeneCount());
}
BENCHMARK(BM_FillAllGeneDetailsWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The process's peak memory so far in megabytes, as the kernel counts it.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The filled window exported to a file, as the window's File menu does: the "window_peak_mb"
// counter is the process's peak once the window is filled, "export_peak_mb" after the exports.
void ExportAllGeneDetails(benchmark::State& state, void (AllGeneDetailsWindow::*exportTable)(),
                          const char* fileName)
{
    const auto genome = ScaledGenome("c3-lilo.gen", static_cast<std::size_t>(state.range(0)));
    if (genome->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    auto* window = new AllGeneDetailsWindow(nullptr, genome.get(), "/bench/large.gen");
    window->Show();
    RunEvents();
    window->Update();
    const double windowPeak = PeakMegabytes();
    const fs::path folder =
        fs::temp_directory_path() / ("brannock-details-export-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto& prompt = static_cast<YesPrompt&>(GetPrompt());
    prompt.chosenFile = wxString::FromUTF8((folder / fileName).string());
    for (auto _ : state)
        (window->*exportTable)();
    prompt.chosenFile.clear();
    state.counters["window_peak_mb"] = windowPeak;
    state.counters["export_peak_mb"] = PeakMegabytes();
    state.counters["file_mb"] = static_cast<double>(fs::file_size(folder / fileName)) / (1024.0 * 1024.0);
    fs::remove_all(folder);
    window->Destroy();
    RunEvents();
}
void BM_ExportAllGeneDetailsHtml(benchmark::State& state)
{
    ExportAllGeneDetails(state, &AllGeneDetailsWindow::ExportHtml, "details.html");
}
void BM_ExportAllGeneDetailsCsv(benchmark::State& state)
{
    ExportAllGeneDetails(state, &AllGeneDetailsWindow::ExportCsv, "details.csv");
}
BENCHMARK(BM_ExportAllGeneDetailsHtml)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportAllGeneDetailsCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scaled genome as a file in a private folder, removed with the object.
class ScaledGenomeFile
{
public:
    explicit ScaledGenomeFile(std::size_t genes)
        : path(WriteScaledGenomeFile("c3-lilo.gen", genes, RepeatedBrains::FirstCopyOnly,
                                     "brannock-report-bench"))
    {
    }
    ~ScaledGenomeFile()
    {
        if (!path.empty())
            fs::remove_all(fs::path(path).parent_path());
    }
    ScaledGenomeFile(const ScaledGenomeFile&) = delete;
    ScaledGenomeFile& operator=(const ScaledGenomeFile&) = delete;

    std::string path;
};

CrossoverWindow* OpenCrossoverWindow(const std::string& path)
{
    auto* window =
        new CrossoverWindow(nullptr, wxString::FromUTF8(path), wxString::FromUTF8(path), false, false);
    window->Show();
    RunEvents();
    window->Update();
    return window;
}

void BM_OpenCrossoverWindowUntilPainted(benchmark::State& state)
{
    const ScaledGenomeFile file(static_cast<std::size_t>(state.range(0)));
    if (file.path.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    for (auto _ : state)
    {
        CrossoverWindow* window = OpenCrossoverWindow(file.path);
        state.PauseTiming();
        window->Destroy();
        RunEvents();
        state.ResumeTiming();
    }
    ReportPerGene(state, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(BM_OpenCrossoverWindowUntilPainted)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The crossover diagram of a genome against itself repainted, fitted to the window: at 50,000
// genes its links crowd many to a pixel. With its links changed between paints (their risk class
// lit from the legend every other paint, as hovering the legend does, and the diagram a pixel
// narrower or back, since the links it strokes are kept for each state until the layout changes:
// every paint strokes them all, as a resize does), or unchanged (as hovering a gene and the
// offspring's reveal repaint it). The paint strokes its links on threads: the CPU time is the
// whole process's, from the change until the diagram is painted.
void PaintCrossoverDiagram(benchmark::State& state, bool linksChange)
{
    const ScaledGenomeFile file(static_cast<std::size_t>(state.range(0)));
    if (file.path.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    CrossoverWindow* window = OpenCrossoverWindow(file.path);
    CrossoverDiagram* diagram = window->GetDiagram();
    // The count outlives this function, since the window goes only when the toolkit is idle.
    const auto paints = std::make_shared<int>(0);
    diagram->Bind(wxEVT_PAINT,
                  [paints](wxPaintEvent& event)
                  {
                      ++*paints;
                      event.Skip();
                  });
    const CrossoverDiagramModel& model = diagram->GetModel();
    const std::vector<LinkStroke> links = model.EveryLinkStroke(diagram->CurrentLayout());
    const auto linksClass = links.empty()
                                ? LegendNone
                                : static_cast<CrossoverLegendItem>(Crossover::RiskClass(links.front().count));
    bool lit = false;
    const wxSize fullSize = diagram->GetSize();
    int changes = 0;
    // The process's CPU time of the paints with the links' class lit and of the others.
    double cpuSeconds[2] = {0, 0};
    int paintsOf[2] = {0, 0};
    for (auto _ : state)
    {
        const std::clock_t start = std::clock();
        const int paintsBefore = *paints;
        if (linksChange)
        {
            lit = !lit;
            diagram->SetLegendHighlight(lit ? linksClass : LegendNone);
            // Narrower for a lit and a plain paint, then back for the next two: each differs
            // from the last kept for it.
            diagram->SetSize(fullSize - wxSize(changes++ / 2 % 2 == 0 ? 1 : 0, 0));
        }
        diagram->Refresh();
        diagram->Update();
        while (*paints == paintsBefore)
            RunEvents();
        const int kind = lit ? 1 : 0;
        cpuSeconds[kind] += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ++paintsOf[kind];
    }
    for (const int kind : {0, 1})
        if (paintsOf[kind] > 0)
            state.counters[kind == 1 ? "lit_cpu_ms" : "plain_cpu_ms"] =
                1000 * cpuSeconds[kind] / paintsOf[kind];
    state.counters["paints_per_iteration"] =
        static_cast<double>(*paints) / static_cast<double>(state.iterations());
    state.counters["zoom"] = model.zoom;
    state.counters["links"] = static_cast<double>(links.size());
    state.counters["strokes"] = static_cast<double>(
        model.LinkStrokes(diagram->CurrentLayout(), diagram->GetContentScaleFactor()).size());
    window->Destroy();
    RunEvents();
}
void BM_PaintCrossoverDiagram(benchmark::State& state)
{
    PaintCrossoverDiagram(state, true);
}
void BM_RepaintCrossoverDiagramLinksUnchanged(benchmark::State& state)
{
    PaintCrossoverDiagram(state, false);
}
BENCHMARK(BM_PaintCrossoverDiagram)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_RepaintCrossoverDiagramLinksUnchanged)
    ->Arg(10000)
    ->Arg(50000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_SortCrossoverGeneOrderList(benchmark::State& state)
{
    const ScaledGenomeFile file(static_cast<std::size_t>(state.range(0)));
    if (file.path.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    CrossoverWindow* window = OpenCrossoverWindow(file.path);
    wxListCtrl* list = window->GetGeneOrderList();
    int column = 0;
    for (auto _ : state)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
        click.SetEventObject(list);
        click.m_col = column;
        column = (column + 1) % list->GetColumnCount();
        list->GetEventHandler()->ProcessEvent(click);
        window->Update();
    }
    window->Destroy();
    RunEvents();
}
BENCHMARK(BM_SortCrossoverGeneOrderList)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char** argv)
{
    YesPrompt prompt;
    return RunBenchmarksInApplication(argc, argv, "report", &prompt);
}
