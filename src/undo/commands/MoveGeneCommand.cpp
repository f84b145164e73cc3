/*
 * Reorders genes either by gathering them in front of a target or by shifting each by one clamped
 * offset. The constructors record a locator for each gene and, for an offset, work out every
 * destination once. Each run then looks the genes up again through their locators, so genes that
 * have gone since are passed over. Undo works the same way in both modes: it sends each gene to
 * the position recorded at construction.
 */
#include "undo/commands/MoveGeneCommand.h"

#include <algorithm>
#include <utility>

#include "model/GeneKey.h"
#include "model/Genome.h"
#include "undo/commands/GeneCommand.h"

MoveGeneCommand::MoveGeneCommand(Genome* genome, const std::vector<std::size_t>& positions,
                                 std::size_t target, bool follow)
    : genome(genome), targetPosition(target), mode(Mode::ToPosition), follow(follow)
{
    if (!genome)
        return;
    RecordGenes(*genome, positions);
    // With a leading Genus gene, a target of 0 becomes 1, so the block lands behind it.
    if (StartsWithGenusGene(*genome))
        targetPosition = std::max<std::size_t>(targetPosition, 1);
}

MoveGeneCommand::MoveGeneCommand(Genome* genome, const std::vector<std::size_t>& positions,
                                 std::int32_t offset)
    : genome(genome), mode(Mode::ByOffset)
{
    if (!genome)
        return;
    RecordGenes(*genome, positions);
    if (movedGenes.empty())
        return;

    std::size_t lowest = movedGenes.front().locator.position;
    std::size_t highest = lowest;
    for (const MovedGene& moved : movedGenes)
    {
        lowest = std::min(lowest, moved.locator.position);
        highest = std::max(highest, moved.locator.position);
    }
    // No gene goes above the first movable place or below the last gene.
    const std::int64_t top = StartsWithGenusGene(*genome) ? 1 : 0;
    // Signed, because the differences below can be negative.
    const auto last = static_cast<std::int64_t>(genome->GetGeneCount()) - 1;
    // One offset serves all genes, so their spacing is kept, and the outermost gene sets the
    // limit. Take ten genes with a Genus gene in front, so top is 1 and last is 9, and move the
    // genes at 2 and 5. An offset of -3 is cut to 1 - 2 = -1, giving places 1 and 4. An offset of
    // 6 is cut to 9 - 5 = 4, giving 6 and 9. The bound at 0 keeps a move from turning into the
    // opposite direction.
    std::int64_t clamped = 0;
    if (offset < 0)
        clamped = std::min<std::int64_t>(
            0, std::max<std::int64_t>(offset, top - static_cast<std::int64_t>(lowest)));
    else if (offset > 0)
        clamped = std::max<std::int64_t>(
            0, std::min<std::int64_t>(offset, last - static_cast<std::int64_t>(highest)));
    for (MovedGene& moved : movedGenes)
        moved.target = static_cast<std::size_t>(static_cast<std::int64_t>(moved.locator.position) + clamped);
}

void MoveGeneCommand::RecordGenes(const Genome& genome, const std::vector<std::size_t>& positions)
{
    std::vector<bool> seen(genome.GetGeneCount(), false);
    for (std::size_t position : genome.ExcludeLeadingGenusGene(positions))
    {
        // The range check has to come first, as seen has one entry per gene and is indexed by the
        // position.
        if (position >= genome.GetGeneCount() || seen[position])
            continue;
        seen[position] = true;
        movedGenes.push_back(MovedGene{GeneLocator::FromGene(*genome.GetGene(position), position)});
    }
}

// The target of a moved gene is filled in offset mode only, so a move to a position comes here
// just for its Undo, with toOldPlaces set.
void MoveGeneCommand::PlaceMovedGenes(Genome& genome, bool toOldPlaces)
{
    // Pairs of current place and destination. All are gathered before anything moves, so every
    // current place refers to the same order of genes.
    std::vector<std::pair<std::size_t, std::size_t>> moves;
    moves.reserve(movedGenes.size());
    for (const MovedGene& moved : movedGenes)
    {
        const std::int32_t current = genome.FindGeneIndex(moved.locator.Find(genome));
        if (current >= 0)
            moves.emplace_back(static_cast<std::size_t>(current),
                               toOldPlaces ? moved.locator.position : moved.target);
    }
    GenomeBatchUpdateScope batch(&genome);
    // Moving by an offset is a run of neighbour swaps; putting a block back is a general change.
    genome.PlaceGenes(moves, mode == Mode::ByOffset ? Genome::ChangeType::GenesSwapped
                                                    : Genome::ChangeType::GeneChanged);
}

GeneChange MoveGeneCommand::KindOfMove() const
{
    // Steps up or down leave every dialog as it is; genes put in new places at once count as
    // changed, as the genome records them.
    return mode == Mode::ByOffset ? GeneChange::Moved : GeneChange::Modified;
}

void MoveGeneCommand::Execute()
{
    lastEdit = {};
    if (!genome)
        return;
    // Read before the flag is set, so it is true for the first Execute and false for each redo.
    const bool firstRun = !executed;
    executed = true;

    if (mode == Mode::ByOffset)
    {
        PlaceMovedGenes(*genome, false);
    }
    else
    {
        // Looked up on each run, since other edits may have shifted the genes after the positions
        // were recorded.
        std::vector<std::size_t> current;
        for (const MovedGene& moved : movedGenes)
            if (const std::int32_t found = genome->FindGeneIndex(moved.locator.Find(*genome)); found >= 0)
                current.push_back(static_cast<std::size_t>(found));
        genome->MoveGenes(current, targetPosition);
    }

    // The places are looked up after the move because the block need not start at the target.
    // Genes at 1 and 2 put in front of the gene at 5 end up at 3 and 4, as taking them out shifts
    // that gene up by two.
    movedTo.clear();
    for (const MovedGene& moved : movedGenes)
        if (const std::int32_t found = genome->FindGeneIndex(moved.locator.Find(*genome)); found >= 0)
            movedTo.push_back(static_cast<std::size_t>(found));

    // Only the first run of a move to a position without follow keeps the top row; a redo of the
    // same command does not.
    const bool keepTopRow = firstRun && mode == Mode::ToPosition && !follow;
    lastEdit.orderOnly = true;
    lastEdit.geneChanges = {KindOfMove()};
    lastEdit.selectAfter = GeneSelection{GeneSelection::Kind::Genes, movedTo, !keepTopRow, keepTopRow};
}

void MoveGeneCommand::Undo()
{
    lastEdit = {};
    if (!genome)
        return;
    PlaceMovedGenes(*genome, true);
    std::vector<std::size_t> oldPlaces;
    oldPlaces.reserve(movedGenes.size());
    // The recorded positions are the destinations just used, so they are selected without another
    // lookup.
    for (const MovedGene& moved : movedGenes)
        oldPlaces.push_back(moved.locator.position);
    lastEdit.orderOnly = true;
    lastEdit.geneChanges = {KindOfMove()};
    lastEdit.selectAfter = GeneSelection{GeneSelection::Kind::Genes, std::move(oldPlaces), true, false};
}

std::string MoveGeneCommand::GetDescription() const
{
    if (movedGenes.size() == 1)
    {
        const GeneLocator& gene = movedGenes.front().locator;
        return "Move Gene " + FormatGeneKey(gene.type, gene.subtype, gene.id);
    }
    return "Move " + std::to_string(movedGenes.size()) + " Genes";
}
