/*
 * Puts the genome session's questions and notices to the user and turns the answers into the
 * session's own types. Text arrives as UTF-8 bytes, becomes wxString for the dialogs, and paths
 * and errors go back as bytes. Notices are looked up in a table indexed by the notice's number,
 * whose order is checked at compile time. Settings, the shown game and the other windows are
 * reached through the callbacks in window, and settings may be null.
 */
#include "ui/mainwindow/WindowQuestions.h"

#include <cstddef>
#include <iterator>

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>

#include "ui/ApplicationAccess.h"
#include "ui/GenomeFileKinds.h"
#include "ui/Prompt.h"
#include "ui/SelectGenomeFileDialog.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/LiveEggStatus.h"
#include "utils/BuildSettings.h"
#include "view/GenomeSession.h"

namespace
{

wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// How the window shows each notice of the session: its caption and icon, whether the window is
// the box's parent, and its text: fixed, or made from the message.
struct NoticeForm
{
    SessionNotice notice;
    const char* caption;
    PromptIcon icon;
    bool parented;
    // Null in the rows that compose their text.
    const char* text;
    // When set, it is used instead of the fixed text. Rows with a fixed text leave it out and get
    // null.
    wxString (*compose)(const SessionMessage& message) = nullptr;
};

wxString MessageText(const SessionMessage& message)
{
    return Utf8(message.text);
}

// The rows have to follow the order of SessionNotice, because the position is the key. The lambdas
// capture nothing, so they convert to the plain function pointer the row holds.
constexpr NoticeForm NoticeForms[] = {
    {SessionNotice::NoGenomeToSave, "Error", PromptIcon::Error, false, "No genome loaded to save."},
    {SessionNotice::SaveAsOntoContainer, "Save As", PromptIcon::Warning, true,
     "Save As writes a plain genome file, which would replace this archive's contents. Use Save to write "
     "the genome back into it."},
    {SessionNotice::OpenInOtherWindow, "Save As", PromptIcon::Warning, true, nullptr,
     [](const SessionMessage& message)
     {
         return wxString::Format(
             "%s is open in window %d (\"%s\"). Close it there or choose another file name.",
             Utf8(message.text), message.window.number, Utf8(message.window.title));
     }},
    {SessionNotice::LiveCreatureFile, "Save As", PromptIcon::Warning, true,
     "This file is a live creature's genome, which its offspring inherit, so Brannock won't write over it. "
     "Choose another file name."},
    {SessionNotice::EggGone, "Egg no longer pending", PromptIcon::Warning, true,
     "This egg has hatched or been removed, so the genome was not saved. If it hatched, the file is now the "
     "creature's genome, which its offspring inherit. Use Save As to keep your changes in another file."},
    {SessionNotice::EggMaybeHatching, "Egg may be hatching", PromptIcon::Warning, true,
     "A creature is hatching right now and the game can't say which egg it came from, so the genome was not "
     "saved. Try again once it has hatched."},
    {SessionNotice::SaveFailed, "Error", PromptIcon::Error, false, nullptr,
     [](const SessionMessage& message) { return Utf8(message.text) + FromEightBitText(message.detail); }},
    {SessionNotice::CaptionWarning, "Warning", PromptIcon::Warning, false, nullptr, &MessageText},
    {SessionNotice::EggUnknownAfterSave, "Egg status unknown", PromptIcon::Information, true, nullptr,
     [](const SessionMessage& message)
     {
         return "The genome was saved, but Brannock could not confirm that the egg was still waiting to "
                "hatch:\n" +
                Utf8(message.detail);
     }},
    {SessionNotice::EggMaybeHatchedAfterSave, "Egg may have hatched", PromptIcon::Warning, true,
     "A creature hatched while the genome was being saved, and the game can't say which egg it came from. If "
     "it came from this egg, it was built from the previous genome, but its offspring will inherit your "
     "changes."},
    {SessionNotice::EggGoneAfterSave, "Egg no longer pending", PromptIcon::Warning, true,
     "The egg hatched or was removed while the genome was being saved. If it hatched, the creature was built "
     "from the previous genome, but its offspring will inherit your changes."},
    {SessionNotice::NotSavedYet, "Cannot Revert", PromptIcon::Information, true,
     "This genome has not been saved to a file yet."},
    {SessionNotice::RevertFileGone, "Cannot Revert", PromptIcon::Error, true, nullptr,
     [](const SessionMessage& message)
     { return "The original file no longer exists:\n" + Utf8(message.text); }},
    {SessionNotice::FileNotFound, "File Not Found", PromptIcon::Error, false, nullptr,
     [](const SessionMessage& message) { return "File does not exist: " + Utf8(message.text); }},
    {SessionNotice::GenomeNotFound, "Genome Not Found", PromptIcon::Error, true, nullptr,
     [](const SessionMessage& message)
     { return "The file no longer holds the genome " + Utf8(message.text) + "."; }},
    {SessionNotice::ContainerUnreadable, "Error", PromptIcon::Error, false, nullptr, &MessageText},
    {SessionNotice::NoGenomesFound, "No Genomes Found", PromptIcon::Warning, false, nullptr, &MessageText},
    {SessionNotice::RecoverySetGone, "Error", PromptIcon::Error, false, "Auto-save file could not be found."},
    {SessionNotice::LoadFailed, "Load Error", PromptIcon::Error, true, nullptr, &MessageText},
    {SessionNotice::LoadException, "Error", PromptIcon::Error, false, nullptr,
     [](const SessionMessage& message)
     { return message.text.empty() ? wxString("Unknown error loading genome") : Utf8(message.text); }},
    {SessionNotice::OpenFailed, "Error", PromptIcon::Error, false, nullptr,
     [](const SessionMessage& message)
     {
         return message.detail.empty()
                    ? wxString("Failed to open the loaded genome.")
                    : "Failed to open the loaded genome: " + FromEightBitText(message.detail);
     }},
    {SessionNotice::ReaderNotes, "Genome Notes", PromptIcon::Information, true, nullptr, &MessageText},
};

// A row for every notice, in the order of the notices, so a notice finds its row by its number.
constexpr bool EveryNoticeInItsPlace()
{
    // Compares each row's notice with its index: EggGone stands in the fifth row, so its value has
    // to be 4. Swapping two rows stops the build instead of showing the wrong message.
    for (std::size_t index = 0; index < std::size(NoticeForms); ++index)
    {
        if (static_cast<std::size_t>(NoticeForms[index].notice) != index)
            return false;
    }
    // The loop alone would accept a table that ends too early. ReaderNotes is taken as the last
    // notice: its value is 21, so 22 rows are needed. A notice added at the end has to take its
    // place in this line.
    return std::size(NoticeForms) == static_cast<std::size_t>(SessionNotice::ReaderNotes) + 1;
}
static_assert(EveryNoticeInItsPlace(), "each session notice needs its row, in the order of the notices");

// The number is used as an index without a check at run time; the assertion above is what makes
// that hold for the named notices.
const NoticeForm& FormOf(SessionNotice notice)
{
    return NoticeForms[static_cast<std::size_t>(notice)];
}

} // namespace

