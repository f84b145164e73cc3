// The genome window on a 10,000-gene genome: how long after the open request the visible page is
// painted (the progress dialog shows only after 200 ms), how long until the hidden pages have
// refreshed one per timer tick, and how long one autosave holds the GUI thread (the file writes
// run on a worker), how long the gene list's commands take until the window is painted again (a
// paste of 1,000 and 2,000 matching genes into 10,000; at 1,000, 10,000 and 50,000 genes a delete
// and a move of a tenth of the genes selected, a filter, a sort by a header click, a refresh; on
// the lilo genome repeated to 50,000 genes each list action from select all to a sort, with the
// longest the GUI thread is held afterwards), and how long the Genotype page takes to refresh over
// a 20,000-gene genome and the Organ View page to rebuild over a 10,000-gene genome, and how long
// the comparison window takes from its opening to its painted views over two 10,000-gene genome
// files that differ in 100 genes and over the lilo genome repeated to 10,000 and 50,000 genes
// against a copy differing in every hundredth gene (also from a genome window holding the
// 10,000-gene one, as its compare command opens it), and how long the crossover window of the lilo
// genome repeated to 10,000 and 50,000 genes takes to be painted with its own file as the partner.
// Needs a display: run it under xvfb-run.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <optional>
#include <thread>
#include <utility>

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>

#include "ApplicationBenchMain.h"
#include "BenchmarkMain.h"
#include "ScaledGenome.h"
#include "YesPrompt.h"
#include "app/CorvessaApp.h"
#include "app/Preferences.h"
#include "io/GeneClipboard.h"
#include "io/GenomeFile.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "ui/Prompt.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BasePanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "view/geneeditor/GeneListColumns.h"

namespace fs = std::filesystem;

