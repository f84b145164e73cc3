/*
 * Shows a snippet comparison as two lists side by side: genes on the left, tinted by status, and
 * the fields of the selected gene on the right. The stored result feeds everything: the summary,
 * the gene rows and the field rows are all read from it, and a refresh replaces it with what the
 * callback returns. Gene row numbers double as indexes into result.entries, so the gene list has
 * to be refilled whenever the result changes. Construction and refresh follow the same path of
 * summary, gene rows, then selection of the first gene, which fills the right side.
 */
#include "ui/library/SnippetCheckWindow.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include "ui/DpiScaling.h"
#include "ui/ThemeColors.h"
#include "ui/WorkArea.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "view/library/SnippetCheckTexts.h"

namespace
{

// Missing leaves the switch and takes the red tint at the end, as would any status that has no
// case here. A new status therefore needs its own case to get another colour.
wxColour StatusColour(SnippetCheckStatus status)
{
    switch (status)
    {
    case SnippetCheckStatus::Matched:
        return ThemedGreenTint();
    case SnippetCheckStatus::Changed:
        return ThemedYellowTint();
    case SnippetCheckStatus::Missing:
        break;
    }
    return ThemedRedTint();
}

// Text that stays readable on the window's own background.
wxColour WarningTextColour()
{
    return IsDarkTheme() ? wxColour(255, 120, 120) : wxColour(176, 0, 0);
}

} // namespace

