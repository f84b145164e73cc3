#pragma once

#include <functional>

#include <wx/string.h>

#include "model/SVRuleNotesManager.h"

class Gene;
class Genome;
class SVRule;
class wxButton;
class wxNotebook;
class wxTextCtrl;
class wxWindow;

// The notebook page that shows one state-variable rule of a brain gene with its notes and
// comments, and the storing of those notes. GUI thread only.
namespace SVRuleUtils
{

// Non-owning; filled by CreateRulePage and kept by the dialog, one per rule page.
struct RulePageControls
{
    wxNotebook* notebook = nullptr;
    wxTextCtrl* notesText = nullptr;
    wxTextCtrl* ruleText = nullptr;
    wxTextCtrl* commentsText = nullptr;
    wxButton* editRuleButton = nullptr;
    bool isInitRule = false;
};

// Adds the page, not selected, to the outer notebook under the title.
wxWindow* CreateRulePage(wxNotebook* outer, const wxString& title, RulePageControls& controls,
                         bool isInitRule, int editRuleId);
// The rule text in the game version of the gene's genome, and the comments; the caller sets the
// general note.
void ShowRule(const RulePageControls& controls, const SVRule& rule, const Gene* gene,
              const SVNoteStruct& notes);
wxString FormatRuleNotes(const SVNoteStruct& notes);
// Stores the notes when they changed, the general note taken from the field when the user edited
// it. False, after telling the user, when the store is full and the notes were not kept.
bool StoreRuleNotes(SVRuleNotesManager& store, const Gene* gene, unsigned ruleIndex, SVNoteStruct notes,
                    wxTextCtrl* notesField);

// Edits a copy of the rule and its line notes in the rule editor; after OK the copy goes back into
// the rule and the line notes into the notes, the general note left alone, and onAccepted runs.
// Nothing for a missing rule or notes.
void EditSVRule(wxWindow* parent, SVRule* rule, SVNoteStruct* notes, const Genome* genome,
                const std::function<void()>& onAccepted);

} // namespace SVRuleUtils
