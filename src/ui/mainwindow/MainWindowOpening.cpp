#include <wx/app.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DialogCacheManager.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/SettingsView.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/dialogs/NotesViewerDialog.h"
#include "ui/mainwindow/GenomeLoadProgressDialog.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "undo/CommandHistory.h"
#include "view/ContainerGenomeSource.h"

void MainWindow::AbandonLoad()
{
    session.EndLoad();
}

void MainWindow::OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName)
{
    if (path.empty())
        return;
    if (!genomeName.empty())
    {
        if (RaiseWindowShowing(path, genomeName))
            return;
    }
    else if (!IsMultiGenomeContainer(path) && RaiseWindowShowing(path, wxString()))
    {
        return;
    }
    if (!ConfirmDiscardChanges("Save changes to the current genome first?"))
    {
        SetPendingGenePositions(-1, -1);
        return;
    }
    LoadGenome(path, isLiveGenome, genomeName);
}

void MainWindow::LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName)
{
    if (!session.Loader().Begin(PathBytes(path), isLiveGenome))
        return;
    if (!IsMultiGenomeContainer(path) && RaiseWindowShowing(path, wxString()))
    {
        AbandonLoad();
        return;
    }
    if (!wxFileExists(path))
    {
        ShowMessageBox(nullptr, "File Not Found", "File does not exist: " + path, PromptIcon::Error);
        AbandonLoad();
        SetPendingGenePositions(-1, -1);
        return;
    }
    session.JoinAutoSave();
    if (!IsMultiGenomeContainer(path) && OfferRecovery(path, wxString()))
        return;

    if (IsMultiGenomeContainer(path))
        LoadFromMultiGenomeContainer(path, requestedGenomeName);
    else
        session.Loader().Start(PathBytes(path), PathBytes(path), false, std::string(), std::string());
}

void MainWindow::LoadFromMultiGenomeContainer(const wxString& path, const wxString& requestedName)
{
    const ContainerListing listing = session.Loader().ListContainerGenomes(PathBytes(path));
    if (ShowLoadProblem(listing.problem))
        return;
    std::string chosen;
    if (!ChooseGenomeInContainer(listing.names, requestedName,
                                 HasEndingIgnoringCase(path, ".egg") ? "Select Genome from Egg" : "",
                                 chosen) ||
        RaiseWindowShowing(path, wxString::FromUTF8(chosen)))
    {
        AbandonLoad();
        return;
    }
    session.Loader().ChooseContainerGenome(PathBytes(path), chosen);
    if (OfferRecovery(path, wxString::FromUTF8(chosen)))
        return;
    ShowLoadProblem(session.Loader().StartContainerLoad());
}

bool MainWindow::ShowLoadProblem(const std::optional<LoadProblem>& problem)
{
    if (!problem)
        return false;
    ShowMessageBox(nullptr, wxString::FromUTF8(problem->caption), wxString::FromUTF8(problem->text),
                   problem->warning ? PromptIcon::Warning : PromptIcon::Error);
    AbandonLoad();
    return true;
}

bool MainWindow::ChooseGenomeInContainer(const std::vector<std::string>& names, const wxString& requestedName,
                                         const wxString& title, std::string& chosen)
{
    if (!requestedName.empty())
    {
        chosen = PathBytes(requestedName);
        if (std::find(names.begin(), names.end(), chosen) != names.end())
            return true;
        ShowMessageBox(this, "Genome Not Found", "The file no longer holds the genome " + requestedName + ".",
                       PromptIcon::Error);
        return false;
    }
    if (names.size() == 1)
    {
        chosen = names.front();
        return true;
    }
    SelectGenomeFileDialog dialog(this, names);
    if (!title.empty())
        dialog.SetTitle(title);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return false;
    chosen = dialog.GetChosenName();
    return !chosen.empty();
}

