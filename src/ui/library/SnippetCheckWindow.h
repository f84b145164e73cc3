#pragma once

#include <functional>

#include <wx/frame.h>

#include "analysis/SnippetCheck.h"

class DarkModeListCtrl;
class wxButton;
class wxCommandEvent;
class wxListEvent;
class wxStaticText;

// A fresh comparison and the label of the genome it was made against.
struct SnippetCheckRefresh
{
    SnippetCheckResult result;
    wxString genomeLabel;
};

// How the genes of one library snippet stand in a genome: matched, changed or missing, and the
// fields that differ for the gene selected. A top-level frame of its own; several may be open.
class SnippetCheckWindow final : public wxFrame
{
public:
    using RefreshCallback = std::function<SnippetCheckRefresh()>;

    // The caller shows it. An empty callback disables "Refresh".
    SnippetCheckWindow(wxWindow* parent, SnippetCheckResult result, const wxString& genomeLabel,
                       RefreshCallback refresh);
    ~SnippetCheckWindow() override;

    DarkModeListCtrl* GetGeneList() const { return geneList; }
    DarkModeListCtrl* GetFieldList() const { return fieldList; }
    wxStaticText* GetSummary() const { return summary; }
    wxStaticText* GetWarning() const { return warning; }
    wxButton* GetRefreshButton() const { return refreshButton; }
    void OnRefresh(wxCommandEvent& event);

private:
    void UpdateSummary();
    void PopulateGeneList();
    void ShowFieldsOf(long row);
    void SelectFirstGene();
    void OnGeneSelected(wxListEvent& event);

    SnippetCheckResult result;
    wxString genomeLabel;
    RefreshCallback refreshCallback;
    wxStaticText* summary = nullptr;
    wxStaticText* warning = nullptr;
    wxButton* refreshButton = nullptr;
    DarkModeListCtrl* geneList = nullptr;
    DarkModeListCtrl* fieldList = nullptr;
};
