/*
 * Ties the window to its session: commands for opening, saving and reverting go to session, and
 * the On... methods bring pages, dialogs, title and status bar into line with the document it
 * holds. OnGenomeReplacing makes the holders of the outgoing genome let go of it, and
 * OnGenomeReplaced gives them the new one and rebuilds the dialog cache. Gene positions requested
 * ahead of a load wait in two fields, where -1 means none, until OnOpenEnded runs or drops them.
 */
#include "ui/mainwindow/MainWindow.h"

#include <wx/filename.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DialogCacheManager.h"
#include "ui/GeneticErrorsDialog.h"
#include "ui/SettingsView.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/dialogs/NotesViewerDialog.h"
#include "ui/mainwindow/GenomeLoadProgressDialog.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/PreferencesCommands.h"
#include "ui/pages/BasePanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "undo/CommandHistory.h"
#include "view/pages/PanelLayout.h"

void MainWindow::OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName)
{
    session.OpenFile({PathBytes(path), isLiveGenome, PathBytes(genomeName), CaptionSettings()});
}

void MainWindow::LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName)
{
    session.LoadGenome({PathBytes(path), isLiveGenome, PathBytes(requestedGenomeName), CaptionSettings()});
}

bool MainWindow::IsShowingFile(const wxString& path, const wxString& genomeName) const
{
    return DocumentShowsFile(session.Document(), path, genomeName);
}

bool MainWindow::RaiseWindowShowing(const wxString& path, const wxString& genomeName)
{
    // A file this window shows itself gives false, so the caller goes on here instead of raising
    // some other window.
    if (IsShowingFile(path, genomeName))
        return false;
    if (MainWindow* window = OtherWindowShowing(path, genomeName))
    {
        window->Raise();
        if (!IsShown())
        {
            // Made for a file another window shows: it has no genome to lose, so it goes, even
            // while a close request would be refused.
            CallAfter(
                [this]
                {
                    // This runs later from the event loop, once the calls still using the window
                    // have returned. A genome may have arrived by then, and in that case the
                    // window takes the ordinary close, which can be refused.
                    if (GetGenome())
                    {
                        Close(false);
                        return;
                    }
                    // The window leaves the application's list before Destroy, so later walks over
                    // that list don't meet it.
                    if (auto* application = Application())
                        application->RemoveMainWindow(this);
                    Destroy();
                });
        }
        return true;
    }
    return false;
}

MainWindow* MainWindow::OtherWindowShowing(const wxString& path, const wxString& genomeName) const
{
    ApplicationServices* app = Application();
    if (!app)
        return nullptr;
    for (MainWindow* window : app->GetMainWindows())
    {
        if (window != this && window->IsShowingFile(path, genomeName))
            return window;
    }
    return nullptr;
}

QuestionWindow MainWindow::MakeQuestionWindow()
{
    // The callbacks capture this window, so the QuestionWindow must not outlive it. Settings, game
    // and other windows are looked up at the time of each question, not when the object is made.
    return {*this,
            [this] { return GetSettings(); },
            [this] { return GetShownGame(); },
            [this](const std::string& path) -> std::optional<OtherWindow>
            {
                // The empty genome name means that only the path is known here.
                if (const MainWindow* other = OtherWindowShowing(wxString::FromUTF8(path), wxString()))
                    return OtherWindow{other->GetWindowNumber(), PathBytes(other->GetTitle())};
                return std::nullopt;
            },
            [this](const std::string& path, const std::string& genomeName)
            { return RaiseWindowShowing(wxString::FromUTF8(path), wxString::FromUTF8(genomeName)); },
            [this] { return IsAutoSaveAllowed(); }};
}

std::optional<int> MainWindow::GetShownGame() const
{
    const Genome* genome = GetGenome();
    // The game selected on the cover page wins over the version stored in the genome. Without a
    // cover page, a missing genome or a genome without a version gives nullopt.
    if (pages->Cover())
        return pages->Cover()->GetSelectedGame();
    if (genome && genome->GetGameVersion())
        return genome->GetGameVersion()->GetVersionNumber();
    return std::nullopt;
}

