/*
 * Asks which header fields to change on a group of genes and what to set them to. The constructor
 * takes the generation from the genome, builds the controls it needs, gives them starting values
 * and then binds the events. Ticking a field enables its value control, and OK checks the typed
 * numbers and gathers everything into values before the dialog closes. Nothing here writes to a
 * gene: the result is the values structure and the modal return code.
 */
#include "ui/dialogs/BulkHeaderEditDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "view/preferences/HeaderNumbers.h"

namespace
{
// Only a count of 1 takes the singular, so 0 reads "0 genes".
wxString Genes(std::size_t count)
{
    return count == 1 ? "gene" : "genes";
}
} // namespace

// In reset mode the count covers the whole genome and positions is not consulted; otherwise it is
// the number of positions.
BulkHeaderEditDialog::BulkHeaderEditDialog(wxWindow* parent, const std::vector<std::size_t>& positions,
                                           const Genome* genome, bool resetMode)
    : wxDialog(parent, wxID_ANY, resetMode ? "Reset All Headers" : "Edit Headers", wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // A missing genome or version counts as generation 3, which offers the full set of fields.
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    generation = version ? version->GetVersionNumber() : 3;
    const std::size_t count = resetMode ? (genome ? genome->GetGeneCount() : 0) : positions.size();
    // Must follow the generation, which decides whether carryBox and variantText are created, and
    // precede the lines below, which use the controls.
    CreateControls(count, resetMode);

    ChoiceControlUtils::SetSelection(stageChoice, 0);
    for (wxCheckBox* box : {duplicableBox, mutableBox, removableBox})
        box->SetValue(true);
    degreeText->SetValue("255");
    sexButtons[0]->SetValue(true);
    if (variantText)
        variantText->SetValue("0");
    // The field boxes start unticked, so this first pass disables the value controls and the apply
    // button. The defaults set above stay visible but grey.
    UpdateControlStates();

    SetTitle(resetMode ? wxString::Format("Reset All Headers (%zu %s)", count, Genes(count))
                       : wxString::Format("Edit Headers (%zu %s selected)", count, Genes(count)));
    Fit();
    Centre(wxBOTH);
    FitInsideWorkArea(this);

    // Fields the generation lacks have a null entry here.
    for (wxCheckBox* box : fieldBoxes)
        if (box)
            box->Bind(wxEVT_CHECKBOX, &BulkHeaderEditDialog::OnFieldToggled, this);
    // OnApply does not skip the event, so the standard wxDialog handling of OK does not run and
    // refused input leaves the dialog open.
    Bind(wxEVT_BUTTON, &BulkHeaderEditDialog::OnApply, this, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
}

// Builds the field boxes, the value controls and the buttons from generation. Controls for fields
// a generation lacks are not created, so their pointers stay null and the other methods test them
// before use.
void BulkHeaderEditDialog::CreateControls(std::size_t count, bool resetMode)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* fieldsBox = new wxStaticBoxSizer(wxVERTICAL, this, "Select Fields to Modify");
    wxWindow* fieldsParent = fieldsBox->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, wxSize(FromDIP(10), FromDIP(4)));
    // A field that is not offered still takes a cell, so the others keep their places in the three
    // columns. In generation 1, for example, the carry cell at the end of the second row is blank
    // and "Cut" still starts the third.
    const auto field = [&](Field which, const wxString& label, bool offered)
    {
        if (!offered)
        {
            grid->AddSpacer(0);
            return;
        }
        fieldBoxes[which] = new wxCheckBox(fieldsParent, wxID_ANY, label);
        grid->Add(fieldBoxes[which]);
    };
    field(SwitchOnField, "Switch On", true);
    field(MutableField, "Mut.", true);
    field(SexField, "Sex", true);
    field(DuplicableField, "Dup", true);
    field(DegreeField, GetHeaderFieldLabel("mutability_degree"), true);
    field(CarryField, "Do not express (carry)", generation >= 2);
    field(RemovableField, "Cut", true);
    field(VariantField, GetHeaderFieldLabel("expression_variant"), generation >= 3);
    grid->AddSpacer(0);
    fieldsBox->Add(grid, 0, wxALL, FromDIP(5));
    sizer->Add(fieldsBox, 0, wxEXPAND | wxALL, FromDIP(10));

    auto* valuesBox = new wxStaticBoxSizer(wxVERTICAL, this, "New Values");
    wxWindow* valuesParent = valuesBox->GetStaticBox();
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString stages;
    // The row index is what Apply stores as switchOn, so the names must be added in table order.
    for (std::string_view stage : generation == 1 ? C1LifeStageNames : C2C3LifeStageNames)
        stages.Add(wxString::FromUTF8(stage.data(), stage.size()));
    stageChoice = ChoiceControlUtils::CreateChoiceControl(valuesParent, wxID_ANY, stages, -1);
    ChoiceControlUtils::SetMinWidth(stageChoice, FromDIP(100));
    first->Add(stageChoice, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    duplicableBox = new wxCheckBox(valuesParent, wxID_ANY, "Dup");
    mutableBox = new wxCheckBox(valuesParent, wxID_ANY, "Mut.");
    first->Add(duplicableBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    first->Add(mutableBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    first->Add(new wxStaticText(valuesParent, wxID_ANY,
                                EnsureTrailingColon(GetHeaderFieldLabel("mutability_degree"))),
               0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    degreeText =
        new wxTextCtrl(valuesParent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(FromDIP(50), -1));
    // Three characters still admit 999, so Apply checks the upper limit of 255.
    degreeText->SetMaxLength(3);
    first->Add(degreeText, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    removableBox = new wxCheckBox(valuesParent, wxID_ANY, "Cut");
    first->Add(removableBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    valuesBox->Add(first);

    auto* second = new wxBoxSizer(wxHORIZONTAL);
    const char* sexLabels[] = {"B", "M", "F"};
    for (std::size_t sex = 0; sex < sexButtons.size(); ++sex)
    {
        // wxRB_GROUP on the first button alone makes the three one group, in which choosing one
        // clears the others. Their order fixes the stored number: B is 0, M is 1, F is 2.
        sexButtons[sex] = new wxRadioButton(valuesParent, wxID_ANY, sexLabels[sex], wxDefaultPosition,
                                            wxDefaultSize, sex == 0 ? wxRB_GROUP : 0);
        second->Add(sexButtons[sex], 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    }
    if (generation >= 2)
    {
        carryBox = new wxCheckBox(valuesParent, wxID_ANY, "Do not express (carry)");
        second->Add(carryBox, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    }
    if (generation >= 3)
    {
        second->Add(new wxStaticText(valuesParent, wxID_ANY,
                                     EnsureTrailingColon(GetHeaderFieldLabel("expression_variant"))),
                    0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(5));
        variantText =
            new wxTextCtrl(valuesParent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(FromDIP(50), -1));
        variantText->SetMaxLength(1);
        second->Add(variantText, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    }
    valuesBox->Add(second);
    sizer->Add(valuesBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, FromDIP(5));
    auto* apply = new wxButton(this, wxID_OK,
                               resetMode ? wxString::Format("Reset %zu %s", count, Genes(count))
                                         : wxString::Format("Apply to %zu %s", count, Genes(count)));
    apply->SetDefault();
    applyButton = apply;
    buttons->Add(apply);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizer(sizer);
}

// False for a field that is not offered as well as for one left unticked, so callers need no
// generation test.
bool BulkHeaderEditDialog::Ticked(Field field) const
{
    return fieldBoxes[field] && fieldBoxes[field]->GetValue();
}

// Brings the controls into line with the ticked fields. It works from the current state alone, so
// it can run at any time once CreateControls has finished.
void BulkHeaderEditDialog::UpdateControlStates()
{
    stageChoice->Enable(Ticked(SwitchOnField));
    duplicableBox->Enable(Ticked(DuplicableField));
    mutableBox->Enable(Ticked(MutableField));
    removableBox->Enable(Ticked(RemovableField));
    degreeText->Enable(Ticked(DegreeField));
    for (wxRadioButton* button : sexButtons)
        button->Enable(Ticked(SexField));
    if (carryBox)
        carryBox->Enable(Ticked(CarryField));
    if (variantText)
        variantText->Enable(Ticked(VariantField));
    // With no field ticked there would be nothing to apply, so the button needs at least one.
    bool any = false;
    for (int field = 0; field < FieldCount; ++field)
        any = any || Ticked(static_cast<Field>(field));
    applyButton->Enable(any);
}

void BulkHeaderEditDialog::OnFieldToggled(wxCommandEvent&)
{
    UpdateControlStates();
}

void BulkHeaderEditDialog::ShowInvalid(const wxString& text)
{
    ShowMessageBox(this, "Invalid Input", text, PromptIcon::Error);
}

// Checks both numbers before touching values, so a refusal returns false with the earlier values
// intact. On success values is replaced as a whole.
bool BulkHeaderEditDialog::Apply()
{
    std::optional<std::uint8_t> degree;
    // The number is read only when its field is ticked, so text left in a disabled box cannot
    // block the dialog. An empty result means the text was refused: 255 is the highest degree
    // accepted.
    if (Ticked(DegreeField) && !(degree = ReadHeaderNumber(degreeText->GetValue().utf8_string(), 255)))
    {
        ShowInvalid(wxString::FromUTF8(BulkHeaderDegreeRefusal.data(), BulkHeaderDegreeRefusal.size()));
        return false;
    }
    std::optional<std::uint8_t> variant;
    if (variantText && Ticked(VariantField) &&
        !(variant = ReadHeaderNumber(variantText->GetValue().utf8_string(), HighestVariant)))
    {
        ShowInvalid(wxString::FromUTF8(VariantRefusal()));
        return false;
    }
    // The apply flags say which fields were ticked. The values below are filled in for unticked
    // fields too, so a reader has to check the flag before using one.
    values = BulkHeaderEditValues();
    values.applySwitchOn = Ticked(SwitchOnField);
    values.applyDuplicable = Ticked(DuplicableField);
    values.applyMutable = Ticked(MutableField);
    values.applyRemovable = Ticked(RemovableField);
    values.applyMutabilityWeighting = Ticked(DegreeField);
    values.applySex = Ticked(SexField);
    values.applyDoNotExpress = Ticked(CarryField);
    values.applyVariant = Ticked(VariantField);
    // A negative index, meaning no selection, becomes 0; cast straight to a byte, -1 would turn
    // into 255.
    values.switchOn = static_cast<std::uint8_t>(std::max(0, ChoiceControlUtils::GetSelection(stageChoice)));
    values.duplicable = duplicableBox->GetValue();
    values.isMutable = mutableBox->GetValue();
    values.removable = removableBox->GetValue();
    // The fallback 0 is reached only when the field is unticked, since a ticked field with a
    // refused number has already returned.
    values.mutabilityWeighting = degree.value_or(0);
    values.sex = sexButtons[1]->GetValue() ? 1 : sexButtons[2]->GetValue() ? 2 : 0;
    // False in generation 1, which has no carry box.
    values.doNotExpress = carryBox && carryBox->GetValue();
    values.variant = variant.value_or(0);
    return true;
}

// Closes with wxID_OK only after Apply has filled values, so a caller that gets that code can read
// them.
void BulkHeaderEditDialog::OnApply(wxCommandEvent&)
{
    if (Apply())
        EndModal(wxID_OK);
}
