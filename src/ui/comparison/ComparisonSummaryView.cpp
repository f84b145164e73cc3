/*
 * Shows a filtered list of gene differences beside a tree that explains the chosen one. The view
 * copies the host's filtered differences into its own rows, and the virtual list asks for cell
 * text and colours from those rows as it draws. Choosing a row points the selection into that
 * vector and rebuilds the tree from it, so whatever replaces or reorders the rows must also reset
 * the selection. Column visibility comes from the preferences, and a map from table columns to
 * list columns lets hidden columns drop out without disturbing sorting or cell lookup. Opening a
 * gene is handed back to the host window.
 */
#include "ui/comparison/ComparisonSummaryView.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/SettingsView.h"
#include "ui/ThemeColors.h"
#include "ui/WxTextClipboard.h"
#include "ui/comparison/ComparisonSource.h"
#include "ui/comparison/ComparisonViewHost.h"
#include "ui/controls/TextRowsListCtrl.h"
#include "view/comparison/ComparisonViews.h"

namespace
{

constexpr int GeneMenuLeft = 10200;
constexpr int GeneMenuRight = 10201;
constexpr int ColumnMenuFirst = 10210;
constexpr int TreeMenuCopy = 10230;

// Null when there is no application object or it has no preferences; callers then use the default
// columns and save nothing.
SettingsView* Settings()
{
    ApplicationServices* application = Application();
    return application ? application->GetPreferences() : nullptr;
}

wxStaticText* BoldTitle(wxWindow* parent, const wxString& text)
{
    auto* title = new wxStaticText(parent, wxID_ANY, text);
    wxFont font = title->GetFont();
    font.SetNumericWeight(700);
    title->SetFont(font);
    return title;
}

// Works depth first: a node's children are appended before the node is expanded, because a tree
// item without children has nothing to open.
void AppendTreeNodes(wxTreeCtrl& tree, const wxTreeItemId& parent, const std::vector<DetailsTreeNode>& nodes)
{
    for (const DetailsTreeNode& node : nodes)
    {
        const wxTreeItemId item = tree.AppendItem(parent, wxString::FromUTF8(node.text));
        if (node.bold)
            tree.SetItemBold(item);
        AppendTreeNodes(tree, item, node.children);
        if (node.expanded)
            tree.Expand(item);
    }
}

// Writes the descendants of item, not item itself, so the hidden root leaves no line in the copied
// text. Each level indents by two spaces: a child at depth 0 starts at the margin, one at depth 2
// gets four spaces.
void AppendItemText(const wxTreeCtrl& tree, const wxTreeItemId& item, int depth, std::string& text)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
         child = tree.GetNextChild(item, cookie))
    {
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                tree.GetItemText(child).utf8_string() + "\n";
        AppendItemText(tree, child, depth + 1, text);
    }
}

} // namespace

// The controls have to exist before the columns, since SetupColumns inserts into the list that
// CreateControls makes. Rows stay empty until the host calls RefreshDifferences.
ComparisonSummaryView::ComparisonSummaryView(wxWindow* parent, ComparisonViewHost* owner)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      owner(owner)
{
    CreateControls();
    SetupColumns();
}

