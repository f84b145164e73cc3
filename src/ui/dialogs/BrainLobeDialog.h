#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "model/SVRuleNotesManager.h"
#include "model/genes/BrainLobeGene.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BrainUpdateAnchors.h"
#include "ui/dialogs/SVRuleUtils.h"
#include "ui/dialogs/StandardGeneDialog.h"
#include "view/dialogs/BrainLobeRules.h"

class FieldSelectionPanel;
class wxButton;
class wxCheckBox;
class wxControl;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The editor of a brain lobe gene, alone, new or as a batch: six tabs for DNA1/DNA2 (general,
// cell body, growth and dynamics of both dendrite types), four for DNA3 (general, processing,
// the two rules). A lobe's ID and size are what its tracts name, so a single edit that renames or
// resizes the lobe carries its tracts along within the same undo step.
class BrainLobeDialog final : public StandardGeneDialog, public BrainComponentDialog
{
public:
    explicit BrainLobeDialog(DialogContext context);
    ~BrainLobeDialog() override;

    void RefreshUpdateSequence() override;
    // The later engine's rule tabs open on their rule text; the earlier engines' lobes have no
    // rule tabs, and the index only picks a tab.
    void SelectTab(int index) override;

    wxNotebook* GetNotebook() const { return notebook; }

private:
    struct Dendrite
    {
        wxControl* source = nullptr;
        wxTextCtrl* sourceCustom = nullptr;
        wxSpinCtrl* minCount = nullptr;
        wxSpinCtrl* maxCount = nullptr;
        wxControl* spread = nullptr;
        SliderControlUtils::SliderWithTextBox fanout;
        SliderControlUtils::SliderWithTextBox ltwMin;
        SliderControlUtils::SliderWithTextBox ltwMax;
        SliderControlUtils::SliderWithTextBox strengthMin;
        SliderControlUtils::SliderWithTextBox strengthMax;
        std::array<wxCheckBox*, BrainLobeRules::WiringFlagCount> wiring{};
        wxStaticText* fanoutNotice = nullptr;
        wxStaticText* wiringNotice = nullptr;
        std::array<wxRadioButton*, 3> migration{};
        SliderControlUtils::SliderWithTextBox relaxSus;
        SliderControlUtils::SliderWithTextBox relaxStw;
        wxStaticText* relaxSusTime = nullptr;
        wxStaticText* relaxStwTime = nullptr;
        wxCheckBox* ltwRateCheck = nullptr;
        SliderControlUtils::SliderWithTextBox ltwRate;
        wxCheckBox* gainCheck = nullptr;
        SliderControlUtils::SliderWithTextBox gainStrength;
        wxButton* gainRuleButton = nullptr;
        wxCheckBox* loseCheck = nullptr;
        SliderControlUtils::SliderWithTextBox loseStrength;
        wxButton* loseRuleButton = nullptr;
        FieldSelectionPanel* growthPanel = nullptr;
        FieldSelectionPanel* dynamicsPanel = nullptr;
    };

    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;

    // Tabs.
    void CreateC1C2GeneralTab();
    void CreateC1C2CellBodyTab();
    void CreateC1C2DendriteGrowthTab(int type);
    void CreateC1C2DendriteDynamicsTab(int type);
    void CreateGeneralTab();
    void CreateProcessingTab();
    void CreateRulePage(const wxString& title, bool initialise);
    wxSizer* CreatePositionAndSize(wxWindow* page, int maxPosition, int minSize, int maxSize);
    FieldSelectionPanel* CreateSelectionPanel(wxWindow* page, wxSizer* sizer, int columns,
                                              const std::vector<std::string>& keys);
    void CreateRateRow(wxWindow* page, wxSizer* sizer, const wxString& label,
                       SliderControlUtils::SliderWithTextBox& row, wxStaticText*& timeLabel,
                       std::string target);
    void RegisterFieldSelectionControls();

    // Load and save.
    void LoadC1C2(const BrainLobeGene& gene);
    void LoadDna3(const BrainLobeGene& gene);
    void SaveFields(BrainLobeGene& gene);
    void SaveC1C2(BrainLobeGene& gene);
    void SaveSingle(BrainLobeGene& gene);
    // False, after telling the user, when a control holds what no gene can take.
    bool CheckInput();
    bool Writes(const std::string& key) const;
    // The update schedule the processing tab shows, when it differs from the loaded one.
    std::optional<BrainUpdatePlacementDetails> GetChangedSchedule() const;
    void ShowScheduleFailure();
    FieldSelectionPanel* PanelFor(BrainLobeRules::SelectionPanel panel) const;

    // Handlers and helpers.
    void OnOK(wxCommandEvent& event);
    void ApplySingle();
    void ApplyBatch();
    // The two DNA3 rules, in the DNA3 rule editor.
    void OnEditRule(wxCommandEvent& event);
    // The thirteen DNA1/DNA2 rules, in the DNA1/DNA2 rule editor.
    void OnEditC1C2Rule(wxCommandEvent& event);
    void OnLobeIdChoice();
    void OnColourSwatchClick();
    void UpdateColourSwatch();
    void UpdateNeuronCountLabel();
    void UpdateBuildWarnings(int type);
    void UpdateRateTime(SliderControlUtils::SliderWithTextBox& row, wxStaticText* label,
                        const std::string& target);
    void EnableRate(wxCheckBox* check, SliderControlUtils::SliderWithTextBox& row, wxButton* ruleButton);
    void ShowRulePages();
    void FillUpdateAnchorChoice();
    void ShowUpdateSchedule(bool enableControls);
    int GetVersionNumber() const;
    std::string GetChosenLobeId() const;

    std::uint64_t geneKey = 0;
    bool c1c2Layout = false;
    wxNotebook* notebook = nullptr;
    // Controls bound to a registry field key, which the batch field panels follow.
    std::map<std::string, wxWindow*> fieldControls;

    wxSpinCtrl* xSpin = nullptr;
    wxSpinCtrl* ySpin = nullptr;
    wxSpinCtrl* widthSpin = nullptr;
    wxSpinCtrl* heightSpin = nullptr;
    wxStaticText* neuronCountLabel = nullptr;

    // DNA1/DNA2.
    wxStaticText* lobeNumberLabel = nullptr;
    wxTextCtrl* lobeDescription = nullptr;
    std::array<wxRadioButton*, 3> perceptible{};
    SliderControlUtils::SliderWithTextBox threshold;
    SliderControlUtils::SliderWithTextBox leakage;
    wxStaticText* leakageTime = nullptr;
    SliderControlUtils::SliderWithTextBox restState;
    SliderControlUtils::SliderWithTextBox attenuation;
    std::array<wxCheckBox*, 4> cellFlags{};
    std::array<Dendrite, BrainLobeGene::DendriteTypeCount> dendrites;

    // DNA3.
    wxControl* lobeIdChoice = nullptr;
    wxTextCtrl* customLobeId = nullptr;
    wxTextCtrl* lobeIdDescription = nullptr;
    SliderControlUtils::SliderWithTextBox red;
    SliderControlUtils::SliderWithTextBox green;
    SliderControlUtils::SliderWithTextBox blue;
    wxPanel* colourSwatch = nullptr;
    wxWindow* tissueControl = nullptr;
    wxCheckBox* initAlwaysCheck = nullptr;
    wxCheckBox* updateTimeCheck = nullptr;
    std::array<wxRadioButton*, 3> placementRadios{};
    wxControl* anchorChoice = nullptr;
    BrainUpdateAnchorList anchors;
    SVRuleUtils::RulePageControls initRulePage;
    SVRuleUtils::RulePageControls updateRulePage;
    std::array<SVNoteStruct, 2> ruleNotes;

    // The rules as the rule editors left them; OK gives them to the gene only once one was accepted.
    BrainLobeGene workingCopy;
    bool rulesEdited = false;

    // Field-selection panels of a "Batch Edit Selected Fields" dialog, by tab.
    FieldSelectionPanel* generalPanel = nullptr;
    FieldSelectionPanel* processingPanel = nullptr;
    FieldSelectionPanel* cellBodyPanel = nullptr;

    // As loaded, to see what OK changes.
    std::string loadedLobeId;
    std::uint8_t loadedWidth = 0;
    std::uint8_t loadedHeight = 0;
    BrainUpdatePlacementDetails loadedSchedule;
};
