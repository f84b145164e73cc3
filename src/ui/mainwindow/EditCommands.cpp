/*
 * Connects the Edit menu to the gene list and the focused text field, and brings new genes from
 * their dialog into the genome. Cut, Copy, Paste and Select All go to a focused text field first
 * and otherwise to the gene list, but only while its page is shown. Find and the jumps to a gene
 * bring that page forward themselves. A new gene takes two steps: CreateNewGene settles the
 * position and opens a dialog, and InsertNewGene later takes the gene from that dialog, either
 * into an editor or straight into the genome as an undoable command. Pages and genome are asked of
 * the host anew in each call.
 */
#include "ui/mainwindow/EditCommands.h"

#include <optional>

#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/numdlg.h>
#include <wx/textentry.h>

#include "model/Genome.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/GeneDialogOpening.h"
#include "ui/dialogs/GeneEditDialogInterface.h"
#include "ui/dialogs/NewGeneDialog.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NameListPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/InsertGeneCommand.h"
#include "view/GenomeCommandRules.h"
#include "view/pages/PanelLayout.h"

namespace
{

// The text field that has the keyboard focus anywhere in the application, if any.
wxTextEntry* FocusedTextEntry()
{
    // wxTextEntry is not a wxWindow but a further base of the text controls, hence the cast
    // across. It gives null when nothing has the focus or the focused control takes no text.
    return dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
}

// Null without a page.
wxWindow* ShownPage(const wxNotebook& notebook)
{
    // wxNOT_FOUND is -1, which the cast to an unsigned index would turn into a huge page number,
    // so it is sorted out first.
    const int selection = notebook.GetSelection();
    return selection == wxNOT_FOUND ? nullptr : notebook.GetPage(static_cast<std::size_t>(selection));
}

} // namespace

EditCommands::EditCommands(PageHost& host, const wxNotebook& notebook) : host(host), notebook(notebook)
{
    wxWindow& frame = *host.GetFrame();
    frame.Bind(wxEVT_MENU, &EditCommands::OnCut, this, IdEditCut);
    frame.Bind(wxEVT_MENU, &EditCommands::OnCopy, this, IdEditCopy);
    frame.Bind(wxEVT_MENU, &EditCommands::OnPaste, this, IdEditPaste);
    // Two ids bind the whole range between them. The paste variants must therefore stay next to
    // each other in the id list, with these two at the ends: one moved outside would no longer
    // arrive here, and a foreign id inside would be treated as a paste after the selection.
    frame.Bind(wxEVT_MENU, &EditCommands::OnPasteVariant, this, IdEditPasteReplace,
               IdEditPasteAfterSelection);
    frame.Bind(wxEVT_MENU, &EditCommands::OnSelectAll, this, IdEditSelectAll);
    frame.Bind(wxEVT_MENU, &EditCommands::OnDelete, this, IdEditDelete);
    frame.Bind(wxEVT_UPDATE_UI, &EditCommands::OnUpdateDelete, this, IdEditDelete);
    frame.Bind(wxEVT_MENU, &EditCommands::OnNewGene, this, IdEditNewGene);
    frame.Bind(wxEVT_MENU, &EditCommands::OnEditGene, this, IdEditEditGene);
    // Bound as a range as well, here and for the update event, so nothing else may come between
    // the two batch edit ids.
    frame.Bind(wxEVT_MENU, &EditCommands::OnBatchEdit, this, IdEditBatchEditAll, IdEditBatchEditSelective);
    frame.Bind(wxEVT_UPDATE_UI, &EditCommands::OnUpdateBatchEdit, this, IdEditBatchEditAll,
               IdEditBatchEditSelective);
    frame.Bind(wxEVT_MENU, &EditCommands::OnFind, this, IdEditFind);
    frame.Bind(wxEVT_MENU, &EditCommands::OnJumpToGene, this, IdEditJumpToGene);
}

// The gene list whether or not its page is shown; null when the host has no such page. Menu
// commands that act on the selection use ShownGeneList instead.
GeneEditorPanel* EditCommands::GeneList() const
{
    return dynamic_cast<GeneEditorPanel*>(host.GetPage(PanelKind::GeneEditor));
}

// The menu shows the gene commands disabled on every other page, but GTK fires their
// accelerators regardless: none may act on a gene list the user cannot see.
GeneEditorPanel* EditCommands::ShownGeneList() const
{
    GeneEditorPanel* list = GeneList();
    return list && ShownPage(notebook) == list ? list : nullptr;
}