// The size is scaled through the parent because this window's own FromDIP cannot be used until the
// base class is built. The body must read the member result: checkResult has already been moved
// from.
SnippetCheckWindow::SnippetCheckWindow(wxWindow* parent, SnippetCheckResult checkResult,
                                       const wxString& label, RefreshCallback refresh)
    : wxFrame(parent, wxID_ANY, "Compare with Library Snippet", wxDefaultPosition,
              ScaleSizeForDpi(wxSize(900, 520), parent), wxDEFAULT_FRAME_STYLE),
      result(std::move(checkResult)), genomeLabel(label), refreshCallback(std::move(refresh))
{
    if (!result.snippetName.empty())
        SetTitle("Compare with Library Snippet - " + wxString::FromUTF8(result.snippetName));
    auto* panel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(8);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    summary = new wxStaticText(panel, wxID_ANY, wxEmptyString);
    top->Add(summary, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    refreshButton = new wxButton(panel, wxID_ANY, "Refresh");
    // OnRefresh is public and can be called without the button, so it tests the callback again.
    refreshButton->Enable(static_cast<bool>(refreshCallback));
    top->Add(refreshButton, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, border);
    warning =
        new wxStaticText(panel, wxID_ANY,
                         "Warning: the snippet's game version differs from this genome's, so some fields may "
                         "not be directly comparable.");
    warning->SetForegroundColour(WarningTextColour());
    sizer->Add(warning, 0, wxLEFT | wxRIGHT | wxBOTTOM, border);
    auto* splitter =
        new wxSplitterWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
    splitter->SetMinimumPaneSize(FromDIP(120));
    geneList = new DarkModeListCtrl(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLC_REPORT | wxLC_SINGLE_SEL);
    geneList->AppendColumn("Status", wxLIST_FORMAT_LEFT, FromDIP(80));
    geneList->AppendColumn("Gene", wxLIST_FORMAT_LEFT, FromDIP(260));
    geneList->AppendColumn("Pos", wxLIST_FORMAT_LEFT, FromDIP(50));
    fieldList = new DarkModeListCtrl(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxLC_REPORT | wxLC_SINGLE_SEL);
    fieldList->AppendColumn("Field", wxLIST_FORMAT_LEFT, FromDIP(150));
    fieldList->AppendColumn("Snippet", wxLIST_FORMAT_LEFT, FromDIP(140));
    fieldList->AppendColumn("Genome", wxLIST_FORMAT_LEFT, FromDIP(140));
    splitter->SplitVertically(geneList, fieldList, FromDIP(400));
    sizer->Add(splitter, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    panel->SetSizer(sizer);

    geneList->Bind(wxEVT_LIST_ITEM_SELECTED, &SnippetCheckWindow::OnGeneSelected, this);
    refreshButton->Bind(wxEVT_BUTTON, &SnippetCheckWindow::OnRefresh, this);
    // The controls exist and the handlers are bound by now. Selecting a gene comes last, since it
    // needs the rows that PopulateGeneList inserts.
    UpdateSummary();
    PopulateGeneList();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
    SelectFirstGene();
}

SnippetCheckWindow::~SnippetCheckWindow() = default;

void SnippetCheckWindow::UpdateSummary()
{
    summary->SetLabel(wxString::FromUTF8(SnippetCheckSummary(result, std::string(genomeLabel.utf8_str()))));
    // A hidden warning takes no room in the sizer, so showing or hiding it moves the lists. The
    // panel's sizer holds these controls, hence its own layout after the frame's.
    warning->Show(result.versionMismatch);
    Layout();
    if (wxWindow* panel = summary->GetParent())
        panel->Layout();
}

// Adds one row per entry, in the order of result.entries, with no sorting or skipping: row 2 shows
// entries[2]. ShowFieldsOf depends on that match, so a sorted or filtered list would need a
// mapping of its own.
void SnippetCheckWindow::PopulateGeneList()
{
    geneList->DeleteAllItems();
    long row = 0;
    for (const SnippetCheckEntry& entry : result.entries)
    {
        geneList->InsertItem(row, wxString::FromUTF8(SnippetCheckStatusLabel(entry)));
        geneList->SetItem(row, 1, wxString::FromUTF8(SnippetCheckGeneText(entry)));
        geneList->SetItem(row, 2, wxString::FromUTF8(SnippetCheckPositionText(entry)));
        geneList->SetItemBackgroundColour(row, StatusColour(entry.status));
        ++row;
    }
}

// Fills the field list directly as well as through the selection. If the event arrives too, the
// rows are built twice with the same outcome, because ShowFieldsOf clears the list first. With no
// genes it does nothing and leaves the field list as it was.
void SnippetCheckWindow::SelectFirstGene()
{
    if (geneList->GetItemCount() > 0)
    {
        geneList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // The toolkit does not always report a selection it was told to make.
        ShowFieldsOf(0);
    }
}

void SnippetCheckWindow::OnGeneSelected(wxListEvent& event)
{
    ShowFieldsOf(event.GetIndex());
}

void SnippetCheckWindow::ShowFieldsOf(long row)
{
    // With three entries, rows 0 to 2 pass, while -1 and 3 return before the field list is
    // touched.
    if (row < 0 || row >= static_cast<long>(result.entries.size()))
        return;
    fieldList->DeleteAllItems();
    long index = 0;
    for (const SnippetCheckFieldRow& field :
         SnippetCheckFieldRows(result.entries[static_cast<std::size_t>(row)]))
    {
        fieldList->InsertItem(index, wxString::FromUTF8(field.field));
        fieldList->SetItem(index, 1, wxString::FromUTF8(field.snippet));
        fieldList->SetItem(index, 2, wxString::FromUTF8(field.genome));
        ++index;
    }
}

void SnippetCheckWindow::OnRefresh(wxCommandEvent&)
{
    if (!refreshCallback)
        return;
    SnippetCheckRefresh fresh = refreshCallback();
    // Both the result and the label must be in place before UpdateSummary, which combines them.
    result = std::move(fresh.result);
    genomeLabel = fresh.genomeLabel;
    UpdateSummary();
    PopulateGeneList();
    // Cleared here because a new result without genes makes SelectFirstGene do nothing, and the
    // old gene's fields would stay on view.
    fieldList->DeleteAllItems();
    SelectFirstGene();
}
