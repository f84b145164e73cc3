#include "ui/pages/GeneEditorPanel.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>

#include "app/CorvessaApp.h"
#include "app/Preferences.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "ui/MainWindow.h"
#include "ui/Prompt.h"
#include "ui/ThemeColors.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/geneeditor/GeneColumnFitting.h"
#include "ui/geneeditor/GeneOperations.h"
#include "undo/CommandHistory.h"

namespace
{
Preferences* FindPreferences()
{
    auto* app = dynamic_cast<CorvessaApp*>(wxTheApp);
    return app ? app->GetPreferences() : nullptr;
}

MainWindow* FindMainWindow(wxWindow* page)
{
    return dynamic_cast<MainWindow*>(wxGetTopLevelParent(page));
}
} // namespace

// The gene list: texts and row colours come from the page's row table when a row is painted.
class VirtualGeneListCtrl final : public DarkModeListCtrl
{
public:
    explicit VirtualGeneListCtrl(GeneEditorPanel* page)
        : DarkModeListCtrl(page, GeneEditorPanel::ListId, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_VIRTUAL),
          page(page)
    {
        for (std::string_view header : GeneListColumnHeaders)
            AppendColumn(wxString::FromUTF8(header.data(), header.size()));
    }

    wxString OnGetItemText(long row, long column) const override
    {
        GeneListRows& rows = page->GetRows();
        // The page may be painted after its genome was replaced and before the rows follow.
        if (row < 0 || !rows.GetGenome() || rows.GetGenome() != page->GetGenome() ||
            static_cast<std::size_t>(row) >= rows.GetRowCount())
            return {};
        return wxString::FromUTF8(rows.GetCellText(static_cast<std::size_t>(row), static_cast<int>(column)));
    }

protected:
    wxItemAttr* CellAttr(long row, long) const override
    {
        attr = wxItemAttr();
        const bool selected = GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        if (selected)
        {
            if (GetFont() != baseFont)
            {
                baseFont = GetFont();
                boldFont = baseFont.Bold();
            }
            attr.SetFont(boldFont);
        }
        if (row == page->GetDropRow())
        {
            attr.SetBackgroundColour(ThemedErrorTint());
            return &attr;
        }
        if (const Preferences* preferences = FindPreferences())
        {
            GeneListRows& rows = page->GetRows();
            const Genome* genome = rows.GetGenome() == page->GetGenome() ? rows.GetGenome() : nullptr;
            if (preferences->geneColoringEnabled)
            {
                if (genome && row >= 0 && static_cast<std::size_t>(row) < rows.GetRowCount())
                {
                    const std::size_t position = rows.GetPositionOfRow(static_cast<std::size_t>(row));
                    if (position < genome->GetGeneCount() && genome->GetGene(position))
                    {
                        const wxColour colour =
                            preferences->GetGeneColor(genome->GetGene(position)->GetTypeName());
                        if (colour.IsOk())
                        {
                            attr.SetBackgroundColour(AdaptColorToTheme(colour));
                            return &attr;
                        }
                    }
                }
            }
            else if (row % 2 == 1 && preferences->alternatingRowBackgrounds)
            {
                attr.SetBackgroundColour(ThemedGreyTint());
                return &attr;
            }
        }
        return selected ? &attr : nullptr;
    }

private:
    GeneEditorPanel* page;
    mutable wxItemAttr attr;
    mutable wxFont baseFont;
    mutable wxFont boldFont;
};

