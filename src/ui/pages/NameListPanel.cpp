/*
 * Shows the name slots of one kind, chemicals or poses, in a virtual list and edits them through
 * prompts. The page keeps slot numbers in rows, and cell texts are looked up through a fresh
 * Slots() view whenever the list asks for them. An edit goes from the selected row to a slot
 * number, through a prompt, into the slot list, and then back through RebuildList, which filters
 * the rows again. Search text reaches the filter after a short settle timer, and column widths
 * follow resizes. Chemical buttons are enabled by update-UI handlers, pose buttons by explicit
 * UpdateButtonStates calls, so code that changes a slot or the selection has to keep both ways
 * working.
 */
#include "ui/pages/NameListPanel.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "model/Genome.h"
#include "ui/DialogCacheManager.h"
#include "ui/KeybindingRegistry.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/ThemeColors.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/controls/KeepLayoutInside.h"
#include "ui/controls/SteadyButtonLabel.h"
#include "view/geneeditor/TextCase.h"

namespace
{
// Buttons and context menu items share these ids, so one binding per id serves both.
enum NameListCommand
{
    IdDelete = 8101,
    IdRename,
    IdDescribe,
    IdAdd,
    IdAddHere,
    IdFind,
    IdSave,
};

// Typing and resizing settle for this long before the list follows.
constexpr int SettleMilliseconds = 150;
} // namespace

// The list of a name page in virtual mode: its texts come from the page on demand.
class VirtualNameListCtrl final : public DarkModeListCtrl
{
public:
    // The page pointer is borrowed: the list is a descendant window of that page and does not own
    // it.
    VirtualNameListCtrl(wxWindow* parent, const NameListPanel* page)
        : DarkModeListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
          page(page)
    {
    }

protected:
    // Called by the toolkit for cells it needs to draw, so it must stay cheap and must cope with a
    // row that is no longer in the page's rows.
    wxString OnGetItemText(long item, long column) const override { return page->GetCellText(item, column); }

private:
    const NameListPanel* page;
};

