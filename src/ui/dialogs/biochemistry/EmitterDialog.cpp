/*
 * Shows an emitter gene in a dialog and writes the edited values back to it, or to other genes
 * handed in by a batch. The constructor builds the controls first and only then binds the slider
 * handlers, since these need the finished rows. Values travel from the gene into the controls in
 * LoadFromGene and back in SaveToGene, with gain and threshold kept as fractions in the gene but
 * as positions 0 to 255 on the sliders. The same field keys tie the controls to the batch
 * selection and decide which values a save may touch, so a key must be spelled alike in all these
 * places.
 */
#include "ui/dialogs/biochemistry/EmitterDialog.h"

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "model/Genome.h"
#include "model/genes/EmitterGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/PageHost.h"
#include "ui/SettingsView.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/BiochemistryValues.h"

namespace
{

// Class name under which the field labels of this gene are looked up.
constexpr char ClassName[] = "EmitterGene";
// The three flag bits are independent and combine by addition: 5 is clear source plus inverted
// signal on an analogue emitter, and 6 is digital plus inverted.
constexpr std::uint8_t ClearBit = 1;
constexpr std::uint8_t DigitalBit = 2;
constexpr std::uint8_t InvertBit = 4;

// Gives the field definitions for the gene's own game version when its genome has one, and
// otherwise the general list. A null gene also ends up at the general list. Initialize comes
// before either lookup.
std::vector<GeneFieldDefinition> FieldsOf(const Gene* gene)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const Genome* genome = gene ? gene->GetGenome() : nullptr;
    if (genome && genome->GetGameVersion())
        return registry.GetFieldsForGame(gene, genome->GetGameVersion());
    return registry.GetFields(gene);
}

} // namespace

// BuildDialog is called here and not left to the base constructor, because virtual calls made
// while the base is being constructed would not reach the overrides of this class.
EmitterDialog::EmitterDialog(DialogContext context)
    : BiochemistryGeneDialog(std::move(context), GetGeneTypeInfo<EmitterGene>()),
      attachment(*this, EmitterAttachment())
{
    rateRow.maxValue = 255;
    thresholdRow.maxValue = 255;
    gainRow.maxValue = 255;
    BuildDialog();
    attachment.BindHandlers();
    // The text box of a row is written first; the status text follows each move of the slider.
    const auto follow = [this](wxSlider* slider, std::string (*format)(int))
    {
        // The formatter is captured by value along with this, so the handler stays valid after the
        // constructor's local lambda is gone.
        slider->Bind(wxEVT_SLIDER,
                     [this, format](wxCommandEvent& event)
                     {
                         // Skip lets the slider's other handlers receive the event too; without it
                         // the search for handlers would stop here.
                         event.Skip();
                         ShowStatus(format(event.GetInt()));
                     });
    };
    follow(gainRow.slider, FormatGainStatus);
    follow(rateRow.slider, FormatRateStatus);
    follow(thresholdRow.slider, FormatThresholdStatus);
    // Fixes the largest width at the width just built, while -1 leaves the height unlimited.
    SetMaxSize(wxSize(GetSize().GetWidth(), -1));
}

// Writes to status bar field 1, which is the second one because fields count from zero. If the
// parent is not a frame, or has no status bar, the text is dropped silently.
void EmitterDialog::ShowStatus(const std::string& text)
{
    auto* frame = dynamic_cast<wxFrame*>(GetParent());
    if (frame && frame->GetStatusBar())
        frame->GetStatusBar()->SetStatusText(wxString::FromUTF8(text), 1);
}

