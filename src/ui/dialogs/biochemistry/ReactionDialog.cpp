#include "ui/dialogs/biochemistry/ReactionDialog.h"

#include <any>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "model/RateDescriptions.h"
#include "model/genes/ReactionGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/Prompt.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/BiochemistryValues.h"

namespace
{

constexpr std::array<const char*, 4> ProportionKeys = {"reactant1_proportion", "reactant2_proportion",
                                                       "product1_proportion", "product2_proportion"};
constexpr std::array<const char*, 4> ChemicalKeys = {"reactant1_chemical", "reactant2_chemical",
                                                     "product1_chemical", "product2_chemical"};

std::array<std::uint8_t, 8> SlotBytes(const ReactionGene& gene)
{
    return {gene.GetReactant1Proportion(), gene.GetReactant1Chemical(),  gene.GetReactant2Proportion(),
            gene.GetReactant2Chemical(),   gene.GetProduct1Proportion(), gene.GetProduct1Chemical(),
            gene.GetProduct2Proportion(),  gene.GetProduct2Chemical()};
}

} // namespace

ReactionDialog::ReactionDialog(DialogContext context)
    : BiochemistryGeneDialog(std::move(context), GetGeneTypeInfo<ReactionGene>())
{
    rateRow.maxValue = 255;
    BuildDialog();
}