// The controls come first because the bindings and the closing button update use them. While this
// runs rows is still empty, so a cell text asked for early comes back empty.
NameListPanel::NameListPanel(wxWindow* parent, PageHost* window, NameListKind kind)
    : BasePanel(parent), window(window), kind(kind)
{
    const NameListTexts& texts = GetNameListTexts(kind);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    searchBar = new wxPanel(this);
    auto* searchSizer = new wxBoxSizer(wxHORIZONTAL);
    search = new wxSearchCtrl(searchBar, wxID_ANY, "", wxDefaultPosition, wxSize(FromDIP(300), -1));
    search->SetDescriptiveText(texts.searchHint);
    search->ShowCancelButton(true);
    searchSizer->Add(search, 0, wxALIGN_CENTER_VERTICAL);
    searchSizer->AddStretchSpacer();
    searchBar->SetSizer(searchSizer);
    // Each key sets the field's clear icon again, which would have the whole window laid out.
    KeepLayoutInside(searchBar);
    // Starts hidden to match searchShown, which is false; ToggleSearch relies on the two agreeing.
    searchBar->Hide();
    sizer->Add(searchBar, 0, wxEXPAND | wxALL, FromDIP(5));

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8(texts.boxLabel));
    list = new VirtualNameListCtrl(box->GetStaticBox(), this);
    list->InsertColumn(0, "Number", wxLIST_FORMAT_LEFT, FromDIP(60));
    list->InsertColumn(1, wxString::FromUTF8(texts.nameColumn), wxLIST_FORMAT_LEFT, FromDIP(150));
    list->InsertColumn(2, wxString::FromUTF8(texts.descriptionColumn), wxLIST_FORMAT_LEFT, FromDIP(300));
    box->Add(list, 1, wxEXPAND | wxALL, FromDIP(5));

    buttonRow = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* boxWindow = box->GetStaticBox();
    const auto addButton = [this, boxWindow](int id, const wxString& label)
    {
        auto* button = new wxButton(boxWindow, id, label);
        // They follow the selection and the names' state.
        KeepButtonLabelSteady(button);
        buttonRow->Add(button, 0, wxALL, FromDIP(2));
        return button;
    };
    deleteButton = addButton(IdDelete, "Delete");
    renameButton = addButton(IdRename, "Rename");
    describeButton = addButton(IdDescribe, "Edit Description");
    addButton(IdAdd, "Add");
    addHereButton = addButton(IdAddHere, "Add Here");
    buttonRow->AddStretchSpacer();
    addButton(IdSave, "Save");
    box->Add(buttonRow, 0, wxEXPAND | wxALL, FromDIP(5));

    // No genome version is at hand yet, so the first status text comes from a slot list with a
    // null version. Without auto-resize, later label changes leave the control's size alone.
    status =
        new wxStaticText(boxWindow, wxID_ANY, wxString::FromUTF8(NameSlotList(kind, nullptr).GetStatusText()),
                         wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    UseSystemColours(status, wxSYS_COLOUR_BTNFACE);
    box->Add(status, 0, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(box, 1, wxEXPAND | wxALL, FromDIP(5));
    SetSizer(sizer);

    // A first guess for the description column until LayoutColumns runs. At a scale of 1, a client
    // width of 600 leaves 600 - 60 - 150 - 25 = 365, while a width of 300 leaves 65 and falls back
    // to 150.
    const int width = list->GetClientSize().GetWidth();
    if (width > 0)
    {
        const int rest = width - list->GetColumnWidth(0) - list->GetColumnWidth(1) - 25;
        list->SetColumnWidth(2, rest >= 151 ? rest : 150);
    }

    // SetOwner gives the timers their ids, so it has to come before the Bind calls that read
    // GetId(); the ids keep the two handlers apart.
    searchTimer.SetOwner(this);
    layoutTimer.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { ApplyPendingSearch(); }, searchTimer.GetId());
    Bind(
        wxEVT_TIMER,
        [this](wxTimerEvent&)
        {
            if (GetGenome() && list)
                LayoutColumns();
        },
        layoutTimer.GetId());
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             // Skipping lets the default size handling lay out the sizer as well.
             event.Skip();
             // A running timer starts again from zero, so a drag of the window edge sets the
             // columns once it pauses.
             if (GetGenome())
                 layoutTimer.StartOnce(SettleMilliseconds);
         });
    // A vertical scrollbar that comes or goes with the rows changes their width alone.
    list->GetRowsWindow()->Bind(wxEVT_SIZE,
                                [this](wxSizeEvent& event)
                                {
                                    // Done at once, without the settle timer. Setting a column can
                                    // itself resize the rows, which settles because LayoutColumns
                                    // leaves widths alone that are already right.
                                    event.Skip();
                                    if (GetGenome())
                                        LayoutColumns();
                                });
    search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSearchText(); });
    search->Bind(wxEVT_KEY_DOWN,
                 [this](wxKeyEvent& event)
                 {
                     // Escape is consumed here and closes the bar; other keys must be skipped or
                     // the field would receive no typing.
                     if (event.GetKeyCode() == WXK_ESCAPE)
                         ToggleSearch();
                     else
                         event.Skip();
                 });
    // Key events do not travel up to parent windows, so the list and the page are bound
    // separately.
    list->Bind(wxEVT_KEY_DOWN, &NameListPanel::OnKeyDown, this);
    Bind(wxEVT_KEY_DOWN, &NameListPanel::OnKeyDown, this);
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &NameListPanel::OnContextMenu, this);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnActivated(); });
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtonStates(); });

    // Ties an id to a method for both button and menu events. These are command events, which
    // propagate from the buttons in the box up to this page.
    const auto command = [this](int id, void (NameListPanel::*run)())
    {
        Bind(
            wxEVT_BUTTON, [this, run](wxCommandEvent&) { (this->*run)(); }, id);
        Bind(
            wxEVT_MENU, [this, run](wxCommandEvent&) { (this->*run)(); }, id);
    };
    command(IdDelete, &NameListPanel::DeleteSelected);
    command(IdRename, &NameListPanel::RenameSelected);
    command(IdDescribe, &NameListPanel::DescribeSelected);
    command(IdAdd, &NameListPanel::AddName);
    command(IdAddHere, &NameListPanel::AddNameHere);
    command(IdFind, &NameListPanel::FindGenesUsing);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&)
        {
            // A failed save has already been reported by SaveNames, so there is nothing to add in
            // that case.
            if (SaveNames())
                ShowMessageBox(this, "Save Complete", wxString::FromUTF8(Slots().GetTexts().saveSucceeded),
                               PromptIcon::Information);
        },
        IdSave);
    // Save is available only while the slot list reports unsaved changes.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Slots().IsModified()); }, IdSave);
    if (kind == NameListKind::Chemicals)
    {
        // Delete, Rename and Edit Description need a slot that may be edited and holds a name; Add
        // Here, bound below, also accepts an empty one.
        const auto selectionState = [this](wxUpdateUIEvent& event)
        {
            const int number = SelectedSlot();
            event.Enable(Slots().IsEditable(number) && !Slots().IsEmpty(number));
        };
        for (int id : {IdDelete, IdRename, IdDescribe})
            Bind(wxEVT_UPDATE_UI, selectionState, id);
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) { event.Enable(Slots().IsEditable(SelectedSlot())); }, IdAddHere);
    }
    else
        UpdateButtonStates();
}

