/*
 * Edits the genes of a brain organ through one slider and text box per byte field, all driven by a
 * single table of field keys. CreateControls looks up each key's definition and builds its row,
 * LoadFromGene moves the gene's bytes into the sliders, and SaveFields writes the sliders back
 * through the same definitions. The rows must therefore exist before a load or a save.
 */
#include "ui/dialogs/BrainOrganDialog.h"

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include "model/genes/BrainOrganGene.h"
#include "ui/Prompt.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"

namespace
{

// The position in this list ties a key to its entry in rows, definitions and FirstPositions, so a
// reordering has to be made in FirstPositions as well.
constexpr const char* RowKeys[BrainOrganDialog::RowCount] = {"clock_rate", "lt_rate_change", "life_force",
                                                             "biotick_start_value", "atp_damage_coefficient"};
constexpr int FirstSliderId = 1000;
// Row n gets slider 1000 + n and text box 2001 + n: the row at index 3 has 1003 and 2004.
constexpr int FirstTextId = 2001;
// Where each slider stands until the gene loads.
constexpr int FirstPositions[BrainOrganDialog::RowCount] = {128, 10, 128, 128, 2};

} // namespace

BrainOrganDialog::BrainOrganDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<BrainOrganGene>(), "Edit %zu Brain Organs")
{
    // Called here and not left to the base constructor, during which the overrides of this class
    // can't be reached yet.
    BuildDialog();
}

void BrainOrganDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Brain Organ Information");
    auto* rowSizer = new wxBoxSizer(wxVERTICAL);
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        const std::string key = RowKeys[index];
        definitions[index] = RequireFieldDefinition(key);
        SliderControlUtils::SliderWithTextBox& row = rows[index];
        const int offset = static_cast<int>(index);
        rowSizer->Add(SliderControlUtils::CreateSliderWithTextBox(
                          box->GetStaticBox(), EnsureTrailingColon(GetFieldLabel("BrainOrganGene", key)),
                          FirstSliderId + offset, FirstTextId + offset, 0, 255, FirstPositions[index], row,
                          SliderControlUtils::FormatType::UnsignedByteFloat, FromDIP(wxSize(250, -1)),
                          wxSize(60, -1), 140, SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL),
                      0, wxEXPAND | wxALL, FromDIP(5));
        GeneValueTooltips::SetFromField({row.slider, row.textBox}, gene, key);
        // Slider and text box go in under one key, so the pair counts as one field.
        AddBatchControl(key, row.slider);
        AddBatchControl(key, row.textBox);
        if (key == "life_force")
            rowSizer->Add(new wxStaticLine(box->GetStaticBox()), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP,
                          FromDIP(10));
    }
    box->Add(rowSizer, 1, wxEXPAND | wxALL, FromDIP(10));
    mainSizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(5));
}

void BrainOrganDialog::LoadFromGene()
{
    const Gene* gene = GetGene();
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        UpdateControlFromGene(rows[index].slider, definitions[index], gene);
        // The text is taken from the slider, so the slider has to be set first.
        SliderControlUtils::SyncTextFromSlider(rows[index]);
    }
}

void BrainOrganDialog::SaveFields(Gene* gene)
{
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        // Only the slider is read; a field that isn't to be written, or is read-only, keeps the
        // gene's byte.
        if (IsFieldWritten(RowKeys[index]) && !definitions[index].readOnly)
            SaveControlToGene(rows[index].slider, definitions[index], gene);
    }
}

void BrainOrganDialog::ReportGeneGone()
{
    ShowMessageBox(this, "Brain Organ", "This brain organ is no longer in the genome, so nothing was saved.",
                   PromptIcon::Error);
}