namespace
{

constexpr std::size_t GeneCount = 10000;

struct GeneKind
{
    int type;
    int subtype;
};

// The genome file of that many genes after one Genus gene, the kinds taken in turn.
std::string WriteGenome(const std::string& name, std::size_t genes, const std::vector<GeneKind>& kinds)
{
    const fs::path folder =
        fs::temp_directory_path() / ("brannock-window-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / name).string();
    const GameVersion* version = GameVersionRegistry::Instance().GetC3();
    Genome genome;
    genome.SetGameVersion(version);
    genome.AddGene(CreateGene(2, 1));
    for (std::size_t index = 1; index < genes; ++index)
        genome.AddGene(CreateGene(kinds[index % kinds.size()].type, kinds[index % kinds.size()].subtype));
    GenomeWriter writer(version);
    SaveGenomeFile(writer, path, genome);
    return path;
}

// Alternating gene kinds, as a real genome mixes them.
std::string WriteLargeGenome()
{
    return WriteGenome("large.gen", GeneCount, {{2, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {3, 1}});
}

void RunEvents()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

template <typename Condition> void RunEventsUntil(Condition condition)
{
    while (!condition())
    {
        RunEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void CloseWindow(MainWindow* window)
{
    window->Destroy();
    RunEvents();
}

void BM_OpenLargeGenomeUntilVisiblePagePainted(benchmark::State& state)
{
    const std::string path = WriteLargeGenome();
    auto* window = new MainWindow(wxString(), 1, false);
    window->Show();
    RunEvents();
    // The gene list is the page that shows.
    window->GetNotebook()->SetSelection(3);
    double hiddenPagesSeconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        window->LoadGenome(wxString::FromUTF8(path), false, wxString());
        RunEventsUntil([window] { return !window->IsLoading(); });
        window->GetNotebook()->GetCurrentPage()->Update();
        const auto painted = std::chrono::steady_clock::now();
        auto* exportPage = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Export));
        RunEventsUntil([exportPage] { return !exportPage->IsDirty(); });
        const auto allRefreshed = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        hiddenPagesSeconds += std::chrono::duration<double>(allRefreshed - painted).count();
    }
    state.counters["hidden_pages_ms"] =
        benchmark::Counter(hiddenPagesSeconds * 1000.0 / static_cast<double>(state.iterations()));
    window->Destroy();
    RunEvents();
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_OpenLargeGenomeUntilVisiblePagePainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The file of the lilo genome's genes repeated to that many; empty without the fixture.
std::string WriteScaledGenome(std::size_t genes)
{
    return WriteScaledGenomeFile("c3-lilo.gen", genes, RepeatedBrains::Kept, "brannock-window-bench");
}

// The lilo genome's real genes repeated to 10,000 and 50,000 (its genetic errors with them), opened
// with the gene list in front or behind: the time from the open request to the painted list, and
// the longest the GUI thread is held in one go while the hidden pages refresh afterwards, which is
// how long the Genetic Errors dialog shown on load stops answering.
void BM_OpenScaledGenomeUntilGeneListPainted(benchmark::State& state)
{
    const std::string path = WriteScaledGenome(static_cast<std::size_t>(state.range(0)));
    if (path.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const fs::path folder = fs::path(path).parent_path();
    const bool listInFront = state.range(1) != 0;
    // The dialog of the genetic errors closes at once.
    YesPrompt prompt;
    SetPrompt(&prompt);
    double longestHeldSeconds = 0;
    for (auto _ : state)
    {
        // A window of its own each time, as a genome opened from the file manager gets: nothing
        // measured before.
        state.PauseTiming();
        auto* window = new MainWindow(wxString(), 1, false);
        window->Show();
        if (listInFront)
            window->ShowGeneEditorPage();
        RunEvents();
        auto* list = dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        window->LoadGenome(wxString::FromUTF8(path), false, wxString());
        RunEventsUntil([window] { return !window->IsLoading(); });
        if (listInFront)
            list->Update();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        auto* exportPage = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Export));
        while (exportPage->IsDirty())
        {
            const auto before = std::chrono::steady_clock::now();
            RunEvents();
            longestHeldSeconds =
                std::max(longestHeldSeconds,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        CloseWindow(window);
    }
    state.counters["longest_held_ms"] = benchmark::Counter(longestHeldSeconds * 1000.0);
    SetPrompt(nullptr);
    fs::remove_all(folder);
}
BENCHMARK(BM_OpenScaledGenomeUntilGeneListPainted)
    ->ArgNames({"genes", "list_in_front"})
    ->Args({10000, 1})
    ->Args({50000, 1})
    ->Args({50000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// An edit that changes no gene but asks the window to refresh, as every edit through the
// history marks the genome modified and schedules its autosave.
class TouchCommand final : public Command
{
public:
    void Execute() override {}
    void Undo() override {}
    std::string GetDescription() const override { return "Touch"; }
    GenomeEdit GetLastEdit() const override
    {
        GenomeEdit edit;
        edit.refreshWindow = true;
        return edit;
    }
};

void BM_AutoSaveOfLargeGenomeOnTheGuiThread(benchmark::State& state)
{
    const std::string path = WriteLargeGenome();
    auto* window = new MainWindow(wxString::FromUTF8(path), 1, false);
    RunEventsUntil([window] { return !window->IsLoading(); });
    for (auto _ : state)
    {
        // Edits come seconds apart, so the previous copy is on disk before the next begins.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state.ResumeTiming();
        window->GetCommandHistory()->Execute(std::make_unique<TouchCommand>());
        // The queued autosave: serialisation on this thread, then the hand-over to its writer.
        wxTheApp->ProcessPendingEvents();
    }
    window->Destroy();
    RunEvents();
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_AutoSaveOfLargeGenomeOnTheGuiThread)->Unit(benchmark::kMillisecond)->Iterations(20);

// Sixteen gene kinds with IDs 0..99 each: copies of the first 2,000 genes all match genome genes
// and every kind keeps enough free IDs for them.
std::string WriteGenomeWithSpareIds(std::size_t geneCount)
{
    const fs::path folder =
        fs::temp_directory_path() / ("brannock-paste-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "large.gen").string();
    static constexpr int Kinds[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                       {2, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}};
    const GameVersion* version = GameVersionRegistry::Instance().GetC3();
    Genome genome;
    genome.SetGameVersion(version);
    for (std::size_t index = 0; index < geneCount; ++index)
    {
        auto gene = CreateGene(Kinds[index % std::size(Kinds)][0], Kinds[index % std::size(Kinds)][1]);
        gene->SetId(static_cast<std::uint8_t>(index / std::size(Kinds) % 100));
        genome.AddGene(std::move(gene));
    }
    GenomeWriter writer(version);
    SaveGenomeFile(writer, path, genome);
    return path;
}

// The gene list's commands at 1,000, 10,000 and 50,000 genes: none may grow much faster than the list.
void AtEachGeneCount(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
}

// A shown window over a newly written large genome with the gene list in front; the window
// closes and the genome's folder goes with it.
class LargeGeneListWindow
{
public:
    explicit LargeGeneListWindow(std::size_t geneCount = GeneCount) : path(WriteGenomeWithSpareIds(geneCount))
    {
        window = new MainWindow(wxString::FromUTF8(path), 1, false);
        RunEventsUntil([this] { return !window->IsLoading(); });
        window->Show();
        window->ShowGeneEditorPage();
        RunEvents();
        page = dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
    }
    ~LargeGeneListWindow()
    {
        CloseWindow(window);
        fs::remove_all(fs::path(path).parent_path());
    }
    LargeGeneListWindow(const LargeGeneListWindow&) = delete;
    LargeGeneListWindow& operator=(const LargeGeneListWindow&) = delete;

    const std::string path;
    MainWindow* window = nullptr;
    GeneEditorPanel* page = nullptr;
};

// What the user waits for after a command: the events it queued handled and the window painted.
void PaintWindow(MainWindow* window)
{
    wxTheApp->ProcessPendingEvents();
    window->Update();
}

// A tenth of the genes, every tenth from the second on: a selection spread over the whole list.
std::vector<std::size_t> SpreadSelection(std::size_t geneCount)
{
    std::vector<std::size_t> positions;
    for (std::size_t position = 1; position < geneCount; position += 10)
        positions.push_back(position);
    return positions;
}

// The whole paste as the user meets it: the clipboard text read and parsed, the conflicts found,
// free IDs given and the genes inserted as one undo step, the list rebuilt with the pasted rows
// selected, and the window painted.
void PasteMatchingGenes(benchmark::State& state, std::size_t count)
{
    const LargeGeneListWindow open;
    MainWindow* window = open.window;
    GeneEditorPanel* page = open.page;
    Preferences& preferences = *dynamic_cast<CorvessaApp*>(wxTheApp)->GetPreferences();
    preferences.pasteDuplicateAction = 1;
    preferences.pasteNonDuplicateAction = 2;
    std::vector<std::uint64_t> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    CopyGenesToClipboard(positions, window->GetGenome(), false);
    for (auto _ : state)
    {
        page->PasteGenes();
        PaintWindow(window);
        state.PauseTiming();
        if (window->GetGenome()->GetGeneCount() != GeneCount + positions.size())
            state.SkipWithError("the genes were not pasted");
        window->GetCommandHistory()->Undo();
        RunEvents();
        state.ResumeTiming();
    }
    preferences.pasteDuplicateAction = 0;
    preferences.pasteNonDuplicateAction = 0;
    ClearGeneClipboard();
}

void BM_PasteOfOneThousandMatchingGenesIntoLargeGenome(benchmark::State& state)
{
    PasteMatchingGenes(state, 1000);
}
BENCHMARK(BM_PasteOfOneThousandMatchingGenesIntoLargeGenome)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PasteOfTwoThousandMatchingGenesIntoLargeGenome(benchmark::State& state)
{
    PasteMatchingGenes(state, 2000);
}
BENCHMARK(BM_PasteOfTwoThousandMatchingGenesIntoLargeGenome)->Unit(benchmark::kMillisecond)->Iterations(5);

// The Delete button on a tenth of the genes spread over the list, the question answered, and the
// list rebuilt and painted.
void BM_DeleteOfATenthSelected(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const LargeGeneListWindow open(geneCount);
    MainWindow* window = open.window;
    GeneEditorPanel* page = open.page;
    YesPrompt prompt;
    SetPrompt(&prompt);
    const std::vector<std::size_t> selection = SpreadSelection(geneCount);
    for (auto _ : state)
    {
        state.PauseTiming();
        page->SelectGenes(selection, false);
        RunEvents();
        state.ResumeTiming();
        page->DeleteSelectedGenes();
        PaintWindow(window);
        state.PauseTiming();
        if (window->GetGenome()->GetGeneCount() != geneCount - selection.size())
            state.SkipWithError("the genes were not deleted");
        window->GetCommandHistory()->Undo();
        RunEvents();
        state.ResumeTiming();
    }
    SetPrompt(nullptr);
}
BENCHMARK(BM_DeleteOfATenthSelected)->Apply(AtEachGeneCount)->Iterations(5);

// The fast Down button on a tenth of the genes spread over the list: each moves ten places, and
// the list is rebuilt with them still selected.
void BM_MoveOfATenthSelected(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const LargeGeneListWindow open(geneCount);
    MainWindow* window = open.window;
    GeneEditorPanel* page = open.page;
    const std::vector<std::size_t> selection = SpreadSelection(geneCount);
    for (auto _ : state)
    {
        state.PauseTiming();
        page->SelectGenes(selection, false);
        RunEvents();
        const std::uint64_t changes = window->GetGenome()->GetChangeCounter();
        state.ResumeTiming();
        page->MoveSelectedGenes(10, GeneEditorPanel::MoveMode::Relative, false);
        PaintWindow(window);
        state.PauseTiming();
        if (window->GetGenome()->GetChangeCounter() == changes)
            state.SkipWithError("the genes were not moved");
        window->GetCommandHistory()->Undo();
        RunEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveOfATenthSelected)->Apply(AtEachGeneCount)->Iterations(5);

// A filter typed in the filter bar and applied, then cleared again (clear_ms), with a tenth of the
// genes selected.
void BM_FilterOfGeneList(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const LargeGeneListWindow open(geneCount);
    MainWindow* window = open.window;
    GeneEditorPanel* page = open.page;
    page->SelectGenes(SpreadSelection(geneCount), false);
    RunEvents();
    double clearSeconds = 0;
    for (auto _ : state)
    {
        page->SetFilterQuery("receptor");
        PaintWindow(window);
        state.PauseTiming();
        if (page->GetRowCount() == 0 || static_cast<std::size_t>(page->GetRowCount()) >= geneCount)
            state.SkipWithError("the filter did not apply");
        const auto start = std::chrono::steady_clock::now();
        page->ClearFilter();
        PaintWindow(window);
        clearSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RunEvents();
        state.ResumeTiming();
    }
    state.counters["clear_ms"] =
        benchmark::Counter(clearSeconds * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FilterOfGeneList)->Apply(AtEachGeneCount)->Iterations(5);

// A click on the Description header, each one reversing the order, with a tenth of the genes
// selected.
void BM_SortOfGeneListByHeaderClick(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const LargeGeneListWindow open(geneCount);
    MainWindow* window = open.window;
    GeneEditorPanel* page = open.page;
    page->SelectGenes(SpreadSelection(geneCount), false);
    RunEvents();
    for (auto _ : state)
    {
        page->SortByColumnClick(GeneListColumn::Description);
        PaintWindow(window);
    }
}
BENCHMARK(BM_SortOfGeneListByHeaderClick)->Apply(AtEachGeneCount)->Iterations(6);

// The gene list rebuilt from the genome, as after a change of names, with a tenth of the genes
// selected.
void BM_RefreshOfGeneList(benchmark::State& state)
{
    const auto geneCount = static_cast<std::size_t>(state.range(0));
    const LargeGeneListWindow open(geneCount);
    MainWindow* window = open.window;
    GeneEditorPanel* page = open.page;
    page->SelectGenes(SpreadSelection(geneCount), false);
    RunEvents();
    for (auto _ : state)
    {
        page->ForceRefresh();
        PaintWindow(window);
    }
}
BENCHMARK(BM_RefreshOfGeneList)->Apply(AtEachGeneCount)->Iterations(10);

// The lilo genome's genes repeated to 50,000 in a shown window with the gene list in front and
// every hidden page refreshed once, as a user finds it after the open.
class ScaledGeneListWindow
{
public:
    static constexpr std::size_t Genes = 50000;

    ScaledGeneListWindow() : path(WriteScaledGenome(Genes))
    {
        if (path.empty())
            return;
        SetPrompt(&prompt);
        window = new MainWindow(wxString(), 1, false);
        window->Show();
        window->ShowGeneEditorPage();
        RunEvents();
        window->LoadGenome(wxString::FromUTF8(path), false, wxString());
        RunEventsUntil([this] { return !window->IsLoading(); });
        auto* exportPage = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Export));
        RunEventsUntil([exportPage] { return !exportPage->IsDirty(); });
        page = dynamic_cast<GeneEditorPanel*>(window->GetGeneList());
    }
    ~ScaledGeneListWindow()
    {
        if (path.empty())
            return;
        CloseWindow(window);
        SetPrompt(nullptr);
        fs::remove_all(fs::path(path).parent_path());
    }
    ScaledGeneListWindow(const ScaledGeneListWindow&) = delete;
    ScaledGeneListWindow& operator=(const ScaledGeneListWindow&) = delete;

    // Every gene but the first, the Genus gene.
    static std::vector<std::size_t> AllButFirst()
    {
        std::vector<std::size_t> positions(Genes - 1);
        std::iota(positions.begin(), positions.end(), 1);
        return positions;
    }

    void DeleteAllButFirst()
    {
        page->SelectGenes(AllButFirst(), false);
        page->DeleteSelectedGenes();
    }

    // The longest the GUI thread is held in one go while the window finishes what the action
    // queued (an autosave, a page refreshing behind the list), over a quarter of a second.
    double LongestHeldAfterwards() const
    {
        double longest = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        while (std::chrono::steady_clock::now() < end)
        {
            const auto before = std::chrono::steady_clock::now();
            RunEvents();
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return longest;
    }

    const std::string path;
    YesPrompt prompt;
    MainWindow* window = nullptr;
    GeneEditorPanel* page = nullptr;
};

enum class ListAction
{
    SelectAll,
    SelectAllButFirst,
    DeleteAllButFirst,
    Undo,
    Redo,
    Filter,
    ClearFilter,
    Sort,
};

// What the window must be in before the action: an undo needs the delete done, and so on. The
// list actions start from the selection the user has after an undo: every gene but the first.
void PrepareListAction(ScaledGeneListWindow& open, ListAction action)
{
    CommandHistory* history = open.window->GetCommandHistory();
    switch (action)
    {
    case ListAction::SelectAll:
    case ListAction::SelectAllButFirst:
        open.page->SelectGenes({}, false);
        break;
    case ListAction::Undo:
        open.DeleteAllButFirst();
        break;
    case ListAction::Redo:
        open.DeleteAllButFirst();
        PaintWindow(open.window);
        history->Undo();
        break;
    case ListAction::ClearFilter:
        open.page->SelectGenes(ScaledGeneListWindow::AllButFirst(), false);
        open.page->SetFilterQuery("receptor");
        break;
    case ListAction::DeleteAllButFirst:
    case ListAction::Filter:
    case ListAction::Sort:
        open.page->SelectGenes(ScaledGeneListWindow::AllButFirst(), false);
        break;
    }
}

// The key press or click that starts an action: the list may change its own selection for one
// without telling the page, so the page checks the selection it noted when it next reads it.
void PressKeyInList(GeneEditorPanel* page)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_CONTROL;
    key.SetEventObject(page->GetList());
    page->GetList()->GetEventHandler()->ProcessEvent(key);
}

void RunListAction(ScaledGeneListWindow& open, ListAction action)
{
    switch (action)
    {
    case ListAction::SelectAll:
        open.page->SelectAllGenes();
        break;
    case ListAction::SelectAllButFirst:
        open.page->SelectGenes(ScaledGeneListWindow::AllButFirst(), false);
        break;
    case ListAction::DeleteAllButFirst:
        open.DeleteAllButFirst();
        break;
    case ListAction::Undo:
        open.window->GetCommandHistory()->Undo();
        break;
    case ListAction::Redo:
        open.window->GetCommandHistory()->Redo();
        break;
    case ListAction::Filter:
        open.page->SetFilterQuery("receptor");
        break;
    case ListAction::ClearFilter:
        open.page->ClearFilter();
        break;
    case ListAction::Sort:
        open.page->SortByColumnClick(GeneListColumn::Description);
        break;
    }
}

// Whether the action did what it is for, so that a row never times a command that did nothing.
bool ListActionDone(const ScaledGeneListWindow& open, ListAction action)
{
    constexpr std::size_t Genes = ScaledGeneListWindow::Genes;
    const std::size_t genes = open.window->GetGenome()->GetGeneCount();
    const auto rows = static_cast<std::size_t>(open.page->GetRowCount());
    switch (action)
    {
    case ListAction::SelectAll:
        return open.page->GetSelectedGeneIndices().size() == Genes;
    case ListAction::SelectAllButFirst:
        return open.page->GetSelectedGeneIndices().size() == Genes - 1;
    case ListAction::DeleteAllButFirst:
    case ListAction::Redo:
        return genes == 1;
    case ListAction::Undo:
        return genes == Genes;
    case ListAction::Filter:
        return rows > 0 && rows < Genes;
    case ListAction::ClearFilter:
    case ListAction::Sort:
        return rows == Genes;
    }
    return false;
}

// Puts the genome and the list back as they were before the action.
void UndoListAction(ScaledGeneListWindow& open, ListAction action)
{
    switch (action)
    {
    case ListAction::DeleteAllButFirst:
    case ListAction::Redo:
        open.window->GetCommandHistory()->Undo();
        break;
    case ListAction::Filter:
        open.page->ClearFilter();
        break;
    case ListAction::SelectAll:
    case ListAction::SelectAllButFirst:
    case ListAction::Undo:
    case ListAction::ClearFilter:
    case ListAction::Sort:
        break;
    }
}

// One list action on the 50,000-gene genome until the window is painted (the time), and the
// longest the GUI thread is held in one go afterwards (longest_held_ms).
void BM_ListActionAt50000Genes(benchmark::State& state, ListAction action)
{
    ScaledGeneListWindow open;
    if (!open.window)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    double longestHeld = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        PrepareListAction(open, action);
        PaintWindow(open.window);
        open.LongestHeldAfterwards();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        PressKeyInList(open.page);
        RunListAction(open, action);
        PaintWindow(open.window);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        if (!ListActionDone(open, action))
            state.SkipWithError("the action did not take effect");
        longestHeld = std::max(longestHeld, open.LongestHeldAfterwards());
        UndoListAction(open, action);
        PaintWindow(open.window);
        open.LongestHeldAfterwards();
        state.ResumeTiming();
    }
    if (open.window->GetGenome()->GetGeneCount() != ScaledGeneListWindow::Genes)
        state.SkipWithError("the genome did not come back to its genes");
    state.counters["longest_held_ms"] = benchmark::Counter(longestHeld * 1000.0);
}
void TimedListAction(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, select_all, ListAction::SelectAll)->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, select_all_but_first, ListAction::SelectAllButFirst)
    ->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, delete_all_but_first, ListAction::DeleteAllButFirst)
    ->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, undo, ListAction::Undo)->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, redo, ListAction::Redo)->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, filter, ListAction::Filter)->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, clear_filter, ListAction::ClearFilter)->Apply(TimedListAction);
