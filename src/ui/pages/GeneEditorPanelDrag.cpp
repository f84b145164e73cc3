/*
 * Drags genes out of the list and drops them on the same page, another page or another running
 * copy of the program. Starting a drag puts the genes in the process-wide gene clipboard and, as
 * text, in the data object. Over a list, the drop target scrolls near the edges and marks the row
 * under the pointer, which the drop then turns into a gene position. A drop on the source page
 * moves the genes, while other drops hand them to PasteGenes. The source page and the dragged
 * positions are set only for the duration of the drag.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include "io/GeneClipboard.h"
#include "io/GeneClipboardText.h"
#include "model/Genome.h"
#include "ui/CrossWindowGeneDataObject.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/geneeditor/GeneOperations.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/GeneDropPlan.h"
#include "undo/commands/MoveGeneCommand.h"

// Non-null tells a drop that the drag began in this process. Being a weak reference, it turns null
// if the page is destroyed during the drag.
wxWeakRef<GeneEditorPanel> GeneDragSourcePage;

namespace
{

// One runner is shared by all pages. While it is empty, OnBeginDrag falls back to RunToolkitDrag.
GeneEditorPanel::GeneDragRunner& DragRunner()
{
    static GeneEditorPanel::GeneDragRunner runner;
    return runner;
}

void RunToolkitDrag(CrossWindowGeneDataObject& data, wxWindow* list)
{
    wxDropSource source(data, list);
    // The result does not matter: the source never removes genes, a drop elsewhere copies them.
    source.DoDragDrop(wxDrag_DefaultMove);
}

// Keeps the system clipboard out of the gene clipboard functions while it lives.
class RaisedDragCount
{
public:
    // A count and not a flag, because drag and drop overlap: a drop in the dragging process raises
    // it from 1 to 2, then back to 1 while the drag is still running.
    RaisedDragCount() { ++GeneDragCount; }
    ~RaisedDragCount() { --GeneDragCount; }
    // A copy would lower the count a second time for a single raise.
    RaisedDragCount(const RaisedDragCount&) = delete;
    RaisedDragCount& operator=(const RaisedDragCount&) = delete;
};

// Sets the process-wide gene clipboard aside, empty, and puts it back as it was on every way out,
// so that what the user copied survives the genes a drag or drop passes through it.
class SetAsideGeneClipboard
{
public:
    SetAsideGeneClipboard() : kept(std::move(GetProcessGeneClipboard()))
    {
        // Moving from an object does not promise to leave it empty, so it is cleared explicitly.
        GetProcessGeneClipboard().Clear();
    }
    ~SetAsideGeneClipboard() { GetProcessGeneClipboard() = std::move(kept); }
    SetAsideGeneClipboard(const SetAsideGeneClipboard&) = delete;
    SetAsideGeneClipboard& operator=(const SetAsideGeneClipboard&) = delete;

private:
    ClipboardGeneData kept;
};

// The window the list's rows are drawn in: drop points and hit tests are in its coordinates.
wxWindow* RowsWindowOf(wxListCtrl* list)
{
    auto* themed = dynamic_cast<DarkModeListCtrl*>(list);
    return themed ? themed->GetRowsWindow() : list;
}

} // namespace

void GeneEditorPanel::SetGeneDragRunner(GeneDragRunner runner)
{
    DragRunner() = std::move(runner);
}

void GeneEditorPanel::SetUpGeneDragging()
{
    wxListCtrl* geneList = GetList();
    geneList->Bind(wxEVT_LIST_BEGIN_DRAG, &GeneEditorPanel::OnBeginDrag, this);
    // The list owns the target once SetDropTarget has it; the page keeps the plain pointer to hand
    // over the saved selection.
    dropTarget = new GeneDropTarget(this);
    geneList->SetDropTarget(dropTarget);
}

void GeneEditorPanel::OnBeginDrag(wxListEvent& event)
{
    const Genome* genome = GetGenome();
    if (!genome)
        return;
    // The rows must be current before the row number is translated into a gene position.
    if (IsStale())
        RebuildGeneList(true);

    wxListCtrl* geneList = GetList();
    const long row = event.GetIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.GetRowCount())
        return;
    std::vector<std::size_t> dragged;
    // Grabbing a selected row drags the whole selection, while grabbing an unselected row drags
    // that gene alone.
    if (geneList->GetItemState(row, wxLIST_STATE_SELECTED) != 0)
        dragged = GetSelectedGeneIndices();
    else
        dragged.push_back(rows.GetPositionOfRow(static_cast<std::size_t>(row)));
    if (dragged.empty())
        return;

    // OnLeave puts this selection back when the pointer leaves the list.
    dropTarget->SetSavedSelection(GetSelectedRows());

    // Has to come before the capture below, which fills the process clipboard. The user's contents
    // return when this method ends, after the drag.
    const SetAsideGeneClipboard userClipboard;
    CrossWindowGeneDataObject data;
    ClipboardGeneData& carried = GetProcessGeneClipboard();
    carried.CaptureSelection(std::vector<std::uint64_t>(dragged.begin(), dragged.end()), genome, false);
    // The text form is for drops in another process, which cannot read this clipboard object.
    data.SetPayload(FormatGeneClipboardText(carried));

    // Set before the drag starts, because a drop on this page is handled while the drag call is
    // still running and reads these members.
    draggedGenes = dragged;
    dragRowGene = rows.GetPositionOfRow(static_cast<std::size_t>(row));
    GeneDragSourcePage = this;
    {
        const RaisedDragCount raised;
        if (DragRunner())
            DragRunner()(data, geneList);
        else
            RunToolkitDrag(data, geneList);
    }
    GeneDragSourcePage = nullptr;
    draggedGenes.clear();
    dragRowGene.reset();
}

GeneEditorPanel::GeneDropTarget::GeneDropTarget(GeneEditorPanel* page)
    : page(page), geneData(new CrossWindowGeneDataObject)
{
    // The target owns the data object from here on; geneData remains as a plain pointer for
    // reading the payload.
    SetDataObject(geneData);
}

bool GeneEditorPanel::GeneDropTarget::IsAltDown() const
{
    return wxGetKeyState(WXK_ALT);
}

wxDragResult GeneEditorPanel::GeneDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult suggested)
{
    return OnDragOver(x, y, suggested);
}

wxDragResult GeneEditorPanel::GeneDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested)
{
    ScrollNear(y);
    MarkRowAt(x, y);
    // A suggested copy is kept, and everything else is shown as a move.
    return suggested == wxDragCopy ? wxDragCopy : wxDragMove;
}

void GeneEditorPanel::GeneDropTarget::ScrollNear(wxCoord y)
{
    wxListCtrl* list = page->GetList();
    const int step = DragAutoScrollStep(y, RowsWindowOf(list)->GetClientSize().GetHeight());
    const long top = list->GetTopItem();
    if (step < 0)
    {
        // A negative step scrolls up and stops at the first row: from top row 1, a step of -3
        // gives 0.
        const long row = std::max(top + step, 0L);
        if (row != top)
            list->EnsureVisible(row);
    }
    else if (step > 0)
    {
        const long count = list->GetItemCount();
        const long last = std::min(top + list->GetCountPerPage() - 1, count - 1);
        // Scrolling down counts from the last visible row: with top row 20 and 10 rows per page
        // that is 29, and a step of 3 brings 32 into view, or 30 if the list has 31 rows.
        const long row = std::min(last + step, count - 1);
        if (row != last)
            list->EnsureVisible(row);
    }
}

void GeneEditorPanel::GeneDropTarget::MarkRowAt(wxCoord x, wxCoord y)
{
    wxListCtrl* list = page->GetList();
    int flags = 0;
    const long row = list->HitTest(wxPoint(x, y), flags);
    if (row == wxNOT_FOUND)
    {
        if (page->dropRow >= 0)
            UnmarkRow();
        return;
    }
    wxRect bounds;
    if (!list->GetItemRect(row, bounds) || row == page->dropRow)
        return;
    // dropRow holds a single row, so the old mark must be removed before the new one is recorded.
    UnmarkRow();
    page->dropRow = static_cast<int>(row);
    list->RefreshItem(row);
}

void GeneEditorPanel::GeneDropTarget::UnmarkRow()
{
    wxListCtrl* list = page->GetList();
    if (const long row = page->dropRow; row >= 0)
    {
        // Reset before the refresh, so that the repaint no longer finds this row marked.
        page->dropRow = -1;
        const long top = list->GetTopItem();
        if (row >= top && row <= top + list->GetCountPerPage() && row < list->GetItemCount())
            list->RefreshItem(row);
    }
}

void GeneEditorPanel::GeneDropTarget::OnLeave()
{
    UnmarkRow();
    wxListCtrl* list = page->GetList();
    list->Freeze();
    // Index -1 addresses all rows at once. The freeze keeps the cleared state from showing before
    // the saved rows are selected again.
    list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    page->listSelection.NoteCleared();
    // Rows saved at the start of the drag may no longer exist, so each is checked against the
    // current count.
    for (long row : savedSelection)
        if (row >= 0 && row < list->GetItemCount())
            list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->Thaw();
}

wxDragResult GeneEditorPanel::GeneDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult)
{
    const RaisedDragCount raised;
    // Without a drag of this process the genes come as text from the library window or another
    // running copy of the program.
    if (!GeneDragSourcePage.get() && !GetData())
        return wxDragNone;
    const Genome* genome = page->GetGenome();
    if (!genome)
        return wxDragNone;
    if (page->IsStale())
        page->RebuildGeneList(true);

    // The toolkit may have left the list before it drops: the drop point names the row.
    MarkRowAt(x, y);
    // Without a row under the pointer the genes go to the end. On a row they go after its gene, so
    // a row showing position 4 gives 5; a row beyond the known ones gives 0.
    std::size_t target = genome->GetGeneCount();
    if (page->dropRow >= 0)
    {
        const auto row = static_cast<std::size_t>(page->dropRow);
        target = row < page->rows.GetRowCount() ? page->rows.GetPositionOfRow(row) + 1 : 0;
    }
    UnmarkRow();

    if (GeneDragSourcePage.get() == page)
        return MoveWithinPage(target);
    return PasteDropped(target);
}

wxDragResult GeneEditorPanel::GeneDropTarget::MoveWithinPage(std::size_t target)
{
    if (page->draggedGenes.empty() || !page->dragRowGene)
        return wxDragNone;
    const Genome* genome = page->GetGenome();
    PageHost* window = ContainingPageHost(page);
    if (!window || !window->GetDocument().history)
        return wxDragMove;
    // Alt inverts the check box: either one alone gives a relative move, both together or neither
    // an absolute one. A missing box counts as unticked.
    const bool relative = (page->relativeDragBox && page->relativeDragBox->GetValue()) != IsAltDown();
    const GeneDropMove move =
        PlanGeneDropMove(*genome, page->draggedGenes, *page->dragRowGene, target, relative);
    if (move.kind == GeneDropMove::Kind::Absolute)
    {
        ExecutePageCommand(*window->GetDocument().history,
                           std::make_unique<MoveGeneCommand>(window->GetDocument().GetGenome(),
                                                             move.positions, move.target, false),
                           page);
    }
    else if (move.kind == GeneDropMove::Kind::Relative)
    {
        // The dragged genes move, not whatever else happens to be selected.
        page->SelectGenes(move.positions, false);
        page->MoveSelectedGenes(move.offset, MoveMode::Relative, false);
    }
    return wxDragMove;
}

wxDragResult GeneEditorPanel::GeneDropTarget::PasteDropped(std::size_t target)
{
    // For a drag of this process the genes are already in the process clipboard, filled by
    // OnBeginDrag; otherwise they are parsed from the payload before that clipboard is touched.
    const bool fromThisProcess = GeneDragSourcePage.get() != nullptr;
    ClipboardGeneData dropped;
    if (fromThisProcess)
    {
        if (!HasClipboardGenes())
        {
            ShowMessageBox(page, "Drop Failed",
                           "Failed to drop genes: Clipboard data is not available.\n\nThis can happen if the "
                           "clipboard was cleared during the drag operation.",
                           PromptIcon::Error);
            return wxDragNone;
        }
        if (GetClipboardGenes().genes.empty())
            return wxDragNone;
    }
    else if (!ParseGeneClipboardText(geneData->GetPayload(), dropped))
    {
        return wxDragNone;
    }

    // The paste steps read this to place the genes. It is reset afterwards so that a later
    // ordinary paste does not land here.
    page->dropLocation = target;
    {
        std::optional<SetAsideGeneClipboard> userClipboard;
        if (!fromThisProcess)
        {
            // PasteGenes reads the process clipboard, so the parsed genes stand in for the user's
            // contents, which return at the end of this block.
            userClipboard.emplace();
            GetProcessGeneClipboard() = std::move(dropped);
        }
        page->PasteGenes();
    }
    page->dropLocation.reset();
    return wxDragCopy;
}
