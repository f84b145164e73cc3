/*
 * Runs the commands that inspect the window's genome or open another window on it. Each handler
 * fetches the genome from the host's document when it is used, so a genome replaced since the last
 * command is picked up. Most refuse with a message when there is nothing to work on, and only
 * resetting headers goes through the document's command history. The crossover window is the one
 * that is kept and reused, through a pointer slot shared with the genome window.
 */
#include "ui/mainwindow/ToolCommands.h"

#include <utility>

#include <filesystem>

#include <wx/app.h>

#include "analysis/GenomeValidator.h"
#include "io/CaptionFileStorage.h"
#include "model/Genome.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/ValidationResultsDialog.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BulkHeaderEditDialog.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/CoverPanel.h"
#include "ui/worldmap/WorldMapWindow.h"
#include "undo/CommandHistory.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "view/GenomeCommandRules.h"
#include "view/pages/PanelLayout.h"

// The slot is held by reference, so a crossover window opened here is seen by the genome window,
// and the slot emptied there is seen here. The bindings keep this object's address, so it has to
// stay in place for as long as the frame can send these menu events.
ToolCommands::ToolCommands(PageHost& host, std::function<wxString()> genomeDialogStartFolder,
                           CrossoverWindow*& crossoverWindow)
    : host(host), genomeDialogStartFolder(std::move(genomeDialogStartFolder)),
      crossoverWindow(crossoverWindow)
{
    wxWindow& frame = *host.GetFrame();
    frame.Bind(wxEVT_MENU, &ToolCommands::OnLiveWorldMap, this, IdLiveWorldMap);
    frame.Bind(wxEVT_MENU, &ToolCommands::OnCompare, this, IdToolsCompare);
    frame.Bind(wxEVT_MENU, &ToolCommands::OnResetHeaders, this, IdToolsResetHeaders);
    frame.Bind(wxEVT_MENU, &ToolCommands::OnValidate, this, IdToolsValidate);
    frame.Bind(wxEVT_MENU, &ToolCommands::OnShowAllGeneDetails, this, IdToolsAllGeneDetails);
    // The menu asks the host instead of calling ShowCrossoverWindow directly. The empty path means
    // no partner file is given. Inside the lambda, this->host names the member, which the
    // constructor's parameter of the same name would otherwise hide.
    frame.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { this->host.ShowCrossoverWindow(wxString(), false); },
        IdToolsCrossover);
    frame.Bind(wxEVT_MENU, &ToolCommands::OnSaveDefaultCaptions, this, IdToolsSaveDefaultCaptions);
}

// Checks for genes, asks, creates the folder and only then writes; each failed step ends the
// command, so nothing is written before the user has agreed.
void ToolCommands::OnSaveDefaultCaptions(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "No Genome", "Open a genome first.", PromptIcon::Information);
        return;
    }
    const std::string species = SpeciesWord(*genome);
    PromptMessage question;
    question.caption = "Save Default Captions for Species";
    question.text = wxString::Format("Save these captions and notes as the default for %s?\n\nThis replaces "
                                     "any existing default for that species.",
                                     wxString::FromUTF8(species));
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    // A reflexive Enter must not replace the species' existing default captions, so No is the
    // preset answer.
    question.noIsDefault = true;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    const std::string path =
        DefaultCaptionFilePath(*genome, DataDirectoryManager::Instance().GetUserDataFolder());
    // The folder is taken from the finished path, so it is the one the file goes into. It has to
    // exist before the file is written.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!CreatePrivateFolders(folder))
    {
        ShowMessageBox(nullptr, "Error",
                       "Failed to create the folder for the default caption file:\n" +
                           wxString::FromUTF8(folder),
                       PromptIcon::Error);
        return;
    }
    // The new file takes the layout of the caption file the genome uses now, and holds the rule
    // notes as well as the annotations.
    if (SaveCaptionFile(genome->GetCaptionFile().GetLayout(), path, genome->GetGameVersion(),
                        genome->GetAnnotations(), &genome->GetRuleNotes()))
    {
        ShowMessageBox(nullptr, "Success",
                       "Default caption file saved successfully:\n" + wxString::FromUTF8(path),
                       PromptIcon::Information);
        host.UpdateStatusBar();
        return;
    }
    ShowMessageBox(nullptr, "Error", "Failed to save default caption file:\n" + wxString::FromUTF8(path),
                   PromptIcon::Error);
}

