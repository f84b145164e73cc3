#include "ui/dialogs/biochemistry/ReceptorDialog.h"

#include <any>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "model/genes/ReceptorGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/BiochemistryValues.h"

namespace
{

constexpr char ClassName[] = "ReceptorGene";
constexpr std::uint8_t ReducesBit = 1;
constexpr std::uint8_t DigitalBit = 2;

const GeneFieldDefinition* Field(const char* key)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return registry.FindField(ClassName, key);
}

template <typename Value> std::optional<Value> Read(const Gene& gene, const char* key)
{
    const GeneFieldDefinition* field = Field(key);
    if (!field || !field->getter)
        return std::nullopt;
    return std::any_cast<Value>(field->getter(&gene));
}

template <typename Value> void Write(Gene& gene, const char* key, Value value)
{
    const GeneFieldDefinition* field = Field(key);
    if (field && field->setter)
        field->setter(&gene, std::any(value));
}

} // namespace

ReceptorDialog::ReceptorDialog(DialogContext context)
    : BiochemistryGeneDialog(std::move(context), GetGeneTypeInfo<ReceptorGene>()),
      attachment(*this, ReceptorAttachment())
{
    thresholdRow.maxValue = 255;
    nominalRow.maxValue = 255;
    gainRow.maxValue = 255;
    BuildDialog();
    attachment.BindHandlers();
    SetMaxSize(wxSize(GetSize().GetWidth(), -1));
}

void ReceptorDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    GeneFieldRegistry::Instance().Initialize();
    const Gene* gene = GetGene();
    const int border = FromDIP(4);
    AddFieldSelection(parent, mainSizer, 3, {{"location", "Location (Organ, Tissue, Locus)"}},
                      {"chemical", "threshold", "nominal", "gain", "output_reduces", "digital_mode"});

    GeneHeaderUtils::BindOrganClickHandler(header, context);
    mainSizer->Add(attachment.Create(parent, !context.IsBatch()), 0, wxEXPAND | wxALL, border);

    auto* chemistry = new wxStaticBoxSizer(wxVERTICAL, parent, "Chemical Information");
    const wxSize labelSize = FromDIP(wxSize(90, -1));
    auto* chemicalRow = new wxBoxSizer(wxHORIZONTAL);
    chemicalRow->Add(new wxStaticText(parent, wxID_ANY,
                                      EnsureTrailingColon(GetFieldLabel(ClassName, "chemical")),
                                      wxDefaultPosition, labelSize),
                     0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(2));
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    const Genome* genome = gene->GetGenome();
    const std::vector<GeneFieldDefinition> fields =
        genome && genome->GetGameVersion() ? registry.GetFieldsForGame(gene, genome->GetGameVersion())
                                           : registry.GetFields(gene);
    for (const GeneFieldDefinition& field : fields)
    {
        if (field.key != "chemical")
            continue;
        chemicalPicker = CreateControlForField(parent, field, gene, GetDialogCache());
        if (chemicalPicker)
            chemicalRow->Add(chemicalPicker, 1, wxALL, FromDIP(2));
        break;
    }
    chemistry->Add(chemicalRow, 0, wxEXPAND | wxALL, FromDIP(2));
    const auto addSlider =
        [&](const char* key, int sliderId, int textId, int value, SliderControlUtils::SliderWithTextBox& row)
    {
        chemistry->Add(SliderControlUtils::CreateSliderWithTextBox(
                           parent, EnsureTrailingColon(GetFieldLabel(ClassName, key)), sliderId, textId, 0,
                           255, value, row, SliderFormat::UnsignedByteFloat, FromDIP(wxSize(250, -1)),
                           FromDIP(wxSize(70, -1)), 90),
                       0, wxEXPAND | wxALL, FromDIP(2));
    };
    addSlider("threshold", ThresholdSliderId, ThresholdTextId, 0, thresholdRow);
    addSlider("nominal", NominalSliderId, NominalTextId, 0, nominalRow);
    addSlider("gain", GainSliderId, GainTextId, 255, gainRow);
    outputReduces = new wxCheckBox(parent, wxID_ANY, GetFieldLabel(ClassName, "output_reduces"));
    chemistry->Add(outputReduces, 0, wxALL, FromDIP(2));
    digital = new wxCheckBox(parent, wxID_ANY, GetFieldLabel(ClassName, "digital_mode"));
    chemistry->Add(digital, 0, wxALL, FromDIP(2));
    mainSizer->Add(chemistry, 1, wxEXPAND | wxALL, border);

    GeneValueTooltips::SetFromField({attachment.GetOrganChoice()}, gene, "organ");
    GeneValueTooltips::SetFromField({attachment.GetAffectsText()}, gene, "affects");
    GeneValueTooltips::SetFromField({thresholdRow.slider, thresholdRow.textBox}, gene, "threshold");
    GeneValueTooltips::SetFromField({nominalRow.slider, nominalRow.textBox}, gene, "nominal");
    GeneValueTooltips::SetFromField({gainRow.slider, gainRow.textBox}, gene, "gain");
    GeneValueTooltips::SetFromField({outputReduces}, gene, "output_reduces");
    GeneValueTooltips::SetFromField({digital}, gene, "digital_mode");

    attachment.FillOrgans();
    for (wxWindow* control : attachment.GetLocationControls())
        AddFieldControl("location", control);
    AddFieldControl("chemical", chemicalPicker);
    for (auto [key, row] : {std::pair{"threshold", &thresholdRow}, std::pair{"nominal", &nominalRow},
                            std::pair{"gain", &gainRow}})
    {
        AddFieldControl(key, row->slider);
        AddFieldControl(key, row->textBox);
    }
    AddFieldControl("output_reduces", outputReduces);
    AddFieldControl("digital_mode", digital);
}

