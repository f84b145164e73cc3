/*
 * Writes the window's genome to a plain file or back into its container, and keeps a recovery copy
 * of unsaved edits. Save and SaveAs pick the route; SaveToFile and SaveIntoContainer check for
 * outside changes, write the genome, then its captions, drop the recovery copy and end in
 * FinishSave. A non-empty containerPath sends a save into the archive. RunAutoSave serialises on
 * the calling thread and writes on autoSaveThread, which is joined before the set is deleted or
 * written again. The recovery offers load a set left behind, and ReplaceRecoveredSet later
 * exchanges it for a fresh one.
 */
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/GenusGene.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/AutoSave.h"
#include "ui/ContainerGenomeSource.h"
#include "ui/LiveEggStatus.h"
#include "ui/MainWindow.h"
#include "ui/SettingsView.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/StandInPages.h"
#include "utils/BuildSettings.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "utils/Sha256.h"

namespace
{

wxString ProductText()
{
    return wxString::FromUTF8(ProductName.data(), ProductName.size());
}

// Asks before something that may lose or alter data. No is the default button, and any answer
// other than Yes, including a dismissed dialog, counts as a refusal.
bool AskRisky(wxWindow* parent, const wxString& caption, const wxString& text)
{
    PromptMessage message;
    message.parent = parent;
    message.caption = caption;
    message.text = text;
    message.icon = PromptIcon::Warning;
    message.buttons = PromptButtons::YesNo;
    message.noIsDefault = true;
    return GetPrompt().ShowMessage(message) == PromptAnswer::Yes;
}

// What a caption save that wrote nothing tells the user; empty when there is nothing to tell.
wxString CaptionWarning(CaptionSaveResult result, bool insideArchive, const std::string& cause = {})
{
    const wxString place = insideArchive ? " in the .agents archive" : "";
    switch (result)
    {
    case CaptionSaveResult::WriteFailed:
        // The one result that shows the cause, on a line of its own. The other texts ignore it.
        return "The genome was saved. Changes to gene captions and notes, including SVRule notes, could not "
               "be "
               "saved to the .gno file" +
               place + "." + (cause.empty() ? wxString() : "\n" + wxString::FromUTF8(cause));
    case CaptionSaveResult::ExistingUnreadable:
        return "Genome saved successfully, but the existing caption file (.gno)" + place +
               " could not be read.\nIt was left unchanged. Use Save As to save the current captions to a "
               "new file.";
    case CaptionSaveResult::NotesBeyondCapacity:
        return "Genome saved successfully, but the existing caption file (.gno)" + place +
               " holds more notes than Brannock can keep, so it was left unchanged.";
    case CaptionSaveResult::TextTooLong:
        return "Genome saved successfully, but a caption or note is too long for the caption file (.gno)" +
               place + ", so it was left unchanged.";
    default:
        return {};
    }
}

std::string CurrentTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // strftime returns 0 when the text does not fit, and the buffer's content is then unspecified,
    // hence the empty string in that case.
    char text[128];
    return std::strftime(text, sizeof text, "%c", &local) > 0 ? std::string(text) : std::string();
}

// Looks at the first gene alone. A Genus gene further down is not found, and a first gene of
// another type gives null through the cast.
const Gene* LeadingGenusGene(const Genome& genome)
{
    if (genome.GetGeneCount() == 0)
        return nullptr;
    return dynamic_cast<const GenusGene*>(genome.GetGene(0));
}

} // namespace

// True means that the caller may go on and replace or close the genome. No genome, or one without
// changes, needs no question.
bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    if (!genome || !genome->IsModified())
        return true;
    PromptMessage message;
    message.parent = this;
    message.caption = ProductText();
    message.text = question;
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNoCancel;
    switch (GetPrompt().ShowMessage(message))
    {
    case PromptAnswer::Yes:
        // Where a plain save is not allowed for this document, answering Yes leads to Save As
        // instead.
        if (!document.IsSaveAllowed(true))
            SaveAs();
        else
            Save();
        // Save() reports no result, so the modified flag tells the outcome. FinishSave clears it
        // after a successful write; a cancelled or failed save leaves it set, and the caller is
        // told to stop.
        return !genome->IsModified();
    case PromptAnswer::No:
        // The set goes once another genome has taken this one's place; until then a cancelled
        // or failed open must not lose it, and the window's hold keeps it from being offered.
        return true;
    default:
        return false;
    }
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(document.IsSaveAllowed(genome != nullptr));
}