// Yes means save first and No means discard. Whatever else comes back counts as Cancel, so
// dismissing the box never throws edits away.
DiscardAnswer WindowQuestions::AskDiscard(const std::string& question)
{
    PromptMessage message;
    message.parent = &window.frame;
    // The length is passed along with the characters, so the name need not end in a null.
    message.caption = wxString::FromUTF8(ProductName.data(), ProductName.size());
    message.text = Utf8(question);
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNoCancel;
    const PromptAnswer answer = GetPrompt().ShowMessage(message);
    return answer == PromptAnswer::Yes  ? DiscardAnswer::Save
           : answer == PromptAnswer::No ? DiscardAnswer::Discard
                                        : DiscardAnswer::Cancel;
}

// Picks the starting folder from the best source there is: the place the session suggests, then
// the folder last saved to, then a genetics folder from the settings. Without a place or settings
// the folder is left unset. Only a suggested place also fills in a file name. An empty path from
// the dialog is returned as an empty string.
std::string WindowQuestions::AskSaveAsName(const std::optional<SaveAsPlace>& place)
{
    SettingsView* preferences = window.settings();
    FileChoice choice;
    choice.parent = &window.frame;
    choice.message = "Save Genome File";
    choice.save = true;
    choice.wildcard = "Genome files (*.gen)|*.gen";
    if (place)
    {
        choice.folder = Utf8(place->folder);
        choice.fileName = Utf8(place->fileName);
    }
    else if (preferences && !preferences->lastSaveFolder.empty())
    {
        choice.folder = Utf8(preferences->lastSaveFolder);
    }
    else if (preferences)
    {
        // 0 stands for no game shown, and the first available genetics folder is used then.
        const int game = window.shownGame().value_or(0);
        choice.folder = Utf8(game ? preferences->GetGeneticsFolder(game)
                                  : preferences->GetFirstAvailableGeneticsFolder());
    }
    return PathBytes(GetPrompt().ChooseFile(choice));
}

void WindowQuestions::RememberSaveFolder(const std::string& path)
{
    // The volume flag keeps the drive: on Windows, C:\Genomes\a.gen is stored as C:\Genomes, where
    // the path alone would be \Genomes. Without settings nothing is remembered.
    if (SettingsView* preferences = window.settings())
        preferences->lastSaveFolder = PathBytes(wxFileName(Utf8(path)).GetPath(wxPATH_GET_VOLUME));
}

