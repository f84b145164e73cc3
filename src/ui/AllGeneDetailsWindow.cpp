/*
 * Shows a genome's gene details in a virtual list and exports them as HTML, text or CSV. The
 * constructor builds the menu, view and model, then LoadGeneDetails fills the table behind a
 * progress box that the user can cancel. Window and model share one table object, so its contents
 * are replaced in place and the model is told the new row count afterwards. Opening a gene goes
 * back to the live genome through the row's unique ID, while the exports write the rows as they
 * were loaded.
 */
#include "ui/AllGeneDetailsWindow.h"

#include <ctime>
#include <iterator>
#include <memory>

#include <wx/dataview.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>

#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "ui/DpiScaling.h"
#include "ui/ModalDialogRepaintHook.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/controls/ScrollbarsBesideRows.h"
#include "utils/BuildSettings.h"
#include "view/reports/GeneDetailsExport.h"

namespace
{

// Identifiers of the window's commands; fixed, as its menu and pop-up name them.
constexpr int IdExportDetailsHtml = 10000;
constexpr int IdExportDetailsText = 10001;
constexpr int IdExportDetailsCsv = 10002;
constexpr int IdOpenDetailsGene = 10003;

// The table's rows as the control asks for them, so that a table of any size is handed over in one
// step instead of one notification per row.
class DetailRowsModel final : public wxDataViewVirtualListModel
{
public:
    // The model starts with no rows; its row count comes only from Reset, which must follow each
    // change of the table's size.
    explicit DetailRowsModel(std::shared_ptr<const GeneDetailTable> table) : table(std::move(table)) {}

    // Must agree with the texts in GetValueByRow and with the columns the window appends.
    unsigned int GetColumnCount() const override { return 6; }
    wxString GetColumnType(unsigned int) const override { return "string"; }
    void GetValueByRow(wxVariant& variant, unsigned int row, unsigned int column) const override
    {
        const GeneDetailRow cells = table->Row(row);
        // The order is that of the window's columns: column 0 is the position under "#", column 5
        // the value. A column moved in one place must be moved in the other.
        const std::string_view texts[] = {cells.position, cells.geneId, cells.description,
                                          cells.geneType, cells.field,  cells.value};
        variant = wxString::FromUTF8(texts[column].data(), texts[column].size());
    }
    // Refuses every edit, which keeps the table read-only.
    bool SetValueByRow(const wxVariant&, unsigned int, unsigned int) override { return false; }

private:
    // Shared with the window: the control may ask for a row while the window is being destroyed.
    std::shared_ptr<const GeneDetailTable> table;
};

} // namespace

