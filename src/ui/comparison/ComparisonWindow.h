#pragma once

#include <memory>
#include <vector>

#include <wx/frame.h>

#include "analysis/GenomeComparison.h"
#include "ui/comparison/ComparisonSource.h"
#include "ui/comparison/ComparisonViewHost.h"

class ComparisonDetailsView;
class ComparisonSummaryView;
class PageHost;
class wxButton;
class wxCheckBox;
class wxNotebook;

// Command identifiers of the window; the two "open in" menu ones carry the gene's position as the
// command's integer.
enum ComparisonCommandId
{
    IdCompareExportHtml = 9000,
    IdCompareExportCsv = 9001,
    IdCompareHidePositionOnly = 9002,
    IdCompareHideBrainUpdateTime = 9003,
    IdCompareOpenLeftGenome = 9004,
    IdCompareOpenRightGenome = 9005,
    IdCompareOpenInLeft = 9006,
    IdCompareOpenInRight = 9007,
    IdCompareRefresh = 9008,
    IdCompareSwap = 9009,
    IdCompareOpenInLeftButton = 9010,
    IdCompareOpenInRightButton = 9011,
    IdCompareLoadLeftCaptions = 9012,
    IdCompareLoadRightCaptions = 9013,
    IdCompareClearCaptionOverrides = 9014,
};

// The "Gene Compare" frame: reads two genomes (files or an open window's genome), compares them
// gene by gene and shows the differences on a summary and a details page, with reports, caption
// files, hide options, swap and refresh. Always made without a parent; the first comparison runs
// inside the constructor, and a window that closed itself there (a version mismatch) is not shown
// by ShowUnlessClosed.
class ComparisonWindow : public wxFrame, public ComparisonViewHost
{
public:
    ComparisonWindow(wxWindow* parent, const wxString& leftPath, const wxString& rightPath, bool leftIsLive,
                     bool rightIsLive);
    // The window's genome (as it stands at every comparison) against a file.
    ComparisonWindow(PageHost& leftWindow, const wxString& rightPath, bool rightIsLive);
    wxStatusBar* OnCreateStatusBar(int fields, long style, wxWindowID id, const wxString& name) override;

    // The genome of the frame, when it is a main window, against a file, compared as it stands.
    static void OpenAgainstWindow(wxWindow* frame, const wxString& rightPath, bool rightIsLive);
    void ShowUnlessClosed();
    void LoadAndCompare();
    const std::vector<GeneDifference>& GetFilteredDifferences() override;
    const ComparisonResult& GetResult() const override { return result; }
    void OpenInGenome(bool leftSide, int position) override;
    const ComparisonSource& GetSource(bool leftSide) const { return leftSide ? left : right; }
    const wxString& GetLeftPath() const { return left.path; }
    const wxString& GetRightPath() const { return right.path; }
    bool IsClosing() const { return closing; }

    wxNotebook* GetNotebook() const { return notebook; }
    ComparisonSummaryView* GetSummaryView() const { return summaryView; }
    ComparisonDetailsView* GetDetailsView() const { return detailsView; }
    bool IsOpenButtonEnabled(bool leftSide) const;

private:
    void InitializeAndCompare();
    void BuildMenuBar();
    void BuildStatusLine();
    void BuildToolbar();
    void BuildNotebook();
    void UpdateOpenButtonLabels();
    void UpdateTitle();
    void UpdateStatusLine();
    void RebuildViews();
    void ApplyCaptionOverrides();
    void LoadCaptions(bool leftSide);
    void ReportLoadFailure(bool leftSide);

    bool PrepareSource(ComparisonSource& source, bool isLeft, std::unique_ptr<Genome>& genome);
    bool ResolveSourcePath(ComparisonSource& source, std::optional<GenomeFileRead>& taken);
    void OpenGeneFromSource(const ComparisonSource& source, std::int32_t position);
    const GeneDifference* SelectedDifference() const;
    void OpenWholeGenome(bool leftSide);
    void SetHideOption(bool& option, int id, bool value);

    void OnClose(wxCloseEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnHideOption(wxCommandEvent& event);
    void OnOpenGenome(wxCommandEvent& event);
    void OnOpenIn(wxCommandEvent& event);
    void OnUpdateOpenInButton(wxUpdateUIEvent& event);
    void OnRefresh(wxCommandEvent& event);
    void OnSwap(wxCommandEvent& event);
    void OnLoadCaptions(wxCommandEvent& event);
    void OnClearCaptionOverrides(wxCommandEvent& event);

    ComparisonSource left;
    ComparisonSource right;
    ComparisonResult result;
    GenomeComparer comparer;
    bool hidePositionOnly = false;
    bool hideBrainUpdateTime = false;
    std::vector<GeneDifference> filteredDifferences;
    bool filteredValid = false;
    bool busy = false;
    bool closeRequested = false;
    bool closing = false;

    wxNotebook* notebook = nullptr;
    ComparisonSummaryView* summaryView = nullptr;
    ComparisonDetailsView* detailsView = nullptr;
    wxButton* openLeftButton = nullptr;
    wxButton* openRightButton = nullptr;
    wxCheckBox* hidePositionBox = nullptr;
    wxCheckBox* hideUpdateTimeBox = nullptr;
};
