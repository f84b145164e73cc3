#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "model/SVRuleNotesManager.h"
#include "model/svrules/SVRule.h"
#include "ui/controls/SliderControlUtils.h"

class Genome;
class wxControl;
class wxMouseEvent;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;

// The editor of one DNA3 state-variable rule: 16 lines of opcode, operand and value with a note
// each. It works on copies and changes nothing outside itself; the opener reads the rule and the
// line notes after OK. A drop-down holds only its current item until it is pressed, so the 48 of
// them are built without their full lists.
class SVRuleDialog final : public wxDialog
{
public:
    SVRuleDialog(wxWindow* parent, const SVRule& rule, const SVNoteStruct& notes, const Genome* genome);
    ~SVRuleDialog() override;

    const SVRule& GetRule() const { return rule; }
    const std::array<std::string, SVNoteStruct::LineCount>& GetLineNotes() const { return notes; }

    // Window identifiers of line i's controls; the handlers find their line by them.
    static constexpr int OpcodeId = 2000;
    static constexpr int OperandId = 2100;
    static constexpr int ValueId = 2200;
    static constexpr int SliderId = 2300;
    static constexpr int ValueTextId = 2320;
    static constexpr int NoteId = 2400;
    static constexpr int CopyRuleId = 1000;
    static constexpr int CopyGeneId = 1001;
    static constexpr int CopyTypeId = 1002;
    static constexpr int HelpId = 1003;

private:
    struct Line
    {
        wxStaticText* label = nullptr;
        wxControl* opcode = nullptr;
        wxControl* operand = nullptr;
        wxControl* value = nullptr;
        wxTextCtrl* note = nullptr;
        // Made the first time the line shows a literal value.
        SliderControlUtils::SliderWithTextBox literal;
    };

    void LoadLines();
    // The drop-down's one item, or its full list with the byte's item chosen.
    void ShowItem(wxControl* control, const std::string& text,
                  const std::optional<std::vector<std::string>>& items, int byte);
    void UpdateLineVisibility(std::size_t line);
    void EnsureSliderCreated(std::size_t line);
    void ShowNotes();
    void KeepOnScreen();
    // The line and column of a drop-down; false for any other control.
    bool FindChoice(const wxObject* control, std::size_t& line, int& column) const;
    // The line of a window identifier in the band starting at first; false outside it.
    static bool LineOfId(int id, int first, std::size_t& line);

    void OnChoiceMouseDown(wxMouseEvent& event);
    void OnChoiceSelected(wxCommandEvent& event);
    void OnNoteChanged(wxCommandEvent& event);
    void OnSliderScroll(wxCommandEvent& event);
    void OnValueTextChanged(wxCommandEvent& event);
    void ShowValueOfByte(std::size_t line);
    void OnCopySourceMouseDown(wxMouseEvent& event);
    // Built once, on the first press or, for the toolkit's drop-downs, with the dialog.
    void ListCopySources();
    void OnCopyRule(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    SVRule rule;
    SVRule backupRule;
    std::array<std::string, SVNoteStruct::LineCount> notes;
    std::array<std::string, SVNoteStruct::LineCount> backupNotes;
    // Cleared while the dialog itself refills drop-downs, shows a line or loads its note boxes.
    bool handlersEnabled = true;
    bool copySourcesListed = false;
    // Set for drop-downs of the toolkit's own, which hold their full lists throughout.
    bool fullLists = false;
    const Genome* genome = nullptr;

    wxScrolledWindow* panel = nullptr;
    std::array<Line, SVRule::LineCount> lines;
    wxControl* copyGene = nullptr;
    wxControl* copyType = nullptr;
    // The stable key of each item of the copy-source drop-down.
    std::vector<std::uint64_t> copyKeys;
};
