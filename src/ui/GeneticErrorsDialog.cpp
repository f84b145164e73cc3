/*
 * Shows genetic errors as a table, one row per error, from which the user can open the gene,
 * switch the target game or export a text report. PopulateList fills the table and rowPositions
 * together, so a row's index leads to its gene's position. Opening a gene and switching the game
 * go through the parent as a PageHost; with any other parent mainWindow is null and both do
 * nothing. After a switch the heading and the rows are built again from errors.
 */
#include "ui/GeneticErrorsDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "analysis/FindingText.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/ReportFile.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "view/reports/GeneticErrorsText.h"

namespace
{

// Identifiers of the dialog's own commands; fixed, as the event table names them.
constexpr int IdExportReport = 6200;
constexpr int IdOpenGene = 6201;

const wxColour ErrorColour(200, 100, 0);
const wxColour HintColour(100, 100, 100);

// FromUTF8 gives an empty string for invalid UTF-8, which would leave the cell blank, so bad bytes
// are escaped first.
wxString FromText(const std::string& text)
{
    return wxString::FromUTF8(EscapeInvalidText(text));
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(GeneticErrorsDialog, wxDialog)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, GeneticErrorsDialog::OnItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(wxID_ANY, GeneticErrorsDialog::OnItemRightClick)
    EVT_BUTTON(wxID_CLOSE, GeneticErrorsDialog::OnCloseButton)
    EVT_BUTTON(IdExportReport, GeneticErrorsDialog::OnExportReport)
    EVT_MENU(IdOpenGene, GeneticErrorsDialog::OnOpenGene)
wxEND_EVENT_TABLE()
    // clang-format on

    GeneticErrorsDialog::GeneticErrorsDialog(wxWindow* parent, const GeneticErrorList& errors)
    : wxDialog(parent, wxID_ANY, "Genetic Errors Report", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(900, 600), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      errors(errors), mainWindow(dynamic_cast<PageHost*>(parent))
{
    // Comes after the initialiser list has set errors and mainWindow, which the heading, the rows
    // and the target game choice read.
    CreateControls();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

// True only for a document with a genome of game version 3. BuildSummaryText and CreateControls
// rely on it before they follow mainWindow and the genome without further null tests.
bool GeneticErrorsDialog::IsTargetGameChecked() const
{
    const Genome* genome = mainWindow ? mainWindow->GetDocument().GetGenome() : nullptr;
    return genome && genome->GetGameVersion() && genome->GetGameVersion()->GetVersionNumber() == 3;
}

wxString GeneticErrorsDialog::BuildSummaryText() const
{
    // Stays empty when no target game applies, and the summary is then formatted without one.
    std::optional<TargetGame> target;
    if (IsTargetGameChecked())
        target = mainWindow->GetDocument().GetGenome()->GetTargetGame();
    return wxString::FromUTF8(FormatGeneticErrorsSummary(errors.GetTotalCount(), target));
}

void GeneticErrorsDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    heading = new wxStaticText(this, wxID_ANY, BuildSummaryText());
    heading->SetFont(heading->GetFont().Bold().Scaled(1.2f));
    heading->SetForegroundColour(ErrorColour);
    sizer->Add(heading, 0, wxALL | wxEXPAND, FromDIP(10));
    auto* explanation =
        new wxStaticText(this, wxID_ANY, wxString::FromUTF8(std::string(GeneticErrorsExplanation)));
    explanation->SetForegroundColour(HintColour);
    sizer->Add(explanation, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));

    // Single selection, so OnOpenGene has at most one selected row to find.
    errorList =
        new DarkModeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    // PopulateList addresses these columns by number, 0 for Gene to 5 for Description, so a change
    // of their order must be made there too.
    errorList->AppendColumn("Gene", wxLIST_FORMAT_LEFT, FromDIP(220));
    errorList->AppendColumn("Field", wxLIST_FORMAT_LEFT, FromDIP(140));
    errorList->AppendColumn("Original", wxLIST_FORMAT_RIGHT, FromDIP(80));
    errorList->AppendColumn("Engine reads as", wxLIST_FORMAT_RIGHT, FromDIP(120));
    errorList->AppendColumn("Valid Range", wxLIST_FORMAT_LEFT, FromDIP(120));
    errorList->AppendColumn("Description", wxLIST_FORMAT_LEFT, FromDIP(220));
    // The only item with a proportion of 1: the list takes the height gained when the dialog
    // grows.
    sizer->Add(errorList, 1, wxALL | wxEXPAND, FromDIP(10));
    // Needs the columns in place, as it sets cells and a column width by column number.
    PopulateList();

    auto* hint = new wxStaticText(
        this, wxID_ANY, "Double-click or right-click an error to open the affected gene in the editor.");
    hint->SetForegroundColour(HintColour);
    sizer->Add(hint, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));

    // The choice exists only under this condition, and its handler is bound only here, so
    // OnTargetGameChanged never runs without targetChoice.
    if (IsTargetGameChecked())
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, "Target game:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 FromDIP(5));
        wxArrayString names;
        // The first game stays selected when none matches the genome's.
        int selection = 0;
        const std::vector<TargetGame>& games = GetAllTargetGames();
        for (std::size_t i = 0; i < games.size(); ++i)
        {
            // Names are added in the order of GetAllTargetGames, because ChooseTargetGame uses the
            // selected index to look up the game in that same list.
            names.Add(wxString::FromUTF8(std::string(GeneticErrorsTargetGameName(games[i]))));
            if (games[i] == mainWindow->GetDocument().GetGenome()->GetTargetGame())
                selection = static_cast<int>(i);
        }
        targetChoice = ChoiceControlUtils::CreateChoiceControl(this, wxID_ANY, names, selection);
        targetChoice->SetToolTip("The game this genome is checked for");
        // Both events are bound, so the handler runs whether the control reports as a choice or as
        // a combo box.
        targetChoice->Bind(wxEVT_CHOICE, &GeneticErrorsDialog::OnTargetGameChanged, this);
        targetChoice->Bind(wxEVT_COMBOBOX, &GeneticErrorsDialog::OnTargetGameChanged, this);
        row->Add(targetChoice, 0, wxALIGN_CENTER_VERTICAL);
        sizer->Add(row, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    }
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IdExportReport, "Export Report..."), 0, wxALL, FromDIP(5));
    buttons->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    close->SetDefault();
    // Escape then acts as a click on Close and ends the dialog through OnCloseButton.
    SetEscapeId(wxID_CLOSE);
    buttons->Add(close, 0, wxALL, FromDIP(5));
    sizer->Add(buttons, 0, wxALL | wxEXPAND, FromDIP(10));
    SetSizer(sizer);
}

