/*
 * Builds the General, User Interface, Advanced and Paths pages of the preferences notebook, each
 * as a scrolled window filled with titled groups. The controls are kept in members of the dialog,
 * many of them indexed by enum value, but the stored check box and radio button settings are not
 * loaded into them here. A genetics folder picked or cleared on the General page goes only into
 * pendingFolders, followed by a display refresh and MarkModified, so the settings object is read
 * but not written. The Paths page takes its folders once, when it is built.
 */
#include <filesystem>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/ThemeColors.h"
#include "ui/controls/BoldText.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/EngineConnectionDebugDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "utils/DataDirectoryManager.h"

namespace
{
const wxColour ExplanationGrey(96, 96, 96);
const char* const NotConfigured = "(not configured)";

// The horizontal scroll rate of 0 turns sideways scrolling off, while the vertical one moves in
// steps of 5 pixels. A wxScrolledWindow shows no scrollbars until a rate is set, so a tall page
// would be cut off without this call.
wxScrolledWindow* NewPage(wxNotebook* book)
{
    auto* page = new wxScrolledWindow(book, wxID_ANY);
    page->SetScrollRate(0, 5);
    return page;
}

// Wrap puts line breaks into the label as it stands, so it has to come after the text is set. The
// wrap width is given in DPI-independent pixels and scaled here, so callers pass the plain number.
wxStaticText* Explanation(wxWindow* parent, const wxString& text, int wrap)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetForegroundColour(ExplanationGrey);
    label->Wrap(parent->FromDIP(wrap));
    return label;
}

// A folder shown as a read-only field, shortened in the middle when it is longer than the room.
wxStaticText* FolderDisplay(wxWindow* parent, const wxString& text)
{
    // ShowGeneticsFolder replaces the label later. wxST_NO_AUTORESIZE keeps the control at the
    // size its sizer gave it instead of growing to the new path.
    auto* display = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                     wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    // The small explicit minimum lets the sizer make the field narrower than its text, which is
    // when the shortening takes effect. The -1 leaves the height to the control.
    display->SetMinSize(wxSize(parent->FromDIP(100), -1));
    UseSystemColours(display, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT);
    return display;
}

// Folder strings are held as UTF-8, and a plain wxString conversion would use the current locale
// and could garble accented letters. Text that is not valid UTF-8 comes back as an empty string.
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The order of the texts fixes the index each entry has in a dropdown, so inserting or moving one
// renumbers those after it. The texts are converted through the current locale, so keep them plain
// ASCII.
wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}
} // namespace

