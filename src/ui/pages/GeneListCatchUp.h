#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/Genome.h"
#include "undo/GenomeEdit.h"

// How the gene list catches up with an edit, over any list with the gene list's members (the
// gene editor page, and the tests' recording list).

// The list's rows were built from another genome or an older state of this one.
template <typename GeneList> bool IsGeneListStale(const GeneList& list)
{
    const Genome* genome = list.GetShownGenome();
    if (!genome)
        return false;
    return list.IsRebuildNeeded() || list.GetBuiltGenomeInstance() != genome->GetInstanceNumber() ||
           list.GetBuiltChangeCounter() != genome->GetChangeCounter();
}

// Brings the gene list to the selection the edit asks for once it is shown; an edit that only
// reordered genes also redraws a chromosome badge left waiting.
template <typename GeneList> void ApplySelectAfter(GeneList& list, const GenomeEdit& edit)
{
    if (const std::optional<GeneSelection>& selection = edit.selectAfter)
    {
        if (selection->kind == GeneSelection::Kind::JumpTo && !selection->positions.empty())
            list.SelectGeneAtIndex(selection->positions.front());
        else if (selection->kind == GeneSelection::Kind::Genes)
        {
            // Read before the selection can scroll the list.
            const std::int64_t topRow = selection->keepTopRow && list.HasGeneList() ? list.GetTopRow() : -1;
            list.SelectGenes(selection->positions, selection->scrollIntoView);
            if (topRow >= 0 && topRow < list.GetRowCount())
            {
                // Showing the last row of the old page and then its first puts the old top row back
                // on top.
                list.EnsureRowVisible(std::min(topRow + list.GetRowsPerPage() - 1, list.GetRowCount() - 1));
                list.EnsureRowVisible(topRow);
            }
        }
    }
    if (edit.orderOnly && list.IsBadgeRefreshPending())
    {
        list.ClearBadgeRefreshPending();
        if (list.RefreshBadge())
            list.RepaintBadge();
    }
}

// The gene list's part of an edit, heard after the pages refreshed, and its one build of the
// rows: afresh for a batch (which held the list) or an edit that asks for it, else where the rows
// are stale or, after a change, on screen. The rows keep their top row on screen, after a reorder
// or a batch, and where they were not stale; after a change to rows out of sight the view stays
// where it stands, or centres the first selected gene. Then the gene to show and the selection.
template <typename GeneList> void CatchUpGeneList(GeneList& list, const GenomeEdit& edit)
{
    const bool shown = list.IsCurrentPage();
    const bool stale = IsGeneListStale(list);
    const bool keepTopRow = shown || edit.batch || edit.orderOnly || !stale;
    if (edit.batch || edit.rebuildGeneList)
        list.ForceRebuildGeneList(keepTopRow);
    else if (stale ? shown || edit.orderOnly || edit.refreshWindow : shown && edit.refreshWindow)
        list.RebuildGeneList(keepTopRow);
    if (edit.showGeneAt)
        list.ShowGeneAt(*edit.showGeneAt);
    ApplySelectAfter(list, edit);
}
