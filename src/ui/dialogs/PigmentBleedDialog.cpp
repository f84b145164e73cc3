/*
 * Edits the two bytes of a pigment bleed gene, each as a slider with a text box. The rows are
 * built and loaded by the helpers shared with PigmentDialog, while saving and checking work on the
 * text boxes rather than the sliders. CheckOwnInput reports bad text to the user, and SaveFields
 * skips a text that yields no byte.
 */
#include "ui/dialogs/PigmentBleedDialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/genes/PigmentBleedGene.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "ui/dialogs/PigmentDialog.h"
#include "view/dialogs/CreatureGeneChoices.h"

PigmentBleedDialog::PigmentBleedDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<PigmentBleedGene>(),
                         "Edit %zu Pigment Bleed Genes")
{
    BuildDialog();
}

void PigmentBleedDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Color Information");
    wxWindow* boxWindow = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 2, FromDIP(10), FromDIP(10));
    grid->AddGrowableCol(1, 1);
    // The last member is a reference to the dialog's own rotation or swap, so building a row
    // through this table fills the member that loading and saving use later.
    const struct
    {
        const char* label;
        const char* key;
        int sliderId;
        int textId;
        SliderControlUtils::SliderWithTextBox& row;
    } rows[] = {{"Rotation:", "rotation", 2001, 2003, rotation}, {"Swap:", "swap", 2002, 2004, swap}};
    for (const auto& row : rows)
    {
        grid->Add(
            new wxStaticText(boxWindow, wxID_ANY, row.label, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT),
            0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        // Has to come before the tooltip and batch calls below, which take the slider and text box
        // pointers this call fills in.
        grid->Add(CreateByteSliderRow(boxWindow, row.sliderId, row.textId, row.row), 1, wxEXPAND);
        GeneValueTooltips::SetFromField({row.row.slider, row.row.textBox}, gene, row.key);
        AddBatchControl(row.key, row.row.slider);
        AddBatchControl(row.key, row.row.textBox);
    }
    box->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    mainSizer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(5));
}

void PigmentBleedDialog::LoadFromGene()
{
    // The cast is not checked at run time; it relies on the gene being of the type whose
    // information the constructor hands to the base.
    const auto* gene = static_cast<const PigmentBleedGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    LoadByteSliderRow(rotation, gene->GetRotation());
    LoadByteSliderRow(swap, gene->GetSwap());
}

void PigmentBleedDialog::SaveFields(Gene* gene)
{
    auto* bleed = static_cast<PigmentBleedGene*>(gene);
    // Each byte is written only if its field is to be written and its text yields a value;
    // otherwise the gene keeps what it had.
    if (IsFieldWritten("rotation"))
        if (const auto value = ReadClampedByteText(rotation.textBox->GetValue().utf8_string()))
            bleed->SetRotation(*value);
    if (IsFieldWritten("swap"))
        if (const auto value = ReadClampedByteText(swap.textBox->GetValue().utf8_string()))
            bleed->SetSwap(*value);
}

bool PigmentBleedDialog::CheckOwnInput()
{
    // The names paired with the texts are there for the error message; no error means the input is
    // accepted.
    const std::optional<std::string> error =
        FindByteTextError({{"Rotation", rotation.textBox->GetValue().utf8_string()},
                           {"Swap", swap.textBox->GetValue().utf8_string()}});
    if (error)
        ShowError("Invalid Input", *error);
    return !error;
}
