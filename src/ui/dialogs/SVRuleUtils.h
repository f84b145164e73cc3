#pragma once

#include <functional>
#include <string>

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
// The field's help on the rule text and the edit button; in a batch the button is disabled and the
// notes read-only, each saying why. The caller binds the button.
void SetUpRulePage(const RulePageControls& controls, const Gene* gene, const std::string& fieldKey,
                   bool batch);
// The rule text in the game version of the gene's genome, and the comments; the caller sets the
// general note.
void ShowRule(const RulePageControls& controls, const SVRule& rule, const Gene* gene,
              const SVNoteStruct& notes);
wxString FormatRuleNotes(const SVNoteStruct& notes);
// Stores the notes when they changed, the general note taken from the field when the user edited
// it. False, after telling the user, when the store is full and the notes were not kept.
bool StoreRuleNotes(SVRuleNotesManager& store, const Gene* gene, unsigned ruleIndex, SVNoteStruct notes,
                    wxTextCtrl* notesField);
// Runs the rule editor modally on copies of the rule and its line notes. After OK the edited rule
// and the 16 line notes come back, the general note untouched, and onAccepted runs; after Cancel
// nothing changes. Nothing happens without a rule or notes. The genome (may be null) names the
// variables and chemicals and offers its lobes' and tracts' rules to copy.
void EditSVRule(wxWindow* parent, SVRule* rule, SVNoteStruct* notes, const Genome* genome,
                const std::function<void()>& onAccepted);

} // namespace SVRuleUtils
