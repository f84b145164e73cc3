/*
 * Small window helpers that answer which notebook page is shown and pass cache work to a
 * dialogCacheManager, which may be null at times.
 */
#include <wx/notebook.h>

#include "model/Genome.h"
#include "ui/DialogCacheManager.h"
#include "ui/SettingsView.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PreferencesCommands.h"
#include "undo/CommandHistory.h"

wxWindow* MainWindow::GetShownPage() const
{
    const int selection = notebook->GetSelection();
    // wxNOT_FOUND is -1, which the cast would turn into a huge index, so it is answered with null
    // first.
    return selection == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selection));
}

void MainWindow::ShowGeneEditorPage()
{
    pages->ShowPage(PanelKind::GeneEditor);
}

void MainWindow::CrossoverWindowClosed(CrossoverWindow* window)
{
    // A closing window that is no longer the current one leaves the pointer alone.
    if (crossoverWindow == window)
        crossoverWindow = nullptr;
}

void MainWindow::InvalidateNameCaches()
{
    if (dialogCacheManager)
        dialogCacheManager->InvalidateNameCaches();
}

void MainWindow::RebuildDialogCaches()
{
    if (dialogCacheManager && GetGenome())
        dialogCacheManager->RebuildGenomeCaches();
}
