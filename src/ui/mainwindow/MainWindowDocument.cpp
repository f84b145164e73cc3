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
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/PreferencesCommands.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "undo/CommandHistory.h"

void MainWindow::OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName)
{
    opener.OpenFile(path, isLiveGenome, genomeName);
}

void MainWindow::LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName)
{
    opener.LoadGenome(path, isLiveGenome, requestedGenomeName);
}

bool MainWindow::IsShowingFile(const wxString& path, const wxString& genomeName) const
{
    return DocumentShowsFile(session.Document(), path, genomeName);
}

bool MainWindow::RaiseWindowShowing(const wxString& path, const wxString& genomeName)
{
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
                    if (GetGenome())
                    {
                        Close(false);
                        return;
                    }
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

std::optional<int> MainWindow::GetShownGame() const
{
    const Genome* genome = GetGenome();
    if (pages->Cover())
        return pages->Cover()->GetSelectedGame();
    if (genome && genome->GetGameVersion())
        return genome->GetGameVersion()->GetVersionNumber();
    return std::nullopt;
}

wxString MainWindow::ChooseGenomeFileToOpen()
{
    return opener.ChooseGenomeFileToOpen();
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
    std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows)
    {
        if (window->IsShown())
            window->Close(false);
    }
}

void MainWindow::OnFileCloseWindow(wxCommandEvent&)
{
    Close(false);
}

void MainWindow::OnFileRevert(wxCommandEvent&)
{
    opener.Revert();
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
    for (wxWindow* topLevel : wxTopLevelWindows)
    {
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
    if (dialogCacheManager)
        dialogCacheManager->Clear();
    pages->ResetGenome();
    brainDialogManager->SetGenome(nullptr);
    geneDialogManager->SetGenome(nullptr);
}

void MainWindow::OnGenomeReplacing()
{
    CloseToolWindows();
    ResetDeferredRefresh();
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
    if (arrival == GenomeArrival::Recovered)
        ReplaceRecoveredSet();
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

void MainWindow::TakeLoadedGenome(GenomeLoadResult& result)
{
    SettingsView* preferences = GetSettings();
    session.ReplaceWithLoadedGenome(result, preferences ? CaptionChoicesOf(*preferences) : CaptionChoices());
    opener.CloseProgressDialog();

    if (!result.readerNotes.empty())
    {
        wxString notes;
        for (const std::string& note : result.readerNotes)
        {
            if (!notes.empty())
                notes << "\n\n";
            notes << wxString::FromUTF8(note);
        }
        PromptMessage message;
        message.parent = this;
        message.caption = "Genome Notes";
        message.text = notes;
        message.icon = PromptIcon::Information;
        GetPrompt().ShowMessage(message);
    }
    RunPendingGeneRequests();
    menuBar->RecentFiles().Refresh();
}

void MainWindow::RebuildDialogCache()
{
    dialogCacheManager = std::make_unique<DialogCacheManager>();
    dialogCacheManager->Initialize(GetGenome());
    GeneDialogManager* dialogs = geneDialogManager.get();
    dialogCacheManager->SetDialogRefresh([dialogs] { dialogs->RefreshAllContexts(); });
}

void MainWindow::RunPendingGeneRequests()
{
    const int select = pendingSelectGenePosition;
    const int open = pendingOpenGenePosition;
    pendingSelectGenePosition = -1;
    pendingOpenGenePosition = -1;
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
    SettingsView* preferences = GetSettings();
    if (GetGenome() && GetGenome()->GetGeneticErrors().GetTotalCount() > 0 && preferences &&
        preferences->showMutationReportAfterLoad)
        ShowGeneticErrors();
}

void MainWindow::OpenGeneAfterLoad(int position, bool showPage)
{
    Genome* genome = GetGenome();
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
        TriggerAutoSave();
}

void MainWindow::RememberInRecentFiles()
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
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
    return !IsBeingDeleted() && preferences && preferences->autoRecoveryEnabled;
}

void MainWindow::RunAutoSave()
{
    autoSavePending = false;
    session.RunAutoSave(IsAutoSaveAllowed());
}

void MainWindow::ReplaceRecoveredSet()
{
    const bool allowed = IsAutoSaveAllowed();
    autoSavePending = false;
    if (!session.ReplaceRecoveredSet(allowed))
        TriggerAutoSave();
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
    statusBar->SetStatusText(FormatDocumentStatus(genome, GetFilePath()), 0);
    statusBar->SetStatusText(
        genome ? FormatGeneticErrorStatus(genome->GetGeneticErrors().GetTotalCount()) : wxString(), 1);
}

void MainWindow::OnGenomeEdited()
{
    RefreshWindowAfterEdit(&editHost);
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
