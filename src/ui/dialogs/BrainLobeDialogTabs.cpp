// The tabs of the brain lobe dialog: what each shows and binds. Loading and saving are in
// BrainLobeDialog.cpp.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/RateDescriptions.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "ui/dialogs/BrainLobeDialog.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"

namespace
{

// The name under which the field registry lists this gene. Labels, the placement choices and the
// selection panels look their fields up through it, so it has to match the registry's spelling,
// not merely the C++ class name.
constexpr char ClassName[] = "BrainLobeGene";
const wxString OstrandNotice = "Requires Creatures 2 Ostrand Edition build 19+";

wxString Label(const std::string& key)
{
    return EnsureTrailingColon(GetFieldLabel(ClassName, key));
}

wxStaticBoxSizer* Box(wxWindow* page, const wxString& title, int orientation = wxVERTICAL)
{
    return new wxStaticBoxSizer(orientation, page, title);
}

// The notice is created hidden, and a hidden window takes no room in a wxSizer. Code that shows
// one therefore also has to lay the page out again, or the text lands on top of its neighbours.
// The wiring and fanout handlers call UpdateBuildWarnings whenever their input changes.
wxStaticText* RedNotice(wxWindow* parent)
{
    auto* notice = new wxStaticText(parent, wxID_ANY, OstrandNotice);
    notice->SetForegroundColour(wxColour(255, 0, 0));
    notice->Hide();
    return notice;
}

// Moving one end of a range past the other drags the other along.
void BindRangePair(SliderControlUtils::SliderWithTextBox& minimum,
                   SliderControlUtils::SliderWithTextBox& maximum)
{
    // Both directions share this one step. With a minimum of 80 and a maximum of 100, dragging the
    // minimum to 120 gives value 120 against otherValue 100, so the maximum becomes 120. Dragging
    // it to 90 changes nothing, since 90 <= 100 still is a valid range. Equal ends are valid too.
    const auto follow = [](SliderControlUtils::SliderWithTextBox* moved,
                           SliderControlUtils::SliderWithTextBox* other, bool movedIsMinimum)
    {
        // A record marked as updating is being written by code, not by the user. Leaving here
        // keeps one end's update from bouncing back and moving the first end again.
        if (moved->updating || other->updating)
            return;
        const int value = moved->slider->GetValue();
        const int otherValue = other->slider->GetValue();
        if (movedIsMinimum ? value <= otherValue : value >= otherValue)
            return;
        other->updating = true;
        other->slider->SetValue(value);
        // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so the text can follow the slider
        // without setting off the text box's own handlers. A record with a formatter shows
        // formatted text instead of the bare slider position.
        other->textBox->ChangeValue(other->formatter ? other->formatter(value)
                                                     : wxString::Format("%d", value));
        other->updating = false;
    };
    for (const bool isMinimum : {true, false})
    {
        SliderControlUtils::SliderWithTextBox* moved = isMinimum ? &minimum : &maximum;
        SliderControlUtils::SliderWithTextBox* other = isMinimum ? &maximum : &minimum;
        // The lambda copies follow and the two pointers, because the loop variables are gone when
        // an event arrives. The pointers themselves stay good only while the records do, so the
        // caller must pass records that live as long as the controls, as the dialog's dendrites
        // array does.
        const auto handler = [=](wxEvent& event)
        {
            // Skipping lets the row's own handlers run as well. For the focus event it is a must
            // in wxWidgets, because the native text control has its own work to do when it loses
            // focus.
            event.Skip();
            follow(moved, other, isMinimum);
        };
        moved->slider->Bind(wxEVT_SLIDER, handler);
        moved->textBox->Bind(wxEVT_KILL_FOCUS, handler);
    }
}

} // namespace

// Gives a tab its field check list, which exists just in a batch edit of selected fields; in other
// modes the result is null. Callers store that null as it is, and RegisterFieldSelectionControls
// takes a null panel to mean that the tab's controls stay as they are. Tabs call this before
// adding their boxes, which puts the list at the top of the page.
FieldSelectionPanel* BrainLobeDialog::CreateSelectionPanel(wxWindow* page, wxSizer* sizer, int columns,
                                                           const std::vector<std::string>& keys)
{
    if (!context.IsBatch() || !context.selectedFieldsOnly)
        return nullptr;
    Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    // Version 0 stands in when there is no genome or the genome has no game version.
    // ShowOnlyFields then narrows the class's fields down to the keys of this tab, so a key
    // missing from the caller's list cannot be ticked there.
    auto* panel =
        new FieldSelectionPanel(page, ClassName, columns, {}, {}, version ? version->GetVersionNumber() : 0);
    panel->ShowOnlyFields(keys);
    sizer->Add(panel, 0, wxEXPAND | wxALL, FromDIP(5));
    return panel;
}

// Shared by both layouts, which differ in the ranges: the DNA1/DNA2 tab passes positions 0 to 63
// and sizes 1 to 63, the DNA3 tab positions 0 to 65535 and sizes 0 to 255. It fills xSpin, ySpin,
// widthSpin, heightSpin and neuronCountLabel, and leaves it to the caller to add the returned box
// to a sizer.
wxSizer* BrainLobeDialog::CreatePositionAndSize(wxWindow* page, int maxPosition, int minSize, int maxSize)
{
    const Gene* gene = GetGene();
    auto* box = Box(page, "Lobe Position and Size");
    // The grid is filled cell by cell from left to right, so the order of the Add calls is the
    // layout. A row holds label, spin, gap, label, spin, and the growable third column (index 2)
    // pushes the size pair to the right edge.
    auto* grid = new wxFlexGridSizer(3, 5, FromDIP(5), FromDIP(10));
    grid->AddGrowableCol(2);
    const auto spin = [&](int id, int minimum, int maximum, const std::string& key)
    {
        auto* control = new wxSpinCtrl(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxSP_ARROW_KEYS, minimum, maximum, minimum);
        GeneValueTooltips::SetFromField({control}, gene, key);
        return control;
    };
    const auto label = [&](const std::string& key)
    { grid->Add(new wxStaticText(page, wxID_ANY, Label(key)), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL); };
    // The spins are created in the order x, y, width, height, although the grid shows x beside
    // width and y beside height. Creation order decides the Tab key order in wxWidgets, so moving
    // these lines changes how the keyboard walks through the box.
    xSpin = spin(1000, 0, maxPosition, "x_position");
    ySpin = spin(1001, 0, maxPosition, "y_position");
    widthSpin = spin(1002, minSize, maxSize, "width");
    heightSpin = spin(1003, minSize, maxSize, "height");
    label("x_position");
    grid->Add(xSpin);
    grid->AddSpacer(0);
    label("width");
    grid->Add(widthSpin);
    label("y_position");
    grid->Add(ySpin);
    grid->AddSpacer(0);
    label("height");
    grid->Add(heightSpin);
    // Four empty cells fill the last row up to its fifth column, which places the neuron count
    // right below the height spin.
    for (int cell = 0; cell < 4; ++cell)
        grid->AddSpacer(0);
    neuronCountLabel = new wxStaticText(page, wxID_ANY, "0 neurons");
    grid->Add(neuronCountLabel, 0, wxALIGN_RIGHT);
    box->Add(grid, 0, wxEXPAND | wxALL, FromDIP(5));
    // wxEVT_SPINCTRL comes from the user's changes and not from SetValue, so code that fills the
    // spins has to call UpdateNeuronCountLabel itself, or the label keeps its old count.
    for (wxSpinCtrl* control : {xSpin, ySpin, widthSpin, heightSpin})
        control->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { UpdateNeuronCountLabel(); });
    return box;
}