// Builds the controls from top to bottom, then attaches tooltips, and registers the controls under
// their field keys last, when the pointers are set.
void EmitterDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    GeneFieldRegistry::Instance().Initialize();
    const Gene* gene = GetGene();
    const int border = FromDIP(4);
    // Location and emitter type are compound entries: one choice covers organ, tissue and locus,
    // and another covers both radio buttons. The remaining keys each stand for a single gene
    // field.
    AddFieldSelection(parent, mainSizer, 3,
                      {{"location", "Location (Organ, Tissue, Locus)"},
                       {"emitter_type", "Emitter Type (Analogue/Digital)"}},
                      {"chemical", "threshold", "rate", "gain", "clear_source", "invert_signal"});

    GeneHeaderUtils::BindOrganClickHandler(header, context);
    mainSizer->Add(attachment.Create(parent, !context.IsBatch()), 0, wxEXPAND | wxALL, border);

    auto* type = new wxStaticBoxSizer(wxVERTICAL, parent, "Emitter Type");
    // wxRB_GROUP opens a new radio group, and the digital button joins it by being created next
    // without that style. Another radio button created between them would become part of the
    // group.
    analogue = new wxRadioButton(type->GetStaticBox(), wxID_ANY, GetFieldLabel(ClassName, "analogue_mode"),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    analogue->SetValue(true);
    type->Add(analogue, 0, wxALL, FromDIP(2));
    digital = new wxRadioButton(type->GetStaticBox(), wxID_ANY, GetFieldLabel(ClassName, "digital_mode"));
    type->Add(digital, 0, wxALL, FromDIP(2));
    mainSizer->Add(type, 0, wxEXPAND | wxALL, border);

    auto* chemistry = new wxStaticBoxSizer(wxVERTICAL, parent, "Chemical Information");
    wxWindow* box = chemistry->GetStaticBox();
    // Searches for the chemical field because its definition supplies both the label text and the
    // kind of control. The loop stops at the first match, so one row at most is added.
    for (const GeneFieldDefinition& field : FieldsOf(gene))
    {
        if (field.key != "chemical")
            continue;
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(box, wxID_ANY, EnsureTrailingColon(wxString::FromUTF8(field.displayName)),
                                  wxDefaultPosition, FromDIP(wxSize(90, -1))),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(2));
        chemicalPicker = CreateControlForField(box, field, gene, GetDialogCache());
        // A null picker leaves the row with its label only; FieldControls and SaveToGene test for
        // that case.
        if (chemicalPicker)
        {
            chemicalPicker->SetId(ChemicalId);
            row->Add(chemicalPicker, 1, wxALL, FromDIP(2));
        }
        chemistry->Add(row, 0, wxEXPAND | wxALL, FromDIP(2));
        break;
    }
    // Adds one labelled slider with its text box to the chemistry box. The upper end is fixed at
    // 255 for all three rows, so only the minimum, start value and number format vary.
    const auto addSlider = [&](const char* key, int sliderId, int textId, int minimum, int value,
                               SliderControlUtils::SliderWithTextBox& row, SliderFormat format)
    {
        chemistry->Add(SliderControlUtils::CreateSliderWithTextBox(
                           box, EnsureTrailingColon(GetFieldLabel(ClassName, key)), sliderId, textId, minimum,
                           255, value, row, format, FromDIP(wxSize(250, -1)), FromDIP(wxSize(70, -1)), 90),
                       0, wxEXPAND | wxALL, FromDIP(2));
    };
    // Rate starts at 1 because 0 lies outside its slider. Gain starts at 255, which saves as 255 /
    // 255 = 1.0, and threshold at 0, which saves as 0.0.
    addSlider("rate", RateSliderId, RateTextId, 1, 1, rateRow, SliderFormat::Integer);
    addSlider("gain", GainSliderId, GainTextId, 0, 255, gainRow, SliderFormat::UnsignedByteFloat);
    addSlider("threshold", ThresholdSliderId, ThresholdTextId, 0, 0, thresholdRow,
              SliderFormat::UnsignedByteFloat);
    clearSource = new wxCheckBox(box, wxID_ANY, GetFieldLabel(ClassName, "clear_source"));
    chemistry->Add(clearSource, 0, wxALL, FromDIP(2));
    const SettingsView* settings = ContainingSettings(this);
    // The caption follows the byte or fraction display setting as it stands when the dialog is
    // built. Without settings the fraction wording is used.
    invert =
        new wxCheckBox(box, wxID_ANY,
                       settings && settings->displayBytesInsteadOfFloats ? "Invert input signal (s = 255 - s)"
                                                                         : "Invert input signal (s = 1 - s)");
    chemistry->Add(invert, 0, wxALL, FromDIP(2));
    mainSizer->Add(chemistry, 0, wxEXPAND | wxALL, border);

    GeneValueTooltips::SetFromField({attachment.GetOrganChoice()}, gene, "organ");
    GeneValueTooltips::SetFromField({attachment.GetAffectsText()}, gene, "affects");
    GeneValueTooltips::SetFromField({analogue}, gene, "analogue_mode");
    GeneValueTooltips::SetFromField({digital}, gene, "digital_mode");
    GeneValueTooltips::SetFromField({rateRow.slider, rateRow.textBox}, gene, "rate");
    GeneValueTooltips::SetFromField({gainRow.slider, gainRow.textBox}, gene, "gain");
    GeneValueTooltips::SetFromField({thresholdRow.slider, thresholdRow.textBox}, gene, "threshold");
    GeneValueTooltips::SetFromField({clearSource}, gene, "clear_source");
    GeneValueTooltips::SetFromField({invert}, gene, "invert_signal");

    attachment.FillOrgans();
    for (wxWindow* control : attachment.GetLocationControls())
        AddFieldControl("location", control);
    AddFieldControl("chemical", chemicalPicker);
    // Slider and text box of a row are registered under one key, as they are two views of the same
    // value.
    for (auto [key, row] :
         {std::pair{"threshold", &thresholdRow}, std::pair{"rate", &rateRow}, std::pair{"gain", &gainRow}})
    {
        AddFieldControl(key, row->slider);
        AddFieldControl(key, row->textBox);
    }
    AddFieldControl("emitter_type", analogue);
    AddFieldControl("emitter_type", digital);
    AddFieldControl("clear_source", clearSource);
    AddFieldControl("invert_signal", invert);
}