wxString MainWindow::GenomeDialogStartFolder() const
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return {};
    // The order of preference is the folder last opened from, then the genetics folder of the
    // shown game, then the first genetics folder available. Without settings the result is empty.
    if (!preferences->lastOpenFolder.empty())
        return wxString::FromUTF8(preferences->lastOpenFolder);
    if (const std::optional<int> game = GetShownGame())
        return wxString::FromUTF8(preferences->GetGeneticsFolder(*game));
    return wxString::FromUTF8(preferences->GetFirstAvailableGeneticsFolder());
}

wxString MainWindow::ChooseGenomeFileToOpen()
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Open Genome File";
    choice.folder = GenomeDialogStartFolder();
    choice.wildcard = GenomeFileWildcard();
    const wxString chosen = GetPrompt().ChooseFile(choice);
    // Cancelling gives an empty path and keeps the remembered folder. The volume flag keeps the
    // drive on Windows: C:\Genetics\a.gen is remembered as C:\Genetics, not \Genetics.
    if (SettingsView* preferences = GetSettings(); preferences && !chosen.empty())
        preferences->lastOpenFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    return chosen;
}

void MainWindow::OnFileNewWindow(wxCommandEvent&)
{
    if (ApplicationServices* app = Application())
        app->OpenWindow(wxString(), false);
}

void MainWindow::OnFileOpen(wxCommandEvent&)
{
    const wxString path = ChooseGenomeFileToOpen();
    if (!path.empty())
        OpenFile(path, false, wxString());
}

void MainWindow::OnFileExit(wxCommandEvent&)
{
    if (!Application())
    {
        Close(false);
        return;
    }
    // Closing windows can change wxTopLevelWindows, so the loop walks a copy.
    std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows)
    {
        // Close(false) lets a window refuse, for example over unsaved changes. The loop then still
        // asks the remaining windows.
        if (window->IsShown())
            window->Close(false);
    }
}

void MainWindow::OnFileCloseWindow(wxCommandEvent&)
{
    // The gene dialogs close one a command before the window does.
    for (const PanelKind kind : {PanelKind::GeneEditor, PanelKind::Brain, PanelKind::OrganView})
    {
        // The pages are tried in this fixed order, and the first one that closes a dialog ends the
        // command. The window itself closes only when none of the three had a dialog to close.
        if (wxWindow* page = GetPage(kind); page && CloseTopmostPanelDialog(page))
            return;
    }
    Close(false);
}

void MainWindow::OnFileRevert(wxCommandEvent&)
{
    session.Revert(CaptionSettings());
}

void MainWindow::CloseGeneDialogs()
{
    geneDialogManager->CloseAll();
    brainDialogManager->CloseAll();
}

void MainWindow::CloseToolWindows()
{
    CloseGeneDialogs();
    // Windows that work on this genome alone, as the new gene dialogs and the notes viewers do; the
    // map, crossover and library windows follow the next genome instead.
    std::vector<wxWindow*> owned;
    // Matches are collected first and destroyed in a second loop, because Destroy may alter the
    // list being walked.
    for (wxWindow* topLevel : wxTopLevelWindows)
    {
        // The parent test spares the same kinds of dialog when they belong to another main window.
        if ((dynamic_cast<NewGeneDialog*>(topLevel) || dynamic_cast<NotesViewerDialog*>(topLevel) ||
             dynamic_cast<AllGeneDetailsWindow*>(topLevel)) &&
            topLevel->GetParent() && wxGetTopLevelParent(topLevel->GetParent()) == this)
            owned.push_back(topLevel);
    }
    for (wxWindow* window : owned)
        window->Destroy();
}

void MainWindow::ResetDeferredRefresh()
{
    // Clears each holder of the genome pointer: cache, pages and both dialog managers. The
    // managers themselves stay and take the next genome through SetGenome.
    if (dialogCacheManager)
        dialogCacheManager->Clear();
    pages->ResetGenome();
    brainDialogManager->SetGenome(nullptr);
    geneDialogManager->SetGenome(nullptr);
}

