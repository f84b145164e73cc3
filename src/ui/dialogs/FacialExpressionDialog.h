#pragma once

#include <array>

#include "model/genes/FacialExpressionGene.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"

// The editor of a facial expression gene: the expression, its weight and the four drives whose
// levels count towards it, with lists of the genome's target game.
class FacialExpressionDialog final : public CreatureGeneDialog
{
public:
    static constexpr std::size_t SlotCount = 4;

    explicit FacialExpressionDialog(DialogContext context);

    void RefreshContext() override;

    wxControl* GetExpressionChoice() const { return expression.control; }
    wxControl* GetDriveChoice(std::size_t slot) const { return drives[slot].control; }
    const SliderControlUtils::SliderWithTextBox& GetAmount(std::size_t slot) const { return amounts[slot]; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    int GetTargetGame() const;
    // Refills the lists of the target game and selects the values.
    void PopulateChoices(std::int32_t expressionValue,
                         const std::array<std::int32_t, SlotCount>& driveValues);

    ByteChoice expression;
    std::array<ByteChoice, SlotCount> drives;
    SliderControlUtils::SliderWithTextBox weight;
    std::array<SliderControlUtils::SliderWithTextBox, SlotCount> amounts;
    const GeneFieldDefinition* weightField = nullptr;
};
