/*
 * Takes a genome from an open request to a filled window. OpenFile and LoadGenome deal with files
 * already shown, unsaved changes, recovery and containers; LoadGenomeInternal then reads on a
 * worker thread, which reports back through CallAfter to OnGenomeLoaded or OnGenomeLoadException.
 * LoadGenome claims loadInProgress, and AbandonLoad gives it back before the read starts,
 * FinishLoad after it. Choices made before the read travel in pendingLoad, which
 * InstallLoadedGenome uses to load captions and bind the document.
 */
#include <filesystem>
#include <fstream>
#include <system_error>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>

#include "io/CaptionFileStorage.h"
#include "io/GenomeNotesFiles.h"
#include "io/NeuronNamesFile.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/ContainerGenomeSource.h"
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
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "undo/CommandHistory.h"
#include "utils/DataDirectoryManager.h"
#include "view/AutoSave.h"

namespace
{

// The captions of a freshly loaded genome: from the caption file extracted beside it, from the
// caption block of its ".agents" container (read in memory), or beside its file or egg; the
// species' defaults where the settings ask for them.
void LoadDocumentCaptions(Genome& genome, const GenomeLoadResult& result, const PendingLoad& pending,
                          bool defaultCaptionsOnly)
{
    // An extracted caption file lies beside the extracted genome, so the lookup starts from
    // loadPath, the file actually read.
    if (!result.temporaryCaptionFile.empty())
    {
        LoadGenomeNotesFile(genome, PathBytes(result.loadPath));
        return;
    }
    if (HasEndingIgnoringCase(pending.containerPath, ".agents"))
    {
        // With default captions only, the container is not read at all. A container whose captions
        // can't be loaded takes the same fallback.
        if (defaultCaptionsOnly ||
            !LoadCaptionDataFromContainer(PathBytes(pending.containerPath),
                                          PathBytes(pending.containerGenomeName), genome))
            LoadGenomeNotesFile(genome, PathBytes(result.loadPath));
        return;
    }
    // displayPath is used here because an egg's genome is read from a temporary file, while its
    // captions lie beside the egg itself.
    LoadGenomeNotesFile(genome, GetEggParentCaptionPath(PathBytes(result.displayPath),
                                                        PathBytes(pending.containerGenomeName)));
}

} // namespace

// Ends a load that is given up before its thread starts. It leaves the pending gene positions
// alone; callers that must drop them do so themselves.
void MainWindow::AbandonLoad()
{
    document.ReleaseRecoveredSet();
    loadInProgress.store(false);
}

void MainWindow::OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName)
{
    if (path.empty())
        return;
    // A named genome can be looked up in the other windows right away. A container without a name
    // can't, since no genome is chosen yet; LoadFromMultiGenomeContainer makes that check after
    // the choice.
    if (!genomeName.empty())
    {
        if (RaiseWindowShowing(path, genomeName))
            return;
    }
    else if (!IsMultiGenomeContainer(path) && RaiseWindowShowing(path, wxString()))
    {
        return;
    }
    // If the user keeps the current genome, the gene positions meant for the new file are dropped
    // with the request.
    if (!ConfirmDiscardChanges("Save changes to the current genome first?"))
    {
        SetPendingGenePositions(-1, -1);
        return;
    }
    LoadGenome(path, isLiveGenome, genomeName);
}

void MainWindow::LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName)
{
    // Taken and cleared before the first early return, so the target game kept by a revert can't
    // reach a later, unrelated load.
    const std::optional<TargetGame> keepTargetGame = targetGameToKeep;
    targetGameToKeep.reset();
    // The exchange sets the flag and reads its old value in one step. A second request during a
    // load returns here and leaves the flag to the load that owns it.
    if (loadInProgress.exchange(true))
        return;
    // Checked here as well for callers that skip OpenFile. A revert passes, because a file shown
    // by this window itself doesn't count.
    if (!IsMultiGenomeContainer(path) && RaiseWindowShowing(path, wxString()))
    {
        AbandonLoad();
        return;
    }
    // Starting from an empty PendingLoad keeps container names and recovery paths of an earlier
    // load out of this one.
    pendingLoad = PendingLoad();
    pendingLoad.isLiveGenome = isLiveGenome;
    pendingLoad.keepTargetGame = keepTargetGame;
    // These files are read like plain genomes further down but are still recorded as containers
    // for the binding. The .agents and .egg files get their containerPath once a genome has been
    // chosen.
    if (HasEndingIgnoringCase(path, ".creature") || HasEndingIgnoringCase(path, ".exp") ||
        HasEndingIgnoringCase(path, ".exp2"))
        pendingLoad.containerPath = path;

    if (!wxFileExists(path))
    {
        ShowMessageBox(nullptr, "File Not Found", "File does not exist: " + path, PromptIcon::Error);
        AbandonLoad();
        SetPendingGenePositions(-1, -1);
        return;
    }
    // A recovery copy still being written must be complete before OfferRecovery looks at it.
    // Calling join on a thread that isn't joinable would throw, hence the test.
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    // True means recovery has dealt with the request and nothing more is loaded here. For
    // containers the question waits until the genome's name is known.
    if (!IsMultiGenomeContainer(path) && OfferRecovery(path, wxString()))
        return;

    if (HasEndingIgnoringCase(path, ".agents") || HasEndingIgnoringCase(path, ".egg"))
        LoadFromMultiGenomeContainer(path, requestedGenomeName, HasEndingIgnoringCase(path, ".egg"));
    else
        LoadGenomeInternal(path, path, false, wxString(), wxString());
}

