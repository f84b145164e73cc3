/*
 * Edits the half-lives of a gene's chemicals through a single slider that serves whichever
 * chemical is selected in the list. Loading copies the gene's values into a working copy, and each
 * change of selection exchanges the slider's value with that copy. The gene itself is not changed
 * until SaveToGene writes the whole array. Since moving the slider refreshes only the text below
 * it, the current slider value has to be passed along on every change of selection and on saving.
 */
#include "ui/dialogs/biochemistry/HalfLivesDialog.h"

#include <algorithm>

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "model/RateDescriptions.h"
#include "model/genes/HalfLivesGene.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GeneHelpWindow.h"

namespace
{

// Accepts a null genome and passes the missing version on as null.
const GameVersion* VersionOf(const Genome* genome)
{
    return genome ? genome->GetGameVersion() : nullptr;
}

} // namespace

HalfLivesDialog::HalfLivesDialog(DialogContext context)
    : BiochemistryGeneDialog(std::move(context), GetGeneTypeInfo<HalfLivesGene>())
{
    halfLifeRow.maxValue = 255;
    // List box events are command events that travel up to their parents, so binding on the dialog
    // works before the list exists.
    Bind(wxEVT_LISTBOX, &HalfLivesDialog::OnChemicalSelected, this);
    BuildDialog();
    // Starts from the minimum size and raises each dimension to at least 450 by 550. A minimum of
    // 500 by 400 would give 500 by 550, in unscaled units.
    wxSize size = GetMinSize();
    size.IncTo(FromDIP(wxSize(450, 550)));
    SetSize(size);
}

void HalfLivesDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    GeneFieldRegistry::Instance().Initialize();
    const Gene* gene = GetGene();
    const int border = FromDIP(8);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Half Lives");
    wxWindow* group = box->GetStaticBox();
    chemicalList = new wxListBox(group, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(400, 200)));
    box->Add(chemicalList, 1, wxEXPAND | wxALL, border);

    // Refreshes the description alone; the working copy does not learn of the new value here.
    halfLifeRow.onChange = [this] { UpdateHalfLifeDescription(halfLifeRow.slider->GetValue()); };
    const wxString label = EnsureTrailingColon(GetFieldLabel("HalfLivesGene", "half_life"));
    // wxSL_INVERSE swaps the ends of the scale, so 255, the slowest decay, lies on the left and 0
    // on the right, in line with the captions added below.
    box->Add(SliderControlUtils::CreateSliderWithTextBox(
                 group, label, HalfLifeSliderId, HalfLifeTextId, 0, 255, 255, halfLifeRow,
                 SliderFormat::Integer, FromDIP(wxSize(280, -1)), wxSize(60, -1), 70,
                 SliderControlUtils::LabelPosition::Top, wxSL_HORIZONTAL | wxSL_INVERSE),
             0, wxEXPAND | wxALL, border);

    auto* marks = new wxBoxSizer(wxHORIZONTAL);
    slowEnd = new wxStaticText(group, wxID_ANY, DescribeSlowScaleEnd(GetGeneration(), 2));
    marks->Add(slowEnd, 0);
    // The stretching space pushes the two captions apart to opposite ends of the scale.
    marks->AddStretchSpacer(1);
    marks->Add(new wxStaticText(group, wxID_ANY, "Instant"), 0);
    auto* marksRow = new wxBoxSizer(wxHORIZONTAL);
    marksRow->Add(marks, 1, wxEXPAND);
    marksRow->AddSpacer(FromDIP(60));
    box->Add(marksRow, 0, wxEXPAND | wxLEFT | wxRIGHT, border);
    box->AddSpacer(border);

    description = new wxStaticText(group, wxID_ANY, "255");
    box->Add(description, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, border);
    mainSizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(5));

    GeneValueTooltips::SetFromField({chemicalList}, gene, "half_lives");
    GeneValueTooltips::SetFromField({halfLifeRow.slider, halfLifeRow.textBox}, gene, "half_life");

    // The position of a label in the list serves as the chemical number, so the order of the
    // labels must not be changed by sorting or filtering.
    wxArrayString labels;
    for (const std::string& text : BuildChemicalListLabels(VersionOf(GetGenome())))
        labels.Add(wxString::FromUTF8(text));
    chemicalList->Set(labels);
    chemicalList->SetSelection(0);
}

bool HalfLivesDialog::TransferDataToWindow()
{
    LoadFromGene();
    return true;
}

// Replaces the working copy, and with it any edits not yet saved, then shows the value at the
// copy's own selection.
void HalfLivesDialog::LoadFromGene()
{
    const auto* gene = static_cast<const HalfLivesGene*>(GetGene());
    if (!gene)
        return;
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    workingCopy.Load(gene->GetHalfLives());
    ShowSelected(workingCopy.GetByte(workingCopy.GetSelection()));
}

// Runs when the user picks another chemical. An event that leaves nothing selected is ignored, so
// the slider keeps its value.
void HalfLivesDialog::OnChemicalSelected(wxCommandEvent&)
{
    const int selection = chemicalList->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    // The slider still holds the value of the chemical being left, so it is read here, before
    // ShowSelected overwrites it with the new chemical's value.
    ShowSelected(workingCopy.Select(selection, halfLifeRow.slider->GetValue()));
}

// Brings list, slider, text box and description into line with the working copy. The text box is
// synced explicitly because setting a slider from code sends no slider event.
void HalfLivesDialog::ShowSelected(std::uint8_t value)
{
    if (chemicalList->GetSelection() != workingCopy.GetSelection())
        chemicalList->SetSelection(workingCopy.GetSelection());
    halfLifeRow.slider->SetValue(value);
    SliderControlUtils::SyncTextFromSlider(halfLifeRow);
    UpdateHalfLifeDescription(value);
}

void HalfLivesDialog::UpdateHalfLifeDescription(int value)
{
    // Clamping comes before the cast, which would otherwise wrap: 256 would turn into 0 and be
    // described as the opposite end of the scale.
    const auto byte = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    description->SetLabel(wxString::FromUTF8(DescribeHalfLife(byte, VersionOf(GetGenome()))));
    // The new text may differ in width, and Layout centres it again.
    Layout();
}

// Writes every chemical's value, not just the selected one. Without a target it uses the dialog's
// own gene and saves its header and name too; the target must be a HalfLivesGene, as the cast is
// unchecked.
void HalfLivesDialog::SaveToGene(Gene* target)
{
    Gene* gene = target;
    if (!gene)
    {
        gene = GetGene();
        if (!gene)
            return;
        SaveHeaderAndName(gene);
    }
    // The slider's value goes in as well, because an edit to the selected chemical is otherwise
    // known only to the slider.
    const auto values = workingCopy.Save(halfLifeRow.slider->GetValue());
    auto* halfLives = static_cast<HalfLivesGene*>(gene);
    // The index is the chemical number and is narrowed to a byte, which holds for up to 256
    // values, 0 to 255.
    for (std::size_t chemical = 0; chemical < values.size(); ++chemical)
        halfLives->SetHalfLife(static_cast<std::uint8_t>(chemical), values[chemical]);
}

wxString HalfLivesDialog::GetDescription() const
{
    return description->GetLabel();
}

wxString HalfLivesDialog::GetSlowEndLabel() const
{
    return slowEnd->GetLabel();
}
