/*
 * Supplies the species box of the genus gene dialog and the steps that load and save it.
 * CreateControls makes and binds a control for each field it finds, and LoadFromGene and
 * SaveFields move values through those bindings. The generation limits what can be edited: up to
 * 2, the header controls listed in the constructor are disabled and text fields take at most four
 * characters.
 */
#include "ui/dialogs/GenusDialog.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Genome.h"
#include "model/genes/GenusGene.h"
#include "ui/dialogs/GeneFieldBinding.h"

namespace
{

// The games of DNA1 and DNA2 keep four letters of a moniker.
constexpr int EarlyMonikerLength = 4;

} // namespace

GenusDialog::GenusDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<GenusGene>(), "Edit %zu Genus Genes")
{
    BuildDialog();
    // The header controls must exist before they can be disabled, so this follows BuildDialog.
    // Those the generation lacks are null, hence the test in the loop; the name is not in the list
    // and stays editable.
    if (GetGeneration() > 2)
        return;
    // The early games read a genus gene's header only for its name.
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             header.switchOnChoice, header.duplicableCheck, header.mutableCheck, header.degreeText,
             header.removableCheck, header.sexBothRadio, header.sexMaleRadio, header.sexFemaleRadio,
             header.carryCheck, header.variantText})
        if (control)
            control->Disable();
}

void GenusDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Species Gene");
    wxWindow* boxWindow = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, FromDIP(5), FromDIP(10));
    grid->AddGrowableCol(1, 1);
    for (const char* key : {"genus", "mum", "dad"})
    {
        const GeneFieldDefinition* field = FindFieldDefinition(key);
        wxWindow* control = field ? CreateControlForField(boxWindow, *field, gene, nullptr) : nullptr;
        // A field without a definition or control is skipped before its label is added, as half a
        // row would shift the following cells of the two-column grid.
        if (!control)
            continue;
        grid->Add(new wxStaticText(boxWindow, wxID_ANY, EnsureTrailingColon(GetFieldLabel("GenusGene", key))),
                  0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 0, wxEXPAND);
        // Controls of another kind fail the cast and get no length limit.
        if (auto* text = dynamic_cast<wxTextCtrl*>(control); text && GetGeneration() <= 2)
            text->SetMaxLength(EarlyMonikerLength);
        BindField(*field, control);
    }
    box->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    auto* note = new wxStaticText(boxWindow, wxID_ANY,
                                  "(Moniker information is automatic after the first generation)");
    note->SetFont(note->GetFont().Scaled(0.8333333f));
    box->Add(note, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(5));
    mainSizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(5));
}

void GenusDialog::LoadFromGene()
{
    const Gene* gene = GetGene();
    if (!gene)
        return;
    // A batch leaves the header box unloaded, while the bound fields are loaded either way.
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    LoadBoundFields(gene);
}

void GenusDialog::SaveFields(Gene* gene)
{
    SaveBoundFields(gene);
}
