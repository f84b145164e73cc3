// The long lists of the program's other windows driven as a user drives them, over the lilo genome
// (862 genes) and its genes repeated to 50,000 and 100,000: in the comparison window against a copy
// differing in every hundredth gene, a click on a row of the summary list, a header click that sorts
// it, the "Hide position-only changes" box that rebuilds it, a click on a row of the details table and
// on the Details tab; in the validation results, a click on a row; in the crossover window against a
// copy in which every hundredth gene swapped places with the one twenty on (862 and 50,000 genes), a click
// on a row of the gene order list while another is selected, a header click that sorts it, the random
// events box that checks the genomes again (also with the list sorted), a click on a row of the
// effects list, the pointer moved onto a link of the diagram, fitted to the window and zoomed in, onto
// the legend's entry of the riskiest class and off it again, and onto the entry of the other class
// (the diagram's paints counted for these). Each action is timed from the input until the GUI
// thread is quiet, the toolkit's follow-ups included: the GUI thread's CPU (gui_cpu_ms, the manual
// time), the whole process's CPU (process_cpu_ms), the time to the picture (to_picture_ms: wall
// time until the last paint is done and drawn, its waits on worker threads included) and how often
// the list or diagram acted on was painted (paints). Mouse input goes through the X server as real
// input does. Needs a display: run it under xvfb-run.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/dataview.h>
#include <wx/notebook.h>

#include "ApplicationBenchMain.h"
#include "ListRepaintBench.h"
#include "ScaledGenome.h"
#include "YesPrompt.h"
#include "analysis/GenomeValidator.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/ValidationResultsDialog.h"
#include "ui/comparison/ComparisonDetailsView.h"
#include "ui/comparison/ComparisonSummaryView.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/controls/CrossoverDiagram.h"
#include "ui/controls/CrossoverLegend.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/mainwindow/MainWindow.h"

namespace fs = std::filesystem;

