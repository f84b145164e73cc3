/*
 * Keeps the window in which gene snippets are browsed, searched and previewed. Showing it reuses a
 * living window or builds one, whose constructor makes the controls, restores the placement, scans
 * the library and fills the list. versionCode and searchText choose what the library search
 * returns; RefreshSnippetList puts the result into listedEntries and the list box in the same
 * order, and selected rows are turned back into entries through that order. Typing reaches it
 * through a short timer, while tag clicks and tab changes refresh at once. Closing hides the
 * window, so its state stays for the next show.
 */
#include "ui/library/GeneLibraryWindow.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "io/GeneLibrary.h"
#include "model/GeneSnippet.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/DpiScaling.h"
#include "ui/PageHost.h"
#include "ui/SettingsView.h"
#include "ui/controls/KeepLayoutInside.h"
#include "ui/controls/SteadyButtonLabel.h"
#include "ui/library/TagFilterBar.h"
#include "view/library/LibraryTexts.h"

namespace
{

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// Without the application object (a tool, a test without one) the window is still one per process.
wxWeakRef<wxWindow>& LibraryWindowReference()
{
    static wxWeakRef<wxWindow> fallback;
    // The result is a reference to the holder itself, so what ShowGeneLibraryWindow assigns to it
    // is found again by the next call.
    ApplicationServices* application = Application();
    return application ? application->GetLibraryWindow() : fallback;
}

SettingsView* ApplicationSettings()
{
    ApplicationServices* application = Application();
    // Null without an application object. RestoreSettings and the destructor then leave the stored
    // placement alone.
    return application ? application->GetPreferences() : nullptr;
}

} // namespace

GeneLibraryWindow* ShowGeneLibraryWindow(PageHost* window)
{
    wxWeakRef<wxWindow>& reference = LibraryWindowReference();
    // A window that has left the top-level list is treated as gone even if the weak reference
    // still points at it, so a closing window is not shown again.
    if (reference && wxTopLevelWindows.Find(reference.get()) == nullptr)
        reference = nullptr;
    // The cast gives null for an empty reference as well as for a window of another class, and
    // either way a new window is built.
    auto* library = dynamic_cast<GeneLibraryWindow*>(reference.get());
    if (!library)
    {
        library = new GeneLibraryWindow(window);
        reference = library;
    }
    // Set on each call, not just on creation, so a reused window works for the main window that
    // asked for it last.
    library->SetMainWindow(window);
    library->Show();
    library->Raise();
    return library;
}

GeneLibraryWindow::GeneLibraryWindow(PageHost* owner)
    : wxFrame(owner ? owner->GetFrame() : nullptr, wxID_ANY, "Gene Library", wxDefaultPosition,
              ScaleSizeForDpi(wxSize(900, 600), owner ? owner->GetFrame() : nullptr), wxDEFAULT_FRAME_STYLE,
              "frame"),
      searchTimer(this)
{
    CreateControls();
    Bind(wxEVT_TIMER, &GeneLibraryWindow::OnSearchTimer, this, searchTimer.GetId());
    geneTree->Bind(wxEVT_TREE_ITEM_EXPANDING, &GeneLibraryWindow::OnTreeItemExpanding, this);
    // This needs the notebook from CreateControls and may change versionCode, so it runs between
    // building the controls and the refreshes below, which filter by that code.
    RestoreSettings();
    previewPath.clear();
    GeneLibrary::Instance().Scan();
    RefreshTagFilter();
    RefreshSnippetList();
    SetDropTarget(MakeLibraryDropTarget());
}

GeneLibraryWindow::~GeneLibraryWindow()
{
    // A timer event must not reach a window that is being taken apart. The child controls are
    // still alive in this body, since the base classes delete them later, so their values can be
    // read below.
    searchTimer.Stop();
    if (SettingsView* settings = ApplicationSettings())
    {
        GeneLibraryWindowSettings saved;
        const wxPoint position = GetPosition();
        // The size is stored free of the display's scaling and the position in plain screen
        // pixels; RestoreSettings converts them back the same way. On Windows at 150 % a window of
        // 1350 x 900 pixels is stored as 900 x 600.
        const wxSize size = ToDIP(GetSize());
        saved.x = position.x;
        saved.y = position.y;
        saved.width = size.GetWidth();
        saved.height = size.GetHeight();
        saved.alwaysOnTop = alwaysOnTopBox->GetValue();
        saved.versionTab = versionNotebook->GetSelection();
        settings->WriteLibraryWindowSettings(saved);
    }
}