void ComparisonSummaryView::CreateControls()
{
    const int border = FromDIP(5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    splitter =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
    sizer->Add(splitter, 1, wxEXPAND);

    auto* listPanel = new wxPanel(splitter);
    auto* listSizer = new wxBoxSizer(wxVERTICAL);
    listSizer->Add(BoldTitle(listPanel, "Changed Genes"), 0, wxALIGN_CENTER | wxALL, border);
    // Virtual: tens of thousands of changed genes are listed without a row item each.
    list = new TextRowsListCtrl(
        listPanel, [this](long row, long column) { return CellText(row, column); }, {},
        [this](long row) -> std::optional<wxColour>
        {
            // A kind that is neither added nor removed falls through to yellow.
            const DifferenceKind kind = rows[static_cast<std::size_t>(row)].kind;
            return kind == DifferenceKind::ADDED     ? ThemedGreenTint()
                   : kind == DifferenceKind::REMOVED ? ThemedRedTint()
                                                     : ThemedYellowTint();
        });
    listSizer->Add(list, 1, wxEXPAND | wxALL, border);
    listPanel->SetSizer(listSizer);

    auto* detailsPanel = new wxPanel(splitter);
    auto* detailsSizer = new wxBoxSizer(wxVERTICAL);
    detailsSizer->Add(BoldTitle(detailsPanel, "Gene Difference Details"), 0, wxALIGN_CENTER | wxALL, border);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    showAllFieldsBox = new wxCheckBox(detailsPanel, wxID_ANY, "Show All Fields");
    auto* copyAll = new wxButton(detailsPanel, wxID_ANY, "Copy All");
    buttons->Add(showAllFieldsBox, 0, wxALIGN_CENTER_VERTICAL);
    buttons->AddStretchSpacer(1);
    buttons->Add(copyAll, 0, wxALIGN_CENTER_VERTICAL);
    detailsSizer->Add(buttons, 0, wxEXPAND | wxALL, border);
    tree = new wxTreeCtrl(detailsPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_TWIST_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT |
                              wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    wxFont treeFont = tree->GetFont();
    treeFont.SetPointSize(treeFont.GetPointSize() + 1);
    tree->SetFont(treeFont);
    detailsSizer->Add(tree, 1, wxEXPAND | wxALL, border);
    detailsPanel->SetSizer(detailsSizer);

    // A sash position of 0 splits the window in the middle. The gravity then shares out later size
    // changes: of 100 extra pixels, 60 go to the list and 40 to the details.
    splitter->SplitVertically(listPanel, detailsPanel, 0);
    splitter->SetSashGravity(0.6);
    SetSizer(sizer);

    list->Bind(wxEVT_LIST_ITEM_SELECTED, &ComparisonSummaryView::OnGeneSelected, this);
    // Activating a row runs the same handler as selecting it, so a double click or Enter shows the
    // details again and opens nothing.
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &ComparisonSummaryView::OnGeneSelected, this);
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &ComparisonSummaryView::OnGeneRightClick, this);
    list->Bind(wxEVT_LIST_COL_CLICK, &ComparisonSummaryView::OnColumnClick, this);
    list->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &ComparisonSummaryView::OnColumnHeaderRightClick, this);
    showAllFieldsBox->Bind(wxEVT_CHECKBOX, &ComparisonSummaryView::OnShowAllFieldsChanged, this);
    copyAll->Bind(wxEVT_BUTTON, &ComparisonSummaryView::OnCopyAll, this);
    tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &ComparisonSummaryView::OnTreeItemRightClick, this);
}

// Rebuilds the list's columns from columnVisible. It runs once at construction and again after
// each toggle.
void ComparisonSummaryView::SetupColumns()
{
    // The vector is empty on the first call, so the preferences are read then; later calls keep
    // the visibility in memory, including a toggle just made.
    if (columnVisible.size() != SummaryColumnCount)
    {
        SettingsView* settings = Settings();
        columnVisible.clear();
        for (const ComparisonColumn& column : SummaryColumns())
            columnVisible.push_back(
                settings ? settings->ReadCompareColumnSetting("Summary", column.key, column.shownByDefault)
                         : column.shownByDefault);
        columnVisible = SettleSummaryColumnVisibility(columnVisible);
    }
    list->DeleteAllColumns();
    // columnIndex maps a table column to its place in the list, with -1 for a hidden one. If
    // columns 0 and 2 are shown and 1 is hidden, it begins 0, -1, 1.
    columnIndex.assign(SummaryColumnCount, -1);
    int inserted = 0;
    for (std::size_t column = 0; column < SummaryColumnCount; ++column)
    {
        if (!columnVisible[column])
            continue;
        const ComparisonColumn& entry = SummaryColumns()[column];
        list->InsertColumn(inserted, entry.title, column == 0 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT,
                           FromDIP(entry.width));
        columnIndex[column] = inserted++;
    }
}

