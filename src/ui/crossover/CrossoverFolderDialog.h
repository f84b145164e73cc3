#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "view/crossover/FolderCheck.h"

class CrossoverFolderHost;
class DarkModeListCtrl;
class WrappedTextPanel;
class wxButton;
class wxGauge;
class wxListEvent;

// Checks the crossover window's genome against every ".gen" file of a folder on worker threads,
// lists each file as it is done, and takes a double-clicked file as the window's partner.
class CrossoverFolderDialog : public wxDialog
{
public:
    CrossoverFolderDialog(wxWindow* parent, CrossoverFolderHost& owner, const wxString& folder);
    ~CrossoverFolderDialog() override;

    // Starts a new run, ending the one going first.
    void Start();
    void StopWorkers();

    // For tests: what the dialog holds and shows.
    const std::vector<std::string>& GetPaths() const { return paths; }
    const std::vector<FolderCheckResult>& GetResults() const { return results; }
    std::size_t GetFinishedCount() const { return finishedCount; }
    bool AreWorkersRunning() const { return workers.IsRunning(); }
    wxString GetHeaderText() const { return headerText; }
    wxString GetSummaryText() const { return summaryText; }
    DarkModeListCtrl* GetResultsList() const { return resultsList; }
    wxButton* GetStopButton() const { return stopButton; }
    wxGauge* GetProgressGauge() const { return progressGauge; }

private:
    void OnWorkerResult(std::int32_t runGeneration, std::size_t index, FolderCheckResult result);
    void FillRow(long row, std::size_t index);
    void SortRows();
    void UpdateSummary();
    void SetHeader(const wxString& text);
    void SetSummary(const wxString& text);
    void OnClose(wxCloseEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnFileActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);

    CrossoverFolderHost& owner;
    wxString folder;
    wxString genomeTitle;
    Crossover::SimulationOptions options = 0;
    std::int32_t genomeVersion = 0;
    std::vector<std::string> paths;
    std::vector<FolderCheckResult> results;
    std::vector<std::uint64_t> rowOrder;
    std::size_t finishedCount = 0;
    std::int32_t sortColumn = -1;
    bool sortAscending = false;
    std::int32_t generation = 0;
    FolderCheckWorkers workers;
    WrappedTextPanel* headerPanel = nullptr;
    wxGauge* progressGauge = nullptr;
    wxButton* stopButton = nullptr;
    WrappedTextPanel* summaryPanel = nullptr;
    DarkModeListCtrl* resultsList = nullptr;
    wxString headerText;
    wxString summaryText;
};
