#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <wx/dialog.h>

#include "undo/BulkHeaderEditOperation.h"

class Genome;
class wxCheckBox;
class wxControl;
class wxRadioButton;
class wxTextCtrl;

// Changes the ticked header fields of many genes at once: the selected genes of the gene list,
// or in reset mode every gene of the genome. The dialog changes no gene; after OK its values go
// into one BulkHeaderEditOperation.
class BulkHeaderEditDialog final : public wxDialog
{
public:
    // The field check boxes, in the order of BulkHeaderEditValues' apply flags.
    enum Field
    {
        SwitchOnField,
        DuplicableField,
        MutableField,
        RemovableField,
        DegreeField,
        SexField,
        CarryField,
        VariantField,
        FieldCount
    };

    BulkHeaderEditDialog(wxWindow* parent, const std::vector<std::size_t>& positions, const Genome* genome,
                         bool resetMode);

    // Checks the typed numbers and takes the values; false, after saying why, when one is bad.
    bool Apply();
    const BulkHeaderEditValues& GetValues() const { return values; }

    // Null for a field the genome's generation does not have.
    wxCheckBox* GetFieldCheckBox(Field field) const { return fieldBoxes[field]; }
    wxControl* GetStageChoice() const { return stageChoice; }
    wxTextCtrl* GetDegreeText() const { return degreeText; }
    wxRadioButton* GetSexButton(int sex) const { return sexButtons[static_cast<std::size_t>(sex)]; }
    wxCheckBox* GetCarryBox() const { return carryBox; }
    wxTextCtrl* GetVariantText() const { return variantText; }
    wxWindow* GetApplyButton() const { return applyButton; }

private:
    void CreateControls(std::size_t count, bool resetMode);
    bool Ticked(Field field) const;
    void UpdateControlStates();
    void OnFieldToggled(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void ShowInvalid(const wxString& text);

    int generation;
    std::array<wxCheckBox*, FieldCount> fieldBoxes{};
    wxControl* stageChoice = nullptr;
    wxCheckBox* duplicableBox = nullptr;
    wxCheckBox* mutableBox = nullptr;
    wxCheckBox* removableBox = nullptr;
    wxTextCtrl* degreeText = nullptr;
    std::array<wxRadioButton*, 3> sexButtons{};
    wxCheckBox* carryBox = nullptr;
    wxTextCtrl* variantText = nullptr;
    wxWindow* applyButton = nullptr;
    BulkHeaderEditValues values;
};
