/*
 * Builds the tabs for default headers, gene colors and keyboard shortcuts and handles the edits
 * made there. The three store their edits at different times: headers go into the settings at
 * once, picked colours wait in their pickers, and shortcuts wait in the ShortcutEditor until
 * StoreControls takes them. Each edit ends in MarkModified, which tells the session. Recording a
 * shortcut spans two handlers: a click on its button starts it, and OnCharHook then receives the
 * keys until the editor is done.
 */
#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ui/AcceleratorText.h"
#include "ui/KeybindingRegistry.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/controls/BoldText.h"
#include "ui/dialogs/EditDefaultHeaderDialog.h"
#include "ui/dialogs/PreferencesDialog.h"

namespace
{
// The gene type names of the colour map, in the order the tab lists them.
const char* const ColouredTypes[] = {
    "Brain Lobe",    "Brain Organ",
    "Brain Tract",   "Receptor",
    "Emitter",       "Reaction",
    "Half Lives",    "Initial Concentration",
    "Neuro Emitter", "Stimulus",
    "Genus",         "Appearance",
    "Pose",          "Gait",
    "Instinct",      "Pigment",
    "Pigment Bleed", "Facial Expression",
    "Organ",
};

// A string_view need not end in a zero byte, so the length is passed along.
wxString Wx(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}
} // namespace

