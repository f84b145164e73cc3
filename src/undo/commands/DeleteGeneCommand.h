#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "undo/Command.h"
#include "undo/commands/GeneLocator.h"
#include "undo/commands/GeneNotesSnapshot.h"

class Gene;
class Genome;

// Removes one gene. A key whose last gene goes loses its caption and rule notes; Undo puts the
// gene back at its old position with them, warning of what a full store turned away. Each run
// names the deleted gene, whose dialog closes; unbatched, it also asks the views to refresh and
// selects the gene now at the position after it.
//
// A batch holds one of these a gene: it keeps what its last run did, not a whole edit, and builds
// the edit when asked.
class DeleteGeneCommand : public Command
{
public:
    // Built for a position that holds no gene, the command changes nothing.
    DeleteGeneCommand(Genome* genome, std::size_t position, bool batched);
    ~DeleteGeneCommand() override;

    void Execute() override;
    void Undo() override;
    std::string GetDescription() const override;
    GenomeEdit GetLastEdit() const override;

    // Run batched deletions as their Execute or Undo calls one after another would, moving the
    // remaining genes once rather than once per deletion. Executed in the order given, undone in
    // reverse. What they did is one edit, returned: the deleted genes and the warnings in the
    // order they ran; their own last edits are left as they were.
    static GenomeEdit ExecuteTogether(const std::vector<DeleteGeneCommand*>& deletions);
    static GenomeEdit UndoTogether(const std::vector<DeleteGeneCommand*>& deletions);

private:
    // Copies the gene the locator finds and the notes of its key; its position, or none when
    // no gene answers.
    std::optional<std::size_t> CaptureGene(Genome& genome);
    // After the gene has gone: a key whose last gene went loses its notes.
    void FinishRemoval(Genome& genome);
    void ForgetLastRun();

    enum class LastRun : std::uint8_t
    {
        Nothing,
        Removed,
        Restored,
    };

    // Not owned.
    Genome* genome;
    // A child of a batch that refreshes the window once for all its children.
    bool batched;
    LastRun lastRun = LastRun::Nothing;
    std::optional<GeneLocator> locator;
    // Taken by each Execute.
    std::unique_ptr<Gene> deletedGene;
    std::vector<GeneNotesSnapshot> notes;
    // Unbatched: the position the list jumps to after the last run; none when no gene is left.
    std::optional<std::size_t> jumpAfter;
    // What a full store turned away in the last Undo.
    std::vector<std::string> warnings;
};