// The timer handlers capture this page, so no timer may fire once its destruction has begun.
NameListPanel::~NameListPanel()
{
    searchTimer.Stop();
    layoutTimer.Stop();
}

// Null while no genome is open; Slots() passes that on as it is.
const GameVersion* NameListPanel::GetVersion() const
{
    return GetGenome() ? GetGenome()->GetGameVersion() : nullptr;
}

// Built anew on each call so that it follows the current genome's version. Edits made through one
// of these temporary objects are seen by the next, because the names live in the store and not in
// the object.
NameSlotList NameListPanel::Slots() const
{
    return NameSlotList(kind, GetVersion());
}

wxString NameListPanel::GetCellText(long row, long column) const
{
    // The list may still ask for a row from before a rebuild; such a row gives an empty text
    // instead of reading past the end.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return {};
    // Row and slot number differ once a filter is set: with rows {3, 7, 12}, row 1 shows slot 7.
    const int number = rows[static_cast<std::size_t>(row)];
    switch (column)
    {
    case 0:
        return wxString::Format("%d", number);
    case 1:
        return wxString::FromUTF8(Slots().GetName(number));
    case 2:
        return wxString::FromUTF8(Slots().GetDescription(number));
    default:
        return {};
    }
}

DarkModeListCtrl* NameListPanel::GetList() const
{
    return list;
}

wxString NameListPanel::GetStatusText() const
{
    return status->GetLabel();
}

void NameListPanel::RefreshDisplay()
{
    // Comes before the rebuild so that the rows are filtered from the reloaded names.
    Slots().ReloadIfClean();
    RebuildList();
    // layoutQueued is never reset, so this happens once per page, at the first refresh with a
    // genome. Later width changes come from the size handlers. CallAfter delays the work until the
    // current event is done.
    if (GetGenome() && !layoutQueued)
    {
        layoutQueued = true;
        CallAfter([this] { LayoutColumns(); });
    }
}

void NameListPanel::RebuildList(ListView view)
{
    // Must be read before rows is replaced, since the selected row is turned into a slot number
    // through the old rows.
    const int kept = kind == NameListKind::Poses ? SelectedSlot() : -1;
    const NameSlotList slots = Slots();
    rows = slots.FilterRows(filter);
    list->SetRowCount(static_cast<long>(rows.size()),
                      view == ListView::FromFirstRow ? std::optional<long>(0) : std::nullopt);
    if (kind == NameListKind::Poses)
    {
        // The list selects by row index, which may now stand for another slot, so the old
        // selection is cleared before the kept slot is looked up. If slot 3 was selected in rows
        // {0, 1, 2, 3} and the filter leaves {1, 3}, row 3 is cleared and row 1 selected. A slot
        // that was filtered out leaves nothing selected.
        for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row] == kept)
            {
                list->SetItemState(static_cast<long>(row), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
                list->EnsureVisible(static_cast<long>(row));
            }
    }
    // An empty list has no last row; the range would end at -1.
    if (!rows.empty())
        list->RefreshItems(0, static_cast<long>(rows.size()) - 1);
    list->RedrawRows();
    status->SetLabel(wxString::FromUTF8(slots.GetStatusText()));
}

