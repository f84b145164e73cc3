#pragma once

#include <array>

#include "registry/GeneFieldDefinition.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"

// The editor of a brain organ gene: the five parameters of the organ that holds the brain, each a
// byte shown as a fraction of 255.
class BrainOrganDialog final : public CreatureGeneDialog
{
public:
    static constexpr std::size_t RowCount = 5;

    explicit BrainOrganDialog(DialogContext context);

    const SliderControlUtils::SliderWithTextBox& GetRow(std::size_t index) const { return rows[index]; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    void ReportGeneGone() override;

    std::array<SliderControlUtils::SliderWithTextBox, RowCount> rows;
    std::array<GeneFieldDefinition, RowCount> definitions;
};
