/*
 * Edits a brain tract on four notebook pages: update order and general flags, the two lobes with
 * their connections, and the two rules. LoadFromGene copies the gene into working state (values,
 * rules, ruleNotes and loadedSchedule), the control handlers change that state, and SaveToGene
 * puts it back. The update order is the exception: it is read from the controls at saving and
 * compared with loadedSchedule, since changing it can involve other genes of the genome. Arrays of
 * two are indexed by side (0 source, 1 destination) or by rule (0 initialization, 1 update).
 */
#include "ui/dialogs/BrainTractDialog.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainTractGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"

namespace
{

constexpr char ClassName[] = "BrainTractGene";
// Joined with the rest of a field key, so side 1 and "lobe_id" give "dst_lobe_id".
constexpr const char* SidePrefixes[2] = {"src_", "dst_"};

// Control identifiers, which the tests find the controls by.
constexpr int EditRuleIds[2] = {2100, 2101};
constexpr int LowerTextIds[2] = {2010, 2011};
constexpr int UpperTextIds[2] = {2012, 2013};
constexpr int LowerSliderIds[2] = {2014, 2015};
constexpr int UpperSliderIds[2] = {2016, 2017};
constexpr int LobeChoiceIds[2] = {2020, 2021};
constexpr int NgfChoiceIds[2] = {2022, 2023};
constexpr int ConnectionsTextIds[2] = {2024, 2025};
constexpr int UpdateCheckId = 2030;
// The three placement radios take this number plus their mode, 2031 to 2033, which is why the next
// identifier is 2034.
constexpr int FirstPlacementId = 2031;
constexpr int AnchorChoiceId = 2034;
constexpr int InitAlwaysId = 2035;
constexpr int MigrateRandomId = 2040;
constexpr int MigrateOrderedId = 2041;
constexpr int CountRandomId = 2042;
constexpr int CountExactId = 2043;

wxString Label(const std::string& key)
{
    return EnsureTrailingColon(GetFieldLabel(ClassName, key));
}

// Listens for both events because the helper that makes these controls hands back a plain
// wxControl, which may be a wxChoice or a wxComboBox. Each lambda keeps its own copy of the
// handler.
void BindSelection(wxControl* choice, std::function<void()> handler)
{
    choice->Bind(wxEVT_CHOICE, [handler](wxCommandEvent&) { handler(); });
    choice->Bind(wxEVT_COMBOBOX, [handler](wxCommandEvent&) { handler(); });
}

// An empty text, or one the list doesn't have, leaves the selection as it was.
void SelectChoiceItemByText(wxControl* choice, const std::string& text)
{
    if (!choice || text.empty())
        return;
    const int index = ChoiceControlUtils::FindString(choice, wxString::FromUTF8(text));
    if (index >= 0)
        ChoiceControlUtils::SetSelection(choice, index);
}

// No selection gives nullopt, which callers tell apart from a chosen item; for the lobe IDs it
// means that the tract keeps the one it has.
std::optional<std::string> ChosenText(const wxControl* choice)
{
    if (ChoiceControlUtils::GetSelection(choice) < 0)
        return std::nullopt;
    return ChoiceControlUtils::GetStringSelection(choice).utf8_string();
}

} // namespace

BrainTractDialog::BrainTractDialog(DialogContext movedContext)
    : CreatureGeneDialog(std::move(movedContext), GetGeneTypeInfo<BrainTractGene>(), "Edit %zu Tracts")
{
    // The parameter has been moved from by now, so the gene is reached through the base class.
    // With no gene the key is 0.
    const Gene* gene = GetGene();
    // A new gene's key, which the brain dialogs know it by, outlives the gene going into the genome.
    geneKey = gene ? gene->GetUniqueID() : 0;
    BuildDialog();
}

// Drops the dialog's keys here too, for a dialog destroyed without Unregister having run. Nothing
// is done once the frame is being deleted, as the manager is reached through that window.
BrainTractDialog::~BrainTractDialog()
{
    PageHost* window = context.pageHost;
    if (!window || window->GetFrame()->IsBeingDeleted())
        return;
    if (BrainDialogManager* brain = window->GetBrainDialogs())
    {
        // A batch dialog stands for several genes and gives up each of their keys; a single one
        // has geneKey alone.
        for (const std::uint64_t key :
             context.IsBatch() ? context.batchGeneKeys : std::vector<std::uint64_t>{geneKey})
            brain->Unregister(key);
    }
}

// The pages are made in the order that SelectTab's indexes follow: General 0, Connectivity 1, then
// the two rule pages. A page put in between would shift the rule pages away from those indexes.
void BrainTractDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    notebook = new wxNotebook(parent, wxID_ANY);
    CreateGeneralTab();
    CreateConnectivityTab();
    CreateRulePage("Initialization Rule", 0);
    CreateRulePage("Update Rule", 1);
    mainSizer->Add(notebook, 0, wxEXPAND | wxALL, FromDIP(5));
    // Has to come after the tabs are built, because registration skips a control that is still
    // null.
    if (IsSelectiveBatch())
        RegisterFieldSelectionControls();
    // At least 590 DIPs wide, or wider if the pages ask for more; -1 leaves the height to the
    // sizer.
    const int width = FromDIP(590);
    notebook->SetMinSize(wxSize(std::max(width, notebook->GetBestSize().GetWidth()), -1));
}

