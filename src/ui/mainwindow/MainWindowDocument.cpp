#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "model/Genome.h"
#include "ui/GeneticErrorsDialog.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/BrainPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/OrganViewPanel.h"
#include "ui/pages/VariablesPanel.h"

namespace
{

constexpr int RefreshTickMs = 10;

} // namespace

void MainWindow::UpdateTitle()
{
    SetTitle(FormatWindowTitle(GetWindowNumber(), GetFilePath(), session.Document().IsModified()));
    if (crossoverWindow)
        crossoverWindow->UpdateTitle();
}

void MainWindow::UpdateStatusBar()
{
    Genome* genome = GetGenome();
    if (!statusBar)
        return;
    statusBar->SetStatusText(FormatDocumentStatus(genome, GetFilePath()), 0);
    statusBar->SetStatusText(
        genome ? FormatGeneticErrorStatus(genome->GetGeneticErrors().GetTotalCount()) : wxString(), 1);
}

void MainWindow::OnGenomeEdited()
{
    RefreshWindowAfterEdit(this);
}

void MainWindow::TriggerAutoSave()
{
    if (autoSavePending)
        return;
    autoSavePending = true;
    CallAfter(&MainWindow::RunAutoSave);
}

void MainWindow::RefreshAfterGenomeChange()
{
    for (BasePanel* page : {static_cast<BasePanel*>(brainPage), static_cast<BasePanel*>(geneEditorPage),
                            static_cast<BasePanel*>(organViewPage)})
    {
        if (page)
            page->MarkDirty();
    }
    if (chromosomeMapDialog)
        chromosomeMapDialog->OnGenomeChanged(GetGenome());
    RefreshPage(notebook->GetSelection());
}

void MainWindow::RefreshGeneLabels()
{
    UpdateStatusBar();
    if (organViewPage)
        organViewPage->MarkDirty();
    if (chromosomeMapDialog)
        chromosomeMapDialog->OnGenomeChanged(GetGenome());
    if (geneEditorPage && IsGeneListStale(*geneEditorPage))
        geneEditorPage->RebuildGeneList(true);
}

void MainWindow::SetGenomeOnPanels()
{
    Genome* genome = GetGenome();
    if (!refreshTimer)
    {
        refreshTimer = std::make_unique<wxTimer>(this, wxNewId());
        Bind(wxEVT_TIMER, &MainWindow::OnRefreshTimer, this, refreshTimer->GetId());
    }
    refreshTimer->Stop();
    refreshQueue.clear();
    refreshGenomeInstance = genome ? genome->GetInstanceNumber() : 0;

    for (PanelKind kind : {PanelKind::Cover, PanelKind::Genotype, PanelKind::Brain, PanelKind::GeneEditor,
                           PanelKind::OrganView, PanelKind::Biochemistry, PanelKind::Poses,
                           PanelKind::Variables, PanelKind::Export})
    {
        if (BasePanel* page = GetBasePage(kind))
            page->SetGenomeDeferred(genome);
    }
    if (neurologyPage)
        neurologyPage->SetGenome(genome);
    if (coverPage)
    {
        coverPage->PopulateRecentFiles();
        coverPage->UpdateActionButtons();
    }

    const int selection = notebook->GetSelection();
    for (std::size_t index = 0; index < notebook->GetPageCount(); ++index)
    {
        auto* page = dynamic_cast<BasePanel*>(notebook->GetPage(index));
        if (!page)
            continue;
        if (static_cast<int>(index) == selection)
            page->RefreshIfNeeded();
        else
            refreshQueue.push_back(page);
    }
    UpdateStatusBar();
    if (!refreshQueue.empty())
        refreshTimer->StartOnce(RefreshTickMs);
}

void MainWindow::OnRefreshTimer(wxTimerEvent&)
{
    if (GetGenome() && GetGenome()->GetInstanceNumber() == refreshGenomeInstance && !refreshQueue.empty())
    {
        BasePanel* page = refreshQueue.front();
        refreshQueue.pop_front();
        page->RefreshIfNeeded();
        if (!refreshQueue.empty())
            refreshTimer->StartOnce(RefreshTickMs);
        return;
    }
    std::deque<BasePanel*>().swap(refreshQueue);
}

void MainWindow::RefreshPage(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= notebook->GetPageCount())
        return;
    wxWindow* page = notebook->GetPage(static_cast<std::size_t>(index));
    if (page == coverPage)
    {
        coverPage->SetGenome(GetGenome());
        coverPage->PopulateRecentFiles();
        coverPage->UpdateActionButtons();
    }
    else if (auto* basePage = dynamic_cast<BasePanel*>(page))
    {
        basePage->SetGenome(GetGenome());
    }
    else if (page == neurologyPage && !neurologyPopulated)
    {
        neurologyPage->PopulateLobes();
        neurologyPopulated = true;
    }
}

void MainWindow::OnPageChanged(wxBookCtrlEvent& event)
{
    const int selection = event.GetSelection();
    UpdateNameListMenuItems(selection);
    if (selection >= 0 && static_cast<std::size_t>(selection) < notebook->GetPageCount())
    {
        if (auto* page = dynamic_cast<BasePanel*>(notebook->GetPage(static_cast<std::size_t>(selection))))
            page->RefreshIfNeeded();
        else
            RefreshPage(selection);
    }
    event.Skip();
}

void MainWindow::OnStatusBarLeftDown(wxMouseEvent& event)
{
    for (int field = 0; field < statusBar->GetFieldsCount(); ++field)
    {
        wxRect rectangle;
        if (!statusBar->GetFieldRect(field, rectangle) || !rectangle.Contains(event.GetPosition()))
            continue;
        if (field == 1 && GetGenome() && GetGenome()->GetGeneticErrors().GetTotalCount() > 0)
            ShowGeneticErrors();
        break;
    }
    event.Skip();
}

void MainWindow::ShowGeneticErrors()
{
    Genome* genome = GetGenome();
    if (!genome || genome->GetGeneticErrors().GetTotalCount() <= 0)
        return;
    GeneticErrorsDialog dialog(this, genome->GetGeneticErrors());
    GetPrompt().ShowModalDialog(dialog);
}

void MainWindow::OnMenuHighlight(wxMenuEvent& event)
{
    if (event.GetMenuId() == wxID_NONE)
    {
        if (!savedStatusText.empty())
        {
            statusBar->SetStatusText(savedStatusText, 1);
            savedStatusText.clear();
        }
    }
    else
    {
        if (savedStatusText.empty())
            savedStatusText = statusBar->GetStatusText(1);
        if (wxMenuBar* bar = GetMenuBar(); bar && bar->FindItem(event.GetMenuId()))
            statusBar->SetStatusText(bar->GetHelpString(event.GetMenuId()), 1);
    }
    event.Skip();
}

void MainWindow::OnMenuClose(wxMenuEvent& event)
{
    savedStatusText.clear();
    UpdateStatusBar();
    event.Skip();
}
