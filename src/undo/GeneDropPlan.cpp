/*
 * Works out what a drag and drop within a gene list amounts to, without changing the genome.
 * PlanGeneDropMove filters the dragged positions and answers with an offset, a target or no move,
 * using BlockLandsInPlace to catch drops that would change nothing.
 */
#include "undo/GeneDropPlan.h"

#include <algorithm>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "undo/commands/GeneCommand.h"

bool BlockLandsInPlace(std::vector<std::size_t> positions, std::size_t target)
{
    if (positions.empty())
        return true;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Sorted and without duplicates, {4, 2, 3, 3} is {2, 3, 4}: 4 - 2 + 1 equals the size, 3, so
    // targets 2 to 5 leave the genes in place.
    const bool contiguous = positions.back() - positions.front() + 1 == positions.size();
    return contiguous && positions.front() <= target && target <= positions.back() + 1;
}

GeneDropMove PlanGeneDropMove(const Genome& genome, const std::vector<std::size_t>& dragged,
                              std::size_t dragRowGene, std::size_t target, bool relative)
{
    GeneDropMove move;
    move.positions = genome.ExcludeLeadingGenusGene(dragged);
    if (move.positions.empty())
        return move;
    // A drop at 0 becomes 1, so nothing is inserted ahead of the Genus gene.
    if (StartsWithGenusGene(genome))
        target = std::max<std::size_t>(target, 1);
    if (relative)
    {
        // The target lies one past the drop row, hence the - 1: dragging from 5 onto 7 gives 8 - 5
        // - 1 = 2.
        move.offset = static_cast<std::int32_t>(target) - static_cast<std::int32_t>(dragRowGene) - 1;
        if (move.offset != 0)
            move.kind = GeneDropMove::Kind::Relative;
        return move;
    }
    if (BlockLandsInPlace(move.positions, target))
        return move;
    move.kind = GeneDropMove::Kind::Absolute;
    move.target = target;
    return move;
}

int DragAutoScrollStep(int y, int height)
{
    if (y < 20)
        return -3;
    if (y <= 49)
        return -1;
    // At a height of 200, y from 151 to 180 scrolls by 1 and from 181 by 3. The top tests come
    // first and win in a list too short for both zones.
    if (y > height - 20)
        return 3;
    if (y > height - 50)
        return 1;
    return 0;
}
