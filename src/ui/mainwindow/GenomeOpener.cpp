/*
 * Takes a genome from a path to the window's document, asking the user whatever has to be settled
 * on the way. OpenFile checks for other windows and unsaved changes, then Load claims the
 * session's loader with Begin, looks for a recovery set and starts the read. The outcome comes
 * back through the listener methods, which close the progress dialog on failure, hand a good
 * genome to the host and end the load. Once Begin has succeeded, each path must either start a
 * read or end the load through AbandonLoad or FinishLoad, or the session would stay in its loading
 * state.
 */
#include "ui/mainwindow/GenomeOpener.h"

#include <algorithm>
#include <exception>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/GenomeLoading.h"
#include "ui/Prompt.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/GenomeLoadProgressDialog.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "undo/CommandHistory.h"
#include "view/ContainerGenomeSource.h"
#include "view/GenomeSession.h"

GenomeOpener::GenomeOpener(GenomeSession& session, GenomeOpenerHost& host) : session(session), host(host) {}

GenomeOpener::~GenomeOpener() = default;

void GenomeOpener::OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName)
{
    if (path.empty())
        return;
    // A container opened without a genome name cannot be matched to a window yet, because the
    // genome is still to be chosen; LoadFromMultiGenomeContainer makes that check after the
    // choice.
    const bool multiGenome = IsMultiGenomeContainer(path);
    if (!genomeName.empty())
    {
        if (host.RaiseWindowShowing(path, genomeName))
            return;
    }
    else if (!multiGenome && host.RaiseWindowShowing(path, wxString()))
    {
        return;
    }
    if (!host.ConfirmDiscardChanges("Save changes to the current genome first?"))
    {
        // The user kept the current genome, so the positions meant for the new one are cleared and
        // cannot be applied to some later load.
        host.SetPendingGenePositions(-1, -1);
        return;
    }
    Load(path, isLiveGenome, genomeName, multiGenome);
}

wxString GenomeOpener::GenomeDialogStartFolder() const
{
    SettingsView* preferences = host.GetSettings();
    if (!preferences)
        return {};
    if (!preferences->lastOpenFolder.empty())
        return wxString::FromUTF8(preferences->lastOpenFolder);
    if (const std::optional<int> game = host.GetShownGame())
        return wxString::FromUTF8(preferences->GetGeneticsFolder(*game));
    return wxString::FromUTF8(preferences->GetFirstAvailableGeneticsFolder());
}

wxString GenomeOpener::ChooseGenomeFileToOpen()
{
    FileChoice choice;
    choice.parent = host.GetFrame();
    choice.message = "Open Genome File";
    choice.folder = GenomeDialogStartFolder();
    choice.wildcard = GenomeFileWildcard();
    const wxString chosen = GetPrompt().ChooseFile(choice);
    // Only a real choice is remembered; cancelling keeps the earlier folder. The volume is kept
    // and the file name dropped, so "C:\genomes\a.gen" is stored as "C:\genomes".
    if (SettingsView* preferences = host.GetSettings(); preferences && !chosen.empty())
        preferences->lastOpenFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    return chosen;
}

// Nothing is touched until the path is known, the file exists and the user has agreed. After that
// the order matters: the dialogs close while their genes still exist, and the auto-save files go
// before LoadGenome, which looks for a recovery set for this very path.
void GenomeOpener::Revert()
{
    wxWindow* parent = host.GetFrame();
    const wxString path = wxString::FromUTF8(session.Document().GetFilePath());
    if (path.empty())
    {
        ShowMessageBox(parent, "Cannot Revert", "This genome has not been saved to a file yet.",
                       PromptIcon::Information);
        return;
    }
    if (!wxFileExists(path))
    {
        ShowMessageBox(parent, "Cannot Revert", "The original file no longer exists:\n" + path,
                       PromptIcon::Error);
        return;
    }
    if (!AskYesNo(parent, "Revert to Saved",
                  "Discard all unsaved changes and reload the genome from disk?\n\nThis cannot be undone.",
                  PromptIcon::Warning))
        return;
    host.CloseGeneDialogs();
    session.History()->Clear();
    session.DeleteAutoSaveFiles();
    if (const Genome* genome = session.Document().GetGenome())
        session.Loader().KeepTargetGame(genome->GetTargetGame());
    LoadGenome(path, session.Document().IsLiveGenome(),
               wxString::FromUTF8(session.Document().GetContainerGenomeName()));
}

