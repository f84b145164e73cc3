#include "view/geneeditor/SelectAfterEdit.h"

#include <algorithm>
#include <cstdint>

#include "undo/GenomeEdit.h"
#include "view/EditHost.h"

namespace
{

void RefreshBadgeIfPending(GeneEditorPageHost& page)
{
    if (!page.IsBadgeRefreshPending())
        return;
    page.ClearBadgeRefreshPending();
    if (page.RefreshBadge())
        page.RepaintBadge();
}

void SelectGenes(GeneEditorPageHost& page, const GeneSelection& selection)
{
    // Read before the selection can scroll the list.
    const std::int64_t topRow = selection.keepTopRow && page.HasGeneList() ? page.GetTopRow() : -1;
    page.SelectGenes(selection.positions, selection.scrollIntoView);
    if (topRow >= 0 && topRow < page.GetRowCount())
    {
        // Showing the last row of the old page and then its first puts the old top row back on top.
        page.EnsureRowVisible(std::min(topRow + page.GetRowsPerPage() - 1, page.GetRowCount() - 1));
        page.EnsureRowVisible(topRow);
    }
}

} // namespace

void ApplySelectAfter(GeneEditorPageHost& page, const GenomeEdit& edit)
{
    if (const std::optional<GeneSelection>& selection = edit.selectAfter)
    {
        if (selection->kind == GeneSelection::Kind::JumpTo && !selection->positions.empty())
            page.SelectGeneAtIndex(selection->positions.front());
        else if (selection->kind == GeneSelection::Kind::Genes)
            SelectGenes(page, *selection);
    }
    if (edit.orderOnly)
        RefreshBadgeIfPending(page);
}