// Needs a genome in the window, though one without genes is accepted. An empty path from the file
// dialog means nothing was chosen, and the command ends without a message.
void ToolCommands::OnCompare(wxCommandEvent&)
{
    if (!host.GetDocument().GetGenome())
    {
        ShowMessageBox(nullptr, "No Genome Loaded", "Open a genome to start a comparison.",
                       PromptIcon::Information);
        return;
    }
    FileChoice choice;
    choice.parent = host.GetFrame();
    choice.message = "Choose genome to compare with";
    choice.folder = genomeDialogStartFolder();
    choice.wildcard = GenomeFileWildcard();
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (!chosen.empty())
        (new ComparisonWindow(host, chosen, false))->ShowUnlessClosed();
}

void ToolCommands::OnResetHeaders(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome)
        return;
    // Lists every gene's position, since the dialog and the operation both work on a list of
    // positions: a genome of three genes gives 0, 1, 2.
    std::vector<std::size_t> positions(genome->GetGeneCount());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    BulkHeaderEditDialog dialog(host.GetFrame(), positions, genome, true);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    // The operation is built from the dialog's values only after OK, and is run through the
    // document's history instead of changing the genome directly.
    ExecutePageCommand(*host.GetDocument().history,
                       std::make_unique<BulkHeaderEditOperation>(genome, positions, dialog.GetValues()),
                       host.GetFrame());
}

void ToolCommands::OnValidate(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "No Genome", "Open a genome first.", PromptIcon::Information);
        return;
    }
    // The list is made before the dialog and declared ahead of it, so it is still there when the
    // dialog is destroyed. The dialog shows the genome as it was at this moment.
    const ValidationIssueList issues = ValidateGenome(ValidationContext{genome});
    ValidationResultsDialog dialog(host.GetFrame(), issues);
    GetPrompt().ShowModalDialog(dialog);
}

void ToolCommands::OnShowAllGeneDetails(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "All Gene Details", "Open a genome that contains genes.",
                       PromptIcon::Information);
        return;
    }
    // The constructor does the filling, so the window may already be on its way out when new
    // returns. Showing it has to wait for the check below.
    auto* details = new AllGeneDetailsWindow(host.GetFrame(), genome, host.GetDocument().GetFilePath());
    // A fill cancelled in its progress dialog has already closed the window.
    if (!wxTheApp->IsScheduledForDestruction(details))
        details->Show();
}

void ToolCommands::OnLiveWorldMap(wxCommandEvent&)
{
    // Every use opens a window of its own, for the game the cover page follows.
    const auto* cover = dynamic_cast<const CoverPanel*>(host.GetPage(PanelKind::Cover));
    // The cast gives null both when there is no cover page and when the page is of another type;
    // the map then opens for game 3.
    auto* map = new WorldMapWindow(host.GetFrame(), cover ? cover->GetSelectedGame() : 3);
    map->Show();
    map->Raise();
}

// An open window is reused before the genome is looked at, so the check for genes applies only to
// a first opening. The genome is handed over only then as well: a later call changes the partner
// at most and brings the window forward.
void ToolCommands::ShowCrossoverWindow(const wxString& partnerPath, bool partnerOpenFlag)
{
    Genome* genome = host.GetDocument().GetGenome();
    CrossoverWindow* crossover = crossoverWindow;
    if (!crossover)
    {
        if (!genome || genome->GetGeneCount() == 0)
        {
            ShowMessageBox(nullptr, "No Genome Loaded", "Open a genome to run a crossover check.",
                           PromptIcon::Information);
            return;
        }
        crossover = new CrossoverWindow(&host);
        // Filling the slot is what makes the next call find this window instead of opening a
        // second one.
        crossoverWindow = crossover;
        crossover->SetGenome(genome);
    }
    // An empty path leaves the partner already chosen in an open window as it is.
    if (!partnerPath.empty())
        crossover->SetPartnerFile(partnerPath, partnerOpenFlag);
    crossover->Show();
    crossover->Raise();
}
