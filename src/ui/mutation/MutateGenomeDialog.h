#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/dialog.h>

#include "model/MutationContext.h"
#include "ui/controls/SliderControlUtils.h"

class Genome;
class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticText;

// Sets up one mutation of the open genome: the parents' chance and degree, the engine's rules,
// the genes that may mutate and the starting point, with a live estimate of the codons one run
// changes. It never changes the genome; the caller runs the mutation when it was accepted.
class MutateGenomeDialog : public wxDialog
{
public:
    MutateGenomeDialog(wxWindow* parent, const Genome* genome);
    ~MutateGenomeDialog() override;

    // The gene list's selection, in row order.
    void SetSelectedGenes(const std::vector<std::uint64_t>& genes);
    // Chooses "Selected genes" when it can be chosen.
    void PreferSelectedGenes();
    void SetSavedFileOption(bool available, const wxString& savedFilePath);
    void UpdateImpactEstimate();

    const MutationParameters& GetParameters() const { return params; }
    bool StartsFromSavedGenome() const { return startFromSavedGenome; }
    // Only the Mutate Genome button sets it.
    bool WasAccepted() const { return accepted; }

    wxStaticText* GetSeverityLabel() const { return severityLabel; }
    wxStaticText* GetEstimateText() const { return estimateText; }
    wxRadioButton* GetAllGenesChoice() const { return allGenesChoice; }
    wxRadioButton* GetSelectedGenesChoice() const { return selectedGenesChoice; }
    wxCheckBox* GetSavedGenomeBox() const { return savedGenomeBox; }
    wxCheckBox* GetVanillaBox() const { return engineBoxes[0]; }
    const SliderControlUtils::SliderWithTextBox& GetChanceRow() const { return chanceRow; }
    const SliderControlUtils::SliderWithTextBox& GetDegreeRow() const { return degreeRow; }

private:
    void CreateParameterControls();
    void AddMutationParameters(wxSizer* box);
    void AddEngineSettings(wxSizer* top);
    wxCheckBox* AddEngineCheckBox(wxWindow* box, wxSizer* sizer, const wxString& label, bool value);
    void AddHelpText(wxWindow* box, wxSizer* sizer, const wxString& text);
    void UpdateSeverityLabel();
    // "Selected genes" can be chosen only with a selection and not from the saved genome.
    void UpdateGeneChoices(bool selectedAllowed);
    void OnGenesToMutateChanged(wxCommandEvent& event);
    void OnStartFromSavedChanged(wxCommandEvent& event);
    void OnEngineSettingChanged(wxCommandEvent& event);
    void OnMutate(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    int gameNumber;
    int sliderMax;
    MutationParameters params;
    bool startFromSavedGenome = false;
    bool accepted = false;
    bool hasSelection = false;
    wxString savedFilePath;
    std::unique_ptr<MutationContext> currentContext;
    std::unique_ptr<MutationContext> savedContext;
    SliderControlUtils::SliderWithTextBox chanceRow;
    SliderControlUtils::SliderWithTextBox degreeRow;

    wxStaticText* severityLabel = nullptr;
    // Vanilla Engine, then the four Ostrand Edition switches.
    wxCheckBox* engineBoxes[5] = {};
    wxRadioButton* allGenesChoice = nullptr;
    wxRadioButton* selectedGenesChoice = nullptr;
    wxCheckBox* savedGenomeBox = nullptr;
    wxStaticText* unsavedEditsWarning = nullptr;
    wxStaticText* estimateText = nullptr;
};