void ComparisonSummaryView::RefreshDifferences()
{
    tree->Freeze();
    tree->DeleteAllItems();
    // The old selection points into rows, so it is cleared before the assignment replaces the
    // elements it refers to.
    selected = nullptr;
    rows = owner->GetFilteredDifferences();
    tree->Thaw();
    RebuildList();
}

// Call this after rows has been replaced or reordered: it selects the first row again, which
// points the selection at a current element. With no rows, nothing is selected.
void ComparisonSummaryView::RebuildList()
{
    list->DeleteAllItems();
    // The row count has to equal rows.size(), because the colour callback uses the row number as
    // an index into rows.
    list->SetRowCount(static_cast<long>(rows.size()));
    if (!rows.empty())
        SelectRow(0);
    list->RedrawRows();
}

void ComparisonSummaryView::SelectRow(long row)
{
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The details are filled in directly here, so the tree follows a selection made by code
    // without relying on the list to send its selection event.
    if (row >= 0 && static_cast<std::size_t>(row) < rows.size())
        ShowGeneDetails(&rows[static_cast<std::size_t>(row)]);
}

wxString ComparisonSummaryView::CellText(long row, long listColumn) const
{
    // Searches the map backwards, from list column to table column. With the map 0, -1, 1, list
    // column 1 is found at index 2, so the text of table column 2 is returned. An unknown column
    // or row gives an empty string.
    const auto column = std::find(columnIndex.begin(), columnIndex.end(), static_cast<int>(listColumn));
    if (column == columnIndex.end() || row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return {};
    const GeneDifference& difference = rows[static_cast<std::size_t>(row)];
    return wxString::FromUTF8(SummaryCellText(difference,
                                              static_cast<std::size_t>(column - columnIndex.begin()),
                                              GetCaptionTexts(owner->GetResult(), difference)));
}

// The pointer is kept, not copied, so it must stay valid while it is selected; this view passes
// elements of rows. Null empties the tree and clears the selection.
void ComparisonSummaryView::ShowGeneDetails(const GeneDifference* difference)
{
    selected = difference;
    tree->Freeze();
    tree->DeleteAllItems();
    if (difference)
    {
        const wxTreeItemId root = tree->AddRoot("Details");
        AppendTreeNodes(*tree, root, BuildDetailsTree(owner->GetResult(), *difference, showAllFields));
    }
    tree->Thaw();
}

std::string ComparisonSummaryView::GetTreeText() const
{
    std::string text;
    if (selected && tree->GetRootItem().IsOk())
        AppendItemText(*tree, tree->GetRootItem(), 0, text);
    return text;
}

// Takes a table column, not a list column. The same column again reverses the direction; another
// one starts ascending.
void ComparisonSummaryView::SortByColumn(std::size_t column)
{
    if (static_cast<int>(column) == sortColumn)
        sortAscending = !sortAscending;
    else
    {
        sortColumn = static_cast<int>(column);
        sortAscending = true;
    }
    if (rows.empty())
        return;
    const ComparisonResult& result = owner->GetResult();
    // Sorting moves elements under the selected pointer, which then refers to whichever gene
    // landed in that slot. RebuildList below puts it right by selecting row 0.
    std::sort(rows.begin(), rows.end(),
              [&](const GeneDifference& a, const GeneDifference& b)
              {
                  const int order = CompareSummaryRows(a, b, column, GetCaptionTexts(result, a),
                                                       GetCaptionTexts(result, b));
                  // Equal rows give false in both directions, as std::sort requires of its
                  // comparison; negating the ascending answer would break that.
                  return sortAscending ? order < 0 : order > 0;
              });
    RebuildList();
}

void ComparisonSummaryView::ToggleColumn(std::size_t column)
{
    if (column >= SummaryColumnCount)
        return;
    // Refuses to hide the last visible column: a count below 2 means this one is alone.
    if (columnVisible[column] && std::count(columnVisible.begin(), columnVisible.end(), true) < 2)
        return;
    columnVisible[column] = !columnVisible[column];
    if (SettingsView* settings = Settings())
        settings->WriteCompareColumnSetting("Summary", SummaryColumns()[column].key, columnVisible[column]);
    // Hiding or showing one column shifts the list positions of those after it, so the columns and
    // their map are built anew.
    SetupColumns();
    RebuildList();
}

void ComparisonSummaryView::OnGeneSelected(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row >= 0 && static_cast<std::size_t>(row) < rows.size())
        ShowGeneDetails(&rows[static_cast<std::size_t>(row)]);
}