// Pose pages set the buttons directly, so this has to be called after changes to the selection or
// to the selected slot.
void NameListPanel::UpdateButtonStates()
{
    if (kind != NameListKind::Poses)
    {
        // The toolkit would ask the update-UI handlers only once idle, after the selection's
        // repaint; the buttons' new look would then lay the window out and paint the list again.
        deleteButton->GetParent()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return;
    }
    const int number = SelectedSlot();
    const bool inUse = number >= 0 && !Slots().IsEmpty(number);
    deleteButton->Enable(inUse);
    renameButton->Enable(inUse);
    describeButton->Enable(inUse);
    // Any selected pose slot will do: an empty one is filled, a used one is replaced after a
    // question.
    addHereButton->Enable(number >= 0);
}

// The free function of the same name turns the row into a slot number. A negative result is
// treated by the callers as no selection.
int NameListPanel::SelectedSlot() const
{
    return ::SelectedSlot(rows, list ? list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1);
}

// No value means the dialog was cancelled, while an empty string means it was confirmed with
// nothing typed. Callers must keep the two apart, since an empty description is a valid answer.
std::optional<wxString> NameListPanel::AskText(const wxString& message, const wxString& caption,
                                               const wxString& value)
{
    wxTextEntryDialog dialog(this, message, caption, value);
    dialog.CentreOnParent();
    if (GetPrompt().ShowModalDialog(dialog) != wxID_OK)
        return std::nullopt;
    return dialog.GetValue();
}

// A number of zero or more is filled into the text; the default of -1 shows the text unchanged.
void NameListPanel::Warn(const std::string& text, bool error, int number)
{
    ShowMessageBox(this, error ? "Error" : "Warning",
                   wxString::FromUTF8(number >= 0 ? FillNumber(text, number) : text),
                   error ? PromptIcon::Error : PromptIcon::Warning);
}

void NameListPanel::NamesChanged()
{
    // The caches go before the rows are rebuilt. Both the window and its cache may be null, and
    // the list is rebuilt even then.
    if (DialogCacheManager* cache = window ? window->GetDialogCache() : nullptr)
        cache->InvalidateNameCaches();
    RebuildList();
}

// The pointer to member lets each command pick its own wording for an empty slot: DeleteSelected
// passes alreadyDeleted, RenameSelected emptyRename. Callers just stop on a negative result, as
// the warning has been shown.
int NameListPanel::SelectedNamedSlot(std::string NameListTexts::*emptySlotText)
{
    const NameSlotList slots = Slots();
    const int number = SelectedSlot();
    if (!slots.IsEditable(number))
    {
        Warn(slots.GetTexts().noneSelected, false);
        return -1;
    }
    if (slots.IsEmpty(number))
    {
        Warn(slots.GetTexts().*emptySlotText, true, number);
        return -1;
    }
    return number;
}

void NameListPanel::DeleteSelected()
{
    const NameSlotList slots = Slots();
    const int number = SelectedNamedSlot(&NameListTexts::alreadyDeleted);
    if (number < 0)
        return;
    PromptMessage question;
    question.parent = this;
    question.caption = "Confirm Deletion";
    question.text =
        wxString::FromUTF8(FillText("Are you sure you wish to delete '%s'?", slots.GetName(number)));
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    question.noIsDefault = true; // a name once deleted is gone until the list is reloaded
    // Closing the question or answering No both leave the name in place.
    if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
        return;
    Slots().Delete(number);
    NamesChanged();
    // The slot is now empty, so the buttons that need a name have to be brought up to date.
    UpdateButtonStates();
}

void NameListPanel::RenameSelected()
{
    const NameSlotList slots = Slots();
    const NameListTexts& texts = slots.GetTexts();
    const int number = SelectedNamedSlot(&NameListTexts::emptyRename);
    if (number < 0)
        return;
    const wxString name = wxString::FromUTF8(slots.GetName(number));
    const std::optional<wxString> typed =
        AskText(wxString::FromUTF8(FillText(texts.renameMessage, slots.GetName(number))),
                wxString::FromUTF8(texts.renameCaption), name);
    // Cancelling, or a Rename that returns false, leaves the caches and rows untouched.
    if (typed && Slots().Rename(number, typed->ToStdString(wxConvUTF8)))
        NamesChanged();
}

