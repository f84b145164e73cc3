#pragma once

#include "ui/dialogs/CreatureGeneDialog.h"

class wxStaticText;

// The editor of an appearance gene: the body region, the variety of its part images and, from
// DNA2 on, the species the parts come from, each offered as its field definition lists it.
class AppearanceDialog final : public CreatureGeneDialog
{
public:
    static constexpr int RegionChoiceId = 2001;
    static constexpr int VarietyChoiceId = 2002;
    static constexpr int GenusChoiceId = 2003;

    explicit AppearanceDialog(DialogContext context);

    wxStaticText* GetExtendedPartNote() const { return extendedPartNote; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    void OnVarietyChanged(wxCommandEvent& event);
    void ShowExtendedPartNote(bool show);

    wxStaticText* extendedPartNote = nullptr;
};
