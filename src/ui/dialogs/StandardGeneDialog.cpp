/*
 * Runs the life of a gene dialog, from building its window to taking it out of the dialog manager.
 * Build, called by the derived class, lays out the frame, has the derived class create and fill
 * its controls, and only then starts watching for edits. The gene is looked up through the context
 * when needed instead of being kept as a pointer, while its key is kept for unregistering. Cancel
 * goes through Close to OnClose; closing and destruction both end in UnregisterOnce, which acts
 * once until RegisterAgain resets it.
 */
#include "ui/dialogs/StandardGeneDialog.h"

#include <stdexcept>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/toplevel.h>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/WorkArea.h"
#include "ui/dialogs/BatchEditBanner.h"
#include "ui/dialogs/DialogButtonUtils.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/dialogs/GeneNotesEditing.h"
#include "ui/dialogs/StaticBoxContents.h"

// The frame is read before the context is moved from, since a base class is initialised ahead of
// the members. Build cannot be called here: CreateControls and LoadFromGene are pure virtual and
// the derived part does not exist yet.
StandardGeneDialog::StandardGeneDialog(DialogContext movedContext, const GeneTypeInfo& geneType)
    : BaseGeneDialog(movedContext.pageHost ? movedContext.pageHost->GetFrame() : nullptr, wxString()),
      context(std::move(movedContext)), geneType(geneType)
{
}

StandardGeneDialog::~StandardGeneDialog()
{
    // Covers a dialog deleted without a close event; after OnClose the flag makes this do nothing.
    UnregisterOnce(false);
}

wxString StandardGeneDialog::GetTypeWord() const
{
    return wxString::FromUTF8(std::string(geneType.dialogName));
}

Gene* StandardGeneDialog::GetGene() const
{
    Gene* gene = context.ResolveGene();
    // Null for a gene of another type too, so a derived dialog can cast a non-null result to its
    // own gene class.
    return gene && gene->HasTypeOf(geneType) ? gene : nullptr;
}

int StandardGeneDialog::GetGeneration() const
{
    const Genome* genome = context.GetGenome();
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    return version ? version->GetVersionNumber() : 3;
}

void StandardGeneDialog::Build()
{
    const Gene* gene = GetGene();
    if (!gene)
        throw std::runtime_error("The " + std::string(geneType.dialogName) +
                                 " editor could not open this gene.");
    // Kept so that the manager's entry can be removed even when the gene can no longer be
    // resolved.
    dialogGeneKey = gene->GetUniqueID();
    SetTitle(FormatDialogTitle(context, GetTypeWord()));
    Freeze();
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(5);
    if (wxWindow* banner = CreateBatchEditBanner(this, context))
        mainSizer->Add(banner, 0, wxEXPAND | wxALL, border);
    else
        mainSizer->Add(GeneHeaderUtils::CreateGeneHeader(this, header, gene, GetGeneration(), ShowsOrgan()),
                       0, wxEXPAND | wxALL, border);
    CreateControls(this, mainSizer);
    mainSizer->Add(DialogButtonUtils::CreateStandardButtonLayout(this, this, GetNotesButtonId(), gene), 0,
                   wxEXPAND | wxALL, border);
    SetSizer(mainSizer);
    // Needs the sizer set above, because the walk starts from the window's sizer.
    AdoptStaticBoxContents(this);
    LoadFromGene();
    Bind(wxEVT_BUTTON, &StandardGeneDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &StandardGeneDialog::OnNotes, this, GetNotesButtonId());
    Bind(wxEVT_CLOSE_WINDOW, &StandardGeneDialog::OnClose, this);
    if (UsesDialogAccelerators())
        DialogKeys::SetupDialogAccelerators(this);
    else
        DialogKeys::SetupEnterKey(this);
    Thaw();
    Fit();
    // The fitted size becomes the smallest the user can drag the dialog to.
    SetMinSize(GetSize());
    Centre(wxBOTH);
    FitInsideWorkArea(this);
    // Comes after LoadFromGene, so that the first filling does not count as an edit. Controls
    // created later than this are not watched.
    WatchForEdits(this);
    // Showing the dialog fills its controls once more (TransferDataToWindow), which is no edit.
    Bind(wxEVT_INIT_DIALOG,
         [this](wxInitDialogEvent&)
         {
             showingGene = true;
             TransferDataToWindow();
             showingGene = false;
             UpdateWindowUI(wxUPDATE_UI_RECURSE);
         });
}

