#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Genome;

// What dropping genes dragged inside one gene list does to the genome.
struct GeneDropMove
{
    enum class Kind
    {
        None,
        // The genes go to target, as one move.
        Absolute,
        // The dragged genes move by offset rows, as the sidebar's Up and Down buttons move genes.
        Relative,
    };
    Kind kind = Kind::None;
    // The genes to move, in the order they were dragged; a leading Genus gene never moves.
    std::vector<std::size_t> positions;
    std::size_t target = 0;
    std::int32_t offset = 0;
};

// True when the positions form one run of consecutive positions that target lies within or just
// after: moved there as one block, the genes would land where they are.
bool BlockLandsInPlace(std::vector<std::size_t> positions, std::size_t target);

// dragRowGene is the position shown in the row the drag started on; target the position the drop
// inserts at (one past the drop row's gene, the gene count below the last row).
GeneDropMove PlanGeneDropMove(const Genome& genome, const std::vector<std::size_t>& dragged,
                              std::size_t dragRowGene, std::size_t target, bool relative);

// Rows to scroll while a drag hovers at y in a list of the given client height: three near an
// edge, one a little further in, none elsewhere; negative scrolls up.
int DragAutoScrollStep(int y, int height);