GeneEditorPanel::GeneEditorPanel(wxWindow* parent) : BasePanel(parent)
{
    filterTimer.SetOwner(this);
    CreateControls();
    SetUpGeneDragging();
    Bind(wxEVT_TIMER, &GeneEditorPanel::OnFilterTimer, this, filterTimer.GetId());
    Bind(wxEVT_BUTTON, &GeneEditorPanel::OnEditButton, this, EditButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelectedGenes(); }, DeleteButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeSelectedGeneId(); }, ChangeIdButtonId);
    list->Bind(wxEVT_LIST_COL_CLICK, &GeneEditorPanel::OnColumnClick, this);
    list->Bind(wxEVT_LIST_ITEM_SELECTED,
               [this](wxListEvent& event)
               {
                   UpdateSidebarButtons();
                   event.Skip();
               });
    list->Bind(wxEVT_LIST_ITEM_DESELECTED,
               [this](wxListEvent& event)
               {
                   UpdateSidebarButtons();
                   event.Skip();
               });
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED,
               [this](wxListEvent&)
               {
                   wxCommandEvent click(wxEVT_BUTTON, EditButtonId);
                   OnEditButton(click);
               });
    list->Bind(wxEVT_SIZE,
               [this](wxSizeEvent& event)
               {
                   event.Skip();
                   CallAfter([this] { FitColumns(); });
               });
}

GeneEditorPanel::~GeneEditorPanel()
{
    filterTimer.Stop();
}

void GeneEditorPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    filterBar = new wxPanel(this);
    auto* barSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* close = new wxButton(filterBar, wxID_ANY, "X", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    close->SetToolTip("Close the filter bar");
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ClearFilter(); });
    barSizer->Add(close, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    barSizer->Add(new wxStaticText(filterBar, wxID_ANY, "Filter:"), 0,
                  wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
    filterKey = new wxChoice(filterBar, FilterKeyId);
    filterKey->Append("(All)");
    for (std::string_view key : GeneFilterChoiceKeys)
        filterKey->Append(wxString::FromUTF8(key.data(), key.size()));
    filterKey->SetSelection(0);
    barSizer->Add(filterKey, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
    filterText =
        new wxSearchCtrl(filterBar, FilterTextId, wxString(), wxDefaultPosition, wxSize(FromDIP(300), -1));
    filterText->SetDescriptiveText("Search gene descriptions...");
    filterText->ShowCancelButton(true);
    barSizer->Add(filterText, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 10);
    filterHint = new wxStaticText(filterBar, wxID_ANY, " ");
    filterHint->SetFont(filterHint->GetFont().Italic());
    barSizer->Add(filterHint, 1, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
    filterBar->SetSizer(barSizer);
    filterBar->Hide();
    sizer->Add(filterBar, 0, wxEXPAND | wxALL, 2);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    list = new VirtualGeneListCtrl(this);
    body->Add(list, 1, wxEXPAND);
    auto* sidebar = new wxBoxSizer(wxVERTICAL);
    editButton = new wxButton(this, EditButtonId, "Edit...");
    deleteButton = new wxButton(this, DeleteButtonId, "Delete");
    changeIdButton = new wxButton(this, ChangeIdButtonId, "Change ID...");
    for (wxWindow* button : {editButton, deleteButton, changeIdButton})
        sidebar->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
    body->Add(sidebar, 0, wxEXPAND | wxALL, 5);
    sizer->Add(body, 1, wxEXPAND);
    SetSizer(sizer);

    filterKey->Bind(wxEVT_CHOICE, &GeneEditorPanel::OnFilterKeyChanged, this);
    filterText->Bind(wxEVT_TEXT, &GeneEditorPanel::OnFilterTextChanged, this);
    filterText->Bind(wxEVT_SEARCHCTRL_CANCEL_BTN, [this](wxCommandEvent&) { filterText->Clear(); });
    filterText->Bind(wxEVT_KEY_DOWN,
                     [this](wxKeyEvent& event)
                     {
                         if (event.GetKeyCode() == WXK_ESCAPE)
                             ClearFilter();
                         else
                             event.Skip();
                     });
    UpdateSidebarButtons();
}

void GeneEditorPanel::RefreshDisplay()
{
    RebuildGeneList(true);
}

wxString GeneEditorPanel::GetGeneDisplayName(const Gene* gene) const
{
    if (!gene)
        return "Unknown gene";
    if (rows.GetGenome() != GetGenome())
        rows.SetGenome(GetGenome());
    return wxString::FromUTF8(rows.GetDisplayName(*gene));
}

std::vector<std::size_t> GeneEditorPanel::GetSelectedGeneIndices() const
{
    std::vector<std::size_t> positions;
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        if (static_cast<std::size_t>(row) < rows.GetRowCount())
            positions.push_back(rows.GetPositionOfRow(static_cast<std::size_t>(row)));
    }
    return positions;
}

void GeneEditorPanel::GoToGeneNumber(int position)
{
    const Genome* genome = GetGenome();
    if (!genome || position < 0 || static_cast<std::size_t>(position) >= genome->GetGeneCount())
    {
        PromptMessage message;
        message.caption = "Invalid Gene Number";
        message.text = "There is no gene with that number.";
        message.icon = PromptIcon::Warning;
        GetPrompt().ShowMessage(message);
        return;
    }
    SelectGeneAtIndex(static_cast<std::size_t>(position));
}

void GeneEditorPanel::OpenGeneEditor(Gene*) {}

void GeneEditorPanel::DeleteSelectedGenes()
{
    MainWindow* window = FindMainWindow(this);
    if (!window || !GetGenome() || !window->GetCommandHistory())
        return;
    std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (selected.empty())
        return;
    DeleteGenesAsked(*window, *window->GetCommandHistory(), std::move(selected), false, this);
}

void GeneEditorPanel::ChangeSelectedGeneId()
{
    MainWindow* window = FindMainWindow(this);
    Genome* genome = GetGenome();
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    if (!window || !window->GetCommandHistory() || !genome || selected.empty() ||
        selected.front() >= genome->GetGeneCount() || !genome->GetGene(selected.front()))
        return;
    const std::size_t position = selected.front();
    wxTextEntryDialog dialog(this, "Enter new ID for this gene:", "Change Gene ID",
                             wxString::Format("%d", static_cast<int>(genome->GetGene(position)->GetId())));
    dialog.CentreOnParent();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return;
    const std::string text = dialog.GetValue().utf8_string();
    if (text.empty())
        return;
    const Preferences* preferences = FindPreferences();
    const bool renumberCaption = !preferences || preferences->autoUpdatePastedGeneIDs;
    ChangeGeneIdAsked(*window, *window->GetCommandHistory(), position, text, renumberCaption, this);
}

void GeneEditorPanel::SelectAllGenes()
{
    const long count = list->GetItemCount();
    if (count == 0)
        return;
    list->SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    list->EnsureVisible(0);
    UpdateSidebarButtons();
}

void GeneEditorPanel::RebuildGeneList(bool keepTopRow)
{
    if (suspendCount > 0)
    {
        rebuildNeeded = true;
        return;
    }
    const Genome* genome = GetGenome();
    const bool newGenome = !genome || genome->GetInstanceNumber() != builtInstance;
    const long topRow = keepTopRow && !newGenome ? list->GetTopItem() : 0;
    const std::vector<std::size_t> selected =
        newGenome ? std::vector<std::size_t>{} : GetSelectedGeneIndices();

    ++rebuildCount;
    rebuildNeeded = false;
    builtInstance = genome ? genome->GetInstanceNumber() : 0;
    builtChangeCounter = genome ? genome->GetChangeCounter() : 0;
    rows.SetGenome(genome);
    rows.Rebuild();

    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->SetItemCount(static_cast<long>(rows.GetRowCount()));
    if (newGenome && genome)
    {
        GeneColumnWidths none{};
        const GeneColumnWidths widths =
            DistributeGeneColumnWidths(list->GetClientSize().GetWidth(), none, genome->GetGameVersion(),
                                       [this](int dip) { return FromDIP(dip); });
        for (int column = 0; column < GeneListColumn::Count; ++column)
            list->SetColumnWidth(column, widths[column]);
    }
    SelectGenes(selected, false);
    if (topRow > 0 && topRow < list->GetItemCount())
    {
        list->EnsureVisible(std::min<long>(list->GetItemCount() - 1, topRow + list->GetCountPerPage() - 1));
        list->EnsureVisible(topRow);
    }
    FitColumns();
    list->Refresh();
    UpdateSidebarButtons();
}

void GeneEditorPanel::ForceRebuildGeneList()
{
    rows.ClearCaches();
    RebuildGeneList(true);
}

void GeneEditorPanel::FitColumns()
{
    if (!list || !rows.GetGenome())
        return;
    const auto texts = rows.CollectColumnWidthTexts();
    wxClientDC dc(list);
    dc.SetFont(list->GetFont());
    GeneColumnWidths content{};
    GeneColumnWidths widths{};
    const int padding = FromDIP(14);
    for (int column = 0; column < GeneListColumn::Count; ++column)
    {
        int widest = dc.GetTextExtent(wxString::FromUTF8(GeneListColumnHeaders[column].data(),
                                                         GeneListColumnHeaders[column].size()))
                         .GetWidth();
        for (const std::string& text : texts[column])
            widest = std::max(widest, dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth());
        content[column] = widest + padding;
        widths[column] = list->GetColumnWidth(column);
    }
    const GeneColumnWidths fitted = FitGeneColumns(widths, content, list->GetClientSize().GetWidth());
    for (int column = 0; column < GeneListColumn::Count; ++column)
    {
        if (fitted[column] != widths[column])
            list->SetColumnWidth(column, fitted[column]);
    }
}

void GeneEditorPanel::RefreshGeneRow(std::size_t position)
{
    const Genome* genome = GetGenome();
    if (!list || !genome || rows.GetGenome() != genome || position >= genome->GetGeneCount() ||
        !genome->GetGene(position))
        return;
    const std::optional<std::size_t> row = rows.FindRowOfPosition(position);
    if (!row)
        return;
    rows.ForgetGene(*genome->GetGene(position), position);
    list->RefreshItem(static_cast<long>(*row));
    FitColumns();
}

void GeneEditorPanel::SelectGeneAtIndex(std::size_t position)
{
    SelectGenes({position}, true);
}

void GeneEditorPanel::SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView)
{
    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    std::optional<std::size_t> firstRow;
    for (std::size_t position : positions)
    {
        const std::optional<std::size_t> row = rows.FindRowOfPosition(position);
        if (!row || static_cast<long>(*row) >= list->GetItemCount())
            continue;
        list->SetItemState(static_cast<long>(*row), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        if (!firstRow)
            firstRow = row;
    }
    if (firstRow)
    {
        list->SetItemState(static_cast<long>(*firstRow), wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        if (scrollIntoView)
            list->EnsureVisible(static_cast<long>(*firstRow));
    }
    UpdateSidebarButtons();
}

std::int64_t GeneEditorPanel::GetTopRow() const
{
    return list->GetTopItem();
}

std::int64_t GeneEditorPanel::GetRowsPerPage() const
{
    return list->GetCountPerPage();
}

std::int64_t GeneEditorPanel::GetRowCount() const
{
    return list->GetItemCount();
}

void GeneEditorPanel::EnsureRowVisible(std::int64_t row)
{
    if (row >= 0 && row < list->GetItemCount())
        list->EnsureVisible(static_cast<long>(row));
}

void GeneEditorPanel::OnEditButton(wxCommandEvent&)
{
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    Genome* genome = GetGenome();
    if (genome && !selected.empty() && selected.front() < genome->GetGeneCount())
        OpenGeneEditor(genome->GetGene(selected.front()));
}

void GeneEditorPanel::SortByColumnClick(int column)
{
    if (!GetGenome())
        return;
    const bool ascending = rows.IsSorted() && rows.GetSortColumn() == column ? !rows.IsSortAscending() : true;
    const std::vector<std::size_t> selected = GetSelectedGeneIndices();
    rows.Sort(column, ascending);
    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->SetItemCount(static_cast<long>(rows.GetRowCount()));
    SelectGenes(selected, false);
    if (!selected.empty())
    {
        if (const std::optional<std::size_t> row = rows.FindRowOfPosition(selected.front()))
            list->EnsureVisible(static_cast<long>(*row));
    }
    FitColumns();
    list->Refresh();
}

void GeneEditorPanel::OnColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column >= 0 && column < GeneListColumn::Count)
        SortByColumnClick(column);
}

wxString GeneEditorPanel::GetChosenKey() const
{
    const int choice = filterKey->GetSelection();
    return choice > 0 ? filterKey->GetString(choice) : wxString();
}

void GeneEditorPanel::UpdateFilterHint(const wxString& keyText)
{
    if (filterHint)
        filterHint->SetLabel(wxString::FromUTF8(GetGeneFilterHint(keyText.utf8_string())));
    if (filterBar)
        filterBar->Layout();
}

void GeneEditorPanel::OnFilterKeyChanged(wxCommandEvent&)
{
    if (settingFilterControls)
        return;
    const wxString key = GetChosenKey();
    UpdateFilterHint(key);
    wxString text = filterText->GetValue();
    if (!text.Trim().Trim(false).empty())
    {
        filterTimer.Stop();
        ApplyFilter((key + filterText->GetValue()).utf8_string());
    }
}

void GeneEditorPanel::OnFilterTextChanged(wxCommandEvent&)
{
    if (settingFilterControls)
        return;
    filterTimer.Stop();
    wxString text = filterText->GetValue();
    if (wxString(text).Trim().Trim(false).empty())
    {
        pendingFilter.clear();
        ApplyFilter({});
        return;
    }
    pendingFilter = (GetChosenKey() + text).utf8_string();
    filterTimer.StartOnce(300);
}

void GeneEditorPanel::OnFilterTimer(wxTimerEvent&)
{
    ApplyPendingFilter();
}

void GeneEditorPanel::ApplyPendingFilter()
{
    filterTimer.Stop();
    ApplyFilter(pendingFilter);
}

void GeneEditorPanel::ApplyFilter(const std::string& filterText)
{
    rows.SetFilter(filterText);
    RebuildGeneList(false);
}

bool GeneEditorPanel::IsFilterBarShown() const
{
    return filterBar && filterBar->IsShown();
}

void GeneEditorPanel::ShowFilterBar(bool show)
{
    filterBar->Show(show);
    Layout();
    if (show)
    {
        filterText->SetFocus();
        filterText->SelectAll();
    }
}

void GeneEditorPanel::FocusFilterBar()
{
    ShowFilterBar(true);
}

void GeneEditorPanel::ToggleFilterBar()
{
    if (IsFilterBarShown())
        ClearFilter();
    else
        ShowFilterBar(true);
}

void GeneEditorPanel::ClearFilter()
{
    filterBar->Hide();
    Layout();
    filterTimer.Stop();
    settingFilterControls = true;
    filterKey->SetSelection(0);
    UpdateFilterHint(wxString());
    filterText->ChangeValue(wxString());
    settingFilterControls = false;
    pendingFilter.clear();
    ApplyFilter({});
    list->SetFocus();
}

void GeneEditorPanel::SetFilterQuery(const wxString& query)
{
    settingFilterControls = true;
    const int colon = query.Find(':');
    int keyChoice = 0;
    wxString value = query;
    if (colon != wxNOT_FOUND)
    {
        const int found = filterKey->FindString(query.Left(colon + 1), true);
        if (found != wxNOT_FOUND)
        {
            keyChoice = found;
            value = query.Mid(colon + 1);
        }
    }
    filterKey->SetSelection(keyChoice);
    filterText->ChangeValue(value);
    UpdateFilterHint(GetChosenKey());
    settingFilterControls = false;
    ShowFilterBar(true);
    pendingFilter = query.utf8_string();
    ApplyPendingFilter();
}

void GeneEditorPanel::UpdateSidebarButtons()
{
    const bool any = list && list->GetSelectedItemCount() > 0;
    for (wxWindow* button : {editButton, deleteButton, changeIdButton})
    {
        if (button)
            button->Enable(any);
    }
}

wxListCtrl* GeneEditorPanel::GetList() const
{
    return list;
}
