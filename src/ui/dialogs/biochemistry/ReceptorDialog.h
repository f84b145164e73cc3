#pragma once

#include <vector>

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BiochemistryGeneDialog.h"
#include "ui/dialogs/biochemistry/AttachmentBox.h"

class wxCheckBox;

// The editor of a receptor gene: where it reads (organ, tissue, locus), the chemical it reacts
// to, its threshold, nominal and gain, and its output flags.
class ReceptorDialog final : public BiochemistryGeneDialog
{
public:
    static constexpr int ThresholdSliderId = 14004;
    static constexpr int ThresholdTextId = 14005;
    static constexpr int NominalSliderId = 14006;
    static constexpr int NominalTextId = 14007;
    static constexpr int GainSliderId = 14008;
    static constexpr int GainTextId = 14009;

    explicit ReceptorDialog(DialogContext context);

    void ReloadFromGene() override;
    void UpdateTitle() override;
    void RefreshContext() override;

    AttachmentBox& GetAttachment() { return attachment; }
    wxWindow* GetChemicalPicker() const { return chemicalPicker; }
    const SliderControlUtils::SliderWithTextBox& GetThresholdRow() const { return thresholdRow; }
    const SliderControlUtils::SliderWithTextBox& GetGainRow() const { return gainRow; }
    wxCheckBox* GetOutputReducesBox() const { return outputReduces; }
    wxCheckBox* GetDigitalBox() const { return digital; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveToGene(Gene* target) override;
    bool ShowsOrgan() const override { return true; }
    // Every control a selected-fields batch enables by its field's box.
    std::vector<wxWindow*> FieldControls() const;

    AttachmentBox attachment;
    wxWindow* chemicalPicker = nullptr;
    SliderControlUtils::SliderWithTextBox thresholdRow;
    SliderControlUtils::SliderWithTextBox nominalRow;
    SliderControlUtils::SliderWithTextBox gainRow;
    wxCheckBox* outputReduces = nullptr;
    wxCheckBox* digital = nullptr;
};