namespace
{

constexpr const char* Folder = "brannock-list-windows-bench";

void RunUntil(const std::function<bool()>& condition)
{
    while (!condition())
        ListRepaintProbe::RunOnce();
}

long SelectedRow(const wxListCtrl& list)
{
    return list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// A click on a row of a list, from no row selected.
ListAction ClickRowSteps(
    ListRepaintProbe& probe, wxWindow& frame, wxListCtrl& list, long row,
    const std::function<void()>& show = [] {})
{
    return {[&probe, &frame, &list, show]
            {
                show();
                list.SetItemState(-1, 0, wxLIST_STATE_SELECTED);
                probe.SettlePointer(frame);
            },
            [&probe, &list, row] { probe.Click(RowOnScreen(list, row)); },
            [&list, row] { return SelectedRow(list) == row; }, [] {}};
}

void SendCheckBox(wxCheckBox& box, bool checked)
{
    box.SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
    event.SetEventObject(&box);
    event.SetInt(checked ? 1 : 0);
    box.ProcessWindowEvent(event);
}

class ComparedWindow
{
public:
    explicit ComparedWindow(std::size_t genes)
    {
        const auto genome = ScaledGenome("c3-lilo.gen", genes);
        if (genome->GetGeneCount() == 0)
            return;
        left = WriteBenchGenomeFile(*genome, Folder, "left.gen");
        const std::string right =
            WriteBenchGenomeFile(*EveryHundredthGeneEdited(*genome), Folder, "right.gen");
        window =
            new ComparisonWindow(nullptr, wxString::FromUTF8(left), wxString::FromUTF8(right), false, false);
        window->SetSize(0, 0, 1600, 1000);
        window->ShowUnlessClosed();
        RunUntil([this] { return window->IsShownOnScreen(); });
        probe.SettlePointer(*window);
    }
    ~ComparedWindow()
    {
        if (!window)
            return;
        probe.Watch(nullptr);
        window->Destroy();
        wxTheApp->ProcessPendingEvents();
        ListRepaintProbe::RunOnce();
        fs::remove_all(fs::path(left).parent_path());
    }
    ComparedWindow(const ComparedWindow&) = delete;
    ComparedWindow& operator=(const ComparedWindow&) = delete;

    TextRowsListCtrl& Summary() const { return *window->GetSummaryView()->GetList(); }
    wxDataViewCtrl& Details() const { return *window->GetDetailsView()->GetTable(); }
    wxCheckBox& HidePositionBox() const
    {
        return *dynamic_cast<wxCheckBox*>(window->FindWindow(IdCompareHidePositionOnly));
    }

    void ShowPage(int page)
    {
        window->GetNotebook()->SetSelection(static_cast<std::size_t>(page));
        if (page == 0)
            probe.Watch(Summary().GetRowsWindow());
        else
            probe.WatchDraws(TreeViewOf(Details()));
    }

    // The toolkit's tree view inside the data view's scrolled window: it draws the rows.
    static GtkWidget* TreeViewOf(wxDataViewCtrl& table)
    {
        return gtk_bin_get_child(GTK_BIN(static_cast<GtkWidget*>(table.GetHandle())));
    }

    std::string left;
    ComparisonWindow* window = nullptr;
    ListRepaintProbe probe;
};

enum class ComparisonAction
{
    SummaryClickRow,
    SummarySort,
    HidePositionOnly,
    DetailsClickRow,
    DetailsTab,
};

long SelectedDetailsRow(wxDataViewCtrl& table)
{
    const wxDataViewItem item = table.GetSelection();
    auto* model = dynamic_cast<wxDataViewVirtualListModel*>(table.GetModel());
    return item.IsOk() && model ? static_cast<long>(model->GetRow(item)) : -1;
}

ListAction ComparisonSteps(ComparedWindow& open, ComparisonAction action)
{
    TextRowsListCtrl& summary = open.Summary();
    wxDataViewCtrl& details = open.Details();
    const std::size_t rows = open.window->GetSummaryView()->GetRows().size();
    switch (action)
    {
    case ComparisonAction::SummaryClickRow:
        return ClickRowSteps(open.probe, *open.window, summary, 3, [&open] { open.ShowPage(0); });
    case ComparisonAction::SummarySort:
        return {[&open]
                {
                    open.ShowPage(0);
                    open.probe.SettlePointer(*open.window);
                },
                [&open, &summary] { open.probe.Click(HeaderOnScreen(summary, *summary.GetRowsWindow(), 2)); },
                [&open, rows] { return open.window->GetSummaryView()->GetRows().size() == rows; }, [] {}};
    case ComparisonAction::HidePositionOnly:
        return {[&open]
                {
                    open.ShowPage(0);
                    open.probe.SettlePointer(*open.window);
                },
                [&open] { open.probe.ClickControl(open.HidePositionBox()); },
                [&open] { return open.HidePositionBox().GetValue(); },
                [&open]
                {
                    wxCommandEvent command(wxEVT_MENU, IdCompareHidePositionOnly);
                    command.SetInt(0);
                    open.window->ProcessWindowEvent(command);
                }};
    case ComparisonAction::DetailsClickRow:
        return {[&open, &details]
                {
                    open.ShowPage(1);
                    details.UnselectAll();
                    open.probe.SettlePointer(*open.window);
                },
                [&open, &details]
                {
                    auto* model = dynamic_cast<wxDataViewVirtualListModel*>(details.GetModel());
                    const wxRect row = details.GetItemRect(model->GetItem(3));
                    open.probe.Click(details.ClientToScreen(row.GetPosition() + wxPoint(20, row.height / 2)));
                },
                [&details] { return SelectedDetailsRow(details) == 3; }, [] {}};
    case ComparisonAction::DetailsTab:
        return {[&open]
                {
                    open.ShowPage(1);
                    open.window->GetNotebook()->SetSelection(0);
                    open.probe.SettlePointer(*open.window);
                },
                [&open] {
                    open.probe.Click(TabOnScreen(*open.window->GetNotebook(), open.window->GetDetailsView()));
                },
                [&open] { return open.window->GetNotebook()->GetSelection() == 1; }, [] {}};
    }
    return {};
}

void BM_ComparisonListActionUntilQuiet(benchmark::State& state, ComparisonAction action)
{
    ComparedWindow open(static_cast<std::size_t>(state.range(0)));
    if (!open.window)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    TimeListActionUntilQuiet(state, open.probe, ComparisonSteps(open, action));
}

class ValidationWindow
{
public:
    explicit ValidationWindow(std::size_t genes) : genome(ScaledGenome("c3-lilo.gen", genes))
    {
        if (genome->GetGeneCount() == 0)
            return;
        issues = ValidateGenome(ValidationContext{genome.get()});
        dialog = new ValidationResultsDialog(nullptr, issues);
        dialog->Show();
        RunUntil([this] { return dialog->IsShownOnScreen(); });
        list = dynamic_cast<TextRowsListCtrl*>(dialog->FindWindow("listCtrl"));
        probe.Watch(list->GetRowsWindow());
        probe.SettlePointer(*dialog);
    }
    ~ValidationWindow()
    {
        if (!dialog)
            return;
        probe.Watch(nullptr);
        dialog->Destroy();
        wxTheApp->ProcessPendingEvents();
        ListRepaintProbe::RunOnce();
        // The dialog lists this object's issues: it goes now, not when the toolkit is next idle
        // after they are gone.
        wxTheApp->ProcessIdle();
    }
    ValidationWindow(const ValidationWindow&) = delete;
    ValidationWindow& operator=(const ValidationWindow&) = delete;

    std::unique_ptr<Genome> genome;
    ValidationIssueList issues;
    ValidationResultsDialog* dialog = nullptr;
    TextRowsListCtrl* list = nullptr;
    ListRepaintProbe probe;
};

void BM_ValidationListClickRowUntilQuiet(benchmark::State& state)
{
    ValidationWindow open(static_cast<std::size_t>(state.range(0)));
    if (!open.dialog || !open.list || open.issues.empty())
    {
        state.SkipWithError(open.dialog ? "no issues to click" : "fixture genome not found");
        return;
    }
    TimeListActionUntilQuiet(state, open.probe, ClickRowSteps(open.probe, *open.dialog, *open.list, 0));
}

class CrossedWindow
{
public:
    explicit CrossedWindow(std::size_t genes)
    {
        const auto genome = ScaledGenome("c3-lilo.gen", genes);
        if (genome->GetGeneCount() == 0)
            return;
        path = WriteBenchGenomeFile(*genome, Folder, "this.gen");
        std::unique_ptr<Genome> partner = genome->Clone();
        std::vector<std::pair<std::size_t, std::size_t>> moves;
        for (std::size_t i = 50; i + 20 < partner->GetGeneCount(); i += 100)
        {
            moves.emplace_back(i, i + 20);
            moves.emplace_back(i + 20, i);
        }
        partner->PlaceGenes(moves, Genome::ChangeType::GenesSwapped);
        const std::string partnerPath = WriteBenchGenomeFile(*partner, Folder, "partner.gen");
        SetPrompt(&prompt);
        main = new MainWindow(wxString(), 1, false);
        main->Show();
        main->LoadGenome(wxString::FromUTF8(path), false, wxString());
        RunUntil([this] { return !main->IsLoading(); });
        main->ShowCrossoverWindow(wxString::FromUTF8(partnerPath), false);
        window = main->GetCrossoverWindow();
        window->SetSize(0, 0, 1600, 1000);
        window->Raise();
        RunUntil([this] { return window->IsShownOnScreen(); });
        probe.SettlePointer(*window);
    }
    ~CrossedWindow()
    {
        if (!main)
            return;
        probe.Watch(nullptr);
        window->Close(true);
        main->Destroy();
        wxTheApp->ProcessPendingEvents();
        ListRepaintProbe::RunOnce();
        SetPrompt(nullptr);
        fs::remove_all(fs::path(path).parent_path());
    }
    CrossedWindow(const CrossedWindow&) = delete;
    CrossedWindow& operator=(const CrossedWindow&) = delete;

    std::string path;
    YesPrompt prompt;
    MainWindow* main = nullptr;
    CrossoverWindow* window = nullptr;
    ListRepaintProbe probe;
};

enum class CrossoverAction
{
    OrderClickRow,
    OrderSort,
    RandomEvents,
    RandomEventsSorted,
    EffectsClickRow,
    DiagramHoverLink,
    DiagramHoverLinkZoomedIn,
    LegendRiskClassOn,
    LegendRiskClassOff,
    LegendLowerRiskClassOn,
};

// Where on the screen the pointer rests on the legend's entry.
wxPoint LegendEntryOnScreen(const CrossoverDiagram& diagram, CrossoverLegendItem item)
{
    for (const wxWindow* child : diagram.GetParent()->GetChildren())
        if (const auto* legend = dynamic_cast<const CrossoverLegend*>(child))
            for (const LegendRegion& region : legend->GetLegendLayout().regions)
                if (region.item == item)
                    return legend->ClientToScreen(wxPoint(region.rect.x + region.rect.width / 2,
                                                          region.rect.y + region.rect.height / 2));
    return {};
}

ListAction CrossoverSteps(CrossedWindow& open, CrossoverAction action)
{
    DarkModeListCtrl& order = *open.window->GetGeneOrderList();
    DarkModeListCtrl& effects = *open.window->GetEffectsList();
    wxCheckBox& randomEvents = *open.window->GetRandomEventsCheck();
    const std::size_t rows = open.window->GetLinkRows().size();
    switch (action)
    {
    case CrossoverAction::OrderClickRow:
        // From the first row selected, as the window opens, so that each click shows another link.
        return {[&open, &order]
                {
                    open.probe.Watch(order.GetRowsWindow());
                    open.probe.Click(RowOnScreen(order, 0));
                    open.probe.SettlePointer(*open.window);
                },
                [&open, &order] { open.probe.Click(RowOnScreen(order, 3)); },
                [&order] { return SelectedRow(order) == 3; }, [] {}};
    case CrossoverAction::OrderSort:
        return {[&open, &order]
                {
                    open.probe.Watch(order.GetRowsWindow());
                    open.probe.SettlePointer(*open.window);
                },
                [&open, &order] { open.probe.Click(HeaderOnScreen(order, *order.GetRowsWindow(), 2)); },
                [&open, rows] { return open.window->GetLinkRows().size() == rows; }, [] {}};
    case CrossoverAction::RandomEvents:
    case CrossoverAction::RandomEventsSorted:
    {
        const bool before = randomEvents.GetValue();
        // Sorted once by the column of this genome's positions, then left so.
        auto toSort = std::make_shared<bool>(action == CrossoverAction::RandomEventsSorted);
        return {[&open, &order, toSort]
                {
                    open.probe.Watch(order.GetRowsWindow());
                    if (*toSort)
                        open.probe.Click(HeaderOnScreen(order, *order.GetRowsWindow(), 2));
                    *toSort = false;
                    open.probe.SettlePointer(*open.window);
                },
                [&open, &randomEvents] { open.probe.ClickControl(randomEvents); },
                [&randomEvents, before] { return randomEvents.GetValue() != before; },
                [&randomEvents, before] { SendCheckBox(randomEvents, before); }};
    }
    case CrossoverAction::EffectsClickRow:
        return ClickRowSteps(open.probe, *open.window, effects, 0,
                             [&open, &effects] { open.probe.Watch(effects.GetRowsWindow()); });
    case CrossoverAction::DiagramHoverLink:
    case CrossoverAction::DiagramHoverLinkZoomedIn:
    {
        // The pointer onto the middle of a link other than the selected one (whose own stroke covers
        // it), where the curve runs through; the diagram's paints are counted.
        CrossoverDiagram& diagram = *open.window->GetDiagram();
        // Zoomed in to a quarter pixel a column or more, the links are stroked one by one.
        while (action == CrossoverAction::DiagramHoverLinkZoomedIn && diagram.GetModel().zoom < 0.25)
        {
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            wheel.SetEventObject(&diagram);
            wheel.m_x = diagram.GetClientSize().GetWidth() / 2;
            wheel.m_y = diagram.GetClientSize().GetHeight() / 2;
            wheel.m_wheelRotation = 120;
            wheel.m_wheelDelta = 120;
            diagram.ProcessWindowEvent(wheel);
        }
        const DiagramLayout layout = diagram.CurrentLayout();
        const std::optional<LinkStroke> selected = diagram.GetModel().SelectedLinkStroke(layout);
        wxPoint onLink;
        for (const LinkStroke& link : diagram.GetModel().EveryLinkStroke(layout))
        {
            const double middle = (link.thisX + link.partnerX) / 2;
            if ((!selected || link.thisX != selected->thisX || link.partnerX != selected->partnerX) &&
                middle > layout.left && middle < layout.right)
            {
                onLink = diagram.ClientToScreen(wxPoint(
                    static_cast<int>(middle), static_cast<int>((layout.curveTop + layout.curveBottom) / 2)));
                break;
            }
        }
        return {[&open, &diagram]
                {
                    open.probe.WatchDraws(diagram.m_wxwindow);
                    open.probe.SettlePointer(*open.window);
                },
                [&open, onLink] { open.probe.simulator.MouseMove(onLink); },
                [&diagram] { return diagram.GetModel().hover.kind == HitLink; }, [] {}};
    }
    case CrossoverAction::LegendRiskClassOn:
    case CrossoverAction::LegendRiskClassOff:
    case CrossoverAction::LegendLowerRiskClassOn:
    {
        // The pointer onto "10 or more genes skipped or copied twice" (or the lower class's entry),
        // which lights its cells and links on the diagram, or off it again; the diagram's paints
        // are counted.
        CrossoverDiagram& diagram = *open.window->GetDiagram();
        const CrossoverLegendItem item =
            action == CrossoverAction::LegendLowerRiskClassOn ? LegendRisk1To9 : LegendRisk10OrMore;
        const wxPoint entry = LegendEntryOnScreen(diagram, item);
        const bool on = action != CrossoverAction::LegendRiskClassOff;
        return {[&open, &diagram, entry, on]
                {
                    open.probe.WatchDraws(diagram.m_wxwindow);
                    open.probe.SettlePointer(*open.window);
                    if (!on)
                    {
                        open.probe.simulator.MouseMove(entry);
                        open.probe.RunUntilQuiet(std::chrono::steady_clock::now());
                    }
                },
                [&open, entry, on]
                {
                    if (on)
                        open.probe.simulator.MouseMove(entry);
                    else
                        open.probe.simulator.MouseMove(open.window->GetScreenRect().GetBottomLeft() +
                                                       wxPoint(20, -5));
                },
                [&diagram, on, item]
                { return diagram.GetModel().legendHighlight == (on ? item : LegendNone); },
                [] {}};
    }
    }
    return {};
}

void BM_CrossoverListActionUntilQuiet(benchmark::State& state, CrossoverAction action)
{
    CrossedWindow open(static_cast<std::size_t>(state.range(0)));
    if (!open.window)
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    if (open.window->GetGeneOrderList()->GetItemCount() < 4 ||
        open.window->GetEffectsList()->GetItemCount() == 0)
    {
        state.SkipWithError("too few genes out of order or effects of the first to click");
        return;
    }
    TimeListActionUntilQuiet(state, open.probe, CrossoverSteps(open, action));
}

void AtEachSize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("genes")->Arg(862)->Arg(50000)->Arg(100000);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}

// A check of 100,000 genes against a partner takes seconds before any list is shown.
void AtCrossoverSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("genes")->Arg(862)->Arg(50000);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}

