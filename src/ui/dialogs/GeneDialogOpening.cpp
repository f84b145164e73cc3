/*
 * Opens gene dialogs in three ways: for a gene in the genome, for a new gene, and for a batch of
 * keys. Each has the factory build a hidden dialog, then registers it with the window's managers
 * and shows it. The two single-gene ways share RegisterAndSetupDialog, which also binds the close
 * handler that undoes the registration; the batch way registers its keys itself. The page host
 * found from the parent or the context supplies the managers.
 */
#include "ui/dialogs/GeneDialogOpening.h"

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneEditDialogInterface.h"
#include "view/dialogs/GeneDialogTexts.h"

namespace
{

bool IsLobeOrTract(const Gene& gene)
{
    // Subtype 0 is registered as a lobe and subtype 2 as a tract in RegisterAndSetupDialog.
    return gene.GetType() == 0 && (gene.GetSubtype() == 0 || gene.GetSubtype() == 2);
}

} // namespace

BaseGeneDialog* OpenOrRaiseGeneDialog(wxWindow* parent, Gene* gene, Genome* genome, std::size_t position)
{
    if (!gene || !genome)
        return nullptr;
    PageHost* window = ContainingPageHost(parent);
    GeneDialogManager* dialogs = window ? window->GetGeneDialogs() : nullptr;
    if (!dialogs)
        return nullptr;
    if (wxWindow* open = dialogs->FindDialog(gene->GetUniqueID()))
    {
        // A registered window may no longer be live. Its entry is dropped below and a new dialog
        // is built in its place.
        if (IsLiveTopLevelWindow(open))
        {
            open->Raise();
            open->SetFocus();
            // Null if the registered window is not a BaseGeneDialog, even though it was raised.
            return dynamic_cast<BaseGeneDialog*>(open);
        }
        dialogs->UnregisterGene(gene->GetUniqueID());
    }
    BaseGeneDialog* dialog = CreateGeneDialog(parent, gene, position);
    if (dialog)
        RegisterAndSetupDialog(dialog, gene, parent);
    return dialog;
}

BaseGeneDialog* OpenNewGeneDialog(wxWindow* parent, std::unique_ptr<Gene>& newGene, Genome* genome,
                                  std::size_t insertPosition, const std::string& name)
{
    if (!newGene || !genome)
        return nullptr;
    // Taken before ownership moves into the context. If building fails the gene is destroyed with
    // the context, so this pointer is used only when a dialog came back.
    const Gene* gene = newGene.get();
    DialogContext context = MakeNewGeneDialogContext(parent, std::move(newGene), genome, insertPosition);
    if (!name.empty())
        context.pendingName = wxString::FromUTF8(name);
    BaseGeneDialog* dialog = CreateDialogForGeneType(std::move(context));
    if (dialog)
        RegisterAndSetupDialog(dialog, gene, parent);
    return dialog;
}

BaseGeneDialog* OpenBatchGeneDialog(DialogContext context)
{
    if (context.batchGeneKeys.empty())
        return nullptr;
    // Keys and page host are copied out now because the context is moved into the factory before
    // they are needed again.
    const std::vector<std::uint64_t> keys = context.batchGeneKeys;
    PageHost* window = context.pageHost;
    if (!window || !window->GetDocument().GetGenome())
        return nullptr;
    GeneDialogManager* dialogs = window->GetGeneDialogs();
    if (dialogs)
    {
        const std::size_t open = dialogs->CountOpenDialogs(keys);
        if (open > 0)
        {
            PromptMessage question;
            question.parent = window->GetFrame();
            question.caption = "Batch Edit";
            question.text = wxString::FromUTF8(FormatOpenEditorsQuestion(open));
            question.icon = PromptIcon::Warning;
            question.buttons = PromptButtons::YesNo;
            // Any answer but Yes leaves here, before a dialog is built or an open editor closed.
            if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
                return nullptr;
        }
    }
    // Built before the other editors close, so a failed build leaves them open with their edits.
    BaseGeneDialog* dialog = CreateDialogForGeneType(std::move(context));
    if (!dialog)
        return nullptr;
    if (dialogs)
    {
        const Genome* genome = window->GetDocument().GetGenome();
        for (const std::uint64_t key : keys)
        {
            // Keys whose gene is not in the genome are skipped and get no registration.
            if (!genome->HasGeneWithUniqueID(key))
                continue;
            // The editor open on the gene closes; its unapplied edits go with it.
            if (dialogs->FindDialog(key) != dialog)
                dialogs->CloseDialogForGene(key);
            // RegisterKey closes nothing, which lets the same dialog stand under many keys;
            // RegisterDialog would first close whatever is open under the key.
            dialogs->RegisterKey(key, dialog);
        }
    }
    dialog->Show();
    dialog->Raise();
    return dialog;
}

void RegisterAndSetupDialog(BaseGeneDialog* dialog, const Gene* gene, wxWindow* parent)
{
    if (!dialog || !gene || !parent)
        return;
    PageHost* window = ContainingPageHost(parent);
    if (!window)
        return;
    // Both the gene and the dialog class must fit before the brain manager hears of the dialog.
    if (IsLobeOrTract(*gene) && dynamic_cast<BrainComponentDialog*>(dialog))
    {
        if (BrainDialogManager* brain = window->GetBrainDialogs())
        {
            if (gene->GetSubtype() == 0)
                brain->RegisterLobeDialog(gene, dialog, false);
            else
                brain->RegisterTractDialog(gene, dialog, false);
        }
    }
    if (GeneDialogManager* dialogs = window->GetGeneDialogs())
        dialogs->RegisterDialog(gene, dialog);
    // Runs after the registration, so the menu is rebuilt with the new dialog already in the
    // registry.
    window->RebuildGenesMenu();
    // The close handler captures the key by value and not the gene, which may be gone by the time
    // the dialog closes.
    const std::uint64_t key = gene->GetUniqueID();
    wxWindow* frame = window->GetFrame();
    dialog->Bind(wxEVT_CLOSE_WINDOW,
                 [window, frame, key, dialog](wxCloseEvent&)
                 {
                     // While the main window is being deleted, its managers and menu are left
                     // alone and only the dialog is destroyed.
                     if (!frame->IsBeingDeleted())
                     {
                         if (BrainDialogManager* brain = window->GetBrainDialogs();
                             brain && dynamic_cast<BrainComponentDialog*>(dialog))
                             brain->Unregister(key);
                         // Only this dialog's own entry: a second close must not take a newer
                         // editor of the same gene with it.
                         GeneDialogManager* dialogs = window->GetGeneDialogs();
                         // If editor B has replaced editor A under the key, a late close of A
                         // finds B here and leaves its entry in place.
                         if (dialogs && dialogs->FindDialog(key) == dialog)
                             dialogs->UnregisterGene(key);
                         window->RebuildGenesMenu();
                     }
                     // A bound close handler replaces the default handling, so the dialog has to
                     // be destroyed explicitly. wxWidgets delays the deletion of top-level windows
                     // until pending events are handled.
                     dialog->Destroy();
                 });
    dialog->Show();
    dialog->Raise();
    dialog->SetFocus();
}
