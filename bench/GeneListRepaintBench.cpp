// The gene list of a shown genome window driven as a user drives it, on the lilo genome (862
// genes) and on its genes repeated to 50,000 and 100,000: a click on a row, a key typed in the
// filter, a header click that sorts by a new column and one on the same header again, a delete of
// 1,000 selected genes, its undo and redo (Ctrl+Z, Ctrl+Shift+Z), a gene moved down, and a click
// on the Gene Editor tab from another page. Each action is timed from the input until the GUI
// thread is quiet, the toolkit's follow-ups (the overlay scrollbar fading in and out) included:
// the GUI thread's CPU (gui_cpu_ms, the manual time), the whole process's CPU (process_cpu_ms),
// the time to the picture (to_picture_ms: wall time until the last paint is done and drawn) and
// how often the list's rows were painted (paints).
// Mouse and key input goes through the X server as real input does. Needs a display: run it
// under xvfb-run.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/srchctrl.h>

#include "ApplicationBenchMain.h"
#include "BenchmarkMain.h"
#include "ListRepaintBench.h"
#include "ScaledGenome.h"
#include "YesPrompt.h"
#include "app/CorvessaApp.h"
#include "ui/Prompt.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BasePanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "view/geneeditor/GeneListColumns.h"

namespace fs = std::filesystem;

namespace
{

class GeneListWindow
{
public:
    explicit GeneListWindow(std::size_t genes)
        : genes(genes),
          path(WriteScaledGenomeFile("c3-lilo.gen", genes, RepeatedBrains::Kept, "brannock-repaint-bench"))
    {
        if (path.empty())
            return;
        SetPrompt(&prompt);
        window = new MainWindow(wxString(), 1, false);
        window->SetSize(0, 0, 1600, 1000);
        window->Show();
        window->ShowGeneEditorPage();
        window->LoadGenome(wxString::FromUTF8(path), false, wxString());
        while (window->IsLoading())
            ListRepaintProbe::RunOnce();
        page = window->GetGeneList();
        list = dynamic_cast<DarkModeListCtrl*>(page->GetList());
        probe.Watch(list->GetRowsWindow());
        auto* exportPage = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Export));
        while (exportPage->IsDirty())
            ListRepaintProbe::RunOnce();
        probe.RunUntilQuiet(std::chrono::steady_clock::now());
    }
    ~GeneListWindow()
    {
        if (path.empty())
            return;
        probe.Watch(nullptr);
        window->Destroy();
        wxTheApp->ProcessPendingEvents();
        ListRepaintProbe::RunOnce();
        SetPrompt(nullptr);
        fs::remove_all(fs::path(path).parent_path());
    }
    GeneListWindow(const GeneListWindow&) = delete;
    GeneListWindow& operator=(const GeneListWindow&) = delete;

    wxPoint RowOnScreen(long row) const { return ::RowOnScreen(*list, row); }
    wxPoint HeaderOnScreen(int column) const
    {
        return ::HeaderOnScreen(*list, *list->GetRowsWindow(), column);
    }
    void Click(wxPoint where) { probe.Click(where); }
    void ClickButton(int id) { probe.ClickControl(*page->FindWindow(id)); }

    void SelectRows(long first, long count)
    {
        std::vector<std::size_t> positions;
        for (long row = first; row < first + count; ++row)
            positions.push_back(static_cast<std::size_t>(row));
        page->SelectGenes(positions, false);
    }

    const std::size_t genes;
    const std::string path;
    YesPrompt prompt;
    MainWindow* window = nullptr;
    GeneEditorPanel* page = nullptr;
    DarkModeListCtrl* list = nullptr;
    ListRepaintProbe probe;
};

// 1,000 genes, or all but twenty of a smaller genome.
long DeletedGenes(std::size_t genes)
{
    return static_cast<long>(std::min<std::size_t>(1000, genes - 20));
}

enum class Action
{
    ClickRow,
    FilterKey,
    SortByNewColumn,
    HeaderClickAgain,
    DeleteThousand,
    Undo,
    Redo,
    MoveDown,
    GeneEditorTab,
};

