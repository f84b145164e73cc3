/*
 * Builds the inner notebook in which a gene dialog shows one rule, and moves the rule and its
 * notes between model and controls. CreateRulePage fills the RulePageControls that SetUpRulePage
 * and ShowRule work on, so it has to run first. The general note travels apart from the rest:
 * ShowRule leaves its field alone, and StoreRuleNotes reads that field only if the user changed
 * it. EditSVRule changes the caller's rule and line notes in memory and leaves storing them to the
 * caller.
 */
#include "ui/dialogs/SVRuleUtils.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/Gene.h"
#include "model/Genome.h"
#include "model/svrules/SVRuleText.h"
#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/SVRuleDialog.h"
#include "view/dialogs/RuleNotes.h"

namespace SVRuleUtils
{

namespace
{

// The last argument is ORed into the style, so 0 gives an editable field and wxTE_READONLY a
// locked one. The text control belongs to the panel and the panel to the notebook, so wxWidgets
// deletes them with their parent and the returned pointer owns nothing.
wxTextCtrl* AddTextPage(wxNotebook* notebook, const wxString& title, const wxString& value, long readOnly)
{
    auto* panel = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text =
        new wxTextCtrl(panel, wxID_ANY, value, wxDefaultPosition, wxSize(-1, ScaleForDpi(260, notebook)),
                       wxTE_MULTILINE | wxTE_WORDWRAP | readOnly);
    text->SetMinSize(wxSize(-1, ScaleForDpi(260, notebook)));
    sizer->Add(text, 1, wxEXPAND | wxALL, ScaleForDpi(5, notebook));
    panel->SetSizer(sizer);
    notebook->AddPage(panel, title);
    return text;
}

} // namespace

wxWindow* CreateRulePage(wxNotebook* outer, const wxString& title, RulePageControls& controls,
                         bool isInitRule, int editRuleId)
{
    auto* page =
        new wxPanel(outer, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    page->SetMaxSize(wxSize(-1, ScaleForDpi(350, outer)));
    controls.isInitRule = isInitRule;
    const int border = ScaleForDpi(5, outer);

    controls.notebook = new wxNotebook(page, wxID_ANY);
    controls.notesText = AddTextPage(controls.notebook, "Notes", wxString(), 0);
    controls.ruleText = AddTextPage(controls.notebook, "Rule", "None", wxTE_READONLY);
    controls.ruleText->SetFont(wxFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize(),
                                      wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    controls.commentsText = AddTextPage(controls.notebook, "Comments", wxString(), wxTE_READONLY);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(controls.notebook, 1, wxEXPAND | wxALL, border);
    controls.editRuleButton = new wxButton(page, editRuleId, "Edit Rule");
    sizer->Add(controls.editRuleButton, 0, wxALIGN_RIGHT | wxALL, border);
    page->SetSizer(sizer);
    outer->AddPage(page, title, false);
    return page;
}

void SetUpRulePage(const RulePageControls& controls, const Gene* gene, const std::string& fieldKey,
                   bool batch)
{
    GeneValueTooltips::SetFromField({controls.ruleText}, gene, fieldKey);
    if (controls.editRuleButton)
    {
        if (batch)
        {
            controls.editRuleButton->Disable();
            controls.editRuleButton->SetToolTip("SVRules cannot be batch edited");
        }
        else
            GeneValueTooltips::SetFromField({controls.editRuleButton}, gene, fieldKey);
    }
    if (batch && controls.notesText)
    {
        controls.notesText->SetEditable(false);
        controls.notesText->SetToolTip("Rule notes cannot be batch edited");
    }
}

void ShowRule(const RulePageControls& controls, const SVRule& rule, const Gene* gene,
              const SVNoteStruct& notes)
{
    const Genome* genome = gene ? gene->GetGenome() : nullptr;
    wxString text;
    for (const std::string& line : FormatSVRuleLines(rule, genome ? genome->GetGameVersion() : nullptr))
        text += wxString::FromUTF8(line) + "\n";
    // Each line was added with a newline. Trim cuts white space at the end, so two lines keep the
    // newline between them and have none after.
    text.Trim();
    // ChangeValue sends no wxEVT_TEXT, so showing a rule does not look like typing to handlers
    // that watch for edits.
    if (controls.ruleText)
        controls.ruleText->ChangeValue(text);
    if (controls.commentsText)
        controls.commentsText->ChangeValue(FormatRuleNotes(notes));
}

wxString FormatRuleNotes(const SVNoteStruct& notes)
{
    return wxString::FromUTF8(FormatRuleComments(notes));
}

bool StoreRuleNotes(SVRuleNotesManager& store, const Gene* gene, unsigned ruleIndex, SVNoteStruct notes,
                    wxTextCtrl* notesField)
{
    // Having no gene to store the notes for counts as success, as does every result but StoreFull
    // below.
    if (!gene)
        return true;
    // IsModified turns true through typing, not through ChangeValue or SetValue; otherwise the
    // general note passed in stands. The struct is a copy, so the caller's own notes do not
    // change.
    if (notesField && notesField->IsModified())
        notes.generalNote = notesField->GetValue().utf8_string();
    if (StoreChangedRuleNotes(store, *gene, ruleIndex, notes) != RuleNotesStoring::StoreFull)
        return true;
    ShowMessageBox(notesField ? wxGetTopLevelParent(notesField) : nullptr, "Rule Notes Not Saved",
                   wxString::Format("The notes of this rule could not be saved: the genome already holds %d "
                                    "rule notes, the most it can keep.",
                                    SVRuleNotesManager::Capacity),
                   PromptIcon::Warning);
    return false;
}

void EditSVRule(wxWindow* parent, SVRule* rule, SVNoteStruct* notes, const Genome* genome,
                const std::function<void()>& onAccepted)
{
    if (!rule || !notes)
        return;
    SVRuleDialog editor(parent, *rule, *notes, genome);
    // The editor lives on the stack until this function ends, so its getters can still be read
    // after the modal loop is over.
    if (GetPrompt().ShowModalDialog(editor) != wxID_OK)
        return;
    *rule = editor.GetRule();
    notes->lineNotes = editor.GetLineNotes();
    // Both results are in place before the callback runs, so it can read them. Calling an empty
    // std::function would throw.
    if (onAccepted)
        onAccepted();
}

} // namespace SVRuleUtils
