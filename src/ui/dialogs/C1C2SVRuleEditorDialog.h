#pragma once

#include <cstdint>
#include <vector>

#include <wx/dialog.h>

class C1C2SVRule;
class wxBoxSizer;
class wxControl;

// The editor of one DNA1 or DNA2 lobe rule: a drop-down per rule byte, each listing every token of
// the generation. It checks nothing: OK writes the chosen bytes into the caller's rule, which must
// outlive the dialog.
class C1C2SVRuleEditorDialog final : public wxDialog
{
public:
    // Game 1 is laid out and listed as DNA1, every other game as DNA2.
    C1C2SVRuleEditorDialog(wxWindow* parent, C1C2SVRule* rule, int game, const wxString& title);
    ~C1C2SVRuleEditorDialog() override;

    bool IsAccepted() const { return accepted; }
    const std::vector<wxControl*>& GetChoices() const { return choices; }

private:
    void CreateControls();
    void AddTokenChoice(wxBoxSizer* line, int width);
    void LoadRule();
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    C1C2SVRule* rule;
    int game;
    std::vector<wxControl*> choices;
    // The byte behind each item of each drop-down.
    std::vector<std::vector<std::uint8_t>> choiceValues;
    bool accepted = false;
};