// Lists the genomes, settles on one, copies it to a temporary file and loads that file under the
// container's path. Each failure along the way abandons the load, so the window can open another
// file.
void MainWindow::LoadFromMultiGenomeContainer(const wxString& path, const wxString& requestedName, bool egg)
{
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    const wxString kind = egg ? ".egg" : ".agents";
    std::string error;
    std::vector<std::string> names;
    // The conditional picks the listing function for the file type; both fill names, or error when
    // they return false.
    if (!(egg ? source.listEggGenomes : source.listAgentsGenomes)(error, PathBytes(path), names))
    {
        ShowMessageBox(nullptr, "Error", "Failed to read " + kind + " file: " + FromEightBitText(error),
                       PromptIcon::Error);
        AbandonLoad();
        return;
    }
    if (names.empty())
    {
        ShowMessageBox(nullptr, "No Genomes Found",
                       egg ? "No genomes found in this .egg file."
                           : "No genome files (.gen) found in this .agents file.",
                       PromptIcon::Warning);
        AbandonLoad();
        return;
    }
    std::string chosen;
    // The order matters: chosen is usable only after the first call succeeds, and the second needs
    // it to find a window already showing that very genome.
    if (!ChooseGenomeInContainer(names, requestedName, egg ? "Select Genome from Egg" : "", chosen) ||
        RaiseWindowShowing(path, wxString::FromUTF8(chosen)))
    {
        AbandonLoad();
        return;
    }
    // Both fields must be set before the load starts, since the caption lookup and the document
    // binding read them from pendingLoad.
    pendingLoad.containerPath = path;
    pendingLoad.containerGenomeName = wxString::FromUTF8(chosen);
    if (OfferRecovery(path, pendingLoad.containerGenomeName))
        return;
    ByteVector bytes;
    if (!(egg ? source.readEggGenome : source.readAgentsGenome)(error, PathBytes(path), chosen, bytes))
    {
        ShowMessageBox(nullptr, "Error",
                       "Failed to extract genome from " + kind + " file: " + FromEightBitText(error),
                       PromptIcon::Error);
        AbandonLoad();
        return;
    }
    wxString genomeFile;
    // On failure the message has been shown and the load abandoned already. On success genomeFile
    // is passed twice, as the file to read and as the temporary to delete afterwards.
    if (ExtractToTemporaryFile(bytes, egg ? "Brannock_egg_" : "Brannock_agent_", genomeFile))
        LoadGenomeInternal(genomeFile, path, false, genomeFile, wxString());
}

bool MainWindow::ExtractToTemporaryFile(const ByteVector& bytes, const wxString& prefix, wxString& genomeFile)
{
    // A private folder of our own, so nobody else can put a file or a link where the genome goes.
    const std::string folder = MakePrivateExtractionFolder(PathBytes(prefix));
    bool written = false;
    std::string path;
    if (!folder.empty())
    {
        path = folder + "/genome.gen";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing writes out what is still buffered, so a full disk may show up only here. That is
        // why fail() is tested after close and not after write.
        out.close();
        written = !out.fail();
    }
    if (!written)
    {
        // The folder exists but its genome is missing or incomplete, so it is cleaned up before
        // the message. The empty string says there is no caption file.
        if (!folder.empty())
            RemoveLoadTemporaries(path, std::string());
        ShowMessageBox(nullptr, "Error", "Failed to create temporary file for genome extraction.",
                       PromptIcon::Error);
        AbandonLoad();
        return false;
    }
    genomeFile = wxString::FromUTF8(path);
    return true;
}

