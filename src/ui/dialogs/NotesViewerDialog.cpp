/*
 * Lists the gene notes and the rule notes of a genome on two pages, each a list above a preview of
 * the selected note. Every row carries its note's key packed into the item data, and the handlers
 * use that key to look up the note or gene afresh, so no gene pointers are held between events.
 * Edits go through the document's command history, after which the gene list is filled again. The
 * preview texts are also kept in full beside the lists, so that they can be cut anew to the column
 * width after a resize.
 */
#include "ui/dialogs/NotesViewerDialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "io/GeneClipboard.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/RichTextNotes.h"
#include "ui/WorkArea.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/dialogs/GeneNotesDialog.h"
#include "undo/CommandHistory.h"
#include "undo/commands/EditGeneNotesCommand.h"
#include "view/notes/NoteEditorRules.h"
#include "view/notes/NoteListing.h"

namespace
{

// The width is in unscaled pixels; MakeList scales it for the display.
struct Column
{
    const char* title;
    int width;
};

// Columns get their indices from the order of the initializer list, and the populate methods write
// to them by those numbers.
DarkModeListCtrl* MakeList(wxWindow* page, wxWindowID id, std::initializer_list<Column> columns)
{
    auto* list =
        new DarkModeListCtrl(page, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    int index = 0;
    for (const Column& column : columns)
        list->InsertColumn(index++, column.title, wxLIST_FORMAT_LEFT, ScaleForDpi(column.width, page));
    return list;
}

wxRichTextCtrl* MakePreview(wxWindow* page)
{
    auto* preview =
        new wxRichTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                           wxSize(-1, ScaleForDpi(150, page)), wxRE_MULTILINE | wxRE_READONLY | wxVSCROLL);
    // The font is set on the control and also as basic and default style, because rich text is
    // drawn by its own attributes and not just by the control's font.
    wxFont font = preview->GetFont();
    font.SetPointSize(13);
    preview->SetFont(font);
    wxRichTextAttr style;
    style.SetFont(font);
    preview->SetBasicStyle(style);
    preview->SetDefaultStyle(style);
    return preview;
}

// A page of a list over the preview of its selected row.
wxPanel* MakePage(wxNotebook* notebook, DarkModeListCtrl*& list, wxRichTextCtrl*& preview, wxWindowID id,
                  std::initializer_list<Column> columns)
{
    // The list and preview go back through the reference parameters, so the dialog's members are
    // set by the time the page is added.
    auto* page = new wxPanel(notebook);
    const int border = ScaleForDpi(5, page);
    list = MakeList(page, id, columns);
    preview = MakePreview(page);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Only the list has a stretch factor, so it takes all extra height while the preview keeps its
    // own.
    sizer->Add(list, 1, wxEXPAND | wxALL, border);
    sizer->Add(new wxStaticText(page, wxID_ANY, "Note Preview (click a note to view):"), 0,
               wxLEFT | wxRIGHT | wxTOP, border);
    sizer->Add(preview, 0, wxEXPAND | wxALL, border);
    page->SetSizer(sizer);
    return page;
}

// Replaces the whole content. The read-only style stops typing by the user, not writing from code.
void ShowPlainText(wxRichTextCtrl& preview, const std::string& text)
{
    preview.Clear();
    preview.WriteText(wxString::FromUTF8(text));
}

} // namespace

