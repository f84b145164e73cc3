#pragma once

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BiochemistryGeneDialog.h"

// The editor of an initial concentration gene: which chemical a creature starts with, and how
// much of it.
class InitialConcentrationDialog final : public BiochemistryGeneDialog
{
public:
    static constexpr int ChemicalId = 11000;
    static constexpr int AmountSliderId = 11001;
    static constexpr int AmountTextId = 11002;

    explicit InitialConcentrationDialog(DialogContext context);

    bool TransferDataToWindow() override;
    // Writes nothing: only OK writes, through a recorded command.
    bool TransferDataFromWindow() override { return true; }

    wxWindow* GetChemicalPicker() const { return chemicalPicker; }
    const SliderControlUtils::SliderWithTextBox& GetAmountRow() const { return amountRow; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveToGene(Gene* target) override;

    wxWindow* chemicalPicker = nullptr;
    SliderControlUtils::SliderWithTextBox amountRow;
};