// Lays out one row per entry of DefaultHeaderRows: check box, name and button. The boxes get their
// state here and not in LoadControls, which leaves them alone.
void PreferencesDialog::CreateDefaultHeadersTab(wxNotebook* book)
{
    auto* page = new wxScrolledWindow(book, wxID_ANY);
    // A horizontal rate of 0 allows vertical scrolling only.
    page->SetScrollRate(0, 5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* intro =
        new wxStaticText(page, wxID_ANY,
                         "Configure the default header values for newly created genes. Check the box next "
                         "to a gene type to use custom settings for that type.");
    intro->Wrap(FromDIP(500));
    sizer->Add(intro, 0, wxALL, FromDIP(10));
    auto* headers = new wxStaticBoxSizer(wxVERTICAL, page, "Default Gene Headers");
    wxWindow* box = headers->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 10, 5);
    grid->AddGrowableCol(1);
    for (const DefaultHeaderRow& row : DefaultHeaderRows)
    {
        const std::string key(row.key);
        const wxString label = Wx(row.label);
        const bool global = key == "Default";
        // The "Default" row has no check box. The grid fills its cells in order, so an empty panel
        // takes the first one; without it the name would move into the check box column and shift
        // everything after it.
        if (global)
            grid->Add(new wxPanel(box, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxBORDER_NONE));
        else
        {
            auto* tick = new wxCheckBox(box, wxID_ANY, wxString());
            tick->SetToolTip(wxString::Format("Use custom header settings for %s genes", label));
            // Key and pointer are captured by value, because the loop's variables are gone when
            // the user clicks.
            tick->Bind(wxEVT_CHECKBOX,
                       [this, key, tick](wxCommandEvent&) { ToggleTypeHeader(key, tick->GetValue()); });
            typeHeaderBoxes[key] = tick;
            grid->Add(tick, 0, wxALIGN_CENTER_VERTICAL);
        }
        auto* name = new wxStaticText(box, wxID_ANY, label);
        if (global)
            BoldText(name);
        grid->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
        auto* configure =
            new wxButton(box, wxID_ANY, "Configure...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        configure->SetToolTip(wxString::Format("Configure default headers for %s genes", label));
        configure->Bind(wxEVT_BUTTON, [this, key, label](wxCommandEvent&) { ConfigureHeader(key, label); });
        grid->Add(configure);
    }
    headers->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(headers, 0, wxEXPAND | wxALL, FromDIP(10));
    if (settings)
    {
        for (const auto& [key, tick] : typeHeaderBoxes)
        {
            // Uses find and not the index operator, so that showing the tab adds no entries to the
            // settings. A type without an entry stays unticked.
            const auto it = settings->geneHeadersByType.find(key);
            tick->SetValue(it != settings->geneHeadersByType.end() && it->second.useCustom);
        }
    }
    page->SetSizer(sizer);
    book->AddPage(page, "Default Headers", false);
}

wxCheckBox* PreferencesDialog::GetTypeHeaderBox(const std::string& key) const
{
    const auto it = typeHeaderBoxes.find(key);
    return it == typeHeaderBoxes.end() ? nullptr : it->second;
}

void PreferencesDialog::ToggleTypeHeader(const std::string& key, bool ticked)
{
    if (!settings)
        return;
    // The helper is a temporary that works on the settings' own members, so the tick takes effect
    // in them immediately. A discarding Cancel undoes it by reading the file again.
    DefaultHeaders{settings->defaultGeneHeader, settings->geneHeadersByType}.SetTypeTicked(key, ticked);
    MarkModified();
}

// Opens the header editor for one row. Any answer but OK returns before the settings are touched
// or the dialog is marked as modified.
void PreferencesDialog::ConfigureHeader(const std::string& key, const wxString& label)
{
    if (!settings)
        return;
    DefaultHeaders headers{settings->defaultGeneHeader, settings->geneHeadersByType};
    EditDefaultHeaderDialog dialog(this, label, headers.StartOfEdit(key));
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    // The "Default" row has no box, so tick is null there and false is passed.
    const wxCheckBox* tick = GetTypeHeaderBox(key);
    headers.StoreEdit(key, dialog.GetHeader(), tick && tick->GetValue());
    MarkModified();
}

// Lays out one label and one picker per entry of ColouredTypes, with a reset button below.
void PreferencesDialog::CreateGeneColorsTab(wxNotebook* book)
{
    auto* page = new wxScrolledWindow(book, wxID_ANY);
    page->SetScrollRate(0, 5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The id has to equal GeneColoringId in PreferencesDialog.cpp, where the handler is bound.
    geneColoringBox = new wxCheckBox(page, 1006, "Enable gene type coloring", wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "check");
    geneColoringBox->SetToolTip("Apply background colors to genes based on their type");
    sizer->Add(geneColoringBox, 0, wxALL, FromDIP(10));
    auto* colours = new wxStaticBoxSizer(wxVERTICAL, page, "Gene Type Colors");
    wxWindow* box = colours->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 10, 10);
    grid->AddGrowableCol(0);
    for (const char* type : ColouredTypes)
    {
        grid->Add(new wxStaticText(box, wxID_ANY, wxString(type) + ":"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  FromDIP(5));
        // Black is only the starting colour; LoadGeneColors replaces it where the settings hold a
        // valid one.
        auto* picker = new wxColourPickerCtrl(box, wxID_ANY, *wxBLACK, wxDefaultPosition, wxDefaultSize,
                                              wxCLRP_DEFAULT_STYLE, wxDefaultValidator, "colourpicker");
        picker->SetToolTip(wxString::Format("Choose color for %s genes", type));
        // The type name doubles as the key into the settings' colours, so respelling an entry of
        // ColouredTypes would cut it off from its stored colour.
        colourPickers[type] = picker;
        grid->Add(picker);
    }
    colours->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    // Has to equal ResetGeneColorsId in PreferencesDialog.cpp, for the same reason as the check
    // box above.
    resetColoursButton = new wxButton(box, 1007, "Reset to Defaults", wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "button");
    resetColoursButton->SetToolTip("Reset all gene colors to their default values");
    colours->Add(resetColoursButton, 0, wxALIGN_RIGHT | wxALL, FromDIP(10));
    sizer->Add(colours, 0, wxEXPAND | wxALL, FromDIP(10));
    page->SetSizer(sizer);
    book->AddPage(page, "Gene Colors", false);
}

wxColourPickerCtrl* PreferencesDialog::GetColourPicker(const std::string& typeName) const
{
    const auto it = colourPickers.find(typeName);
    return it == colourPickers.end() ? nullptr : it->second;
}

// A type with no stored colour, or with an invalid one, leaves its picker as it is.
void PreferencesDialog::LoadGeneColors()
{
    for (const auto& [name, picker] : colourPickers)
    {
        const auto it = settings->geneColors.find(name);
        if (it != settings->geneColors.end() && it->second.IsOk())
            picker->SetColour(it->second);
    }
}

void PreferencesDialog::OnResetGeneColors(wxCommandEvent&)
{
    if (!settings)
        return;
    // Into the settings at once; a discarding Cancel reads the colours back from the file.
    settings->SetGeneColorDefaults();
    // The pickers have to follow at once, because StoreControls writes their colours into the
    // settings and would otherwise bring the old ones back.
    LoadGeneColors();
    MarkModified();
}

// Lists the registry's commands grouped by category, then creates the editor that tracks changes
// to them. The buttons only display; the bindings are held by the registry and the editor.
void PreferencesDialog::CreateKeyboardShortcutsTab(wxNotebook* book)
{
    auto* page = new wxScrolledWindow(book, wxID_ANY);
    page->SetScrollRate(0, FromDIP(10));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* intro =
        new wxStaticText(page, wxID_ANY,
                         "Click a shortcut to record a new key combination. Press Esc while recording to "
                         "keep the current shortcut, or Backspace to clear it.");
    intro->Wrap(FromDIP(680));
    sizer->Add(intro, 0, wxALL, FromDIP(10));

    KeybindingRegistry& registry = KeybindingRegistry::Instance();
    std::vector<std::string> categories;
    // Collects each category once, in the order of first appearance: commands from File, Edit and
    // File again give File, Edit. A sorted set would lose that order.
    for (const KeybindingCommand& command : registry.GetCommands())
    {
        if (std::find(categories.begin(), categories.end(), command.category) == categories.end())
            categories.push_back(command.category);
    }
    std::vector<ShortcutRow> rows;
    shortcutButtons.clear();
    auto* grid = new wxFlexGridSizer(3, FromDIP(6), FromDIP(12));
    grid->AddGrowableCol(1);
    for (std::size_t c = 0; c < categories.size(); ++c)
    {
        auto* heading = new wxStaticText(page, wxID_ANY, Wx(categories[c]));
        BoldText(heading);
        // Headings after the first get a gap above them, to set the groups apart.
        grid->Add(heading, 0, wxALIGN_BOTTOM | (c > 0 ? wxTOP : 0), c > 0 ? FromDIP(10) : 0);
        // Two empty cells complete the heading's row, so that the next command starts in the first
        // column.
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        // Goes through the whole list for each category, so commands of one category are grouped
        // even if the registry does not keep them together.
        for (const KeybindingCommand& command : registry.GetCommands())
        {
            if (command.category != categories[c])
                continue;
            rows.push_back({command.id, command.displayName, command.defaultAccelerator});
            grid->Add(new wxStaticText(page, wxID_ANY, Wx(command.displayName)), 0,
                      wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(12));
            const std::string accelerator = registry.GetAccelerator(command.id);
            auto* button =
                new wxButton(page, wxID_ANY, accelerator.empty() ? wxString("(none)") : Wx(accelerator));
            button->SetMinSize(wxSize(FromDIP(220), -1));
            button->SetToolTip("Click and press the new key combination");
            // A copy for the handlers below, which run long after the loop has ended.
            const std::string id = command.id;
            // Does not mark the dialog as modified, since recording may still be cancelled. The
            // editor does not exist yet at this point, but the handler looks it up when clicked.
            button->Bind(wxEVT_BUTTON,
                         [this, id](wxCommandEvent&)
                         {
                             shortcuts->StartRecording(id);
                             RefreshShortcutButtons();
                         });
            shortcutButtons[id] = button;
            grid->Add(button, 1, wxEXPAND);
            auto* reset = new wxButton(page, wxID_ANY, "Reset");
            reset->SetToolTip(wxString::Format(
                "Reset to default (%s)",
                command.defaultAccelerator.empty() ? wxString("none") : Wx(command.defaultAccelerator)));
            // Resets the binding in the editor only; the registry hears of it in StoreControls.
            reset->Bind(wxEVT_BUTTON,
                        [this, id](wxCommandEvent&)
                        {
                            shortcuts->Reset(id);
                            RefreshShortcutButtons();
                            MarkModified();
                        });
            grid->Add(reset, 0, wxALIGN_CENTER_VERTICAL);
        }
    }
    // The lookup asks the registry on every call instead of keeping a copy, so reloaded bindings
    // show up in the editor. The rows are moved and must not be used after this.
    shortcuts =
        std::make_unique<ShortcutEditor>(std::move(rows), [](const std::string& id)
                                         { return KeybindingRegistry::Instance().GetAccelerator(id); });
    sizer->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->AddStretchSpacer(1);
    auto* resetAll = new wxButton(page, wxID_ANY, "Reset All Shortcuts");
    resetAll->SetToolTip("Reset every shortcut to its default value");
    resetAll->Bind(wxEVT_BUTTON, &PreferencesDialog::OnResetAllShortcuts, this);
    bottom->Add(resetAll);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, FromDIP(10));
    page->SetSizer(sizer);
    book->AddPage(page, "Keyboard Shortcuts", false);
}

// Null for an id that has no button.
wxButton* PreferencesDialog::GetShortcutButton(const std::string& commandId) const
{
    const auto it = shortcutButtons.find(commandId);
    return it == shortcutButtons.end() ? nullptr : it->second;
}

// Takes the labels from the editor and not from the registry, which does not know the pending
// changes yet.
void PreferencesDialog::RefreshShortcutButtons()
{
    if (!shortcuts)
        return;
    for (const auto& [id, button] : shortcutButtons)
        button->SetLabel(wxString::FromUTF8(shortcuts->GetButtonLabel(id)));
}

void PreferencesDialog::OnResetAllShortcuts(wxCommandEvent&)
{
    if (!AskYesNo(this, "Reset All Shortcuts", "Reset every keyboard shortcut to its default value?",
                  PromptIcon::Question, PromptAnswer::Yes))
        return;
    // The defaults are pending like any other change and take effect with OK or Apply.
    shortcuts->ResetAll();
    RefreshShortcutButtons();
    MarkModified();
}

// Feeds keys to the shortcut editor while it records. Outside a recording the event is skipped, so
// keys work as usual. During one it is not, or Esc would also cancel the dialog and Enter would
// press OK.
void PreferencesDialog::OnCharHook(wxKeyEvent& event)
{
    if (!shortcuts || !shortcuts->IsRecording())
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    RecordedKey key;
    key.backspace = code == WXK_BACK;
    key.escape = code == WXK_ESCAPE;
    // Marks a modifier pressed by itself, so the editor can tell it from a complete combination.
    // The raw control code is tested too because on macOS it is a different key from WXK_CONTROL.
    key.modifierAlone =
        code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL || code == WXK_RAW_CONTROL;
    key.ctrl = event.ControlDown();
    key.alt = event.AltDown();
    key.shift = event.ShiftDown();
    key.meta = event.MetaDown();
    // For Ctrl+Shift+K the flags are wxACCEL_CTRL and wxACCEL_SHIFT combined, and code is the K.
    // Meta has no flag here, so the editor learns of it only through key.meta.
    const int flags =
        (key.alt ? wxACCEL_ALT : 0) | (key.ctrl ? wxACCEL_CTRL : 0) | (key.shift ? wxACCEL_SHIFT : 0);
    key.text = FormatAccelerator(flags, code);
    ShortcutEditor::KeyOutcome outcome = shortcuts->HandleKey(key);
    // The combination is already in use. The editor waits for the user's answer, and what
    // ResolveConflict returns replaces the outcome tested at the end.
    if (outcome == ShortcutEditor::KeyOutcome::Conflict)
    {
        outcome = shortcuts->ResolveConflict(AskYesNo(this, "Shortcut Conflict",
                                                      wxString::FromUTF8(shortcuts->GetConflictQuestion()),
                                                      PromptIcon::Question, PromptAnswer::Yes));
    }
    // Runs for every outcome, because the label can change even when the binding does not, as when
    // a recording is cancelled.
    RefreshShortcutButtons();
    if (outcome == ShortcutEditor::KeyOutcome::Changed)
        MarkModified();
}