AllGeneDetailsWindow::AllGeneDetailsWindow(wxWindow* parent, Genome* genome, const wxString& genomePath)
    : wxFrame(parent, wxID_ANY, "All Gene Details", wxDefaultPosition,
              ScaleSizeForDpi(wxSize(1200, 800), parent)),
      genome(genome), genomePath(genomePath.utf8_str())
{
    // Without a genome the constructor stops here, so view and model stay null and the table stays
    // empty. Code that uses Model() or the view must not run in that state.
    if (!genome)
    {
        ShowMessageBox(this, "Error", "No genome loaded", PromptIcon::Error);
        Close();
        return;
    }
    GeneFieldRegistry::Instance().Initialize();
    // The parameter hides the member of the same name; this-> picks the member, which holds the
    // path as UTF-8 bytes.
    SetTitle("All Gene Details - " + wxString::FromUTF8(GeneDetailsFileName(this->genomePath)));

    auto* fileMenu = new wxMenu;
    fileMenu->Append(IdExportDetailsHtml, "Export as &HTML...\tCtrl+H",
                     "Export all gene details to HTML file");
    fileMenu->Append(IdExportDetailsText, "Export as &Text...\tCtrl+T",
                     "Export all gene details to text file");
    fileMenu->Append(IdExportDetailsCsv, "Export as &CSV...\tCtrl+C", "Export all gene details to CSV file");
    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_CLOSE, "&Close\tCtrl+W", "Close this window");
    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    SetMenuBar(menuBar);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ExportHtml(); }, IdExportDetailsHtml);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ExportText(); }, IdExportDetailsText);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ExportCsv(); }, IdExportDetailsCsv);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);

    auto* panel = new wxPanel(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    view = new wxDataViewCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxDV_SINGLE | wxDV_ROW_LINES | wxDV_VERT_RULES);
    // The pointer takes over the new model's first reference, and AssociateModel adds one for the
    // control, so neither needs a manual release here.
    model = new DetailRowsModel(table);
    view->AssociateModel(model.get());
    PutScrollbarsBesideRows(view);
    const struct
    {
        const char* title;
        int width;
    } columns[] = {{"#", 52},          {"G-ID", 52},   {"Description", 310},
                   {"Gene Type", 150}, {"Field", 200}, {"Value", 400}};
    // The index serves both as the column's place and as the model column that GetValueByRow
    // receives.
    for (unsigned int c = 0; c < std::size(columns); ++c)
        view->AppendTextColumn(columns[c].title, c, wxDATAVIEW_CELL_INERT, FromDIP(columns[c].width),
                               wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
    view->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
    view->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &AllGeneDetailsWindow::OnContextMenu, this);
    sizer->Add(view, 1, wxEXPAND | wxALL, FromDIP(5));
    panel->SetSizer(sizer);
    CreateStatusBar(1);

    // Comes after the view, model and status bar exist, because loading resets the model, freezes
    // the view and ends by setting the status text.
    LoadGeneDetails();
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
}

// Empties the table, builds a new one from the genome and hands it to the control. An empty result
// from the builder counts as cancelled and closes the window.
void AllGeneDetailsWindow::LoadGeneDetails()
{
    if (!genome)
        return;
    *table = GeneDetailTable();
    // Takes the old row count from the control before the progress box lets windows repaint;
    // otherwise it could ask for rows that the emptied table no longer has.
    Model().Reset(0);
    const std::size_t count = genome->GetGeneCount();
    auto* mainWindow = dynamic_cast<PageHost*>(GetParent());
    GeneDisplayName displayName;
    // The name callback stays empty when the parent is no PageHost or has no gene list.
    if (mainWindow && mainWindow->GetGeneList())
        displayName = [mainWindow](const Gene& gene)
        { return std::string(mainWindow->GetGeneDisplayName(&gene).utf8_str()); };
    std::optional<GeneDetailTable> filled;
    {
        wxProgressDialog progress("Loading Gene Details", "Processing genes...", static_cast<int>(count),
                                  this, wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_SMOOTH);
        // Update returns false once the user has pressed Cancel, and that answer is passed on to
        // the builder.
        filled = BuildGeneDetailTable(
            *genome, displayName,
            [&progress](std::size_t value, const std::string& message)
            { return progress.Update(static_cast<int>(value), wxString::FromUTF8(message)); });
        // The new contents are moved into the table object that the model already shares. Pointing
        // the window at another object would leave the model reading the old one.
        if (filled)
        {
            *table = std::move(*filled);
            // One layout and one redraw for the whole table; handing hundreds of thousands of rows
            // to the toolkit takes a while, so the box says "Complete!" only after it.
            view->Freeze();
            Model().Reset(static_cast<unsigned int>(table->RowCount()));
            view->Thaw();
            progress.Update(static_cast<int>(count), "Complete!");
        }
    }
    // Done after the block above, so that the progress box is already destroyed when the windows
    // are repainted.
    RepaintShownTopLevelWindows();
    if (!filled)
    {
        Close();
        return;
    }
    SetStatusText(wxString::Format("Showing %zu genes with all fields", count));
}

bool AllGeneDetailsWindow::CanOpenGeneOfRow(long row) const
{
    // The negative test comes before the cast, since -1 as an unsigned number would be huge. The
    // lookup by ID then tells whether the gene is still there.
    return genome && row >= 0 && static_cast<std::size_t>(row) < table->RowCount() &&
           genome->FindGeneByUniqueID(table->RowGene(static_cast<std::size_t>(row)));
}