bool MainWindow::ChooseGenomeInContainer(const std::vector<std::string>& names, const wxString& requestedName,
                                         const wxString& title, std::string& chosen)
{
    // A name asked for explicitly must still be in the container. If it is gone the user is told
    // so, rather than being given a different genome, even when only one is left.
    if (!requestedName.empty())
    {
        chosen = PathBytes(requestedName);
        if (std::find(names.begin(), names.end(), chosen) != names.end())
            return true;
        ShowMessageBox(this, "Genome Not Found", "The file no longer holds the genome " + requestedName + ".",
                       PromptIcon::Error);
        return false;
    }
    // With a single genome there is nothing to choose, so no dialog appears.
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
    // OK without a chosen name counts as cancelling.
    return !chosen.empty();
}

bool MainWindow::IsShowingFile(const wxString& path, const wxString& genomeName) const
{
    const wxString shown = wxString::FromUTF8(document.GetShownPath());
    // An untitled document has no path and matches nothing, so two untitled windows are never
    // taken for the same file.
    if (shown.empty() || path.empty())
        return false;
    // SameAs compares normalized paths, so a relative and an absolute spelling of one file match.
    if (!wxFileName(shown).SameAs(wxFileName(path)))
        return false;
    // The genome name counts only for containers that can hold several. If pair.egg is shown with
    // genome "one", a request for "two" from the same egg gives false; for a plain file the name
    // is ignored.
    return !IsMultiGenomeContainer(shown) || ContainerGenomeName() == genomeName;
}

bool MainWindow::RaiseWindowShowing(const wxString& path, const wxString& genomeName)
{
    // This window is tested first, which is what lets a file be reloaded in place.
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
                    // By the time this queued call runs a genome may have been loaded after all;
                    // the window then closes the normal way, so unsaved work can still stop it.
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
    // The cover page's selected game goes before the genome's own version. The last folder used
    // beats both, and the first available genetics folder is the last resort.
    if (pages->Cover())
        return wxString::FromUTF8(preferences->GetGeneticsFolder(pages->Cover()->GetSelectedGame()));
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
    // A cancelled dialog returns an empty path and must not wipe the remembered folder.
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
    // Windows may leave wxTopLevelWindows as they close, so the loop uses a copy.
    std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows)
    {
        // Hidden windows are not asked. Close(false) allows a refusal, which doesn't stop the
        // loop.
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
    if (document.GetFilePath().empty())
    {
        ShowMessageBox(this, "Cannot Revert", "This genome has not been saved to a file yet.",
                       PromptIcon::Information);
        return;
    }
    // The file may have been moved or deleted since it was opened. Finding out before the question
    // keeps the user's changes intact.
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
    // Pressing Enter by reflex should not throw away work that can't be brought back.
    question.noIsDefault = true;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    geneDialogManager->CloseAll();
    brainDialogManager->CloseAll();
    // The undo steps belong to the genome about to be discarded.
    commandHistory->Clear();
    // The recovery files go before LoadGenome runs, or it could offer the very changes the user
    // has just agreed to discard.
    DeleteAutoSaveFiles();
    // The target game is read while the old genome is still installed. LoadGenome moves it into
    // pendingLoad, which passes it on to the load request.
    if (GetGenome())
        targetGameToKeep = GetGenome()->GetTargetGame();
    // Passing the container's genome name brings back the same genome without asking again.
    LoadGenome(GetFilePath(), document.IsLiveGenome(), ContainerGenomeName());
}

// loadPath is the file that is read, displayPath the one the user knows and the document is bound
// to. They are equal for a plain file and differ for a genome extracted from a container.
void MainWindow::LoadGenomeInternal(const wxString& loadPath, const wxString& displayPath, bool fromRecovery,
                                    const wxString& temporaryGenomeFile, const wxString& temporaryCaptionFile)
{
    loadProgressDialog = std::make_unique<GenomeLoadProgressDialog>(this);
    // Assigning to a std::thread that is still joinable ends the program, so the previous worker
    // is joined first.
    if (loadThread.joinable())
        loadThread.join();
    GenomeLoadRequest request;
    request.window = this;
    request.loadPath = loadPath;
    request.displayPath = displayPath;
    request.fromRecovery = fromRecovery;
    request.temporaryGenomeFile = temporaryGenomeFile;
    request.temporaryCaptionFile = temporaryCaptionFile;
    request.isLiveGenome = pendingLoad.isLiveGenome;
    request.keepTargetGame = pendingLoad.keepTargetGame;
    if (!temporaryGenomeFile.empty() || !temporaryCaptionFile.empty())
        request.temporaries = std::make_shared<LoadTemporaries>(PathBytes(temporaryGenomeFile),
                                                                PathBytes(temporaryCaptionFile));
    try
    {
        // The worker has its own copy of the request and reads no window fields through it. Both
        // callbacks run on the worker, so they only queue the handler with CallAfter, and the
        // interface is touched on its own thread.
        loadThread = std::thread(
            [request]
            {
                RunGenomeLoad(
                    request,
                    [](GenomeLoadResult result)
                    {
                        MainWindow* window = result.window;
                        window->CallAfter([result]() mutable
                                          { result.window->OnGenomeLoaded(std::move(result)); });
                    },
                    [](GenomeLoadFailure failure)
                    {
                        MainWindow* window = failure.window;
                        window->CallAfter([failure]() mutable
                                          { failure.window->OnGenomeLoadException(std::move(failure)); });
                    });
            });
    }
    catch (const std::system_error& error)
    {
        // std::thread throws system_error when no thread can be started. Using the ordinary
        // failure handler closes the progress dialog, removes the temporary files and frees
        // loadInProgress.
        GenomeLoadFailure failure{this, "The genome could not be loaded: " + FromEightBitText(error.what()),
                                  temporaryGenomeFile, temporaryCaptionFile, request.temporaries};
        OnGenomeLoadException(std::move(failure));
    }
}