// Rebuilds everything, so it can be called again at any time after the list exists. A gene with
// several errors repeats its position: two errors at position 4 and one at 9 give rows 0 to 2 and
// rowPositions 4, 4, 9.
void GeneticErrorsDialog::PopulateList()
{
    errorList->DeleteAllItems();
    rowPositions.clear();
    for (const auto& [position, group] : errors.GetGroups())
    {
        for (const GeneticError& error : group.errors)
        {
            // Inserted at the end, so the new row's index equals the size of rowPositions before
            // the push below. The text of column 0 is set with the others.
            const long row = errorList->InsertItem(errorList->GetItemCount(), wxString());
            rowPositions.push_back(position);
            errorList->SetItem(row, 0, FromText(FormatGeneticErrorGene(group)));
            errorList->SetItem(row, 1, FromText(error.fieldName));
            errorList->SetItem(row, 2, FromText(GeneticError::FormatValue(error, error.storedValue)));
            errorList->SetItem(row, 3, FromText(GeneticError::FormatValue(error, error.readValue)));
            errorList->SetItem(row, 4, FromText(GeneticError::ValidRangeText(error)));
            errorList->SetItem(row, 5, FromText(GeneticErrorDescription(error)));
            errorList->SetItemTextColour(row, ErrorColour);
        }
    }
    // Widens the description to its longest text; an empty list keeps the width it was created
    // with.
    if (!rowPositions.empty())
        errorList->SetColumnWidth(5, wxLIST_AUTOSIZE);
}

void GeneticErrorsDialog::OpenGeneOfRow(long row)
{
    // Also catches -1, which GetNextItem returns when no row is selected.
    if (row < 0 || static_cast<std::size_t>(row) >= rowPositions.size() || !mainWindow)
        return;
    mainWindow->ShowGeneAt(static_cast<std::size_t>(rowPositions[static_cast<std::size_t>(row)]));
    mainWindow->GetFrame()->Raise();
}

void GeneticErrorsDialog::ChooseTargetGame(int index)
{
    const std::vector<TargetGame>& games = GetAllTargetGames();
    // The control reports -1 when nothing is selected; that and an index past the list change
    // nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= games.size() || !mainWindow)
        return;
    mainWindow->SetTargetGame(static_cast<int>(games[static_cast<std::size_t>(index)]));
    // Has to follow SetTargetGame, because BuildSummaryText reads the target game back from the
    // document's genome.
    heading->SetLabel(BuildSummaryText());
    PopulateList();
    // The new heading may need a different size than the old one.
    Layout();
}

void GeneticErrorsDialog::ExportReport()
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Export Genetic Errors Report";
    choice.fileName = "genetic_errors_report.txt";
    choice.wildcard = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    choice.save = true;
    const wxString path = GetPrompt().ChooseFile(choice);
    // Without a path nothing is written and no message appears.
    if (path.empty())
        return;
    // The summary is built afresh by the same method as the heading, so the report opens with the
    // text the dialog shows.
    WriteReportFile(this, path, FormatGeneticErrorsReport(std::string(BuildSummaryText().utf8_str()), errors),
                    "Failed to create file: " + path, "Genetic errors report exported successfully.");
}

void GeneticErrorsDialog::OnItemActivated(wxListEvent& event)
{
    OpenGeneOfRow(event.GetIndex());
}

void GeneticErrorsDialog::OnItemRightClick(wxListEvent& event)
{
    const long row = event.GetIndex();
    // The same conditions as in OpenGeneOfRow, so no menu appears whose command would do nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= rowPositions.size() || !mainWindow)
        return;
    // The menu acts on the row that was clicked, which need not be the selected one.
    errorList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxMenu menu;
    menu.Append(IdOpenGene, "Open Gene in Editor");
    // PopupMenu returns only after the menu has closed, so the menu can live on the stack.
    PopupMenu(&menu);
}

void GeneticErrorsDialog::OnOpenGene(wxCommandEvent&)
{
    // The menu command carries no row, so the row is taken from the selection that
    // OnItemRightClick has just set.
    OpenGeneOfRow(errorList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void GeneticErrorsDialog::OnTargetGameChanged(wxCommandEvent&)
{
    ChooseTargetGame(ChoiceControlUtils::GetSelection(targetChoice));
}

void GeneticErrorsDialog::OnExportReport(wxCommandEvent&)
{
    ExportReport();
}

void GeneticErrorsDialog::OnCloseButton(wxCommandEvent&)
{
    // EndModal is valid only while the dialog runs through ShowModal.
    EndModal(wxID_CLOSE);
}