void MainWindow::OnSave(wxCommandEvent&)
{
    Save();
}

void MainWindow::Save()
{
    // The three facts passed are whether there is a genome, a file path and a container path; the
    // document adds what it knows of its own state.
    switch (document.DecideSave(genome != nullptr, !filePath.empty(), !containerPath.empty()))
    {
    case SaveAction::Nothing:
        break;
    case SaveAction::SaveAs:
        SaveAs();
        break;
    case SaveAction::IntoContainer:
        SaveIntoContainer();
        break;
    case SaveAction::ToFile:
        SaveToFile(filePath);
        break;
    }
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    if (genome)
        SaveAs();
}

// Refusals come first, then the switch to a plain file, then the write. Returns true only when the
// genome was written, so a cancelled dialog gives false.
bool MainWindow::SaveAs()
{
    if (!genome)
        return false;
    SettingsView* preferences = GetSettings();
    FileChoice choice;
    choice.parent = this;
    choice.message = "Save Genome File";
    choice.save = true;
    choice.wildcard = "Genome files (*.gen)|*.gen";
    if (!filePath.empty())
    {
        const wxFileName file(filePath);
        choice.folder = file.GetPath(wxPATH_GET_VOLUME);
        // A container's name is offered with the plain extension: "pet.creature" becomes
        // "pet.gen", while "pet.gen" stays as it is.
        choice.fileName = containerPath.empty() ? file.GetFullName() : file.GetName() + ".gen";
    }
    else if (preferences && !preferences->lastSaveFolder.empty())
    {
        choice.folder = wxString::FromUTF8(preferences->lastSaveFolder);
    }
    else if (preferences)
    {
        // The game picked on the cover page goes before the genome's own version. With neither, 0
        // selects the first genetics folder available.
        const int game = coverPage                            ? coverPage->GetSelectedGame()
                         : genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber()
                                                              : 0;
        choice.folder = wxString::FromUTF8(game ? preferences->GetGeneticsFolder(game)
                                                : preferences->GetFirstAvailableGeneticsFolder());
    }
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (chosen.empty())
        return false;
    // Has to be tested while containerPath is still set, since it is cleared further down.
    if (!containerPath.empty() && wxFileName(chosen).SameAs(wxFileName(containerPath)))
    {
        ShowMessageBox(
            this, "Save As",
            "Save As writes a plain genome file, which would replace this archive's contents. Use Save to "
            "write the genome back into it.",
            PromptIcon::Warning);
        return false;
    }
    if (const MainWindow* other = OtherWindowShowing(chosen, wxString()))
    {
        // Two windows on one file would each save over the other's work.
        ShowMessageBox(this, "Save As",
                       wxString::Format("%s is open in window %d (\"%s\"). Close it there or choose another "
                                        "file name.",
                                        wxFileName(chosen).GetFullName(), other->GetWindowNumber(),
                                        other->GetTitle()),
                       PromptIcon::Warning);
        return false;
    }
    const bool ownFile = !filePath.empty() && wxFileName(chosen).SameAs(wxFileName(filePath));
    const SaveAsAction action = document.DecideSaveAs(ownFile);
    if (action == SaveAsAction::RefuseLiveCreature)
    {
        ShowMessageBox(
            this, "Save As",
            "This file is a live creature's genome, which its offspring inherit, so Brannock won't write "
            "over it. Choose another file name.",
            PromptIcon::Warning);
        return false;
    }
    // The folder is remembered even if the write then fails. FinishSave is what stores the
    // preferences after a successful save.
    if (preferences)
        preferences->lastSaveFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    if (action == SaveAsAction::SaveInPlace)
        return SaveToFile(chosen);

    // The document becomes a plain genome file; a failed write leaves it tied to its source.
    const GenomeDocument oldDocument = document;
    const wxString oldContainer = containerPath;
    const wxString oldGenomeName = containerGenomeName;
    document.BecomePlainFile();
    // With containerPath still set, SaveToFile would turn to SaveIntoContainer and write the
    // archive instead of the chosen file.
    containerPath.clear();
    containerGenomeName.clear();
    if (SaveToFile(chosen))
        return true;
    // All three go back together, so that a later Save again reaches the container and genome the
    // document came from.
    document = oldDocument;
    containerPath = oldContainer;
    containerGenomeName = oldGenomeName;
    return false;
}

