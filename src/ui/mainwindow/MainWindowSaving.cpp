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
#include "ui/ContainerGenomeSource.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/LiveEggStatus.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "utils/BuildSettings.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "utils/Sha256.h"
#include "view/AutoSave.h"
#include "view/FilePaths.h"

namespace
{

wxString ProductText()
{
    return wxString::FromUTF8(ProductName.data(), ProductName.size());
}

// The questions of a save that could overwrite or lose work.
bool AskRisky(wxWindow* parent, const wxString& caption, const wxString& text)
{
    return AskYesNo(parent, caption, text, PromptIcon::Warning);
}

// What a caption save that wrote nothing tells the user; empty when there is nothing to tell.
wxString CaptionWarning(CaptionSaveResult result, bool insideArchive, const std::string& cause = {})
{
    const wxString place = insideArchive ? " in the .agents archive" : "";
    switch (result)
    {
    case CaptionSaveResult::WriteFailed:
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
    char text[128];
    return std::strftime(text, sizeof text, "%c", &local) > 0 ? std::string(text) : std::string();
}

const Gene* LeadingGenusGene(const Genome& genome)
{
    if (genome.GetGeneCount() == 0)
        return nullptr;
    return dynamic_cast<const GenusGene*>(genome.GetGene(0));
}

} // namespace

bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    if (document.DecideDiscard() == DiscardStep::GoOn)
        return true;
    PromptMessage message;
    message.parent = this;
    message.caption = ProductText();
    message.text = question;
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNoCancel;
    const PromptAnswer answer = GetPrompt().ShowMessage(message);
    switch (document.DecideDiscard(answer == PromptAnswer::Yes  ? DiscardAnswer::Save
                                   : answer == PromptAnswer::No ? DiscardAnswer::Discard
                                                                : DiscardAnswer::Cancel))
    {
    case DiscardStep::SaveFirst:
        Save();
        return !document.IsModified();
    case DiscardStep::SaveAsFirst:
        SaveAs();
        return !document.IsModified();
    case DiscardStep::GoOn:
        return true;
    default:
        return false;
    }
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(document.IsSaveAllowed());
}

void MainWindow::OnSave(wxCommandEvent&)
{
    Save();
}

void MainWindow::Save()
{
    switch (document.DecideSave())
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
        SaveToFile(GetFilePath());
        break;
    }
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    if (GetGenome())
        SaveAs();
}

bool MainWindow::SaveAs()
{
    Genome* genome = GetGenome();
    if (!genome)
        return false;
    SettingsView* preferences = GetSettings();
    FileChoice choice;
    choice.parent = this;
    choice.message = "Save Genome File";
    choice.save = true;
    choice.wildcard = "Genome files (*.gen)|*.gen";
    if (!document.GetFilePath().empty())
    {
        const wxFileName file(GetFilePath());
        choice.folder = file.GetPath(wxPATH_GET_VOLUME);
        choice.fileName = !document.IsInContainer() ? file.GetFullName() : file.GetName() + ".gen";
    }
    else if (preferences && !preferences->lastSaveFolder.empty())
    {
        choice.folder = wxString::FromUTF8(preferences->lastSaveFolder);
    }
    else if (preferences)
    {
        const int game = pages->Cover()                       ? pages->Cover()->GetSelectedGame()
                         : genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber()
                                                              : 0;
        choice.folder = wxString::FromUTF8(game ? preferences->GetGeneticsFolder(game)
                                                : preferences->GetFirstAvailableGeneticsFolder());
    }
    const wxString typed = GetPrompt().ChooseFile(choice);
    if (typed.empty())
        return false;
    // A name without an extension would be hidden by the Open dialog's filter and refused on the
    // command line; the toolkit asked about overwriting the typed name only.
    const wxString chosen = wxString::FromUTF8(WithDefaultExtension(PathBytes(typed), ".gen"));
    if (chosen != typed && wxFileName::FileExists(chosen) &&
        !AskRisky(this, "Save As",
                  wxString::Format("%s already exists.\nDo you want to replace it?",
                                   wxFileName(chosen).GetFullName())))
        return false;
    if (document.IsSaveAsOntoContainer(wxFileName(chosen).SameAs(wxFileName(ContainerPath()))))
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
    const bool ownFile =
        !document.GetFilePath().empty() && wxFileName(chosen).SameAs(wxFileName(GetFilePath()));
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
    if (preferences)
        preferences->lastSaveFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    if (action == SaveAsAction::SaveInPlace)
        return SaveToFile(chosen);

    // The document becomes a plain genome file; a failed write leaves it tied to its source.
    const DocumentBinding earlier = document.BecomePlainFile();
    if (SaveToFile(chosen))
        return true;
    document.RestoreBinding(earlier);
    return false;
}

