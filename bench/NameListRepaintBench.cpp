// The name lists of a shown genome window on the lilo genome driven as a user drives them: on the
// Biochemistry and Poses pages a click on a row, a key typed in the page's search field and a click
// on the page's tab from another page; on the Variables page a click on a row and on its tab. The
// lists do not sort. Each action is timed from the input until the GUI thread is quiet, the
// toolkit's follow-ups included: the GUI thread's CPU (gui_cpu_ms, the manual time), the whole
// process's CPU (process_cpu_ms), the time to the picture (to_picture_ms: wall time until the last
// paint is done and drawn) and how often the list's rows were painted (paints). Mouse input goes through the
// X server as real input does. Needs a display: run it under xvfb-run.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/notebook.h>
#include <wx/srchctrl.h>

#include "ApplicationBenchMain.h"
#include "ListRepaintBench.h"
#include "ScaledGenome.h"
#include "YesPrompt.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BasePanel.h"
#include "ui/pages/NameListPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "view/pages/PanelLayout.h"

namespace fs = std::filesystem;

namespace
{

class NamePagesWindow
{
public:
    NamePagesWindow()
        : path(WriteScaledGenomeFile("c3-lilo.gen", 862, RepeatedBrains::Kept, "brannock-name-repaint-bench"))
    {
        if (path.empty())
            return;
        SetPrompt(&prompt);
        window = new MainWindow(wxString(), 1, false);
        window->SetSize(0, 0, 1600, 1000);
        window->Show();
        window->LoadGenome(wxString::FromUTF8(path), false, wxString());
        while (window->IsLoading())
            ListRepaintProbe::RunOnce();
        auto* exportPage = dynamic_cast<BasePanel*>(window->GetPage(PanelKind::Export));
        while (exportPage->IsDirty())
            ListRepaintProbe::RunOnce();
    }
    ~NamePagesWindow()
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
    NamePagesWindow(const NamePagesWindow&) = delete;
    NamePagesWindow& operator=(const NamePagesWindow&) = delete;

    // The page shown, its list's paints counted, and everything settled.
    void ShowPage(PanelKind kind, DarkModeListCtrl* list)
    {
        window->GetNotebook()->SetSelection(window->GetNotebook()->FindPage(window->GetPage(kind)));
        probe.Watch(list->GetRowsWindow());
        probe.SettlePointer(*window);
    }

    const std::string path;
    YesPrompt prompt;
    MainWindow* window = nullptr;
    ListRepaintProbe probe;
};

enum class Action
{
    ClickRow,
    SearchKey,
    PageTab,
};

// Any row of a chemical's or pose's name or description holds this letter, and not every row does.
constexpr char SearchedLetter = 'e';

wxSearchCtrl* SearchField(NameListPanel& page)
{
    return dynamic_cast<wxSearchCtrl*>(page.FindWindow(wxSearchCtrlNameStr));
}

ListAction NameListSteps(NamePagesWindow& open, PanelKind kind, Action action)
{
    auto* page = dynamic_cast<NameListPanel*>(open.window->GetPage(kind));
    DarkModeListCtrl* list = page->GetList();
    // Every row, counted once the page has listed them.
    auto allRows = std::make_shared<std::size_t>(0);
    switch (action)
    {
    case Action::ClickRow:
        return {[&open, kind, list]
                {
                    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
                    open.ShowPage(kind, list);
                },
                [&open, list] { open.probe.Click(RowOnScreen(*list, 3)); },
                [list] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == 3; }, [] {}};
    case Action::SearchKey:
        return {[&open, kind, list, page, allRows]
                {
                    open.ShowPage(kind, list);
                    *allRows = page->GetRows().size();
                    page->ToggleSearch();
                    // Typed keys go where the pointer gave the focus.
                    open.probe.ClickControl(*SearchField(*page));
                    open.probe.SettlePointer(*open.window);
                },
                [&open] { open.probe.simulator.Char(SearchedLetter); },
                [page, allRows] { return page->GetRows().size() < *allRows; },
                [page]
                {
                    // Hidden, the search field is emptied and every row listed again.
                    page->ToggleSearch();
                }};
    case Action::PageTab:
        return {[&open, kind, list]
                {
                    open.ShowPage(kind, list);
                    open.window->GetNotebook()->SetSelection(0);
                    open.probe.SettlePointer(*open.window);
                },
                [&open, page] { open.probe.Click(TabOnScreen(*open.window->GetNotebook(), page)); },
                [&open, page] { return open.window->GetNotebook()->GetCurrentPage() == page; }, [] {}};
    }
    return {};
}

ListAction VariablesSteps(NamePagesWindow& open, Action action)
{
    auto* page = dynamic_cast<VariablesPanel*>(open.window->GetPage(PanelKind::Variables));
    DarkModeListCtrl* list = page->GetList();
    if (action == Action::PageTab)
        return {[&open, list]
                {
                    open.ShowPage(PanelKind::Variables, list);
                    open.window->GetNotebook()->SetSelection(0);
                    open.probe.SettlePointer(*open.window);
                },
                [&open, page] { open.probe.Click(TabOnScreen(*open.window->GetNotebook(), page)); },
                [&open, page] { return open.window->GetNotebook()->GetCurrentPage() == page; }, [] {}};
    return {[&open, list]
            {
                list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
                open.ShowPage(PanelKind::Variables, list);
            },
            [&open, list] { open.probe.Click(RowOnScreen(*list, 3)); },
            [list] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == 3; }, [] {}};
}

void BM_NameListActionUntilQuiet(benchmark::State& state, PanelKind kind, Action action)
{
    NamePagesWindow open;
    if (!open.window)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const ListAction steps =
        kind == PanelKind::Variables ? VariablesSteps(open, action) : NameListSteps(open, kind, action);
    TimeListActionUntilQuiet(state, open.probe, steps);
}

void Timed(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}

BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, chemicals_click_row, PanelKind::Biochemistry, Action::ClickRow)
    ->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, chemicals_search_key, PanelKind::Biochemistry,
                  Action::SearchKey)
    ->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, chemicals_tab, PanelKind::Biochemistry, Action::PageTab)
    ->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, poses_click_row, PanelKind::Poses, Action::ClickRow)
    ->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, poses_search_key, PanelKind::Poses, Action::SearchKey)
    ->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, poses_tab, PanelKind::Poses, Action::PageTab)->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, variables_click_row, PanelKind::Variables, Action::ClickRow)
    ->Apply(Timed);
BENCHMARK_CAPTURE(BM_NameListActionUntilQuiet, variables_tab, PanelKind::Variables, Action::PageTab)
    ->Apply(Timed);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication(argc, argv, "name-repaint");
}