// Writes a plain genome file, or passes on to SaveIntoContainer when the document belongs to one.
// Everything that can refuse the save happens before the write. Once the genome is written the
// result is true, even if its captions could not be saved.
bool MainWindow::SaveToFile(const wxString& path)
{
    if (!genome)
    {
        ShowMessageBox(nullptr, "Error", "No genome loaded to save.", PromptIcon::Error);
        return false;
    }
    if (!containerPath.empty())
        return SaveIntoContainer();

    if (!ConfirmOverwriteIfChangedOnDisk(path))
        return false;
    // Remembers a definite "pending" from before the write, which alone makes the second query at
    // the end worthwhile.
    bool eggWasPending = false;
    if (document.HasLiveMoniker())
    {
        wxString error;
        switch (QueryLiveEggStatus(document.GetLiveGame(), document.GetLiveMoniker(), error))
        {
        case LiveEggStatus::Pending:
            eggWasPending = true;
            break;
        case LiveEggStatus::Gone:
            ShowMessageBox(
                this, "Egg no longer pending",
                "This egg has hatched or been removed, so the genome was not saved. If it hatched, the file "
                "is now the creature's genome, which its offspring inherit. Use Save As to keep your changes "
                "in another file.",
                PromptIcon::Warning);
            return false;
        case LiveEggStatus::MaybeHatching:
            ShowMessageBox(
                this, "Egg may be hatching",
                "A creature is hatching right now and the game can't say which egg it came from, so the "
                "genome was not saved. Try again once it has hatched.",
                PromptIcon::Warning);
            return false;
        case LiveEggStatus::Unknown:
            // Without an answer about the egg the decision is left to the user; going on keeps
            // eggWasPending false, so the same doubt is not raised again after the write.
            if (!AskRisky(
                    this, "Egg status unknown",
                    "Brannock could not check whether this egg is still waiting to hatch:\n" + error +
                        "\n\nIf it has hatched, the file is the creature's genome and its offspring will "
                        "inherit your changes. Save anyway?"))
                return false;
            break;
        }
        // Must run before the write, because it compares with the gene still on disk. The game is
        // tested first, so the file is read for game 3 alone.
        if (document.GetLiveGame() == 3 && GenusGeneChanged(*genome, path) &&
            !AskRisky(this, "Genus gene changed",
                      "The egg will hatch using the edited Genus gene. The game's history will still show "
                      "the genus "
                      "and parents recorded at conception.\n\nSave anyway?"))
            return false;
    }

    GenomeWriter writer(genome->GetGameVersion());
    if (!SaveGenomeFile(writer, PathBytes(path), *genome))
    {
        ShowMessageBox(nullptr, "Error", "Failed to save genome file: " + FromEightBitText(writer.GetError()),
                       PromptIcon::Error);
        return false;
    }
    // Captions follow the genome, so a failed genome write does not leave new captions beside an
    // old genome.
    SaveCaptions(path);
    DeleteAutoSaveFiles();
    // Set before FinishSave, which reads it to record the file's digest and to build the title.
    filePath = path;
    FinishSave(path);

    // The egg can hatch between the first query and the write, so the status is asked for again.
    // The file is already written by now; the answers lead to messages and no longer change the
    // result.
    if (eggWasPending)
    {
        wxString error;
        switch (QueryLiveEggStatus(document.GetLiveGame(), document.GetLiveMoniker(), error))
        {
        case LiveEggStatus::Unknown:
            ShowMessageBox(
                this, "Egg status unknown",
                "The genome was saved, but Brannock could not confirm that the egg was still waiting to "
                "hatch:\n" +
                    error,
                PromptIcon::Information);
            break;
        case LiveEggStatus::MaybeHatching:
            ShowMessageBox(
                this, "Egg may have hatched",
                "A creature hatched while the genome was being saved, and the game can't say which egg it "
                "came from. If it came from this egg, it was built from the previous genome, but its "
                "offspring will inherit your changes.",
                PromptIcon::Warning);
            break;
        case LiveEggStatus::Gone:
            ShowMessageBox(
                this, "Egg no longer pending",
                "The egg hatched or was removed while the genome was being saved. If it hatched, the "
                "creature was built from the previous genome, but its offspring will inherit your changes.",
                PromptIcon::Warning);
            break;
        case LiveEggStatus::Pending:
            break;
        }
    }
    return true;
}

