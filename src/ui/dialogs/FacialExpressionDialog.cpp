/*
 * Edits facial expression genes: one expression with a weight, and a row of drive and amount for
 * each slot. CreateControls builds the controls and registers them under their field keys,
 * LoadFromGene copies the gene into them, and SaveFields writes them back. PopulateChoices refills
 * the lists for both loading and RefreshContext, since their entries depend on the target game.
 * Sliders hold whole numbers, so loading and saving convert between slider steps and the gene's
 * fractions.
 */
#include "ui/dialogs/FacialExpressionDialog.h"

#include <any>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

// Field keys count from one while slots count from zero: slot 0 gives "drive1", and AmountKey
// makes "drive1_weight" of it. The keys must match the gene's field definitions, since labels,
// tooltips and batch handling look them up by this text.
std::string DriveKey(std::size_t slot)
{
    return "drive" + std::to_string(slot + 1);
}

std::string AmountKey(std::size_t slot)
{
    return DriveKey(slot) + "_weight";
}

} // namespace

FacialExpressionDialog::FacialExpressionDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<FacialExpressionGene>(),
                         "Edit %zu Facial Expression Genes")
{
    // Called from this constructor because virtual calls made while the base is being constructed
    // would not reach the overrides of this class.
    BuildDialog();
}

int FacialExpressionDialog::GetTargetGame() const
{
    const Genome* genome = GetGenome();
    return genome ? static_cast<int>(genome->GetTargetGame()) : 0;
}

void FacialExpressionDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    const int border = FromDIP(5);
    // Takes the label from the field definition and uses the fallback text when the key has none.
    const auto labelOf = [this](const std::string& key, const char* fallback)
    {
        const GeneFieldDefinition* field = FindFieldDefinition(key);
        return EnsureTrailingColon(field ? wxString::FromUTF8(field->displayName) : wxString(fallback));
    };

    auto* general = new wxStaticBoxSizer(wxVERTICAL, parent, "General");
    wxWindow* generalWindow = general->GetStaticBox();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(generalWindow, wxID_ANY, labelOf("expression_id", "Expression"));
    // 80 is a minimum width only; a longer label from the field definition widens it instead of
    // being cut off.
    label->SetMinSize(wxSize(std::max(FromDIP(80), label->GetBestSize().GetWidth()), -1));
    row->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
    // The entries made for 0 are provisional; PopulateChoices replaces them with a list made for
    // the gene's own value.
    expression = ByteChoice(generalWindow, wxID_ANY, MakeExpressionEntries(GetTargetGame(), 0));
    expression.control->SetMinSize(wxSize(FromDIP(120), -1));
    GeneValueTooltips::SetFromField({expression.control}, gene, "expression_id");
    row->Add(expression.control, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
    row->AddStretchSpacer(1);
    // Kept for loading and saving, which go through its getter and setter. It may be null, in
    // which case the slider is shown but neither filled nor written.
    weightField = FindFieldDefinition("expression_weighting");
    row->Add(SliderControlUtils::CreateSliderWithTextBox(
                 generalWindow, labelOf("expression_weighting", "Weight"), 2001, 2002, 0, 255, 0, weight,
                 SliderControlUtils::FormatType::UnsignedByteFloat, wxSize(200, -1), wxSize(60, -1), 60,
                 SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL),
             0, wxALL, border);
    GeneValueTooltips::SetFromField({weight.slider, weight.textBox}, gene, "expression_weighting");
    general->Add(row, 0, wxEXPAND);
    mainSizer->Add(general, 0, wxEXPAND | wxALL, border);
    AddBatchControl("expression_id", expression.control);
    // Slider and text box are two views of one value, so both are registered under the same key.
    AddBatchControl("expression_weighting", weight.slider);
    AddBatchControl("expression_weighting", weight.textBox);

    auto* drivesBox = new wxStaticBoxSizer(wxVERTICAL, parent, "Drives");
    wxWindow* drivesWindow = drivesBox->GetStaticBox();
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
    {
        auto* slotRow = new wxBoxSizer(wxHORIZONTAL);
        ByteChoice& drive = drives[slot];
        drive = ByteChoice(drivesWindow, wxID_ANY, MakeDriveEntries(GetTargetGame(), 255));
        drive.control->SetMinSize(wxSize(FromDIP(200), -1));
        GeneValueTooltips::SetFromField({drive.control}, gene, DriveKey(slot));
        slotRow->Add(drive.control, 0, wxALL, border);
        // Offsets start at 1, so the first ids count up from 2003 and the second ones from 2007.
        // The two runs stay apart for up to four slots; a fifth would give 2007 twice.
        const int offset = static_cast<int>(slot) + 1;
        SliderControlUtils::SliderWithTextBox& amount = amounts[slot];
        // The range 0 to 248 puts zero exactly at the middle step, 124, which is also the starting
        // position. SaveFields relies on these numbers when it turns a step into a signed amount.
        slotRow->Add(SliderControlUtils::CreateSliderWithTextBox(
                         drivesWindow, labelOf(AmountKey(slot), "Amount"), 2002 + offset, 2006 + offset, 0,
                         248, 124, amount, SliderControlUtils::FormatType::SignedByteFloat, wxSize(200, -1),
                         wxSize(60, -1), 70, SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL),
                     1, wxEXPAND | wxALL, border);
        GeneValueTooltips::SetFromField({amount.slider, amount.textBox}, gene, AmountKey(slot));
        drivesBox->Add(slotRow, 0, wxEXPAND);
        AddBatchControl(DriveKey(slot), drive.control);
        AddBatchControl(AmountKey(slot), amount.slider);
        AddBatchControl(AmountKey(slot), amount.textBox);
    }
    mainSizer->Add(drivesBox, 1, wxEXPAND | wxALL, border);
}