// Collects the controls that hold gene values, starting with the location controls. Null entries
// are left out, so callers can use each pointer directly.
std::vector<wxWindow*> EmitterDialog::FieldControls() const
{
    std::vector<wxWindow*> controls = attachment.GetLocationControls();
    // The casts give the list one element type, which the compiler needs to deduce the initializer
    // list.
    for (wxWindow* control : {chemicalPicker, static_cast<wxWindow*>(thresholdRow.slider),
                              static_cast<wxWindow*>(thresholdRow.textBox),
                              static_cast<wxWindow*>(rateRow.slider), static_cast<wxWindow*>(rateRow.textBox),
                              static_cast<wxWindow*>(gainRow.slider), static_cast<wxWindow*>(gainRow.textBox),
                              static_cast<wxWindow*>(analogue), static_cast<wxWindow*>(digital),
                              static_cast<wxWindow*>(clearSource), static_cast<wxWindow*>(invert)})
        if (control)
            controls.push_back(control);
    return controls;
}

// Fills the controls in one of two ways: with neutral values when a batch writes selected fields
// only, or with the gene's own values otherwise.
void EmitterDialog::LoadFromGene()
{
    const auto* gene = static_cast<const EmitterGene*>(GetGene());
    if (!gene)
        return;
    // No single gene's values are shown in this mode. The controls get the same start values as in
    // CreateControls and are disabled, and the return keeps the gene's data from overwriting them.
    if (context.IsBatch() && context.selectedFieldsOnly)
    {
        attachment.Reset();
        SetChemicalSelection(chemicalPicker, 0);
        SliderControlUtils::SetSliderPosition(thresholdRow, 0);
        SliderControlUtils::SetSliderPosition(rateRow, 1);
        SliderControlUtils::SetSliderPosition(gainRow, 255);
        analogue->SetValue(true);
        clearSource->SetValue(false);
        invert->SetValue(false);
        for (wxWindow* control : FieldControls())
            control->Disable();
        return;
    }
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    attachment.Load(gene->GetOrgan(), gene->GetTissue(), gene->GetLocus());
    SetChemicalSelection(chemicalPicker, gene->GetChemical());
    // Rate is already a byte and goes to the slider unchanged, whereas threshold and gain are
    // fractions that must be converted to positions first.
    SliderControlUtils::SetSliderPosition(rateRow, gene->GetRate());
    SliderControlUtils::SetSliderPosition(thresholdRow, FractionToSliderPosition(gene->GetThreshold()));
    SliderControlUtils::SetSliderPosition(gainRow, FractionToSliderPosition(gene->GetGain()));
    // Exactly one radio button is set to true and the group clears the other. Setting a button to
    // false would not select its partner.
    const std::uint8_t flags = gene->GetEmitterFlags();
    clearSource->SetValue((flags & ClearBit) != 0);
    (flags & DigitalBit) != 0 ? digital->SetValue(true) : analogue->SetValue(true);
    invert->SetValue((flags & InvertBit) != 0);
}