void NameListPanel::DescribeSelected()
{
    const NameSlotList slots = Slots();
    const NameListTexts& texts = slots.GetTexts();
    const int number = SelectedNamedSlot(&NameListTexts::emptyDescribe);
    if (number < 0)
        return;
    const std::string description = slots.GetDescription(number);
    // Which text the message quotes depends on the kind's texts; the edit field starts with the
    // description either way.
    const std::string shown = texts.describeShowsName ? slots.GetName(number) : description;
    const std::optional<wxString> typed =
        AskText(wxString::FromUTF8(FillText(texts.describeMessage, shown)),
                wxString::FromUTF8(texts.describeCaption), wxString::FromUTF8(description));
    if (!typed)
        return;
    Slots().SetDescription(number, typed->ToStdString(wxConvUTF8));
    // The name itself is unchanged, so the name caches stay valid and a rebuild of the rows is
    // enough.
    RebuildList();
}

// Asks for a name and then a description, and stores nothing until both are confirmed, so
// cancelling the second prompt also drops the name.
void NameListPanel::NameSlot(int number)
{
    const NameListTexts& texts = Slots().GetTexts();
    const std::optional<wxString> name =
        AskText(wxString::FromUTF8(FillNumber(texts.nameMessage, number)),
                wxString::FromUTF8(texts.nameCaption), wxString::FromUTF8(texts.nameInitial));
    // A name that trims to nothing counts as a cancel. The description has no such check and may
    // be empty.
    if (!name || TrimNameText(name->ToStdString(wxConvUTF8)).empty())
        return;
    const std::optional<wxString> description =
        AskText(wxString::FromUTF8(FillNumber(texts.newDescMessage, number)),
                wxString::FromUTF8(texts.newDescCaption), wxString::FromUTF8(texts.newDescInitial));
    if (!description)
        return;
    Slots().Name(number, name->ToStdString(wxConvUTF8), description->ToStdString(wxConvUTF8));
    NamesChanged();
}