BENCHMARK_CAPTURE(BM_ListActionAt50000Genes, sort, ListAction::Sort)->Apply(TimedListAction);

// The Brain page in front while one lobe is edited, at 1,000, 10,000 and 50,000 genes (an eighth
// of them lobes and tracts): the page rebuilds its rows after each edit.
void BM_BrainPageAfterOneLobeEdit(benchmark::State& state)
{
    const LargeGeneListWindow open(static_cast<std::size_t>(state.range(0)));
    MainWindow* window = open.window;
    auto* page = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Brain));
    wxNotebook* notebook = window->GetNotebook();
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
        if (notebook->GetPage(index) == page)
            notebook->SetSelection(index);
    RunEvents();
    Genome* genome = window->GetGenome();
    // The first gene is a lobe.
    Gene* lobe = genome->GetGene(0);
    for (auto _ : state)
    {
        lobe->SetSwitchOn(static_cast<std::uint8_t>((lobe->GetSwitchOn() + 1) % 7));
        genome->NotifyChange(Genome::ChangeType::GeneChanged, 0);
        PaintWindow(window);
    }
}
BENCHMARK(BM_BrainPageAfterOneLobeEdit)->Apply(AtEachGeneCount)->Iterations(5);

// A shown window with the genome open and the page in front, refreshed once per iteration.
void RefreshPage(benchmark::State& state, const std::string& path, PanelKind kind)
{
    auto* window = new MainWindow(wxString::FromUTF8(path), 1, false);
    window->Show();
    while (window->IsLoading())
        RunEvents();
    wxNotebook* notebook = window->GetNotebook();
    auto* page = dynamic_cast<BasePanel*>(window->GetPage(kind));
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
        if (notebook->GetPage(index) == page)
            notebook->SetSelection(index);
    RunEvents();
    for (auto _ : state)
        page->ForceRefresh();
    state.counters["genes"] = static_cast<double>(window->GetGenome()->GetGeneCount());
    window->Destroy();
    RunEvents();
}