// A null target means the dialog's own gene, whose header and name are saved as well. With a
// target, only the fields allowed by WritesField and the flags are written. The cast is unchecked,
// so the target must be an EmitterGene.
void EmitterDialog::SaveToGene(Gene* target)
{
    auto* gene = static_cast<EmitterGene*>(target ? target : GetGene());
    if (!gene)
        return;
    if (!target)
        SaveHeaderAndName(gene);
    // Organ, tissue and locus are written together, since they are chosen as one place and share
    // one key.
    if (WritesField("location"))
    {
        const AttachmentBox::Place place = attachment.Save();
        gene->SetOrgan(place.organ);
        gene->SetTissue(place.tissue);
        gene->SetLocus(place.locus);
    }
    if (WritesField("chemical") && chemicalPicker)
    {
        // The definition is looked up for the gene being written, whose genome may have another
        // game version than the gene the dialog was built from.
        for (const GeneFieldDefinition& field : FieldsOf(gene))
            if (field.key == "chemical")
            {
                SaveControlToGene(chemicalPicker, field, gene);
                break;
            }
    }
    if (WritesField("rate"))
        gene->SetRate(static_cast<std::uint8_t>(rateRow.slider->GetValue()));
    // Turns the position back into a fraction: 51 becomes 51 / 255 = 0.2. The float divisor
    // matters, as an integer division would give 0 for positions below 255.
    if (WritesField("threshold"))
        gene->SetThreshold(static_cast<float>(thresholdRow.slider->GetValue()) / 255.0f);
    if (WritesField("gain"))
        gene->SetGain(static_cast<float>(gainRow.slider->GetValue()) / 255.0f);
    const bool clear = clearSource->GetValue();
    const bool inverted = invert->GetValue();
    std::uint8_t flags = gene->GetEmitterFlags();
    // Outside a selected-fields batch all three flag controls count, so the flags are composed in
    // one step and the per-field code below is skipped.
    if (!context.IsBatch() || !context.selectedFieldsOnly)
    {
        gene->SetEmitterFlags(ComposeEmitterFlags(flags, clear, digital->GetValue(), inverted));
        return;
    }
    if (!fieldSelection)
        return;
    // Each bit changes only if its field was chosen. With flags 5 and only emitter_type chosen as
    // digital, the result is 7: bits 1 and 4 stay as the target gene had them.
    if (WritesField("clear_source"))
        flags = WithFlagBit(flags, ClearBit, clear);
    if (WritesField("emitter_type"))
        flags = WithFlagBit(flags, DigitalBit, digital->GetValue());
    if (WritesField("invert_signal"))
        flags = WithFlagBit(flags, InvertBit, inverted);
    gene->SetEmitterFlags(flags);
}

// Discards what the controls show and loads the gene again. The attachment lists are forgotten
// first, so that the place is loaded after the old lists are gone; both steps run under
// RunShowingErrors.
void EmitterDialog::ReloadFromGene()
{
    RunShowingErrors(
        [this]
        {
            attachment.ForgetLists();
            LoadFromGene();
        });
}

// Extends the base update with the two texts that depend on the context: the description of what
// the location affects, and the organ label if the header has one.
void EmitterDialog::UpdateTitle()
{
    BiochemistryGeneDialog::UpdateTitle();
    attachment.UpdateAffectsText();
    if (header.organText)
        header.organText->SetLabel(context.organText);
}