// Needs a loaded genome, which SaveToFile tests before coming here. The extension of containerPath
// picks the replace function, and captions are written after the genome has gone in.
bool MainWindow::SaveIntoContainer()
{
    if (!ConfirmOverwriteIfChangedOnDisk(containerPath))
        return false;
    GenomeWriter writer(genome->GetGameVersion());
    // The genome is serialised completely in memory first, so a genome that cannot be serialised
    // leaves the container untouched. Empty bytes mean failure.
    const ByteVector bytes = writer.Serialize(*genome);
    if (bytes.empty())
    {
        ShowMessageBox(nullptr, "Error",
                       "Failed to serialize genome data: " + FromEightBitText(writer.GetError()),
                       PromptIcon::Error);
        return false;
    }
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    const std::string container = PathBytes(containerPath);
    const std::string genomeName = PathBytes(containerGenomeName);
    std::string error;
    // Holds error by reference and so shows the text that the replace call has just put there. It
    // returns false, which lets a branch report and leave in one statement.
    const auto failed = [&error](const wxString& what)
    {
        ShowMessageBox(nullptr, "Error", what + FromEightBitText(error), PromptIcon::Error);
        return false;
    };
    if (HasEndingIgnoringCase(containerPath, ".creature"))
    {
        if (!source.replaceCreatureGenome(error, container, bytes))
            return failed("Failed to save to .creature file: ");
        SaveCaptions(containerPath);
    }
    else if (HasEndingIgnoringCase(containerPath, ".agents"))
    {
        // An archive can hold several genomes, so without a name there is no telling which one to
        // replace.
        if (genomeName.empty())
        {
            ShowMessageBox(nullptr, "Error",
                           "Brannock could not identify which genome to replace in the .agents file.",
                           PromptIcon::Error);
            return false;
        }
        if (!source.replaceAgentsGenome(error, container, genomeName, bytes))
            return failed("Failed to save genome to .agents file: ");
        SettingsView* preferences = GetSettings();
        // This branch does not go through SaveCaptions and therefore repeats its settings test.
        // Without preferences the captions are stored.
        if (!(preferences && preferences->useDefaultCaptionFilesOnly))
        {
            const wxString warning =
                CaptionWarning(StoreCaptionFileInContainer(container, genomeName, *genome), true);
            if (!warning.empty())
                ShowMessageBox(nullptr, "Warning", warning, PromptIcon::Warning);
        }
    }
    else if (HasEndingIgnoringCase(containerPath, ".exp") || HasEndingIgnoringCase(containerPath, ".exp2"))
    {
        if (!source.replaceExportGenome(error, container, bytes))
            return failed("Failed to save to export file: ");
        SaveCaptions(containerPath);
    }
    else if (HasEndingIgnoringCase(containerPath, ".egg"))
    {
        if (!source.replaceEggGenome(error, container, genomeName, bytes))
            return failed("Failed to save to egg file: ");
        // An egg's captions go to the path worked out from the container and the genome name, not
        // to one derived from the container alone.
        SaveCaptions(wxString::FromUTF8(GetEggParentCaptionPath(container, genomeName)));
    }
    else
    {
        ShowMessageBox(nullptr, "Error", "Unknown container file type: " + containerPath, PromptIcon::Error);
        return false;
    }
    DeleteAutoSaveFiles();
    FinishSave(containerPath);
    return true;
}

