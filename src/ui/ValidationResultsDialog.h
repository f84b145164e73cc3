#pragma once

#include <cstddef>

#include <wx/dialog.h>

#include "analysis/ValidationIssue.h"

class TextRowsListCtrl;
class PageHost;
class wxListEvent;

// The result of one validation run, shown modally: the summary, one row per issue in the
// validator's order (rows are never sorted, so a row is an index into the list), the gene of an
// issue brought up in the gene editor, and the plain-text report. The list belongs to the caller
// and is never changed here; the genome stays unchanged while the modal dialog is open.
class ValidationResultsDialog final : public wxDialog
{
public:
    ValidationResultsDialog(wxWindow* parent, const ValidationIssueList& issues);

    // The "Issue Details" message of the row; nothing for a row without a gene.
    void ShowIssueDetails(long row);
    // Brings the row's gene up in the main window, or says it is no longer there.
    void OpenGeneOfRow(long row);
    void ExportReport();

private:
    void CreateControls();
    void OnIssueActivated(wxListEvent& event);
    void OnIssueRightClick(wxListEvent& event);
    void OnOpenGene(wxCommandEvent& event);
    void OnExportReport(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    bool HasGene(long row) const;
    wxString CellText(std::size_t row, long column) const;

    const ValidationIssueList& issues;
    PageHost* mainWindow;
    TextRowsListCtrl* issueList = nullptr;

    wxDECLARE_EVENT_TABLE();
};