NotesViewerDialog::NotesViewerDialog(wxWindow* parent, Genome* genome, PageHost* host)
    : wxDialog(parent, wxID_ANY, "View All Notes", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(900, 600), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      genome(genome), host(host)
{
    // The populate methods write into lists that this call creates.
    CreateControls();
    PopulateGeneNotes();
    PopulateRuleNotes();
    CentreOnParent();
    FitInsideWorkArea(this);
    // Deferred, because the lists have their final width only once the dialog has been laid out.
    CallAfter(&NotesViewerDialog::StretchLastColumns);
}

void NotesViewerDialog::CreateControls()
{
    const int border = ScaleForDpi(5, this);
    notebook = new wxNotebook(this, wxID_ANY);
    // The order of the two AddPage calls is relied on elsewhere: ContextGene and OnCopyNoteText
    // take page 0 for the gene notes.
    notebook->AddPage(
        MakePage(notebook, geneNotesList, geneNotePreview, IdGeneNotes,
                 {{"Gene Type", 120}, {"Gene #", 60}, {"Description", 200}, {"Note Preview", 400}}),
        "Gene Notes");
    notebook->AddPage(
        MakePage(notebook, ruleNotesList, ruleNotePreview, IdRuleNotes,
                 {{"Gene Type", 120}, {"Gene #", 60}, {"Rule Type", 80}, {"Note Preview", 400}}),
        "SVRule Notes");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(notebook, 1, wxEXPAND | wxALL, border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, wxID_CLOSE, "Close"), 0, wxALL, border);
    SetEscapeId(wxID_CLOSE);
    sizer->Add(row, 0, wxEXPAND | wxALL, border);
    SetSizer(sizer);

    // Close sends a close event, which the handler bound next answers by destroying the dialog.
    // Escape takes the same way, as it is tied to this button.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Close(false); }, wxID_CLOSE);
    // Left to the toolkit, a close request presses the Close button, which asks again.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    // Both lists send the same event types, so the list ids decide which handler runs. Only the
    // right click shares one.
    Bind(wxEVT_LIST_ITEM_SELECTED, &NotesViewerDialog::OnGeneNoteSelected, this, IdGeneNotes);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &NotesViewerDialog::OnGeneNoteActivated, this, IdGeneNotes);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &NotesViewerDialog::OnRightClick, this, IdGeneNotes);
    Bind(wxEVT_LIST_ITEM_SELECTED, &NotesViewerDialog::OnRuleNoteSelected, this, IdRuleNotes);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &NotesViewerDialog::OnRuleNoteActivated, this, IdRuleNotes);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &NotesViewerDialog::OnRightClick, this, IdRuleNotes);
    Bind(wxEVT_MENU, &NotesViewerDialog::OnEditNote, this, IdEditNote);
    Bind(wxEVT_MENU, &NotesViewerDialog::OnEditGene, this, IdEditGene);
    Bind(wxEVT_MENU, &NotesViewerDialog::OnShowInGeneEditor, this, IdShowInGeneEditor);
    Bind(wxEVT_MENU, &NotesViewerDialog::OnCopyNoteText, this, IdCopyNoteText);
    Bind(wxEVT_SIZE, &NotesViewerDialog::OnSize, this);
}

// The preview vector is cleared and filled in step with the rows, so that index n in it is row n.
// FitPreviewColumn depends on that.
void NotesViewerDialog::PopulateGeneNotes()
{
    if (!genome)
        return;
    geneNotesList->DeleteAllItems();
    genePreviews.clear();
    for (const GeneNoteRow& row : ListGeneNotes(*genome))
    {
        const long item =
            geneNotesList->InsertItem(geneNotesList->GetItemCount(), wxString::FromUTF8(row.typeName));
        geneNotesList->SetItem(item, 1, wxString::Format("%zu", row.position));
        // Without a host the description column stays blank.
        if (host)
            geneNotesList->SetItem(item, 2, host->GetGeneDisplayName(genome->GetGene(row.position)));
        geneNotesList->SetItem(item, 3, wxString::FromUTF8(row.preview));
        // The packed key ties the row to its note; the visible texts are never parsed back.
        geneNotesList->SetItemData(item, PackGeneNoteKey(row.key));
        genePreviews.push_back(row.preview);
    }
}

// Follows PopulateGeneNotes, but a gene can have several rows here, so the key also holds the rule
// index.
void NotesViewerDialog::PopulateRuleNotes()
{
    if (!genome)
        return;
    ruleNotesList->DeleteAllItems();
    rulePreviews.clear();
    for (const RuleNoteRow& row : ListRuleNotes(*genome))
    {
        const long item =
            ruleNotesList->InsertItem(ruleNotesList->GetItemCount(), wxString::FromUTF8(row.typeName));
        ruleNotesList->SetItem(item, 1, wxString::Format("%zu", row.position));
        ruleNotesList->SetItem(item, 2, row.ruleType);
        ruleNotesList->SetItem(item, 3, wxString::FromUTF8(row.preview));
        ruleNotesList->SetItemData(item, PackRuleNoteKey(row.key));
        rulePreviews.push_back(row.preview);
    }
}

// Gives the last column what the others leave. With a client width of 880 and other columns of
// 120, 60 and 200 it gets 880 - 380 - 5 = 495.
void NotesViewerDialog::StretchLastColumns()
{
    for (DarkModeListCtrl* list : {geneNotesList, ruleNotesList})
    {
        const int columns = list->GetColumnCount();
        if (columns == 0)
            continue;
        int others = 0;
        for (int i = 0; i + 1 < columns; ++i)
            others += list->GetColumnWidth(i);
        const int width = list->GetClientSize().GetWidth() - others - 5;
        // At 100 or less the column keeps its present width, so a narrow window does not squeeze
        // it away.
        if (width > 100)
            list->SetColumnWidth(columns - 1, width);
    }
}