void BM_GenotypeRefreshOf20000Genes(benchmark::State& state)
{
    // Every category of the page, organs among them.
    const std::string path = WriteGenome("genotype.gen", 20000,
                                         {{1, 0},
                                          {1, 1},
                                          {1, 2},
                                          {1, 4},
                                          {1, 5},
                                          {2, 0},
                                          {2, 2},
                                          {2, 3},
                                          {2, 4},
                                          {2, 5},
                                          {2, 6},
                                          {2, 7},
                                          {2, 8},
                                          {3, 0}});
    RefreshPage(state, path, PanelKind::Genotype);
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_GenotypeRefreshOf20000Genes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrganViewRebuildOf10000Genes(benchmark::State& state)
{
    // An organ every tenth gene, each holding receptors, emitters and reactions.
    const std::string path =
        WriteGenome("organs.gen", 10000,
                    {{3, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 1}, {1, 2}});
    RefreshPage(state, path, PanelKind::OrganView);
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_OrganViewRebuildOf10000Genes)->Unit(benchmark::kMillisecond)->Iterations(10);

// The two files of a comparison: gene kinds in turn with ids counting up within each kind, as
// keys repeat in a real genome, and a copy with every hundredth gene edited.
std::pair<std::string, std::string> WriteComparedGenomes()
{
    static const int kinds[][2] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 5}, {0, 2}, {3, 0}, {1, 3}};
    const GameVersion* version = GameVersionRegistry::Instance().GetC3();
    Genome genome;
    genome.SetGameVersion(version);
    for (std::size_t index = 0; index < GeneCount; ++index)
    {
        const auto& kind = kinds[index % std::size(kinds)];
        std::unique_ptr<Gene> gene = CreateGene(kind[0], kind[1]);
        gene->SetId(static_cast<std::uint8_t>(index / std::size(kinds)));
        genome.AddGene(std::move(gene));
    }
    const fs::path folder =
        fs::temp_directory_path() / ("brannock-window-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string left = (folder / "left.gen").string();
    const std::string right = (folder / "right.gen").string();
    GenomeWriter writer(version);
    SaveGenomeFile(writer, left, genome);
    for (std::size_t position = 0; position < GeneCount; position += GeneCount / 100)
        genome.GetGene(position)->SetGeneration(7);
    SaveGenomeFile(writer, right, genome);
    return {left, right};
}

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer drawnAt)
{
    *static_cast<std::optional<std::chrono::steady_clock::time_point>*>(drawnAt) =
        std::chrono::steady_clock::now();
    return FALSE;
}

