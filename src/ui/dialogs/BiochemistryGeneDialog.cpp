/*
 * Adds batch handling to the gene dialogs built on it. BuildDialog creates the window and then
 * locks the Notes button, AddFieldSelection makes the panel of field boxes, and AddFieldControl
 * ties each control to its box. On a save, WritesField tells whether a field's value may go into
 * the gene.
 */
#include "ui/dialogs/BiochemistryGeneDialog.h"

#include <exception>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/FieldSelectionPanel.h"

BiochemistryGeneDialog::BiochemistryGeneDialog(DialogContext context, const GeneTypeInfo& geneType)
    : ApplyingGeneDialog(std::move(context), geneType,
                         "Edit %zu " + std::string(geneType.dialogName) + " Genes")
{
}

void BiochemistryGeneDialog::BuildDialog()
{
    // The Notes button is looked up by its ID, so the window has to be built first.
    Build();
    if (context.IsBatch())
    {
        if (auto* notes = dynamic_cast<wxButton*>(FindWindow(GetNotesButtonId())))
        {
            notes->Disable();
            notes->SetToolTip("Open a single gene to edit its notes.");
        }
    }
}

void BiochemistryGeneDialog::AddFieldSelection(
    wxWindow* parent, wxBoxSizer* mainSizer, int columns,
    const std::vector<std::pair<std::string, std::string>>& extraFields,
    const std::vector<std::string>& onlyKeys)
{
    if (!context.IsBatch() || !context.selectedFieldsOnly)
        return;
    const Genome* genome = GetGenome();
    // Version 0 stands for a genome that is missing or has no game version.
    const int version = genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber() : 0;
    fieldSelection = new FieldSelectionPanel(parent, std::string(GetGeneType().className), columns,
                                             extraFields, onlyKeys, version);
    mainSizer->Add(fieldSelection, 0, wxEXPAND | wxALL, FromDIP(5));
}

void BiochemistryGeneDialog::AddFieldControl(const std::string& key, wxWindow* control)
{
    // Outside a selected-fields batch there is no panel, so the control stays enabled.
    // AddFieldSelection must therefore run before this.
    if (!fieldSelection || !control)
        return;
    fieldSelection->AddFieldControl(key, control);
    // The control starts disabled, matching a box that is not ticked yet.
    control->Disable();
}

bool BiochemistryGeneDialog::WritesField(const std::string& key) const
{
    if (!context.IsBatch() || !context.selectedFieldsOnly)
        return true;
    // In a selected-fields batch a missing panel means that no field is written.
    return fieldSelection && fieldSelection->IsFieldSelected(key);
}

void BiochemistryGeneDialog::SaveHeaderAndName(Gene* gene)
{
    GeneHeaderUtils::SaveHeader(gene, header);
    GeneHeaderUtils::SaveName(header, context);
}

DialogCacheManager* BiochemistryGeneDialog::GetDialogCache() const
{
    return context.pageHost ? context.pageHost->GetDialogCache() : nullptr;
}

void BiochemistryGeneDialog::RunShowingErrors(const std::function<void()>& work)
{
    // Catches only exceptions derived from std::exception; others pass through to the caller.
    try
    {
        work();
    }
    catch (const std::exception& error)
    {
        ShowMessageBox(this, "Error", wxString::FromUTF8(error.what()), PromptIcon::Error);
    }
}