std::vector<wxWindow*> ReceptorDialog::FieldControls() const
{
    std::vector<wxWindow*> controls = attachment.GetLocationControls();
    for (wxWindow* control :
         {chemicalPicker, static_cast<wxWindow*>(thresholdRow.slider),
          static_cast<wxWindow*>(thresholdRow.textBox), static_cast<wxWindow*>(nominalRow.slider),
          static_cast<wxWindow*>(nominalRow.textBox), static_cast<wxWindow*>(gainRow.slider),
          static_cast<wxWindow*>(gainRow.textBox), static_cast<wxWindow*>(outputReduces),
          static_cast<wxWindow*>(digital)})
        if (control)
            controls.push_back(control);
    return controls;
}

void ReceptorDialog::LoadFromGene()
{
    const Gene* gene = GetGene();
    if (!gene)
        return;
    if (context.IsBatch() && context.selectedFieldsOnly)
    {
        attachment.Reset();
        SetChemicalSelection(chemicalPicker, 0);
        SliderControlUtils::SetSliderPosition(thresholdRow, 0);
        SliderControlUtils::SetSliderPosition(nominalRow, 0);
        SliderControlUtils::SetSliderPosition(gainRow, 255);
        outputReduces->SetValue(false);
        digital->SetValue(false);
        for (wxWindow* control : FieldControls())
            control->Disable();
        return;
    }
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    attachment.Load(Read<std::uint8_t>(*gene, "organ").value_or(0),
                    Read<std::uint8_t>(*gene, "tissue").value_or(0),
                    Read<std::uint8_t>(*gene, "locus").value_or(0));
    if (const auto chemical = Read<std::uint8_t>(*gene, "chemical"); chemical && chemicalPicker)
        SetChemicalSelection(chemicalPicker, *chemical);
    for (auto [key, row] : {std::pair{"threshold", &thresholdRow}, std::pair{"nominal", &nominalRow},
                            std::pair{"gain", &gainRow}})
        if (const auto value = Read<float>(*gene, key))
            SliderControlUtils::SetSliderPosition(*row, FractionToSliderPosition(*value));
    if (const auto flags = Read<std::uint8_t>(*gene, "flags"))
    {
        outputReduces->SetValue((*flags & ReducesBit) != 0);
        digital->SetValue((*flags & DigitalBit) != 0);
    }
}

void ReceptorDialog::SaveToGene(Gene* target)
{
    Gene* gene = target;
    if (!gene)
    {
        gene = GetGene();
        if (!gene)
            return;
        SaveHeaderAndName(gene);
    }
    if (WritesField("location"))
    {
        const AttachmentBox::Place place = attachment.Save();
        Write(*gene, "organ", place.organ);
        Write(*gene, "tissue", place.tissue);
        Write(*gene, "locus", place.locus);
    }
    if (WritesField("chemical") && chemicalPicker)
        Write(*gene, "chemical", static_cast<std::uint8_t>(GetChemicalSelection(chemicalPicker)));
    for (auto [key, row] : {std::pair{"threshold", &thresholdRow}, std::pair{"nominal", &nominalRow},
                            std::pair{"gain", &gainRow}})
        if (WritesField(key))
            Write(*gene, key, SliderPositionToFraction(row->slider->GetValue()));
    const std::uint8_t flags = Read<std::uint8_t>(*gene, "flags").value_or(0);
    if (!context.IsBatch() || !context.selectedFieldsOnly)
    {
        Write(*gene, "flags", ComposeReceptorFlags(flags, outputReduces->GetValue(), digital->GetValue()));
        return;
    }
    if (!fieldSelection)
        return;
    std::uint8_t selected = flags;
    if (WritesField("output_reduces"))
        selected = WithFlagBit(selected, ReducesBit, outputReduces->GetValue());
    if (WritesField("digital_mode"))
        selected = WithFlagBit(selected, DigitalBit, digital->GetValue());
    Write(*gene, "flags", selected);
}

void ReceptorDialog::ReloadFromGene()
{
    RunShowingErrors(
        [this]
        {
            attachment.ForgetLists();
            LoadFromGene();
        });
}

void ReceptorDialog::UpdateTitle()
{
    BiochemistryGeneDialog::UpdateTitle();
    attachment.UpdateAffectsText();
    if (header.organText)
        header.organText->SetLabel(context.organText);
}

void ReceptorDialog::RefreshContext()
{
    RunShowingErrors([this] { attachment.RefreshContext(); });
}
