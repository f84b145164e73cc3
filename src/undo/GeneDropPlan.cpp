#include "undo/GeneDropPlan.h"

#include <algorithm>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"

namespace
{

bool StartsWithGenus(const Genome& genome)
{
    if (genome.GetGeneCount() == 0)
        return false;
    const Gene* first = genome.GetGene(0);
    return first && first->HasTypeOf(GetGeneTypeInfo<GenusGene>());
}

// True when the positions form one run of consecutive positions that target lies within or just
// after: the genes would land where they are.
bool LandsInPlace(std::vector<std::size_t> positions, std::size_t target)
{
    std::sort(positions.begin(), positions.end());
    for (std::size_t k = 1; k < positions.size(); ++k)
        if (positions[k] != positions[k - 1] + 1)
            return false;
    return positions.front() <= target && target <= positions.back() + 1;
}

} // namespace

GeneDropMove PlanGeneDropMove(const Genome& genome, const std::vector<std::size_t>& dragged,
                              std::size_t dragRowGene, std::size_t target, bool relative)
{
    GeneDropMove move;
    move.positions = genome.ExcludeLeadingGenusGene(dragged);
    if (move.positions.empty())
        return move;
    if (StartsWithGenus(genome))
        target = std::max<std::size_t>(target, 1);
    if (relative)
    {
        move.offset = static_cast<std::int32_t>(target) - static_cast<std::int32_t>(dragRowGene) - 1;
        if (move.offset != 0)
            move.kind = GeneDropMove::Kind::Relative;
        return move;
    }
    if (LandsInPlace(move.positions, target))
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
    if (y > height - 20)
        return 3;
    if (y > height - 50)
        return 1;
    return 0;
}