void NameListPanel::AddName()
{
    // Searches all slots, not just the filtered rows, so the slot found may be one the list does
    // not show.
    const int number = Slots().FindLowestEmptySlot();
    if (number < 0)
        return Warn(Slots().GetTexts().noEmptySlot, true);
    NameSlot(number);
    // NameSlot may have rebuilt rows, so the slot's row is looked up afterwards. This also runs
    // when the prompts were cancelled, and it then selects the slot that is still empty. Under a
    // filter that hides the slot, the selection is left alone.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row] == number)
        {
            list->SetItemState(static_cast<long>(row), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            list->EnsureVisible(static_cast<long>(row));
        }
    UpdateButtonStates();
}

void NameListPanel::AddNameHere()
{
    const NameSlotList slots = Slots();
    const int number = SelectedSlot();
    if (!slots.IsEditable(number))
        return Warn("Nothing selected", false);
    // Only a used slot raises the question; No and Cancel both keep its name.
    if (!slots.IsEmpty(number))
    {
        PromptMessage question;
        question.parent = this;
        question.caption = "Confirm Overwrite";
        question.text = wxString::FromUTF8(FillText("Replace '%s'?", slots.GetName(number)));
        question.icon = PromptIcon::Question;
        question.buttons = PromptButtons::YesNoCancel;
        question.noIsDefault = true;
        if (GetPrompt().ShowMessage(question) != PromptAnswer::Yes)
            return;
    }
    NameSlot(number);
    UpdateButtonStates();
}

void NameListPanel::FindGenesUsing()
{
    const int number = SelectedSlot();
    // Being editable is not required here: genes can be searched for any selected slot, even an
    // empty one.
    if (number < 0 || !window)
        return;
    window->FilterGeneList(wxString::FromUTF8(Slots().GetFilterQuery(number)));
}

bool NameListPanel::SaveNames()
{
    std::string failure;
    if (Slots().Save(&failure))
    {
        // The gene list picks up new names on a successful save, not after each single edit.
        if (window)
            window->RefreshGeneListNames();
        return true;
    }
    ShowMessageBox(this, "Save Error", wxString::FromUTF8(Slots().GetTexts().saveFailed), PromptIcon::Error);
    return false;
}

// Closing the bar drops the filter; opening it keeps the rows as they are until something is
// typed.
void NameListPanel::ToggleSearch()
{
    if (!searchBar || !search)
        return;
    searchShown = !searchShown;
    if (!searchShown)
    {
        searchBar->Hide();
        search->Clear();
        filter.clear();
        // Rebuilt at once, so the full list does not wait for the settle delay that a text change
        // starts.
        RebuildList(ListView::FromFirstRow);
        list->SetFocus();
    }
    else
    {
        searchBar->Show();
        search->SetFocus();
        search->SelectAll();
    }
    // A hidden bar takes no room in the sizer, so the list has to be given the space or lose it.
    Layout();
}

void NameListPanel::ApplyPendingSearch()
{
    // When called directly rather than by the timer, this keeps a pending run from filtering a
    // second time.
    searchTimer.Stop();
    if (search)
        rawSearch = search->GetValue().ToStdString(wxConvUTF8);
    // The filter is kept folded to lower case; the typed text stays in rawSearch.
    filter = FoldToLowerCase(rawSearch);
    RebuildList(ListView::FromFirstRow);
}

void NameListPanel::OnSearchText()
{
    rawSearch = search->GetValue().ToStdString(wxConvUTF8);
    // Each change restarts the delay: keys at 0, 100 and 200 ms lead to one rebuild at about 350
    // ms.
    searchTimer.StartOnce(SettleMilliseconds);
}

// Gives the first two columns fixed widths and the description the rest.
void NameListPanel::LayoutColumns()
{
    if (!list || list->GetColumnCount() == 0)
        return;
    // The rows' width, inside a vertical scrollbar beside them.
    int width = list->GetRowsWindow()->GetClientSize().GetWidth();
    // So narrow a width means the rows have no usable size yet, and a nominal one stands in.
    if (width < 100)
        width = FromDIP(640);
    // At a scale of 1, a width of 800 gives 60, 180 and 560. A width of 400 would leave 160, so
    // the description keeps its minimum of 250 and the columns are wider than the view.
    const int widths[] = {FromDIP(60), FromDIP(180),
                          std::max(FromDIP(250), width - FromDIP(60) - FromDIP(180))};
    for (int column = 0; column < 3; ++column)
        if (list->GetColumnWidth(column) != widths[column])
            list->SetColumnWidth(column, widths[column]);
}

void NameListPanel::OnContextMenu(wxListEvent& event)
{
    const NameSlotList slots = Slots();
    const NameListTexts& texts = slots.GetTexts();
    // The item states follow the row that was clicked, translated through rows like a selected
    // one.
    const int number = ::SelectedSlot(rows, event.GetIndex());
    const bool inUse = slots.IsEditable(number) && !slots.IsEmpty(number);
    wxMenu menu;
    menu.Append(IdRename, "&Rename")->Enable(inUse);
    menu.Append(IdDescribe, "&Edit Description")->Enable(inUse);
    menu.Append(IdDelete, "&Delete")->Enable(inUse);
    menu.AppendSeparator();
    menu.Append(IdFind, wxString::FromUTF8(texts.findItem))->Enable(number >= 0);
    menu.AppendSeparator();
    menu.Append(IdAddHere, wxString::FromUTF8(texts.newHereItem))->Enable(slots.IsEditable(number));
    menu.Append(IdAdd, wxString::FromUTF8(texts.newItem));
    // PopupMenu returns after the menu is dismissed, so a menu on the stack lives long enough. The
    // chosen item arrives as a menu event at the bindings made in the constructor.
    PopupMenu(&menu);
}

void NameListPanel::OnActivated()
{
    const int number = SelectedSlot();
    if (!Slots().IsEditable(number))
        return;
    // An empty slot goes straight to the name prompts, as AddNameHere asks about overwriting only
    // when the slot is used.
    if (Slots().IsEmpty(number))
        AddNameHere();
    else
        RenameSelected();
}

void NameListPanel::OnKeyDown(wxKeyEvent& event)
{
    const KeybindingRegistry& keys = KeybindingRegistry::Instance();
    if (keys.MatchesKeyEvent("edit.find", event))
        ToggleSearch();
    else if (keys.MatchesKeyEvent("panel.rename", event) && event.GetEventObject() == list)
        RenameSelected();
    else
        event.Skip();
}