// The seconds from start to the end of the window's next whole draw, which the toolkit makes from
// its event loop; show runs once that draw is watched for.
template <typename Show>
double SecondsToNextDraw(wxWindow& window, std::chrono::steady_clock::time_point start, Show show)
{
    std::optional<std::chrono::steady_clock::time_point> drawnAt;
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    const gulong handler = g_signal_connect_after(widget, "draw", G_CALLBACK(NoteDrawn), &drawnAt);
    show();
    RunEventsUntil([&drawnAt] { return drawnAt.has_value(); });
    g_signal_handler_disconnect(widget, handler);
    return std::chrono::duration<double>(*drawnAt - start).count();
}

// From the opening of the comparison window to the end of its first draw, all of it painted: what
// the user waits for. The events that come after that draw (the other windows' repaints) are not
// counted, and the time does not end before the window is on the screen.
template <typename OpenWindow> void TimeComparisonWindowUntilPainted(benchmark::State& state, OpenWindow open)
{
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        ComparisonWindow* window = open();
        state.SetIterationTime(SecondsToNextDraw(*window, start, [window] { window->ShowUnlessClosed(); }));
        window->Destroy();
        RunEvents();
    }
}

// The comparison window of two genome files.
void TimeComparisonWindowUntilPainted(benchmark::State& state, const std::string& left,
                                      const std::string& right)
{
    TimeComparisonWindowUntilPainted(state,
                                     [&left, &right] {
                                         return new ComparisonWindow(nullptr, wxString::FromUTF8(left),
                                                                     wxString::FromUTF8(right), false, false);
                                     });
}

