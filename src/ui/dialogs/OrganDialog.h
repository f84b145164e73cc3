#pragma once

#include <array>

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"

// The editor of an organ gene: its five parameters, each a byte shown as a fraction of 255.
class OrganDialog final : public CreatureGeneDialog
{
public:
    static constexpr std::size_t RowCount = 5;

    explicit OrganDialog(DialogContext context);

    const SliderControlUtils::SliderWithTextBox& GetRow(std::size_t index) const { return rows[index]; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;

    std::array<SliderControlUtils::SliderWithTextBox, RowCount> rows;
    std::array<GeneFieldDefinition, RowCount> definitions;
};