// The window as the action needs it: nothing timed here.
void Prepare(GeneListWindow& open, Action action)
{
    CommandHistory* history = open.window->GetCommandHistory();
    switch (action)
    {
    case Action::ClickRow:
        open.SelectRows(0, 0);
        break;
    case Action::FilterKey:
        open.page->FocusFilterBar();
        // Typed keys go where the pointer gave the focus.
        open.Click(open.page->FindWindow(GeneEditorPanel::FilterTextId)->GetScreenRect().GetPosition() +
                   wxPoint(20, 8));
        break;
    case Action::SortByNewColumn:
        open.page->SortByColumnClick(GeneListColumn::Position);
        break;
    case Action::HeaderClickAgain:
        open.page->SortByColumnClick(GeneListColumn::Type);
        break;
    case Action::DeleteThousand:
        open.SelectRows(10, DeletedGenes(open.genes));
        break;
    case Action::Undo:
        open.SelectRows(10, DeletedGenes(open.genes));
        open.page->DeleteSelectedGenes();
        // The keys go to the list, focused as a click focuses it.
        open.Click(open.RowOnScreen(5));
        break;
    case Action::Redo:
        open.SelectRows(10, DeletedGenes(open.genes));
        open.page->DeleteSelectedGenes();
        history->Undo();
        open.Click(open.RowOnScreen(5));
        break;
    case Action::MoveDown:
        open.SelectRows(5, 1);
        break;
    case Action::GeneEditorTab:
        open.window->GetNotebook()->SetSelection(0);
        break;
    }
    open.probe.SettlePointer(*open.window);
}

void Run(GeneListWindow& open, Action action)
{
    switch (action)
    {
    case Action::ClickRow:
        open.Click(open.RowOnScreen(3));
        break;
    case Action::FilterKey:
        open.probe.simulator.Char('z');
        break;
    case Action::SortByNewColumn:
    case Action::HeaderClickAgain:
        open.Click(open.HeaderOnScreen(GeneListColumn::Type));
        break;
    case Action::DeleteThousand:
        open.ClickButton(GeneEditorPanel::DeleteButtonId);
        break;
    case Action::Undo:
        open.probe.simulator.Char('z', wxMOD_CONTROL);
        break;
    case Action::Redo:
        open.probe.simulator.Char('z', wxMOD_CONTROL | wxMOD_SHIFT);
        break;
    case Action::MoveDown:
        open.ClickButton(GeneEditorPanel::MoveDownSlowButtonId);
        break;
    case Action::GeneEditorTab:
        open.Click(TabOnScreen(*open.window->GetNotebook(), open.page));
        break;
    }
}

// Whether the action took effect, so that no row times an input that went nowhere.
bool Done(const GeneListWindow& open, Action action, std::size_t genes)
{
    const std::size_t now = open.window->GetGenome()->GetGeneCount();
    switch (action)
    {
    case Action::ClickRow:
        return open.page->GetSelectedGeneIndices() == std::vector<std::size_t>{3};
    case Action::FilterKey:
        return static_cast<std::size_t>(open.page->GetRowCount()) < genes;
    case Action::SortByNewColumn:
    case Action::HeaderClickAgain:
        return static_cast<std::size_t>(open.page->GetRowCount()) == genes;
    case Action::GeneEditorTab:
        return open.window->GetNotebook()->GetCurrentPage() == open.page;
    case Action::DeleteThousand:
    case Action::Redo:
        return now == genes - static_cast<std::size_t>(DeletedGenes(genes));
    case Action::Undo:
        return now == genes;
    case Action::MoveDown:
        return open.page->GetSelectedGeneIndices() == std::vector<std::size_t>{6};
    }
    return false;
}

// The genome and the list as they were before the action.
void Restore(GeneListWindow& open, Action action)
{
    CommandHistory* history = open.window->GetCommandHistory();
    switch (action)
    {
    case Action::FilterKey:
        open.page->ClearFilter();
        break;
    case Action::DeleteThousand:
    case Action::Redo:
    case Action::MoveDown:
        history->Undo();
        break;
    case Action::ClickRow:
    case Action::SortByNewColumn:
    case Action::HeaderClickAgain:
    case Action::Undo:
    case Action::GeneEditorTab:
        break;
    }
}

void BM_GeneListActionUntilQuiet(benchmark::State& state, Action action)
{
    const auto genes = static_cast<std::size_t>(state.range(0));
    GeneListWindow open(genes);
    if (!open.window)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const ListAction steps{[&open, action] { Prepare(open, action); }, [&open, action] { Run(open, action); },
                           [&open, action, genes] { return Done(open, action, genes); },
                           [&open, action] { Restore(open, action); }};
    TimeListActionUntilQuiet(state, open.probe, steps);
    if (open.window->GetGenome()->GetGeneCount() != genes)
        state.SkipWithError("the genome did not come back to its genes");
}

void AtEachSize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("genes")->Arg(862)->Arg(50000)->Arg(100000);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}

BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, click_row, Action::ClickRow)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, filter_key, Action::FilterKey)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, sort_new_column, Action::SortByNewColumn)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, header_click_again, Action::HeaderClickAgain)
    ->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, delete_1000, Action::DeleteThousand)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, undo, Action::Undo)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, redo, Action::Redo)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, move_down, Action::MoveDown)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_GeneListActionUntilQuiet, gene_editor_tab, Action::GeneEditorTab)->Apply(AtEachSize);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication(argc, argv, "repaint");
}