void MainWindow::OnGenomeLoadException(GenomeLoadFailure failure)
{
    loadProgressDialog.reset();
    RemoveLoadTemporaries(PathBytes(failure.temporaryGenomeFile), PathBytes(failure.temporaryCaptionFile));
    // A window on its way out shows no message, but its temporary files are already gone by this
    // point.
    if (wxTheApp && wxTheApp->IsScheduledForDestruction(this))
        return;
    ShowMessageBox(nullptr, "Error", failure.message.value_or("Unknown error loading genome"),
                   PromptIcon::Error);
    FinishLoad();
}

// Runs after a successful load as well. Clearing the positions does no harm then, because
// RunPendingGeneRequests has taken its own copies.
void MainWindow::FinishLoad()
{
    // A failed recovery leaves its set for the next attempt.
    document.ReleaseRecoveredSet();
    loadInProgress.store(false);
    SetPendingGenePositions(-1, -1);
}

void MainWindow::OnGenomeLoaded(GenomeLoadResult result)
{
    const auto removeTemporaries = [&result]
    { RemoveLoadTemporaries(PathBytes(result.temporaryGenomeFile), PathBytes(result.temporaryCaptionFile)); };
    // The result may arrive after the window was told to close. The genome is then dropped and
    // only the dialog and temporary files are cleaned up.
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
        ShowMessageBox(this, "Load Error", FormatLoadErrorText(result), PromptIcon::Error);
        FinishLoad();
        return;
    }
    wxString failure;
    // An exception must not escape past FinishLoad, or loadInProgress would stay set and the
    // window would refuse each later load.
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
    // Destroy can change the list of top-level windows, so the matches are gathered before the
    // first one is destroyed.
    for (wxWindow* topLevel : wxTopLevelWindows)
    {
        // Only dialogs whose top-level parent is this window match; those of other main windows
        // stay open.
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
    // After this the cache, the pages and the dialog managers no longer refer to the outgoing
    // genome.
    if (dialogCacheManager)
        dialogCacheManager->Clear();
    pages->ResetGenome();
    brainDialogManager->SetGenome(nullptr);
    geneDialogManager->SetGenome(nullptr);
}

