/*
 * Builds a notebook with one page for operand bytes and one for opcode bytes. One lambda makes
 * both pages, which differ only in their texts, column widths and rows. The windows belong to
 * their wxWidgets parents, while the two table objects are owned by the dialog and stay reachable
 * through its getters.
 */
#include "ui/dialogs/C1C2SVRuleHelpDialog.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/dialogs/RuleReferenceTable.h"

// The size is scaled for the parent because this dialog's own window does not exist yet when the
// base class is constructed.
C1C2SVRuleHelpDialog::C1C2SVRuleHelpDialog(wxWindow* parent, int referenceGame)
    : wxDialog(parent, wxID_ANY, wxString::Format("C%d SVRule Reference", referenceGame), wxDefaultPosition,
               ScaleSizeForDpi(wxSize(850, 600), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      game(referenceGame)
{
    CreateControls();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

// Defined here, where RuleReferenceTable is a complete type; the header only declares it, and the
// unique_ptr members could not delete it from there.
C1C2SVRuleHelpDialog::~C1C2SVRuleHelpDialog() = default;

void C1C2SVRuleHelpDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);
    const auto tablePage = [this](const wxString& introduction, const wxString& hint,
                                  const std::vector<int>& widths,
                                  const std::vector<SVRuleReference::Row>& rows, const wxString& title)
    {
        auto* page = new wxPanel(notebook);
        auto* pageSizer = new wxBoxSizer(wxVERTICAL);
        auto* text = new wxStaticText(page, wxID_ANY, introduction);
        // The width matches the table below: the columns add up to 800 on both pages, 50 + 200 +
        // 550 and 50 + 120 + 630.
        text->Wrap(FromDIP(800));
        pageSizer->Add(text, 0, wxALL, FromDIP(5));
        // The byte column is not searched.
        auto table = std::make_unique<RuleReferenceTable>(
            page, pageSizer, hint, RuleReferenceTable::Columns{{"Byte", "Name", "Description"}, widths, 1},
            rows);
        // The table has already put itself into pageSizer by now; the rows are fitted only after
        // the page has been laid out.
        page->SetSizer(pageSizer);
        page->Layout();
        table->FitRows();
        // Pages appear in the order of the calls, so the operands page comes first.
        notebook->AddPage(page, title);
        return table;
    };
    operands = tablePage(
        wxString::Format("C%d SVRules are byte sequences where each byte is either an operand or an "
                         "opcode.\nAn operand loads a value from the state variable table into the "
                         "accumulator.\nA byte of 0 terminates the rule. The final accumulator value "
                         "is the rule's result.",
                         game),
        "Search operands...", {50, 200, 550}, SVRuleReference::C1C2OperandRows(game), "Operands");
    opcodes =
        tablePage("Opcodes perform operations on the accumulator. Most consume one or more additional\nbytes "
                  "from the rule as operands (noted in each description).",
                  "Search opcodes...", {50, 120, 630}, SVRuleReference::C1C2OpcodeRows(game), "Opcodes");
    // Only the notebook has a stretch factor, so it takes the extra height when the dialog is
    // resized.
    sizer->Add(notebook, 1, wxEXPAND | wxALL, FromDIP(10));
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishDialog(*this, wxID_CLOSE); });
    // There is no Cancel button, so Escape is tied to the Close button and ends the dialog the
    // same way.
    SetEscapeId(wxID_CLOSE);
    sizer->Add(close, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, FromDIP(10));
    SetSizer(sizer);
}