void BrainLobeDialog::CreateC1C2GeneralTab()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const Gene* gene = GetGene();
    // generalPanel is also the member the DNA3 general tab fills. A dialog builds one of the two
    // layouts, so the member refers to whichever general tab exists. The three radio buttons below
    // count as the single field "perceptible" here.
    generalPanel =
        CreateSelectionPanel(page, sizer, 5, {"x_position", "y_position", "width", "height", "perceptible"});

    auto* idBox = Box(page, "Lobe ID");
    lobeNumberLabel = new wxStaticText(page, wxID_ANY, "Lobe #0");
    lobeNumberLabel->SetFont(lobeNumberLabel->GetFont().Bold());
    lobeDescription = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     FromDIP(wxSize(200, 80)), wxTE_MULTILINE | wxTE_READONLY);
    GeneValueTooltips::SetFromField({lobeNumberLabel, lobeDescription}, gene, "lobe/number");
    idBox->Add(lobeNumberLabel, 0, wxALL, FromDIP(5));
    idBox->Add(lobeDescription, 1, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(idBox, 1, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(CreatePositionAndSize(page, 63, 1, 63), 0, wxEXPAND | wxALL, FromDIP(5));

    auto* perceptionBox = Box(page, "Data copied to Perception Lobe?", wxHORIZONTAL);
    const char* labels[] = {"No", "Yes", "Mutually exclusive"};
    const char* tips[] = {"perceptible/no", "perceptible/yes", "perceptible/exclusive"};
    for (int value = 0; value < 3; ++value)
    {
        // wxRB_GROUP on the first button opens a new group, and the following buttons join it
        // until another one carries the flag. Without it the three choices could end up in a group
        // with radio buttons created earlier on the page.
        perceptible[value] = new wxRadioButton(page, wxID_ANY, labels[value], wxDefaultPosition,
                                               wxDefaultSize, value == 0 ? wxRB_GROUP : 0);
        GeneValueTooltips::SetFromField({perceptible[value]}, gene, tips[value]);
        // fieldControls is a map with one window per key, so three buttons of one field need three
        // keys: perceptible_0, perceptible_1 and perceptible_2. RegisterFieldSelectionControls
        // passes the keys through NormaliseSelectionKey before a panel gets to see them.
        fieldControls["perceptible_" + std::to_string(value)] = perceptible[value];
        perceptionBox->Add(perceptible[value], 0, wxALL, FromDIP(5));
    }
    sizer->Add(perceptionBox, 0, wxEXPAND | wxALL, FromDIP(5));
    page->SetSizer(sizer);
    notebook->AddPage(page, "General");
}

// Builds a slider and text box whose text is a rate, while the slider holds a position from 0 to
// RateSteps - 1. The formatter turns a position into text and the parser turns text into a
// position. It fills both row and the caller's timeLabel pointer, and a line below the row spells
// out the rate as a time. The row must outlive the controls, because the handlers keep its
// address.
void BrainLobeDialog::CreateRateRow(wxWindow* page, wxSizer* sizer, const wxString& label,
                                    SliderControlUtils::SliderWithTextBox& row, wxStaticText*& timeLabel,
                                    std::string target)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(page, wxID_ANY, label, wxDefaultPosition, FromDIP(wxSize(140, -1))), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(2));
    row.slider = new wxSlider(page, wxID_ANY, 0, 0, BrainLobeRules::RateSteps - 1, wxDefaultPosition,
                              FromDIP(wxSize(200, -1)), wxSL_HORIZONTAL);
    // wxTE_PROCESS_ENTER is what makes the box send wxEVT_TEXT_ENTER. Without it the Enter handler
    // bound below would not run, and Enter would go to the dialog's default button.
    row.textBox =
        new wxTextCtrl(page, wxID_ANY, "0", wxDefaultPosition, FromDIP(wxSize(70, -1)), wxTE_PROCESS_ENTER);
    // The record is filled by hand, since this row does not go through CreateSliderWithTextBox.
    // The limits have to agree with the slider's range above; the highest position is RateSteps -
    // 1 because positions count from 0.
    row.minValue = 0;
    row.maxValue = BrainLobeRules::RateSteps - 1;
    row.formatter = [](int position) { return wxString(BrainLobeRules::FormatRelaxRate(position)); };
    row.parser = [](const wxString& text) { return BrainLobeRules::ParseRelaxRate(text.utf8_string()); };
    line->Add(row.slider, 1, wxALL, FromDIP(2));
    line->Add(row.textBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(2));
    sizer->Add(line, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(5));
    timeLabel = new wxStaticText(page, wxID_ANY, DescribeBrainUpdateRate(0, GetVersionNumber(), target));
    wxFont font = timeLabel->GetFont().Italic();
    // Shrinks the font to five sixths, for instance from 9 points to 7.5. The fractional size is
    // used so that the half point is not rounded away.
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 0.833333);
    timeLabel->SetFont(font);
    sizer->Add(timeLabel, 0, wxLEFT | wxRIGHT, FromDIP(5));

    // The handlers run long after this function has returned, so they hold the record's address,
    // the label pointer and their own copy of target, which is a by-value parameter.
    SliderControlUtils::SliderWithTextBox* record = &row;
    wxStaticText* time = timeLabel;
    row.slider->Bind(wxEVT_SLIDER,
                     [this, record, time, target](wxCommandEvent&)
                     {
                         if (record->updating)
                             return;
                         record->updating = true;
                         record->textBox->ChangeValue(record->formatter(record->slider->GetValue()));
                         UpdateRateTime(*record, time, target);
                         record->updating = false;
                     });
    // Text is taken over when the user presses Enter or leaves the box, not on each key, so a
    // half-typed rate is not rewritten under the cursor. The text goes through the parser to a
    // slider position and is then written back from that position. The box thus ends up showing a
    // rate the slider can hold, which may differ a little from what was typed.
    const auto commit = [this, record, time, target]()
    {
        if (record->updating)
            return;
        // The flag stays set until slider, text and time line agree again. An event that comes in
        // meanwhile, such as a focus loss, then finds updating set and leaves.
        record->updating = true;
        record->slider->SetValue(record->parser(record->textBox->GetValue()));
        record->textBox->ChangeValue(record->formatter(record->slider->GetValue()));
        UpdateRateTime(*record, time, target);
        record->updating = false;
    };
    row.textBox->Bind(wxEVT_TEXT_ENTER, [commit](wxCommandEvent&) { commit(); });
    row.textBox->Bind(wxEVT_KILL_FOCUS,
                      [commit](wxFocusEvent& event)
                      {
                          event.Skip();
                          commit();
                      });
}

