/*
 * Carries a save from the user's request to the written genome: the session's document decides
 * which kind of save applies, the code here puts the questions, and the session does the writing.
 * Both kinds of write, to a plain file and into an archive, keep one order: questions, write,
 * outcome, then CompleteSave on the session and FinishSave on the host. A declined question or a
 * failed write returns before those last two, so neither side hears of a save that did not happen.
 * Giving up unsaved work goes through the same path and is judged by whether the document still
 * counts as modified.
 */
#include "ui/mainwindow/DocumentSaver.h"

#include <wx/filename.h>

#include "ui/ApplicationAccess.h"
#include "ui/GenomeLoading.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/LiveEggStatus.h"
#include "utils/BuildSettings.h"
#include "view/FilePaths.h"
#include "view/GenomeSession.h"

namespace
{

wxString ProductText()
{
    // The length goes along with the pointer, so the conversion does not depend on a terminating
    // zero.
    return wxString::FromUTF8(ProductName.data(), ProductName.size());
}

// The questions of a save that could overwrite or lose work.
bool AskRisky(wxWindow* parent, const wxString& caption, const wxString& text)
{
    return AskYesNo(parent, caption, text, PromptIcon::Warning);
}

// The document and the settings hold paths as UTF-8 strings while the dialogs and wxFileName work
// with wxString; PathBytes goes the other way.
wxString PathText(const std::string& path)
{
    return wxString::FromUTF8(path);
}

} // namespace

