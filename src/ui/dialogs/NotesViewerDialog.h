#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

class DarkModeListCtrl;
class Gene;
class Genome;
class PageHost;
class wxListEvent;
class wxNotebook;
class wxRichTextCtrl;

// "View All Notes": every gene note and rule note of a window's genome, one row each, the whole
// note of the selected row below, and the gene's note edited as one undoable step of the window's
// history. Modeless; the window closes it when its genome is replaced or it closes itself, and
// the lists are filled when it opens and again after an edit made here.
class NotesViewerDialog : public wxDialog
{
public:
    // Identifiers of the lists and the rows' menu.
    enum : int
    {
        IdGeneNotes = 8000,
        IdRuleNotes = 8001,
        IdEditNote = 8002,
        IdEditGene = 8003,
        IdShowInGeneEditor = 8004,
        IdCopyNoteText = 8005,
    };

    // The genome and host belong to the window that owns the dialog.
    NotesViewerDialog(wxWindow* parent, Genome* genome, PageHost* host);

    DarkModeListCtrl* GetGeneNotesList() const { return geneNotesList; }
    DarkModeListCtrl* GetRuleNotesList() const { return ruleNotesList; }
    wxRichTextCtrl* GetRuleNotePreview() const { return ruleNotePreview; }
    wxNotebook* GetNotebook() const { return notebook; }
    // The gene's note in the notes editor; true when it was changed and the change recorded.
    bool EditGeneNote(const Gene* gene);

private:
    friend struct NotesViewerTesting;

    void CreateControls();
    void PopulateGeneNotes();
    void PopulateRuleNotes();
    void StretchLastColumns();
    void FitPreviewColumn(DarkModeListCtrl* list, const std::vector<std::string>& previews);
    // The gene of the row at the menu's row on the page shown; null when none.
    const Gene* ContextGene() const;
    void SelectGeneRow(std::uint32_t packedKey);

    void OnGeneNoteSelected(wxListEvent& event);
    void OnGeneNoteActivated(wxListEvent& event);
    void OnRuleNoteSelected(wxListEvent& event);
    void OnRuleNoteActivated(wxListEvent& event);
    void OnRightClick(wxListEvent& event);
    void OnEditNote(wxCommandEvent& event);
    void OnEditGene(wxCommandEvent& event);
    void OnShowInGeneEditor(wxCommandEvent& event);
    void OnCopyNoteText(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    wxNotebook* notebook = nullptr;
    DarkModeListCtrl* geneNotesList = nullptr;
    wxRichTextCtrl* geneNotePreview = nullptr;
    DarkModeListCtrl* ruleNotesList = nullptr;
    wxRichTextCtrl* ruleNotePreview = nullptr;
    // Not owned.
    Genome* genome;
    PageHost* host;
    // The preview of each row, in row order.
    std::vector<std::string> genePreviews;
    std::vector<std::string> rulePreviews;
    // The row of the last right click in each list.
    long geneContextRow = -1;
    long ruleContextRow = -1;
};