void EditCommands::OnCut(wxCommandEvent&)
{
    // The text field wins wherever it is, so the shortcut edits the text being typed and leaves
    // the selected genes alone.
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Cut();
    else if (GeneEditorPanel* list = ShownGeneList())
        list->CutSelectedGenes();
}

void EditCommands::OnCopy(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Copy();
    else if (GeneEditorPanel* list = ShownGeneList())
        list->CopySelectedGenes();
}

void EditCommands::OnPaste(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->Paste();
    else if (GeneEditorPanel* list = ShownGeneList())
        list->PasteGenes();
}

// These variants have a meaning for genes only, so a focused text field is not considered.
void EditCommands::OnPasteVariant(wxCommandEvent& event)
{
    GeneEditorPanel* list = ShownGeneList();
    if (!list)
        return;
    switch (event.GetId())
    {
    case IdEditPasteReplace:
        list->PasteAndReplaceMatching();
        break;
    case IdEditPasteReplaceSelected:
        list->PasteAndReplaceSelected();
        break;
    case IdEditPasteAsNew:
        list->PasteAtEnd();
        break;
    // Within the bound range only IdEditPasteAfterSelection is left for this case.
    default:
        list->PasteAfterSelection();
        break;
    }
}

void EditCommands::OnSelectAll(wxCommandEvent&)
{
    if (wxTextEntry* entry = FocusedTextEntry())
        entry->SelectAll();
    else if (GeneEditorPanel* list = ShownGeneList())
        list->SelectAllGenes();
}

void EditCommands::OnDelete(wxCommandEvent&)
{
    if (GeneEditorPanel* list = ShownGeneList())
        list->DeleteSelectedGenes();
}

void EditCommands::OnUpdateDelete(wxUpdateUIEvent& event)
{
    // Label and enabled state come from one count. On another page the list is null, the count is
    // 0 and the item is disabled.
    const GeneEditorPanel* list = ShownGeneList();
    const std::size_t selected = list ? list->GetList()->GetSelectedItemCount() : 0;
    event.SetText(wxString::FromUTF8(DeleteGeneLabel(selected)));
    event.Enable(selected > 0);
}

void EditCommands::OnNewGene(wxCommandEvent&)
{
    if (ShownGeneList())
        CreateNewGene();
}

void EditCommands::OnEditGene(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    GeneEditorPanel* list = ShownGeneList();
    if (!list || !genome)
        return;
    const std::vector<std::size_t> selected = list->GetSelectedGeneIndices();
    // With several genes selected only the first is opened. The bound is checked because GetGene
    // gets a row index: in a genome of 10 genes, 9 is the last one accepted.
    if (!selected.empty() && selected.front() < genome->GetGeneCount())
        list->RequestGeneEditor(genome->GetGene(selected.front()));
}

void EditCommands::OnBatchEdit(wxCommandEvent& event)
{
    GeneEditorPanel* list = ShownGeneList();
    if (!list || !host.GetDocument().GetGenome())
        return;
    const std::vector<std::size_t> selected = list->GetSelectedGeneIndices();
    // The rule is tested again here although the update handler disables the item, since an
    // accelerator can arrive regardless. A single selected gene does nothing.
    if (selected.size() >= 2 && IsBatchEditAllowed(*host.GetDocument().GetGenome(), selected,
                                                   event.GetId() == IdEditBatchEditSelective))
        list->BatchEditSelectedGenes(selected, event.GetId() == IdEditBatchEditSelective);
}

void EditCommands::OnUpdateBatchEdit(wxUpdateUIEvent& event)
{
    const GeneEditorPanel* list = ShownGeneList();
    // The order of the tests matters: the genome is dereferenced only after it is known to exist.
    event.Enable(list && host.GetDocument().GetGenome() &&
                 IsBatchEditAllowed(*host.GetDocument().GetGenome(), list->GetSelectedGeneIndices(),
                                    event.GetId() == IdEditBatchEditSelective));
}

