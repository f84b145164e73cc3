/*
 * Builds a notebook with two searchable tables, for opcodes and operands, and a page of two fixed
 * grids for the state variables. CreateControls fills the pages from SVRuleReference and lays each
 * one out before fitting its rows, since row heights depend on the final column widths. The
 * constructor then places the window and gives it a GTK window group. Closing destroys the dialog,
 * so it has to be created with new.
 */
#include "ui/dialogs/SVRuleHelpDialog.h"

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ui/DpiScaling.h"
#include "ui/WorkArea.h"
#include "ui/dialogs/RuleReferenceTable.h"

namespace
{

// The text is wrapped once, at 950 of the dialog's initial 1000 width, and does not wrap anew when
// the window is resized.
wxStaticText* Introduction(wxWindow* page, const wxString& text)
{
    auto* label = new wxStaticText(page, wxID_ANY, text);
    label->Wrap(page->FromDIP(950));
    return label;
}

// Passing true also makes the fitted height the row's minimum. Call it after the page's layout,
// when the grid has its size.
void FitVariableRows(wxGrid* grid)
{
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        grid->AutoSizeRow(row, true);
}

} // namespace

SVRuleHelpDialog::SVRuleHelpDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "SVRule Reference", wxDefaultPosition,
               ScaleSizeForDpi(wxSize(1000, 700), parent), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    CreateControls();
    CentreOnParent(wxBOTH);
    FitInsideWorkArea(this);
    // The rule editor that opens it runs modally; a window group of its own keeps the editor's
    // input grab off the reference, so that both can be used side by side.
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(GetHandle()));
    // The window holds its own reference to the group, so dropping the one from
    // gtk_window_group_new leaves the group alive for as long as the window belongs to it.
    g_object_unref(group);
}

// Defined here and not in the header because the unique_ptr members need the complete
// RuleReferenceTable to delete it, and the header only declares that class.
SVRuleHelpDialog::~SVRuleHelpDialog() = default;

void SVRuleHelpDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);

    // Makes one page with its introduction and table. The notebook owns the page and its controls,
    // while the returned table object goes to a member of the dialog, which keeps it as long as
    // the controls it works on.
    const auto tablePage = [this](const wxString& introduction, const wxString& hint,
                                  const RuleReferenceTable::Columns& columns,
                                  const std::vector<SVRuleReference::Row>& rows, const wxString& title)
    {
        auto* page = new wxPanel(notebook);
        auto* pageSizer = new wxBoxSizer(wxVERTICAL);
        pageSizer->Add(Introduction(page, introduction), 0, wxALL, FromDIP(5));
        auto table = std::make_unique<RuleReferenceTable>(page, pageSizer, hint, columns, rows);
        page->SetSizer(pageSizer);
        // Gives the grid its real size before FitRows measures how the text wraps.
        page->Layout();
        table->FitRows();
        notebook->AddPage(page, title, false);
        return table;
    };
    // The widths add up to 60 + 180 + 150 + 550 = 940, as do the 70 + 150 + 720 of the operands,
    // just inside the 950 of the introduction. The closing 0 makes the search cover all columns.
    opcodes = tablePage(
        "SVRules control neuron activity and how connection weights change.\nEach SVRule has up to 16 "
        "instruction slots. Most values are automatically kept between -1.0 and 1.0.",
        "Search opcodes...", {{"Opcode", "Name", "Category", "Description"}, {60, 180, 150, 550}, 0},
        SVRuleReference::OpcodeRows(), "Opcodes");
    operands =
        tablePage("Operands specify what value an SVRule opcode will work with.\nYou choose both the opcode "
                  "(what operation to perform) and the operand (what value to use).",
                  "Search operands...", {{"Operand", "Name", "Description"}, {70, 150, 720}, 0},
                  SVRuleReference::OperandRows(), "Operands");

    auto* page = new wxPanel(notebook);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(
        Introduction(page, "When using operand types like 'neuron' or 'dendrite', the value field selects "
                           "which of 8 internal state variables to access.\nNote: These are the "
                           "default/standard variable names. Custom names defined in the Variables panel "
                           "are not reflected here."),
        0, wxALL, FromDIP(5));
    // The grid's parent is the static box, not the page, to match the sizer that holds it. Both
    // boxes are added with proportion 1 and so share the page's spare height equally.
    const auto variableBox =
        [&](const wxString& title, const std::array<SVRuleReference::VariableInfo, 8>& table)
    {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, page, title);
        wxGrid* grid = CreateVariableGrid(box->GetStaticBox(), SVRuleReference::VariableRows(table));
        box->Add(grid, 1, wxEXPAND | wxALL, FromDIP(5));
        pageSizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(5));
        return grid;
    };
    wxGrid* neuronGrid =
        variableBox("Neuron State Variables (for operands: input neuron, neuron, spare neuron)",
                    SVRuleReference::NeuronVariables);
    wxGrid* dendriteGrid =
        variableBox("Dendrite State Variables (for operand: dendrite)", SVRuleReference::DendriteVariables);
    page->SetSizer(pageSizer);
    page->Layout();
    FitVariableRows(neuronGrid);
    FitVariableRows(dendriteGrid);
    notebook->AddPage(page, "State Variables", false);

    sizer->Add(notebook, 1, wxEXPAND | wxALL, FromDIP(10));
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(false); });
    // Escape acts as a press of this button, so both go through Close and end in the handler
    // below.
    SetEscapeId(wxID_CLOSE);
    // A hidden window of its own window group would keep the editor from input; every Help press
    // makes a new reference anyway.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    sizer->Add(close, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, FromDIP(10));
    SetSizer(sizer);
}
