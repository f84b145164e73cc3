#pragma once

#include "ui/dialogs/CreatureGeneDialog.h"

// The editor of a genus gene: the creature's species and its parents' monikers.
class GenusDialog final : public CreatureGeneDialog
{
public:
    explicit GenusDialog(DialogContext context);

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
};
