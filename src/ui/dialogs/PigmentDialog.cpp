/*
 * Edits a pigment gene's colour, intensity and, for DNA1 only, its bleed extension, and supplies
 * the byte row helpers that PigmentBleedDialog also uses. The colour goes through the base's field
 * binding, whereas the byte rows are loaded and saved by hand. A control that was not created
 * stays null, and that null is how the later steps know to leave its part out. Text is checked in
 * CheckOwnInput and turned into bytes in SaveFields, where unreadable text leaves the gene's byte
 * as it was.
 */
#include "ui/dialogs/PigmentDialog.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Genome.h"
#include "model/genes/PigmentGene.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/CreatureGeneChoices.h"

// The caller owns the row structure and gets the new controls back through it. Identifiers come
// from the caller too, as several of these rows can share one dialog.
wxBoxSizer* CreateByteSliderRow(wxWindow* parent, int sliderId, int textId,
                                SliderControlUtils::SliderWithTextBox& row)
{
    return SliderControlUtils::CreateSliderWithTextBox(
        parent, wxString(), sliderId, textId, 0, 255, 128, row, SliderControlUtils::FormatType::Integer,
        wxSize(200, -1), wxSize(60, -1), 0, SliderControlUtils::LabelPosition::Left, wxSL_HORIZONTAL);
}

void LoadByteSliderRow(SliderControlUtils::SliderWithTextBox& row, std::uint8_t value)
{
    // A row may never have been built, for instance intensity when the amount field has no
    // definition.
    if (!row.slider || !row.textBox)
        return;
    // Moving the slider from code raises no event, so the text box is set separately.
    row.slider->SetValue(value);
    row.textBox->SetValue(wxString::Format("%d", value));
}

namespace
{

wxStaticText* RightLabel(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
}

std::string TextOf(const SliderControlUtils::SliderWithTextBox& row)
{
    return row.textBox ? row.textBox->GetValue().utf8_string() : std::string();
}

// The value goes both ways: the caller passes in the gene's present byte, and it is replaced only
// if the text yields one. With 200 passed in and unreadable text, 200 comes back and is written to
// the gene again.
void SaveByteText(const SliderControlUtils::SliderWithTextBox& row, std::uint8_t& value)
{
    if (!row.textBox)
        return;
    if (const auto read = ReadClampedByteText(TextOf(row)))
        value = *read;
}

} // namespace

PigmentDialog::PigmentDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<PigmentGene>(), "Edit %zu Pigment Genes")
{
    // Building has to wait until this constructor body. The overrides are not reachable from the
    // base constructor, and the member initialiser of extensionCheck would afterwards reset the
    // pointer to null.
    BuildDialog();
    // The check box exists only after building, and only for DNA1. Its event travels up through
    // the parent windows, so the dialog can catch it by identifier.
    if (extensionCheck)
        Bind(wxEVT_CHECKBOX, &PigmentDialog::OnColorBleedToggled, this, ExtensionCheckId);
}

void PigmentDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    const int border = FromDIP(5);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Pigment Information");
    wxWindow* boxWindow = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 2, FromDIP(5), FromDIP(10));
    grid->AddGrowableCol(1, 1);
    // Without a definition for the colour there is no row and nothing is bound, so loading and
    // saving pass over it.
    if (const GeneFieldDefinition* field = FindFieldDefinition("color"))
    {
        wxWindow* choice = CreateControlForField(boxWindow, *field, gene, nullptr);
        choice->SetId(ColorChoiceId);
        grid->Add(RightLabel(boxWindow, EnsureTrailingColon(GetFieldLabel("PigmentGene", "color"))), 0,
                  wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        grid->Add(choice, 0, wxEXPAND);
        // Binding hands the colour over to LoadBoundFields and SaveBoundFields; no other code here
        // loads or saves it.
        BindField(*field, choice);
    }
    if (FindFieldDefinition("amount"))
    {
        grid->Add(RightLabel(boxWindow, EnsureTrailingColon(GetFieldLabel("PigmentGene", "amount"))), 0,
                  wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        auto* column = new wxBoxSizer(wxVERTICAL);
        // The slider is 1001 and the text box 1002, just below the check box at 1003. The
        // extension rows go on from 1004 to 1007, so a new control needs a number outside 1000 to
        // 1007.
        column->Add(CreateByteSliderRow(boxWindow, IntensitySliderId, IntensitySliderId + 1, intensity), 0,
                    wxEXPAND);
        GeneValueTooltips::SetFromField({intensity.slider, intensity.textBox}, gene, "amount");
        auto* scale = new wxBoxSizer(wxHORIZONTAL);
        auto* words = new wxBoxSizer(wxHORIZONTAL);
        words->Add(new wxStaticText(boxWindow, wxID_ANY, "Muted"));
        words->AddStretchSpacer(1);
        words->Add(new wxStaticText(boxWindow, wxID_ANY, "Normal"));
        words->AddStretchSpacer(1);
        words->Add(new wxStaticText(boxWindow, wxID_ANY, "Bright"));
        scale->Add(words, 1, wxEXPAND);
        // Matches the width of 60 that CreateByteSliderRow asks for its text box, which keeps the
        // three words under the slider and not under the box.
        scale->AddSpacer(FromDIP(60));
        column->Add(scale, 0, wxEXPAND | wxTOP, FromDIP(2));
        grid->Add(column, 1, wxEXPAND);
        AddBatchControl("amount", intensity.slider);
        AddBatchControl("amount", intensity.textBox);
    }
    box->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    mainSizer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    // In other generations extensionCheck and the controls of rotation and swap stay null from
    // here on, which the remaining methods test for.
    if (!IsDna1())
        return;
    auto* extension = new wxStaticBoxSizer(wxVERTICAL, parent, "Gene Extension (Color Bleed)");
    wxWindow* extensionWindow = extension->GetStaticBox();
    extensionCheck = new wxCheckBox(extensionWindow, ExtensionCheckId, "Enable color bleed extension");
    GeneValueTooltips::SetFromField({extensionCheck}, gene, "gext");
    extension->Add(extensionCheck, 0, wxALL, border);
    auto* values = new wxFlexGridSizer(2, 2, FromDIP(5), FromDIP(10));
    values->AddGrowableCol(1, 1);
    values->Add(RightLabel(extensionWindow, "Rotation:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    values->Add(CreateByteSliderRow(extensionWindow, 1004, 1005, rotation), 1, wxEXPAND);
    values->Add(RightLabel(extensionWindow, "Swap:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    values->Add(CreateByteSliderRow(extensionWindow, 1006, 1007, swap), 1, wxEXPAND);
    GeneValueTooltips::SetFromField({rotation.slider, rotation.textBox}, gene, "gext_rotation");
    GeneValueTooltips::SetFromField({swap.slider, swap.textBox}, gene, "gext_swap");
    extension->Add(values, 0, wxEXPAND | wxALL, FromDIP(10));
    mainSizer->Add(extension, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    // These keys must be the same as those SaveFields passes to IsFieldWritten, since the flag and
    // its two bytes are chosen separately in a batch.
    AddBatchControl("gext", extensionCheck);
    AddBatchControl("gext_rotation", rotation.slider);
    AddBatchControl("gext_rotation", rotation.textBox);
    AddBatchControl("gext_swap", swap.slider);
    AddBatchControl("gext_swap", swap.textBox);
}

void PigmentDialog::LoadFromGene()
{
    const auto* gene = static_cast<const PigmentGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    LoadBoundFields(gene);
    LoadByteSliderRow(intensity, gene->GetAmount());
    if (!extensionCheck)
        return;
    // Setting the box from code does not raise the check box event, so OnColorBleedToggled will
    // not run and the enabled state is set explicitly below.
    extensionCheck->SetValue(gene->HasBleedExtension());
    LoadByteSliderRow(rotation, gene->GetBleedRotation());
    LoadByteSliderRow(swap, gene->GetBleedSwap());
    // In a selective batch the check box does not govern whether the two rows are enabled, here or
    // in OnColorBleedToggled.
    if (!IsSelectiveBatch())
        EnableExtensionValues(gene->HasBleedExtension());
}

void PigmentDialog::SaveFields(Gene* gene)
{
    auto* pigment = static_cast<PigmentGene*>(gene);
    SaveBoundFields(pigment);
    if (IsFieldWritten("amount"))
    {
        // Starting from the current amount makes the write below harmless when the text gives no
        // byte.
        std::uint8_t amount = pigment->GetAmount();
        SaveByteText(intensity, amount);
        pigment->SetAmount(amount);
    }
    if (!extensionCheck)
        return;
    if (IsFieldWritten("gext"))
        pigment->SetBleedExtension(extensionCheck->GetValue());
    // Written independently of the extension flag, so the two bytes can be stored even while the
    // box is clear.
    if (IsFieldWritten("gext_rotation"))
    {
        std::uint8_t value = pigment->GetBleedRotation();
        SaveByteText(rotation, value);
        pigment->SetBleedRotation(value);
    }
    if (IsFieldWritten("gext_swap"))
    {
        std::uint8_t value = pigment->GetBleedSwap();
        SaveByteText(swap, value);
        pigment->SetBleedSwap(value);
    }
}

bool PigmentDialog::CheckOwnInput()
{
    std::vector<std::pair<std::string, std::string>> texts;
    if (intensity.textBox)
        texts.emplace_back("Intensity", TextOf(intensity));
    // With the box clear, the two extension texts are not checked and cannot hold up the dialog;
    // SaveByteText then keeps the old byte for a text it cannot read.
    if (extensionCheck && extensionCheck->GetValue())
    {
        texts.emplace_back("Rotation", TextOf(rotation));
        texts.emplace_back("Swap", TextOf(swap));
    }
    const std::optional<std::string> error = FindByteTextError(texts);
    if (error)
        ShowError("Invalid Input", *error);
    return !error;
}

void PigmentDialog::OnColorBleedToggled(wxCommandEvent& event)
{
    if (!IsSelectiveBatch())
        EnableExtensionValues(event.IsChecked());
}

void PigmentDialog::EnableExtensionValues(bool enable)
{
    // The casts give the list a single element type, which a loop over mixed slider and text box
    // pointers could not deduce.
    for (wxWindow* control :
         {static_cast<wxWindow*>(rotation.slider), static_cast<wxWindow*>(rotation.textBox),
          static_cast<wxWindow*>(swap.slider), static_cast<wxWindow*>(swap.textBox)})
        if (control)
            control->Enable(enable);
}