void BrainTractDialog::CreateGeneralTab()
{
    const Gene* gene = GetGene();
    auto* page =
        new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The panel exists only when the user picks which fields a batch writes; otherwise
    // generalPanel is not created here. Version number 0 is passed when there is no genome or game
    // version.
    if (IsSelectiveBatch())
    {
        const Genome* genome = GetGenome();
        const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
        generalPanel = new FieldSelectionPanel(page, ClassName, 1, {}, {"init_rule_runs_always"},
                                               version ? version->GetVersionNumber() : 0);
        sizer->Add(generalPanel, 0, wxEXPAND | wxALL, FromDIP(5));
    }

    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, "Update Sequence");
    wxWindow* inside = box->GetStaticBox();
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    updateCheck = new wxCheckBox(inside, UpdateCheckId, GetFieldLabel(ClassName, "update_tract"));
    initAlwaysCheck = new wxCheckBox(inside, InitAlwaysId, GetFieldLabel(ClassName, "init_rule_runs_always"));
    first->Add(updateCheck, 0, wxALIGN_CENTER_VERTICAL);
    first->AddStretchSpacer();
    first->Add(initAlwaysCheck, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(first, 0, wxEXPAND | wxALL, FromDIP(8));
    box->AddSpacer(FromDIP(15));

    // Fallback names, each replaced by the registry's own wording for that mode where it has one.
    // The array index is the mode, and GetShownSchedule reads it back from the radio's position.
    std::array<wxString, 3> placements{"Just before", "With", "Just after"};
    if (const GeneFieldDefinition* field =
            GeneFieldRegistry::Instance().FindField(ClassName, "relative_update_time"))
    {
        for (int mode = 0; mode < 3; ++mode)
        {
            if (const auto found = field->choices.find(mode); found != field->choices.end())
                placements[mode] = wxString::FromUTF8(found->second);
        }
    }
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    for (int mode = 0; mode < 3; ++mode)
    {
        // Only the first radio carries wxRB_GROUP, which starts the group that the next two join,
        // so one of the three is on at a time.
        placementRadios[mode] =
            new wxRadioButton(inside, FirstPlacementId + mode, placements[mode], wxDefaultPosition,
                              wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
        radios->Add(placementRadios[mode], 0, wxALIGN_CENTER_VERTICAL);
        if (mode < 2)
            radios->AddSpacer(FromDIP(15));
    }
    radios->AddStretchSpacer();
    box->Add(radios, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    anchorChoice = ChoiceControlUtils::CreateLongListControl(inside, AnchorChoiceId);
    box->Add(anchorChoice, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));

    GeneValueTooltips::SetFromField({initAlwaysCheck}, gene, "init_rule_runs_always");
    GeneValueTooltips::SetFromField({placementRadios[0], placementRadios[1], placementRadios[2]}, gene,
                                    "relative_update_time");
    GeneValueTooltips::SetFromField({anchorChoice}, gene, "update_at_time");
    // The update order belongs to one tract's place among the others, so a batch shows it
    // disabled. The initialization check box stays out of this, as it is an ordinary field that a
    // batch can write.
    if (context.IsBatch())
    {
        updateCheck->Disable();
        updateCheck->SetToolTip("Update sequence cannot be batch edited");
        for (wxRadioButton* radio : placementRadios)
            radio->Disable();
        anchorChoice->Disable();
    }
    else
    {
        GeneValueTooltips::SetFromField({updateCheck}, gene, "update_tract");
    }
    sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(10));
    page->SetSizer(sizer);
    notebook->AddPage(page, "General", false);

    // The update check box changes only other controls, as the schedule is read at saving, whereas
    // the initialization check box goes straight into values.
    updateCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnUpdateTractToggled(); });
    initAlwaysCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&)
                          { values.initRuleRunsAlways = initAlwaysCheck->GetValue() ? 1 : 0; });
}