// The common end of a successful save. It must follow the write: the digest recorded here is what
// the next save compares with, and one taken earlier would make the window's own write look like a
// change from outside.
void MainWindow::FinishSave(const wxString& recentPath)
{
    genome->SetModified(false);
    RecordDiskState();
    if (SettingsView* preferences = GetSettings())
    {
        preferences->AddRecentFile(PathBytes(recentPath));
        preferences->Save();
        RefreshEveryWindowsRecentFiles();
    }
    UpdateTitle();
    UpdateStatusBar();
}

// Does nothing when the user works with default caption files only. A failure becomes a warning
// and is not returned, because the genome itself is already saved.
void MainWindow::SaveCaptions(const wxString& genomePath)
{
    SettingsView* preferences = GetSettings();
    if (preferences && preferences->useDefaultCaptionFilesOnly)
        return;
    std::string cause;
    const CaptionSaveResult result = SaveCaptionFileForGenome(PathBytes(genomePath), *genome, false, &cause);
    const wxString warning = CaptionWarning(result, false, cause);
    if (!warning.empty())
        ShowMessageBox(nullptr, "Warning", warning, PromptIcon::Warning);
}

void MainWindow::RecordDiskState()
{
    // Must be set before the digest is computed, as ComputeDiskDigest reads it. An untitled
    // document gets an empty digest, which switches the overwrite check off.
    watchedPath = containerPath.empty() ? filePath : containerPath;
    watchedDigest = watchedPath.empty() ? std::string() : ComputeDiskDigest();
}

std::string MainWindow::ComputeDiskDigest() const
{
    // For an archive with several genomes just this window's genome is hashed, so saving another
    // genome in the same archive does not look like a change to this one. Other files are hashed
    // whole.
    if (IsMultiGenomeContainer(watchedPath))
    {
        ByteVector bytes;
        return ReadContainerGenomeBytes(bytes) ? Sha256Hex(bytes.data(), bytes.size()) : std::string();
    }
    return Sha256HexOfFile(PathBytes(watchedPath));
}

// True means go ahead. The question is asked only if a digest was recorded, the target is the
// watched file, that file still exists and its content now differs.
bool MainWindow::ConfirmOverwriteIfChangedOnDisk(const wxString& path)
{
    if (watchedDigest.empty())
        return true;
    // With a.gen watched, a save to b.gen passes here, because the recorded digest says nothing
    // about b.gen. A file that has been removed has no changes to lose.
    if (!wxFileName(watchedPath).SameAs(wxFileName(path)) || !wxFileExists(path))
        return true;
    // If the genome can no longer be read from its archive, the new digest is empty, differs from
    // the recorded one and so leads to the question.
    if (ComputeDiskDigest() == watchedDigest)
        return true;
    const wxString fileName = wxFileName(path).GetFullName();
    const wxString subject = IsMultiGenomeContainer(path)
                                 ? wxString::Format("The genome %s in %s", containerGenomeName, fileName)
                                 : fileName;
    return AskRisky(this, "File changed on disk",
                    subject +
                        " has changed on disk since this window opened or last saved it. Saving now will "
                        "replace those changes.\n\nSave anyway?");
}

bool MainWindow::GenusGeneChanged(const Genome& edited, const wxString& path) const
{
    Genome onDisk;
    GenomeReader reader;
    // A file that cannot be read gives nothing to compare with and counts as unchanged, so the
    // save goes on without the Genus question.
    if (!LoadGenomeFile(reader, PathBytes(path), onDisk))
        return false;
    const Gene* before = LeadingGenusGene(onDisk);
    const Gene* after = LeadingGenusGene(edited);
    if (!before && !after)
        return false;
    // A Genus gene that was added, removed or moved away from the first place counts as changed.
    if (!before || !after)
        return true;
    return before->ToInternalBytes() != after->ToInternalBytes();
}

void MainWindow::SetLiveMoniker(const std::string& moniker, int game)
{
    // During a load the moniker and game wait in pendingLoad with the load's other data, and the
    // document is left as it is.
    if (loadInProgress.load())
    {
        pendingLoad.liveMoniker = moniker;
        pendingLoad.liveGame = game;
        return;
    }
    document.SetLiveMoniker(moniker, game);
}

