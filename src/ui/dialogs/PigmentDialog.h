#pragma once

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"

class wxCheckBox;

// The editor of a pigment gene: the colour channel and its intensity and, in DNA1 genomes, the
// colour bleed extension a pigment gene can carry there.
class PigmentDialog final : public CreatureGeneDialog
{
public:
    static constexpr int ColorChoiceId = 1000;
    static constexpr int IntensitySliderId = 1001;
    static constexpr int ExtensionCheckId = 1003;

    explicit PigmentDialog(DialogContext context);

    const SliderControlUtils::SliderWithTextBox& GetIntensity() const { return intensity; }
    const SliderControlUtils::SliderWithTextBox& GetRotation() const { return rotation; }
    const SliderControlUtils::SliderWithTextBox& GetSwap() const { return swap; }
    wxCheckBox* GetExtensionCheck() const { return extensionCheck; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    bool CheckOwnInput() override;
    void OnColorBleedToggled(wxCommandEvent& event);
    void EnableExtensionValues(bool enable);
    bool IsDna1() const { return GetGeneration() == 1; }

    SliderControlUtils::SliderWithTextBox intensity;
    SliderControlUtils::SliderWithTextBox rotation;
    SliderControlUtils::SliderWithTextBox swap;
    wxCheckBox* extensionCheck = nullptr;
};

// A 0..255 slider row with its text box, labelled by the grid it goes into.
wxBoxSizer* CreateByteSliderRow(wxWindow* parent, int sliderId, int textId,
                                SliderControlUtils::SliderWithTextBox& row);
// The row shows the byte.
void LoadByteSliderRow(SliderControlUtils::SliderWithTextBox& row, std::uint8_t value);
