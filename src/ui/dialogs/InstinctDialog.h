#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/genes/InstinctGene.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/CreatureGeneDialog.h"
#include "view/dialogs/InstinctChoices.h"

class wxStaticText;

// The editor of an instinct gene: three brain inputs (lobe and neuron, from the genome's brain),
// the action and the reinforcement with its amount. The generation fixed at construction decides
// the layout; the lists follow the brain as it changes.
class InstinctDialog final : public CreatureGeneDialog
{
public:
    // Input i (0 to 2) has the lobe choice id FirstLobeChoiceId + i.
    static constexpr int FirstLobeChoiceId = 10000;
    static constexpr int AmountSliderId = 10003;
    static constexpr int AmountTextId = 10004;

    explicit InstinctDialog(DialogContext context);

    void ReloadFromGene() override;
    void RefreshContext() override;

    wxControl* GetLobeChoice(std::size_t input) const { return inputs[input].lobe; }
    wxControl* GetNeuronChoice(std::size_t input) const { return inputs[input].neuron.control; }
    wxControl* GetActionChoice() const { return action.control; }
    // DNA3: the drive list; DNA1 and DNA2: the chemical list.
    wxWindow* GetReinforcementChoice() const;
    const SliderControlUtils::SliderWithTextBox& GetAmount() const { return amount; }
    // Null where the generation has none.
    wxStaticText* GetPerceptibilityWarning() const { return perceptibilityWarning; }
    wxStaticText* GetEngineNote() const { return engineNote; }

private:
    struct InputRow
    {
        wxControl* lobe = nullptr;
        ByteChoice neuron;
        // The neuron byte of the last load, and the entry that shows it (-1 once the lobe changed).
        int loadedValue = 0;
        int loadedEntry = -1;
        // The lobe byte of the last load (255 once the user chose a lobe).
        std::uint8_t loadedLobe = 255;
    };

    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    // Ctrl+W leaves the instinct editor open; Escape still cancels.
    bool UsesDialogAccelerators() const override { return false; }

    void OnLobeChanged(wxCommandEvent& event);
    void OnNeuronChanged(wxCommandEvent& event);
    void FillLobeChoices();
    // The row's neurons for its lobe; with keepLoaded the loaded neuron is shown again.
    void RebuildNeuronChoices(InputRow& row, bool keepLoaded);
    std::array<int, InstinctInputCount> GetLobeEntries() const;
    void UpdateNeuronLimitWarning();
    void UpdatePerceptibilityWarning();
    void UpdateEngineNote();
    // Shows or hides the text; the dialog fits itself again when that changes what it shows.
    void ShowNote(wxStaticText* note, const std::string& text, bool shown);
    void Refit();
    // The text broken into lines that fit the dialog, in the note's font.
    std::string Wrap(const wxStaticText* note, const std::string& text) const;

    int generation = 3;
    std::vector<std::string> lobeTexts;
    std::array<InputRow, InstinctInputCount> inputs;
    ByteChoice action;
    ByteChoice drive;
    wxWindow* chemical = nullptr;
    SliderControlUtils::SliderWithTextBox amount;
    wxStaticText* perceptibilityWarning = nullptr;
    wxStaticText* neuronLimitWarning = nullptr;
    wxStaticText* engineNote = nullptr;
};