bool MainWindow::SaveToFile(const wxString& path)
{
    Genome* genome = GetGenome();
    if (!genome)
    {
        ShowMessageBox(nullptr, "Error", "No genome loaded to save.", PromptIcon::Error);
        return false;
    }
    if (document.IsInContainer())
        return SaveIntoContainer();

    if (!ConfirmOverwriteIfChangedOnDisk(path))
        return false;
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
            if (!AskRisky(
                    this, "Egg status unknown",
                    "Brannock could not check whether this egg is still waiting to hatch:\n" + error +
                        "\n\nIf it has hatched, the file is the creature's genome and its offspring will "
                        "inherit your changes. Save anyway?"))
                return false;
            break;
        }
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
    SaveCaptions(path);
    DeleteAutoSaveFiles();
    document.SetFilePath(PathBytes(path));
    FinishSave();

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

bool MainWindow::SaveIntoContainer()
{
    if (!ConfirmOverwriteIfChangedOnDisk(ContainerPath()))
        return false;
    GenomeWriter writer(GetGenome()->GetGameVersion());
    const ByteVector bytes = writer.Serialize(*GetGenome());
    if (bytes.empty())
    {
        ShowMessageBox(nullptr, "Error",
                       "Failed to serialize genome data: " + FromEightBitText(writer.GetError()),
                       PromptIcon::Error);
        return false;
    }
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    const std::string container = document.GetContainerPath();
    const std::string genomeName = document.GetContainerGenomeName();
    std::string error;
    const auto failed = [&error](const wxString& what)
    {
        ShowMessageBox(nullptr, "Error", what + FromEightBitText(error), PromptIcon::Error);
        return false;
    };
    if (HasEndingIgnoringCase(ContainerPath(), ".creature"))
    {
        if (!source.replaceCreatureGenome(error, container, bytes))
            return failed("Failed to save to .creature file: ");
        SaveCaptions(ContainerPath());
    }
    else if (HasEndingIgnoringCase(ContainerPath(), ".agents"))
    {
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
        if (!(preferences && preferences->useDefaultCaptionFilesOnly))
        {
            const wxString warning =
                CaptionWarning(StoreCaptionFileInContainer(container, genomeName, *GetGenome()), true);
            if (!warning.empty())
                ShowMessageBox(nullptr, "Warning", warning, PromptIcon::Warning);
        }
    }
    else if (HasEndingIgnoringCase(ContainerPath(), ".exp") ||
             HasEndingIgnoringCase(ContainerPath(), ".exp2"))
    {
        if (!source.replaceExportGenome(error, container, bytes))
            return failed("Failed to save to export file: ");
        SaveCaptions(ContainerPath());
    }
    else if (HasEndingIgnoringCase(ContainerPath(), ".egg"))
    {
        if (!source.replaceEggGenome(error, container, genomeName, bytes))
            return failed("Failed to save to egg file: ");
        SaveCaptions(wxString::FromUTF8(GetEggParentCaptionPath(container, genomeName)));
    }
    else
    {
        ShowMessageBox(nullptr, "Error", "Unknown container file type: " + ContainerPath(),
                       PromptIcon::Error);
        return false;
    }
    DeleteAutoSaveFiles();
    FinishSave();
    return true;
}