// What Find does depends on the page shown: the two name list pages toggle their own search, the
// gene list focuses its filter bar, and any other page gives way to the gene list.
void EditCommands::OnFind(wxCommandEvent&)
{
    wxWindow* shown = ShownPage(notebook);
    for (const PanelKind kind : {PanelKind::Poses, PanelKind::Biochemistry})
    {
        if (shown && shown == host.GetPage(kind))
        {
            if (auto* page = dynamic_cast<NameListPanel*>(shown))
                page->ToggleSearch();
            // Returns even if the cast fails, so Find never leaves one of these two pages for the
            // gene list.
            return;
        }
    }
    GeneEditorPanel* list = GeneList();
    if (shown && shown == list)
    {
        list->FocusFilterBar();
        return;
    }
    host.ShowGeneEditorPage();
    if (list)
        list->ToggleFilterBar();
}

void EditCommands::OnJumpToGene(wxCommandEvent&)
{
    Genome* genome = host.GetDocument().GetGenome();
    // An empty genome must stop here: the highest number below would be -1, under the dialog's
    // minimum of 0.
    if (!genome || genome->GetGeneCount() == 0)
    {
        ShowMessageBox(nullptr, "Jump to Gene", "Open a genome that contains genes.", PromptIcon::Warning);
        return;
    }
    // Gene numbers start at 0, so a genome of 25 genes accepts 0 to 24.
    const long last = static_cast<long>(genome->GetGeneCount()) - 1;
    wxNumberEntryDialog dialog(host.GetFrame(), wxString::Format("Enter gene number (0-%ld):", last),
                               "Jump to Gene:", "Gene Number", 0, 0, last);
    // The page comes forward before the question, so the list is visible behind the dialog, and it
    // stays in front after a Cancel.
    host.ShowGeneEditorPage();
    GeneEditorPanel* list = GeneList();
    if (GetPrompt().ShowModalDialog(dialog) == wxID_OK && list)
    {
        // The filter goes first, as it could be hiding the gene that is asked for.
        list->ClearFilter();
        list->GoToGeneNumber(static_cast<int>(dialog.GetValue()));
    }
}

void EditCommands::CreateNewGene()
{
    wxWindow* frame = host.GetFrame();
    if (!host.GetDocument().GetGenome())
    {
        ShowMessageBox(frame, "No Genome", "Open a genome first.", PromptIcon::Warning);
        return;
    }
    std::optional<std::size_t> selected;
    // Takes the list even when another page is shown, so a selection made earlier still counts for
    // the position.
    if (const GeneEditorPanel* list = GeneList())
    {
        const std::vector<std::size_t> rows = list->GetSelectedGeneIndices();
        if (!rows.empty())
            selected = rows.front();
    }
    SettingsView* preferences = host.GetSettings();
    // Mode 0 asks, mode 1 inserts after the selection, and other values append. Without a
    // selection every mode appends. With gene 4 selected, mode 1 gives position 5.
    const int mode = preferences ? preferences->newGeneInsertionMode : 0;
    std::size_t position = NewGeneDialog::AtEnd;
    if (mode == 1 && selected)
    {
        position = *selected + 1;
    }
    else if (mode == 0 && selected)
    {
        PromptMessage question;
        question.parent = frame;
        question.caption = "Insert Location";
        question.text =
            wxString::Format("Insert new gene after gene #%zu, or at the end of the genome?", *selected);
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNoCancel;
        question.yesLabel = "After Selection";
        question.noLabel = "At End";
        const PromptAnswer answer = GetPrompt().ShowMessage(question);
        if (answer == PromptAnswer::Cancel)
            return;
        if (answer == PromptAnswer::Yes)
            position = *selected + 1;
    }
    // The dialog is not modal, so its callback runs after this method has returned; the position
    // is captured by value for that reason. It is the number chosen now and does not follow later
    // changes to the genome.
    auto* dialog = new NewGeneDialog(
        frame, host.GetDocument().GetGenome(),
        [this, position](Gene* gene, NewGeneDialog* from)
        {
            if (gene)
                host.OpenGeneEditor(gene, from, position);
        },
        position);
    dialog->Show();
}

