#include "ui/dialogs/BiochemistryGeneDialog.h"

#include <exception>

#include <wx/button.h>
#include <wx/sizer.h>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/MainWindow.h"
#include "ui/Prompt.h"
#include "ui/controls/FieldSelectionPanel.h"
#include "view/dialogs/GeneDialogApply.h"

void BiochemistryGeneDialog::BuildDialog()
{
    Build();
    if (context.IsBatch())
    {
        if (auto* notes = dynamic_cast<wxButton*>(FindWindow(GetNotesButtonId())))
        {
            notes->Disable();
            notes->SetToolTip("Open a single gene to edit its notes.");
        }
    }
    Bind(wxEVT_BUTTON, &BiochemistryGeneDialog::OnOK, this, wxID_OK);
}

void BiochemistryGeneDialog::AddFieldSelection(
    wxWindow* parent, wxBoxSizer* mainSizer, int columns,
    const std::vector<std::pair<std::string, std::string>>& extraFields,
    const std::vector<std::string>& onlyKeys)
{
    if (!context.IsBatch() || !context.selectedFieldsOnly)
        return;
    const Genome* genome = GetGenome();
    const int version = genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber() : 0;
    fieldSelection = new FieldSelectionPanel(parent, std::string(GetGeneType().className), columns,
                                             extraFields, onlyKeys, version);
    mainSizer->Add(fieldSelection, 0, wxEXPAND | wxALL, FromDIP(5));
}

void BiochemistryGeneDialog::AddFieldControl(const std::string& key, wxWindow* control)
{
    if (!fieldSelection || !control)
        return;
    fieldSelection->AddFieldControl(key, control);
    control->Disable();
}

bool BiochemistryGeneDialog::WritesField(const std::string& key) const
{
    if (!context.IsBatch() || !context.selectedFieldsOnly)
        return true;
    return fieldSelection && fieldSelection->IsFieldSelected(key);
}

void BiochemistryGeneDialog::SaveHeaderAndName(Gene* gene)
{
    GeneHeaderUtils::SaveHeader(gene, header);
    GeneHeaderUtils::SaveName(header, context);
}

DialogCacheManager* BiochemistryGeneDialog::GetDialogCache() const
{
    const auto* window = dynamic_cast<const MainWindow*>(context.mainWindow);
    return window ? window->GetDialogCache() : nullptr;
}

void BiochemistryGeneDialog::RunShowingErrors(const std::function<void()>& work)
{
    try
    {
        work();
    }
    catch (const std::exception& error)
    {
        ShowMessageBox(this, "Error", wxString::FromUTF8(error.what()), PromptIcon::Error);
    }
}

void BiochemistryGeneDialog::OnOK(wxCommandEvent&)
{
    if (!CheckValues())
        return;
    UnregisterBeforeApply();
    bool close = false;
    try
    {
        close = Apply();
    }
    catch (const std::exception& error)
    {
        // The edit did not go in: the dialog stays, open and registered, with its values.
        RegisterAgain();
        ShowMessageBox(this, "Error", wxString::FromUTF8(error.what()), PromptIcon::Error);
        return;
    }
    if (close)
        Close(false);
}

bool BiochemistryGeneDialog::Apply()
{
    PageHost* window = context.mainWindow;
    CommandHistory* history = window ? window->GetCommandHistory() : nullptr;
    if (context.IsBatch())
    {
        if (!window || !window->GetGenome() || !history)
            return true;
        const auto confirm = [](const std::string& question)
        {
            PromptMessage message;
            message.caption = PartialBatchCaption;
            message.text = wxString::FromUTF8(question);
            message.icon = PromptIcon::Warning;
            message.buttons = PromptButtons::YesNo;
            return GetPrompt().ShowMessage(message) == PromptAnswer::Yes;
        };
        const BatchEditOutcome outcome = ApplyBatchGeneEdit(
            window, *history, GetGeneType(), context.GetBatchGenes(), context.batchGeneKeys.size(),
            [this](Gene& copy) { SaveToGene(&copy); }, confirm);
        if (outcome == BatchEditOutcome::NoGenesLeft)
            ShowMessageBox(nullptr, BatchEditFailedCaption, BatchEditFailedMessage, PromptIcon::Error);
        return true;
    }
    if (context.IsNewGene())
    {
        SaveToGene(nullptr);
        if (!context.genome)
        {
            ShowMessageBox(nullptr, "Error", NoGenomeMessage, PromptIcon::Error);
            return false;
        }
        const wxString caption = context.pendingName.empty() ? context.geneName : context.pendingName;
        ApplyNewGeneEdit(window, history, context.genome, context.newGene, caption.utf8_string(),
                         context.pendingNotes.value_or(""), context.insertPosition);
        return true;
    }
    ApplySingleGeneEdit(window, history, context.ResolveGene(), [this] { SaveToGene(nullptr); });
    return true;
}
