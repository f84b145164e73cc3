/*
 * Shows a list of validation issues in a modal dialog and lets the user read, open or export them.
 * A row number is the link between the parts: the list control hands it to callbacks that index
 * the issues, and the event handlers pass it to the public methods, which check it through HasGene
 * before they touch an issue. The dialog holds a reference to the issues, so the caller's list
 * must outlive it. Opening a gene also needs a parent that is a PageHost; with another parent that
 * command does nothing.
 */
#include "ui/ValidationResultsDialog.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "analysis/FindingText.h"
#include "analysis/ValidationReport.h"
#include "model/Genome.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/ReportFile.h"
#include "ui/WorkArea.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "view/reports/ValidationColours.h"

namespace
{

// Identifiers of the dialog's own commands; fixed, as the event table names them.
constexpr int IdExportReport = 6001;
constexpr int IdOpenGene = 6100;

wxColour ToColour(const RgbColour& colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ValidationResultsDialog, wxDialog)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, ValidationResultsDialog::OnIssueActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(wxID_ANY, ValidationResultsDialog::OnIssueRightClick)
    EVT_BUTTON(wxID_CLOSE, ValidationResultsDialog::OnCloseButton)
    EVT_BUTTON(IdExportReport, ValidationResultsDialog::OnExportReport)
    EVT_MENU(IdOpenGene, ValidationResultsDialog::OnOpenGene)
wxEND_EVENT_TABLE()
    // clang-format on

    ValidationResultsDialog::ValidationResultsDialog(wxWindow* parent, const ValidationIssueList& issues)
    : wxDialog(parent, wxID_ANY, "Genome Validation Results", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(800, 600), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      issues(issues), mainWindow(dynamic_cast<PageHost*>(parent))
{
    CreateControls();
}

void ValidationResultsDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* summary = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(FormatValidationSummary(issues)));
    summary->SetFont(summary->GetFont().Bold());
    summary->SetForegroundColour(ToColour(ValidationSummaryColour(issues)));
    sizer->Add(summary, 0, wxALL | wxEXPAND, FromDIP(10));
    sizer->Add(new wxStaticLine(this), 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(10));

    // The list gets callbacks instead of texts. They index the issues by row without a check of
    // their own, so the row count set at the end of this method has to match the size of the issue
    // list.
    issueList = new TextRowsListCtrl(
        this, [this](long row, long column) { return CellText(static_cast<std::size_t>(row), column); },
        [this](long row) -> std::optional<wxColour>
        {
            if (const auto colour = ValidationSeverityColour(issues[static_cast<std::size_t>(row)].severity))
                return ToColour(*colour);
            // An empty optional says that the severity has no colour of its own.
            return std::nullopt;
        });
    issueList->AppendColumn("Severity", wxLIST_FORMAT_LEFT, FromDIP(80));
    issueList->AppendColumn("Category", wxLIST_FORMAT_LEFT, FromDIP(150));
    issueList->AppendColumn("Description", wxLIST_FORMAT_LEFT, FromDIP(500));
    sizer->Add(issueList, 1, wxALL | wxEXPAND, FromDIP(10));