// The dialog owns the gene until TakeCreatedGene, so the pointer passed in serves only to pick the
// way: a type with an editor goes there with its position, any other is inserted at once.
void EditCommands::InsertNewGene(Gene* gene, NewGeneDialog* dialog, std::size_t insertPosition)
{
    Genome* genome = host.GetDocument().GetGenome();
    if (!gene || !dialog || !genome)
        return;
    wxWindow* frame = host.GetFrame();
    GeneEditorPanel* list = GeneList();
    if (HasGeneDialog(gene))
    {
        std::unique_ptr<Gene> created = dialog->TakeCreatedGene();
        // Kept because OpenNewGeneDialog gets the owning pointer by reference and may empty it,
        // while the type and subtype are still needed below.
        const Gene* newGene = created.get();
        // The two dialogs mark a missing position with different constants, so the one is
        // translated into the other.
        const std::size_t position =
            insertPosition == NewGeneDialog::AtEnd ? DialogContext::NoPosition : insertPosition;
        BaseGeneDialog* editor = OpenNewGeneDialog(frame, created, genome, position, dialog->GetCaption());
        if (!editor)
        {
            ShowMessageBox(frame, "Error", "Cannot create editor for this gene type", PromptIcon::Error);
            return;
        }
        // Of the type 0 genes, subtype 0 is registered as a lobe and subtype 2 as a tract; another
        // subtype opens its editor without being registered.
        if (dynamic_cast<BrainComponentDialog*>(editor) && newGene->GetType() == 0)
        {
            if (newGene->GetSubtype() == 0)
                host.GetBrainDialogs()->RegisterLobeDialog(newGene, editor, true);
            else if (newGene->GetSubtype() == 2)
                host.GetBrainDialogs()->RegisterTractDialog(newGene, editor, true);
        }
        editor->Show();
        // Unless it is set to close, the dialog stays open for a further gene. Nothing may use it
        // after Destroy.
        if (dialog->GetCloseAfterCreation())
            dialog->Destroy();
        return;
    }
    // Without an editor for its type the gene goes straight in, as one undo step.
    std::vector<GeneInsertItem> items(1);
    items.front().gene = dialog->TakeCreatedGene();
    items.front().caption = dialog->GetCaption();
    // Tested before the command is built, so no empty entry gets into the undo history.
    if (!items.front().gene)
        return;
    // Worked out before the insertion, because the gene count changes with it; afterwards the same
    // number serves to look up the new gene.
    const std::size_t position = InsertionStart(*genome, insertPosition);
    // If the command is not carried out, the dialog stays open and no editor appears.
    if (!ExecutePageCommand(*host.GetDocument().history,
                            std::make_unique<InsertGeneCommand>(genome, items, position), list))
        return;
    if (position < genome->GetGeneCount() && list)
        list->OpenGeneEditor(genome->GetGene(position));
    if (dialog->GetCloseAfterCreation())
        dialog->Destroy();
}

void EditCommands::OpenGeneEditor(Gene* gene)
{
    // A null gene or a missing list is ignored. Unlike the menu command, this works while another
    // page is shown.
    if (GeneEditorPanel* list = GeneList(); gene && list)
        list->RequestGeneEditor(gene);
}

void EditCommands::ShowGeneAt(std::size_t position)
{
    // Positions count from 0, so one equal to the gene count is already past the end and is
    // ignored without switching pages.
    if (!host.GetDocument().GetGenome() || position >= host.GetDocument().GetGenome()->GetGeneCount())
        return;
    host.ShowGeneEditorPage();
    if (GeneEditorPanel* list = GeneList())
    {
        list->ClearFilter();
        list->GoToGeneNumber(static_cast<int>(position));
    }
}

void EditCommands::ShowGene(const Gene* gene)
{
    if (!host.GetDocument().GetGenome() || !gene)
        return;
    const int position = host.GetDocument().GetGenome()->FindGeneIndex(gene);
    // A negative index means the gene is not in this genome. It must be caught before the cast,
    // which would make a huge number of it.
    if (position >= 0)
        ShowGeneAt(static_cast<std::size_t>(position));
}

void EditCommands::FilterGeneList(const wxString& query)
{
    // The page is switched first, so the user sees the list that the query narrows.
    host.ShowGeneEditorPage();
    if (GeneEditorPanel* list = GeneList())
        list->SetFilterQuery(query);
}

wxString EditCommands::GetGeneDisplayName(const Gene* gene) const
{
    const GeneEditorPanel* list = GeneList();
    // The fallback text covers both a null gene and a missing list, so callers get something to
    // show either way.
    return gene && list ? list->GetGeneDisplayName(gene) : wxString("Unknown gene");
}

// Does nothing without a gene list page or a genome, so callers need not check for either.
void EditCommands::RefreshGeneListNames()
{
    // The cached row texts hold the old names, and the columns fit them.
    if (GeneEditorPanel* list = GeneList(); list && host.GetDocument().GetGenome())
        list->ForceRebuildGeneList();
}
