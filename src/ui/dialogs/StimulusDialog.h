#pragma once

#include <array>

#include "model/genes/StimulusGene.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"
#include "view/dialogs/StimulusChoices.h"

class wxCheckBox;
class wxStaticText;

// The editor of a stimulus gene: the stimulus, its significance and intensity, the sensory neuron
// (DNA1, DNA2) or reaction (DNA3) it reaches, its flags and the four chemicals it releases. In
// DNA3 it keeps the Ostrand Edition response flag in step with what the user changes.
class StimulusDialog final : public CreatureGeneDialog
{
public:
    static constexpr std::size_t RowCount = StimulusGene::ChemicalCount;

    explicit StimulusDialog(DialogContext context);

    wxControl* GetStimulusChoice() const { return stimulus.control; }
    wxControl* GetSensoryChoice() const { return sensory.control; }
    wxStaticText* GetSensoryLabel() const { return sensoryLabel; }
    SliderControlUtils::SliderWithTextBox& GetSignificance() { return significance; }
    SliderControlUtils::SliderWithTextBox& GetIntensity() { return intensity; }
    wxCheckBox* GetModulateBox() const { return modulateBox; }
    // Null in DNA3.
    wxCheckBox* GetOffsetBox() const { return offsetBox; }
    // Null before DNA3.
    wxCheckBox* GetSilentBox(std::size_t row) const { return silentBoxes[row]; }
    wxControl* GetChemicalChoice(std::size_t row) const { return chemicals[row].control; }
    SliderControlUtils::SliderWithTextBox& GetAmount(std::size_t row) { return amounts[row]; }
    // Null before DNA3.
    wxStaticText* GetEditionNote() const { return editionNote; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;

    void OnResponseEdited(wxEvent& event, bool StimulusResponseTouch::*touchedField);
    void UpdateEditionNote();
    // The values on screen; source is the control whose event is being handled.
    StimulusResponse GetShownResponse(const wxObject* source) const;

    int generation = 3;
    ByteChoice stimulus;
    SliderControlUtils::SliderWithTextBox significance;
    wxStaticText* sensoryLabel = nullptr;
    ByteChoice sensory;
    SliderControlUtils::SliderWithTextBox intensity;
    wxCheckBox* modulateBox = nullptr;
    wxCheckBox* offsetBox = nullptr;
    wxCheckBox* asleepBox = nullptr;
    std::array<wxCheckBox*, RowCount> silentBoxes{};
    std::array<ByteChoice, RowCount> chemicals;
    std::array<SliderControlUtils::SliderWithTextBox, RowCount> amounts;
    wxStaticText* editionNote = nullptr;
    // The response flag as the last load read it, and what the user changed since.
    bool loadedResponseFlag = false;
    bool noteShown = false;
    StimulusResponseTouch touched;
};
