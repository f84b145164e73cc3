#pragma once

#include <cstdint>
#include <vector>

#include <wx/dialog.h>

#include "model/GeneticErrorList.h"

class DarkModeListCtrl;
class PageHost;
class wxControl;
class wxListEvent;
class wxStaticText;

// The genome's genetic errors, shown modally: one row per error, the gene of a row brought up in
// the gene editor, the target game of a DNA3 genome changed, and the text report. The list is the
// genome's own, which stays in place when the main window analyses the genome again.
class GeneticErrorsDialog final : public wxDialog
{
public:
    GeneticErrorsDialog(wxWindow* parent, const GeneticErrorList& errors);

    wxString BuildSummaryText() const;
    void OpenGeneOfRow(long row);
    // Checks the genome for the target game at that place of the choice.
    void ChooseTargetGame(int index);
    void ExportReport();

private:
    void CreateControls();
    void PopulateList();
    void OnItemActivated(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnOpenGene(wxCommandEvent& event);
    void OnTargetGameChanged(wxCommandEvent& event);
    void OnExportReport(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    bool IsTargetGameChecked() const;

    const GeneticErrorList& errors;
    PageHost* mainWindow;
    wxStaticText* heading = nullptr;
    wxControl* targetChoice = nullptr;
    DarkModeListCtrl* errorList = nullptr;
    // The gene position of each row, rebuilt with the rows.
    std::vector<std::uint64_t> rowPositions;

    wxDECLARE_EVENT_TABLE();
};
