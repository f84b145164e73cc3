#pragma once

#include <array>

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BiochemistryGeneDialog.h"

class wxStaticText;
class wxTextCtrl;

// The editor of a reaction gene: two reactants and two products with their proportions, and the
// rate with what it means for the organ the reaction runs in.
class ReactionDialog final : public BiochemistryGeneDialog
{
public:
    static constexpr int RateSliderId = 4000;
    static constexpr int RateTextId = 4001;

    explicit ReactionDialog(DialogContext context);

    // Reactant 1, reactant 2, product 1, product 2.
    wxTextCtrl* GetProportionBox(std::size_t slot) const { return proportions[slot]; }
    wxWindow* GetChemicalPicker(std::size_t slot) const { return chemicals[slot]; }
    const SliderControlUtils::SliderWithTextBox& GetRateRow() const { return rateRow; }
    wxString GetRateDescription() const;

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveToGene(Gene* target) override;
    bool CheckInput() override;
    bool ShowsOrgan() const override { return true; }
    wxBoxSizer* CreateSlotRow(wxWindow* parent, std::size_t firstSlot, bool showEquals);
    void UpdateRateDescription();

    std::array<wxTextCtrl*, 4> proportions{};
    std::array<wxWindow*, 4> chemicals{};
    SliderControlUtils::SliderWithTextBox rateRow;
    wxStaticText* rateDescription = nullptr;
};