void BM_ComparisonWindowOfLargeGenomesUntilPainted(benchmark::State& state)
{
    const auto [left, right] = WriteComparedGenomes();
    TimeComparisonWindowUntilPainted(state, left, right);
    fs::remove_all(fs::path(left).parent_path());
}
BENCHMARK(BM_ComparisonWindowOfLargeGenomesUntilPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The lilo genome repeated to that many genes and a copy differing in every hundredth gene, as
// files; none without the fixture.
std::optional<std::pair<std::string, std::string>> WriteScaledComparedGenomes(std::size_t genes)
{
    const auto genome = ScaledGenome("c3-lilo.gen", genes);
    if (genome->GetGeneCount() == 0)
        return std::nullopt;
    const char* folder = "brannock-window-bench";
    return std::make_pair(WriteBenchGenomeFile(*genome, folder, "left.gen"),
                          WriteBenchGenomeFile(*EveryHundredthGeneEdited(*genome), folder, "right.gen"));
}

// Real genes of every class, many to a key: the field texts of every pair are formatted, and the
// progress dialog follows the comparison.
void BM_ComparisonWindowOfScaledGenomesUntilPainted(benchmark::State& state)
{
    const auto files = WriteScaledComparedGenomes(static_cast<std::size_t>(state.range(0)));
    if (!files)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const std::string& left = files->first;
    const std::string& right = files->second;
    TimeComparisonWindowUntilPainted(state, left, right);
    fs::remove_all(fs::path(left).parent_path());
}
BENCHMARK(BM_ComparisonWindowOfScaledGenomesUntilPainted)
    ->UseManualTime()
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// As the user compares: the genome window holds the lilo genome repeated to 10,000 genes, and its
// compare command opens the window against a file differing in every hundredth gene. Only that
// genome window is shown, so only it is disabled while the comparison runs.
void BM_ComparisonWindowAgainstOpenGenomeUntilPainted(benchmark::State& state)
{
    const auto files = WriteScaledComparedGenomes(10000);
    if (!files)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const std::string& left = files->first;
    const std::string& right = files->second;
    YesPrompt prompt;
    SetPrompt(&prompt);
    wxWindow* startWindow = wxTheApp->GetTopWindow();
    startWindow->Hide();
    auto* window = new MainWindow(wxString(), 1, false);
    window->Show();
    window->LoadGenome(wxString::FromUTF8(left), false, wxString());
    RunEventsUntil([window] { return !window->IsLoading(); });
    TimeComparisonWindowUntilPainted(
        state, [window, &right] { return new ComparisonWindow(*window, wxString::FromUTF8(right), false); });
    CloseWindow(window);
    SetPrompt(nullptr);
    startWindow->Show();
    RunEvents();
    fs::remove_all(fs::path(left).parent_path());
}
BENCHMARK(BM_ComparisonWindowAgainstOpenGenomeUntilPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A 50,000-gene genome of the lilo genome's genes repeated against the lilo genome: nearly every
// row of the comparison is a gene only the left side has.
void BM_ComparisonWindowOfOneSidedRowsUntilPainted(benchmark::State& state)
{
    const std::string left = WriteScaledGenome(50000);
    if (left.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const fs::path folder = fs::path(left).parent_path();
    TimeComparisonWindowUntilPainted(state, left, FixtureGenomePath("c3-lilo.gen").string());
    fs::remove_all(folder);
}
BENCHMARK(BM_ComparisonWindowOfOneSidedRowsUntilPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The genome at the path in a main window, checked against the partner's file: each iteration the
// time from the request to the end of the crossover window's first draw.
void TimeCrossoverWindowUntilPainted(benchmark::State& state, const std::string& path,
                                     const std::string& partnerPath)
{
    YesPrompt prompt;
    SetPrompt(&prompt);
    auto* window = new MainWindow(wxString(), 1, false);
    window->Show();
    window->LoadGenome(wxString::FromUTF8(path), false, wxString());
    RunEventsUntil([window] { return !window->IsLoading(); });
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        window->ShowCrossoverWindow(wxString::FromUTF8(partnerPath), false);
        CrossoverWindow* crossover = window->GetCrossoverWindow();
        // Shown, but its first draw is still to come.
        state.SetIterationTime(SecondsToNextDraw(*crossover, start, [] {}));
        crossover->Close(true);
        RunEvents();
    }
    CloseWindow(window);
    SetPrompt(nullptr);
}

// The lilo genome's genes repeated to 10,000, 50,000 and 100,000 in a main window, checked against its own
// file: the time from the request to the end of the crossover window's first draw, the partner read and both
// sides built, the analysis and its children simulated, the diagram and lists filled.
void BM_CrossoverWindowWithItselfUntilPainted(benchmark::State& state)
{
    const std::string path = WriteScaledGenome(static_cast<std::size_t>(state.range(0)));
    if (path.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    TimeCrossoverWindowUntilPainted(state, path, path);
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_CrossoverWindowWithItselfUntilPainted)
    ->UseManualTime()
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The same genome checked against a copy of it in which every hundredth gene was swapped with the
// one twenty on (0), or without every hundredth gene (1): a partner whose genes moved.
void BM_CrossoverWindowWithChangedCopyUntilPainted(benchmark::State& state)
{
    const auto genome = ScaledGenome("c3-lilo.gen", static_cast<std::size_t>(state.range(0)));
    if (genome->GetGeneCount() == 0)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const std::string path = WriteBenchGenomeFile(*genome, "brannock-window-bench", "scaled.gen");
    std::unique_ptr<Genome> partner = genome->Clone();
    if (state.range(1) == 0)
    {
        std::vector<std::pair<std::size_t, std::size_t>> moves;
        for (std::size_t i = 50; i + 20 < partner->GetGeneCount(); i += 100)
        {
            moves.emplace_back(i, i + 20);
            moves.emplace_back(i + 20, i);
        }
        partner->PlaceGenes(moves, Genome::ChangeType::GenesSwapped);
    }
    else
    {
        std::vector<std::size_t> lost;
        for (std::size_t i = 99; i < partner->GetGeneCount(); i += 100)
            lost.push_back(i);
        partner->RemoveGenes(lost);
    }
    const std::string partnerPath = WriteBenchGenomeFile(*partner, "brannock-window-bench", "partner.gen");
    TimeCrossoverWindowUntilPainted(state, path, partnerPath);
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_CrossoverWindowWithChangedCopyUntilPainted)
    ->UseManualTime()
    ->ArgsProduct({{10000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication(argc, argv, "window");
}