// Column 3 is the note preview on both pages. The cut starts from the full text and not from what
// the cell shows, so widening the window brings text back.
void NotesViewerDialog::FitPreviewColumn(DarkModeListCtrl* list, const std::vector<std::string>& previews)
{
    const int width = list->GetColumnWidth(3);
    // The smaller count guards the index in case the rows and previews differ in number.
    const long rows = std::min<long>(list->GetItemCount(), static_cast<long>(previews.size()));
    for (long row = 0; row < rows; ++row)
        list->SetItem(row, 3,
                      wxString::FromUTF8(FitNotePreview(previews[static_cast<std::size_t>(row)], width)));
}

void NotesViewerDialog::OnSize(wxSizeEvent& event)
{
    // Skipping lets the dialog lay out its sizer. The deferred work then sees the new widths, and
    // it stretches first because the fitting reads the width of the stretched column.
    event.Skip();
    CallAfter(
        [this]
        {
            StretchLastColumns();
            FitPreviewColumn(geneNotesList, genePreviews);
            FitPreviewColumn(ruleNotesList, rulePreviews);
        });
}

void NotesViewerDialog::OnGeneNoteSelected(wxListEvent& event)
{
    if (!genome)
        return;
    // Item data is as wide as a pointer, while the packed key has 32 bits.
    const GeneKey key = UnpackGeneNoteKey(static_cast<std::uint32_t>(event.GetData()));
    const GeneNoteRecord record = genome->GetAnnotations().GetNote(key.type, key.subtype, key.id);
    // Cleared in any case, so a gene without a note does not leave the previous one's text
    // standing.
    geneNotePreview->Clear();
    if (!record.annotation.empty())
        LoadRtfIntoControl(record.annotation, geneNotePreview);
}

void NotesViewerDialog::OnRuleNoteSelected(wxListEvent& event)
{
    if (!genome)
        return;
    const RuleNoteKey key = UnpackRuleNoteKey(static_cast<std::uint32_t>(event.GetData()));
    // Rule notes are shown as plain text, unlike gene notes, which are loaded as RTF.
    ShowPlainText(*ruleNotePreview, RuleNotePaneText(genome->GetRuleNotes().GetNote(
                                        key.gene.type, key.gene.subtype, key.gene.id, key.ruleIndex)));
}

void NotesViewerDialog::OnGeneNoteActivated(wxListEvent& event)
{
    // The packed key is kept past the edit, because refilling the list deletes the row the event
    // refers to.
    const auto packed = static_cast<std::uint32_t>(event.GetData());
    const Gene* gene = genome ? FindGeneWithKey(*genome, UnpackGeneNoteKey(packed)) : nullptr;
    // The gene may have left the genome since the list was filled, in which case its key finds
    // nothing.
    if (!gene)
    {
        ShowMessageBox(this, "Error", "Could not find gene", PromptIcon::Error);
        return;
    }
    if (EditGeneNote(gene))
    {
        PopulateGeneNotes();
        SelectGeneRow(packed);
    }
}

// Activating a rule row opens the note of the gene the rule belongs to, not the rule's own note.
// That is why only the gene list is refilled.
void NotesViewerDialog::OnRuleNoteActivated(wxListEvent& event)
{
    const RuleNoteKey key = UnpackRuleNoteKey(static_cast<std::uint32_t>(event.GetData()));
    const Gene* gene = genome ? FindGeneWithKey(*genome, key.gene) : nullptr;
    if (!gene)
    {
        ShowMessageBox(this, "Error", "Could not find gene", PromptIcon::Error);
        return;
    }
    if (EditGeneNote(gene))
        PopulateGeneNotes();
}

// Finds the row by key, as its position may have changed in the refill. If the note is no longer
// listed, nothing is selected.
void NotesViewerDialog::SelectGeneRow(std::uint32_t packedKey)
{
    for (long row = 0; row < geneNotesList->GetItemCount(); ++row)
    {
        if (geneNotesList->GetItemData(row) != packedKey)
            continue;
        geneNotesList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                    wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        geneNotesList->EnsureVisible(row);
        return;
    }
}

// The menu commands carry no row, so the clicked one is remembered, separately for each page.
void NotesViewerDialog::OnRightClick(wxListEvent& event)
{
    (event.GetId() == IdGeneNotes ? geneContextRow : ruleContextRow) = event.GetIndex();
    wxMenu menu;
    menu.Append(IdEditNote, "Edit Note");
    menu.Append(IdEditGene, "Edit Gene");
    menu.Append(IdShowInGeneEditor, "Show in Gene Editor");
    menu.AppendSeparator();
    menu.Append(IdCopyNoteText, "Copy Note Text");
    PopupMenu(&menu);
}

