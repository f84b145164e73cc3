#pragma once

#include <memory>

#include <wx/dialog.h>

class RuleReferenceTable;
class wxNotebook;

// The reference of the DNA3 rule language: every opcode and operand, searchable and sortable, and
// the state variables of neurons and dendrites. Modeless beside the rule editor, which owns it.
class SVRuleHelpDialog final : public wxDialog
{
public:
    explicit SVRuleHelpDialog(wxWindow* parent);
    ~SVRuleHelpDialog() override;

    RuleReferenceTable& GetOpcodes() const { return *opcodes; }
    RuleReferenceTable& GetOperands() const { return *operands; }
    wxNotebook* GetNotebook() const { return notebook; }

private:
    void CreateControls();

    wxNotebook* notebook = nullptr;
    std::unique_ptr<RuleReferenceTable> opcodes;
    std::unique_ptr<RuleReferenceTable> operands;
};
