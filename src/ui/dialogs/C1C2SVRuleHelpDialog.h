#pragma once

#include <memory>

#include <wx/dialog.h>

class RuleReferenceTable;
class wxNotebook;

// The reference of the DNA1 or DNA2 rule language: its operand and opcode bytes with what each
// does, searchable and sortable. Shown modally from the DNA1/DNA2 rule editor.
class C1C2SVRuleHelpDialog final : public wxDialog
{
public:
    // Game 1 shows the DNA1 bytes, every other game the DNA2 bytes.
    C1C2SVRuleHelpDialog(wxWindow* parent, int game);
    ~C1C2SVRuleHelpDialog() override;

    RuleReferenceTable& GetOperands() const { return *operands; }
    RuleReferenceTable& GetOpcodes() const { return *opcodes; }

private:
    void CreateControls();

    int game;
    wxNotebook* notebook = nullptr;
    std::unique_ptr<RuleReferenceTable> operands;
    std::unique_ptr<RuleReferenceTable> opcodes;
};
