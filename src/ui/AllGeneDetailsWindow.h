#pragma once

#include <memory>
#include <string>

#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/string.h>

#include "ui/ReportFile.h"
#include "view/reports/GeneDetailsTable.h"

class Genome;
// Every field of every gene of one genome in one read-only table, taken as a snapshot when the
// window is made, with HTML, text and CSV exports. It keeps texts and unique gene IDs only, never
// gene pointers, and finds a row's gene again when the user opens it. The main window destroys it
// before it installs another genome.
class AllGeneDetailsWindow final : public wxFrame
{
public:
    AllGeneDetailsWindow(wxWindow* parent, Genome* genome, const wxString& genomePath);

    const GeneDetailTable& GetTable() const { return *table; }
    // Whether the row's gene is still in the genome, so that its menu is offered.
    bool CanOpenGeneOfRow(long row) const;
    void OpenGeneOfRow(long row);
    void ExportHtml();
    void ExportText();
    void ExportCsv();

private:
    void LoadGeneDetails();
    void OnContextMenu(wxDataViewEvent& event);
    void Export(const wxString& title, const wxString& extension, const wxString& wildcard,
                const ReportPieces& pieces);
    std::size_t LiveGeneCount() const;
    wxDataViewVirtualListModel& Model() const;

    Genome* genome;
    std::string genomePath;
    // The rows and, per row, the unique ID of its gene.
    std::shared_ptr<GeneDetailTable> table = std::make_shared<GeneDetailTable>();
    wxObjectDataPtr<wxDataViewModel> model;
    wxDataViewCtrl* view = nullptr;
};
