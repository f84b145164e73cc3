#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/TargetGame.h"

class Gene;
class Genome;

// The games New Genome offers, in the order of its list.
struct NewGenomeChoice
{
    const char* text;
    int versionNumber;
    TargetGame targetGame;
};
const std::vector<NewGenomeChoice>& NewGenomeChoices();
// The one gene of a new genome.
std::unique_ptr<Gene> MakeNewGenomeGenusGene();

// "&Delete Gene", or "&Delete <n> Genes" for two or more.
std::string DeleteGeneLabel(std::size_t selectedGenes);
// Two or more genes, all of the first one's type and subtype; a choice of fields also needs
// another type than Genus and Half-Lives.
bool IsBatchEditAllowed(const Genome& genome, const std::vector<std::size_t>& positions,
                        bool selectedFieldsOnly);
// "Norn", "Grendel", "Ettin", "Geat" or "Species<n>" from the first Genus gene; "Unknown" without one.
std::string SpeciesWord(const Genome& genome);
// The user's default caption file of the genome's species and game.
std::string DefaultCaptionFilePath(const Genome& genome, const std::string& userDataFolder);