void MainWindow::FinishSave()
{
    document.MarkSaved();
    RecordDiskState();
    RememberInRecentFiles();
    UpdateTitle();
    UpdateStatusBar();
}

void MainWindow::RememberInRecentFiles()
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
    if (document.BelongsInRecentFiles())
        preferences->AddRecentFile(document.GetShownPath());
    else if (!document.KeepOutOfRecentFiles(preferences->recentFiles))
        return;
    preferences->Save();
    RefreshEveryWindowsRecentFiles();
}

void MainWindow::SaveCaptions(const wxString& genomePath)
{
    SettingsView* preferences = GetSettings();
    if (preferences && preferences->useDefaultCaptionFilesOnly)
        return;
    std::string cause;
    const CaptionSaveResult result =
        SaveCaptionFileForGenome(PathBytes(genomePath), *GetGenome(), false, &cause);
    const wxString warning = CaptionWarning(result, false, cause);
    if (!warning.empty())
        ShowMessageBox(nullptr, "Warning", warning, PromptIcon::Warning);
}

void MainWindow::RecordDiskState()
{
    document.RecordDiskState(DiskReader());
}

DiskDigestReader MainWindow::DiskReader() const
{
    return {[this] { return ComputeDiskDigest(); }, [this] { return document.ReadCaptionsDigest(); }};
}

std::string MainWindow::ComputeDiskDigest() const
{
    const wxString watchedPath = wxString::FromUTF8(document.GetWatchedPath());
    if (IsMultiGenomeContainer(watchedPath))
    {
        ByteVector bytes;
        return ReadContainerGenomeBytes(bytes) ? Sha256Hex(bytes.data(), bytes.size()) : std::string();
    }
    return Sha256HexOfFile(document.GetWatchedPath());
}

bool MainWindow::ConfirmOverwriteIfChangedOnDisk(const wxString& path)
{
    const bool sameAsWatched =
        wxFileName(wxString::FromUTF8(document.GetWatchedPath())).SameAs(wxFileName(path)) &&
        wxFileExists(path);
    const SettingsView* preferences = GetSettings();
    const std::string question =
        document.OverwriteQuestion(PathBytes(path), sameAsWatched,
                                   !(preferences && preferences->useDefaultCaptionFilesOnly), DiskReader());
    return question.empty() || AskRisky(this, "File changed on disk", wxString::FromUTF8(question));
}

bool MainWindow::GenusGeneChanged(const Genome& edited, const wxString& path) const
{
    Genome onDisk;
    GenomeReader reader;
    if (!LoadGenomeFile(reader, PathBytes(path), onDisk))
        return false;
    const Gene* before = LeadingGenusGene(onDisk);
    const Gene* after = LeadingGenusGene(edited);
    if (!before && !after)
        return false;
    if (!before || !after)
        return true;
    return before->ToInternalBytes() != after->ToInternalBytes();
}

void MainWindow::SetLiveMoniker(const std::string& moniker, int game)
{
    if (loadInProgress.load())
    {
        pendingLoad.liveMoniker = moniker;
        pendingLoad.liveGame = game;
        return;
    }
    document.SetLiveMoniker(moniker, game);
}

void MainWindow::MarkLiveGenome()
{
    if (loadInProgress.load())
    {
        pendingLoad.isLiveGenome = true;
        return;
    }
    // A plain open may have put the file in Recent Files, which would reopen it writable.
    if (document.BecomeLive())
        RememberInRecentFiles();
}

bool MainWindow::ReadContainerGenomeBytes(ByteVector& bytes) const
{
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    std::string error;
    if (HasEndingIgnoringCase(ContainerPath(), ".agents"))
        return source.readAgentsGenome(error, document.GetContainerPath(), document.GetContainerGenomeName(),
                                       bytes);
    if (HasEndingIgnoringCase(ContainerPath(), ".egg"))
        return source.readEggGenome(error, document.GetContainerPath(), document.GetContainerGenomeName(),
                                    bytes);
    return false;
}