// Swaps the loaded genome in. The order is strict: holders of the old genome let go, the document
// takes the new one, captions are read, the document is bound to its path, and the panels are
// filled last.
void MainWindow::InstallLoadedGenome(GenomeLoadResult& result)
{
    // The outgoing document's recovery set goes once the new genome is here; a recovered set
    // stays until its replacement is written.
    DeleteAutoSaveFiles();
    CloseToolWindows();
    ResetDeferredRefresh();
    dialogCacheManager.reset();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
    // The genome is moved out of result, so from here on it is reached through GetGenome().
    document.InstallGenome(std::move(*result.genomeHolder),
                           result.fromRecovery ? GenomeArrival::Recovered : GenomeArrival::Read);
    Genome* genome = GetGenome();
    if (chromosomeMapDialog)
        chromosomeMapDialog->SetGenome(genome);
    commandHistory->Clear();
    brainDialogManager->SetGenome(genome);
    geneDialogManager->SetGenome(genome);

    SettingsView* preferences = GetSettings();
    // The document is not bound to its new path yet, so the caption lookup works from result and
    // pendingLoad.
    LoadDocumentCaptions(*genome, result, pendingLoad,
                         preferences && preferences->useDefaultCaptionFilesOnly);
    if (preferences)
    {
        useDefaultCaptionFilesOnly = preferences->useDefaultCaptionFilesOnly;
        useDefaultCaptionsAsFallback = preferences->useDefaultCaptionsAsFallback;
    }
    if (result.fromRecovery && !pendingLoad.recoveryCaptionsPath.empty())
    {
        CaptionFile captions;
        GeneAnnotationManager annotations;
        SVRuleNotesManager ruleNotes;
        // The recovered captions are read into local objects and replace those loaded above only
        // on success. A failed read therefore leaves the captions from the file in place.
        if (LoadCaptionFile(captions, PathBytes(pendingLoad.recoveryCaptionsPath), genome->GetGameVersion(),
                            &annotations, &ruleNotes))
        {
            genome->GetAnnotations() = std::move(annotations);
            genome->GetRuleNotes() = std::move(ruleNotes);
        }
    }
    // Not earlier, because the caption lookup above may still search beside the temporary genome
    // file.
    RemoveLoadTemporaries(PathBytes(result.temporaryGenomeFile), PathBytes(result.temporaryCaptionFile));

    DocumentBinding binding;
    binding.liveGenome = pendingLoad.isLiveGenome;
    binding.liveMoniker = pendingLoad.liveMoniker;
    binding.liveGame = pendingLoad.liveGame;
    binding.containerPath = PathBytes(pendingLoad.containerPath);
    binding.containerGenomeName = PathBytes(pendingLoad.containerGenomeName);
    // Binding to displayPath ties the document to the file or container the user opened, not to a
    // temporary copy that no longer exists.
    document.BindLoaded(PathBytes(result.displayPath), binding);
    RecordDiskState();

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

    const GameVersion* version = genome->GetGameVersion();
    // A genome without a version is treated as 3. Version 2 reads C2/neuron_names.txt and version
    // 1 reads C1/neuron_names.txt, while each other number uses the C3 folder.
    const int number = version ? version->GetVersionNumber() : 3;
    const std::string folder = number == 2 ? "C2" : number == 1 ? "C1" : "C3";
    LoadNeuronNamesFile(NeuronNamesRegistry::Instance(),
                        DataDirectoryManager::Instance().FindDataFile(folder + "/neuron_names.txt"), version);

    RebuildDialogCache();

    ApplyPanelLayout();
    // The panels get the genome only now, when captions, neuron names and the dialog cache are
    // ready for them to show.
    SetGenomeOnPanels();
    // Closed before the notes appear, so the progress dialog doesn't linger behind a message that
    // waits for an answer.
    loadProgressDialog.reset();

    if (!result.readerNotes.empty())
    {
        wxString notes;
        for (const std::string& note : result.readerNotes)
        {
            // The separator goes before each note but the first: two notes give one blank line
            // between them and none at the end.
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
    // Runs after the notes have been dismissed, so a requested gene editor is not opened
    // underneath them.
    RunPendingGeneRequests();
    menuBar->RecentFiles().Refresh();
}

void MainWindow::RebuildDialogCache()
{
    dialogCacheManager = std::make_unique<DialogCacheManager>();
    dialogCacheManager->Initialize(GetGenome());
    // The refresh callback captures this pointer and not the window, so the gene dialog manager
    // must outlast the cache manager.
    GeneDialogManager* dialogs = geneDialogManager.get();
    dialogCacheManager->SetDialogRefresh([dialogs] { dialogs->RefreshAllContexts(); });
}

void MainWindow::RunPendingGeneRequests()
{
    const int select = pendingSelectGenePosition;
    const int open = pendingOpenGenePosition;
    // Cleared before any page or dialog is touched, so a nested call finds no request left to
    // repeat.
    pendingSelectGenePosition = -1;
    pendingOpenGenePosition = -1;
    if (select >= 0)
    {
        ShowGeneEditorPage();
        if (pages->GeneEditor())
            pages->GeneEditor()->GoToGeneNumber(select);
        // The selection happens now, while the editor opens from the event loop after the load has
        // finished its remaining steps.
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
    // Reached only when no gene position was pending, and shown only if there are errors and the
    // setting asks for the report.
    if (GetGenome() && GetGenome()->GetGeneticErrors().GetTotalCount() > 0 && preferences &&
        preferences->showMutationReportAfterLoad)
        ShowGeneticErrors();
}

void MainWindow::OpenGeneAfterLoad(int position, bool showPage)
{
    Genome* genome = GetGenome();
    // The genome may have been replaced while the call was queued, so position is tested against
    // the present gene count; in a genome of 5 genes, 4 passes and 5 does not.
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
