#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/GeneClipboardText.h"
#include "undo/commands/InsertGeneCommand.h"

class Gene;
class Genome;

// The decisions of a gene paste that need no window: what may enter the genome, which copied
// genes match genome genes, and which IDs the genes to insert take.

struct PasteRefusal
{
    std::string title;
    std::string message;
};

// One entry per copied gene, in clipboard order, with the clipboard's texts for its index.
std::vector<GeneInsertItem> BuildPasteList(const ClipboardGeneData& data);

// The genes a dependency check chose, in its order: a copied gene (one of the clipboard's own
// objects) with the clipboard's texts for its index, a gene of the source genome with the caption,
// notes and non-empty rule notes that genome keeps for it.
std::vector<GeneInsertItem> BuildChosenPasteList(const ClipboardGeneData& data,
                                                 const std::vector<Gene*>& genes);

// Why the copied genes may not enter the target genome: an unknown or other DNA generation, or a
// gene the target's generation lacks.
std::optional<PasteRefusal> CheckPasteCompatibility(const ClipboardGeneData& data, const Genome& target);

// (index, genome position) for each copied gene whose type, subtype and ID a genome gene has,
// with the lowest such position; the indexes are those of the paste list built from the genes.
std::vector<std::pair<std::size_t, std::size_t>>
FindPasteConflicts(const std::vector<std::unique_ptr<Gene>>& genes, const Genome& genome);

// Gives each gene a free ID of its (type, subtype), keeping its own when free, else the first of
// 1..255 then 0 that neither the genome nor an earlier entry holds; renumbers the caption's ID
// prefix when asked. The index of the first entry that finds no free ID, with nothing assigned
// from then on, or none when all succeeded.
std::optional<std::size_t> AssignPastedGeneIDs(std::vector<GeneInsertItem>& list, const Genome& genome,
                                               bool renumberCaptions);

// A paste that replaces matching genes: the n-th entry of a key takes the place of the n-th genome
// gene of that key; entries beyond the genome's genes of their key are inserted instead.
struct ReplaceMatchingPlan
{
    // (genome position, entry), in paste-list order.
    std::vector<std::pair<std::size_t, GeneInsertItem>> replacements;
    std::vector<GeneInsertItem> insertions;
};
ReplaceMatchingPlan PlanReplaceMatching(std::vector<GeneInsertItem> list, const Genome& genome);

PasteRefusal NoFreeGeneIdRefusal(const std::string& typeLabel);
// Replace-selected pairs copied genes with selected ones, one for one.
PasteRefusal ReplaceSelectedCountRefusal(std::size_t copied, std::size_t selected);