std::string MainWindow::CurrentAutoSavePath() const
{
    return document.AutoSaveSetName(DataDirectoryManager::Instance().GetRecoveryFolder(), windowNumber);
}

void MainWindow::RunAutoSave()
{
    Genome* genome = GetGenome();
    autoSavePending = false;
    SettingsView* preferences = GetSettings();
    if (IsBeingDeleted() || !preferences || !document.ShouldAutoSave(preferences->autoRecoveryEnabled))
        return;
    GenomeWriter writer(genome->GetGameVersion());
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
    job->documentLine = document.GetFilePath().empty() ? std::string("untitled.gen") : document.GetFilePath();
    job->timeLine = CurrentTimeText();
    job->genomeNameLine = document.GetContainerGenomeName();
    // What the unsaved work is based on, for a save after its recovery to compare against.
    job->baseGenomeDigestLine = document.GetWatchedDigests().genome;
    job->baseCaptionsDigestLine = document.GetWatchedDigests().captions;
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    job->autoSavePath = document.ClaimAutoSaveSet(setName);
    if (job->autoSavePath.empty())
        return;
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
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    document.DeleteHeldAutoSaveSet();
}

bool MainWindow::OfferRecovery(const wxString& path, const wxString& genomeName)
{
    std::optional<RecoveryOffer> offer =
        GenomeDocument::FindRecovery(AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(),
                                                     PathBytes(path), PathBytes(genomeName)),
                                     PathBytes(wxFileName(path).GetName()));
    if (!offer || !AcceptRecovery(*offer))
        return false;
    const std::string candidate = offer->claim->GetSetPath();
    if (!std::filesystem::exists(candidate))
    {
        ShowMessageBox(nullptr, "Error", "Auto-save file could not be found.", PromptIcon::Error);
        AbandonLoad();
        return true;
    }
    pendingLoad.recoveryCaptionsPath = wxString::FromUTF8(document.HoldRecoveredSet(std::move(*offer)));
    if (IsMultiGenomeContainer(path))
    {
        pendingLoad.containerPath = path;
        pendingLoad.containerGenomeName = genomeName;
    }
    LoadGenomeInternal(wxString::FromUTF8(candidate), path, true, wxString(), wxString());
    return true;
}

void MainWindow::OfferUntitledRecovery()
{
    std::optional<RecoveryOffer> offer = GenomeDocument::FindRecovery(
        UntitledAutoSavePath(DataDirectoryManager::Instance().GetRecoveryFolder(), windowNumber),
        std::string());
    if (!offer || !AcceptRecovery(*offer))
        return;
    const std::string candidate = offer->claim->GetSetPath();
    pendingLoad = PendingLoad();
    pendingLoad.recoveryCaptionsPath = wxString::FromUTF8(document.HoldRecoveredSet(std::move(*offer)));
    // Like every other load, so that no second load can start underneath it.
    loadInProgress.store(true);
    LoadGenomeInternal(wxString::FromUTF8(candidate), wxString(), true, wxString(), wxString());
}

bool MainWindow::AcceptRecovery(const RecoveryOffer& offer)
{
    PromptMessage question;
    question.caption = "Recover Unsaved Work?";
    question.text = wxString::FromUTF8(offer.question);
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    if (GetPrompt().ShowMessage(question) == PromptAnswer::Yes)
        return true;
    DeleteAutoSaveSet(offer.claim->GetSetPath());
    return false;
}

void MainWindow::ReplaceRecoveredSet()
{
    if (!document.AdoptRecoveredSet(CurrentAutoSavePath()))
    {
        TriggerAutoSave();
        return;
    }
    RunAutoSave();
    if (autoSaveThread.joinable())
        autoSaveThread.join();
    document.DropRecoveredSet();
}