// Reads the window's genome out of an .agents or .egg container. Other kinds give false, and the
// error text is dropped, since ComputeDiskDigest needs to know only that there are no bytes.
bool MainWindow::ReadContainerGenomeBytes(ByteVector& bytes) const
{
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    std::string error;
    if (HasEndingIgnoringCase(containerPath, ".agents"))
        return source.readAgentsGenome(error, PathBytes(containerPath), PathBytes(containerGenomeName),
                                       bytes);
    if (HasEndingIgnoringCase(containerPath, ".egg"))
        return source.readEggGenome(error, PathBytes(containerPath), PathBytes(containerGenomeName), bytes);
    return false;
}

// Untitled documents are told apart by window number, titled ones by path, and genomes of one
// archive by the genome name as well.
std::string MainWindow::CurrentAutoSavePath() const
{
    const std::string folder = DataDirectoryManager::Instance().GetRecoveryFolder();
    if (filePath.empty())
        return UntitledAutoSavePath(folder, windowNumber);
    return AutoSavePathFor(folder, PathBytes(filePath), PathBytes(containerGenomeName));
}

void MainWindow::RunAutoSave()
{
    // Cleared ahead of the early returns, so that a skipped run does not leave it set.
    autoSavePending = false;
    SettingsView* preferences = GetSettings();
    if (IsBeingDeleted() || !genome || !preferences || !genome->IsModified() ||
        !preferences->autoRecoveryEnabled)
        return;
    GenomeWriter writer(genome->GetGameVersion());
    // The job carries its own bytes and text, so the worker never touches the genome while the
    // user goes on editing. The lambda's copy of the pointer keeps it alive until the write is
    // over.
    auto job = std::make_shared<AutoSaveJob>();
    job->genomeBytes = writer.Serialize(*genome);
    if (job->genomeBytes.empty())
    {
        // An emptied genome leaves no copy to recover.
        if (genome->GetGeneCount() == 0)
            DeleteAutoSaveFiles();
        return;
    }
    job->captionBytes = SerializeCaptionFile(genome->GetCaptionFile().GetLayout(), genome->GetGameVersion(),
                                             genome->GetAnnotations(), &genome->GetRuleNotes());
    const std::string setName = CurrentAutoSavePath();
    // The user's unsaved work: only the user may read it.
    if (!CreatePrivateFolders(std::filesystem::path(setName).parent_path().string()))
        return;
    job->documentLine = filePath.empty() ? std::string("untitled.gen") : PathBytes(filePath);
    job->timeLine = CurrentTimeText();
    job->genomeNameLine = PathBytes(containerGenomeName);
    // Assigning to a std::thread that is still joinable ends the program. Joining also keeps two
    // writers from working on the same set.
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    // The document's path or genome name has changed since the last autosave, for instance through
    // Save As, so the set under the old name goes before a new one is claimed.
    if (autoSaveClaim && autoSaveClaim->GetBasePath() != setName)
        DeleteAutoSaveFiles();
    if (!autoSaveClaim)
        autoSaveClaim = AutoSaveClaim::ClaimFree(setName);
    if (!autoSaveClaim)
        return;
    // The claim decides the path actually written, so it is taken from there and not from setName.
    job->autoSavePath = autoSaveClaim->GetSetPath();
    try
    {
        autoSaveThread = GetAutoSaveThreadStarter()([job] { WriteAutoSave(*job); });
    }
    catch (const std::exception& error)
    {
        // Like any other failed autosave: the next edit tries again.
        std::printf("Auto-save exception: %s\n", error.what());
    }
}

void MainWindow::DeleteAutoSaveFiles()
{
    // The worker must be finished first, or it could write the files again after they were
    // deleted.
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    // Only the set this window holds: any other is another window's or another copy's work.
    if (autoSaveClaim)
        DeleteAutoSaveSet(autoSaveClaim->GetSetPath());
    // Letting the claim go makes the next autosave claim a set afresh under the name the document
    // has then.
    autoSaveClaim.reset();
}

