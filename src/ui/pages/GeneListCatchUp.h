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

// The gene list's part of an edit, heard after the pages refreshed: a batch's one rebuild, the
// rows of a reorder (keeping the top row) or of a change (from the top) where they are stale, the
// fresh build the edit asks for, the gene to show, and the selection.
template <typename GeneList> void CatchUpGeneList(GeneList& list, const GenomeEdit& edit)
{
    if (edit.batch)
        list.ForceRebuildGeneList();
    if (edit.orderOnly && IsGeneListStale(list))
        list.RebuildGeneList(true);
    if (edit.refreshWindow && IsGeneListStale(list))
        list.RebuildGeneList(false);
    if (edit.rebuildGeneList)
        list.ForceRebuildGeneList();
    if (edit.showGeneAt)
        list.ShowGeneAt(*edit.showGeneAt);
    ApplySelectAfter(list, edit);
}