void MainWindow::OnGenomeReplacing()
{
    // Dialogs close while their managers still know the genome; only then is the pointer taken
    // from the managers and the pages.
    CloseToolWindows();
    ResetDeferredRefresh();
    // From here until RebuildDialogCache the pointer is null, which is why the cache methods test
    // it before use.
    dialogCacheManager.reset();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
}

void MainWindow::OnGenomeReplaced(GenomeArrival arrival)
{
    Genome* genome = GetGenome();
    if (chromosomeMapDialog)
        chromosomeMapDialog->SetGenome(genome);
    brainDialogManager->SetGenome(genome);
    geneDialogManager->SetGenome(genome);
    if (crossoverWindow)
        crossoverWindow->SetGenome(genome);
    // A recovered genome gets a new recovery set at once. If that does not happen, an automatic
    // save is scheduled so the recovered work does not depend on the old set alone.
    if (arrival == GenomeArrival::Recovered && !session.ReplaceRecoveredSet(IsAutoSaveAllowed()))
        session.ScheduleAutoSave();
    // A new genome has no file to remember; an untitled recovery none either, a live genome none to
    // reopen.
    if (arrival != GenomeArrival::Created)
        RememberInRecentFiles();
    UpdateTitle();
    UpdateStatusBar();
    RebuildDialogCache();
    ApplyPanelLayout();
    SetGenomeOnPanels();
}

void MainWindow::OnRevertStarting()
{
    CloseGeneDialogs();
}

void MainWindow::OnLoadStarted()
{
    // The dialog lives from here to OnLoadSettled, whose reset does nothing if no load had
    // started.
    progressDialog = std::make_unique<GenomeLoadProgressDialog>(this);
}

void MainWindow::OnLoadSettled()
{
    progressDialog.reset();
}

void MainWindow::OnOpenEnded(bool genomeShown)
{
    // Positions meant for a genome that never appeared must not be applied to the next one opened.
    if (!genomeShown)
    {
        SetPendingGenePositions(-1, -1);
        return;
    }
    RunPendingGeneRequests();
    menuBar->RecentFiles().Refresh();
}

void MainWindow::RebuildDialogCache()
{
    dialogCacheManager = std::make_unique<DialogCacheManager>();
    dialogCacheManager->Initialize(GetGenome());
    // The callback keeps this bare pointer, so the gene dialog manager has to stay alive for as
    // long as the cache manager can call it.
    GeneDialogManager* dialogs = geneDialogManager.get();
    dialogCacheManager->SetDialogRefresh([dialogs] { dialogs->RefreshAllContexts(); });
}

void MainWindow::RunPendingGeneRequests()
{
    // Both positions are copied and cleared before anything acts on them, so one request is not
    // carried out twice.
    const int select = pendingSelectGenePosition;
    const int open = pendingOpenGenePosition;
    pendingSelectGenePosition = -1;
    pendingOpenGenePosition = -1;
    // Position 0 is a valid gene, hence >= 0. With select 4 and open 7, the editor page is shown,
    // gene 4 is selected and gene 7 opens afterwards; with open 7 alone, its editor opens without
    // a change of page.
    if (select >= 0)
    {
        ShowGeneEditorPage();
        if (pages->GeneEditor())
            pages->GeneEditor()->GoToGeneNumber(select);
        if (open >= 0)
            CallAfter([this, open] { OpenGeneAfterLoad(open, true); });
        return;
    }
    if (open >= 0)
    {
        CallAfter([this, open] { OpenGeneAfterLoad(open, false); });
        return;
    }
    // The error report comes up only when no gene was asked for, so it does not cover the gene the
    // user wanted to see.
    SettingsView* preferences = GetSettings();
    if (GetGenome() && GetGenome()->GetGeneticErrors().GetTotalCount() > 0 && preferences &&
        preferences->showMutationReportAfterLoad)
        ShowGeneticErrors();
}