void GenomeOpener::LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName)
{
    Load(path, isLiveGenome, requestedGenomeName, IsMultiGenomeContainer(path));
}

void GenomeOpener::Load(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName,
                        bool multiGenome)
{
    // False means the loader did not take the load, so there is nothing to end here.
    if (!session.Loader().Begin(PathBytes(path), isLiveGenome))
        return;
    // Looked up again although OpenFile did so: the question about unsaved changes came in
    // between, and LoadGenome arrives here without any such check.
    if (!multiGenome && host.RaiseWindowShowing(path, wxString()))
    {
        AbandonLoad();
        return;
    }
    if (!wxFileExists(path))
    {
        ShowMessageBox(nullptr, "File Not Found", "File does not exist: " + path, PromptIcon::Error);
        AbandonLoad();
        host.SetPendingGenePositions(-1, -1);
        return;
    }
    session.JoinAutoSave();
    if (multiGenome)
    {
        LoadFromMultiGenomeContainer(path, requestedGenomeName);
        return;
    }
    // The file itself is read only when no recovery set was taken up; starting both would put two
    // reads on one load.
    if (!OfferRecovery(path, wxString()))
        session.Loader().Start(PathBytes(path), PathBytes(path), false, std::string(), std::string());
}

// Ends a load that goes no further but leaves the pending gene positions as they are; FinishLoad
// clears them as well.
void GenomeOpener::AbandonLoad()
{
    session.EndLoad();
}

void GenomeOpener::FinishLoad()
{
    session.EndLoad();
    host.SetPendingGenePositions(-1, -1);
}

void GenomeOpener::LoadFromMultiGenomeContainer(const wxString& path, const wxString& requestedName)
{
    const ContainerListing listing = session.Loader().ListContainerGenomes(PathBytes(path));
    if (ShowLoadProblem(listing.problem))
        return;
    std::string chosen;
    // The window check runs only after a successful choice, as it needs the chosen name.
    // Cancelling and finding the genome shown elsewhere end the same way.
    if (!ChooseGenomeInContainer(listing.names, requestedName,
                                 HasEndingIgnoringCase(path, ".egg") ? "Select Genome from Egg" : "",
                                 chosen) ||
        host.RaiseWindowShowing(path, wxString::FromUTF8(chosen)))
    {
        AbandonLoad();
        return;
    }
    session.Loader().ChooseContainerGenome(PathBytes(path), chosen);
    if (OfferRecovery(path, wxString::FromUTF8(chosen)))
        return;
    // No problem means the read is under way and ShowLoadProblem does nothing; otherwise it shows
    // the reason and ends the load.
    ShowLoadProblem(session.Loader().StartContainerLoad());
}

bool GenomeOpener::ShowLoadProblem(const std::optional<LoadProblem>& problem)
{
    if (!problem)
        return false;
    ShowMessageBox(nullptr, wxString::FromUTF8(problem->caption), wxString::FromUTF8(problem->text),
                   problem->warning ? PromptIcon::Warning : PromptIcon::Error);
    AbandonLoad();
    return true;
}

// A requested name must match an entry exactly, and a missing one is an error rather than a reason
// to ask. Without a request, a lone genome is taken silently and several bring up the dialog; an
// empty selection there counts as a cancel. When this returns false, chosen may still hold the
// requested name, so callers must go by the result.
bool GenomeOpener::ChooseGenomeInContainer(const std::vector<std::string>& names,
                                           const wxString& requestedName, const wxString& title,
                                           std::string& chosen)
{
    if (!requestedName.empty())
    {
        chosen = PathBytes(requestedName);
        if (std::find(names.begin(), names.end(), chosen) != names.end())
            return true;
        ShowMessageBox(host.GetFrame(), "Genome Not Found",
                       "The file no longer holds the genome " + requestedName + ".", PromptIcon::Error);
        return false;
    }
    if (names.size() == 1)
    {
        chosen = names.front();
        return true;
    }
    SelectGenomeFileDialog dialog(host.GetFrame(), names);
    if (!title.empty())
        dialog.SetTitle(title);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return false;
    chosen = dialog.GetChosenName();
    return !chosen.empty();
}