// The folder fields are created with empty text and get their content from ShowGeneticsFolder,
// which therefore has to run once for each game after this page is built.
void PreferencesDialog::CreateGeneralTab(wxNotebook* book)
{
    wxScrolledWindow* page = NewPage(book);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* folders = new wxStaticBoxSizer(wxVERTICAL, page, "Default Genetics Directories");
    // Controls inside a group are children of its static box, not of the page. The variable is
    // pointed at the next group's box before that group's controls are created; otherwise they
    // would become children of the previous group.
    wxWindow* box = folders->GetStaticBox();
    folders->Add(
        Explanation(box, "Configure the default directory for each game when opening or saving genome files.",
                    500),
        0, wxEXPAND | wxALL, FromDIP(5));
    // The four columns hold the game label, the folder, "Change..." and "Use Default". Only column
    // 1, the folder, takes up spare width.
    auto* grid = new wxFlexGridSizer(4, FromDIP(5), FromDIP(5));
    grid->AddGrowableCol(1);
    const char* labels[] = {"Creatures 1:", "Creatures 2:", "C3 / DS:"};
    // Games are numbered from 1 and the arrays from 0, so C3 / DS is game 3 in row 2.
    for (int game = 1; game <= 3; ++game)
    {
        const std::size_t row = static_cast<std::size_t>(game - 1);
        grid->Add(new wxStaticText(box, wxID_ANY, labels[row]), 0, wxALIGN_CENTER_VERTICAL);
        folderDisplays[row] = FolderDisplay(box, wxString());
        grid->Add(folderDisplays[row], 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        // The button IDs run from 1000 to 1002 here and from 1003 to 1005 for "Use Default", so
        // the two ranges do not overlap with three games. Clicks are bound to each button itself,
        // and the lambda copies the game number because the loop variable is gone by the time it
        // runs.
        auto* change =
            new wxButton(box, 1000 + game - 1, "Change...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        change->Bind(wxEVT_BUTTON, [this, game](wxCommandEvent&) { ChooseGeneticsDirectory(game); });
        grid->Add(change, 0, wxALIGN_CENTER_VERTICAL);
        auto* useDefault = new wxButton(box, 1003 + game - 1, "Use Default", wxDefaultPosition, wxDefaultSize,
                                        wxBU_EXACTFIT);
        useDefault->SetToolTip("Clear any custom path and use auto-discovery for this game");
        useDefault->Bind(wxEVT_BUTTON, [this, game](wxCommandEvent&) { UseDefaultGeneticsDirectory(game); });
        grid->Add(useDefault, 0, wxALIGN_CENTER_VERTICAL);
    }
    folders->Add(grid, 0, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(folders, 0, wxEXPAND | wxALL, FromDIP(10));

    auto* captions = new wxStaticBoxSizer(wxVERTICAL, page, "Caption Files");
    box = captions->GetStaticBox();
    checkBoxes[UseDefaultCaptionFilesOnly] = new wxCheckBox(box, wxID_ANY, "Use default caption files only");
    checkBoxes[UseDefaultCaptionFilesOnly]->SetToolTip(
        "Use the same captions and notes for every genome of a species.");
    checkBoxes[UseDefaultCaptionsAsFallback] =
        new wxCheckBox(box, wxID_ANY, "Use species defaults when a genome has no caption file");
    checkBoxes[UseDefaultCaptionsAsFallback]->SetToolTip(
        "Use the species' default captions when a genome has no .gno file.");
    captions->Add(checkBoxes[UseDefaultCaptionFilesOnly], 0, wxALL, FromDIP(5));
    captions->Add(checkBoxes[UseDefaultCaptionsAsFallback], 0, wxALL, FromDIP(5));
    captions->Add(
        Explanation(box,
                    "Default caption files are stored in the data directory and are shared across all "
                    "genomes of the same species. Use Tools > Save Default Captions for Species to set "
                    "the default for the current species.",
                    400),
        0, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(captions, 0, wxEXPAND | wxALL, FromDIP(10));

    auto* recovery = new wxStaticBoxSizer(wxVERTICAL, page, "Auto-Recovery");
    box = recovery->GetStaticBox();
    checkBoxes[AutoRecoveryEnabled] = new wxCheckBox(box, wxID_ANY, "Enable auto-recovery");
    checkBoxes[AutoRecoveryEnabled]->SetToolTip(
        "Keep a recovery copy of your edits in case Brannock crashes.");
    recovery->Add(checkBoxes[AutoRecoveryEnabled], 0, wxALL, FromDIP(5));
    recovery->Add(
        Explanation(box,
                    "Brannock saves a recovery copy after each edit. If it crashes, it offers to recover "
                    "your edits the next time it opens.",
                    400),
        0, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(recovery, 0, wxEXPAND | wxALL, FromDIP(10));

    page->SetSizer(sizer);
    // The false adds the page without selecting it. The tabs appear in the order in which the
    // Create methods are called.
    book->AddPage(page, "General", false);
}

// Picks the text in this order: the pending folder, then the one found by discovery, then the
// "(not configured)" text. An empty pending entry means "use the default", so with
// pendingFolders[1] empty, game 2 shows its discovered folder. The game must be 1 to 3, because
// game - 1 is used as an index without a check. Missing settings or a display that does not exist
// yet are tolerated.
void PreferencesDialog::ShowGeneticsFolder(int game)
{
    const std::size_t row = static_cast<std::size_t>(game - 1);
    std::string folder = pendingFolders[row];
    if (folder.empty() && settings)
        folder = settings->GetDiscoveredGeneticsFolder(game);
    if (folderDisplays[row])
        folderDisplays[row]->SetLabel(folder.empty() ? wxString(NotConfigured) : Wx(folder));
}

// Opens the folder prompt at the pending folder, or at the configured one if nothing is pending.
// The result is held in pendingFolders and shown at once, but it is not written to the settings
// here.
void PreferencesDialog::ChooseGeneticsDirectory(int game)
{
    const char* titles[] = {"Choose Creatures 1 genetics directory", "Choose Creatures 2 genetics directory",
                            "Choose C3/DS genetics directory"};
    const std::size_t row = static_cast<std::size_t>(game - 1);
    std::string start = pendingFolders[row];
    if (start.empty() && settings)
        start = settings->GetGeneticsFolder(game);
    // The error_code overload reports a failed lookup as false instead of throwing, so a deleted
    // or unreachable folder falls back to the documents directory. The path goes through u8path
    // because the string is UTF-8, which is not the native narrow encoding on every platform.
    std::error_code error;
    if (start.empty() || !std::filesystem::is_directory(std::filesystem::u8path(start), error))
        start = std::string(wxStandardPaths::Get().GetDocumentsDir().utf8_str());
    FolderChoice choice{this, titles[row], Wx(start)};
    choice.mayCreate = true;
    const wxString chosen = GetPrompt().ChooseFolder(choice);
    // An empty answer must not be stored, since an empty pending entry stands for the default and
    // would discard the custom folder. Returning here also leaves the dialog's modified state as
    // it was.
    if (chosen.empty())
        return;
    pendingFolders[row] = std::string(chosen.utf8_str());
    ShowGeneticsFolder(game);
    MarkModified();
}

void PreferencesDialog::UseDefaultGeneticsDirectory(int game)
{
    // Clearing has to come before the refresh, because ShowGeneticsFolder reads this entry and
    // turns to the discovered folder only when it is empty.
    pendingFolders[static_cast<std::size_t>(game - 1)].clear();
    ShowGeneticsFolder(game);
    MarkModified();
}

// Creates the controls for appearance and for editing behaviour. UpdateGeneColoringState later
// enables or disables the alternating rows box made here.
void PreferencesDialog::CreateUITab(wxNotebook* book)
{
    wxScrolledWindow* page = NewPage(book);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* look = new wxStaticBoxSizer(wxVERTICAL, page, "User Interface");
    wxWindow* box = look->GetStaticBox();
    look->Add(new wxStaticText(box, wxID_ANY, "Theme:"), 0, wxLEFT | wxTOP, FromDIP(5));
    themeChoice = ChoiceControlUtils::CreateChoiceControl(box, wxID_ANY,
                                                          Entries({"Auto (System)", "Light", "Dark"}), -1);
    themeChoice->SetToolTip(
        "Choose the application's color theme. 'Auto (System)' follows the system appearance.\n"
        "On Windows, changing this requires restarting Brannock to take effect.");
    look->Add(themeChoice, 0, wxALL, FromDIP(10));
    // The lambda holds box by reference, and box is pointed at the "Editing Behavior" group
    // further down. Calls must therefore stay above that change; a later one would create a check
    // box in one group's window and add it to the other group's sizer.
    const auto check = [&](CheckBox which, const char* label, const char* tip)
    {
        checkBoxes[which] = new wxCheckBox(box, wxID_ANY, label);
        checkBoxes[which]->SetToolTip(tip);
        look->Add(checkBoxes[which], 0, wxALL, FromDIP(5));
    };
    check(AlternatingRows, "Use alternating row backgrounds in Gene Editor",
          "Display alternating background colors for rows in the Gene Editor tree");
    check(DisplayGeneBadge, "Display gene badge in sidebar",
          "Show the gene badge in the sidebar (when sidebar is visible)");
    check(ShowMutationReport, "Automatically show the Genetic Errors Report",
          "Automatically display a report of detected genetic errors when loading a genome file with invalid "
          "values");
    check(DisplayBytes, "Display byte values (0-255) instead of floats (0.0-1.0)",
          "Show raw byte values (0-255) for fields normally displayed as decimals.");
    check(ShowGeneValueTooltips, "Show tooltips explaining gene values",
          "Show tooltips in the gene editor dialogs that explain what each value does in the game.\nOther "
          "tooltips are always shown.");
    look->Add(new wxStaticText(box, wxID_ANY, "Sidebar at startup:"), 0, wxLEFT | wxTOP, FromDIP(5));
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts a new group, and the next radio button created without the flag joins it.
    // Creating the two in a row makes them exclude each other.
    sidebarExpanded =
        new wxRadioButton(box, wxID_ANY, "Expanded", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    sidebarHidden = new wxRadioButton(box, wxID_ANY, "Hidden");
    radios->Add(sidebarExpanded, 0, wxRIGHT, FromDIP(15));
    radios->Add(sidebarHidden);
    look->Add(radios, 0, wxALL, FromDIP(10));
    sizer->Add(look, 0, wxEXPAND | wxALL, FromDIP(10));

    auto* behaviour = new wxStaticBoxSizer(wxVERTICAL, page, "Editing Behavior");
    box = behaviour->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 10, 10);
    grid->AddGrowableCol(1);
    // Ties a dropdown's key to its texts. The order of the table only sets the order on screen,
    // since each control is stored under its own key, so rows can be moved freely. The order of
    // the entries inside a row does matter: for PasteDuplicate, "Prompt for action" is index 0 and
    // "Always replace" is index 2.
    struct Row
    {
        Dropdown which;
        const char* label;
        wxArrayString entries;
        const char* tip;
    };
    const Row rows[] = {
        {PasteDuplicate, "When pasting duplicate genes:",
         Entries({"Prompt for action", "Always duplicate", "Always replace"}),
         "Choose the default action when pasting genes that already exist"},
        {PasteNonDuplicate, "When pasting non-duplicate genes:",
         Entries({"Prompt for location", "Insert after selection", "Insert at end"}),
         "Choose where to paste genes when they don't already exist in the genome"},
        {NewGeneInsertion, "When creating new genes:",
         Entries({"Prompt for location", "Always add after selection", "Always add at end"}),
         "Choose where new genes are inserted in the genome"},
        {GeneCompareOpen, "When opening a gene from Gene Compare",
         Entries({"Show in Gene Editor", "Edit Gene", "Show in Gene Editor and Edit Gene"}),
         "Choose what happens when opening a gene from Gene Compare"},
    };
    for (const Row& row : rows)
    {
        grid->Add(new wxStaticText(box, wxID_ANY, row.label), 0, wxALIGN_CENTER_VERTICAL);
        dropdowns[row.which] = ChoiceControlUtils::CreateChoiceControl(box, wxID_ANY, row.entries, -1);
        dropdowns[row.which]->SetToolTip(row.tip);
        grid->Add(dropdowns[row.which], 1, wxEXPAND);
    }
    behaviour->Add(grid, 0, wxEXPAND | wxALL, FromDIP(5));
    // Works like the lambda above, but adds to the behaviour group and relies on box already
    // pointing at that group's static box.
    const auto behaviourCheck = [&](CheckBox which, const char* label, const char* tip)
    {
        checkBoxes[which] = new wxCheckBox(box, wxID_ANY, label);
        checkBoxes[which]->SetToolTip(tip);
        behaviour->Add(checkBoxes[which], 0, wxALL, FromDIP(5));
    };
    behaviourCheck(DeleteQuietly, "Skip delete confirmation for genes",
                   "When checked: gene deletion doesn't prompt for confirmation");
    behaviourCheck(
        RelativeDragDrop, "Keep spacing between selected genes when dragging",
        "With this off, selected genes move together as one block.\nHold Option/Alt while dragging to "
        "switch behavior.");
    behaviourCheck(PreserveCaptions, "Preserve captions when replacing genes",
                   "When checked: the 'Paste and Replace' commands keep the replaced genes' captions\nWhen "
                   "unchecked: the copied genes' captions overwrite the replaced genes' captions");
    behaviourCheck(
        AutoUpdateIDs, "Update gene IDs in captions when pasting genes or changing IDs",
        "When checked: pasting a gene or changing its ID rewrites the G-ID in its caption\nNOTE: Only "
        "applies to the default format. e.g. 002 Gene - Type");
    sizer->Add(behaviour, 0, wxEXPAND | wxALL, FromDIP(10));

    page->SetSizer(sizer);
    book->AddPage(page, "User Interface", false);
}

// Gene colouring and alternating rows exclude each other: with colouring on, the pickers and the
// reset button are enabled and the alternating rows box is disabled, and with it off the reverse
// holds. A missing colouring box counts as off. It has to run again whenever the colouring box
// changes, also when code sets it, because SetValue on a wxCheckBox sends no event.
void PreferencesDialog::UpdateGeneColoringState()
{
    const bool colouring = geneColoringBox && geneColoringBox->GetValue();
    for (const auto& [name, picker] : colourPickers)
        picker->Enable(colouring);
    if (resetColoursButton)
        resetColoursButton->Enable(colouring);
    if (wxCheckBox* rows = checkBoxes[AlternatingRows])
    {
        // Only the enabled state changes. The tick itself stays, so the earlier choice is still
        // there when colouring is switched off.
        rows->Enable(!colouring);
        // The second text repeats the tooltip given in CreateUITab, so that switching colouring
        // off restores it. Change both together.
        rows->SetToolTip(colouring
                             ? "Alternating row backgrounds are disabled when gene type coloring is enabled"
                             : "Display alternating background colors for rows in the Gene Editor tree");
    }
}

// Holds the dropdown style and the engine diagnostics. As on the other pages, box moves from one
// group to the next, and text is reused in the same way once the first label is in its sizer.
void PreferencesDialog::CreateAdvancedTab(wxNotebook* book)
{
    wxScrolledWindow* page = NewPage(book);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* style = new wxStaticBoxSizer(wxVERTICAL, page, "Dropdown Style");
    wxWindow* box = style->GetStaticBox();
    auto* text =
        new wxStaticText(box, wxID_ANY,
                         "Choose which dropdown control implementation to use. On some platforms, certain "
                         "implementations may be faster but less native-looking.\n\nChanges take effect "
                         "for newly opened windows and dialogs. Those already open keep the previous "
                         "setting.");
    text->Wrap(FromDIP(500));
    style->Add(text, 0, wxALL, FromDIP(10));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // This control is a plain wxChoice, whereas the dropdowns on the User Interface page come from
    // ChoiceControlUtils. The entries have the indexes 0 to 2 in the order listed.
    dropdownStyle = new wxChoice(box, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 Entries({"Custom Combo Box", "Standard Combo Box", "Native Drop-Down"}), 0,
                                 wxDefaultValidator, "choice");
    dropdownStyle->SetName("Dropdown Style");
    row->Add(dropdownStyle, 1);
    style->Add(row, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(style, 0, wxEXPAND | wxALL, FromDIP(10));

    auto* diagnostics = new wxStaticBoxSizer(wxVERTICAL, page, "Engine Connection Diagnostics");
    box = diagnostics->GetStaticBox();
    text = new wxStaticText(box, wxID_ANY, "Check whether Brannock can find and connect to your game.");
    text->Wrap(FromDIP(500));
    diagnostics->Add(text, 0, wxALL, FromDIP(10));
    auto* diagnose = new wxButton(box, wxID_ANY, "Diagnose Engine Connection...");
    diagnose->Bind(wxEVT_BUTTON, &PreferencesDialog::OnDiagnoseEngineConnection, this);
    diagnostics->Add(diagnose, 0, wxALL, FromDIP(10));
    sizer->Add(diagnostics, 0, wxEXPAND | wxALL, FromDIP(10));
    page->SetSizer(sizer);
    book->AddPage(page, "Advanced", false);
}

void PreferencesDialog::OnDiagnoseEngineConnection(wxCommandEvent&)
{
    // The dialog lives on the stack and is destroyed when this handler returns, so it has to be
    // shown modally. A modeless dialog would vanish at once.
    EngineConnectionDebugDialog dialog(this);
    GetPrompt().ShowModalDialog(dialog);
}

// Lists the folders in use, each with a button that opens it. The texts are fixed when the page is
// built and do not follow changes made on the General page while the dialog is open.
void PreferencesDialog::CreatePathsTab(wxNotebook* book)
{
    wxScrolledWindow* page = NewPage(book);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The wxString at the front makes the + signs join text; two plain string literals cannot be
    // added.
    auto* intro = new wxStaticText(page, wxID_ANY,
                                   wxString("These paths show where ") + "Brannock" +
                                       " stores configuration, data files, and temporary files.");
    intro->Wrap(FromDIP(500));
    sizer->Add(intro, 0, wxALL, FromDIP(10));

    const DataDirectoryManager& folders = DataDirectoryManager::Instance();
    const std::string userFolder = folders.GetUserDataFolder();
    // Asks the settings for the folder and ignores pendingFolders, unlike ShowGeneticsFolder, so a
    // choice that is still pending does not appear here.
    const auto genetics = [this](int game)
    {
        const std::string folder = settings ? settings->GetGeneticsFolder(game) : std::string();
        return folder.empty() ? wxString(NotConfigured) : Wx(folder);
    };
    // Assigning the whole list replaces earlier rows, so building the page again does not add
    // duplicates. The data folder gets a slash only when the user folder lacks one: "/a" and "/a/"
    // both give "/a/data". The empty test comes first because back() may not be called on an empty
    // string.
    pathRows = {
        {"Configuration Directory", Wx(userFolder)},
        {"User Data Directory",
         Wx(userFolder + (!userFolder.empty() && userFolder.back() == '/' ? "" : "/") + "data")},
        {"Auto-Recovery Directory", Wx(folders.GetRecoveryFolder())},
        {"Crash Reports Directory", Wx(folders.GetCrashReportsFolder())},
        {"C1 Genetics Directory", genetics(1)},
        {"C2 Genetics Directory", genetics(2)},
        {"C3/DS Genetics Directory", genetics(3)},
    };
    auto* paths = new wxStaticBoxSizer(wxVERTICAL, page, "Application Paths");
    wxWindow* box = paths->GetStaticBox();
    // Each "Open" button keeps its own copy of the folder text, since the click comes long after
    // the loop variables are gone. A later change to pathRows does not affect buttons that already
    // exist.
    for (const auto& [label, folder] : pathRows)
    {
        auto* entry = new wxBoxSizer(wxVERTICAL);
        auto* title = new wxStaticText(box, wxID_ANY, label);
        BoldText(title);
        entry->Add(title, 0, wxBOTTOM, FromDIP(3));
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(FolderDisplay(box, folder), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
        auto* open = new wxButton(box, wxID_ANY, "Open", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        open->SetToolTip("Open this directory in your file explorer");
        // The folder goes to the file manager as one argument, never through a shell.
        open->Bind(wxEVT_BUTTON, [path = folder](wxCommandEvent&) { GetPrompt().OpenFolder(path); });
        line->Add(open);
        entry->Add(line, 0, wxEXPAND);
        paths->Add(entry, 0, wxEXPAND | wxALL, FromDIP(5));
        paths->Add(new wxStaticLine(box), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(5));
    }
    sizer->Add(paths, 0, wxEXPAND | wxALL, FromDIP(10));
    auto* notes = new wxStaticText(
        page, wxID_ANY,
        "Configuration Directory: Stores application settings and preferences.\nUser Data Directory: Stores "
        "caption files (.gno) and other user-specific data files.\nAuto-Recovery Directory: Stores autosave "
        "files "
        "for crash recovery.\nCrash Reports Directory: Stores the report written during a "
        "crash.\nC1/C2/C3/DS "
        "Genetics Directories: Default locations for opening and saving genome files per game.");
    notes->SetForegroundColour(ExplanationGrey);
    notes->Wrap(FromDIP(500));
    sizer->Add(notes, 0, wxEXPAND | wxALL, FromDIP(10));
    page->SetSizer(sizer);
    book->AddPage(page, "Paths", false);
}
