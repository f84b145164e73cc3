#pragma once

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BiochemistryGeneDialog.h"
#include "view/dialogs/BiochemistryValues.h"

class wxListBox;
class wxStaticText;

// The editor of a half-lives gene: the 256 chemicals in a list, the selected one's half-life on a
// slider whose left end is the slowest decay, and what that value means for the generation.
class HalfLivesDialog final : public BiochemistryGeneDialog
{
public:
    static constexpr int HalfLifeSliderId = 3000;
    static constexpr int HalfLifeTextId = 3001;

    explicit HalfLivesDialog(DialogContext context);

    bool TransferDataToWindow() override;
    // Writes nothing: only OK writes, through a recorded command.
    bool TransferDataFromWindow() override { return true; }

    wxListBox* GetChemicalList() const { return chemicalList; }
    const SliderControlUtils::SliderWithTextBox& GetHalfLifeRow() const { return halfLifeRow; }
    wxString GetDescription() const;
    wxString GetSlowEndLabel() const;

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveToGene(Gene* target) override;
    void OnChemicalSelected(wxCommandEvent& event);
    void ShowSelected(std::uint8_t value);
    void UpdateHalfLifeDescription(int value);

    wxListBox* chemicalList = nullptr;
    SliderControlUtils::SliderWithTextBox halfLifeRow;
    wxStaticText* slowEnd = nullptr;
    wxStaticText* description = nullptr;
    HalfLivesWorkingCopy workingCopy;
};