void BrainTractDialog::CreateConnectivityTab()
{
    const Gene* gene = GetGene();
    auto* page =
        new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (IsSelectiveBatch())
    {
        const Genome* genome = GetGenome();
        const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
        // No registry field has the radio groups' keys, so the panel offers the entries alone.
        connectivityPanel = new FieldSelectionPanel(
            page, ClassName, 2, BrainTractRules::ConnectivitySelectionEntries(),
            {"migration", "connection_count"}, version ? version->GetVersionNumber() : 0);
        sizer->Add(connectivityPanel, 0, wxEXPAND | wxALL, FromDIP(5));
    }
    CreateSide(page, sizer, 0);
    CreateSide(page, sizer, 1);

    // Builds a titled box with a pair of exclusive radios. The two radio parameters are references
    // to the dialog's members, so the calls below also fill in the pointers that the handlers and
    // the load code use.
    const auto radioBox = [&](const char* title, wxRadioButton*& first, int firstId, const char* firstKey,
                              wxRadioButton*& second, int secondId, const char* secondKey)
    {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, page, title);
        // wxRB_GROUP begins a new group for each pair, so a choice under Migration can't clear one
        // under Connection Count.
        first = new wxRadioButton(box->GetStaticBox(), firstId, GetFieldLabel(ClassName, firstKey),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        second = new wxRadioButton(box->GetStaticBox(), secondId, GetFieldLabel(ClassName, secondKey));
        box->Add(first, 0, wxALL, FromDIP(5));
        box->Add(second, 0, wxALL, FromDIP(5));
        sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(5));
    };
    radioBox("Migration", migrateRandomRadio, MigrateRandomId, "dendrites_migrate_randomly",
             migrateOrderedRadio, MigrateOrderedId, "dendrites_ordered");
    radioBox("Connection Count", countRandomRadio, CountRandomId, "connections_random", countExactRadio,
             CountExactId, "connections_exact");
    GeneValueTooltips::SetFromField({migrateRandomRadio}, gene, "random_dendrites/random");
    GeneValueTooltips::SetFromField({migrateOrderedRadio}, gene, "random_dendrites/ordered");
    GeneValueTooltips::SetFromField({countRandomRadio}, gene, "no_connections_is_random/random");
    GeneValueTooltips::SetFromField({countExactRadio}, gene, "no_connections_is_random/exact");
    // The choice is stored as a byte, 255 for random and 0 otherwise. Loading is wider and shows
    // any nonzero byte as random, so a gene holding 1 also selects the random radio.
    for (wxRadioButton* radio : {migrateRandomRadio, migrateOrderedRadio})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&)
                    { values.randomDendrites = migrateRandomRadio->GetValue() ? 255 : 0; });
    for (wxRadioButton* radio : {countRandomRadio, countExactRadio})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&)
                    { values.connectionsRandom = countRandomRadio->GetValue() ? 255 : 0; });

    page->SetSizer(sizer);
    notebook->AddPage(page, "Connectivity", false);
}

