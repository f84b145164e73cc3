#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The genes the gene list selects once an edit is shown.
struct GeneSelection
{
    enum class Kind
    {
        // The genes at the positions; none clears the selection.
        Genes,
        // The one gene at the first position, centred, where the next Shift range starts.
        JumpTo,
    };

    Kind kind = Kind::Genes;
    std::vector<std::size_t> positions;
    // Genes: the list scrolls to the first of them.
    bool scrollIntoView = false;
    // Genes: the row on top of the list before the edit stays on top.
    bool keepTopRow = false;

    bool operator==(const GeneSelection&) const = default;
};

// How an open gene dialog catches up with its gene.
enum class GeneDialogRefresh : std::int32_t
{
    ReloadFromGene = 0,
    RefreshHeader = 1,
};

// One gene whose open dialog catches up with it, by the gene's unique ID.
struct GeneDialogUpdate
{
    std::uint64_t uniqueID = 0;
    GeneDialogRefresh kind = GeneDialogRefresh::ReloadFromGene;

    bool operator==(const GeneDialogUpdate&) const = default;
};

// A kind of change to the genes, as the gene and brain dialog managers tell them apart: each
// reacts to each kind in its own way.
enum class GeneChange : std::int32_t
{
    Added,
    // Header values, IDs, captions or notes changed in place, or genes were put in new places in
    // one move (dragged or moved to a position), as the genome records such a move.
    Modified,
    Removed,
    // Genes went up or down by steps; no value changed.
    Moved,
    // Gene objects were put in the place of others under the same keys without the edit naming
    // which, as a dialog's OK, its undo and redo, and a batch do.
    ReplacedMany,
};

// What one execute, undo or redo of a command did to the genome, as the views catch up with it.
struct GenomeEdit
{
    // The kinds of change made to the genes; an edit of several parts may make several.
    std::set<GeneChange> geneChanges;
    // The genes each replaced on its own at its place, by unique ID.
    std::vector<std::uint64_t> replacedGenes;
    // Only the order of the genes changed: their rows and labels say everything.
    bool orderOnly = false;
    // None leaves the list's selection as it is.
    std::optional<GeneSelection> selectAfter;
    // Genes were added, removed or changed: the window refreshes its pages.
    bool refreshWindow = false;
    // Gene positions or captions changed, which show in the titles of the gene and brain dialogs.
    bool retitleDialogs = false;
    // The open dialogs of these genes catch up, before the window refreshes.
    std::vector<GeneDialogUpdate> dialogUpdates;
    // The unique IDs of the genes that left the genome; their dialogs close.
    std::vector<std::uint64_t> removedGenes;
    // The gene list builds its rows afresh, keeping its selection and top row.
    bool rebuildGeneList = false;
    // The edit ran as one batch, with the gene list held still: the list rebuilds once, first,
    // and the window's title and gene labels follow.
    bool batch = false;
    // Genes came in: the Genes menu lists them.
    bool rebuildGenesMenu = false;
    // The window shows the gene editor with the gene at the position selected.
    std::optional<std::size_t> showGeneAt;
    // Shown to the user once the gene list has taken its selection, in order.
    std::vector<std::string> warnings;

    bool operator==(const GenomeEdit&) const = default;
};

// Adds what a later part of one edit did: flags and kinds of change add up, lists follow on, and
// the later part's selection and shown gene win.
void AppendEdit(GenomeEdit& edit, const GenomeEdit& later);