void MainWindow::OpenGeneAfterLoad(int position, bool showPage)
{
    Genome* genome = GetGenome();
    // The call was queued, so the genome may have changed since and the position is checked
    // afresh. With 10 genes, 9 is the last position accepted; negatives are refused before the
    // cast.
    if (!genome || position < 0 || static_cast<std::size_t>(position) >= genome->GetGeneCount() ||
        !pages->GeneEditor())
        return;
    Gene* gene = genome->GetGene(static_cast<std::size_t>(position));
    if (!gene)
        return;
    if (showPage)
        ShowGeneEditorPage();
    pages->GeneEditor()->OpenGeneEditor(gene);
}

bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    return session.ConfirmDiscard(PathBytes(question), WritesCaptions(GetSettings()));
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(session.Document().IsSaveAllowed());
}

void MainWindow::OnSave(wxCommandEvent&)
{
    session.Save(WritesCaptions(GetSettings()));
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    if (GetGenome())
        session.SaveAs(WritesCaptions(GetSettings()));
}

CaptionChoices MainWindow::CaptionSettings() const
{
    const SettingsView* preferences = GetSettings();
    // Without settings the default choices apply.
    return preferences ? CaptionChoicesOf(*preferences) : CaptionChoices();
}

void MainWindow::OnDocumentStateChanged()
{
    UpdateTitle();
    UpdateStatusBar();
}

void MainWindow::OnSaveFinished()
{
    RememberInRecentFiles();
    // Captions the save could not write are still unsaved: their recovery copy follows the file.
    if (session.Document().IsModified())
        session.ScheduleAutoSave();
}

void MainWindow::RememberInRecentFiles()
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
    // A document that belongs in the list is added. Otherwise KeepOutOfRecentFiles works on the
    // list, and when it returns false there is nothing to save or to refresh in the windows.
    if (session.Document().BelongsInRecentFiles())
        preferences->AddRecentFile(session.Document().GetShownPath());
    else if (!session.Document().KeepOutOfRecentFiles(preferences->recentFiles))
        return;
    preferences->Save();
    RefreshEveryWindowsRecentFiles();
}

void MainWindow::SetLiveMoniker(const std::string& moniker, int game)
{
    session.SetLiveMoniker(moniker, game);
}

void MainWindow::MarkLiveGenome()
{
    // A plain open may have put the file in Recent Files, which would reopen it writable.
    if (session.MarkLiveGenome())
        RememberInRecentFiles();
}

bool MainWindow::IsAutoSaveAllowed() const
{
    const SettingsView* preferences = GetSettings();
    // A window being deleted starts no further automatic saves, whatever the setting says, and
    // missing settings count as switched off.
    return !IsBeingDeleted() && preferences && preferences->autoRecoveryEnabled;
}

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
    // Field 0 describes the document and field 1 the genetic errors. OnStatusBarLeftDown relies on
    // that position, so the two must change together.
    statusBar->SetStatusText(FormatDocumentStatus(genome, GetFilePath()), 0);
    statusBar->SetStatusText(
        genome ? FormatGeneticErrorStatus(genome->GetGeneticErrors().GetTotalCount()) : wxString(), 1);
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
        // Fields that don't contain the click are passed over. The first that does ends the
        // search, and only field 1 with at least one error opens the report.
        if (!statusBar->GetFieldRect(field, rectangle) || !rectangle.Contains(event.GetPosition()))
            continue;
        if (field == 1 && GetGenome() && GetGenome()->GetGeneticErrors().GetTotalCount() > 0)
            ShowGeneticErrors();
        break;
    }
    // Skip lets the status bar's normal mouse handling run as well.
    event.Skip();
}

void MainWindow::ShowGeneticErrors()
{
    Genome* genome = GetGenome();
    // Checked here too, so a call without a genome or without errors shows no empty dialog.
    if (!genome || genome->GetGeneticErrors().GetTotalCount() <= 0)
        return;
    GeneticErrorsDialog dialog(this, genome->GetGeneticErrors());
    GetPrompt().ShowModalDialog(dialog);
}
