/*
 * Shows one gene header's defaults in a modal dialog and takes them back when OK is pressed. The
 * constructor creates the controls and fills them from the passed header; OnOK calls Accept, which
 * checks the two typed numbers and only then writes into the member copy that GetHeader returns.
 * OK and Cancel both call EndModal, so the dialog has to be opened with ShowModal.
 */
#include "ui/dialogs/EditDefaultHeaderDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/GameTables.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "view/preferences/HeaderNumbers.h"

EditDefaultHeaderDialog::EditDefaultHeaderDialog(wxWindow* parent, const wxString& displayName,
                                                 const GeneHeaderDefaults& header)
    : wxDialog(parent, wxID_ANY, wxString::Format("Edit Default Headers - %s", displayName)), header(header)
{
    // Must come first, since the lines below write into the controls it creates. In this body the
    // name header means the parameter, not the member copied from it.
    CreateControls();
    Bind(wxEVT_BUTTON, &EditDefaultHeaderDialog::OnOK, this, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);

    ChoiceControlUtils::SetSelection(stageChoice, header.switchOn);
    duplicableBox->SetValue(header.duplicable);
    mutableBox->SetValue(header.isMutable);
    removableBox->SetValue(header.removable);
    // The byte is widened so that it matches %u and prints as digits.
    degreeText->SetValue(wxString::Format("%u", unsigned{header.mutabilityWeighting}));
    // Buttons 0, 1 and 2 stand for the same sex numbers. Any other number selects the first
    // button: a header with sex 5 opens as B.
    sexButtons[header.sex == 1 ? 1 : header.sex == 2 ? 2 : 0]->SetValue(true);
    carryBox->SetValue(header.doNotExpress);
    variantText->SetValue(wxString::Format("%u", unsigned{header.variant}));

    Fit();
    // Fit has just sized the dialog to its filled controls, and that size becomes the smallest
    // allowed.
    SetMinSize(GetSize());
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

void EditDefaultHeaderDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Gene Header");
    // The framed controls are children of the static box, while the line and the buttons below
    // belong to the dialog.
    wxWindow* parent = box->GetStaticBox();

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString stages;
    for (std::string_view stage : C2C3LifeStageNames)
        stages.Add(wxString::FromUTF8(stage.data(), stage.size()));
    stageChoice = ChoiceControlUtils::CreateChoiceControl(parent, wxID_ANY, stages, -1);
    ChoiceControlUtils::SetMinWidth(stageChoice, FromDIP(100));
    first->Add(stageChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    duplicableBox = new wxCheckBox(parent, wxID_ANY, "Dup");
    mutableBox = new wxCheckBox(parent, wxID_ANY, "Mut.");
    first->Add(duplicableBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    first->Add(mutableBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    first->Add(
        new wxStaticText(parent, wxID_ANY, EnsureTrailingColon(GetHeaderFieldLabel("mutability_degree"))), 0,
        wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    degreeText = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(FromDIP(50), -1));
    // Limits the typing only: four characters can still spell a number that is too high, such as
    // 9999, which Accept has to refuse.
    degreeText->SetMaxLength(4);
    first->Add(degreeText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    removableBox = new wxCheckBox(parent, wxID_ANY, "Cut");
    first->Add(removableBox, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(first, 0, wxALL, FromDIP(5));

    auto* second = new wxBoxSizer(wxHORIZONTAL);
    const char* sexLabels[] = {"B", "M", "F"};
    for (std::size_t sex = 0; sex < sexButtons.size(); ++sex)
    {
        // wxRB_GROUP on the first button alone starts the group, so the three exclude one another.
        sexButtons[sex] = new wxRadioButton(parent, wxID_ANY, sexLabels[sex], wxDefaultPosition,
                                            wxDefaultSize, sex == 0 ? wxRB_GROUP : 0);
        second->Add(sexButtons[sex], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    }
    carryBox = new wxCheckBox(parent, wxID_ANY, "Do not express (carry)");
    second->Add(carryBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    second->Add(
        new wxStaticText(parent, wxID_ANY, EnsureTrailingColon(GetHeaderFieldLabel("expression_variant"))), 0,
        wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    variantText = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(FromDIP(50), -1));
    variantText->SetMaxLength(1);
    second->Add(variantText, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(second, 0, wxALL, FromDIP(5));

    sizer->Add(box, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, FromDIP(10));
    ok->SetDefault();
    SetSizer(sizer);
}

bool EditDefaultHeaderDialog::Accept()
{
    // Both numbers are read before the first write to header, so a refusal leaves the member
    // exactly as it was. The degree is checked first, and one refusal is shown at a time, with the
    // focus moved to the field concerned.
    const std::optional<std::uint8_t> degree =
        ReadHeaderNumber(degreeText->GetValue().utf8_string(), HighestMutabilityWeighting);
    if (!degree)
    {
        ShowMessageBox(
            this, "Invalid Input",
            wxString::FromUTF8(DefaultHeaderDegreeRefusal.data(), DefaultHeaderDegreeRefusal.size()),
            PromptIcon::Error);
        degreeText->SetFocus();
        return false;
    }
    const std::optional<std::uint8_t> variant =
        ReadHeaderNumber(variantText->GetValue().utf8_string(), HighestVariant);
    if (!variant)
    {
        ShowMessageBox(this, "Invalid Input", wxString::FromUTF8(VariantRefusal()), PromptIcon::Error);
        variantText->SetFocus();
        return false;
    }
    // An unknown stage, with nothing selected, keeps its number.
    const int stage = ChoiceControlUtils::GetSelection(stageChoice);
    if (stage >= 0)
        header.switchOn = static_cast<std::uint8_t>(stage);
    header.duplicable = duplicableBox->GetValue();
    header.isMutable = mutableBox->GetValue();
    header.removable = removableBox->GetValue();
    header.mutabilityWeighting = *degree;
    // The reverse of the constructor's choice: M gives 1, F gives 2, and 0 remains for B.
    header.sex = sexButtons[1]->GetValue() ? 1 : sexButtons[2]->GetValue() ? 2 : 0;
    header.doNotExpress = carryBox->GetValue();
    header.variant = *variant;
    return true;
}

void EditDefaultHeaderDialog::OnOK(wxCommandEvent&)
{
    // The event is not skipped, so after a refusal the toolkit's own OK handling does not close
    // the dialog and the user can correct the number.
    if (Accept())
        EndModal(wxID_OK);
}
