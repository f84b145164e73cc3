#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/SVRuleNotesManager.h"
#include "model/svrules/SVRule.h"
#include "ui/controls/SliderControlUtils.h"
#include "ui/dialogs/BrainUpdateAnchors.h"
#include "ui/dialogs/CreatureGeneDialog.h"
#include "ui/dialogs/SVRuleUtils.h"
#include "view/dialogs/BrainTractRules.h"

class BrainTractGene;
class FieldSelectionPanel;
class wxCheckBox;
class wxNotebook;
class wxRadioButton;
class wxTextCtrl;

// The editor of a DNA3 brain tract gene, alone, new or as a batch: its place in the update order,
// the lobes and neuron ranges it joins, how its dendrites grow and its two rules. Placing the tract
// renumbers other lobes and tracts, which the same undo step puts back; the other open brain
// dialogs then show the new order.
class BrainTractDialog final : public CreatureGeneDialog, public BrainComponentDialog
{
public:
    explicit BrainTractDialog(DialogContext context);
    ~BrainTractDialog() override;

    void RefreshUpdateSequence() override;
    void RefreshLobeChoices() override;
    // A page of BrainTractRules::Tab; a rule page opens on its rule text.
    void SelectTab(int index) override;

    wxNotebook* GetNotebook() const { return notebook; }
    const BrainTractRules::TractValues& GetValues() const { return values; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    void SaveToGene(Gene* copy) override;
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> TakeGenesChangedByInsert() override;
    void Unregister() override;
    void ReportGeneGone() override;

    void CreateGeneralTab();
    void CreateConnectivityTab();
    void CreateSide(wxWindow* page, wxSizer* sizer, int side);
    void CreateRulePage(const wxString& title, int rule);
    void RegisterFieldSelectionControls();

    void FillLobeChoice(wxControl* choice);
    void FillNgfStateChoice(wxControl* choice);
    std::uint32_t GetLobeMaxNeuronIndex(const std::string& lobeId) const;
    void ShowNeuronRows(int side, const BrainTractRules::NeuronRows& rows);
    void StoreBounds(int side);
    void FillUpdateAnchorChoice();
    void ShowSchedule();
    BrainUpdatePlacementDetails GetShownSchedule() const;
    // The schedule the general tab shows, applied to the tract and the genome's other components.
    void ApplySchedule(BrainTractGene& tract);
    void ShowRules();

    void OnLobeChanged(int side);
    void OnConnectionsText(int side);
    void OnUpdateTractToggled();
    void OnEditRule(int rule);
    void OnRuleApplied(int rule);

    std::uint64_t geneKey = 0;
    BrainTractRules::TractValues values;
    BrainUpdatePlacementDetails loadedSchedule;
    std::array<SVRule, 2> rules{};
    std::array<SVNoteStruct, 2> ruleNotes;
    bool rulesEdited = false;

    wxNotebook* notebook = nullptr;
    wxCheckBox* updateCheck = nullptr;
    wxCheckBox* initAlwaysCheck = nullptr;
    std::array<wxRadioButton*, 3> placementRadios{};
    wxControl* anchorChoice = nullptr;
    BrainUpdateAnchorList anchors;

    // By side: 0 source, 1 destination.
    std::array<wxControl*, 2> lobeChoices{};
    std::array<wxControl*, 2> ngfChoices{};
    std::array<wxTextCtrl*, 2> connectionsTexts{};
    std::array<SliderControlUtils::SliderWithTextBox, 2> lowerBoundRows;
    std::array<SliderControlUtils::SliderWithTextBox, 2> upperBoundRows;
    wxRadioButton* migrateRandomRadio = nullptr;
    wxRadioButton* migrateOrderedRadio = nullptr;
    wxRadioButton* countRandomRadio = nullptr;
    wxRadioButton* countExactRadio = nullptr;
    std::array<SVRuleUtils::RulePageControls, 2> rulePages;

    // Field-selection panels of a "Batch Edit Selected Fields" dialog, by tab.
    FieldSelectionPanel* generalPanel = nullptr;
    FieldSelectionPanel* connectivityPanel = nullptr;
};
