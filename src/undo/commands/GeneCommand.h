#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "undo/Command.h"

class Genome;
class UnstoredNotes;

// A command on the genes of one genome.
class GeneCommand : public Command
{
public:
    GenomeEdit GetLastEdit() const override { return lastEdit; }

protected:
    // Without a genome the command changes nothing.
    explicit GeneCommand(Genome* genome) : genome(genome) {}

    Genome* GetGenome() const { return genome; }
    // Genes changed in that way: the views refresh, and retitle the dialogs when positions or
    // captions changed, since both show in the titles.
    void NoteGenesChanged(GeneChange change, bool titlesChange);
    // The gene of that unique ID was replaced at its place.
    void NoteGeneReplaced(std::uint64_t uniqueID);
    // The user hears of what a full store turned away, if anything.
    void NoteUnstored(const UnstoredNotes& unstored);

    // Set by each Execute and Undo.
    GenomeEdit lastEdit;

private:
    // Not owned.
    Genome* genome;
};

// Nothing moves in front of a Genus gene that leads the genome.
bool StartsWithGenusGene(const Genome& genome);
// Where genes inserted at the position go: after a leading Genus gene, never past the end.
std::size_t InsertionStart(const Genome& genome, std::size_t position);
