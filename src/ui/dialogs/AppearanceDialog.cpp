/*
 * Builds an editor whose controls come from the gene type's field definitions, placed by the table
 * below. The constructor binds the variety events and then builds the dialog. Loading fills the
 * bound controls and a save writes them back through the same bindings. The note about extended
 * part IDs follows the variety, both on load and when the user picks another.
 */
#include "ui/dialogs/AppearanceDialog.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "model/genes/AppearanceGene.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

// The key finds the field's definition, the ID goes to its control, and the widths go through
// FromDIP before use.
struct FieldPlace
{
    const char* key;
    int id;
    int labelWidth;
    int controlWidth;
};

constexpr FieldPlace Places[] = {
    {"region", AppearanceDialog::RegionChoiceId, 67, 120},
    {"variety", AppearanceDialog::VarietyChoiceId, 67, 100},
    {"genus", AppearanceDialog::GenusChoiceId, 180, 100},
};

} // namespace

AppearanceDialog::AppearanceDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<AppearanceGene>(), "Edit %zu Appearance Genes")
{
    // The variety control may be a choice or a combo box, which send different events, so both
    // lead to one handler.
    Bind(wxEVT_CHOICE, &AppearanceDialog::OnVarietyChanged, this, VarietyChoiceId);
    Bind(wxEVT_COMBOBOX, &AppearanceDialog::OnVarietyChanged, this, VarietyChoiceId);
    BuildDialog();
}

void AppearanceDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    const int border = FromDIP(5);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Appearance Setting");
    wxWindow* boxWindow = box->GetStaticBox();
    auto* firstRow = new wxBoxSizer(wxHORIZONTAL);
    auto* secondRow = new wxBoxSizer(wxHORIZONTAL);
    for (const FieldPlace& place : Places)
    {
        const GeneFieldDefinition* field = FindFieldDefinition(place.key);
        wxWindow* control = field ? CreateControlForField(boxWindow, *field, gene, nullptr) : nullptr;
        // A field without a definition or control is left out together with its label. Past this
        // test field is not null, which the label text relies on.
        if (!control)
            continue;
        control->SetId(place.id);
        control->SetMinSize(wxSize(FromDIP(place.controlWidth), -1));
        const bool first = place.id != GenusChoiceId;
        wxBoxSizer* row = first ? firstRow : secondRow;
        // The stretch spacer takes the spare width, so the variety and genus fields end up at the
        // right edge.
        if (place.id != RegionChoiceId)
            row->AddStretchSpacer(1);
        auto* label = new wxStaticText(
            boxWindow, wxID_ANY, EnsureTrailingColon(wxString::FromUTF8(field->displayName)),
            wxDefaultPosition, wxDefaultSize, place.id == RegionChoiceId ? wxALIGN_LEFT : wxALIGN_RIGHT);
        // The width is a minimum only: at normal scaling a label that needs 90 pixels in a 67
        // pixel place gets 90.
        label->SetMinSize(wxSize(std::max(FromDIP(place.labelWidth), label->GetBestSize().GetWidth()), -1));
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        row->Add(control, 0, wxALL, border);
        BindField(*field, control);
    }
    box->Add(firstRow, 0, wxEXPAND);
    box->Add(secondRow, 0, wxEXPAND);
    extendedPartNote =
        new wxStaticText(boxWindow, wxID_ANY, "Extended part IDs are only functional in the Ostrand Edition");
    extendedPartNote->SetForegroundColour(wxColour(200, 100, 0));
    extendedPartNote->SetFont(extendedPartNote->GetFont().Scaled(0.8333333f));
    extendedPartNote->Hide();
    box->Add(extendedPartNote, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);
    mainSizer->Add(box, 0, wxEXPAND | wxALL, border);
}

void AppearanceDialog::LoadFromGene()
{
    const auto* gene = static_cast<const AppearanceGene*>(GetGene());
    if (!gene)
        return;
    // A batch has no single gene whose header could be shown.
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    LoadBoundFields(gene);
    ShowExtendedPartNote(IsExtendedPartId(gene->GetVariety()));
}

void AppearanceDialog::SaveFields(Gene* gene)
{
    SaveBoundFields(gene);
}

void AppearanceDialog::OnVarietyChanged(wxCommandEvent&)
{
    const int selection =
        ChoiceControlUtils::GetSelection(dynamic_cast<wxControl*>(GetFieldControl("variety")));
    // No selection gives a negative index. For that, or for anything above 254, the note stays as
    // it was.
    if (selection < 0 || selection > 254)
        return;
    ShowExtendedPartNote(IsExtendedPartId(selection));
}

void AppearanceDialog::ShowExtendedPartNote(bool show)
{
    // Stopping when nothing changes avoids a new layout and resize on every selection.
    if (!extendedPartNote || extendedPartNote->IsShown() == show)
        return;
    extendedPartNote->Show(show);
    if (GetSizer())
    {
        // The note takes up a row only while shown, so the dialog must grow or shrink with it.
        GetSizer()->Layout();
        Fit();
    }
}