// True means that the open has been dealt with here, by starting the recovery load or by
// abandoning the load. False leaves the caller to load the file itself, either because no set was
// found or because the user declined.
bool MainWindow::OfferRecovery(const wxString& path, const wxString& genomeName)
{
    std::unique_ptr<AutoSaveClaim> claim = AutoSaveClaim::ClaimLeftBehind(AutoSavePathFor(
        DataDirectoryManager::Instance().GetRecoveryFolder(), PathBytes(path), PathBytes(genomeName)));
    if (!claim)
        return false;
    const std::string candidate = claim->GetSetPath();
    const std::vector<std::string> meta = ReadAutoSaveMeta(candidate);
    PromptMessage question;
    question.caption = "Recover Unsaved Work?";
    question.text = wxString::Format("Recover unsaved changes to %s?\nLast autosave at %s.",
                                     wxFileName(path).GetName(), wxString::FromUTF8(meta[1]));
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
    {
        // Declining deletes the set for good, so it is not offered at the next open.
        DeleteAutoSaveSet(candidate);
        return false;
    }
    // Tested after the answer, since the files can disappear while the question is on screen.
    if (!std::filesystem::exists(candidate))
    {
        ShowMessageBox(nullptr, "Error", "Auto-save file could not be found.", PromptIcon::Error);
        AbandonLoad();
        return true;
    }
    // The window keeps the claim until ReplaceRecoveredSet takes it over. The path was copied into
    // candidate beforehand, so it stays usable after the move.
    recoveryClaim = std::move(claim);
    if (std::filesystem::exists(candidate + ".captions.gno"))
        pendingLoad.recoveryCaptionsPath = wxString::FromUTF8(candidate + ".captions.gno");
    if (IsMultiGenomeContainer(path))
    {
        pendingLoad.containerPath = path;
        pendingLoad.containerGenomeName = genomeName;
    }
    // The content comes from the recovery copy, but the document goes by the original path, which
    // later saves will write to.
    LoadGenomeInternal(wxString::FromUTF8(candidate), path, true, wxString(), wxString());
    return true;
}

void MainWindow::OfferUntitledRecovery()
{
    std::unique_ptr<AutoSaveClaim> claim = AutoSaveClaim::ClaimLeftBehind(
        UntitledAutoSavePath(DataDirectoryManager::Instance().GetRecoveryFolder(), windowNumber));
    if (!claim)
        return;
    const std::string candidate = claim->GetSetPath();
    const std::vector<std::string> meta = ReadAutoSaveMeta(candidate);
    PromptMessage question;
    question.caption = "Recover Unsaved Work?";
    question.text = wxString::Format("Recover unsaved changes to an untitled genome?\nLast autosave at %s.",
                                     wxString::FromUTF8(meta[1]));
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
    {
        DeleteAutoSaveSet(candidate);
        return;
    }
    // Clears what an earlier load may have left behind. This has to come before the captions path
    // is filled in below.
    pendingLoad = PendingLoad();
    recoveryClaim = std::move(claim);
    if (std::filesystem::exists(candidate + ".captions.gno"))
        pendingLoad.recoveryCaptionsPath = wxString::FromUTF8(candidate + ".captions.gno");
    // Like every other load, so that no second load can start underneath it.
    loadInProgress.store(true);
    LoadGenomeInternal(wxString::FromUTF8(candidate), wxString(), true, wxString(), wxString());
}

// The recovered set stays until the fresh one, under the name of the restored document, is on
// disk; a crash in between must not lose both.
void MainWindow::ReplaceRecoveredSet()
{
    // The recovered edits are not in the document's own file yet. RunAutoSave also skips an
    // unmodified genome, so without this flag no fresh copy would be written.
    genome->SetModified(true);
    std::unique_ptr<AutoSaveClaim> recovered = std::move(recoveryClaim);
    // Equal base paths mean that the document keeps its recovery name, as an untitled genome
    // recovered in the window of the same number does. The claim then just changes hands.
    if (!recovered || recovered->GetBasePath() == CurrentAutoSavePath())
    {
        // The fresh copy goes where the recovered one is.
        if (recovered)
            autoSaveClaim = std::move(recovered);
        TriggerAutoSave();
        return;
    }
    // Run directly and waited for, so that the test below sees a finished write.
    RunAutoSave();
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    // If no claim was obtained or the write failed, the recovered set stays on disk and remains
    // the copy to fall back on.
    if (autoSaveClaim && AutoSaveExists(autoSaveClaim->GetSetPath()))
        DeleteAutoSaveSet(recovered->GetSetPath());
}
