/*
 * Checks a folder's genome files on worker threads and lists the results on the interface thread.
 * The constructor only builds the window; Start lists the files and hands them to the workers,
 * whose results come back through CallAfter to OnWorkerResult. A file has the same index in paths
 * and results, while rowOrder gives that index for each list row and must stay in step with the
 * list. The generation number tells a result of the present run from one still queued by an
 * earlier run. The owner is held by reference and must outlive the dialog.
 */
#include "ui/crossover/CrossoverFolderDialog.h"

#include <thread>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/ApplicationAccess.h"
#include "ui/DpiScaling.h"
#include "ui/Prompt.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/WrappedTextPanel.h"
#include "ui/crossover/CrossoverFolderHost.h"
#include "ui/crossover/ThousandsSeparator.h"

CrossoverFolderDialog::CrossoverFolderDialog(wxWindow* parent, CrossoverFolderHost& owner,
                                             const wxString& folder)
    : wxDialog(parent, wxID_ANY, "Crossover analysis: folder", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(920, 620), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      owner(owner), folder(folder)
{
    const int border = FromDIP(8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    headerPanel = new WrappedTextPanel(this);
    sizer->Add(headerPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);

    auto* progressRow = new wxBoxSizer(wxHORIZONTAL);
    // The range of 1 stands until Start knows the number of files.
    progressGauge = new wxGauge(this, wxID_ANY, 1);
    progressRow->Add(progressGauge, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    stopButton = new wxButton(this, wxID_ANY, "Stop");
    stopButton->SetToolTip("Stop checking the remaining files.");
    progressRow->Add(stopButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    auto* checkAgain = new wxButton(this, wxID_ANY, "Check Again");
    checkAgain->SetToolTip("Rerun the folder check using the current genome.");
    progressRow->Add(checkAgain, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(progressRow, 0, wxEXPAND | wxALL, border);

    summaryPanel = new WrappedTextPanel(this);
    sizer->Add(summaryPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    resultsList =
        new DarkModeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    const std::vector<std::string> titles = FolderCheckColumnTitles();
    // Needs a width for each title, since the loop below indexes it by column.
    const int widths[] = {260, 60, 140, 130, 140, 140};
    for (std::size_t column = 0; column < titles.size(); ++column)
        resultsList->AppendColumn(wxString::FromUTF8(titles[column]),
                                  column == 0 ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT,
                                  FromDIP(widths[column]));
    sizer->Add(resultsList, 1, wxEXPAND | wxLEFT | wxRIGHT, border);

    auto* bottomRow = new wxBoxSizer(wxHORIZONTAL);
    auto* hint = new wxStaticText(this, wxID_ANY,
                                  "Double-click a file to use it as the partner. Worst crossover shows the "
                                  "largest number of genes skipped or copied twice by one crossover.");
    hint->Wrap(FromDIP(640));
    bottomRow->Add(hint, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    bottomRow->Add(new wxButton(this, wxID_CLOSE, "Close"), 0, wxALIGN_CENTER_VERTICAL);
    // Escape acts as the Close button, so both ways of closing end in OnClose.
    SetEscapeId(wxID_CLOSE);
    sizer->Add(bottomRow, 0, wxEXPAND | wxALL, border);
    SetSizer(sizer);

    Bind(wxEVT_CLOSE_WINDOW, &CrossoverFolderDialog::OnClose, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Close(false); }, wxID_CLOSE);
    stopButton->Bind(wxEVT_BUTTON, &CrossoverFolderDialog::OnStop, this);
    checkAgain->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Start(); });
    resultsList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CrossoverFolderDialog::OnFileActivated, this);
    resultsList->Bind(wxEVT_LIST_COL_CLICK, &CrossoverFolderDialog::OnColumnClick, this);
}

CrossoverFolderDialog::~CrossoverFolderDialog()
{
    // Joined before the window goes, so no worker queues a result for a dialog that is gone.
    StopWorkers();
}

void CrossoverFolderDialog::Start()
{
    // The old workers end before the lists are cleared. Results they had already queued can still
    // arrive, and the new generation number makes OnWorkerResult drop them.
    StopWorkers();
    ++generation;
    paths.clear();
    results.clear();
    rowOrder.clear();
    resultsList->DeleteAllItems();
    finishedCount = 0;
    progressGauge->SetValue(0);
    // Stays disabled through the early returns below and for an empty folder; only a run with
    // files enables it.
    stopButton->Disable();

    std::shared_ptr<const Crossover::Strand> strand;
    if (!owner.GetFolderCheckInput(strand, genomeTitle))
    {
        SetHeader(
            "This genome can't be checked right now because it can't be saved in the form the game reads.");
        SetSummary(wxString());
        return;
    }
    SetHeader(wxString::FromUTF8(DescribeFolderCheckTarget(genomeTitle.utf8_string(), folder.utf8_string())));
    options = owner.CurrentSimulationOptions();
    // Kept with the options for the summary, which is rewritten after each result, when the strand
    // is no longer at hand.
    genomeVersion = strand->version;

    if (!ListFolderGenomeFiles(PathBytes(folder), paths))
    {
        SetSummary("This folder can't be opened.");
        return;
    }
    // One blank result per path, so results can arrive in any order and each goes to its own
    // index.
    results.assign(paths.size(), FolderCheckResult());
    // An empty folder gets a range of 1, as a gauge can't show a range of 0.
    progressGauge->SetRange(paths.empty() ? 1 : static_cast<int>(paths.size()));
    if (!paths.empty())
    {
        stopButton->Enable();
        std::string failure;
        // The run's number travels with each result and comes back as from. The callback touches
        // no member of the dialog but only queues a call, with its own copy of the result, for the
        // interface thread.
        const std::int32_t run = generation;
        workers.Start(
            paths, strand, options, run,
            [this](std::int32_t from, std::size_t index, FolderCheckResult result)
            { CallAfter([this, from, index, result] { OnWorkerResult(from, index, result); }); },
            std::thread::hardware_concurrency(), failure);
        if (!failure.empty())
            ShowMessageBox(this, "Crossover analysis", wxString::FromUTF8(failure), PromptIcon::Warning);
        // A reported failure need not mean that nothing runs, so the button follows the workers
        // and not the message.
        if (!workers.IsRunning())
            stopButton->Disable();
    }
    UpdateSummary();
}

void CrossoverFolderDialog::StopWorkers()
{
    workers.Stop();
}

// Runs on the interface thread, once for each result. Pressing Stop leaves the generation as it
// is, so results queued just before are still listed.
void CrossoverFolderDialog::OnWorkerResult(std::int32_t runGeneration, std::size_t index,
                                           FolderCheckResult result)
{
    if (runGeneration != generation || index >= results.size())
        return;
    results[index] = std::move(result);
    ++finishedCount;
    // The row goes to the end of the list and its index to the end of rowOrder, which keeps them
    // in step. If files 2, 0 and 1 finish in that order, rowOrder is {2, 0, 1} and row 0 shows
    // paths[2].
    const long row = resultsList->InsertItem(resultsList->GetItemCount(), wxString());
    rowOrder.push_back(index);
    FillRow(row, index);
    progressGauge->SetValue(static_cast<int>(finishedCount));
    // Rows stand in order of arrival until the last result, when they are sorted once. The workers
    // are stopped before UpdateSummary, which asks whether they are running.
    if (finishedCount == paths.size())
    {
        StopWorkers();
        stopButton->Disable();
        SortRows();
    }
    UpdateSummary();
}

void CrossoverFolderDialog::FillRow(long row, std::size_t index)
{
    const std::array<std::string, 6> cells = FolderCheckRowCells(paths[index], results[index]);
    for (std::size_t column = 0; column < cells.size(); ++column)
        resultsList->SetItem(row, static_cast<int>(column), wxString::FromUTF8(cells[column]));
}

// Sorts the indices and then rewrites the text of the existing rows; no row is moved, so a
// selection stays at its row number and not with its file. Freezing saves a repaint for each cell.
void CrossoverFolderDialog::SortRows()
{
    SortFolderCheckRows(rowOrder, paths, results, sortColumn, sortAscending);
    resultsList->Freeze();
    for (std::size_t row = 0; row < rowOrder.size(); ++row)
        FillRow(static_cast<long>(row), static_cast<std::size_t>(rowOrder[row]));
    resultsList->Thaw();
}

void CrossoverFolderDialog::UpdateSummary()
{
    // The finished count is passed beside the results because entries not yet checked are blank.
    SetSummary(wxString::FromUTF8(DescribeFolderCheckSummary(
        results, finishedCount, workers.IsRunning(), options, genomeVersion, InterfaceThousandsSeparator())));
}

void CrossoverFolderDialog::SetHeader(const wxString& text)
{
    headerText = text;
    headerPanel->SetText(text);
}

void CrossoverFolderDialog::SetSummary(const wxString& text)
{
    summaryText = text;
    summaryPanel->SetText(text);
}

// Destroys the dialog, where a dialog's default handling of a close would only hide it.
void CrossoverFolderDialog::OnClose(wxCloseEvent&)
{
    StopWorkers();
    Destroy();
}

// Files already checked keep their rows and are sorted; the rest have no row. The summary comes
// after the stop so that it no longer describes a running check.
void CrossoverFolderDialog::OnStop(wxCommandEvent&)
{
    StopWorkers();
    stopButton->Disable();
    SortRows();
    UpdateSummary();
}

void CrossoverFolderDialog::OnFileActivated(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rowOrder.size())
        return;
    // The list row is a position on screen; after a sort only rowOrder leads from it to the file.
    const auto index = static_cast<std::size_t>(rowOrder[static_cast<std::size_t>(row)]);
    // A file whose check did not end as done can't become the partner.
    if (results[index].status != FolderCheckDone)
        return;
    owner.SetPartnerFile(wxString::FromUTF8(paths[index]), false);
}

void CrossoverFolderDialog::OnColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    // A click in the header beyond the last column gives -1.
    if (column < 0)
        return;
    // Clicking the same column again turns the order round. A newly chosen column starts ascending
    // if it is the first and descending otherwise. The initial sortColumn of -1 matches no column,
    // so the first click always takes the other branch.
    if (column == sortColumn)
        sortAscending = !sortAscending;
    else
    {
        sortColumn = column;
        sortAscending = column == 0;
    }
    // Clicking during a run sorts the rows so far; later results are added below them until the
    // final sort, which uses the same choice.
    SortRows();
}
