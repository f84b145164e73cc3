#pragma once

#include <vector>

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BiochemistryGeneDialog.h"
#include "ui/dialogs/biochemistry/AttachmentBox.h"

class wxCheckBox;
class wxRadioButton;

// The editor of an emitter gene: where it reads its signal (organ, tissue, locus), whether it
// emits in proportion or all at once, the chemical, its sample rate, gain and threshold, and its
// flags. Moving a slider tells its value in the main window's status bar.
class EmitterDialog final : public BiochemistryGeneDialog
{
public:
    static constexpr int ChemicalId = 13003;
    static constexpr int GainSliderId = 13004;
    static constexpr int RateSliderId = 13005;
    static constexpr int ThresholdSliderId = 13006;
    static constexpr int GainTextId = 13007;
    static constexpr int RateTextId = 13008;
    static constexpr int ThresholdTextId = 13009;
    static constexpr int NotesId = 13010;

    explicit EmitterDialog(DialogContext context);

    void ReloadFromGene() override;
    void UpdateTitle() override;

    AttachmentBox& GetAttachment() { return attachment; }
    wxWindow* GetChemicalPicker() const { return chemicalPicker; }
    const SliderControlUtils::SliderWithTextBox& GetRateRow() const { return rateRow; }
    const SliderControlUtils::SliderWithTextBox& GetGainRow() const { return gainRow; }
    const SliderControlUtils::SliderWithTextBox& GetThresholdRow() const { return thresholdRow; }
    wxRadioButton* GetAnalogueButton() const { return analogue; }
    wxRadioButton* GetDigitalButton() const { return digital; }
    wxCheckBox* GetClearSourceBox() const { return clearSource; }
    wxCheckBox* GetInvertBox() const { return invert; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveToGene(Gene* target) override;
    bool ShowsOrgan() const override { return true; }
    int GetNotesButtonId() const override { return NotesId; }
    std::vector<wxWindow*> FieldControls() const;
    void ShowStatus(const std::string& text);

    AttachmentBox attachment;
    wxRadioButton* analogue = nullptr;
    wxRadioButton* digital = nullptr;
    wxWindow* chemicalPicker = nullptr;
    SliderControlUtils::SliderWithTextBox rateRow;
    SliderControlUtils::SliderWithTextBox thresholdRow;
    SliderControlUtils::SliderWithTextBox gainRow;
    wxCheckBox* clearSource = nullptr;
    wxCheckBox* invert = nullptr;
};
