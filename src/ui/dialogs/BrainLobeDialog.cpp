/*
 * Edits a brain lobe in one of two layouts, chosen once in the constructor: cell body and dendrite
 * tabs for versions 1 and 2, or processing and rule tabs otherwise. Loading copies the gene into
 * the controls and its rules into workingCopy, so rule edits stay out of the gene until OK. OnOK
 * checks the input and then calls ApplyBatch, which changes copies, or ApplySingle, which inserts
 * a new gene or changes the existing one inside a transaction. Both save the plain fields through
 * SaveFields, while header, name, rules, lobe ID, notes and update schedule go through SaveSingle
 * alone.
 */
#include "ui/dialogs/BrainLobeDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/BrainLobeHelpers.h"
#include "model/BrainUpdateOrder.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/RateDescriptions.h"
#include "model/genes/BrainTractGene.h"
#include "model/svrules/C1C2SVRule.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/C1C2SVRuleEditorDialog.h"
#include "ui/dialogs/DialogButtonUtils.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHeaderUtils.h"
#include "undo/CommandHistory.h"
#include "undo/DialogTransaction.h"
#include "undo/commands/InsertGeneCommand.h"
#include "undo/commands/ReplaceGeneCommand.h"
#include "view/geneeditor/BatchGeneCommand.h"