bool MainWindow::IsShowingFile(const wxString& path, const wxString& genomeName) const
{
    const wxString shown = wxString::FromUTF8(session.Document().GetShownPath());
    if (shown.empty() || path.empty())
        return false;
    if (!wxFileName(shown).SameAs(wxFileName(path)))
        return false;
    return !IsMultiGenomeContainer(shown) || ContainerGenomeName() == genomeName;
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

wxString MainWindow::GenomeDialogStartFolder() const
{
    const Genome* genome = GetGenome();
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return {};
    if (!preferences->lastOpenFolder.empty())
        return wxString::FromUTF8(preferences->lastOpenFolder);
    if (coverPage)
        return wxString::FromUTF8(preferences->GetGeneticsFolder(coverPage->GetSelectedGame()));
    if (genome && genome->GetGameVersion())
        return wxString::FromUTF8(
            preferences->GetGeneticsFolder(genome->GetGameVersion()->GetVersionNumber()));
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
    if (SettingsView* preferences = GetSettings(); preferences && !chosen.empty())
        preferences->lastOpenFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    return chosen;
}

void MainWindow::OnFileNewWindow(wxCommandEvent&)
{
    if (ApplicationServices* app = Application())
        app->OpenWindow(wxString(), false);
}

void MainWindow::OpenInNewWindow(const wxString& path, bool isLiveGenome)
{
    if (ApplicationServices* app = Application())
        app->OpenWindow(path, isLiveGenome);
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
    if (session.Document().GetFilePath().empty())
    {
        ShowMessageBox(this, "Cannot Revert", "This genome has not been saved to a file yet.",
                       PromptIcon::Information);
        return;
    }
    if (!wxFileExists(GetFilePath()))
    {
        ShowMessageBox(this, "Cannot Revert", "The original file no longer exists:\n" + GetFilePath(),
                       PromptIcon::Error);
        return;
    }
    PromptMessage question;
    question.parent = this;
    question.caption = "Revert to Saved";
    question.text = "Discard all unsaved changes and reload the genome from disk?\n\nThis cannot be undone.";
    question.icon = PromptIcon::Warning;
    question.buttons = PromptButtons::YesNo;
    question.noIsDefault = true;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    geneDialogManager->CloseAll();
    brainDialogManager->CloseAll();
    session.History()->Clear();
    session.DeleteAutoSaveFiles();
    if (GetGenome())
        session.Loader().KeepTargetGame(GetGenome()->GetTargetGame());
    LoadGenome(GetFilePath(), session.Document().IsLiveGenome(), ContainerGenomeName());
}

void MainWindow::OnGenomeLoadStarting()
{
    loadProgressDialog = std::make_unique<GenomeLoadProgressDialog>(this);
}

void MainWindow::OnGenomeLoadException(GenomeLoadFailure failure)
{
    loadProgressDialog.reset();
    RemoveLoadTemporaries(failure.temporaryGenomeFile, failure.temporaryCaptionFile);
    if (wxTheApp && wxTheApp->IsScheduledForDestruction(this))
        return;
    ShowMessageBox(nullptr, "Error",
                   wxString::FromUTF8(failure.message.value_or("Unknown error loading genome")),
                   PromptIcon::Error);
    FinishLoad();
}

void MainWindow::FinishLoad()
{
    session.EndLoad();
    SetPendingGenePositions(-1, -1);
}

void MainWindow::OnGenomeLoaded(GenomeLoadResult result)
{
    const auto removeTemporaries = [&result]
    { RemoveLoadTemporaries(result.temporaryGenomeFile, result.temporaryCaptionFile); };
    if (wxTheApp && wxTheApp->IsScheduledForDestruction(this))
    {
        loadProgressDialog.reset();
        removeTemporaries();
        return;
    }
    if (!result.succeeded)
    {
        loadProgressDialog.reset();
        removeTemporaries();
        ShowMessageBox(this, "Load Error", wxString::FromUTF8(FormatLoadErrorText(result)),
                       PromptIcon::Error);
        FinishLoad();
        return;
    }
    wxString failure;
    try
    {
        InstallLoadedGenome(result);
    }
    catch (const std::exception& error)
    {
        failure = "Failed to open the loaded genome: " + FromEightBitText(error.what());
    }
    catch (...)
    {
        failure = "Failed to open the loaded genome.";
    }
    if (!failure.empty())
    {
        // Whatever step failed, the user gets the window back.
        loadProgressDialog.reset();
        removeTemporaries();
        ShowMessageBox(nullptr, "Error", failure, PromptIcon::Error);
    }
    FinishLoad();
}

void MainWindow::CloseToolWindows()
{
    geneDialogManager->CloseAll();
    brainDialogManager->CloseAll();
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
    if (refreshTimer)
        refreshTimer->Stop();
    refreshQueue.clear();
    if (dialogCacheManager)
        dialogCacheManager->Clear();
    for (PanelKind kind : {PanelKind::Cover, PanelKind::Genotype, PanelKind::Brain, PanelKind::GeneEditor,
                           PanelKind::OrganView, PanelKind::Biochemistry, PanelKind::Poses,
                           PanelKind::Variables, PanelKind::Export})
    {
        if (BasePanel* page = GetBasePage(kind))
            page->ResetGenome(nullptr);
    }
    if (neurologyPage)
        neurologyPage->SetGenome(nullptr);
    brainDialogManager->SetGenome(nullptr);
    geneDialogManager->SetGenome(nullptr);
}

void MainWindow::InstallLoadedGenome(GenomeLoadResult& result)
{
    // The outgoing document's recovery set goes once the new genome is here; a recovered set
    // stays until its replacement is written.
    session.DeleteAutoSaveFiles();
    CloseToolWindows();
    ResetDeferredRefresh();
    dialogCacheManager.reset();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
    Genome* genome = &session.InstallLoadedGenome(result);
    if (chromosomeMapDialog)
        chromosomeMapDialog->SetGenome(genome);
    brainDialogManager->SetGenome(genome);
    geneDialogManager->SetGenome(genome);

    SettingsView* preferences = GetSettings();
    session.BindLoadedGenome(result, preferences && preferences->useDefaultCaptionFilesOnly);
    if (preferences)
    {
        useDefaultCaptionFilesOnly = preferences->useDefaultCaptionFilesOnly;
        useDefaultCaptionsAsFallback = preferences->useDefaultCaptionsAsFallback;
    }

    if (result.fromRecovery)
    {
        ReplaceRecoveredSet();
        UpdateTitle();
    }

    // An untitled recovery has no path to remember, a live genome none to reopen.
    RememberInRecentFiles();
    UpdateTitle();
    UpdateStatusBar();
    if (crossoverWindow)
        crossoverWindow->SetGenome(genome);

    session.LoadNeuronNames();

    RebuildDialogCache();

    ApplyPanelLayout();
    SetGenomeOnPanels();
    loadProgressDialog.reset();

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
    RefreshRecentFilesSubmenu(FindRecentFilesSubmenu());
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
        if (geneEditorPage)
            geneEditorPage->GoToGeneNumber(select);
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
        !geneEditorPage)
        return;
    Gene* gene = genome->GetGene(static_cast<std::size_t>(position));
    if (!gene)
        return;
    if (showPage)
        ShowGeneEditorPage();
    geneEditorPage->OpenGeneEditor(gene);
}
