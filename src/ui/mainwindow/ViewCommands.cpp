/*
 * Carries out the View menu's commands and keeps what is on screen in step with the game the
 * genome is checked for. Changing that game analyses the genome again and then refreshes the gene
 * dialogs, the map, the pages and the status bar in turn. The chromosome map is found through a
 * pointer slot shared with the genome window, while notes viewers are not tracked.
 */
#include "ui/mainwindow/ViewCommands.h"

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/NotesViewerDialog.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"

ViewCommands::ViewCommands(PageHost& host, GenomePages& pages, ChromosomeMapDialog*& chromosomeMap)
    : host(host), pages(pages), chromosomeMap(chromosomeMap)
{
    wxWindow& frame = *host.GetFrame();
    frame.Bind(wxEVT_MENU, &ViewCommands::OnTargetGame, this, IdViewTargetGameFirst, IdViewTargetGameLast);
    frame.Bind(wxEVT_UPDATE_UI, &ViewCommands::OnUpdateTargetGame, this, IdViewTargetGameFirst,
               IdViewTargetGameLast);
    frame.Bind(wxEVT_MENU, &ViewCommands::OnChromosomeMap, this, IdViewChromosomeMap);
    frame.Bind(wxEVT_MENU, &ViewCommands::OnAllNotes, this, IdViewAllNotes);
}

// The menu ids run in the order of the game numbers: the first id plus 1 gives 1, plus 2 gives 2,
// and any other id gives 0.
void ViewCommands::OnTargetGame(wxCommandEvent& event)
{
    host.SetTargetGame(event.GetId() == IdViewTargetGameFirst + 1   ? 1
                       : event.GetId() == IdViewTargetGameFirst + 2 ? 2
                                                                    : 0);
}

// Only a genome of version 3 has a choice of game. For others, or with no genome, the items are
// disabled and unchecked, and the test on enabled also keeps a null genome from being read. With
// target 2, the item at the first id plus 2 is checked.
void ViewCommands::OnUpdateTargetGame(wxUpdateUIEvent& event)
{
    const Genome* genome = host.GetDocument().GetGenome();
    const bool enabled =
        genome && genome->GetGameVersion() && genome->GetGameVersion()->GetVersionNumber() == 3;
    event.Enable(enabled);
    event.Check(enabled &&
                static_cast<int>(genome->GetTargetGame()) == event.GetId() - IdViewTargetGameFirst);
}

void ViewCommands::SetTargetGame(int target)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome || static_cast<int>(genome->GetTargetGame()) == target)
        return;
    // The target is set before the analysis, which is handed the genome's present errors and whose
    // list is then stored. The views are refreshed last, so that they read the new results.
    genome->SetTargetGame(static_cast<TargetGame>(target));
    GeneticErrorList errors = genome->GetGeneticErrors();
    genome->AnalyseSavedGenome(errors);
    genome->SetGeneticErrors(std::move(errors));
    host.GetGeneDialogs()->RefreshAllContexts();
    if (chromosomeMap)
        chromosomeMap->OnGenomeChanged(genome);
    pages.RefreshAfterGenomeChange();
    host.UpdateStatusBar();
    // Asked after the pages' refresh: the list is rebuilt here only if it is still stale by then.
    if (GeneEditorPanel* list = host.GetGeneList(); list && list->IsStale())
        list->RebuildGeneList(false);
}

void ViewCommands::OnChromosomeMap(wxCommandEvent&)
{
    host.ShowChromosomeMap();
}

void ViewCommands::ShowChromosomeMap()
{
    Genome* genome = host.GetDocument().GetGenome();
    // An open map is brought up to date and to the front whatever the genome holds; the test for
    // genes guards only a new map.
    if (ChromosomeMapDialog* map = chromosomeMap)
    {
        map->RefreshIfStale();
        map->Show();
        map->Raise();
        map->SetFocus();
        return;
    }
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "Chromosome Map", "Open a genome that contains genes.",
                       PromptIcon::Information);
        return;
    }
    auto* map = new ChromosomeMapDialog(host.GetFrame(), genome);
    chromosomeMap = map;
    // Both handlers capture what the members refer to, the host and the window's slot, and not
    // this object. Emptying the slot on closing lets the next call open a new map instead of using
    // a destroyed one.
    map->SetShowGeneHandler([&owner = host](std::size_t position) { owner.ShowGeneAt(position); });
    map->SetClosedHandler([&slot = chromosomeMap] { slot = nullptr; });
    map->Show();
}

void ViewCommands::OnAllNotes(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "View All Notes", "Open a genome that contains genes.",
                       PromptIcon::Information);
        return;
    }
    (new NotesViewerDialog(host.GetFrame(), genome, &host))->Show();
}
