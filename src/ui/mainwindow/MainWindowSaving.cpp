#include <wx/app.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/LiveEggStatus.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "utils/BuildSettings.h"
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

} // namespace

bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    if (session.Document().DecideDiscard() == DiscardStep::GoOn)
        return true;
    PromptMessage message;
    message.parent = this;
    message.caption = ProductText();
    message.text = question;
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNoCancel;
    const PromptAnswer answer = GetPrompt().ShowMessage(message);
    switch (session.Document().DecideDiscard(answer == PromptAnswer::Yes  ? DiscardAnswer::Save
                                             : answer == PromptAnswer::No ? DiscardAnswer::Discard
                                                                          : DiscardAnswer::Cancel))
    {
    case DiscardStep::SaveFirst:
        Save();
        return !session.Document().IsModified();
    case DiscardStep::SaveAsFirst:
        SaveAs();
        return !session.Document().IsModified();
    case DiscardStep::GoOn:
        return true;
    default:
        return false;
    }
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(session.Document().IsSaveAllowed());
}

void MainWindow::OnSave(wxCommandEvent&)
{
    Save();
}

void MainWindow::Save()
{
    switch (session.Document().DecideSave())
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
    if (!session.Document().GetFilePath().empty())
    {
        const wxFileName file(GetFilePath());
        choice.folder = file.GetPath(wxPATH_GET_VOLUME);
        choice.fileName = !session.Document().IsInContainer() ? file.GetFullName() : file.GetName() + ".gen";
    }
    else if (preferences && !preferences->lastSaveFolder.empty())
    {
        choice.folder = wxString::FromUTF8(preferences->lastSaveFolder);
    }
    else if (preferences)
    {
        const int game = coverPage                            ? coverPage->GetSelectedGame()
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
    if (session.Document().IsSaveAsOntoContainer(wxFileName(chosen).SameAs(wxFileName(ContainerPath()))))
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
        !session.Document().GetFilePath().empty() && wxFileName(chosen).SameAs(wxFileName(GetFilePath()));
    const SaveAsAction action = session.Document().DecideSaveAs(ownFile);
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
    const DocumentBinding earlier = session.Document().BecomePlainFile();
    if (SaveToFile(chosen))
        return true;
    session.Document().RestoreBinding(earlier);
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
    if (session.Document().IsInContainer())
        return SaveIntoContainer();

    if (!ConfirmOverwriteIfChangedOnDisk(path))
        return false;
    bool eggWasPending = false;
    if (session.Document().HasLiveMoniker())
    {
        wxString error;
        switch (
            QueryLiveEggStatus(session.Document().GetLiveGame(), session.Document().GetLiveMoniker(), error))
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
        if (session.Document().GetLiveGame() == 3 && session.GenusGeneChanged(PathBytes(path)) &&
            !AskRisky(this, "Genus gene changed",
                      "The egg will hatch using the edited Genus gene. The game's history will still show "
                      "the genus "
                      "and parents recorded at conception.\n\nSave anyway?"))
            return false;
    }

    if (!ShowSaveOutcome(session.WriteToFile(PathBytes(path), WritesCaptions())))
        return false;
    session.CompleteSave(PathBytes(path));
    FinishSave();

    if (eggWasPending)
    {
        wxString error;
        switch (
            QueryLiveEggStatus(session.Document().GetLiveGame(), session.Document().GetLiveMoniker(), error))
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
    if (!ShowSaveOutcome(session.WriteIntoContainer(WritesCaptions())))
        return false;
    session.CompleteSave(std::string());
    FinishSave();
    return true;
}

bool MainWindow::WritesCaptions() const
{
    const SettingsView* preferences = GetSettings();
    return !(preferences && preferences->useDefaultCaptionFilesOnly);
}

bool MainWindow::ShowSaveOutcome(const SaveOutcome& outcome)
{
    if (outcome.failure)
    {
        ShowMessageBox(nullptr, "Error",
                       wxString::FromUTF8(outcome.failure->text) +
                           FromEightBitText(outcome.failure->writerDetail),
                       PromptIcon::Error);
        return false;
    }
    if (!outcome.captionWarning.empty())
        ShowMessageBox(nullptr, "Warning", wxString::FromUTF8(outcome.captionWarning), PromptIcon::Warning);
    return true;
}

void MainWindow::FinishSave()
{
    RememberInRecentFiles();
    UpdateTitle();
    UpdateStatusBar();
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

bool MainWindow::ConfirmOverwriteIfChangedOnDisk(const wxString& path)
{
    const bool sameAsWatched =
        wxFileName(wxString::FromUTF8(session.Document().GetWatchedPath())).SameAs(wxFileName(path)) &&
        wxFileExists(path);
    const std::string question = session.OverwriteQuestion(PathBytes(path), sameAsWatched, WritesCaptions());
    return question.empty() || AskRisky(this, "File changed on disk", wxString::FromUTF8(question));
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

bool MainWindow::OfferRecovery(const wxString& path, const wxString& genomeName)
{
    std::optional<RecoveryOffer> offer = session.FindRecovery(PathBytes(path), PathBytes(genomeName));
    if (!offer || !AcceptRecovery(*offer))
        return false;
    if (!session.StartRecoveryLoad(std::move(*offer), PathBytes(path), PathBytes(genomeName)))
    {
        ShowMessageBox(nullptr, "Error", "Auto-save file could not be found.", PromptIcon::Error);
        AbandonLoad();
    }
    return true;
}

void MainWindow::OfferUntitledRecovery()
{
    std::optional<RecoveryOffer> offer = session.FindUntitledRecovery();
    if (offer && AcceptRecovery(*offer))
        session.StartUntitledRecoveryLoad(std::move(*offer));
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
    GenomeSession::DeclineRecovery(offer);
    return false;
}

void MainWindow::ReplaceRecoveredSet()
{
    const bool allowed = IsAutoSaveAllowed();
    autoSavePending = false;
    if (!session.ReplaceRecoveredSet(allowed))
        TriggerAutoSave();
}