// Builds one lobe's half of the Connectivity page and wires its handlers. Each lambda captures
// side by value, since the parameter is gone by the time an event arrives.
void BrainTractDialog::CreateSide(wxWindow* page, wxSizer* sizer, int side)
{
    const Gene* gene = GetGene();
    const std::string prefix = SidePrefixes[side];
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, side == 0 ? "Source Lobe" : "Destination Lobe");
    wxWindow* inside = box->GetStaticBox();
    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    auto* lobeGrid = new wxFlexGridSizer(2, FromDIP(5), FromDIP(10));
    lobeGrid->AddGrowableCol(1);
    // Both drop-downs start empty with nothing selected; LoadFromGene fills them from the genome
    // and the game version.
    lobeChoices[side] =
        ChoiceControlUtils::CreateChoiceControl(inside, LobeChoiceIds[side], wxArrayString(), -1);
    ngfChoices[side] =
        ChoiceControlUtils::CreateChoiceControl(inside, NgfChoiceIds[side], wxArrayString(), -1);
    lobeGrid->Add(new wxStaticText(inside, wxID_ANY, Label(prefix + "lobe_id")), 0,
                  wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    lobeGrid->Add(lobeChoices[side], 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    lobeGrid->Add(new wxStaticText(inside, wxID_ANY, Label(prefix + "ngf_state")), 0,
                  wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    lobeGrid->Add(ngfChoices[side], 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    columns->Add(lobeGrid, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));

    auto* neuronGrid = new wxFlexGridSizer(3, 1, FromDIP(5), FromDIP(5));
    neuronGrid->AddGrowableCol(0);
    auto* connections = new wxBoxSizer(wxHORIZONTAL);
    connectionsTexts[side] =
        new wxTextCtrl(inside, ConnectionsTextIds[side], "1", wxDefaultPosition, FromDIP(wxSize(64, -1)));
    connections->Add(new wxStaticText(inside, wxID_ANY, Label(prefix + "no_connections")), 0,
                     wxALIGN_CENTER_VERTICAL);
    connections->AddSpacer(FromDIP(5));
    connections->Add(connectionsTexts[side], 0, wxALIGN_CENTER_VERTICAL);
    neuronGrid->Add(connections, 0);

    // The functions go in before the rows are built: each row takes its copy then.
    lowerBoundRows[side].onChange = [this, side]
    {
        // StartMoved gets both positions as they stand after the start was moved and returns the
        // pair to show.
        const auto [start, end] = BrainTractRules::StartMoved(lowerBoundRows[side].slider->GetValue(),
                                                              upperBoundRows[side].slider->GetValue());
        // The end is touched only if it has to give way. Its text box is synced by hand because
        // moving the slider from code doesn't refresh the text.
        if (end != upperBoundRows[side].slider->GetValue())
        {
            upperBoundRows[side].slider->SetValue(end);
            SliderControlUtils::SyncTextFromSlider(upperBoundRows[side]);
        }
        // Both bounds are stored, as moving one may have moved the other.
        StoreBounds(side);
    };
    // The mirror of the function above: here the end was moved and the start may have to follow.
    upperBoundRows[side].onChange = [this, side]
    {
        const auto [start, end] = BrainTractRules::EndMoved(lowerBoundRows[side].slider->GetValue(),
                                                            upperBoundRows[side].slider->GetValue());
        if (start != lowerBoundRows[side].slider->GetValue())
        {
            lowerBoundRows[side].slider->SetValue(start);
            SliderControlUtils::SyncTextFromSlider(lowerBoundRows[side]);
        }
        StoreBounds(side);
    };
    // Passes record by reference, so the controls land in the dialog's own row. The range 0 to 255
    // is only a starting one, which ShowNeuronRows replaces with the lobe's.
    const auto row = [&](const std::string& key, int sliderId, int textId, int value,
                         SliderControlUtils::SliderWithTextBox& record)
    {
        neuronGrid->Add(SliderControlUtils::CreateSliderWithTextBox(
                            inside, Label(key), sliderId, textId, 0, 255, value, record,
                            SliderControlUtils::FormatType::Integer, wxSize(169, -1), wxSize(60, -1), 120,
                            SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL),
                        1, wxEXPAND);
    };
    row(prefix + "lower_bound", LowerSliderIds[side], LowerTextIds[side], 0, lowerBoundRows[side]);
    row(prefix + "upper_bound", UpperSliderIds[side], UpperTextIds[side], 255, upperBoundRows[side]);
    columns->Add(neuronGrid, 1, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    box->Add(columns, 0, wxEXPAND);
    sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(5));

    GeneValueTooltips::SetFromField({lobeChoices[side]}, gene, prefix + "lobe_id");
    GeneValueTooltips::SetFromField({ngfChoices[side]}, gene, prefix + "ngf_state");
    GeneValueTooltips::SetFromField({connectionsTexts[side]}, gene, prefix + "no_connections");
    GeneValueTooltips::SetFromField({lowerBoundRows[side].slider, lowerBoundRows[side].textBox}, gene,
                                    prefix + "lower_bound");
    // The end rows carry the end neuron's own help, not the start's.
    GeneValueTooltips::SetFromField({upperBoundRows[side].slider, upperBoundRows[side].textBox}, gene,
                                    prefix + "upper_bound");

    BindSelection(lobeChoices[side], [this, side] { OnLobeChanged(side); });
    BindSelection(ngfChoices[side],
                  [this, side]
                  {
                      // The list position is the state number itself. No selection is reported as
                      // -1 and stored as 0.
                      const int selection = ChoiceControlUtils::GetSelection(ngfChoices[side]);
                      (side == 0 ? values.srcNgfState : values.dstNgfState) =
                          static_cast<std::uint8_t>(std::max(selection, 0));
                  });
    // Runs on each edit of the text, so code that fills the box uses ChangeValue, which sends no
    // such event.
    connectionsTexts[side]->Bind(wxEVT_TEXT, [this, side](wxCommandEvent&) { OnConnectionsText(side); });
}

// Builds the page for rule 0 (initialization) or rule 1 (update) and keeps its controls in
// rulePages, where ShowRules and the saving of notes find them.
void BrainTractDialog::CreateRulePage(const wxString& title, int rule)
{
    SVRuleUtils::RulePageControls& page = rulePages[rule];
    SVRuleUtils::CreateRulePage(notebook, title, page, rule == 0, EditRuleIds[rule]);
    const std::string key = rule == 0 ? "sv_initialize_dendrite" : "sv_update_dendrite";
    SVRuleUtils::SetUpRulePage(page, GetGene(), key, context.IsBatch());
    // The page may come without an edit button, so the pointer is tested before binding.
    if (page.editRuleButton)
        page.editRuleButton->Bind(wxEVT_BUTTON, [this, rule](wxCommandEvent&) { OnEditRule(rule); });
}

// Ties each control that a selective batch can write to its key in the right panel and starts it
// disabled. Controls that show one field together, such as a bound's slider and text box or a pair
// of radios, share a key. The keys must match those that SaveFields is asked about.
void BrainTractDialog::RegisterFieldSelectionControls()
{
    const auto enter = [](FieldSelectionPanel* panel, const std::string& key, wxWindow* control)
    {
        if (!panel || !control)
            return;
        panel->AddFieldControl(key, control);
        control->Disable();
    };
    enter(generalPanel, "init_rule_runs_always", initAlwaysCheck);
    for (int side = 0; side < 2; ++side)
    {
        const std::string prefix = SidePrefixes[side];
        enter(connectivityPanel, prefix + "lobe_id", lobeChoices[side]);
        enter(connectivityPanel, prefix + "no_connections", connectionsTexts[side]);
        enter(connectivityPanel, prefix + "lower_bound", lowerBoundRows[side].slider);
        enter(connectivityPanel, prefix + "lower_bound", lowerBoundRows[side].textBox);
        enter(connectivityPanel, prefix + "upper_bound", upperBoundRows[side].slider);
        enter(connectivityPanel, prefix + "upper_bound", upperBoundRows[side].textBox);
        enter(connectivityPanel, prefix + "ngf_state", ngfChoices[side]);
    }
    enter(connectivityPanel, "migration", migrateRandomRadio);
    enter(connectivityPanel, "migration", migrateOrderedRadio);
    enter(connectivityPanel, "connection_count", countRandomRadio);
    enter(connectivityPanel, "connection_count", countExactRadio);
}

// Fills values, then the controls, then corrects values from what the controls could show. The
// order matters: LoadTractValues overwrites all the working values, so the lobe IDs and the bounds
// set further down have to come after it.
void BrainTractDialog::LoadFromGene()
{
    const auto* gene = static_cast<const BrainTractGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    values = BrainTractRules::LoadTractValues(*gene);
    initAlwaysCheck->SetValue(gene->initRuleRunsAlways != 0);
    for (int side = 0; side < 2; ++side)
    {
        // ChangeValue raises no text event, so loading doesn't run OnConnectionsText.
        connectionsTexts[side]->ChangeValue(wxString::Format(
            "%d", side == 0 ? gene->sourceConnectionCount : gene->destinationConnectionCount));
        FillLobeChoice(lobeChoices[side]);
        FillNgfStateChoice(ngfChoices[side]);
        // The lists were filled just above; selecting before that would find no items.
        SelectChoiceItemByText(lobeChoices[side], side == 0 ? gene->sourceLobeId : gene->destinationLobeId);
        const std::uint8_t ngf = side == 0 ? gene->sourceNgfStateVar : gene->destinationNgfStateVar;
        // The list has eight entries, so a stored state of 8 or more selects nothing here.
        if (ngf < ChoiceControlUtils::GetCount(ngfChoices[side]))
            ChoiceControlUtils::SetSelection(ngfChoices[side], ngf);
    }
    // The lobe drop-downs show no lobe the genome lacks; the tract keeps such an ID unless another
    // lobe is chosen.
    values.srcLobeId = ChosenText(lobeChoices[0]);
    values.dstLobeId = ChosenText(lobeChoices[1]);
    // The limit comes from the lobe ID in the gene and not from the drop-down, which may be empty.
    // ShowNeuronRows also stores the fitted bounds in values, replacing those just loaded.
    ShowNeuronRows(0, BrainTractRules::FitLoadedBounds(GetLobeMaxNeuronIndex(gene->sourceLobeId),
                                                       gene->sourceLowerBound, gene->sourceUpperBound));
    ShowNeuronRows(1, BrainTractRules::FitLoadedBounds(GetLobeMaxNeuronIndex(gene->destinationLobeId),
                                                       gene->destinationLowerBound,
                                                       gene->destinationUpperBound));
    (gene->randomDendrites != 0 ? migrateRandomRadio : migrateOrderedRadio)->SetValue(true);
    (gene->randomConnectionCount != 0 ? countRandomRadio : countExactRadio)->SetValue(true);
    RefreshUpdateSequence();

    // Working copies, which the rule editor changes in place. With rulesEdited false, a save
    // leaves the gene's own rules untouched.
    rules = {gene->initRule, gene->updateRule};
    rulesEdited = false;
    const Genome* genome = GetGenome();
    for (int rule = 0; rule < 2; ++rule)
    {
        // Notes live in the genome, found by the gene's type, subtype and ID plus the rule's
        // number. Without a genome an empty note stands in.
        ruleNotes[rule] =
            genome ? genome->GetRuleNotes().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId(), rule)
                   : SVNoteStruct();
        rulePages[rule].notesText->ChangeValue(wxString::FromUTF8(ruleNotes[rule].generalNote));
    }
    ShowRules();
}

// Draws both rules from the working copies, so edits not yet saved are shown too.
void BrainTractDialog::ShowRules()
{
    const Gene* gene = GetGene();
    if (!gene)
        return;
    for (int rule = 0; rule < 2; ++rule)
        SVRuleUtils::ShowRule(rulePages[rule], rules[rule], gene, ruleNotes[rule]);
}

// Offers the lobe IDs that LobeChoices draws from the genome's genes of type 0 and subtype 0. The
// refill loses the selection, so callers select again afterwards.
void BrainTractDialog::FillLobeChoice(wxControl* choice)
{
    const Genome* genome = GetGenome();
    if (!choice || !genome)
        return;
    wxArrayString items;
    for (const std::string& id : BrainTractRules::LobeChoices(genome->GetGenesByTypeAndSubtype(0, 0)))
        items.push_back(wxString::FromUTF8(id));
    ChoiceControlUtils::Clear(choice);
    ChoiceControlUtils::SetItems(choice, items);
}

// Lists variables 0 to 7 in order, under the names of the genome's game version. The order must
// stay, because the position is stored as the state.
void BrainTractDialog::FillNgfStateChoice(wxControl* choice)
{
    if (!choice)
        return;
    const Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    wxArrayString items;
    for (int variable = 0; variable < 8; ++variable)
        items.push_back(wxString::FromUTF8(GetVariableName(variable, version)));
    ChoiceControlUtils::Clear(choice);
    ChoiceControlUtils::SetItems(choice, items);
}

// Gives the highest neuron index of the lobe, looked up among the same genes the drop-downs are
// filled from, or 0 without a genome.
std::uint32_t BrainTractDialog::GetLobeMaxNeuronIndex(const std::string& lobeId) const
{
    const Genome* genome = GetGenome();
    return genome ? BrainTractRules::LobeMaxNeuronIndex(genome->GetGenesByTypeAndSubtype(0, 0), lobeId) : 0;
}

// Sets one side's pair of rows to a lobe's limits and stores the result. The end has a lower limit
// of its own, endMinimum, while the start always begins at 0.
void BrainTractDialog::ShowNeuronRows(int side, const BrainTractRules::NeuronRows& rows)
{
    SliderControlUtils::SliderWithTextBox& lower = lowerBoundRows[side];
    SliderControlUtils::SliderWithTextBox& upper = upperBoundRows[side];
    // The limits are kept in the row records as well as in the sliders, so both copies have to
    // change together.
    lower.minValue = 0;
    lower.maxValue = rows.maximum;
    upper.minValue = rows.endMinimum;
    upper.maxValue = rows.maximum;
    // Ranges go in before positions. The sliders start out at 0 to 255, so for a lobe reaching to
    // 400 a position of 300 fits only once the range is widened.
    lower.slider->SetRange(0, rows.maximum);
    upper.slider->SetRange(rows.endMinimum, rows.maximum);
    lower.slider->SetValue(rows.lower);
    upper.slider->SetValue(rows.upper);
    SliderControlUtils::SyncTextFromSlider(lower);
    SliderControlUtils::SyncTextFromSlider(upper);
    StoreBounds(side);
}

// Copies both slider positions into values as 16-bit numbers. The sliders are the source, so they
// must already stand at their final positions.
void BrainTractDialog::StoreBounds(int side)
{
    const auto lower = static_cast<std::uint16_t>(lowerBoundRows[side].slider->GetValue());
    const auto upper = static_cast<std::uint16_t>(upperBoundRows[side].slider->GetValue());
    (side == 0 ? values.srcLowerBound : values.dstLowerBound) = lower;
    (side == 0 ? values.srcUpperBound : values.dstUpperBound) = upper;
}

// A newly chosen lobe gets fresh rows worked out from its size alone; the bounds set for the
// former lobe are not carried over. Without a selection nothing changes.
void BrainTractDialog::OnLobeChanged(int side)
{
    const std::optional<std::string> chosen = ChosenText(lobeChoices[side]);
    if (chosen)
    {
        (side == 0 ? values.srcLobeId : values.dstLobeId) = chosen;
        ShowNeuronRows(side, BrainTractRules::RowsForChosenLobe(GetLobeMaxNeuronIndex(*chosen)));
    }
}

// Takes over the count while the user types. Text that doesn't parse is left standing in the box,
// and values keeps the last count that did.
void BrainTractDialog::OnConnectionsText(int side)
{
    wxTextCtrl* text = connectionsTexts[side];
    const std::optional<std::uint16_t> count =
        BrainTractRules::ParseConnections(text->GetValue().utf8_string());
    if (!count)
        return;
    (side == 0 ? values.srcConnections : values.dstConnections) = *count;
    // The box is rewritten only when it differs from the accepted number, so ordinary typing isn't
    // disturbed. ChangeValue sends no event, which keeps this handler from calling itself.
    const wxString shown = wxString::Format("%u", static_cast<unsigned>(*count));
    if (text->GetValue() != shown)
        text->ChangeValue(shown);
}

// Switching updates on starts from a fixed position, mode 1 with the first anchor in the list.
// Switching them off only disables the controls and leaves their selections.
void BrainTractDialog::OnUpdateTractToggled()
{
    const bool on = updateCheck->GetValue();
    for (wxRadioButton* radio : placementRadios)
        radio->Enable(on);
    anchorChoice->Enable(on);
    if (!on)
        return;
    placementRadios[1]->SetValue(true);
    if (ChoiceControlUtils::GetCount(anchorChoice) > 0)
        ChoiceControlUtils::SetSelection(anchorChoice, 0);
}

void BrainTractDialog::FillUpdateAnchorChoice()
{
    anchors.Refresh(anchorChoice, GetGenome(), GetGene());
}

// The details are read after the anchor list is refilled, since both come from the same Refresh.
// loadedSchedule then serves as the baseline that saving compares the controls with.
void BrainTractDialog::RefreshUpdateSequence()
{
    if (!anchorChoice || !GetGene())
        return;
    FillUpdateAnchorChoice();
    loadedSchedule = anchors.GetDetails();
    ShowSchedule();
}

// Refills the lists from the genome as it is now and puts the user's choices back. Other edits in
// the dialog stay, as the gene isn't loaded again.
void BrainTractDialog::RefreshLobeChoices()
{
    if (!GetGenome())
        return;
    for (int side = 0; side < 2; ++side)
    {
        // The choice is remembered by text, because a lobe that was added or removed can shift the
        // positions.
        const std::optional<std::string> chosen = ChosenText(lobeChoices[side]);
        FillLobeChoice(lobeChoices[side]);
        if (chosen)
            SelectChoiceItemByText(lobeChoices[side], *chosen);
        // A lobe that went away leaves the drop-down empty, and the tract its stored ID.
        (side == 0 ? values.srcLobeId : values.dstLobeId) = ChosenText(lobeChoices[side]);
    }
    // The anchor is remembered by position and put back only if the refilled list still reaches
    // that far.
    const int anchor = ChoiceControlUtils::GetSelection(anchorChoice);
    FillUpdateAnchorChoice();
    if (anchor >= 0 && static_cast<unsigned>(anchor) < ChoiceControlUtils::GetCount(anchorChoice))
        ChoiceControlUtils::SetSelection(anchorChoice, anchor);
}

void BrainTractDialog::ShowSchedule()
{
    updateCheck->SetValue(loadedSchedule.scheduled);
    // Modes outside 0 to 2 are pulled to the nearest radio, so 5 selects the last and -1 the
    // first.
    placementRadios[std::clamp(loadedSchedule.mode, 0, 2)]->SetValue(true);
    const int count = static_cast<int>(ChoiceControlUtils::GetCount(anchorChoice));
    // An anchor index outside the list falls back to the first entry, if there is one.
    if (loadedSchedule.anchorIndex >= 0 && loadedSchedule.anchorIndex < count)
        ChoiceControlUtils::SetSelection(anchorChoice, loadedSchedule.anchorIndex);
    else if (count > 0)
        ChoiceControlUtils::SetSelection(anchorChoice, 0);
    // In a batch these controls stay disabled, as CreateGeneralTab left them.
    if (context.IsBatch())
        return;
    for (wxRadioButton* radio : placementRadios)
        radio->Enable(loadedSchedule.scheduled);
    anchorChoice->Enable(loadedSchedule.scheduled);
}

// Reads the schedule off the controls in the form that loadedSchedule has, so the two can be
// compared. An anchor list without a selection counts as index 0.
BrainUpdatePlacementDetails BrainTractDialog::GetShownSchedule() const
{
    BrainUpdatePlacementDetails shown;
    shown.scheduled = updateCheck->GetValue();
    for (int mode = 0; mode < 3; ++mode)
    {
        if (placementRadios[mode]->GetValue())
            shown.mode = mode;
    }
    shown.anchorIndex = std::max(ChoiceControlUtils::GetSelection(anchorChoice), 0);
    return shown;
}

void BrainTractDialog::SaveFields(Gene* gene)
{
    // Decides for each key whether it is written. This matters because values can change in more
    // fields than the user picked: choosing a lobe also resets its bounds, yet a selective batch
    // writes those only if their keys are selected too. Outside a selective batch all keys are
    // allowed.
    const auto writes = [this](const std::string& key)
    {
        if (!IsSelectiveBatch())
            return true;
        const FieldSelectionPanel* panel = key == "init_rule_runs_always" ? generalPanel : connectivityPanel;
        return panel && panel->IsFieldSelected(key);
    };
    BrainTractRules::SaveTractValues(static_cast<BrainTractGene&>(*gene), values, writes);
}

// The base class saves first. The schedule, the rules and the notes follow only when no copy is
// passed, as they go into the dialog's own gene and its genome.
void BrainTractDialog::SaveToGene(Gene* copy)
{
    CreatureGeneDialog::SaveToGene(copy);
    auto* tract = static_cast<BrainTractGene*>(copy ? nullptr : GetGene());
    if (!tract)
        return;
    if (BrainTractRules::MustLeaveSchedule(*tract, updateCheck->GetValue()))
    {
        ShowMessageBox(this, "Invalid Schedule Configuration", BrainTractRules::LeftScheduleMessage,
                       PromptIcon::Error);
        // Cleared before the schedule is read below, so that GetShownSchedule reports the tract as
        // not scheduled.
        updateCheck->SetValue(false);
    }
    // A new gene isn't in the genome yet; its place in the order is worked out by
    // TakeGenesChangedByInsert instead.
    if (!context.IsNewGene())
        ApplySchedule(*tract);
    // One flag covers both rules. After an edit to either, both are written, the other one as it
    // was loaded.
    if (rulesEdited)
    {
        tract->initRule = rules[0];
        tract->updateRule = rules[1];
    }
    // Notes are stored whether or not a rule was edited, since their text boxes can be changed on
    // their own.
    if (Genome* genome = GetGenome())
    {
        for (unsigned rule = 0; rule < 2; ++rule)
            SVRuleUtils::StoreRuleNotes(genome->GetRuleNotes(), tract, rule, ruleNotes[rule],
                                        rulePages[rule].notesText);
    }
}

// Applies the shown schedule to a tract that is already in the genome. An unchanged schedule
// returns early, so saving other fields doesn't touch the update order.
void BrainTractDialog::ApplySchedule(BrainTractGene& tract)
{
    Genome* genome = GetGenome();
    const BrainUpdatePlacementDetails shown = GetShownSchedule();
    if (!genome || !BrainTractRules::ScheduleChanged(loadedSchedule, shown))
        return;
    // The whole gene list is passed, because the position is relative to other genes. A false
    // result is reported to the user, and the rest of the save goes on.
    if (!ApplyBrainUpdatePlacement(&tract, genome->GetGenes(), shown.scheduled, shown.mode,
                                   shown.anchorIndex))
        ShowMessageBox(
            this, "Update Schedule",
            "This update order needs an update time past 65535, the largest a gene can hold, so the "
            "update schedule is unchanged.",
            PromptIcon::Error);
    if (BrainDialogManager* brain = context.pageHost ? context.pageHost->GetBrainDialogs() : nullptr)
        brain->RefreshOtherDialogs(geneKey);
}

// The counterpart of ApplySchedule for a gene still held in context.newGene. The genome's genes
// that need a change come back as pairs of a position and a gene that the caller owns. The list is
// empty when there is no genome or new gene, or when the schedule was left as loaded.
std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> BrainTractDialog::TakeGenesChangedByInsert()
{
    std::vector<std::pair<std::size_t, std::unique_ptr<Gene>>> changed;
    Genome* genome = GetGenome();
    Gene* tract = context.newGene.get();
    const BrainUpdatePlacementDetails shown = GetShownSchedule();
    if (!genome || !tract || !BrainTractRules::ScheduleChanged(loadedSchedule, shown))
        return changed;
    if (!BrainTractRules::PlaceNewComponent(genome->GetGenes(), *tract, shown, changed))
        ShowMessageBox(
            this, "Update Schedule",
            "This update order needs an update time past 65535, the largest a gene can hold, so the "
            "update schedule is unchanged.",
            PromptIcon::Error);
    return changed;
}

// Beyond what the base class does, gives up the keys held with the brain dialog manager, chosen as
// in the destructor.
void BrainTractDialog::Unregister()
{
    CreatureGeneDialog::Unregister();
    BrainDialogManager* brain = context.pageHost ? context.pageHost->GetBrainDialogs() : nullptr;
    if (!brain)
        return;
    for (const std::uint64_t key :
         context.IsBatch() ? context.batchGeneKeys : std::vector<std::uint64_t>{geneKey})
        brain->Unregister(key);
}

void BrainTractDialog::ReportGeneGone()
{
    ShowMessageBox(this, "Brain Tract", "This tract is no longer in the genome, so nothing was saved.",
                   PromptIcon::Error);
}

// The editor gets pointers to this dialog's working rule and note, so applied changes reach the
// gene only when the dialog is saved. Those members have to outlive the editor's use of them.
void BrainTractDialog::OnEditRule(int rule)
{
    if (!GetGene())
        return;
    SVRuleUtils::EditSVRule(this, &rules[rule], &ruleNotes[rule], GetGenome(),
                            [this, rule] { OnRuleApplied(rule); });
}

// Marks the rules for saving and redraws only the page of the rule that was applied.
void BrainTractDialog::OnRuleApplied(int rule)
{
    rulesEdited = true;
    if (const Gene* gene = GetGene())
        SVRuleUtils::ShowRule(rulePages[rule], rules[rule], gene, ruleNotes[rule]);
}

// Indexes outside the notebook are ignored. For a rule page the inner notebook is also turned to
// its second tab.
void BrainTractDialog::SelectTab(int index)
{
    if (!notebook || index < 0 || static_cast<std::size_t>(index) >= notebook->GetPageCount())
        return;
    notebook->SetSelection(static_cast<std::size_t>(index));
    if (index == BrainTractRules::InitRuleTab || index == BrainTractRules::UpdateRuleTab)
    {
        // Subtracting InitRuleTab turns the tab index into a rule number, which needs the update
        // rule's tab to come directly after it: the first gives 0, the next 1.
        if (wxNotebook* inner = rulePages[index - BrainTractRules::InitRuleTab].notebook)
            inner->SetSelection(1);
    }
}