void ComparisonSummaryView::OnGeneRightClick(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return;
    const GeneDifference& difference = rows[static_cast<std::size_t>(row)];
    const auto [leftLabel, rightLabel] = OpenCommandLabels(GeneCompareOpenMode());
    wxMenu menu;
    // A side where the gene has no position gets no menu entry.
    if (difference.leftPosition >= 0)
        menu.Append(GeneMenuLeft, leftLabel);
    if (difference.rightPosition >= 0)
        menu.Append(GeneMenuRight, rightLabel);
    const std::int32_t leftPosition = difference.leftPosition;
    const std::int32_t rightPosition = difference.rightPosition;
    menu.Bind(wxEVT_MENU,
              [this, leftPosition, rightPosition](wxCommandEvent& chosen)
              {
                  const bool leftSide = chosen.GetId() == GeneMenuLeft;
                  // The host prefers the gene selected on the current page; the position passed
                  // here is its fallback.
                  owner->OpenInGenome(leftSide, leftSide ? leftPosition : rightPosition);
              });
    PopupMenu(&menu);
}

void ComparisonSummaryView::OnColumnClick(wxListEvent& event)
{
    // The event carries a list column, so it is turned back into a table column before sorting.
    const auto found = std::find(columnIndex.begin(), columnIndex.end(), event.GetColumn());
    if (found != columnIndex.end())
        SortByColumn(static_cast<std::size_t>(found - columnIndex.begin()));
}

void ComparisonSummaryView::OnColumnHeaderRightClick(wxListEvent&)
{
    wxMenu menu;
    for (std::size_t column = 0; column < SummaryColumnCount; ++column)
    {
        const char* title = SummaryColumns()[column].title;
        // The menu id carries the table column: column 3 gets 10213, and the handler subtracts
        // 10210 to get 3 back. Hidden columns are listed too, so that they can be shown again.
        const int id = ColumnMenuFirst + static_cast<int>(column);
        // A column with an empty title would give a blank menu entry, so it is listed as "Gutter".
        menu.AppendCheckItem(id, *title ? title : "Gutter");
        menu.Check(id, columnVisible[column]);
    }
    menu.Bind(wxEVT_MENU, [this](wxCommandEvent& chosen)
              { ToggleColumn(static_cast<std::size_t>(chosen.GetId() - ColumnMenuFirst)); });
    PopupMenu(&menu);
}

void ComparisonSummaryView::OnShowAllFieldsChanged(wxCommandEvent&)
{
    showAllFields = showAllFieldsBox->GetValue();
    // The selected gene has not changed, so its tree is simply built again with the new field
    // setting.
    if (selected)
        ShowGeneDetails(selected);
}

void ComparisonSummaryView::CopyText(const std::string& text)
{
    WxTextClipboard clipboard;
    // When the clipboard cannot be opened, the copy is dropped without a message.
    if (!clipboard.Open())
        return;
    clipboard.SetText(text);
    clipboard.Close();
}

void ComparisonSummaryView::OnCopyAll(wxCommandEvent&)
{
    if (selected)
        CopyText(GetTreeText());
}

void ComparisonSummaryView::OnTreeItemRightClick(wxTreeEvent& event)
{
    // The item is kept in a member so that the menu handler can read its text when "Copy" is
    // chosen.
    menuItem = event.GetItem();
    if (!menuItem.IsOk())
        return;
    wxMenu menu;
    menu.Append(TreeMenuCopy, "Copy");
    menu.Bind(wxEVT_MENU,
              [this](wxCommandEvent&)
              {
                  if (menuItem.IsOk())
                      CopyText(tree->GetItemText(menuItem).utf8_string());
              });
    PopupMenu(&menu);
}
