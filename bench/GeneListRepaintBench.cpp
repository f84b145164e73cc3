// The gene list of a shown genome window driven as a user drives it, on the lilo genome (862
// genes) and on its genes repeated to 50,000 and 100,000: a click on a row, a key typed in the
// filter, a header click that sorts by a new column and one on the same header again, a delete of
// 1,000 selected genes, its undo and redo (Ctrl+Z, Ctrl+Shift+Z), a gene moved down, and a click
// on the Gene Editor tab from another page. Each action is timed from the input until the GUI
// thread is quiet, the toolkit's follow-ups (the overlay scrollbar fading in and out) included:
// the GUI thread's CPU (gui_cpu_ms, the manual time), the whole process's CPU (process_cpu_ms),
// the wall time to the last paint (wall_ms) and how often the list's rows were painted (paints).
// Mouse and key input goes through the X server as real input does. Needs a display: run it
// under xvfb-run.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <glib.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/srchctrl.h>
#include <wx/uiaction.h>

#include "ApplicationBenchMain.h"
#include "BenchmarkMain.h"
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

// Longer than the toolkit waits before an overlay scrollbar shown by the pointer fades out.
constexpr auto QuietSpan = std::chrono::milliseconds(2600);

double ThreadCpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

gboolean WakeUp(gpointer)
{
    return G_SOURCE_CONTINUE;
}

struct Quiet
{
    // From the input to the last paint of the list, or to the end of the action when none came.
    double wallSeconds = 0;
    int paints = 0;
};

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
            RunOnce();
        page = window->GetGeneList();
        list = dynamic_cast<DarkModeListCtrl*>(page->GetList());
        list->GetRowsWindow()->Bind(wxEVT_PAINT,
                                    [this](wxPaintEvent& event)
                                    {
                                        ++paints;
                                        lastPaint = std::chrono::steady_clock::now();
                                        event.Skip();
                                    });
        auto* exportPage = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Export));
        while (exportPage->IsDirty())
            RunOnce();
        RunUntilQuiet(std::chrono::steady_clock::now());
    }
    ~GeneListWindow()
    {
        if (path.empty())
            return;
        window->Destroy();
        wxTheApp->ProcessPendingEvents();
        RunOnce();
        SetPrompt(nullptr);
        fs::remove_all(fs::path(path).parent_path());
    }
    GeneListWindow(const GeneListWindow&) = delete;
    GeneListWindow& operator=(const GeneListWindow&) = delete;

    // One pass of the toolkit's loop, waiting in it for the next event (or a wake-up).
    static void RunOnce()
    {
        wxTheApp->ProcessPendingEvents();
        g_main_context_iteration(nullptr, TRUE);
        wxTheApp->ProcessPendingEvents();
    }

    // Runs the events until the list has not been painted for the quiet span.
    Quiet RunUntilQuiet(std::chrono::steady_clock::time_point start)
    {
        const int paintsBefore = paints;
        const guint wake = g_timeout_add(20, WakeUp, nullptr);
        const auto actionEnd = std::chrono::steady_clock::now();
        lastPaint = actionEnd;
        while (std::chrono::steady_clock::now() - lastPaint < QuietSpan)
            RunOnce();
        g_source_remove(wake);
        const auto last = paints > paintsBefore ? lastPaint : actionEnd;
        return {std::chrono::duration<double>(last - start).count(), paints - paintsBefore};
    }

    // The pointer out of the list, on the status bar, and the window settled.
    void SettlePointer()
    {
        const wxRect frame = window->GetScreenRect();
        simulator.MouseMove(frame.GetLeft() + 20, frame.GetBottom() - 5);
        RunUntilQuiet(std::chrono::steady_clock::now());
    }

    wxPoint RowOnScreen(long row) const
    {
        wxRect bounds;
        list->GetItemRect(row, bounds, wxLIST_RECT_LABEL);
        return list->ClientToScreen(bounds.GetPosition() + wxPoint(20, bounds.height / 2));
    }

    // The middle of a column's header button.
    wxPoint HeaderOnScreen(int column) const
    {
        int x = 0;
        for (int before = 0; before < column; ++before)
            x += list->GetColumnWidth(before);
        const wxPoint rowsOrigin = list->GetRowsWindow()->GetScreenPosition();
        return {rowsOrigin.x + x + list->GetColumnWidth(column) / 2, rowsOrigin.y - 8};
    }

    void Click(wxPoint where)
    {
        simulator.MouseMove(where);
        simulator.MouseClick();
    }

    void ClickButton(int id) { Click(page->FindWindow(id)->GetScreenRect().GetPosition() + wxPoint(8, 8)); }

    // A point on the tab of the page, found along the tabs' row.
    wxPoint TabOnScreen(const wxWindow* tabPage) const
    {
        wxNotebook* notebook = window->GetNotebook();
        const int index = notebook->FindPage(tabPage);
        for (int y = 4; y < 60; y += 4)
            for (int x = 4; x < notebook->GetSize().GetWidth(); x += 4)
                if (notebook->HitTest(wxPoint(x, y)) == index)
                    return notebook->ClientToScreen(wxPoint(x + 8, y + 4));
        return {};
    }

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
    wxUIActionSimulator simulator;
    int paints = 0;
    std::chrono::steady_clock::time_point lastPaint;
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
    open.SettlePointer();
}

void Run(GeneListWindow& open, Action action)
{
    switch (action)
    {
    case Action::ClickRow:
        open.Click(open.RowOnScreen(3));
        break;
    case Action::FilterKey:
        open.simulator.Char('z');
        break;
    case Action::SortByNewColumn:
    case Action::HeaderClickAgain:
        open.Click(open.HeaderOnScreen(GeneListColumn::Type));
        break;
    case Action::DeleteThousand:
        open.ClickButton(GeneEditorPanel::DeleteButtonId);
        break;
    case Action::Undo:
        open.simulator.Char('z', wxMOD_CONTROL);
        break;
    case Action::Redo:
        open.simulator.Char('z', wxMOD_CONTROL | wxMOD_SHIFT);
        break;
    case Action::MoveDown:
        open.ClickButton(GeneEditorPanel::MoveDownSlowButtonId);
        break;
    case Action::GeneEditorTab:
        open.Click(open.TabOnScreen(open.page));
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
    double processCpu = 0;
    double wall = 0;
    int paints = 0;
    for (auto _ : state)
    {
        Prepare(open, action);
        const auto start = std::chrono::steady_clock::now();
        const double threadBefore = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = ThreadCpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        Run(open, action);
        const Quiet quiet = open.RunUntilQuiet(start);
        state.SetIterationTime(ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore);
        processCpu += ThreadCpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        wall += quiet.wallSeconds;
        paints += quiet.paints;
        if (!Done(open, action, genes))
        {
            state.SkipWithError("the action did not take effect");
            break;
        }
        Restore(open, action);
    }
    const auto perIteration = [&state](double total)
    { return benchmark::Counter(total / static_cast<double>(state.iterations())); };
    state.counters["process_cpu_ms"] = perIteration(processCpu * 1000.0);
    state.counters["wall_ms"] = perIteration(wall * 1000.0);
    state.counters["paints"] = perIteration(paints);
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