wxBoxSizer* ReactionDialog::CreateSlotRow(wxWindow* parent, std::size_t firstSlot, bool showEquals)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* equals = new wxStaticText(parent, wxID_ANY, "=");
    // Invisible in the reactants row, where it only keeps the two rows' columns in line.
    if (!showEquals)
        equals->SetForegroundColour(equals->GetBackgroundColour());
    row->Add(equals, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    for (std::size_t slot = firstSlot; slot < firstSlot + 2; ++slot)
    {
        if (slot != firstSlot)
            row->Add(new wxStaticText(parent, wxID_ANY, "+"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                     FromDIP(10));
        proportions[slot] =
            new wxTextCtrl(parent, wxID_ANY, "1", wxDefaultPosition, FromDIP(wxSize(40, -1)), wxTE_CENTRE);
        proportions[slot]->SetMaxLength(3);
        row->Add(proportions[slot], 0, wxRIGHT, FromDIP(5));
        chemicals[slot] = CreateChemicalComboBox(parent, wxID_ANY, 0, GetDialogCache());
        chemicals[slot]->SetMinSize(FromDIP(wxSize(140, -1)));
        row->Add(chemicals[slot], 1, slot == firstSlot ? wxEXPAND | wxRIGHT : wxEXPAND,
                 slot == firstSlot ? FromDIP(10) : 0);
    }
    return row;
}

void ReactionDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    GeneFieldRegistry::Instance().Initialize();
    const Gene* gene = GetGene();
    const int border = FromDIP(5);
    AddFieldSelection(parent, mainSizer, 3);
    GeneHeaderUtils::BindOrganClickHandler(header, context);

    auto* details = new wxStaticBoxSizer(wxVERTICAL, parent, "Reaction Details");
    wxWindow* detailsBox = details->GetStaticBox();
    details->Add(new wxStaticText(detailsBox, wxID_ANY,
                                  EnsureTrailingColon(GetFieldLabel("ReactionGene", "reactants"))),
                 0, wxALL, border);
    details->Add(CreateSlotRow(detailsBox, 0, false), 0, wxEXPAND | wxALL, border);
    details->Add(new wxStaticLine(detailsBox, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                 wxEXPAND | wxALL, border);
    details->Add(new wxStaticText(detailsBox, wxID_ANY,
                                  EnsureTrailingColon(GetFieldLabel("ReactionGene", "products"))),
                 0, wxALL, border);
    details->Add(CreateSlotRow(detailsBox, 2, true), 0, wxEXPAND | wxALL, border);
    mainSizer->Add(details, 0, wxEXPAND | wxALL, border);

    auto* rate = new wxStaticBoxSizer(wxVERTICAL, parent, "Reaction Rate");
    wxWindow* rateBox = rate->GetStaticBox();
    rateRow.onChange = [this] { UpdateRateDescription(); };
    rate->Add(SliderControlUtils::CreateSliderWithTextBox(
                  rateBox, EnsureTrailingColon(GetFieldLabel("ReactionGene", "rate")), RateSliderId,
                  RateTextId, 0, 255, 32, rateRow, SliderFormat::Integer, FromDIP(wxSize(280, -1)),
                  wxSize(60, -1), 70, SliderControlUtils::LabelPosition::Left,
                  wxSL_HORIZONTAL | wxSL_INVERSE),
              0, wxEXPAND | wxALL, border);
    const int generation = GetGeneration();
    auto* marks = new wxBoxSizer(wxHORIZONTAL);
    auto* labelColumn = new wxStaticText(rateBox, wxID_ANY, "");
    labelColumn->SetMinSize(FromDIP(wxSize(64, -1)));
    marks->Add(labelColumn, 0);
    marks->Add(new wxStaticText(rateBox, wxID_ANY, DescribeSlowScaleEnd(generation, 1)), 0);
    marks->AddSpacer(FromDIP(100));
    marks->Add(new wxStaticText(rateBox, wxID_ANY, "Fast"), 0);
    marks->AddStretchSpacer(1);
    marks->Add(new wxStaticText(rateBox, wxID_ANY, generation >= 3 ? "Fastest" : "Instant"), 0);
    auto* textColumn = new wxStaticText(rateBox, wxID_ANY, "");
    textColumn->SetMinSize(FromDIP(wxSize(76, -1)));
    marks->Add(textColumn, 0);
    rate->Add(marks, 0, wxEXPAND | wxALL, border);
    rateDescription = new wxStaticText(rateBox, wxID_ANY, "");
    rate->Add(rateDescription, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);
    mainSizer->Add(rate, 0, wxEXPAND | wxALL, border);

    for (std::size_t slot = 0; slot < 4; ++slot)
    {
        GeneValueTooltips::SetFromField({proportions[slot]}, gene, ProportionKeys[slot]);
        GeneValueTooltips::SetFromField({chemicals[slot]}, gene, ChemicalKeys[slot]);
    }
    GeneValueTooltips::SetFromField({rateRow.slider, rateRow.textBox}, gene, "rate");

    for (std::size_t slot = 0; slot < 4; ++slot)
    {
        AddFieldControl(ChemicalKeys[slot], chemicals[slot]);
        AddFieldControl(ProportionKeys[slot], proportions[slot]);
    }
    AddFieldControl("rate", rateRow.slider);
    AddFieldControl("rate", rateRow.textBox);
}

void ReactionDialog::LoadFromGene()
{
    const auto* gene = static_cast<const ReactionGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    int rate = 128;
    if (context.IsBatch() && context.selectedFieldsOnly)
    {
        for (std::size_t slot = 0; slot < 4; ++slot)
        {
            proportions[slot]->ChangeValue("1");
            SetChemicalSelection(chemicals[slot], 0);
        }
    }
    else
    {
        const std::array<std::uint8_t, 8> bytes = SlotBytes(*gene);
        for (std::size_t slot = 0; slot < 4; ++slot)
        {
            proportions[slot]->ChangeValue(wxString::Format("%d", bytes[slot * 2]));
            SetChemicalSelection(chemicals[slot], bytes[slot * 2 + 1]);
        }
        rate = ReactionRateToSlider(gene->GetRate(), GetGeneration());
    }
    rateRow.slider->SetValue(rate);
    SliderControlUtils::SyncTextFromSlider(rateRow);
    UpdateRateDescription();
}

bool ReactionDialog::CheckInput()
{
    std::array<std::string, 4> texts;
    for (std::size_t slot = 0; slot < 4; ++slot)
        texts[slot] = proportions[slot]->GetValue().utf8_string();
    const std::optional<std::size_t> invalid = FindInvalidReactionProportion(texts);
    if (!invalid)
        return true;
    ShowMessageBox(this, InvalidProportionCaption, FormatInvalidProportionMessage(*invalid),
                   PromptIcon::Error);
    proportions[*invalid]->SetFocus();
    proportions[*invalid]->SelectAll();
    return false;
}

void ReactionDialog::SaveToGene(Gene* target)
{
    Gene* gene = target;
    if (!gene)
    {
        gene = GetGene();
        if (!gene)
            return;
        SaveHeaderAndName(gene);
    }
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const auto write = [&](const char* key, const std::any& value)
    {
        const GeneFieldDefinition* field = registry.FindField("ReactionGene", key);
        if (field && field->setter && WritesField(key))
            field->setter(gene, value);
    };
    for (std::size_t slot = 0; slot < 4; ++slot)
    {
        write(ChemicalKeys[slot], std::any(static_cast<std::uint8_t>(GetChemicalSelection(chemicals[slot]))));
        if (const std::optional<std::uint8_t> proportion =
                ProportionToStore(proportions[slot]->GetValue().utf8_string()))
            write(ProportionKeys[slot], std::any(*proportion));
    }
    write("rate", std::any(SliderToReactionRate(rateRow.slider->GetValue(), GetGeneration())));
}

void ReactionDialog::UpdateRateDescription()
{
    const Gene* gene = GetGene();
    const Genome* genome = GetGenome();
    double clock = -1.0;
    if (gene && context.IsNewGene())
        clock = ClockRateForNewGene(genome, context.insertPosition);
    else if (gene && genome)
        clock = GetOwningOrganClockRate(genome, genome->FindGeneIndex(gene));
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    const auto rate = static_cast<std::uint8_t>(rateRow.slider->GetValue());
    rateDescription->SetLabel(wxString::FromUTF8(DescribeReactionRate(rate, version, clock)));
    Layout();
}

wxString ReactionDialog::GetRateDescription() const
{
    return rateDescription->GetLabel();
}