void GeneLibraryWindow::CreateControls()
{
    wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT, wxID_ANY, "toolbar");
    importButton = new wxButton(toolbar, wxID_ANY, "Import", wxDefaultPosition, wxDefaultSize, 0);
    toolbar->AddControl(importButton, wxEmptyString);
    exportButton = new wxButton(toolbar, wxID_ANY, "Export", wxDefaultPosition, wxDefaultSize, 0);
    toolbar->AddControl(exportButton, wxEmptyString);
    toolbar->AddSeparator();
    alwaysOnTopBox = new wxCheckBox(toolbar, wxID_ANY, "Always on Top", wxDefaultPosition, wxDefaultSize, 0);
    toolbar->AddControl(alwaysOnTopBox, wxEmptyString);
    toolbar->Realize();

    auto* mainPanel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* searchBar =
        new wxPanel(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchBox = new wxSearchCtrl(searchBar, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "searchCtrl");
    searchBox->SetHint("Search snippets or enter #tag");
    searchRow->Add(searchBox, 1, wxEXPAND, 0);
    searchBar->SetSizer(searchRow);
    // Each key sets the field's clear icon again, which would have the whole window laid out.
    KeepLayoutInside(searchBar);
    mainSizer->Add(searchBar, 0, wxEXPAND | wxALL, FromDIP(10));
    tagFilterBar = new TagFilterBar(mainPanel, wxID_ANY);
    tagFilterBar->SetActiveTagsChanged([this](const std::set<std::string>& tags)
                                       { OnActiveTagsChanged(tags); });
    mainSizer->Add(tagFilterBar, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    mainSizer->Add(new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                    "staticLine"),
                   0, wxEXPAND, 0);
    splitter = new wxSplitterWindow(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE,
                                    "splitter");
    splitter->SetMinimumPaneSize(FromDIP(200));
    mainSizer->Add(splitter, 1, wxEXPAND | wxALL, FromDIP(10));
    mainPanel->SetSizer(mainSizer);

    leftPane =
        new wxPanel(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* leftSizer = new wxBoxSizer(wxVERTICAL);
    leftSizer->Add(new wxStaticText(leftPane, wxID_ANY, "Snippets:"), 0, wxEXPAND | wxALL, FromDIP(5));
    versionNotebook =
        new wxNotebook(leftPane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM, "notebook");
    // The order of the labels sets the tab numbers that VersionCodeForTab and the stored
    // versionTab go by. Each page gets an empty box sizer, which MoveListToPage relies on when it
    // brings the list over.
    for (const char* label : {"C1", "C2", "C3/DS"})
    {
        auto* page = new wxPanel(versionNotebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxTAB_TRAVERSAL | wxNO_BORDER);
        page->SetSizer(new wxBoxSizer(wxVERTICAL));
        versionNotebook->AddPage(page, label, false);
    }
    wxWindow* c3Page = versionNotebook->GetPage(2);
    // There is one list box for all three tabs. It starts on the third page and moves to the page
    // that is shown.
    snippetList = new wxListBox(c3Page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_EXTENDED,
                                wxDefaultValidator, "listBox");
    c3Page->GetSizer()->Add(snippetList, 1, wxEXPAND | wxALL, FromDIP(2));
    // The page handler is not bound yet, so versionCode has to be set by hand to match the
    // selected tab.
    versionNotebook->SetSelection(2);
    versionCode = "c3";
    leftSizer->Add(versionNotebook, 1, wxEXPAND | wxALL, FromDIP(5));
    leftPane->SetSizer(leftSizer);

    previewPanel =
        new wxPanel(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* previewSizer = new wxBoxSizer(wxVERTICAL);
    previewSizer->Add(new wxStaticText(previewPanel, wxID_ANY, "Preview:"), 0, wxEXPAND | wxALL, FromDIP(5));
    auto* grid = new wxFlexGridSizer(2, FromDIP(5), FromDIP(5));
    grid->AddGrowableCol(1);
    // Adds a label and an empty value to the two-column grid and returns the value, whose text is
    // set later. The second column takes the spare width.
    const auto addRow = [this, grid](const char* label, long style, bool bold)
    {
        grid->Add(new wxStaticText(previewPanel, wxID_ANY, label), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL,
                  0);
        auto* value =
            new wxStaticText(previewPanel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
        if (bold)
            value->SetFont(value->GetFont().Bold());
        grid->Add(value, 1, wxEXPAND, 0);
        return value;
    };
    // These two styles together let a long name end in an ellipsis inside its column instead of
    // widening the pane. The gene count goes without them and resizes to its text.
    nameValue = addRow("Name:", wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, true);
    genesValue = addRow("Genes:", 0, false);
    tagsValue = addRow("Tags:", wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, false);
    createdValue = addRow("Created:", wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, false);
    previewSizer->Add(grid, 0, wxEXPAND | wxALL, FromDIP(5));
    previewSizer->Add(new wxStaticText(previewPanel, wxID_ANY, "Description:"), 0, wxLEFT | wxRIGHT | wxTOP,
                      FromDIP(5));
    descriptionBox =
        new wxTextCtrl(previewPanel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(-1, FromDIP(60)),
                       wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
    previewSizer->Add(descriptionBox, 0, wxEXPAND | wxALL, FromDIP(5));
    auto* detailsRow = new wxBoxSizer(wxHORIZONTAL);
    geneDetailsLabel = new wxStaticText(previewPanel, wxID_ANY, "Gene Details:");
    detailsRow->Add(geneDetailsLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
    detailsRow->AddStretchSpacer(1);
    expandAllButton =
        new wxButton(previewPanel, wxID_ANY, "Expand All", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    detailsRow->Add(expandAllButton, 0, wxRIGHT, FromDIP(5));
    collapseAllButton =
        new wxButton(previewPanel, wxID_ANY, "Collapse All", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    detailsRow->Add(collapseAllButton, 0, 0, 0);
    previewSizer->Add(detailsRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(5));
    // A tree control has a single root. Hiding it lets the items right below it stand as the top
    // level, with wxTR_LINES_AT_ROOT giving them their lines and buttons.
    geneTree = new wxTreeCtrl(previewPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT, wxDefaultValidator,
                              "treeCtrl");
    previewSizer->Add(geneTree, 1, wxEXPAND | wxALL, FromDIP(5));
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    insertButton = new wxButton(previewPanel, wxID_ANY, "Insert...");
    buttonRow->Add(insertButton, 0, wxRIGHT, FromDIP(5));
    copyButton = new wxButton(previewPanel, wxID_ANY, "Copy to Clipboard");
    buttonRow->Add(copyButton, 0, wxRIGHT, FromDIP(5));
    buttonRow->AddStretchSpacer(1);
    editButton = new wxButton(previewPanel, wxID_ANY, "Edit");
    buttonRow->Add(editButton, 0, wxRIGHT, FromDIP(5));
    deleteButton = new wxButton(previewPanel, wxID_ANY, "Delete");
    buttonRow->Add(deleteButton, 0, 0, 0);
    previewSizer->Add(buttonRow, 0, wxEXPAND | wxALL, FromDIP(5));
    previewPanel->SetSizer(previewSizer);
    // These follow the selection, which each search changes.
    for (wxButton* button :
         {expandAllButton, collapseAllButton, insertButton, copyButton, editButton, deleteButton})
        KeepButtonLabelSteady(button);

    emptyLibraryPanel =
        new wxPanel(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* emptySizer = new wxBoxSizer(wxVERTICAL);
    emptySizer->AddStretchSpacer(1);
    emptyText = new wxStaticText(emptyLibraryPanel, wxID_ANY, wxString::FromUTF8(EmptyListText("", false)),
                                 wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    emptyText->SetFont(emptyText->GetFont().Scaled(1.2f));
    emptyText->SetForegroundColour(wxColour(128, 128, 128));
    emptySizer->Add(emptyText, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    emptySizer->AddStretchSpacer(1);
    emptyLibraryPanel->SetSizer(emptySizer);

    // The splitter shows one of the two right panes at a time. It starts with the empty one, and
    // the first RefreshSnippetList that finds entries swaps in the preview through ShowRightPane.
    previewPanel->Hide();
    splitter->SplitVertically(leftPane, emptyLibraryPanel, FromDIP(300));

    // Ctrl+W arrives as a menu event with wxID_CLOSE and goes on to OnClose, so it hides the
    // window just as the frame's close button does.
    wxAcceleratorEntry close(wxACCEL_CTRL, 'W', wxID_CLOSE);
    SetAcceleratorTable(wxAcceleratorTable(1, &close));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, wxID_CLOSE);
    Bind(wxEVT_CLOSE_WINDOW, &GeneLibraryWindow::OnClose, this);
    searchBox->Bind(wxEVT_TEXT, &GeneLibraryWindow::OnSearchText, this);
    alwaysOnTopBox->Bind(wxEVT_CHECKBOX, &GeneLibraryWindow::OnAlwaysOnTop, this);
    importButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnImport, this);
    exportButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnExport, this);
    snippetList->Bind(wxEVT_LISTBOX, &GeneLibraryWindow::OnSnippetSelected, this);
    snippetList->Bind(wxEVT_LISTBOX_DCLICK, &GeneLibraryWindow::OnSnippetDoubleClick, this);
    snippetList->Bind(wxEVT_LEFT_DCLICK, &GeneLibraryWindow::OnSnippetPointerDoubleClick, this);
    snippetList->Bind(wxEVT_RIGHT_DOWN, &GeneLibraryWindow::OnSnippetRightClick, this);
    snippetList->Bind(wxEVT_LEFT_DOWN, &GeneLibraryWindow::OnSnippetLeftDown, this);
    versionNotebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &GeneLibraryWindow::OnVersionTabChanged, this);
    insertButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnInsert, this);
    expandAllButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnExpandAll, this);
    collapseAllButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnCollapseAll, this);
    copyButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnCopyToClipboard, this);
    editButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnEdit, this);
    deleteButton->Bind(wxEVT_BUTTON, &GeneLibraryWindow::OnDelete, this);
}

void GeneLibraryWindow::RestoreSettings()
{
    SettingsView* settings = ApplicationSettings();
    if (!settings)
        return;
    // With nothing stored yet, the default settings go through the same placement as stored ones.
    const GeneLibraryWindowSettings stored =
        settings->ReadLibraryWindowSettings().value_or(GeneLibraryWindowSettings());
    SetMinSize(FromDIP(wxSize(600, 400)));
    const wxRect area = wxGetClientDisplayRect();
    const LibraryWindowPlacement placement =
        PlaceLibraryWindow({stored.x, stored.y, stored.width, stored.height, stored.versionTab},
                           {area.GetLeft(), area.GetTop(), area.GetWidth(), area.GetHeight()},
                           static_cast<int>(versionNotebook->GetPageCount()));
    SetSize(FromDIP(wxSize(placement.width, placement.height)));
    // Without a position the window stays where the system put it. The position is not scaled,
    // because it was stored in pixels.
    if (placement.position)
        Move(placement.position->first, placement.position->second);
    // SetValue sends no checkbox event, so OnAlwaysOnTop does not run and the window style has to
    // be set here.
    alwaysOnTopBox->SetValue(stored.alwaysOnTop);
    if (stored.alwaysOnTop)
        SetWindowStyleFlag(GetWindowStyleFlag() | wxSTAY_ON_TOP);
    if (placement.versionTab)
    {
        // A changed selection sends the page event, and OnVersionTabChanged then does the next two
        // steps itself. Repeating them is harmless, since MoveListToPage returns when the list is
        // already on the page.
        versionNotebook->SetSelection(static_cast<std::size_t>(*placement.versionTab));
        versionCode = VersionCodeForTab(*placement.versionTab);
        MoveListToPage(*placement.versionTab);
    }
}

void GeneLibraryWindow::SetMainWindow(PageHost* window)
{
    // The window is kept as a frame and cast back to PageHost in GetMainWindow, which gives null
    // when no window is set.
    mainWindow = window ? window->GetFrame() : nullptr;
}

PageHost* GeneLibraryWindow::GetMainWindow() const
{
    return dynamic_cast<PageHost*>(mainWindow.get());
}

void GeneLibraryWindow::OnClose(wxCloseEvent& event)
{
    // A running timer means the typed text has not been searched for yet. Searching now keeps the
    // list in step with the search box when the window is shown again.
    if (searchTimer.IsRunning())
        RefreshSnippetList();
    searchTimer.Stop();
    Hide();
    // The veto keeps the frame alive, so ShowGeneLibraryWindow finds it through the weak reference
    // and shows it with its tab and search intact.
    if (event.CanVeto())
        event.Veto();
}

void GeneLibraryWindow::OnAlwaysOnTop(wxCommandEvent&)
{
    // The flag is cleared first and set again only when the box is ticked, which leaves the other
    // style bits as they were.
    long style = GetWindowStyleFlag() & ~wxSTAY_ON_TOP;
    if (alwaysOnTopBox->GetValue())
        style |= wxSTAY_ON_TOP;
    SetWindowStyleFlag(style);
}

void GeneLibraryWindow::ReloadLibrary()
{
    previewPath.clear();
    GeneLibrary::Instance().Scan();
    RefreshTagFilter();
    // This also refills listedEntries, so no entry pointer taken before the scan is read
    // afterwards.
    RefreshSnippetList();
}

void GeneLibraryWindow::RefreshAfterFileChange()
{
    ReloadLibrary();
}

void GeneLibraryWindow::RefreshTagFilter()
{
    const GeneLibrary& library = GeneLibrary::Instance();
    // Both the counts and the total cover the whole version tab, whatever is typed in the search
    // box: an empty search text matches by version alone.
    tagFilterBar->SetTagCounts(library.GetTagCounts(versionCode), library.Search("", versionCode).size());
}

void GeneLibraryWindow::ShowRightPane(wxPanel* pane)
{
    // SplitVertically does nothing on a splitter that is already split, so the old pair is undone
    // first. The left window is read before that and passed in again.
    wxWindow* left = splitter->GetWindow1();
    if (splitter->IsSplit())
        splitter->Unsplit();
    wxPanel* other = pane == previewPanel ? emptyLibraryPanel : previewPanel;
    other->Hide();
    pane->Show();
    // Each swap puts the divider back at 300 scaled pixels, so callers should swap only when the
    // pane really changes.
    splitter->SplitVertically(left ? left : leftPane, pane, FromDIP(300));
}

void GeneLibraryWindow::RefreshSnippetList()
{
    // A search still waiting on the timer is covered by this refresh and would only repeat it.
    searchTimer.Stop();
    searchText = Utf8(searchBox->GetValue());
    // Row n of the list box stands for listedEntries[n], so the two are emptied and refilled
    // together.
    snippetList->Clear();
    listedEntries.clear();
    listedEntries = GeneLibrary::Instance().Search(searchText, versionCode);
    if (listedEntries.empty())
    {
        // The second argument tells whether the library holds any entries at all, apart from the
        // current tab and search.
        emptyText->SetLabel(
            wxString::FromUTF8(EmptyListText(searchText, !GeneLibrary::Instance().GetEntries().empty())));
        emptyLibraryPanel->Layout();
        UpdatePreview();
        ShowRightPane(emptyLibraryPanel);
        return;
    }
    // Swapping only when the empty pane is up leaves a divider the user has dragged in place
    // during ordinary searches.
    if (emptyLibraryPanel->IsShown())
        ShowRightPane(previewPanel);
    wxArrayString names;
    for (const LibraryEntry* entry : listedEntries)
        names.Add(wxString::FromUTF8(entry->metadata.name));
    // The list box has no sorting style, so the names keep the order of listedEntries. Sorted rows
    // would lead to the wrong entries.
    snippetList->Append(names);
    // Clearing the list dropped the selection without a selection event, so the preview has to be
    // brought up to date by hand.
    UpdatePreview();
}

const LibraryEntry* GeneLibraryWindow::GetSelectedEntry() const
{
    const std::vector<const LibraryEntry*> selected = GetSelectedEntries();
    // With several rows selected this is the topmost one, because GetSelectedEntries returns them
    // in list order.
    return selected.empty() ? nullptr : selected.front();
}

std::vector<const LibraryEntry*> GeneLibraryWindow::GetSelectedEntries() const
{
    wxArrayInt rows;
    snippetList->GetSelections(rows);
    // The order in which the control reports its rows is not relied on: rows 4 and 1 come back as
    // entries 1 and 4. A row outside listedEntries is passed over below.
    std::vector<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<const LibraryEntry*> entries;
    for (int row : sorted)
        if (row >= 0 && static_cast<std::size_t>(row) < listedEntries.size())
            entries.push_back(listedEntries[static_cast<std::size_t>(row)]);
    return entries;
}

void GeneLibraryWindow::SelectRows(const std::vector<int>& rows)
{
    snippetList->DeselectAll();
    for (int row : rows)
        if (row >= 0 && row < static_cast<int>(snippetList->GetCount()))
            snippetList->SetSelection(row);
    // Selecting rows from code sends no list event, so OnSnippetSelected does not run and the
    // preview is updated here, once for all the rows. Rows outside the list are ignored.
    UpdatePreview();
}

void GeneLibraryWindow::OnSearchText(wxCommandEvent&)
{
    searchText = Utf8(searchBox->GetValue());
    // Tags typed into the box are marked in the filter bar at once; only the search itself waits
    // for the timer.
    tagFilterBar->SetActiveTags(SearchTextTags(searchText));
    // Starting the timer again restarts its wait. Keys at 0, 100 and 200 ms lead to one search at
    // about 350 ms.
    searchTimer.StartOnce(150);
}

void GeneLibraryWindow::OnSearchTimer(wxTimerEvent&)
{
    RefreshSnippetList();
}

void GeneLibraryWindow::OnActiveTagsChanged(const std::set<std::string>& tags)
{
    const std::string text = TagSearchText(tags);
    // Setting the text sends a text event, so OnSearchText may run and start the timer. The
    // refresh below stops it again, and the click costs one search.
    searchBox->SetValue(wxString::FromUTF8(text));
    searchText = text;
    RefreshSnippetList();
}

void GeneLibraryWindow::MoveListToPage(int page)
{
    // This also turns away -1, which a notebook gives for no selection.
    if (page < 0 || static_cast<std::size_t>(page) >= versionNotebook->GetPageCount())
        return;
    wxWindow* target = versionNotebook->GetPage(static_cast<std::size_t>(page));
    wxWindow* current = snippetList->GetParent();
    if (target == current)
        return;
    // The list leaves the old page's sizer before it changes parent, since a sizer should lay out
    // only the children of its own window.
    if (current && current->GetSizer())
        current->GetSizer()->Detach(snippetList);
    snippetList->Reparent(target);
    target->GetSizer()->Add(snippetList, 1, wxEXPAND | wxALL, FromDIP(2));
    // The page does not change size when the list arrives, so nothing else would give the list its
    // place there.
    target->Layout();
}

void GeneLibraryWindow::OnVersionTabChanged(wxBookCtrlEvent& event)
{
    const int page = event.GetSelection();
    // The code is set before the refreshes below, because both the tag counts and the search read
    // it.
    versionCode = VersionCodeForTab(page);
    MoveListToPage(page);
    // A search does not carry over to another tab. Clearing the box may start the timer through
    // OnSearchText, and RefreshSnippetList stops it after the text and the active tags are both
    // empty.
    searchBox->Clear();
    searchText.clear();
    tagFilterBar->ClearActiveTags();
    RefreshTagFilter();
    RefreshSnippetList();
    // Skipping lets the notebook go on with its own handling of the page change.
    event.Skip();
}

void GeneLibraryWindow::OnSnippetSelected(wxCommandEvent&)
{
    UpdatePreview();
}

void GeneLibraryWindow::OnSnippetDoubleClick(wxCommandEvent& event)
{
    OnInsert(event);
}

// The second press of a double click lands on a row the first one selected, and a press on a
// selected row is kept from the list to arm a drag, so the list never sees the double click.
void GeneLibraryWindow::OnSnippetPointerDoubleClick(wxMouseEvent& event)
{
    // A double click below the last row hits no snippet, so it goes on to the list and inserts
    // nothing.
    if (snippetList->HitTest(event.GetPosition()) == wxNOT_FOUND)
    {
        event.Skip();
        return;
    }
    wxCommandEvent insert;
    OnInsert(insert);
}