void StandardGeneDialog::WatchForEdits(wxWindow* window)
{
    // Bound last, so called first: the controls' own handlers need not pass the change on.
    const auto markEdited = [this](wxEvent& event)
    {
        event.Skip();
        if (!showingGene)
            edited = true;
    };
    for (wxWindow* child : window->GetChildren())
    {
        child->Bind(wxEVT_TEXT, markEdited);
        child->Bind(wxEVT_SPINCTRL, markEdited);
        child->Bind(wxEVT_SPINCTRLDOUBLE, markEdited);
        child->Bind(wxEVT_CHECKBOX, markEdited);
        child->Bind(wxEVT_CHOICE, markEdited);
        child->Bind(wxEVT_COMBOBOX, markEdited);
        child->Bind(wxEVT_SLIDER, markEdited);
        child->Bind(wxEVT_RADIOBUTTON, markEdited);
        WatchForEdits(child);
    }
}

// A header-only refresh keeps the edited flag, because the dialog's own controls still hold what
// the user entered; a full reload overwrites them and clears it.
void StandardGeneDialog::ShowGeneAgain(bool headerOnly)
{
    showingGene = true;
    if (headerOnly)
        RefreshHeader();
    else
        ReloadFromGene();
    showingGene = false;
    if (!headerOnly)
        edited = false;
}

int StandardGeneDialog::GetNotesButtonId() const
{
    return DialogButtonUtils::NotesButtonId;
}

void StandardGeneDialog::LoadHeaderBox(const Gene* gene)
{
    GeneHeaderUtils::LoadHeader(gene, header, context.organText, GetGeneration());
    GeneHeaderUtils::LoadName(gene, header, context);
}

void StandardGeneDialog::RefreshHeader()
{
    if (const Gene* gene = GetGene())
        LoadHeaderBox(gene);
}

void StandardGeneDialog::UpdateTitle()
{
    context.UpdateTitle(GetGene(), this, GetTypeWord());
}

void StandardGeneDialog::OnCancel(wxCommandEvent&)
{
    // Sends the close event, so OnClose unregisters and destroys the dialog.
    Close(false);
}

void StandardGeneDialog::OnNotes(wxCommandEvent&)
{
    EditDialogGeneNotes(this, context);
}

void StandardGeneDialog::UnregisterOnce(bool rebuildGenesMenu)
{
    if (unregistered)
        return;
    // Set ahead of the early returns, so a call that finds no manager is not repeated by the
    // destructor.
    unregistered = true;
    PageHost* window = context.pageHost;
    // A frame being destroyed has left the top-level windows before it deletes its dialogs, and
    // its window part is gone by then.
    wxWindow* frame = GetParent();
    if (!window || !frame || !wxTopLevelWindows.Find(frame) || frame->IsBeingDeleted())
        return;
    GeneDialogManager* dialogs = window->GetGeneDialogs();
    if (!dialogs)
        return;
    // A batch dialog is registered under the key of each of its genes, a single one under the key
    // that Build stored.
    const std::vector<std::uint64_t> keys =
        context.IsBatch() ? context.batchGeneKeys : std::vector<std::uint64_t>{dialogGeneKey};
    for (const std::uint64_t key : keys)
    {
        // Only this dialog's entries: a newer editor of the gene stays registered.
        if (dialogs->FindDialog(key) == this)
            dialogs->UnregisterGene(key);
    }
    if (rebuildGenesMenu)
        window->RebuildGenesMenu();
}

void StandardGeneDialog::RegisterAgain()
{
    GeneDialogManager* dialogs = context.pageHost ? context.pageHost->GetGeneDialogs() : nullptr;
    if (!dialogs)
        return;
    // Cleared so that the next close unregisters the dialog again.
    unregistered = false;
    if (context.IsBatch())
    {
        for (const Gene* gene : context.GetBatchGenes())
            dialogs->RegisterDialog(gene, this);
    }
    else
    {
        dialogs->RegisterKey(dialogGeneKey, this);
    }
}

void StandardGeneDialog::OnClose(wxCloseEvent&)
{
    // Destroy may put off the deletion of a top-level window, so the keys are dropped now and not
    // when the destructor runs.
    UnregisterOnce(true);
    Destroy();
}