// The role of the text depends on the risk: the file's name when replacing, the whole question
// when the file changed on disk, and the reason when the egg's status is unknown. The Genus gene
// question does not use it.
bool WindowQuestions::AskSaveAnyway(SaveRisk risk, const std::string& text)
{
    wxString caption;
    wxString question;
    switch (risk)
    {
    case SaveRisk::ReplaceExisting:
        caption = "Save As";
        question = wxString::Format("%s already exists.\nDo you want to replace it?", Utf8(text));
        break;
    case SaveRisk::ChangedOnDisk:
        caption = "File changed on disk";
        question = Utf8(text);
        break;
    case SaveRisk::EggStatusUnknown:
        caption = "Egg status unknown";
        question = "Brannock could not check whether this egg is still waiting to hatch:\n" + Utf8(text) +
                   "\n\nIf it has hatched, the file is the creature's genome and its offspring will inherit "
                   "your changes. Save anyway?";
        break;
    case SaveRisk::GenusGeneChanged:
        caption = "Genus gene changed";
        question = "The egg will hatch using the edited Genus gene. The game's history will still show the "
                   "genus "
                   "and parents recorded at conception.\n\nSave anyway?";
        break;
    }
    return AskYesNo(&window.frame, caption, question, PromptIcon::Warning);
}

EggCheck WindowQuestions::CheckEgg(int game, const std::string& moniker)
{
    wxString error;
    // The query has to come before the result is built, since it is what fills in the error that
    // is returned beside the status.
    const LiveEggStatus status = QueryLiveEggStatus(game, moniker, error);
    return {status, PathBytes(error)};
}

std::optional<OtherWindow> WindowQuestions::FindOtherWindowShowing(const std::string& path)
{
    return window.otherWindowShowing(path);
}

bool WindowQuestions::RaiseOtherWindowShowing(const std::string& path, const std::string& genomeName)
{
    // Unlike the search above, this also names the genome, and the result is whatever the callback
    // reports.
    return window.raiseWindowShowing(path, genomeName);
}

// Returns nothing when the dialog is left without OK, which keeps a cancelled choice apart from a
// chosen name. The egg flag changes only the title.
std::optional<std::string> WindowQuestions::ChooseContainerGenome(const std::vector<std::string>& names,
                                                                  bool egg)
{
    SelectGenomeFileDialog dialog(&window.frame, names);
    if (egg)
        dialog.SetTitle("Select Genome from Egg");
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return std::nullopt;
    return dialog.GetChosenName();
}

// Sets no parent for the box, unlike the other questions here. Any answer but Yes means no
// recovery.
bool WindowQuestions::AskRecover(const std::string& question)
{
    PromptMessage message;
    message.caption = "Recover Unsaved Work?";
    message.text = Utf8(question);
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNo;
    return GetPrompt().ShowMessage(message) == PromptAnswer::Yes;
}

bool WindowQuestions::AskRevert()
{
    return AskYesNo(&window.frame, "Revert to Saved",
                    "Discard all unsaved changes and reload the genome from disk?\n\nThis cannot be undone.",
                    PromptIcon::Warning);
}

// The texts are added in the order of the choices, so the row selected in the dialog is also the
// index of the choice returned.
std::optional<NewGenomeChoice> WindowQuestions::ChooseNewGenomeKind()
{
    const std::vector<NewGenomeChoice>& choices = NewGenomeChoices();
    wxArrayString texts;
    for (const NewGenomeChoice& choice : choices)
        texts.Add(choice.text);
    wxSingleChoiceDialog dialog(&window.frame, "Select the DNA version for the new genome:", "New Genome",
                                texts);
    // Preselects the third choice, which is also the fallback at the end, so NewGenomeChoices has
    // to hold at least three.
    dialog.SetSelection(2);
    // The dialog's fixed default height cuts off the last choice: every row gets room, with a
    // row's height of space to spare.
    for (wxWindow* child : dialog.GetChildren())
    {
        // The list box is found among the dialog's children by its type. With four choices, a
        // character height of 16 and 8 pixels of scaled padding, the height is 5 * 24 = 120; the
        // -1 leaves the width open.
        if (auto* list = dynamic_cast<wxListBox*>(child))
            list->SetMinSize(wxSize(-1, static_cast<int>(texts.size() + 1) *
                                            (list->GetCharHeight() + window.frame.FromDIP(8))));
    }
    // Fit comes after the new minimum size, or the dialog would keep the height worked out before
    // it.
    dialog.Fit();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return std::nullopt;
    const int index = dialog.GetSelection();
    // A selection outside the list, such as the -1 wx uses for none, falls back to the third
    // choice instead of reading past the vector.
    return choices[index >= 0 && index < static_cast<int>(choices.size()) ? static_cast<std::size_t>(index)
                                                                          : 2];
}

// True once the frame has been destroyed in wx's sense but still waits to be deleted. With no
// application object the answer is false.
bool WindowQuestions::IsClosing()
{
    return wxTheApp && wxTheApp->IsScheduledForDestruction(&window.frame);
}

bool WindowQuestions::IsAutoSaveAllowed()
{
    return window.autoSaveAllowed();
}

void WindowQuestions::Tell(const SessionMessage& message)
{
    const NoticeForm& form = FormOf(message.notice);
    // Rows that are not parented pass null for the parent. The fixed text is read only when there
    // is no compose function, which matters because composed rows hold a null text.
    ShowMessageBox(form.parented ? &window.frame : nullptr, form.caption,
                   form.compose ? form.compose(message) : wxString(form.text), form.icon);
}
