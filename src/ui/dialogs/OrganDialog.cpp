/*
 * Edits an organ gene through five slider rows driven by one table of keys. CreateControls walks
 * the table, storing each key's field definition and controls under the same index. LoadFromGene
 * takes a value through the definition's getter to the slider, and SaveFields turns the slider
 * position back into a fraction for the setter. Both rely on CreateControls having filled the two
 * arrays first.
 */
#include "ui/dialogs/OrganDialog.h"

#include <any>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include "model/genes/OrganGene.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

// A key's position here is its index in rows and definitions and its offset from both first
// identifiers: repair_rate gets slider 12001 and text box 12006. Five sliders end at 12004, so a
// sixth would collide with the first text box.
constexpr const char* RowKeys[OrganDialog::RowCount] = {"clock_rate", "repair_rate", "life_force",
                                                        "init_clock", "zero_energy_damage"};
constexpr int FirstSliderId = 12000;
constexpr int FirstTextId = 12005;

} // namespace

OrganDialog::OrganDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<OrganGene>(), "Edit %zu Organ Genes")
{
    // Called here because a virtual call from the base constructor would not reach this class's
    // overrides.
    BuildDialog();
}

void OrganDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Header Information");
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        const std::string key = RowKeys[index];
        definitions[index] = RequireFieldDefinition(key);
        SliderControlUtils::SliderWithTextBox& row = rows[index];
        const int offset = static_cast<int>(index);
        box->Add(SliderControlUtils::CreateSliderWithTextBox(
                     box->GetStaticBox(), EnsureTrailingColon(GetFieldLabel("OrganGene", key)),
                     FirstSliderId + offset, FirstTextId + offset, 0, 255, 128, row,
                     SliderControlUtils::FormatType::UnsignedByteFloat, wxSize(169, -1), wxSize(60, -1), 140,
                     SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL),
                 0, wxEXPAND | wxALL, FromDIP(2));
        GeneValueTooltips::SetFromField({row.slider, row.textBox}, gene, key);
        AddBatchControl(key, row.slider);
        AddBatchControl(key, row.textBox);
        if (key == "life_force")
            box->Add(new wxStaticLine(box->GetStaticBox()), 0, wxEXPAND | wxALL, FromDIP(5));
    }
    mainSizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(4));
    mainSizer->SetMinSize(wxSize(FromDIP(420), -1));
}

void OrganDialog::LoadFromGene()
{
    const Gene* gene = GetGene();
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        // A selective batch shows no gene's values, only the middle of each scale.
        const int value =
            IsSelectiveBatch() ? 128 : ByteOfFraction(std::any_cast<float>(definitions[index].getter(gene)));
        rows[index].slider->SetValue(value);
        // Setting a slider from code sends no event, so the text has to be brought into line by
        // hand.
        SliderControlUtils::SyncTextFromSlider(rows[index]);
    }
}

void OrganDialog::SaveFields(Gene* gene)
{
    // The slider is what gets saved: 255 becomes 1.0 and 128 about 0.502. The any has to hold a
    // float, the type LoadFromGene casts the getter's result to.
    for (std::size_t index = 0; index < RowCount; ++index)
        if (IsFieldWritten(RowKeys[index]))
            definitions[index].setter(gene,
                                      std::any(static_cast<float>(rows[index].slider->GetValue()) / 255.0f));
}
