#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "undo/CommandHistory.h"
#include "undo/GenomeEdit.h"

class Genome;

// The window as its edits reach it. The commands of the history change only the genome and
// describe what they changed; hearing that, the window catches up through these interfaces,
// which the main window implements and tests fake with a recording window. Every member stands
// for one member of the window or its gene editor page, so the window implements each in a line.
// The dialog managers hear the edits themselves.

// The gene editor page: its gene list with the state its rows were built from, and its
// chromosome badge.
class GeneEditorPageHost
{
public:
    virtual ~GeneEditorPageHost() = default;

    // Null while the page shows no genome.
    virtual const Genome* GetShownGenome() const = 0;
    virtual bool IsRebuildNeeded() const = 0;
    virtual std::uint64_t GetBuiltGenomeInstance() const = 0;
    virtual std::uint64_t GetBuiltChangeCounter() const = 0;
    virtual void RebuildGeneList(bool keepTopRow) = 0;
    // Rebuilds even while list updates are suspended, keeping the selection without scrolling.
    virtual void ForceRebuildGeneList() = 0;
    virtual int GetListUpdateSuspendCount() const = 0;
    virtual void SetListUpdateSuspendCount(int count) = 0;

    virtual void SelectGeneAtIndex(std::size_t position) = 0;
    virtual void SelectGenes(const std::vector<std::size_t>& positions, bool scrollIntoView) = 0;

    // The list control; rows are those of the current filter.
    virtual bool HasGeneList() const = 0;
    virtual std::int64_t GetTopRow() const = 0;
    virtual std::int64_t GetRowsPerPage() const = 0;
    virtual std::int64_t GetRowCount() const = 0;
    virtual void EnsureRowVisible(std::int64_t row) = 0;

    virtual bool IsBadgeRefreshPending() const = 0;
    virtual void ClearBadgeRefreshPending() = 0;
    // True when the badge was rendered anew.
    virtual bool RefreshBadge() = 0;
    virtual void RepaintBadge() = 0;
};

// The main window as its edits reach it.
class EditHost
{
public:
    virtual ~EditHost() = default;

    // The genome the window shows; null when it has none.
    virtual Genome* GetGenome() const = 0;
    // Null when the window has none.
    virtual GeneEditorPageHost* GetGeneEditorPage() const = 0;

    virtual void UpdateTitle() = 0;
    virtual void UpdateStatusBar() = 0;
    virtual void RefreshAfterGenomeChange() = 0;
    // After a change of gene order: status bar, organ view, chromosome map and gene rows.
    virtual void RefreshGeneLabels() = 0;
    virtual void RebuildGenesMenu() = 0;
    // Switches to the gene editor page with the gene at the position selected.
    virtual void ShowGeneAt(std::size_t position) = 0;

    virtual int GetRefreshSuspensionCount() const = 0;
    virtual void SetRefreshSuspensionCount(int count) = 0;
    virtual bool IsRefreshRequested() const = 0;
    virtual void SetRefreshRequested(bool requested) = 0;

    // A note worth no dialog, for the window's log.
    virtual void LogWarning(const std::string& text) = 0;
    // Something the user must read: an edit went in but lost part of what it carried.
    virtual void ShowWarning(const std::string& text) = 0;
};

// The page's rows were built from another genome or an older state of this one.
bool IsGeneListStale(const GeneEditorPageHost& page);

// What every edit does to its window once the genome has changed: mark the genome modified,
// schedule an autosave, retitle, and refresh the pages at once or, inside a RefreshSuspension,
// when the outermost suspension ends.
void RefreshWindowAfterEdit(EditHost* window);

// What the window does once an edit that only reordered genes is in: the title and the gene
// labels. Its pages need no refresh: the labels say everything that changed.
void RefreshWindowAfterReorder(EditHost& window);
// What the window does once an edit is in, after the dialog managers heard it and before the gene
// list takes its selection.
void CatchUpWithEdit(EditHost& window, const GenomeEdit& edit);
// The edit's warnings, once the gene list has taken its selection.
void ShowEditWarnings(EditHost& window, const GenomeEdit& edit);

// The window as the history of its genome's edits sees it: the genome it shows and its log. The
// window may be null.
CommandHistory::Owner HistoryOwnerOf(EditHost* window);

// Defers the window refreshes of the edits made in its scope to one refresh at its end.
class RefreshSuspension
{
public:
    explicit RefreshSuspension(EditHost* window);
    ~RefreshSuspension();
    RefreshSuspension(const RefreshSuspension&) = delete;
    RefreshSuspension& operator=(const RefreshSuspension&) = delete;

private:
    EditHost* window;
};

// Holds the gene list still while it lasts; the outermost one rebuilds it at its end.
class GeneListUpdateSuspension
{
public:
    explicit GeneListUpdateSuspension(GeneEditorPageHost* page);
    ~GeneListUpdateSuspension();
    GeneListUpdateSuspension(const GeneListUpdateSuspension&) = delete;
    GeneListUpdateSuspension& operator=(const GeneListUpdateSuspension&) = delete;

private:
    GeneEditorPageHost* page;
};
