#pragma once

#include <cstddef>

#include <wx/string.h>

class Gene;
class GeneEditorPanel;
class NewGeneDialog;
class PageHost;
class wxCommandEvent;
class wxNotebook;
class wxUpdateUIEvent;

// The Edit menu of a genome window, and the steps on its gene list that the window's pages and
// tool windows ask for: the clipboard, deleting, new and edited genes, batch edits, finding and
// going to a gene.
class EditCommands
{
public:
    // Binds the Edit menu's items on the host's frame; the notebook is the one whose shown page
    // the gene commands act on.
    EditCommands(PageHost& host, const wxNotebook& notebook);

    // Asks where the new gene goes, as the settings say, and opens the New Gene dialog.
    void CreateNewGene();
    // Takes the New Gene dialog's gene and puts it, with the dialog's caption, into the genome at
    // the position (NewGeneDialog::AtEnd: after the last gene) as one undo step, then opens its
    // editor; the dialog closes when its gene came from "Create and Close".
    void InsertNewGene(Gene* gene, NewGeneDialog* dialog, std::size_t insertPosition);
    // Opens the gene's editor from the gene editor page, or raises the one already open.
    void OpenGeneEditor(Gene* gene);
    void ShowGeneAt(std::size_t position);
    void ShowGene(const Gene* gene);
    void FilterGeneList(const wxString& query);
    // The name the gene list shows for the gene; "Unknown gene" without a gene list.
    wxString GetGeneDisplayName(const Gene* gene) const;
    // The chemical or pose names changed: the gene list shows them again.
    void RefreshGeneListNames();

private:
    GeneEditorPanel* GeneList() const;
    // The gene list, when it is the page shown.
    GeneEditorPanel* ShownGeneList() const;
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnPasteVariant(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnUpdateDelete(wxUpdateUIEvent& event);
    void OnNewGene(wxCommandEvent& event);
    void OnEditGene(wxCommandEvent& event);
    void OnBatchEdit(wxCommandEvent& event);
    void OnUpdateBatchEdit(wxUpdateUIEvent& event);
    void OnFind(wxCommandEvent& event);
    void OnJumpToGene(wxCommandEvent& event);

    PageHost& host;
    const wxNotebook& notebook;
};