namespace
{

constexpr char ClassName[] = "BrainLobeGene";

// Shows a rule as text without sending a text event, as ChangeValue does. Callers may pass null:
// looking up a key that fieldControls lacks gives a null control, the cast stays null and nothing
// happens.
void ShowC1C2Rule(wxWindow* control, const C1C2SVRule& rule)
{
    auto* text = dynamic_cast<wxTextCtrl*>(control);
    if (!text)
        return;
    const std::string shown = rule.ToString();
    text->ChangeValue(shown.empty() || shown == "(empty)" ? wxString("<undefined>")
                                                          : wxString::FromUTF8(shown));
}

// Sets the slider and then brings its text box into line. A row that this layout did not create
// has no slider and is skipped.
void SetSlider(SliderControlUtils::SliderWithTextBox& row, int value)
{
    if (!row.slider)
        return;
    row.slider->SetValue(value);
    SliderControlUtils::SyncTextFromSlider(row);
}

// Without a slider the stored byte comes back, so saving a row that was not created changes
// nothing.
std::uint8_t SliderByte(const SliderControlUtils::SliderWithTextBox& row, std::uint8_t stored)
{
    return row.slider ? static_cast<std::uint8_t>(row.slider->GetValue()) : stored;
}

// The DNA1/DNA2 rule each button edits, the key of the text box that shows it and the editor's title.
struct RuleButton
{
    // CreateControls disables these buttons in a batch by looping over the IDs 1019 to 1031, so a
    // new row needs an ID in that range or a wider loop.
    int id;
    const char* key;
    const char* title;
    // Picks the rule out of whichever lobe it is given. OnEditC1C2Rule passes workingCopy, so the
    // gene itself is not touched.
    C1C2SVRule& (*rule)(BrainLobeGene&);
};
constexpr RuleButton RuleButtons[] = {
    {1019, "celltype_state_rule", "Edit Cell State Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.stateRule; }},
    {1020, "den0_sus_rule", "Edit D0 Susceptibility Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].susceptibilityRule; }},
    {1021, "den0_reinforce_rule", "Edit D0 Reinforcement Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].reinforcementRule; }},
    {1022, "den0_gain_strength_rule", "Edit D0 Gain Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].gainStrengthRule; }},
    {1023, "den0_lose_strength_rule", "Edit D0 Lose Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].loseStrengthRule; }},
    {1024, "den0_charge_back_prop_rule", "Edit D0 Back Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].chargeBackRule; }},
    {1025, "den0_charge_forward_prop_rule", "Edit D0 Forward Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[0].chargeForwardRule; }},
    {1026, "den1_sus_rule", "Edit D1 Susceptibility Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].susceptibilityRule; }},
    {1027, "den1_reinforce_rule", "Edit D1 Reinforcement Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].reinforcementRule; }},
    {1028, "den1_gain_strength_rule", "Edit D1 Gain Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].gainStrengthRule; }},
    {1029, "den1_lose_strength_rule", "Edit D1 Lose Strength Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].loseStrengthRule; }},
    {1030, "den1_charge_back_prop_rule", "Edit D1 Back Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].chargeBackRule; }},
    {1031, "den1_charge_forward_prop_rule", "Edit D1 Forward Propagation Rule",
     [](BrainLobeGene& g) -> C1C2SVRule& { return g.dendrites[1].chargeForwardRule; }},
};

// Every rule of every generation, from one lobe to another.
void CopyRules(const BrainLobeGene& from, BrainLobeGene& to)
{
    // Used in both directions: from the gene into workingCopy on load, and back on a save after an
    // edit. A rule added to the lobe must be copied here too, or its edits are lost on OK.
    to.initRule = from.initRule;
    to.updateRule = from.updateRule;
    to.stateRule = from.stateRule;
    for (std::size_t type = 0; type < BrainLobeGene::DendriteTypeCount; ++type)
    {
        const BrainLobeDendriteData& source = from.dendrites[type];
        BrainLobeDendriteData& target = to.dendrites[type];
        target.susceptibilityRule = source.susceptibilityRule;
        target.reinforcementRule = source.reinforcementRule;
        target.gainStrengthRule = source.gainStrengthRule;
        target.loseStrengthRule = source.loseStrengthRule;
        target.chargeBackRule = source.chargeBackRule;
        target.chargeForwardRule = source.chargeForwardRule;
    }
}

} // namespace

BrainLobeDialog::BrainLobeDialog(DialogContext movedContext)
    : StandardGeneDialog(std::move(movedContext), GetGeneTypeInfo<BrainLobeGene>())
{
    // The context has been moved into the base class by now, so everything from here on must go
    // through the member and not the parameter.
    const int version = GetVersionNumber();
    const Gene* gene = GetGene();
    // A new gene's key, which the brain dialogs know it by, outlives the gene going into the genome.
    geneKey = gene ? gene->GetUniqueID() : 0;
    // Must be set before Build, since CreateControls reads it to choose the tabs. A dialog without
    // a gene, or with any version other than 1 or 2, gets the other layout.
    c1c2Layout = gene && (version == 1 || version == 2);
    Build();
    if (context.IsBatch())
    {
        // Looked up after Build, when the button exists. A batch has no single gene to which notes
        // could belong.
        if (auto* notes = dynamic_cast<wxButton*>(FindWindow(DialogButtonUtils::NotesButtonId)))
        {
            notes->Disable();
            notes->SetToolTip("Open a single gene to edit its notes.");
        }
    }
    Bind(wxEVT_BUTTON, &BrainLobeDialog::OnOK, this, wxID_OK);
}

BrainLobeDialog::~BrainLobeDialog()
{
    PageHost* window = context.pageHost;
    // While the main window is being torn down its dialog manager is not asked for, as it may be
    // going away as well.
    if (!window || window->GetFrame()->IsBeingDeleted())
        return;
    if (BrainDialogManager* brain = window->GetBrainDialogs())
    {
        // A batch dialog takes out the key of each of its genes, a single dialog just the one
        // noted in the constructor. The gene pointer is not used, since the gene may have been
        // replaced or removed by now.
        for (const std::uint64_t key :
             context.IsBatch() ? context.batchGeneKeys : std::vector<std::uint64_t>{geneKey})
            brain->Unregister(key);
    }
}

int BrainLobeDialog::GetVersionNumber() const
{
    const Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    // Version 0 means that the genome or its game version is missing. Code that needs a real
    // version tests for it or falls back to 2.
    return version ? version->GetVersionNumber() : 0;
}

// Selects a page by its position and ignores an index that is out of range. In the rule layout,
// pages 2 and 3 are the initialization and update rules, whose inner notebook is also turned to
// its second page.
void BrainLobeDialog::SelectTab(int index)
{
    if (!notebook || index < 0 || static_cast<std::size_t>(index) >= notebook->GetPageCount())
        return;
    notebook->SetSelection(static_cast<std::size_t>(index));
    if (c1c2Layout)
        return;
    const SVRuleUtils::RulePageControls* rule = index == 2   ? &initRulePage
                                                : index == 3 ? &updateRulePage
                                                             : nullptr;
    if (rule && rule->notebook)
        rule->notebook->SetSelection(1);
}

void BrainLobeDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    notebook = new wxNotebook(parent, wxID_ANY);
    if (c1c2Layout)
    {
        // The order in which the tabs are created is their page number: general 0, cell body 1,
        // then growth and dynamics for each dendrite type. CheckInput relies on this to turn to
        // the growth tab of a faulty source, so a tab added in between needs a change there too.
        CreateC1C2GeneralTab();
        CreateC1C2CellBodyTab();
        for (int type = 0; type < 2; ++type)
        {
            CreateC1C2DendriteGrowthTab(type);
            CreateC1C2DendriteDynamicsTab(type);
        }
        if (context.IsBatch())
        {
            // FindWindow gives null for an ID that has no button in the present version, and the
            // cast passes that on, so gaps in the range do no harm.
            for (int id = 1019; id <= 1031; ++id)
            {
                if (auto* button = dynamic_cast<wxButton*>(FindWindow(id)))
                {
                    button->Disable();
                    button->SetToolTip("SVRules cannot be batch edited");
                }
            }
        }
    }
    else
    {
        CreateGeneralTab();
        CreateProcessingTab();
        CreateRulePage("Initialization Rule", true);
        CreateRulePage("Update Rule", false);
    }
    mainSizer->Add(notebook, 0, wxEXPAND | wxALL, FromDIP(5));
    // Runs after the tabs are made, because the panels and controls to be tied together must
    // exist.
    if (context.IsBatch() && context.selectedFieldsOnly)
        RegisterFieldSelectionControls();
    const int width = FromDIP(600);
    // The notebook is at least 600 scaled pixels wide, and wider when its pages ask for more.
    notebook->SetMinSize(wxSize(std::max(width, notebook->GetBestSize().GetWidth()), -1));
}

FieldSelectionPanel* BrainLobeDialog::PanelFor(BrainLobeRules::SelectionPanel panel) const
{
    using Panel = BrainLobeRules::SelectionPanel;
    // Each panel sits on the tab of its fields, so the panel has to be found first before a
    // field's box can be read. Null means that no tab offers the field, or that its panel was not
    // created.
    switch (panel)
    {
    case Panel::General:
        return generalPanel;
    case Panel::Processing:
        return processingPanel;
    case Panel::CellBody:
        return cellBodyPanel;
    case Panel::D0Growth:
        return dendrites[0].growthPanel;
    case Panel::D1Growth:
        return dendrites[1].growthPanel;
    case Panel::D0Dynamics:
        return dendrites[0].dynamicsPanel;
    case Panel::D1Dynamics:
        return dendrites[1].dynamicsPanel;
    case Panel::None:
        break;
    }
    return nullptr;
}

// Decides for every save whether a field may be written. A single gene and a full batch write all
// fields; a selected-fields batch writes a field only if its box is ticked, and a key without a
// panel counts as not ticked.
bool BrainLobeDialog::Writes(const std::string& key) const
{
    if (!context.IsBatch() || !context.selectedFieldsOnly)
        return true;
    const FieldSelectionPanel* panel = PanelFor(BrainLobeRules::PanelForFieldKey(key));
    return panel && panel->IsFieldSelected(key);
}

void BrainLobeDialog::LoadFromGene()
{
    const auto* gene = static_cast<const BrainLobeGene*>(GetGene());
    if (!gene)
        return;
    LoadHeaderBox(gene);
    xSpin->SetValue(gene->xPosition);
    ySpin->SetValue(gene->yPosition);
    widthSpin->SetValue(gene->width);
    heightSpin->SetValue(gene->height);
    // The rules go into a separate lobe for the rule editors to work on. Clearing rulesEdited
    // afterwards marks that copy as equal to the gene, so SaveSingle leaves the gene's rules alone
    // until an editor reports a change.
    CopyRules(*gene, workingCopy);
    rulesEdited = false;
    // The ID and size as loaded are kept because SaveSingle overwrites them in the gene, and
    // CarryLobeIntoTracts needs the old values to find and adjust the tracts that refer to this
    // lobe.
    loadedLobeId = gene->lobeId;
    loadedWidth = gene->width;
    loadedHeight = gene->height;
    if (c1c2Layout)
        LoadC1C2(*gene);
    else
        LoadDna3(*gene);
    // Comes last, since it reads the width and height boxes filled above.
    UpdateNeuronCountLabel();
}

void BrainLobeDialog::LoadC1C2(const BrainLobeGene& gene)
{
    const Genome* genome = GetGenome();
    const int version = GetVersionNumber();
    // Here 255 means that the gene has no lobe number. It is turned into -1 for the description of
    // the lobe's role.
    const int index = genome ? GetLobeIndexOfGene(genome, &gene) : 255;
    lobeNumberLabel->SetLabel(index != 255 ? wxString::Format("Lobe #%d", index)
                                           : wxString("No lobe number"));
    lobeDescription->ChangeValue(BrainLobeRules::DescribeLobeRole(index != 255 ? index : -1, version));
    for (int value = 0; value < 3; ++value)
        perceptible[value]->SetValue(gene.perceptible == value);
    SetSlider(threshold, gene.threshold);
    // The slider holds the upper five bits of the byte, 0 to 31. A stored 203 shows as 25, and 25
    // times 8 is only 200, so the save hands over the stored byte along with the slider value.
    SetSlider(leakage, gene.leakage >> 3);
    // The label is worked out from the full byte and not the slider step, so it describes the rate
    // as stored.
    leakageTime->SetLabel(DescribeBrainUpdateRate(gene.leakage, version ? version : 2, "Rest State"));
    SetSlider(restState, gene.restState);
    SetSlider(attenuation, gene.attenuation);
    const std::array<bool, 4> flags = BrainLobeRules::LoadCellFlags(gene.cellFlags);
    for (std::size_t flag = 0; flag < flags.size(); ++flag)
        cellFlags[flag]->SetValue(flags[flag]);
    ShowC1C2Rule(fieldControls["celltype_state_rule"], gene.stateRule);

    for (int type = 0; type < 2; ++type)
    {
        Dendrite& dendrite = dendrites[type];
        const BrainLobeDendriteData& data = gene.dendrites[type];
        // The prefix gives the key of a dendrite's field: type 1 with sus_rule makes
        // den1_sus_rule. The same keys find the text boxes here and the selection boxes on a save.
        const std::string prefix = "den" + std::to_string(type) + "_";
        const auto [selection, custom] = BrainLobeRules::ShowSourceLobe(data.source);
        ChoiceControlUtils::SetSelection(dendrite.source, selection);
        dendrite.sourceCustom->ChangeValue(custom);
        // The free text box shows only while the custom entry is chosen, though it is filled in
        // either case.
        dendrite.sourceCustom->Show(selection == BrainLobeRules::CustomSourceIndex);
        dendrite.minCount->SetValue(data.minCount);
        dendrite.maxCount->SetValue(data.maxCount);
        // The choice has four shapes, 0 to 3. A stored value of 7 shows as 0, and SaveC1C2 takes
        // care not to write that 0 over the 7.
        ChoiceControlUtils::SetSelection(dendrite.spread, data.spread < 4 ? data.spread : 0);
        SetSlider(dendrite.fanout, data.fanWidth);
        SetSlider(dendrite.ltwMin, data.initialLtwMin);
        SetSlider(dendrite.ltwMax, data.initialLtwMax);
        SetSlider(dendrite.strengthMin, data.initialStrengthMin);
        SetSlider(dendrite.strengthMax, data.initialStrengthMax);
        const BrainLobeRules::WiringBoxes wiring = BrainLobeRules::LoadWiringFlags(gene.wiringFlags[type]);
        for (int flag = 0; flag < BrainLobeRules::WiringFlagCount; ++flag)
        {
            // Boxes may be null, as not every layout creates them.
            if (dendrite.wiring[flag])
                dendrite.wiring[flag]->SetValue(wiring[flag]);
        }
        for (int value = 0; value < 3; ++value)
            dendrite.migration[value]->SetValue(data.migration == value);
        SetSlider(dendrite.relaxSus, data.relaxSusceptibility >> 3);
        dendrite.relaxSusTime->SetLabel(
            DescribeBrainUpdateRate(data.relaxSusceptibility, version ? version : 2, "0"));
        SetSlider(dendrite.relaxStw, data.relaxStw >> 3);
        dendrite.relaxStwTime->SetLabel(DescribeBrainUpdateRate(data.relaxStw, version ? version : 2, "LTW"));
        // A rate of 0 means switched off: the box is unticked and the slider, text and rule button
        // are disabled. A rate of 40 ticks the box and enables them, except that the rule button
        // stays disabled in a batch.
        const auto loadRate = [this](wxCheckBox* check, SliderControlUtils::SliderWithTextBox& row,
                                     std::uint8_t rate, wxButton* button)
        {
            check->SetValue(rate != 0);
            SetSlider(row, rate);
            row.slider->Enable(rate != 0);
            row.textBox->Enable(rate != 0);
            if (button)
                button->Enable(rate != 0 && !context.IsBatch());
        };
        loadRate(dendrite.ltwRateCheck, dendrite.ltwRate, data.ltwRate, nullptr);
        loadRate(dendrite.gainCheck, dendrite.gainStrength, data.gainStrength, dendrite.gainRuleButton);
        loadRate(dendrite.loseCheck, dendrite.loseStrength, data.loseStrength, dendrite.loseRuleButton);
        ShowC1C2Rule(fieldControls[prefix + "sus_rule"], data.susceptibilityRule);
        ShowC1C2Rule(fieldControls[prefix + "reinforce_rule"], data.reinforcementRule);
        ShowC1C2Rule(fieldControls[prefix + "gain_strength_rule"], data.gainStrengthRule);
        ShowC1C2Rule(fieldControls[prefix + "lose_strength_rule"], data.loseStrengthRule);
        // The propagation rules are shown for version 2 only.
        if (version == 2)
        {
            ShowC1C2Rule(fieldControls[prefix + "charge_back_prop_rule"], data.chargeBackRule);
            ShowC1C2Rule(fieldControls[prefix + "charge_forward_prop_rule"], data.chargeForwardRule);
        }
        // Reads the fanout and wiring controls, so it must come after both have been set.
        UpdateBuildWarnings(type);
    }
}

void BrainLobeDialog::LoadDna3(const BrainLobeGene& gene)
{
    const std::vector<std::string>& tokens = BrainLobeRules::StandardLobeTokens();

    // The custom entry follows the standard tokens in the choice, so its index equals their
    // number. An ID that is not found exactly as written selects it and shows the ID in the text
    // box.
    const auto token = std::find(tokens.begin(), tokens.end(), gene.lobeId);
    if (token != tokens.end())
    {
        ChoiceControlUtils::SetSelection(lobeIdChoice, static_cast<int>(token - tokens.begin()));
        customLobeId->Hide();
        lobeIdDescription->ChangeValue(wxString::FromUTF8(GetLobeTokenDisplayName(gene.lobeId)));
    }
    else
    {
        ChoiceControlUtils::SetSelection(lobeIdChoice, static_cast<int>(tokens.size()));
        customLobeId->ChangeValue(wxString::FromUTF8(gene.lobeId));
        customLobeId->Show();
        lobeIdDescription->ChangeValue("User defined lobe");
    }
    SetSlider(red, gene.red);
    SetSlider(green, gene.green);
    SetSlider(blue, gene.blue);
    if (initAlwaysCheck)
        initAlwaysCheck->SetValue(gene.initRuleRunsAlways);
    if (tissueControl)
    {
        if (const GeneFieldDefinition* field = GeneFieldRegistry::Instance().FindField(ClassName, "tissue"))
            UpdateControlFromGene(tissueControl, *field, &gene);
    }
    const Genome* genome = GetGenome();
    for (unsigned rule = 0; rule < 2; ++rule)
    {
        // Index 0 is the initialization rule and 1 the update rule, here, in OnEditRule and in
        // SaveSingle. Notes are found by the gene's type, subtype and ID together with this index,
        // and without a genome they start empty.
        ruleNotes[rule] = genome ? genome->GetRuleNotes().GetNote(gene.GetType(), gene.GetSubtype(),
                                                                  gene.GetId(), static_cast<int>(rule))
                                 : SVNoteStruct();
        SVRuleUtils::RulePageControls& page = rule == 0 ? initRulePage : updateRulePage;
        page.notesText->ChangeValue(wxString::FromUTF8(ruleNotes[rule].generalNote));
    }
    // Both pages are drawn with the notes, so ruleNotes has to be filled first.
    ShowRulePages();
    RefreshUpdateSequence();
    UpdateColourSwatch();
    LayOutAfterShowOrHide(*customLobeId);
}

void BrainLobeDialog::ShowRulePages()
{
    const auto* gene = static_cast<const BrainLobeGene*>(GetGene());
    if (!gene)
        return;
    // Draws from workingCopy and not from the gene, so an edited rule is visible before it is
    // applied. The gene is handed over along with it.
    SVRuleUtils::ShowRule(initRulePage, workingCopy.initRule, gene, ruleNotes[0]);
    SVRuleUtils::ShowRule(updateRulePage, workingCopy.updateRule, gene, ruleNotes[1]);
}

void BrainLobeDialog::RefreshUpdateSequence()
{
    // Also called by the brain dialog manager after other genes changed, so it has to put up with
    // a layout that has no schedule controls.
    if (c1c2Layout || !anchorChoice)
        return;
    FillUpdateAnchorChoice();
    // The details belong to the list just filled. Keeping them as loadedSchedule makes them the
    // state that GetChangedSchedule compares with, and any choice not yet applied is replaced by
    // what the genome holds.
    loadedSchedule = anchors.GetDetails();
    ShowUpdateSchedule(!context.IsBatch());
}

void BrainLobeDialog::FillUpdateAnchorChoice()
{
    anchors.Refresh(anchorChoice, GetGenome(), GetGene());
}

void BrainLobeDialog::ShowUpdateSchedule(bool enableControls)
{
    const BrainUpdatePlacementDetails& details = loadedSchedule;
    updateTimeCheck->SetValue(details.scheduled);
    if (details.mode >= 0 && details.mode < 3)
        placementRadios[details.mode]->SetValue(true);
    // An index outside the list is ignored, which covers a list without entries and a gene without
    // an anchor.
    if (details.anchorIndex >= 0 &&
        static_cast<std::size_t>(details.anchorIndex) < ChoiceControlUtils::GetCount(anchorChoice))
        ChoiceControlUtils::SetSelection(anchorChoice, details.anchorIndex);
    // In a batch the controls keep the state they have; otherwise they are enabled only while an
    // update time is ticked.
    if (enableControls)
    {
        for (wxRadioButton* radio : placementRadios)
            radio->Enable(details.scheduled);
        anchorChoice->Enable(details.scheduled);
    }
}

void BrainLobeDialog::UpdateRateTime(SliderControlUtils::SliderWithTextBox& row, wxStaticText* label,
                                     const std::string& target)
{
    const int version = GetVersionNumber();
    // Undoes the shift made on load: slider step 25 becomes byte 200, and the highest step 31
    // becomes 248, which still fits a byte.
    label->SetLabel(DescribeBrainUpdateRate(static_cast<std::uint8_t>(row.slider->GetValue() * 8),
                                            version ? version : 2, target));
}

// Keeps the tick box and the value in step, because the save reads only the slider and a later
// load takes 0 as off. Ticking the box at 0 moves the slider to 1, or the rate would come back
// unticked; unticking sets it to 0.
void BrainLobeDialog::EnableRate(wxCheckBox* check, SliderControlUtils::SliderWithTextBox& row,
                                 wxButton* ruleButton)
{
    const bool on = check->GetValue();
    row.slider->Enable(on);
    row.textBox->Enable(on);
    if (on && row.slider->GetValue() == 0)
        row.slider->SetValue(1);
    if (!on)
        row.slider->SetValue(0);
    // Needed after either change, since the text box does not follow a value set by code.
    SliderControlUtils::SyncTextFromSlider(row);
    if (ruleButton)
        ruleButton->Enable(on && !context.IsBatch());
}

void BrainLobeDialog::UpdateBuildWarnings(int type)
{
    Dendrite& dendrite = dendrites[type];
    // Both notices are tested before use, so a layout without them skips the rest. Where they
    // exist, the fanout slider and all wiring boxes must exist too, as they are read without a
    // test.
    if (!dendrite.fanoutNotice || !dendrite.wiringNotice)
        return;
    dendrite.fanoutNotice->Show(
        BrainLobeRules::FanoutNeedsOstrandEdition(dendrite.fanout.slider->GetValue()));
    BrainLobeRules::WiringBoxes boxes{};
    for (int flag = 0; flag < BrainLobeRules::WiringFlagCount; ++flag)
        boxes[flag] = dendrite.wiring[flag]->GetValue();
    dendrite.wiringNotice->Show(BrainLobeRules::WiringNeedsOstrandEdition(boxes));
    LayOutAfterShowOrHide(*dendrite.wiringNotice);
}

void BrainLobeDialog::UpdateNeuronCountLabel()
{
    const int width = widthSpin ? widthSpin->GetValue() : 1;
    const int height = heightSpin ? heightSpin->GetValue() : 1;
    // In the rule layout both counts are simply width times height, so 10 by 4 gives 40 twice. In
    // the other layout the same size is worked out twice by GetLobeLayoutSize, which differs in
    // its last argument, and the tooltip explains any difference.
    int built = width * height;
    int stockBuilt = built;
    if (c1c2Layout)
    {
        const auto* gene = static_cast<const BrainLobeGene*>(GetGene());
        built = GetLobeLayoutSize(GetGenome(), gene, width, height, false);
        stockBuilt = GetLobeLayoutSize(GetGenome(), gene, width, height, true);
    }
    neuronCountLabel->SetLabel(BrainLobeRules::FormatNeuronCount(built));
    const std::string explanation = BrainLobeRules::ExplainNeuronCount(width * height, built, stockBuilt);
    // An empty explanation removes the tooltip, or one left from an earlier size would stay.
    if (explanation.empty())
        neuronCountLabel->UnsetToolTip();
    else
        neuronCountLabel->SetToolTip(explanation);
}

void BrainLobeDialog::UpdateColourSwatch()
{
    // A missing swatch or slider means that this layout has no colour, so there is nothing to
    // paint.
    if (!colourSwatch || !red.slider || !green.slider || !blue.slider)
        return;
    colourSwatch->SetBackgroundColour(
        wxColour(red.slider->GetValue(), green.slider->GetValue(), blue.slider->GetValue()));
    colourSwatch->Refresh();
}

void BrainLobeDialog::OnColourSwatchClick()
{
    wxColourData data;
    // The swatch supplies the starting colour, so it has to match the sliders; cancelling leaves
    // both as they were.
    data.SetColour(colourSwatch->GetBackgroundColour());
    wxColourDialog dialog(this, &data);
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    const wxColour chosen = dialog.GetColourData().GetColour();
    SetSlider(red, chosen.Red());
    SetSlider(green, chosen.Green());
    SetSlider(blue, chosen.Blue());
    UpdateColourSwatch();
}

void BrainLobeDialog::OnLobeIdChoice()
{
    const wxString chosen = ChoiceControlUtils::GetStringSelection(lobeIdChoice);
    if (chosen == "Custom...")
    {
        customLobeId->Show();
        customLobeId->SetFocus();
        lobeIdDescription->ChangeValue("User defined lobe");
    }
    else
    {
        // The text in the hidden box is kept, so going back to the custom entry brings it up
        // again. GetChosenLobeId ignores it meanwhile.
        customLobeId->Hide();
        lobeIdDescription->ChangeValue(wxString::FromUTF8(GetLobeTokenDisplayName(chosen.utf8_string())));
    }
    LayOutAfterShowOrHide(*customLobeId);
}

void BrainLobeDialog::OnEditRule(wxCommandEvent& event)
{
    if (!GetGene())
        return;
    // The button with ID 1017 edits the initialization rule, any other button bound here the
    // update rule.
    const std::size_t index = event.GetId() == 1017 ? 0 : 1;
    SVRule& rule = index == 0 ? workingCopy.initRule : workingCopy.updateRule;
    // The editor gets pointers into this dialog's own copy and notes, not into the gene. The
    // callback marks the change for SaveSingle and redraws both pages.
    SVRuleUtils::EditSVRule(this, &rule, &ruleNotes[index], GetGenome(),
                            [this]
                            {
                                rulesEdited = true;
                                ShowRulePages();
                            });
}

void BrainLobeDialog::OnEditC1C2Rule(wxCommandEvent& event)
{
    const int version = GetVersionNumber();
    const auto button = std::find_if(std::begin(RuleButtons), std::end(RuleButtons),
                                     [&event](const RuleButton& rule) { return rule.id == event.GetId(); });
    // An unknown version stops here, as the editor has to be told which one the rule is for.
    if (!GetGene() || version == 0 || button == std::end(RuleButtons))
        return;
    C1C2SVRule& rule = button->rule(workingCopy);
    C1C2SVRuleEditorDialog editor(this, &rule, version, button->title);
    GetPrompt().ShowModalDialog(editor);
    if (!editor.IsAccepted())
        return;
    // Set only after the editor was accepted. Without it SaveSingle would leave the new rule in
    // workingCopy and the gene would keep its old one.
    rulesEdited = true;
    const auto control = fieldControls.find(button->key);
    if (control != fieldControls.end())
        ShowC1C2Rule(control->second, rule);
}

std::string BrainLobeDialog::GetChosenLobeId() const
{
    const wxString chosen = ChoiceControlUtils::GetStringSelection(lobeIdChoice);
    return (chosen == "Custom..." ? customLobeId->GetValue() : chosen).utf8_string();
}

// Looks for a custom source lobe that is not a lobe number, the one input checked here, and stops
// at the first. Nothing has been written at this point, so the user can correct it and press OK
// again.
bool BrainLobeDialog::CheckInput()
{
    if (!c1c2Layout)
        return true;
    for (int type = 0; type < 2; ++type)
    {
        const Dendrite& dendrite = dendrites[type];
        const std::string key = "den" + std::to_string(type) + "_source";
        const int index = ChoiceControlUtils::GetSelection(dendrite.source);
        const wxString text = dendrite.sourceCustom->GetValue();
        // A source that will not be written needs no check, so an unticked field cannot block a
        // batch.
        if (!Writes(key) || BrainLobeRules::SourceLobeValue(index, text.utf8_string()))
            continue;
        // Turns to the growth tab of the dendrite at fault, so that the text box can take the
        // focus: type 0 is on page 2 and type 1 on page 4.
        notebook->SetSelection(static_cast<std::size_t>(2 + 2 * type));
        ShowMessageBox(
            this, "Brain Lobe",
            wxString::Format("%s: \"%s\" is not a lobe number.", GetFieldLabel(ClassName, key), text),
            PromptIcon::Error);
        dendrite.sourceCustom->SetFocus();
        return false;
    }
    return true;
}

// Writes the fields that a single gene and a batch have in common, each only if Writes allows it.
// Rules, header, name and lobe ID are left out on purpose: in a batch they would make the genes
// alike.
void BrainLobeDialog::SaveFields(BrainLobeGene& gene)
{
    if (Writes("x_position"))
        gene.xPosition = xSpin->GetValue();
    if (Writes("y_position"))
        gene.yPosition = ySpin->GetValue();
    if (Writes("width"))
        gene.width = static_cast<std::uint8_t>(widthSpin->GetValue());
    if (Writes("height"))
        gene.height = static_cast<std::uint8_t>(heightSpin->GetValue());
    if (c1c2Layout)
    {
        SaveC1C2(gene);
        return;
    }
    if (Writes("red"))
        gene.red = SliderByte(red, gene.red);
    if (Writes("green"))
        gene.green = SliderByte(green, gene.green);
    if (Writes("blue"))
        gene.blue = SliderByte(blue, gene.blue);
    if (initAlwaysCheck && Writes("init_rule_runs_always"))
        gene.initRuleRunsAlways = initAlwaysCheck->GetValue();
    if (tissueControl && Writes("tissue"))
    {
        // The tissue control is built from its field definition, so the value goes back through
        // the same definition.
        if (const GeneFieldDefinition* field = GeneFieldRegistry::Instance().FindField(ClassName, "tissue"))
            SaveControlToGene(tissueControl, *field, &gene);
    }
}

void BrainLobeDialog::SaveC1C2(BrainLobeGene& gene)
{
    if (Writes("perceptible"))
    {
        for (int value = 0; value < 3; ++value)
        {
            // If none of the three buttons is on, the stored value stays.
            if (perceptible[value]->GetValue())
                gene.perceptible = static_cast<std::uint8_t>(value);
        }
    }
    if (Writes("celltype_threshold"))
        gene.threshold = SliderByte(threshold, gene.threshold);
    // The stored byte goes in with the slider step because the slider cannot show its lowest three
    // bits.
    if (Writes("celltype_leakage"))
        gene.leakage = BrainLobeRules::SaveRateByte(leakage.slider->GetValue(), gene.leakage);
    if (Writes("celltype_rest_state"))
        gene.restState = SliderByte(restState, gene.restState);
    if (Writes("celltype_attenuation"))
        gene.attenuation = SliderByte(attenuation, gene.attenuation);
    if (Writes("celltype_flags"))
    {
        std::array<bool, 4> boxes{};
        for (std::size_t flag = 0; flag < boxes.size(); ++flag)
            boxes[flag] = cellFlags[flag]->GetValue();
        // The old flags are passed in along with the four boxes, since the byte may hold more than
        // the boxes show.
        gene.cellFlags = BrainLobeRules::SaveCellFlags(gene.cellFlags, boxes);
    }
    for (int type = 0; type < 2; ++type)
    {
        const Dendrite& dendrite = dendrites[type];
        BrainLobeDendriteData& data = gene.dendrites[type];
        const std::string prefix = "den" + std::to_string(type) + "_";
        const auto writes = [&](const char* tail) { return Writes(prefix + tail); };
        if (writes("source"))
        {
            // CheckInput has turned away invalid text before this, so the value is normally there;
            // without one the stored source stays.
            if (const auto source =
                    BrainLobeRules::SourceLobeValue(ChoiceControlUtils::GetSelection(dendrite.source),
                                                    dendrite.sourceCustom->GetValue().utf8_string()))
                data.source = *source;
        }
        if (writes("min"))
            data.minCount = static_cast<std::uint8_t>(dendrite.minCount->GetValue());
        if (writes("max"))
            data.maxCount = static_cast<std::uint8_t>(dendrite.maxCount->GetValue());
        if (writes("spread"))
        {
            const int spread = ChoiceControlUtils::GetSelection(dendrite.spread);
            // A spread beyond the four shapes shows as the first; it stays unless the user picks one.
            if (spread != 0 || data.spread < 4)
                data.spread = static_cast<std::uint8_t>(std::max(spread, 0));
        }
        if (writes("fanwidth"))
            data.fanWidth = SliderByte(dendrite.fanout, data.fanWidth);
        if (writes("initial_ltw_min"))
            data.initialLtwMin = SliderByte(dendrite.ltwMin, data.initialLtwMin);
        if (writes("initial_ltw_max"))
            data.initialLtwMax = SliderByte(dendrite.ltwMax, data.initialLtwMax);
        if (writes("initial_strength_min"))
            data.initialStrengthMin = SliderByte(dendrite.strengthMin, data.initialStrengthMin);
        if (writes("initial_strength_max"))
            data.initialStrengthMax = SliderByte(dendrite.strengthMax, data.initialStrengthMax);
        if (writes("migration"))
        {
            for (int value = 0; value < 3; ++value)
            {
                if (dendrite.migration[value]->GetValue())
                    data.migration = static_cast<std::uint8_t>(value);
            }
        }
        if (writes("relax_sus"))
            data.relaxSusceptibility =
                BrainLobeRules::SaveRateByte(dendrite.relaxSus.slider->GetValue(), data.relaxSusceptibility);
        if (writes("relax_stw"))
            data.relaxStw = BrainLobeRules::SaveRateByte(dendrite.relaxStw.slider->GetValue(), data.relaxStw);
        // An unticked rate has its slider at 0, so the tick box needs no reading here.
        if (writes("ltw_rate"))
            data.ltwRate = SliderByte(dendrite.ltwRate, data.ltwRate);
        if (writes("gain_strength"))
            data.gainStrength = SliderByte(dendrite.gainStrength, data.gainStrength);
        if (writes("lose_strength"))
            data.loseStrength = SliderByte(dendrite.loseStrength, data.loseStrength);
        // The first box stands for the whole row: the loop below reads every box without a test,
        // so they must be created together.
        if (writes("wiring_flags") && dendrite.wiring[0])
        {
            BrainLobeRules::WiringBoxes boxes{};
            for (int flag = 0; flag < BrainLobeRules::WiringFlagCount; ++flag)
                boxes[flag] = dendrite.wiring[flag]->GetValue();
            gene.wiringFlags[type] = BrainLobeRules::SaveWiringFlags(gene.wiringFlags[type], boxes);
        }
    }
}

// Writes everything that belongs to one gene, for a new one as well as an existing one. The order
// matters: rules and fields go in first, then the ID, then the tracts that refer to it, and the
// update schedule last.
void BrainLobeDialog::SaveSingle(BrainLobeGene& gene)
{
    GeneHeaderUtils::SaveHeader(&gene, header);
    GeneHeaderUtils::SaveName(header, context);
    // Copied only after an edit, so an OK that changed something else leaves the gene's rules as
    // they are.
    if (rulesEdited)
        CopyRules(workingCopy, gene);
    SaveFields(gene);
    if (c1c2Layout)
        return;
    Genome* genome = GetGenome();
    const std::string chosenId = GetChosenLobeId();
    // An ID the user left alone keeps its bytes, blanks and capitals included.
    if (!chosenId.empty() && chosenId != loadedLobeId)
        gene.SetLobeID(BrainLobeRules::NormaliseLobeId(chosenId));
    if (!genome)
        return;
    for (unsigned rule = 0; rule < 2; ++rule)
        SVRuleUtils::StoreRuleNotes(genome->GetRuleNotes(), &gene, rule, ruleNotes[rule],
                                    (rule == 0 ? initRulePage : updateRulePage).notesText);
    // A new gene is not in the genome yet. ApplySingle places it in the update order itself, so
    // that the changes to other genes can be undone with the insert.
    if (context.IsNewGene())
        return;
    // Tracts name lobes by ID and hold ranges of their neurons, so they have to follow a renamed
    // or resized lobe. The values kept by LoadFromGene say which lobe they meant before.
    BrainLobeRules::CarryLobeIntoTracts(genome->GetGenes(), gene, loadedLobeId, loadedWidth, loadedHeight);

    std::optional<BrainUpdatePlacementDetails> schedule = GetChangedSchedule();
    if (!schedule)
        return;
    if (schedule->scheduled)
        schedule->anchorIndex = BrainLobeRules::FollowAnchorLabel(
            GetBrainUpdateOrderLabels(genome->GetGenes(), &gene), schedule->anchorIndex,
            ChoiceControlUtils::GetStringSelection(anchorChoice).utf8_string());
    if (!ApplyBrainUpdatePlacement(&gene, genome->GetGenes(), schedule->scheduled, schedule->mode,
                                   schedule->anchorIndex))
        ShowScheduleFailure();
    if (context.pageHost)
    {
        // The other open dialogs show the same update order and have to read it again.
        if (BrainDialogManager* brain = context.pageHost->GetBrainDialogs())
            brain->RefreshOtherDialogs(gene.GetUniqueID());
    }
}

// Gives the schedule in the controls if it differs from loadedSchedule, and nothing if the user
// left it alone, so an ordinary OK does not renumber any gene.
std::optional<BrainUpdatePlacementDetails> BrainLobeDialog::GetChangedSchedule() const
{
    if (c1c2Layout || !updateTimeCheck)
        return std::nullopt;
    BrainUpdatePlacementDetails shown;
    shown.scheduled = updateTimeCheck->GetValue();
    for (int radio = 0; radio < 3; ++radio)
    {
        if (placementRadios[radio]->GetValue())
            shown.mode = radio;
    }
    // No selection counts as the first entry, index 0.
    shown.anchorIndex = std::max(ChoiceControlUtils::GetSelection(anchorChoice), 0);
    // While no update time is ticked, mode and anchor have no effect, so a difference in them
    // alone is not a change.
    const bool changed = shown.scheduled != loadedSchedule.scheduled ||
                         (shown.scheduled && (shown.mode != loadedSchedule.mode ||
                                              shown.anchorIndex != loadedSchedule.anchorIndex));
    if (!changed)
        return std::nullopt;
    return shown;
}

void BrainLobeDialog::ShowScheduleFailure()
{
    ShowMessageBox(this, "Update Schedule",
                   "This update order needs an update time past 65535, the largest a gene can hold, so the "
                   "update schedule is unchanged.",
                   PromptIcon::Error);
}

void BrainLobeDialog::OnOK(wxCommandEvent&)
{
    // Text typed into the leakage box may not have reached the slider yet, and the save reads only
    // the slider. It is parsed first, and the box then shows the value that the slider took.
    if (c1c2Layout && leakage.slider)
    {
        leakage.slider->SetValue(leakage.parser(leakage.textBox->GetValue()));
        leakage.textBox->ChangeValue(leakage.formatter(leakage.slider->GetValue()));
    }
    if (!CheckInput())
        return;
    if (context.IsBatch())
        ApplyBatch();
    else
        ApplySingle();
}

// Applies the dialog to its own gene. A new gene goes in through the history, with or without
// renumbering of others, or straight into the genome when there is no history; an existing gene is
// changed in place between the start and the commit of a transaction.
void BrainLobeDialog::ApplySingle()
{
    auto* gene = static_cast<BrainLobeGene*>(GetGene());
    if (!gene)
        return;
    PageHost* window = context.pageHost;
    CommandHistory* history = window ? window->GetDocument().history : nullptr;
    if (context.IsNewGene())
    {
        Genome* genome = context.genome;
        if (!genome)
        {
            ShowMessageBox(this, "Error", "No genome available", PromptIcon::Error);
            return;
        }
        SaveSingle(*gene);
        std::vector<GeneInsertItem> items(1);
        items.front().caption =
            (context.pendingName.empty() ? context.geneName : context.pendingName).utf8_string();
        items.front().annotation = context.pendingNotes.value_or(std::string());
        // Ownership moves into the item, but the gene object stays where it is, so the pointer
        // taken above can still be used for the placement.
        items.front().gene = std::move(context.newGene);
        // Without a given position the gene goes to the end: in a genome of 120 genes that is
        // position 120.
        const std::size_t position = context.insertPosition == DialogContext::NoPosition
                                         ? genome->GetGeneCount()
                                         : context.insertPosition;
        const std::optional<BrainUpdatePlacementDetails> schedule = GetChangedSchedule();
        // With the schedule untouched no other gene changes, so a plain insert is enough.
        if (history && window && !schedule)
        {
            history->Execute(
                std::make_unique<InsertGeneCommand>(window->GetDocument().GetGenome(), items, position));
            Close(false);
            return;
        }
        // Without a history there is no undo to keep whole, so the placement works directly on the
        // genome's genes.
        if (!history || !window)
        {
            if (schedule && !ApplyBrainUpdatePlacement(gene, genome->GetGenes(), schedule->scheduled,
                                                       schedule->mode, schedule->anchorIndex))
                ShowScheduleFailure();
            genome->AddGene(std::move(items.front().gene));
            Close(false);
            return;
        }
        // The other lobes and tracts the new placement renumbers change on copies, so that one undo
        // takes out the new lobe and puts their times back.
        const BrainComponentAccess& access = DefaultBrainComponentAccess();
        std::vector<std::unique_ptr<Gene>> copies;
        std::vector<std::size_t> positions;
        std::vector<Gene*> components;
        for (std::size_t index = 0; index < genome->GetGeneCount(); ++index)
        {
            const Gene* other = genome->GetGene(index);
            if (!other || !access.IsComponent(*other))
                continue;
            copies.push_back(other->Clone());
            // Position and copy are stored at the same index, which is how the loop further down
            // finds the original of a copy.
            positions.push_back(index);
            components.push_back(copies.back().get());
        }
        // A placement that fails is reported, but the lobe still goes in.
        if (!ApplyBrainUpdatePlacement(gene, components, schedule->scheduled, schedule->mode,
                                       schedule->anchorIndex))
            ShowScheduleFailure();
        auto insert = std::make_unique<InsertGeneCommand>(window->GetDocument().GetGenome(), items, position);
        // The batch takes over the insert's description, so the undo list shows a single insert.
        auto batch =
            std::make_unique<BatchGeneCommand>(insert->GetDescription(), window->GetDocument().GetGenome());
        batch->AddCommand(std::move(insert));
        for (std::size_t copy = 0; copy < copies.size(); ++copy)
        {
            const Gene* original = genome->GetGene(positions[copy]);
            // Copies whose time is unchanged are dropped, so the command replaces only the genes
            // that were really renumbered. Nothing has run yet, so the positions still lead to the
            // originals.
            if (access.GetUpdateTime(*original) == access.GetUpdateTime(*copies[copy]))
                continue;
            // The replacement finds its gene by the position it has before the insert.
            batch->AddCommand(std::make_unique<ReplaceGeneCommand>(window->GetDocument().GetGenome(),
                                                                   positions[copy], std::move(copies[copy])));
        }
        history->Execute(std::move(batch));
        Close(false);
        return;
    }
    // Must begin before SaveSingle writes and be committed after it, or the change could not be
    // told from the state before. Without a transaction the values still go into the gene, but no
    // undo step is made.
    std::unique_ptr<DialogTransaction> transaction =
        BeginDialogTransaction(window ? window->GetDocument().GetGenome() : nullptr, gene);
    SaveSingle(*gene);
    if (transaction)
    {
        transaction->Commit();
        if (history)
            history->Execute(std::move(transaction));
    }
    Close(false);
}

// Applies the fields to a copy of each lobe and runs all replacements as one command, so a single
// undo takes the whole batch back. The genes themselves are not written here, so a problem met on
// the way leaves the genome as it was.
void BrainLobeDialog::ApplyBatch()
{
    Genome* genome = GetGenome();
    PageHost* window = context.pageHost;
    if (!genome || !window)
    {
        Close(false);
        return;
    }
    std::vector<BrainLobeGene*> lobes;
    for (Gene* gene : context.GetBatchGenes())
    {
        // One gene that is missing or not a lobe empties the list and ends the batch, because the
        // cast below is right only for lobes.
        if (!gene || !gene->HasTypeOf(GetGeneTypeInfo<BrainLobeGene>()))
        {
            lobes.clear();
            break;
        }
        lobes.push_back(static_cast<BrainLobeGene*>(gene));
    }
    const std::size_t expected = context.batchGeneKeys.size();
    if (lobes.empty())
    {
        ShowMessageBox(nullptr, "Batch Edit Failed",
                       "None of the selected genes can still be edited. No changes were applied.",
                       PromptIcon::Error);
        Close(false);
        return;
    }
    // Genes that have left the genome since the dialog opened make the list shorter than its keys.
    // With 5 keys and 3 lobes left, the question says that 2 of 5 are gone.
    if (lobes.size() < expected)
    {
        PromptMessage question;
        question.caption = "Some Genes Invalid";
        question.text =
            wxString::Format("%zu of %zu genes are no longer available. Apply changes to the rest?",
                             expected - lobes.size(), expected);
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNo;
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        {
            Close(false);
            return;
        }
    }
    auto batch = std::make_unique<BatchGeneCommand>(
        wxString::Format("Edit %zu Brain Lobe Genes", lobes.size()).utf8_string(), genome);
    std::map<std::string, std::uint16_t> resized;
    for (BrainLobeGene* lobe : lobes)
    {
        auto copy = std::make_unique<BrainLobeGene>(*lobe);
        SaveFields(*copy);
        // Keyed by lobe ID, which a batch does not change, so it is the name the tracts use. Only
        // the rule layout needs this; the other keeps its dendrites in the lobe gene.
        if (!c1c2Layout && (copy->width != lobe->width || copy->height != lobe->height))
            resized[lobe->lobeId] = BrainLobeRules::LastNeuron(copy->width, copy->height);
        // Replacing genes does not move any, so positions taken now still hold when the commands
        // run one after another.
        const auto position = static_cast<std::size_t>(genome->FindGeneIndex(lobe));
        batch->AddCommand(std::make_unique<ReplaceGeneCommand>(window->GetDocument().GetGenome(), position,
                                                               std::move(copy)));
    }
    // Runs after all lobes are known, so a tract joining two resized lobes can be adjusted for
    // both at once. The tracts join the same batch and are undone with the lobes.
    for (auto& [position, tract] : BrainLobeRules::ResetTractRanges(genome->GetGenes(), resized))
        batch->AddCommand(std::make_unique<ReplaceGeneCommand>(window->GetDocument().GetGenome(), position,
                                                               std::move(tract)));
    if (CommandHistory* history = window->GetDocument().history)
        history->Execute(std::move(batch));
    Close(false);
}
