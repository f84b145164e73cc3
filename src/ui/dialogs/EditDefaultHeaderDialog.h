#pragma once

#include <array>

#include <wx/dialog.h>

#include "view/preferences/GeneHeaderDefaults.h"

class wxCheckBox;
class wxControl;
class wxRadioButton;
class wxTextCtrl;

// Edits one default gene header, the global one or a gene type's, on a copy; the opener stores
// the result after OK. Every header field is shown, whatever the game.
class EditDefaultHeaderDialog final : public wxDialog
{
public:
    EditDefaultHeaderDialog(wxWindow* parent, const wxString& displayName, const GeneHeaderDefaults& header);

    // After OK the edited values, useCustom as it was passed in.
    const GeneHeaderDefaults& GetHeader() const { return header; }

    // Checks the typed numbers and takes the values; false, after saying why, when one is bad.
    bool Accept();

    wxControl* GetStageChoice() const { return stageChoice; }
    wxTextCtrl* GetDegreeText() const { return degreeText; }
    wxTextCtrl* GetVariantText() const { return variantText; }
    wxRadioButton* GetSexButton(int sex) const { return sexButtons[static_cast<std::size_t>(sex)]; }

private:
    void CreateControls();
    void OnOK(wxCommandEvent& event);

    GeneHeaderDefaults header;
    wxControl* stageChoice = nullptr;
    wxCheckBox* duplicableBox = nullptr;
    wxCheckBox* mutableBox = nullptr;
    wxCheckBox* removableBox = nullptr;
    wxTextCtrl* degreeText = nullptr;
    std::array<wxRadioButton*, 3> sexButtons{};
    wxCheckBox* carryBox = nullptr;
    wxTextCtrl* variantText = nullptr;
};
