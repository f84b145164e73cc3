/*
 * Edits one chemical and its starting amount, with the picker and its label built from the gene's
 * field definitions. The amount is a fraction in the gene and a position from 0 to 255 on the
 * slider, converted on the way in and out. SaveToGene goes through the same definitions as the
 * building code, so it follows the game version of the gene being written.
 */
#include "ui/dialogs/biochemistry/InitialConcentrationDialog.h"

#include <any>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "model/genes/InitialConcentrationGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/controls/FastVirtualComboBox.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/BiochemistryValues.h"

namespace
{

// Prefers the definitions for the game version of the gene's genome. Without a gene, genome or
// version it falls back to the general list.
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

// The maximum is set before BuildDialog because the row is handed to the slider code while the
// controls are being created.
InitialConcentrationDialog::InitialConcentrationDialog(DialogContext context)
    : BiochemistryGeneDialog(std::move(context), GetGeneTypeInfo<InitialConcentrationGene>())
{
    amountRow.maxValue = 255;
    BuildDialog();
}

// Creates the picker and the amount row, then registers them under the keys that SaveToGene later
// asks WritesField about.
void InitialConcentrationDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    const Gene* gene = GetGene();
    const int border = FromDIP(5);
    AddFieldSelection(parent, mainSizer, 2);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Chemical Information");
    // Only the first chemical field gets a row. If no control can be made for it, the label stands
    // alone and the picker stays null, which loading and saving both check.
    for (const GeneFieldDefinition& field : FieldsOf(gene))
    {
        if (field.key != "chemical")
            continue;
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* label = new wxStaticText(box->GetStaticBox(), wxID_ANY,
                                       EnsureTrailingColon(wxString::FromUTF8(field.displayName)));
        label->SetMinSize(FromDIP(wxSize(100, -1)));
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(2));
        chemicalPicker = CreateControlForField(box->GetStaticBox(), field, gene, GetDialogCache());
        if (chemicalPicker)
        {
            chemicalPicker->SetId(ChemicalId);
            chemicalPicker->SetMinSize(FromDIP(wxSize(300, -1)));
            row->Add(chemicalPicker, 1, wxEXPAND | wxALL, FromDIP(2));
        }
        box->Add(row, 0, wxEXPAND | wxALL, border);
        break;
    }

    const auto* concentration = static_cast<const InitialConcentrationGene*>(gene);
    const wxString label = EnsureTrailingColon(GetFieldLabel("InitialConcentrationGene", "amount"));
    // The slider is created at the gene's current amount, so it shows the right position even
    // before the first load.
    box->Add(SliderControlUtils::CreateSliderWithTextBox(
                 box->GetStaticBox(), label, AmountSliderId, AmountTextId, 0, 255,
                 FractionToSliderPosition(concentration->GetAmount()), amountRow,
                 SliderFormat::UnsignedByteFloat, FromDIP(wxSize(300, -1)), wxSize(60, -1), 100),
             0, wxEXPAND | wxALL, border);
    GeneValueTooltips::SetFromField({amountRow.slider, amountRow.textBox}, gene, "amount");
    mainSizer->Add(box, 1, wxEXPAND | wxALL, border);

    AddFieldControl("chemical", chemicalPicker);
    // Both controls of the row belong to the one amount field, so they share its key.
    AddFieldControl("amount", amountRow.slider);
    AddFieldControl("amount", amountRow.textBox);
}

// wxWidgets calls this when the dialog is initialised, which is how the gene's values first reach
// the controls. It reports success even if there was no gene to load.
bool InitialConcentrationDialog::TransferDataToWindow()
{
    LoadFromGene();
    return true;
}

// The header is filled only outside a batch. Picker and slider are each tested first, so a control
// that was not created is passed over.
void InitialConcentrationDialog::LoadFromGene()
{
    const auto* gene = static_cast<const InitialConcentrationGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    if (chemicalPicker)
        SetChemicalSelection(chemicalPicker, gene->GetChemical());
    if (amountRow.slider)
    {
        amountRow.slider->SetValue(FractionToSliderPosition(gene->GetAmount()));
        // Setting the slider from code sends no event, so the text box has to be brought up to
        // date by hand.
        SliderControlUtils::SyncTextFromSlider(amountRow);
    }
}

// Writes to the given gene, or with a null target to the dialog's own gene together with its
// header and name. A batch target therefore keeps its own header and name.
void InitialConcentrationDialog::SaveToGene(Gene* target)
{
    Gene* gene = target;
    if (!gene)
    {
        gene = GetGene();
        if (!gene)
            return;
        SaveHeaderAndName(gene);
    }
    // Walks the definitions and writes the two known keys, ignoring other fields. If a batch has
    // only chemical chosen, the amount entry fails its WritesField test and the gene keeps its
    // amount, while the chemical entry is written.
    for (const GeneFieldDefinition& field : FieldsOf(gene))
    {
        // The setter receives its value inside a std::any, which can be read back only as the
        // exact type stored, so the fraction's type must be the one the setter expects.
        if (field.key == "amount" && amountRow.slider && WritesField("amount") && field.setter)
            field.setter(gene, std::any(SliderPositionToFraction(amountRow.slider->GetValue())));
        else if (field.key == "chemical" && chemicalPicker && WritesField("chemical"))
            SaveControlToGene(chemicalPicker, field, gene);
    }
}