BENCHMARK_CAPTURE(BM_ComparisonListActionUntilQuiet, summary_click_row, ComparisonAction::SummaryClickRow)
    ->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_ComparisonListActionUntilQuiet, summary_sort, ComparisonAction::SummarySort)
    ->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_ComparisonListActionUntilQuiet, hide_position_only, ComparisonAction::HidePositionOnly)
    ->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_ComparisonListActionUntilQuiet, details_click_row, ComparisonAction::DetailsClickRow)
    ->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_ComparisonListActionUntilQuiet, details_tab, ComparisonAction::DetailsTab)
    ->Apply(AtEachSize);
BENCHMARK(BM_ValidationListClickRowUntilQuiet)->Apply(AtEachSize);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, order_click_row, CrossoverAction::OrderClickRow)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, order_sort, CrossoverAction::OrderSort)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, random_events, CrossoverAction::RandomEvents)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, random_events_sorted, CrossoverAction::RandomEventsSorted)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, effects_click_row, CrossoverAction::EffectsClickRow)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, diagram_hover_link, CrossoverAction::DiagramHoverLink)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, diagram_hover_link_zoomed_in,
                  CrossoverAction::DiagramHoverLinkZoomedIn)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, legend_risk_class_on, CrossoverAction::LegendRiskClassOn)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, legend_risk_class_off,
                  CrossoverAction::LegendRiskClassOff)
    ->Apply(AtCrossoverSizes);
BENCHMARK_CAPTURE(BM_CrossoverListActionUntilQuiet, legend_lower_risk_class_on,
                  CrossoverAction::LegendLowerRiskClassOn)
    ->Apply(AtCrossoverSizes);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication(argc, argv, "list-windows-repaint");
}