void BrainLobeDialog::CreateC1C2CellBodyTab()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const Gene* gene = GetGene();
    cellBodyPanel = CreateSelectionPanel(page, sizer, 5,
                                         {"celltype_threshold", "celltype_leakage", "celltype_rest_state",
                                          "celltype_attenuation", "celltype_flags"});

    auto* dynamics = Box(page, "Cell Body Dynamics");
    // Adds one plain 0 to 255 row and files its slider under the field key. The text box is not
    // filed, as the map has room for one window per key; RegisterFieldSelectionControls enters it
    // separately. The row argument has to be a member of the dialog, because its controls go on
    // using it.
    const auto sliderRow = [&](const wxString& label, SliderControlUtils::SliderWithTextBox& row, int initial,
                               const std::string& key)
    {
        dynamics->Add(SliderControlUtils::CreateSliderWithTextBox(
                          page, label, wxID_ANY, wxID_ANY, 0, 255, initial, row,
                          SliderControlUtils::FormatType::Integer, FromDIP(wxSize(200, -1)),
                          FromDIP(wxSize(60, -1)), FromDIP(140), SliderControlUtils::LabelPosition::Left,
                          wxSL_HORIZONTAL),
                      0, wxEXPAND | wxALL, FromDIP(3));
        fieldControls[key] = row.slider;
        GeneValueTooltips::SetFromField({row.slider, row.textBox}, gene, key);
    };
    sliderRow("Nominal Threshold", threshold, 128, "celltype_threshold");
    CreateRateRow(page, dynamics, "Leakage rate", leakage, leakageTime, "Rest State");
    // CreateRateRow knows no field keys, so the leakage slider and its time line are filed here by
    // hand. The time line gets a key of its own, so that the walk over fieldControls comes across
    // it too.
    fieldControls["celltype_leakage"] = leakage.slider;
    fieldControls["celltype_leakage_time_label"] = leakageTime;
    GeneValueTooltips::SetFromField({leakage.slider, leakage.textBox}, gene, "celltype_leakage");
    sliderRow("Rest State", restState, 0, "celltype_rest_state");
    sliderRow("Input gain lo-hi", attenuation, 0, "celltype_attenuation");
    sizer->Add(dynamics, 0, wxEXPAND | wxALL, FromDIP(5));

    cellFlags[0] = new wxCheckBox(page, wxID_ANY, "Winner Takes All (WTA)");
    fieldControls["celltype_flags_wta"] = cellFlags[0];
    GeneValueTooltips::SetFromField({cellFlags[0]}, gene, "celltype_flags/wta");
    sizer->Add(cellFlags[0], 0, wxALL, FromDIP(5));
    auto* spare = Box(page, "Un-used Flags", wxHORIZONTAL);
    // The flag index counts from 0 but names and keys count from 1: cellFlags[1] is labelled "Flag
    // 2" and filed as celltype_flags_2. Index 0 is the separate winner-takes-all box above, with
    // the key celltype_flags_wta.
    for (int flag = 1; flag < 4; ++flag)
    {
        const std::string number = std::to_string(flag + 1);
        cellFlags[flag] = new wxCheckBox(page, wxID_ANY, "Flag " + number);
        fieldControls["celltype_flags_" + number] = cellFlags[flag];
        GeneValueTooltips::SetFromField({cellFlags[flag]}, gene, "celltype_flags/" + number);
        spare->Add(cellFlags[flag], 0, wxALL, FromDIP(5));
    }
    sizer->Add(spare, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* rule = Box(page, "Neuron State Rule", wxHORIZONTAL);
    // Id 1019 opens an unbroken run of rule button ids: 1020 to 1025 belong to dendrite type 0 and
    // 1026 to 1031 to type 1. These buttons share the handler OnEditC1C2Rule, so their ids must
    // stay distinct.
    auto* button = new wxButton(page, 1019, "State Rule...");
    auto* text = new wxTextCtrl(page, wxID_ANY, "<undefined>", wxDefaultPosition, FromDIP(wxSize(300, -1)),
                                wxTE_READONLY);
    fieldControls["celltype_state_rule"] = text;
    GeneValueTooltips::SetFromField({text}, gene, "celltype_state_rule");
    // In a batch the button goes without the gene's value tooltip, while the text field beside it
    // keeps it.
    if (!context.IsBatch())
        GeneValueTooltips::SetFromField({button}, gene, "celltype_state_rule");
    button->Bind(wxEVT_BUTTON, &BrainLobeDialog::OnEditC1C2Rule, this);
    rule->Add(button, 0, wxALL, FromDIP(5));
    rule->Add(text, 1, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(rule, 0, wxEXPAND | wxALL, FromDIP(5));
    page->SetSizer(sizer);
    notebook->AddPage(page, "Cell Body");
}

// Builds the growth page for one dendrite type. The type, 0 or 1, picks the element of dendrites
// to fill and the key prefix, so that type 1 and the tail "min" give "den1_min". Fanout range,
// notices and wiring flags depend on the DNA version; where they are not built, the pointers in
// the Dendrite stay null.
void BrainLobeDialog::CreateC1C2DendriteGrowthTab(int type)
{
    Dendrite& dendrite = dendrites[type];
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const Gene* gene = GetGene();
    const std::string prefix = "den" + std::to_string(type);
    // This lambda refers to the local prefix, so it may be used just while the page is being
    // built. A handler that needs a key later has to take a finished string, as the custom source
    // handler does with sourceKey.
    const auto key = [&prefix](const char* tail) { return prefix + "_" + tail; };
    dendrite.growthPanel =
        CreateSelectionPanel(page, sizer, 10,
                             {key("source"), key("min"), key("max"), key("spread"), key("fanwidth"),
                              key("wiring_flags"), key("initial_ltw_min"), key("initial_ltw_max"),
                              key("initial_strength_min"), key("initial_strength_max"), key("migration")});

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* sourceBox = Box(page, "Source Lobe");
    auto* sourceRow = new wxBoxSizer(wxHORIZONTAL);
    // The count has to match the number of strings, as wxArrayString reads that many from the raw
    // pointer. It copies them, so the temporary array may vanish after this statement. The order
    // matters as well: the handler below recognises "Other..." by its index, CustomSourceIndex.
    const wxArrayString sources{9,
                                std::array<wxString, 9>{"Perception i/ps", "Drive i/ps", "Stim source i/ps",
                                                        "Verb i/ps", "Noun i/ps", "General Sensory i/ps",
                                                        "Decision o/ps", "Attention/Seek o/ps", "Other..."}
                                    .data()};
    dendrite.source = ChoiceControlUtils::CreateChoiceControl(page, wxID_ANY, sources, 0);
    dendrite.sourceCustom = new wxTextCtrl(page, wxID_ANY, "8", wxDefaultPosition, FromDIP(wxSize(60, -1)));
    dendrite.sourceCustom->Hide();
    sourceRow->Add(dendrite.source, 1, wxEXPAND);
    sourceRow->Add(dendrite.sourceCustom, 0, wxLEFT, FromDIP(5));
    sourceBox->Add(sourceRow, 0, wxEXPAND | wxALL, FromDIP(5));
    fieldControls[key("source")] = dendrite.source;
    fieldControls[key("source_custom")] = dendrite.sourceCustom;
    GeneValueTooltips::SetFromField({dendrite.source, dendrite.sourceCustom}, gene, key("source"));
    // The number box is on show only while "Other..." is chosen. Showing or hiding a window does
    // not move its neighbours, hence the Layout call. The captured dendrite refers to an element
    // of the dialog's own array, so it is still there when the event comes.
    const auto onSource = [this, &dendrite, page](wxCommandEvent&)
    {
        dendrite.sourceCustom->Show(ChoiceControlUtils::GetSelection(dendrite.source) ==
                                    BrainLobeRules::CustomSourceIndex);
        page->Layout();
    };
    // The control is held as a plain wxControl, so both the wxChoice and the wxComboBox event are
    // bound and either kind of control is served.
    dendrite.source->Bind(wxEVT_CHOICE, onSource);
    dendrite.source->Bind(wxEVT_COMBOBOX, onSource);
    const std::string sourceKey = key("source");
    dendrite.sourceCustom->Bind(
        wxEVT_TEXT,
        [this, &dendrite, sourceKey](wxCommandEvent&)
        {
            const std::string text = dendrite.sourceCustom->GetValue().utf8_string();
            // Text that is not a whole number leaves colour and tooltip as they were, so the box
            // does not flicker while a number is being typed.
            if (!BrainLobeRules::ParseWholeNumber(text))
                return;
            if (BrainLobeRules::IsCustomSourceOutOfRange(text))
            {
                // A number beyond the limit is marked but left in the box: typing 300 turns it
                // red, and changing that to 30 brings back the normal look. Nothing is clamped
                // here.
                dendrite.sourceCustom->SetBackgroundColour(wxColour(255, 0, 0));
                dendrite.sourceCustom->SetToolTip("Valid lobe range: 0-255 (genome file format limit)");
            }
            else
            {
                // wxNullColour returns the box to its default background. The range warning
                // replaced the field's tooltip, so that has to be set anew, from the gene the
                // dialog has at this moment rather than the pointer taken while building the page.
                dendrite.sourceCustom->SetBackgroundColour(wxNullColour);
                dendrite.sourceCustom->UnsetToolTip();
                GeneValueTooltips::SetFromField({dendrite.sourceCustom}, GetGene(), sourceKey);
            }
            dendrite.sourceCustom->Refresh();
        });
    left->Add(sourceBox, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* properties = Box(page, "Dendrite Properties");
    auto* grid = new wxFlexGridSizer(3, 2, FromDIP(5), FromDIP(10));
    dendrite.minCount =
        new wxSpinCtrl(page, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 255);
    dendrite.maxCount =
        new wxSpinCtrl(page, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 255);
    const wxArrayString spreads{
        4, std::array<wxString, 4>{"--- Flat", "/\\ Normal", "|\\ Saw", "/| waS"}.data()};
    dendrite.spread = ChoiceControlUtils::CreateChoiceControl(page, wxID_ANY, spreads, 0);
    dendrite.spread->SetMinSize(FromDIP(wxSize(100, -1)));
    grid->Add(new wxStaticText(page, wxID_ANY, "Minimum #"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    grid->Add(dendrite.minCount);
    grid->Add(new wxStaticText(page, wxID_ANY, "Maximum #"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    grid->Add(dendrite.maxCount);
    grid->Add(new wxStaticText(page, wxID_ANY, "Spread"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(dendrite.spread, 0, wxEXPAND);
    properties->Add(grid, 0, wxALL, FromDIP(5));
    left->Add(properties, 0, wxEXPAND | wxALL, FromDIP(5));
    // One tail serves as both map key and tooltip key, which keeps the two from drifting apart for
    // these three controls.
    for (const auto& [tail, control] : std::initializer_list<std::pair<const char*, wxWindow*>>{
             {"min", dendrite.minCount}, {"max", dendrite.maxCount}, {"spread", dendrite.spread}})
    {
        fieldControls[key(tail)] = control;
        GeneValueTooltips::SetFromField({control}, gene, key(tail));
    }
    left->SetMinSize(FromDIP(wxSize(210, -1)));
    columns->Add(left, 0, wxEXPAND);

    const bool dna2 = GetVersionNumber() == 2;
    auto* attachment = Box(page, "Initial Attachment");
    const auto sliderRow = [&](const wxString& label, SliderControlUtils::SliderWithTextBox& row, int maximum,
                               const std::string& rowKey)
    {
        attachment->Add(SliderControlUtils::CreateSliderWithTextBox(
                            page, label, wxID_ANY, wxID_ANY, 0, maximum, 0, row,
                            SliderControlUtils::FormatType::Integer, FromDIP(wxSize(150, -1)),
                            FromDIP(wxSize(60, -1)), FromDIP(100), SliderControlUtils::LabelPosition::Left,
                            wxSL_HORIZONTAL),
                        0, wxEXPAND | wxALL, FromDIP(3));
        fieldControls[rowKey] = row.slider;
        GeneValueTooltips::SetFromField({row.slider, row.textBox}, gene, rowKey);
    };
    // The fanout slider reaches 255 for DNA2 but just 8 for DNA1. The DNA2 branch that follows
    // binds handlers to this row, so the row has to be built first.
    sliderRow("Fanout", dendrite.fanout, dna2 ? 255 : 8, key("fanwidth"));
    // The wiring box is created in the DNA2 branch but added to the page further down, after the
    // two columns, so that it spans the full width below them. For DNA1 it stays null and the page
    // has no such box.
    wxStaticBoxSizer* wiringBox = nullptr;
    if (dna2)
    {
        dendrite.fanoutNotice = RedNotice(page);
        attachment->Add(dendrite.fanoutNotice, 0, wxLEFT | wxBOTTOM, FromDIP(3));
        wiringBox = Box(page, "Wiring Flags (OE build 19+)");
        auto* flags = new wxFlexGridSizer(3, FromDIP(3), FromDIP(10));
        const char* labels[] = {
            "Sequential dendrites", "Swap destination axes", "Per-axis scaling", "Inset target by fanout",
            "Interleave",           "Split lobe by dtype",   "Fanout dendrite 0"};
        for (int index = 0; index < BrainLobeRules::WiringFlagCount; ++index)
        {
            // Seven boxes edit one field, "wiring_flags", with the box index as flag number. They
            // are not put into fieldControls; RegisterFieldSelectionControls enters them from the
            // wiring array.
            auto* box = new wxCheckBox(page, wxID_ANY, labels[index]);
            GeneValueTooltips::SetFromField({box}, gene, key("wiring_flags/") + std::to_string(index));
            flags->Add(box, 0, wxALL, FromDIP(1));
            dendrite.wiring[index] = box;
            box->Bind(wxEVT_CHECKBOX,
                      [this, type, index](wxCommandEvent& event)
                      {
                          Dendrite& changed = dendrites[type];
                          BrainLobeRules::WiringBoxes boxes{};
                          // When the event arrives the clicked box already has its new state, so
                          // the array describes the flags after the click. ApplyWiringToggle gets
                          // the index too, to know which box was the cause, and its answer may
                          // change other boxes.
                          for (int flag = 0; flag < BrainLobeRules::WiringFlagCount; ++flag)
                              boxes[flag] = changed.wiring[flag]->GetValue();
                          boxes = BrainLobeRules::ApplyWiringToggle(boxes, index);
                          // Writing the result back does not start this handler again, because
                          // wxCheckBox::SetValue sends no event. The warnings are updated after
                          // that, so that they see the final set of flags.
                          for (int flag = 0; flag < BrainLobeRules::WiringFlagCount; ++flag)
                              changed.wiring[flag]->SetValue(boxes[flag]);
                          UpdateBuildWarnings(type);
                          event.Skip();
                      });
        }
        wiringBox->Add(flags, 0, wxEXPAND | wxALL, FromDIP(3));
        dendrite.wiringNotice = RedNotice(page);
        wiringBox->Add(dendrite.wiringNotice, 0, wxLEFT | wxBOTTOM, FromDIP(3));
        const auto onFanout = [this, type](wxEvent& event)
        {
            event.Skip();
            UpdateBuildWarnings(type);
        };
        // The text box is watched with wxEVT_TEXT, so the build warnings follow typing and not
        // just a finished entry.
        dendrite.fanout.slider->Bind(wxEVT_SLIDER, onFanout);
        dendrite.fanout.textBox->Bind(wxEVT_TEXT, onFanout);
    }
    sliderRow("Min LTW", dendrite.ltwMin, 255, key("initial_ltw_min"));
    sliderRow("Max LTW", dendrite.ltwMax, 255, key("initial_ltw_max"));
    sliderRow("Min. Strength", dendrite.strengthMin, 255, key("initial_strength_min"));
    sliderRow("Max. Strength", dendrite.strengthMax, 255, key("initial_strength_max"));
    // The pairs can be tied only now, since BindRangePair uses the slider and text box pointers
    // that the rows above have just filled in.
    BindRangePair(dendrite.ltwMin, dendrite.ltwMax);
    BindRangePair(dendrite.strengthMin, dendrite.strengthMax);
    columns->Add(attachment, 1, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(columns, 0, wxEXPAND);
    if (wiringBox)
        sizer->Add(wiringBox, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* migration = Box(page, "Migration Rules");
    const char* labels[] = {"Dendrites do not migrate",
                            "Migrate if ANY dendrite is loose and this cell is firing",
                            "Migrate all dendrites if ANY is loose"};
    for (int value = 0; value < 3; ++value)
    {
        const std::string number = std::to_string(value);
        dendrite.migration[value] = new wxRadioButton(page, wxID_ANY, labels[value], wxDefaultPosition,
                                                      wxDefaultSize, value == 0 ? wxRB_GROUP : 0);
        // Control keys end in an underscore and the value, tooltip keys in a slash and the value:
        // den0_migration_1 for the button, den0_migration/1 for its text. Mixing them up would
        // look for an entry under the wrong name.
        fieldControls[key("migration_") + number] = dendrite.migration[value];
        GeneValueTooltips::SetFromField({dendrite.migration[value]}, gene, key("migration/") + number);
        migration->Add(dendrite.migration[value], 0, wxALL, FromDIP(3));
    }
    sizer->Add(migration, 0, wxEXPAND | wxALL, FromDIP(5));
    page->SetSizer(sizer);
    notebook->AddPage(page, wxString::Format("D%d growth", type));
}

// Builds the page with the rates and rules of one dendrite type. Its local helpers build on each
// other: rateRow makes a ticked rate, strengthRow extends such a row with a rule, and ruleRow
// makes a row that has a rule alone. The two propagation rules exist for DNA2 only.
void BrainLobeDialog::CreateC1C2DendriteDynamicsTab(int type)
{
    Dendrite& dendrite = dendrites[type];
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const Gene* gene = GetGene();
    const bool dna2 = GetVersionNumber() == 2;
    const std::string prefix = "den" + std::to_string(type);
    const auto key = [&prefix](const char* tail) { return prefix + "_" + tail; };
    // Nine fields for DNA1; the two propagation rules make it eleven for DNA2. The panel's column
    // count is taken from the list, so a further key widens the panel by itself.
    std::vector<std::string> keys{key("relax_sus"),          key("relax_stw"),     key("ltw_rate"),
                                  key("gain_strength"),      key("lose_strength"), key("gain_strength_rule"),
                                  key("lose_strength_rule"), key("sus_rule"),      key("reinforce_rule")};
    if (dna2)
    {
        keys.push_back(key("charge_back_prop_rule"));
        keys.push_back(key("charge_forward_prop_rule"));
    }
    dendrite.dynamicsPanel = CreateSelectionPanel(page, sizer, static_cast<int>(keys.size()), keys);

    auto* atrophy = Box(page, "Atrophy and Consolidation");
    auto* legend = new wxBoxSizer(wxHORIZONTAL);
    legend->AddSpacer(FromDIP(150));
    legend->Add(new wxStaticText(page, wxID_ANY, "Fast"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    legend->AddStretchSpacer();
    legend->Add(new wxStaticText(page, wxID_ANY, "Slow"), 0, wxALIGN_CENTER_VERTICAL);
    legend->AddSpacer(FromDIP(60));
    atrophy->Add(legend, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(5));
    CreateRateRow(page, atrophy, "Relax Susceptibility", dendrite.relaxSus, dendrite.relaxSusTime, "0");
    CreateRateRow(page, atrophy, "Relax STW", dendrite.relaxStw, dendrite.relaxStwTime, "LTW");
    fieldControls[key("relax_sus")] = dendrite.relaxSus.slider;
    fieldControls[key("relax_sus_time_label")] = dendrite.relaxSusTime;
    fieldControls[key("relax_stw")] = dendrite.relaxStw.slider;
    fieldControls[key("relax_stw_time_label")] = dendrite.relaxStwTime;
    GeneValueTooltips::SetFromField({dendrite.relaxSus.slider, dendrite.relaxSus.textBox}, gene,
                                    key("relax_sus"));
    GeneValueTooltips::SetFromField({dendrite.relaxStw.slider, dendrite.relaxStw.textBox}, gene,
                                    key("relax_stw"));

    // Makes a check box followed by a 0 to 255 row, and stores the box in the caller's pointer.
    // The line's sizer is returned so that strengthRow can append its button, rule text and "> 0"
    // to the same line.
    const auto rateRow = [&](wxSizer* parentSizer, const wxString& label, int labelWidth,
                             SliderControlUtils::SliderWithTextBox& row, wxCheckBox*& check,
                             const std::string& rowKey)
    {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        check = new wxCheckBox(page, wxID_ANY, wxEmptyString);
        line->Add(check, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(3));
        line->Add(SliderControlUtils::CreateSliderWithTextBox(
                      page, label, wxID_ANY, wxID_ANY, 0, 255, 1, row,
                      SliderControlUtils::FormatType::Integer, wxSize(-1, -1), FromDIP(wxSize(50, -1)),
                      FromDIP(labelWidth), SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL),
                  1, wxEXPAND | wxRIGHT, FromDIP(5));
        // Slider and text start disabled to match the unticked box. The box's event comes from a
        // click and not from SetValue, so code that ticks it has to call EnableRate as well.
        row.slider->Disable();
        row.textBox->Disable();
        fieldControls[rowKey + "_checkbox"] = check;
        fieldControls[rowKey] = row.slider;
        GeneValueTooltips::SetFromField({check, row.slider, row.textBox}, gene, rowKey);
        parentSizer->Add(line, 0, wxEXPAND | wxALL, FromDIP(3));
        return line;
    };
    rateRow(atrophy, "LTW gain rate", 122, dendrite.ltwRate, dendrite.ltwRateCheck, key("ltw_rate"));
    atrophy->AddSpacer(FromDIP(5));
    // The LTW gain rate has no condition of its own, hence the null rule button. The strength rows
    // pass their "If..." button here.
    dendrite.ltwRateCheck->Bind(wxEVT_CHECKBOX, [this, &dendrite](wxCommandEvent&)
                                { EnableRate(dendrite.ltwRateCheck, dendrite.ltwRate, nullptr); });
    sizer->Add(atrophy, 0, wxEXPAND | wxALL, FromDIP(5));

    // Six ids are set aside per type: offsets 0 and 1 for susceptibility and reinforcement, 2 and
    // 3 for the gain and lose conditions, 4 and 5 for back and forward propagation. For type 1 the
    // base is 1026, so its lose button is 1029. A seventh rule per type would need a wider step.
    const int base = 1020 + 6 * type;
    // The parent is an argument because the row sits on a page of the inner notebook for DNA2, but
    // directly on the tab for DNA1. In wxWidgets a control has to be a child of the window whose
    // sizer lays it out.
    const auto ruleRow = [&](wxWindow* parent, wxSizer* parentSizer, int offset, const wxString& label,
                             const char* tail, int border)
    {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        auto* button = new wxButton(parent, base + offset, label);
        button->SetMinSize(wxSize(FromDIP(120), -1));
        auto* text =
            new wxTextCtrl(parent, wxID_ANY, "<undefined>", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        fieldControls[key(tail)] = text;
        GeneValueTooltips::SetFromField({text}, gene, key(tail));
        if (!context.IsBatch())
            GeneValueTooltips::SetFromField({button}, gene, key(tail));
        button->Bind(wxEVT_BUTTON, &BrainLobeDialog::OnEditC1C2Rule, this);
        line->Add(button, 0, wxRIGHT, FromDIP(5));
        line->Add(text, 1, wxEXPAND);
        parentSizer->Add(line, 0, wxEXPAND | wxALL, FromDIP(border));
    };
    // DNA2 has four such rules and shares them out between two pages of an inner notebook; DNA1
    // has two, which fit into one untitled box. Ids and keys of the first two rules are the same
    // in both cases.
    if (dna2)
    {
        auto* rules = new wxNotebook(page, wxID_ANY);
        auto* first = new wxPanel(rules);
        auto* firstSizer = new wxBoxSizer(wxVERTICAL);
        ruleRow(first, firstSizer, 0, "Susceptibility...", "sus_rule", 5);
        ruleRow(first, firstSizer, 1, "Reinforcement...", "reinforce_rule", 5);
        first->SetSizer(firstSizer);
        rules->AddPage(first, "Susceptibility / Reinforcement");
        auto* second = new wxPanel(rules);
        auto* secondSizer = new wxBoxSizer(wxVERTICAL);
        ruleRow(second, secondSizer, 4, "Back prop...", "charge_back_prop_rule", 5);
        ruleRow(second, secondSizer, 5, "Forward prop...", "charge_forward_prop_rule", 5);
        second->SetSizer(secondSizer);
        rules->AddPage(second, "Back / Forward Propagation");
        sizer->Add(rules, 0, wxEXPAND | wxALL, FromDIP(5));
    }
    else
    {
        auto* rules = Box(page, wxEmptyString);
        ruleRow(page, rules, 0, "Susceptibility...", "sus_rule", 3);
        ruleRow(page, rules, 1, "Reinforcement...", "reinforce_rule", 3);
        sizer->Add(rules, 0, wxEXPAND | wxALL, FromDIP(5));
    }

    auto* strength = Box(page, "Strength Adjustment");
    const auto strengthRow = [&](const wxString& label, SliderControlUtils::SliderWithTextBox& row,
                                 wxCheckBox*& check, wxButton*& button, int offset, const char* tail)
    {
        // The rate and its condition are separate fields: "den0_gain_strength" holds the number
        // and "den0_gain_strength_rule" the rule. Both names come from the one tail, and they must
        // match the entries in the keys list above.
        wxSizer* line = rateRow(strength, label, 80, row, check, key(tail));
        button = new wxButton(page, base + offset, "If...");
        button->Disable();
        if (!context.IsBatch())
            GeneValueTooltips::SetFromField({button}, gene, key(tail) + "_rule");
        button->Bind(wxEVT_BUTTON, &BrainLobeDialog::OnEditC1C2Rule, this);
        auto* text =
            new wxTextCtrl(page, wxID_ANY, "<undefined>", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        fieldControls[key(tail) + "_rule"] = text;
        GeneValueTooltips::SetFromField({text}, gene, key(tail) + "_rule");
        line->Add(button, 0, wxRIGHT, FromDIP(5));
        line->Add(text, 1, wxEXPAND | wxRIGHT, FromDIP(5));
        line->Add(new wxStaticText(page, wxID_ANY, "> 0"), 0, wxALIGN_CENTER_VERTICAL);
        // Plain copies of the pointers go into the handler. They are taken after the controls were
        // created, since check and button are the caller's members and are filled in just above.
        // Ticking the box enables the rate and the "If..." button together.
        wxCheckBox* box = check;
        SliderControlUtils::SliderWithTextBox* record = &row;
        wxButton* ruleButton = button;
        check->Bind(wxEVT_CHECKBOX, [this, box, record, ruleButton](wxCommandEvent&)
                    { EnableRate(box, *record, ruleButton); });
    };
    strengthRow("Gain every", dendrite.gainStrength, dendrite.gainCheck, dendrite.gainRuleButton, 2,
                "gain_strength");
    strengthRow("Lose every", dendrite.loseStrength, dendrite.loseCheck, dendrite.loseRuleButton, 3,
                "lose_strength");
    sizer->Add(strength, 0, wxEXPAND | wxALL, FromDIP(5));
    page->SetSizer(sizer);
    notebook->AddPage(page, wxString::Format("D%d dynamics", type));
}

void BrainLobeDialog::CreateGeneralTab()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const Gene* gene = GetGene();
    // The lobe ID is missing from this list on purpose of the layout below: a batch has the ID
    // controls disabled, so it cannot be ticked for writing either.
    generalPanel = CreateSelectionPanel(
        page, sizer, 7, {"x_position", "y_position", "width", "height", "red", "green", "blue"});

    auto* definition = Box(page, "Definition", wxHORIZONTAL);
    wxArrayString tokens;
    for (const std::string& token : BrainLobeRules::StandardLobeTokens())
        tokens.push_back(token);
    // "Custom..." comes after the standard tokens, so it is the last entry however many tokens
    // there are. The free text box is limited to four characters and stays hidden at first;
    // OnLobeIdChoice handles a change of the choice.
    tokens.push_back("Custom...");
    lobeIdChoice = ChoiceControlUtils::CreateChoiceControl(page, 999, tokens, 0);
    lobeIdChoice->SetMinSize(wxSize(FromDIP(100), -1));
    customLobeId = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(60, -1)),
                                  0, wxDefaultValidator, "customLobeId");
    customLobeId->SetMaxLength(4);
    customLobeId->Hide();
    lobeIdDescription = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       FromDIP(wxSize(150, -1)), wxTE_READONLY | wxTE_CENTRE);
    definition->Add(new wxStaticText(page, wxID_ANY, Label("lobe_id")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                    FromDIP(5));
    definition->Add(lobeIdChoice, 0, wxALL, FromDIP(5));
    definition->Add(customLobeId, 0, wxALL, FromDIP(5));
    definition->AddSpacer(FromDIP(20));
    definition->Add(lobeIdDescription, 0, wxALL, FromDIP(5));
    sizer->Add(definition, 0, wxEXPAND | wxALL, FromDIP(5));
    if (context.IsBatch())
    {
        lobeIdChoice->Disable();
        customLobeId->Disable();
        lobeIdChoice->SetToolTip("Each lobe keeps its own ID in a batch edit");
    }
    else
        GeneValueTooltips::SetFromField({lobeIdChoice, customLobeId, lobeIdDescription}, gene, "lobe_id");
    lobeIdChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnLobeIdChoice(); });
    lobeIdChoice->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnLobeIdChoice(); });

    auto* columns = new wxGridSizer(1, 2, 0, FromDIP(10));
    columns->Add(CreatePositionAndSize(page, 65535, 0, 255), 0, wxEXPAND);
    auto* colour = Box(page, "Color");
    const auto colourRow =
        [&](const std::string& key, SliderControlUtils::SliderWithTextBox& row, int sliderId)
    {
        // The three rows share one hook, because the swatch mixes red, green and blue and has to
        // be redrawn when one of them changes.
        row.onChange = [this] { UpdateColourSwatch(); };
        colour->Add(SliderControlUtils::CreateSliderWithTextBox(
                        page, GetFieldLabel(ClassName, key), sliderId, sliderId + 1, 0, 255, 128, row,
                        SliderControlUtils::FormatType::Integer, FromDIP(wxSize(150, -1)),
                        FromDIP(wxSize(60, -1)), FromDIP(40), SliderControlUtils::LabelPosition::Left,
                        wxSL_HORIZONTAL),
                    0, wxEXPAND | wxALL, FromDIP(2));
    };
    // Each row uses two ids in succession, slider then text box: 1004 and 1005, 1006 and 1007,
    // 1008 and 1009. The swatch continues with 1010.
    colourRow("red", red, 1004);
    colourRow("green", green, 1006);
    colourRow("blue", blue, 1008);
    colourSwatch = new wxPanel(page, 1010, wxDefaultPosition, wxSize(-1, FromDIP(15)));
    // This grey matches the 128 at which the three sliders start, so swatch and sliders agree
    // before a gene is loaded.
    colourSwatch->SetBackgroundColour(wxColour(128, 128, 128));
    colourSwatch->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { OnColourSwatchClick(); });
    colour->Add(colourSwatch, 0, wxEXPAND | wxALL, FromDIP(5));
    GeneValueTooltips::SetFromField({red.slider, red.textBox}, gene, "red");
    GeneValueTooltips::SetFromField({green.slider, green.textBox}, gene, "green");
    GeneValueTooltips::SetFromField({blue.slider, blue.textBox, colourSwatch}, gene, "blue");
    columns->Add(colour, 0, wxEXPAND);
    sizer->Add(columns, 0, wxEXPAND | wxALL, FromDIP(5));
    page->SetSizer(sizer);
    notebook->AddPage(page, "General");
}

void BrainLobeDialog::CreateProcessingTab()
{
    // The registry lookup and the tissue control below need a gene. Without one the tab is left
    // out of the notebook altogether, and its members stay null.
    const Gene* gene = GetGene();
    if (!gene)
        return;
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    processingPanel = CreateSelectionPanel(page, sizer, 2, {"tissue", "init_rule_runs_always"});

    auto* processing = Box(page, "Processing", wxHORIZONTAL);
    const Genome* genome = GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    const GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    // With a known game version the field definition is taken from that game's list, otherwise
    // from the general one. If neither holds "tissue", the loop ends without making a control and
    // tissueControl stays null, which RegisterFieldSelectionControls copes with.
    for (const GeneFieldDefinition& field :
         version ? registry.GetFieldsForGame(gene, version) : registry.GetFields(gene))
    {
        if (field.key != "tissue")
            continue;
        tissueControl = CreateControlForField(page, field, gene, nullptr);
        tissueControl->SetMinSize(wxSize(FromDIP(60), -1));
        fieldControls["tissue"] = tissueControl;
        processing->Add(new wxStaticText(page, wxID_ANY, Label("tissue")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                        FromDIP(5));
        processing->AddSpacer(FromDIP(10));
        processing->Add(tissueControl, 0, wxALL, FromDIP(5));
        break;
    }
    sizer->Add(processing, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* schedule = Box(page, "Update Sequence");
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    updateTimeCheck = new wxCheckBox(page, 1012, GetFieldLabel(ClassName, "update_enabled"));
    updateTimeCheck->SetValue(true);
    initAlwaysCheck = new wxCheckBox(page, 1011, GetFieldLabel(ClassName, "init_rule_runs_always"));
    first->Add(updateTimeCheck, 0, wxALIGN_CENTER_VERTICAL);
    first->AddStretchSpacer();
    first->Add(initAlwaysCheck, 0, wxALIGN_CENTER_VERTICAL);
    schedule->Add(first, 0, wxEXPAND | wxALL, FromDIP(5));
    schedule->AddSpacer(FromDIP(15));
    // These texts are fallbacks. A registry entry replaces the one of its own mode, so if the
    // registry names modes 0 and 1 but not 2, the last button still reads "Just after".
    std::array<wxString, 3> placements{"Just before", "With", "Just after"};
    if (const GeneFieldDefinition* field = registry.FindField(ClassName, "relative_update_time"))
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
        // The ids run from 1013 to 1015 in step with the mode, and the index in placementRadios is
        // the mode as well, so the order of the buttons must not change by itself.
        placementRadios[mode] = new wxRadioButton(page, 1013 + mode, placements[mode], wxDefaultPosition,
                                                  wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
        radios->Add(placementRadios[mode], 0, wxRIGHT, FromDIP(20));
    }
    placementRadios[1]->SetValue(true);
    schedule->Add(radios, 0, wxALL, FromDIP(5));
    anchorChoice = ChoiceControlUtils::CreateLongListControl(page, 1016);
    schedule->Add(anchorChoice, 0, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(schedule, 0, wxEXPAND | wxALL, FromDIP(5));
    // Comes after the controls exist, because it fills the anchor list created just above.
    FillUpdateAnchorChoice();

    GeneValueTooltips::SetFromField({initAlwaysCheck}, gene, "init_rule_runs_always");
    GeneValueTooltips::SetFromField({placementRadios[0], placementRadios[1], placementRadios[2]}, gene,
                                    "relative_update_time");
    GeneValueTooltips::SetFromField({anchorChoice}, gene, "update_at_time");
    updateTimeCheck->Bind(wxEVT_CHECKBOX,
                          [this](wxCommandEvent&)
                          {
                              // A lobe that takes no part in the update has no place in the
                              // sequence, so clearing the box greys out the placement and its
                              // anchor. Their values are kept and come back into use when the box
                              // is ticked again.
                              for (wxRadioButton* radio : placementRadios)
                                  radio->Enable(updateTimeCheck->GetValue());
                              anchorChoice->Enable(updateTimeCheck->GetValue());
                          });
    // The whole schedule is locked in a batch. Disabling the check box matters most: a click on it
    // would otherwise enable the radio buttons and the anchor again through the handler above.
    // initAlwaysCheck is left out, as it is a field that a batch may write.
    if (context.IsBatch())
    {
        updateTimeCheck->Disable();
        updateTimeCheck->SetToolTip("Update sequence cannot be batch edited");
        for (wxRadioButton* radio : placementRadios)
            radio->Disable();
        anchorChoice->Disable();
    }
    else
        GeneValueTooltips::SetFromField({updateTimeCheck}, gene, "update_enabled");
    page->SetSizer(sizer);
    notebook->AddPage(page, "Processing");
}

// Makes either of the two DNA3 rule pages. The flag selects everything that differs: the record to
// fill, the button id (1017 or 1018) and the gene field. The page is built first and bound to its
// field second, since SetUpRulePage works on the controls in the record.
void BrainLobeDialog::CreateRulePage(const wxString& title, bool initialise)
{
    SVRuleUtils::RulePageControls& page = initialise ? initRulePage : updateRulePage;
    SVRuleUtils::CreateRulePage(notebook, title, page, initialise, initialise ? 1017 : 1018);
    const std::string key = initialise ? "sv_initialize_neuron" : "sv_update_neuron";
    SVRuleUtils::SetUpRulePage(page, GetGene(), key, context.IsBatch());
    // The record may come back without an edit button, so it is checked before binding.
    if (page.editRuleButton)
        page.editRuleButton->Bind(wxEVT_BUTTON, &BrainLobeDialog::OnEditRule, this);
}

// Hands the controls to the selection panels, so that a control can be used once its field is
// ticked. It reads the members the tabs have filled, so it has to run after the last tab was made.
// It names the controls of both layouts; in the DNA3 layout, for example, cellBodyPanel and the
// dendrite panels are null and their rows are passed over.
void BrainLobeDialog::RegisterFieldSelectionControls()
{
    const auto enter = [](FieldSelectionPanel* panel, const std::string& key, wxWindow* control)
    {
        // The null check has to come before Disable. Outside a batch edit of selected fields the
        // panels are null, and the controls must then stay as they are instead of being locked
        // with no list to unlock them.
        if (!panel || !control)
            return;
        panel->AddFieldControl(key, control);
        control->Disable();
    };
    const auto enterRow = [&](FieldSelectionPanel* panel, const std::string& key,
                              const SliderControlUtils::SliderWithTextBox& row)
    {
        enter(panel, key, row.slider);
        enter(panel, key, row.textBox);
    };
    // The spins are entered by name because CreatePositionAndSize does not put them into
    // fieldControls. The same goes for the colour rows and the init check box.
    enter(generalPanel, "x_position", xSpin);
    enter(generalPanel, "y_position", ySpin);
    enter(generalPanel, "width", widthSpin);
    enter(generalPanel, "height", heightSpin);
    enterRow(generalPanel, "red", red);
    enterRow(generalPanel, "green", green);
    enterRow(generalPanel, "blue", blue);
    enter(processingPanel, "tissue", tissueControl);
    enter(processingPanel, "init_rule_runs_always", initAlwaysCheck);
    for (const auto& [key, control] : fieldControls)
    {
        // Some keys name a control rather than a field, such as den0_gain_strength_checkbox or
        // den0_relax_sus_time_label. They are normalised first, because both the choice of panel
        // and the entry in it go by field key.
        const std::string field = BrainLobeRules::NormaliseSelectionKey(key);
        enter(PanelFor(BrainLobeRules::PanelForFieldKey(field)), field, control);
    }
    // fieldControls holds just the slider of a row, so the rows are entered here once more to
    // bring in their text boxes. Otherwise the text box would stay editable while its field is not
    // ticked.
    enterRow(cellBodyPanel, "celltype_threshold", threshold);
    enterRow(cellBodyPanel, "celltype_leakage", leakage);
    enterRow(cellBodyPanel, "celltype_rest_state", restState);
    enterRow(cellBodyPanel, "celltype_attenuation", attenuation);
    for (int type = 0; type < 2; ++type)
    {
        Dendrite& dendrite = dendrites[type];
        const std::string prefix = "den" + std::to_string(type) + "_";
        enterRow(dendrite.growthPanel, prefix + "fanwidth", dendrite.fanout);
        enterRow(dendrite.growthPanel, prefix + "initial_ltw_min", dendrite.ltwMin);
        enterRow(dendrite.growthPanel, prefix + "initial_ltw_max", dendrite.ltwMax);
        enterRow(dendrite.growthPanel, prefix + "initial_strength_min", dendrite.strengthMin);
        enterRow(dendrite.growthPanel, prefix + "initial_strength_max", dendrite.strengthMax);
        // One key covers the seven wiring boxes, so they are released together. In a DNA1 dialog
        // the array holds null pointers, which enter skips.
        for (wxCheckBox* box : dendrite.wiring)
            enter(dendrite.growthPanel, prefix + "wiring_flags", box);
        enterRow(dendrite.dynamicsPanel, prefix + "relax_sus", dendrite.relaxSus);
        enterRow(dendrite.dynamicsPanel, prefix + "relax_stw", dendrite.relaxStw);
        enterRow(dendrite.dynamicsPanel, prefix + "ltw_rate", dendrite.ltwRate);
        enterRow(dendrite.dynamicsPanel, prefix + "gain_strength", dendrite.gainStrength);
        enterRow(dendrite.dynamicsPanel, prefix + "lose_strength", dendrite.loseStrength);
    }
}
