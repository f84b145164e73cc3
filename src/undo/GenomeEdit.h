#pragma once

#include <cstddef>
#include <optional>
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

// What one execute, undo or redo of a command did to the genome, as the views catch up with it.
struct GenomeEdit
{
    // Only the order of the genes changed: their rows and labels say everything.
    bool orderOnly = false;
    // None leaves the list's selection as it is.
    std::optional<GeneSelection> selectAfter;
    // Genes were added, removed or changed: the window retitles the gene dialogs and refreshes.
    bool refreshWindow = false;
    // Shown to the user once the gene list has taken its selection, in order.
    std::vector<std::string> warnings;

    bool operator==(const GenomeEdit&) const = default;
};