    // Without issues there is no row to click and nothing to report, so both this hint and the
    // export button are left out.
    if (!issues.empty())
    {
        auto* hint =
            new wxStaticText(this, wxID_ANY, "Right-click an issue to open the affected gene in the editor.");
        hint->SetForegroundColour(wxColour(100, 100, 100));
        sizer->Add(hint, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    }
    sizer->Add(new wxStaticLine(this), 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (!issues.empty())
        buttons->Add(new wxButton(this, IdExportReport, "Export Report..."), 0, wxALL, FromDIP(5));
    buttons->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    close->SetDefault();
    // Escape and the title bar's close box now act like a press of Close; the dialog has no Cancel
    // button for them to fall back on.
    SetEscapeId(wxID_CLOSE);
    buttons->Add(close, 0, wxALL, FromDIP(5));
    sizer->Add(buttons, 0, wxALL | wxEXPAND, FromDIP(10));
    SetSizer(sizer);
    FitInsideWorkArea(this);

    issueList->SetRowCount(static_cast<long>(issues.size()));
}

// The row must be below issues.size(); it is not checked here. Columns follow the order in which
// CreateControls appends them, and the description is the default case.
wxString ValidationResultsDialog::CellText(std::size_t row, long column) const
{
    const ValidationIssue& issue = issues[row];
    switch (column)
    {
    case 0:
        return wxString::FromUTF8(std::string(ValidationSeverityText(issue.severity)));
    case 1:
        // The category is escaped first because wxString::FromUTF8 gives an empty string for
        // malformed bytes, which would leave the cell blank.
        return wxString::FromUTF8(EscapeInvalidText(issue.category));
    default:
        return wxString::FromUTF8(FormatValidationIssueText(issue));
    }
}

// False for -1 (no row), for a row past the end and for an issue whose gene is null. The range
// tests stand first, so the index is valid by the time the issue is read.
bool ValidationResultsDialog::HasGene(long row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < issues.size() &&
           issues[static_cast<std::size_t>(row)].gene;
}

void ValidationResultsDialog::ShowIssueDetails(long row)
{
    if (!HasGene(row))
        return;
    ShowMessageBox(this, "Issue Details",
                   wxString::FromUTF8(FormatValidationIssueDetails(issues[static_cast<std::size_t>(row)])),
                   PromptIcon::Information);
}

void ValidationResultsDialog::OpenGeneOfRow(long row)
{
    if (!HasGene(row) || !mainWindow)
        return;
    const Gene* gene = issues[static_cast<std::size_t>(row)].gene;
    const Genome* genome = mainWindow->GetDocument().GetGenome();
    // The issue's gene pointer is only looked up in the document's current genome, not
    // dereferenced here. A position of -1 covers both a window without a genome and a gene that
    // was not found.
    const std::int32_t position = genome ? genome->FindGeneIndex(gene) : -1;
    if (position < 0)
    {
        ShowMessageBox(this, "Error", "Could not find the gene in the current genome.", PromptIcon::Error);
        return;
    }
    mainWindow->ShowGeneAt(static_cast<std::size_t>(position));
    mainWindow->GetFrame()->Raise();
}

void ValidationResultsDialog::ExportReport()
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Export Validation Report";
    choice.fileName = "validation_report.txt";
    choice.wildcard = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    choice.save = true;
    const wxString path = GetPrompt().ChooseFile(choice);
    // An empty path means that no file was chosen, so nothing is written or reported.
    if (path.empty())
        return;
    WriteReportFile(this, path, FormatValidationReport(issues), "Failed to create file: " + path,
                    "Validation report exported successfully.");
}

void ValidationResultsDialog::OnIssueActivated(wxListEvent& event)
{
    ShowIssueDetails(event.GetIndex());
}

void ValidationResultsDialog::OnIssueRightClick(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (!HasGene(row) || !mainWindow)
        return;
    // The menu acts on the row that was clicked, which need not be the selected one.
    issueList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // PopupMenu returns only after the menu is dismissed, so the menu can live on the stack. The
    // chosen command reaches OnOpenGene through the event table.
    wxMenu menu;
    menu.Append(IdOpenGene, "Open Gene in Editor");
    PopupMenu(&menu);
}

void ValidationResultsDialog::OnOpenGene(wxCommandEvent&)
{
    // The menu command carries no row, so it is read back from the selection that
    // OnIssueRightClick made. With nothing selected the result is -1, which HasGene refuses.
    OpenGeneOfRow(issueList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void ValidationResultsDialog::OnExportReport(wxCommandEvent&)
{
    ExportReport();
}

void ValidationResultsDialog::OnCloseButton(wxCommandEvent&)
{
    EndModal(wxID_CLOSE);
}
