#pragma once

#include <array>
#include <string>

#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BiochemistryGeneDialog.h"

class wxControl;
class wxStaticText;

// The editor of a neuro-emitter gene: three brain neurons it reads, how often it reads them, and
// the four chemicals it emits with their amounts.
class NeuroEmitterDialog final : public BiochemistryGeneDialog
{
public:
    static constexpr int SourceCount = 3;
    static constexpr int ChemicalCount = 4;
    static constexpr int RateSliderId = 1001;
    static constexpr int RateTextId = 1007;

    explicit NeuroEmitterDialog(DialogContext context);

    bool TransferDataToWindow() override;
    // Writes nothing: only OK writes, through a recorded command.
    bool TransferDataFromWindow() override { return true; }
    void ReloadFromGene() override;
    void RefreshContext() override;

    wxControl* GetLobePicker(int source) const { return lobePickers[static_cast<std::size_t>(source)]; }
    wxControl* GetNeuronPicker(int source) const { return neuronPickers[static_cast<std::size_t>(source)]; }
    wxWindow* GetChemicalPicker(int chemical) const { return chemicals[static_cast<std::size_t>(chemical)]; }
    const SliderControlUtils::SliderWithTextBox& GetRateRow() const { return rateRow; }
    const SliderControlUtils::SliderWithTextBox& GetAmountRow(int chemical) const
    {
        return amountRows[static_cast<std::size_t>(chemical)];
    }
    // Unwrapped; empty while hidden.
    wxString GetWarning() const;
    wxString GetRateDescription() const;

private:
    struct SourceState
    {
        // The neuron entry the gene's neuron was loaded into; -1 once the lobe was changed.
        int loadedIndex = -1;
        int storedNeuron = 0;
    };

    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveToGene(Gene* target) override;
    void OnLobeChanged(wxCommandEvent& event);
    wxArrayString LobeEntries() const;
    std::vector<std::string> NeuronsOf(int lobe) const;
    int NeuronCountOf(int lobe) const;
    void UpdateNeuronChoices(int source);
    void SelectStoredNeuron(int source);
    void UpdateWarning();
    void UpdateRateDescription();

    std::array<wxControl*, SourceCount> lobePickers{};
    std::array<wxControl*, SourceCount> neuronPickers{};
    std::array<SourceState, SourceCount> sources{};
    wxStaticText* warning = nullptr;
    // The warning before wrapping; empty while there is none.
    std::string warningText;
    SliderControlUtils::SliderWithTextBox rateRow;
    wxStaticText* rateDescription = nullptr;
    std::array<wxWindow*, ChemicalCount> chemicals{};
    std::array<SliderControlUtils::SliderWithTextBox, ChemicalCount> amountRows{};
};
