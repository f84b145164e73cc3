#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Command;
class Gene;
class Genome;

// The plain rules of the gene list's deletions and ID changes, which the window layer asks about.

// Why deleting the positions is refused: at least one Genus gene must remain, and a Genus gene at
// the top may go only when another Genus gene takes its place.
struct GenusRefusal
{
    std::string caption;
    std::string text;
};
std::optional<GenusRefusal> FindGenusDeletionRefusal(const Genome& genome,
                                                     const std::vector<std::size_t>& positions);

// The genes at the positions the genome holds, in the positions' order.
std::vector<Gene*> GenesAtPositions(const Genome& genome, const std::vector<std::size_t>& positions);

// One undo step that deletes the genes at the positions: a single deletion, or a batch under the
// description that deletes from the highest position down and leaves no gene selected.
std::unique_ptr<Command> MakeGeneDeletion(Genome& genome, std::vector<std::size_t> positions,
                                          const std::string& batchDescription);

// The question before deleting genes whose references would break: five summaries at most.
std::string FormatDependencyWarning(const std::vector<Gene*>& affectedGenes);

// A whole decimal gene ID from 0 to 255.
std::optional<int> ReadGeneIdText(std::string_view text);
extern const char* const InvalidGeneIdMessage;
