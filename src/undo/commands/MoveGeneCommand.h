#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "undo/Command.h"
#include "undo/commands/GeneLocator.h"

class Genome;

// Changes the order of genes: gathers them into one block in front of a target position, or
// moves each by the same number of places, clamped so that none leaves the list. A leading
// Genus gene never moves and nothing moves in front of it. Without a genome it does nothing.
class MoveGeneCommand : public Command
{
public:
    // Moves the genes at the positions, in their old order, in front of the gene at the target.
    // Each run selects the moved genes after it. With follow set the gene list scrolls to them,
    // else the first run keeps its top row.
    MoveGeneCommand(Genome* genome, const std::vector<std::size_t>& positions, std::size_t target,
                    bool follow);
    // Moves each gene at the positions by the offset: up when negative, down when positive.
    MoveGeneCommand(Genome* genome, const std::vector<std::size_t>& positions, std::int32_t offset);

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;
    GenomeEdit GetLastEdit() const override { return lastEdit; }

private:
    enum class Mode
    {
        ToPosition,
        ByOffset,
    };

    // One gene to move; the locator's position is where it was before the move.
    struct MovedGene
    {
        GeneLocator locator;
        // Offset mode: its place after the move.
        std::size_t target = 0;
    };

    // The listed positions that hold genes, each once, without a leading Genus gene.
    void RecordGenes(const Genome& genome, const std::vector<std::size_t>& positions);
    // Brings every moved gene that is still there from its current place to the one chosen, the
    // others keeping their order; one notification of the kind for all.
    void PlaceMovedGenes(Genome& genome, bool toOldPlaces);
    GeneChange KindOfMove() const;

    // Not owned.
    Genome* genome;
    GenomeEdit lastEdit;

    std::vector<MovedGene> movedGenes;
    // Where the moved genes stood after the last Execute, in the order of movedGenes.
    std::vector<std::size_t> movedTo;
    std::size_t targetPosition = 0;
    Mode mode;
    bool executed = false;
    bool follow = false;
};
