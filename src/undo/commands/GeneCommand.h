#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "undo/Command.h"

class EditHost;
class Genome;

// A command on the genes of a window's current genome.
class GeneCommand : public Command
{
public:
    GenomeEdit GetLastEdit() const override { return lastEdit; }

protected:
    explicit GeneCommand(EditHost* window, bool batched = false) : window(window), batched(batched) {}

    // The window's genome; null without a window or genome.
    Genome* GetGenome() const;
    // The window refresh, left to the enclosing batch when the command runs inside one.
    void AfterChange();
    // Gene positions show in the dialog titles.
    void UpdateDialogTitles();

    // Not owned.
    EditHost* window;
    // A child of a batch that refreshes the window once for all its children.
    bool batched;
    // Set by each Execute and Undo.
    GenomeEdit lastEdit;
};

// Nothing moves in front of a Genus gene that leads the genome.
bool StartsWithGenusGene(const Genome& genome);
// Where genes inserted at the position go: after a leading Genus gene, never past the end.
std::size_t InsertionStart(const Genome& genome, std::size_t position);

// "type.subtype.id", as gene keys are shown.
std::string FormatGeneKey(std::uint8_t type, std::uint8_t subtype, std::uint8_t id, char separator = '.');
