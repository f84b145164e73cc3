/*
 * Declares a dialog with two byte rows that plugs into CreatureGeneDialog by overriding its steps
 * for building, loading, saving and checking.
 */
#pragma once

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"

// The editor of a pigment bleed gene: its colour rotation and colour swap.
class PigmentBleedDialog final : public CreatureGeneDialog
{
public:
    explicit PigmentBleedDialog(DialogContext context);

    const SliderControlUtils::SliderWithTextBox& GetRotation() const { return rotation; }
    const SliderControlUtils::SliderWithTextBox& GetSwap() const { return swap; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    bool CheckOwnInput() override;

    // Both rows are filled in by CreateControls, so their control pointers are usable only after
    // the constructor has built the dialog.
    SliderControlUtils::SliderWithTextBox rotation;
    SliderControlUtils::SliderWithTextBox swap;
};