bool GenomeOpener::OfferRecovery(const wxString& path, const wxString& genomeName)
{
    std::optional<RecoveryOffer> offer = session.FindRecovery(PathBytes(path), PathBytes(genomeName));
    if (!offer || !AcceptRecovery(*offer))
        return false;
    // The offer is moved away here, so AcceptRecovery has to read it first. If the start fails the
    // result is still true, because the load has already been ended and the caller must not begin
    // an ordinary read.
    if (!session.StartRecoveryLoad(std::move(*offer), PathBytes(path), PathBytes(genomeName)))
    {
        ShowMessageBox(nullptr, "Error", "Auto-save file could not be found.", PromptIcon::Error);
        AbandonLoad();
    }
    return true;
}

void GenomeOpener::OfferUntitledRecovery()
{
    std::optional<RecoveryOffer> offer = session.FindUntitledRecovery();
    if (offer && AcceptRecovery(*offer))
        session.StartUntitledRecoveryLoad(std::move(*offer));
}

bool GenomeOpener::AcceptRecovery(const RecoveryOffer& offer)
{
    PromptMessage question;
    question.caption = "Recover Unsaved Work?";
    question.text = wxString::FromUTF8(offer.question);
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    // Every answer other than Yes turns the set down for good.
    if (GetPrompt().ShowMessage(question) == PromptAnswer::Yes)
        return true;
    GenomeSession::DeclineRecovery(offer);
    return false;
}

void GenomeOpener::CloseProgressDialog()
{
    progressDialog.reset();
}

// wxWidgets deletes a destroyed top-level window only later, so a load can report back to a frame
// that still exists but is already on its way out.
bool GenomeOpener::IsWindowGoing()
{
    return wxTheApp && wxTheApp->IsScheduledForDestruction(host.GetFrame());
}

void GenomeOpener::OnGenomeLoadStarting()
{
    progressDialog = std::make_unique<GenomeLoadProgressDialog>(host.GetFrame());
}

void GenomeOpener::OnGenomeLoadException(GenomeLoadFailure failure)
{
    // The progress dialog has to go before any message box: its input filter would swallow the
    // clicks and keys needed to close the box.
    progressDialog.reset();
    RemoveLoadTemporaries(failure.temporaryGenomeFile, failure.temporaryCaptionFile);
    if (IsWindowGoing())
        return;
    ShowMessageBox(nullptr, "Error",
                   wxString::FromUTF8(failure.message.value_or("Unknown error loading genome")),
                   PromptIcon::Error);
    FinishLoad();
}

void GenomeOpener::OnGenomeLoaded(GenomeLoadResult result)
{
    // Shared by the failing paths. A successful load leaves both the temporary files and the
    // progress dialog alone here.
    const auto removeTemporaries = [&result]
    { RemoveLoadTemporaries(result.temporaryGenomeFile, result.temporaryCaptionFile); };
    if (IsWindowGoing())
    {
        progressDialog.reset();
        removeTemporaries();
        return;
    }
    if (!result.succeeded)
    {
        progressDialog.reset();
        removeTemporaries();
        ShowMessageBox(host.GetFrame(), "Load Error", wxString::FromUTF8(FormatLoadErrorText(result)),
                       PromptIcon::Error);
        FinishLoad();
        return;
    }
    wxString failure;
    // Taking over the genome can throw halfway through. The exception is turned into text so that
    // the cleanup below and FinishLoad still run; an empty text means success.
    try
    {
        host.TakeLoadedGenome(result);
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
        progressDialog.reset();
        removeTemporaries();
        ShowMessageBox(nullptr, "Error", failure, PromptIcon::Error);
    }
    FinishLoad();
}