void AllGeneDetailsWindow::OpenGeneOfRow(long row)
{
    // Checked again here, as this can be called without the menu and the genome may have changed
    // since the menu was offered.
    if (!CanOpenGeneOfRow(row))
        return;
    const Gene* gene = genome->FindGeneByUniqueID(table->RowGene(static_cast<std::size_t>(row)));
    // The gene's present position is looked up, because the row's "#" text dates from loading and
    // genes may have moved since.
    const std::int32_t position = genome->FindGeneIndex(gene);
    auto* mainWindow = dynamic_cast<PageHost*>(GetParent());
    if (position < 0 || !mainWindow)
        return;
    mainWindow->ShowGeneAt(static_cast<std::size_t>(position));
    mainWindow->GetFrame()->Raise();
}

void AllGeneDetailsWindow::OnContextMenu(wxDataViewEvent& event)
{
    // A click beside the rows carries no valid item and gets no menu.
    if (!event.GetItem().IsOk())
        return;
    const long row = static_cast<long>(Model().GetRow(event.GetItem()));
    if (!CanOpenGeneOfRow(row))
        return;
    // The menu can live on the stack because PopupMenu returns only after it is dismissed, so it
    // outlasts its handler.
    wxMenu menu;
    menu.Append(IdOpenDetailsGene, "Open Gene in Main Window");
    // The row's gene is found again by its unique ID when the command runs.
    menu.Bind(
        wxEVT_MENU, [this, row](wxCommandEvent&) { OpenGeneOfRow(row); }, IdOpenDetailsGene);
    PopupMenu(&menu);
}

// The cast holds because the constructor stores nothing but a DetailRowsModel here. The model must
// be set before the first call.
wxDataViewVirtualListModel& AllGeneDetailsWindow::Model() const
{
    return *static_cast<wxDataViewVirtualListModel*>(model.get());
}

// Counts the genome as it is now, which can differ from the number of genes in the loaded rows.
std::size_t AllGeneDetailsWindow::LiveGeneCount() const
{
    return genome ? genome->GetGeneCount() : 0;
}

// The shared path of the three exports: it proposes a file name, asks for the place and leaves the
// writing to WriteReportFile, which gets the format's own writer as pieces. The extension is a
// whole ending such as "_details.html", appended to the base name. An empty path ends the export
// without a message.
void AllGeneDetailsWindow::Export(const wxString& title, const wxString& extension, const wxString& wildcard,
                                  const ReportPieces& pieces)
{
    FileChoice choice;
    choice.parent = this;
    choice.message = title;
    choice.fileName = wxString::FromUTF8(GeneDetailsBaseName(GeneDetailsFileName(genomePath))) + extension;
    choice.wildcard = wildcard;
    choice.save = true;
    const wxString path = GetPrompt().ChooseFile(choice);
    if (path.empty())
        return;
    WriteReportFile(this, path, pieces, "Failed to create export file", "Export completed successfully");
}

void AllGeneDetailsWindow::ExportHtml()
{
    Export("Export as HTML", "_details.html", "HTML files (*.html)|*.html",
           [this](const GeneDetailsSink& sink)
           {
               // The rows come from the loaded table, but the gene count and the time are taken
               // when the report is written.
               return WriteGeneDetailsHtml(*table, GeneDetailsFileName(genomePath), LiveGeneCount(),
                                           FormatGeneDetailsTime(std::time(nullptr)), HomePageUrl, sink);
           });
}

void AllGeneDetailsWindow::ExportText()
{
    Export("Export as Text", "_details.txt", "Text files (*.txt)|*.txt",
           [this](const GeneDetailsSink& sink)
           { return WriteGeneDetailsText(*table, GeneDetailsFileName(genomePath), LiveGeneCount(), sink); });
}

// Unlike the other two formats, this one passes on only the rows, without file name or gene count.
void AllGeneDetailsWindow::ExportCsv()
{
    Export("Export as CSV", "_details.csv", "CSV files (*.csv)|*.csv",
           [this](const GeneDetailsSink& sink) { return WriteGeneDetailsCsv(*table, sink); });
}
