#include <wx/statusbr.h>

#include "model/Genome.h"
#include "ui/GeneticErrorsDialog.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MainWindowTexts.h"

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
    if (chromosomeMapDialog)
        chromosomeMapDialog->OnGenomeChanged(GetGenome());
    pages->RefreshAfterGenomeChange();
}

void MainWindow::RefreshGeneLabels()
{
    UpdateStatusBar();
    if (chromosomeMapDialog)
        chromosomeMapDialog->OnGenomeChanged(GetGenome());
    pages->RefreshGeneLabels();
}

void MainWindow::SetGenomeOnPanels()
{
    pages->SetGenome(GetGenome());
    UpdateStatusBar();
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