// Each value is used twice: to make the entries and to select one of them. Drives get a list per
// slot because the entries depend on that slot's value.
void FacialExpressionDialog::PopulateChoices(std::int32_t expressionValue,
                                             const std::array<std::int32_t, SlotCount>& driveValues)
{
    expression.Refill(MakeExpressionEntries(GetTargetGame(), expressionValue), expressionValue);
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        drives[slot].Refill(MakeDriveEntries(GetTargetGame(), driveValues[slot]), driveValues[slot]);
}

void FacialExpressionDialog::LoadFromGene()
{
    const auto* gene = static_cast<const FacialExpressionGene*>(GetGene());
    if (!gene)
        return;
    // The header belongs to a single gene, so a batch edit leaves it unloaded.
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    std::array<std::int32_t, SlotCount> driveValues{};
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        driveValues[slot] = gene->GetDrive(slot);
    PopulateChoices(gene->GetExpressionId(), driveValues);
    if (weightField)
    {
        // The any_cast throws if the getter ever returns something other than a float. Setting a
        // slider from code sends no event, so the text box has to be synced by hand afterwards.
        weight.slider->SetValue(ByteOfFraction(std::any_cast<float>(weightField->getter(gene))));
        SliderControlUtils::SyncTextFromSlider(weight);
    }
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
    {
        amounts[slot].slider->SetValue(ByteOfSignedAmount(gene->GetDriveWeight(slot)));
        SliderControlUtils::SyncTextFromSlider(amounts[slot]);
    }
}

// Writes only the fields that IsFieldWritten accepts, so the others keep the gene's value. A
// choice without a saved value is skipped as well.
void FacialExpressionDialog::SaveFields(Gene* gene)
{
    auto* face = static_cast<FacialExpressionGene*>(gene);
    if (IsFieldWritten("expression_id"))
        if (const auto value = expression.Saved())
            face->SetExpressionId(*value);
    // Maps 0 to 255 onto 0.0 to 1.0 in steps of 1/255. A weight between two steps cannot be kept
    // exactly: 127 gives about 0.498 and 128 about 0.502, but nothing gives 0.5.
    if (weightField && IsFieldWritten("expression_weighting"))
        weightField->setter(face, std::any(static_cast<float>(weight.slider->GetValue()) / 255.0f));
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
    {
        if (IsFieldWritten(DriveKey(slot)))
            if (const auto value = drives[slot].Saved())
                face->SetDrive(slot, *value);
        // Step 0 becomes -1.0, 124 becomes 0.0, 186 becomes 0.5 and 248 becomes 1.0.
        if (IsFieldWritten(AmountKey(slot)))
            face->SetDriveWeight(slot, static_cast<float>(amounts[slot].slider->GetValue()) / 124.0f - 1.0f);
    }
}

// Rebuilds only the choice lists; the sliders keep their positions, as their ranges are fixed
// whatever the game.
void FacialExpressionDialog::RefreshContext()
{
    const auto* gene = static_cast<const FacialExpressionGene*>(GetGene());
    if (!gene)
        return;
    // The user's unsaved choices survive the new lists.
    const std::int32_t expressionValue = expression.Saved().value_or(gene->GetExpressionId());
    std::array<std::int32_t, SlotCount> driveValues{};
    // A slot with no saved choice falls back to the gene's drive.
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        driveValues[slot] = drives[slot].Saved().value_or(gene->GetDrive(slot));
    PopulateChoices(expressionValue, driveValues);
}