// Resolves the remembered row of the visible page to its gene. The result is null without a
// genome, for a row out of range or when the genome has no gene with that key.
const Gene* NotesViewerDialog::ContextGene() const
{
    if (!genome)
        return nullptr;
    const bool genePage = notebook->GetSelection() == 0;
    const long row = genePage ? geneContextRow : ruleContextRow;
    DarkModeListCtrl* list = genePage ? geneNotesList : ruleNotesList;
    if (row < 0 || row >= list->GetItemCount())
        return nullptr;
    const auto packed = static_cast<std::uint32_t>(list->GetItemData(row));
    // A rule key contains the key of its gene, so both pages end in the same lookup.
    return FindGeneWithKey(*genome, genePage ? UnpackGeneNoteKey(packed) : UnpackRuleNoteKey(packed).gene);
}

void NotesViewerDialog::OnEditNote(wxCommandEvent&)
{
    // As with activation, the gene's note is edited on either page, so the gene list is the one to
    // refill.
    if (const Gene* gene = ContextGene(); gene && EditGeneNote(gene))
        PopulateGeneNotes();
}

void NotesViewerDialog::OnEditGene(wxCommandEvent&)
{
    const Gene* gene = ContextGene();
    if (!gene || !host)
        return;
    // The page is brought up first, so the editor opens over the gene list and not over another
    // page.
    host->ShowGeneEditorPage();
    host->OpenGeneEditor(const_cast<Gene*>(gene));
}

void NotesViewerDialog::OnShowInGeneEditor(wxCommandEvent&)
{
    const Gene* gene = ContextGene();
    if (!gene || !host || !host->GetGeneList())
        return;
    // The list selects by position, so the gene's current index is looked up. The genome cannot be
    // null here, because ContextGene would have returned null.
    const std::int32_t position = genome->FindGeneIndex(gene);
    if (position < 0)
        return;
    host->ShowGeneEditorPage();
    host->SelectGeneInList(static_cast<std::size_t>(position));
}

void NotesViewerDialog::OnCopyNoteText(wxCommandEvent&)
{
    if (!genome)
        return;
    const bool genePage = notebook->GetSelection() == 0;
    // The row is resolved here and not through ContextGene, since copying needs only the note's
    // key and works without finding the gene.
    const long row = genePage ? geneContextRow : ruleContextRow;
    DarkModeListCtrl* list = genePage ? geneNotesList : ruleNotesList;
    if (row < 0 || row >= list->GetItemCount())
        return;
    const auto packed = static_cast<std::uint32_t>(list->GetItemData(row));
    std::string text;
    if (genePage)
    {
        const GeneKey key = UnpackGeneNoteKey(packed);
        text = genome->GetAnnotations().GetNote(key.type, key.subtype, key.id).annotation;
    }
    else
    {
        const RuleNoteKey key = UnpackRuleNoteKey(packed);
        text = RuleNoteCopyText(
            genome->GetRuleNotes().GetNote(key.gene.type, key.gene.subtype, key.gene.id, key.ruleIndex));
    }
    PutTextOnSystemClipboard(text);
}

// Returns true only if the command was executed; the callers refill the list on that. A missing
// genome, host or history ends it before any dialog opens.
bool NotesViewerDialog::EditGeneNote(const Gene* gene)
{
    if (!genome || !host || !host->GetDocument().history)
        return false;
    // The command addresses the gene by its position in the genome, so a gene that is not found
    // there cannot be edited.
    const std::int32_t position = genome->FindGeneIndex(gene);
    if (position < 0)
        return false;
    const GeneKey key = GeneKey::Of(*gene);
    const std::optional<std::string> edited =
        ShowGeneNotesDialog(this, genome->GetAnnotations().GetNote(key.type, key.subtype, key.id).annotation);
    // No value means the user cancelled. An empty string is a real edit and goes on.
    if (!edited)
        return false;
    if (!CanStoreAnnotation(genome->GetAnnotations(), key, *edited))
    {
        // Recorded, the step would undo to nothing; the user hears why the note was not kept.
        UnstoredNotes unstored;
        unstored.AddCaption(key);
        host->ShowWarning(unstored.Warning());
        return false;
    }
    // Going through the history makes the edit undoable, which a direct write to the annotations
    // would not be.
    return host->GetDocument().history->Execute(std::make_unique<EditGeneNotesCommand>(
        host->GetDocument().GetGenome(), static_cast<std::size_t>(position), *edited));
}