bool DocumentSaver::ConfirmDiscardChanges(const wxString& question)
{
    // Asked without an answer, the document tells whether a question is needed at all. Only when
    // it is does the second call below turn the user's answer into a step.
    if (session.Document().DecideDiscard() == DiscardStep::GoOn)
        return true;
    PromptMessage message;
    message.parent = host.GetFrame();
    message.caption = ProductText();
    message.text = question;
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNoCancel;
    const PromptAnswer answer = GetPrompt().ShowMessage(message);
    // Whatever is neither Yes nor No counts as Cancel, so an unexpected answer keeps the genome.
    switch (session.Document().DecideDiscard(answer == PromptAnswer::Yes  ? DiscardAnswer::Save
                                             : answer == PromptAnswer::No ? DiscardAnswer::Discard
                                                                          : DiscardAnswer::Cancel))
    {
    case DiscardStep::SaveFirst:
        Save();
        // Save returns nothing and may stop at a question or a failed write, so the modified flag
        // tells whether the work was kept. If the user answers Yes here but then declines to
        // overwrite a changed file, the document is still modified and the caller must not go on.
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

void DocumentSaver::Save()
{
    switch (session.Document().DecideSave())
    {
    case SaveAction::Nothing:
        break;
    case SaveAction::SaveAs:
        // The result can be dropped because Save reports none; a caller that needs to know looks
        // at IsModified.
        SaveAs();
        break;
    case SaveAction::IntoContainer:
        SaveIntoContainer();
        break;
    case SaveAction::ToFile:
        SaveToFile(PathText(session.Document().GetFilePath()));
        break;
    }
}

// True only when the genome was written. The name is completed first, then checked against the
// places it must not replace, and only then is the document's binding touched.
bool DocumentSaver::SaveAs()
{
    if (!session.Document().GetGenome())
        return false;
    wxWindow* parent = host.GetFrame();
    SettingsView* preferences = host.GetSettings();
    FileChoice choice;
    choice.parent = parent;
    choice.message = "Save Genome File";
    choice.save = true;
    choice.wildcard = "Genome files (*.gen)|*.gen";
    // The dialog starts at the session's own place, else in the last save folder, else in a
    // genetics folder. Without settings the last two fall away and the folder stays unset.
    if (const std::optional<SaveAsPlace> place = session.SaveAsStartPlace())
    {
        choice.folder = PathText(place->folder);
        choice.fileName = PathText(place->fileName);
    }
    else if (preferences && !preferences->lastSaveFolder.empty())
    {
        choice.folder = PathText(preferences->lastSaveFolder);
    }
    else if (preferences)
    {
        // 0 stands for no game: the choice then falls to the first genetics folder available.
        const int game = host.GetShownGame().value_or(0);
        choice.folder = PathText(game ? preferences->GetGeneticsFolder(game)
                                      : preferences->GetFirstAvailableGeneticsFolder());
    }
    const wxString typed = GetPrompt().ChooseFile(choice);
    if (typed.empty())
        return false;
    // A name without an extension would be hidden by the Open dialog's filter and refused on the
    // command line; the toolkit asked about overwriting the typed name only.
    const wxString chosen = PathText(WithDefaultExtension(PathBytes(typed), ".gen"));
    // Typing "a" while a.gen exists gives a chosen name that differs from the typed one, so the
    // question is put here. Typing "a.gen" leaves both equal and the user is not asked twice.
    if (chosen != typed && wxFileName::FileExists(chosen) &&
        !AskRisky(parent, "Save As",
                  wxString::Format("%s already exists.\nDo you want to replace it?",
                                   wxFileName(chosen).GetFullName())))
        return false;
    // SameAs compares the files the paths lead to, not their spelling, so another way of writing
    // the archive's path is recognised too.
    if (session.Document().IsSaveAsOntoContainer(
            wxFileName(chosen).SameAs(wxFileName(PathText(session.Document().GetContainerPath())))))
    {
        ShowMessageBox(
            parent, "Save As",
            "Save As writes a plain genome file, which would replace this archive's contents. Use Save to "
            "write the genome back into it.",
            PromptIcon::Warning);
        return false;
    }
    if (const std::optional<DocumentSaverHost::OtherWindow> other = host.GetOtherWindowShowing(chosen))
    {
        // Two windows on one file would each save over the other's work.
        ShowMessageBox(parent, "Save As",
                       wxString::Format("%s is open in window %d (\"%s\"). Close it there or choose another "
                                        "file name.",
                                        wxFileName(chosen).GetFullName(), other->number, other->title),
                       PromptIcon::Warning);
        return false;
    }
    const std::string& filePath = session.Document().GetFilePath();
    // An empty path means the document has no plain file yet, so there is nothing to compare with.
    const bool ownFile = !filePath.empty() && wxFileName(chosen).SameAs(wxFileName(PathText(filePath)));
    const SaveAsAction action = session.Document().DecideSaveAs(ownFile);
    if (action == SaveAsAction::RefuseLiveCreature)
    {
        ShowMessageBox(
            parent, "Save As",
            "This file is a live creature's genome, which its offspring inherit, so Brannock won't write "
            "over it. Choose another file name.",
            PromptIcon::Warning);
        return false;
    }
    // Stored only after every refusal above, so a rejected name does not move the next start
    // folder. The volume flag keeps the drive: C:\Genomes\a.gen gives C:\Genomes, not \Genomes.
    if (preferences)
        preferences->lastSaveFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    // The binding stays as it is here, so a document with a live moniker still gets the egg check
    // in SaveToFile.
    if (action == SaveAsAction::SaveInPlace)
        return SaveToFile(chosen);

    // The document becomes a plain genome file; a failed write leaves it tied to its source.
    const DocumentBinding earlier = session.Document().BecomePlainFile();
    // The document must be plain by now: SaveToFile turns to the archive as long as IsInContainer
    // holds, which would send the genome back to its source instead of the chosen file.
    if (SaveToFile(chosen))
        return true;
    // Also reached when the user declines a question inside SaveToFile, not only after a failed
    // write.
    session.Document().RestoreBinding(earlier);
    return false;
}

bool DocumentSaver::SaveToFile(const wxString& path)
{
    if (!session.Document().GetGenome())
    {
        ShowMessageBox(nullptr, "Error", "No genome loaded to save.", PromptIcon::Error);
        return false;
    }
    // For a genome in an archive the path is not used; the write goes to the container the
    // document knows.
    if (session.Document().IsInContainer())
        return SaveIntoContainer();

    if (!ConfirmOverwriteIfChangedOnDisk(path))
        return false;
    // Set only when the egg was seen waiting before the write. It can hatch between that check and
    // the write, so the state is queried again afterwards.
    bool eggWasPending = false;
    if (session.Document().HasLiveMoniker() && !ConfirmEggStillWaiting(path, eggWasPending))
        return false;

    const SaveOutcome outcome = session.WriteToFile(PathBytes(path), WritesCaptions());
    // A caption warning alone does not stop the save here, only a failure does.
    if (!ShowSaveOutcome(outcome))
        return false;
    session.CompleteSave(PathBytes(path), outcome);
    host.FinishSave();
    // Comes after FinishSave, so the window already shows the saved state while the message is
    // open.
    if (eggWasPending)
        TellEggStatusAfterSave();
    return true;
}

bool DocumentSaver::ConfirmEggStillWaiting(const wxString& path, bool& eggWasPending)
{
    wxWindow* parent = host.GetFrame();
    wxString error;
    switch (QueryLiveEggStatus(session.Document().GetLiveGame(), session.Document().GetLiveMoniker(), error))
    {
    case LiveEggStatus::Pending:
        eggWasPending = true;
        break;
    case LiveEggStatus::Gone:
        ShowMessageBox(
            parent, "Egg no longer pending",
            "This egg has hatched or been removed, so the genome was not saved. If it hatched, the file "
            "is now the creature's genome, which its offspring inherit. Use Save As to keep your changes "
            "in another file.",
            PromptIcon::Warning);
        return false;
    case LiveEggStatus::MaybeHatching:
        ShowMessageBox(
            parent, "Egg may be hatching",
            "A creature is hatching right now and the game can't say which egg it came from, so the "
            "genome was not saved. Try again once it has hatched.",
            PromptIcon::Warning);
        return false;
    case LiveEggStatus::Unknown:
        if (!AskRisky(parent, "Egg status unknown",
                      "Brannock could not check whether this egg is still waiting to hatch:\n" + error +
                          "\n\nIf it has hatched, the file is the creature's genome and its offspring will "
                          "inherit your changes. Save anyway?"))
            return false;
        // Going on with an unknown state leaves eggWasPending false, so no second report follows
        // the save.
        break;
    }
    // The save stops only if all three hold: game 3, a changed Genus gene and a No from the user.
    // For any other game the first test fails and no question appears.
    return !(session.Document().GetLiveGame() == 3 && session.GenusGeneChanged(PathBytes(path)) &&
             !AskRisky(parent, "Genus gene changed",
                       "The egg will hatch using the edited Genus gene. The game's history will still show "
                       "the genus "
                       "and parents recorded at conception.\n\nSave anyway?"));
}

// Called only for an egg that was pending before the write, so every state but Pending is news.
// The file is already written, so these messages inform and ask nothing.
void DocumentSaver::TellEggStatusAfterSave()
{
    wxWindow* parent = host.GetFrame();
    wxString error;
    switch (QueryLiveEggStatus(session.Document().GetLiveGame(), session.Document().GetLiveMoniker(), error))
    {
    case LiveEggStatus::Unknown:
        ShowMessageBox(
            parent, "Egg status unknown",
            "The genome was saved, but Brannock could not confirm that the egg was still waiting to "
            "hatch:\n" +
                error,
            PromptIcon::Information);
        break;
    case LiveEggStatus::MaybeHatching:
        ShowMessageBox(
            parent, "Egg may have hatched",
            "A creature hatched while the genome was being saved, and the game can't say which egg it "
            "came from. If it came from this egg, it was built from the previous genome, but its "
            "offspring will inherit your changes.",
            PromptIcon::Warning);
        break;
    case LiveEggStatus::Gone:
        ShowMessageBox(
            parent, "Egg no longer pending",
            "The egg hatched or was removed while the genome was being saved. If it hatched, the "
            "creature was built from the previous genome, but its offspring will inherit your changes.",
            PromptIcon::Warning);
        break;
    case LiveEggStatus::Pending:
        break;
    }
}

bool DocumentSaver::SaveIntoContainer()
{
    if (!ConfirmOverwriteIfChangedOnDisk(PathText(session.Document().GetContainerPath())))
        return false;
    const SaveOutcome outcome = session.WriteIntoContainer(WritesCaptions());
    if (!ShowSaveOutcome(outcome))
        return false;
    session.CompleteSave(std::string(), outcome);
    host.FinishSave();
    return true;
}

bool DocumentSaver::WritesCaptions() const
{
    const SettingsView* preferences = host.GetSettings();
    // Without settings this is true, so captions are written.
    return !(preferences && preferences->useDefaultCaptionFilesOnly);
}

bool DocumentSaver::ShowSaveOutcome(const SaveOutcome& outcome)
{
    if (outcome.failure)
    {
        // The two parts differ in encoding, so each is converted on its own before they are
        // joined.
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

bool DocumentSaver::ConfirmOverwriteIfChangedOnDisk(const wxString& path)
{
    // A watched file that no longer exists does not count as the same, and neither does a
    // different file picked in Save As.
    const bool sameAsWatched =
        wxFileName(PathText(session.Document().GetWatchedPath())).SameAs(wxFileName(path)) &&
        wxFileExists(path);
    // The session words the question, and an empty text means there is nothing to ask. This has to
    // run before the write, which would replace the changes being asked about.
    const std::string question = session.OverwriteQuestion(PathBytes(path), sameAsWatched, WritesCaptions());
    return question.empty() ||
           AskRisky(host.GetFrame(), "File changed on disk", wxString::FromUTF8(question));
}
