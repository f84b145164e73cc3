/*
 * Holds the rules behind genome commands: what a new genome can be, when several genes may be
 * edited together, and which words, labels and paths follow from a genome. The functions work from
 * their arguments and keep no state beyond the fixed list of choices. The caption path builds on
 * the species word, so the first genus gene decides both.
 */
#include "view/GenomeCommandRules.h"

#include <cctype>
#include <filesystem>

#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/genes/GenusGene.h"

const std::vector<NewGenomeChoice>& NewGenomeChoices()
{
    // Three entries share the number 3, so only the target game tells them apart.
    static const std::vector<NewGenomeChoice> choices = {
        {"Creatures 1", 1, TargetGame::Creatures3DockingStation},
        {"Creatures 2 (DNA2)", 2, TargetGame::Creatures3DockingStation},
        {"Creatures 3 / Docking Station (DNA3)", 3, TargetGame::Creatures3DockingStation},
        {"Creatures Village / Playground (DNA3)", 3, TargetGame::CreaturesVillagePlayground},
        {"Creatures Adventures (DNA3)", 3, TargetGame::CreaturesAdventures},
    };
    return choices;
}

std::unique_ptr<Gene> MakeNewGenomeGenusGene()
{
    // The header fields are set one by one, but the genus itself is not, so it stays as the
    // constructor leaves it.
    auto genus = std::make_unique<GenusGene>();
    genus->SetType(2);
    genus->SetSubtype(1);
    genus->SetId(1);
    genus->SetGeneration(0);
    genus->SetSwitchOn(0);
    genus->SetFlags(0);
    genus->SetMutabilityDegree(0);
    genus->SetVariant(0);
    return genus;
}

std::string DeleteGeneLabel(std::size_t selectedGenes)
{
    // No selection reads like a single gene; three selected genes give "&Delete 3 Genes". The "&"
    // marks the menu's access key.
    return selectedGenes < 2 ? std::string("&Delete Gene")
                             : "&Delete " + std::to_string(selectedGenes) + " Genes";
}

bool IsBatchEditAllowed(const Genome& genome, const std::vector<std::size_t>& positions,
                        bool selectedFieldsOnly)
{
    // The size test comes first because front() on an empty list is undefined, and the first
    // position is checked here because its gene is fetched before the loop.
    if (positions.size() < 2 || positions.front() >= genome.GetGeneCount())
        return false;
    const Gene* first = genome.GetGene(positions.front());
    for (std::size_t position : positions)
    {
        if (position >= genome.GetGeneCount())
            return false;
        const Gene* gene = genome.GetGene(position);
        if (gene->GetType() != first->GetType() || gene->GetSubtype() != first->GetSubtype())
            return false;
    }
    if (!selectedFieldsOnly)
        return true;
    // Testing the first gene is enough, since the loop has shown that the others share its type
    // and subtype.
    const bool genus = first->HasTypeOf(GetGeneTypeInfo<GenusGene>());
    const bool halfLives = first->HasTypeOf(GetGeneTypeInfo<HalfLivesGene>());
    return !genus && !halfLives;
}

std::string SpeciesWord(const Genome& genome)
{
    // The first genus gene decides and later ones are ignored. A genus outside 0 to 3 keeps its
    // number, so 7 gives "Species7"; a genome without a genus gene gives "Unknown".
    for (Gene* gene : genome.GetGenesOfClass<GenusGene>())
    {
        const auto* genus = dynamic_cast<const GenusGene*>(gene);
        if (!genus)
            continue;
        switch (genus->GetGenus())
        {
        case 0:
            return "Norn";
        case 1:
            return "Grendel";
        case 2:
            return "Ettin";
        case 3:
            return "Geat";
        default:
            return "Species" + std::to_string(genus->GetGenus());
        }
    }
    return "Unknown";
}

std::string DefaultCaptionFilePath(const Genome& genome, const std::string& userDataFolder)
{
    // A genome without a game version counts as 3, and a number other than 1 or 2 leads to "C3". A
    // Grendel genome of version 2 gives "data/C2/default_grendel.gno" under the user's folder;
    // whether that file exists is not checked.
    const int number = genome.GetGameVersion() ? genome.GetGameVersion()->GetVersionNumber() : 3;
    const char* folder = number == 1 ? "C1" : number == 2 ? "C2" : "C3";
    std::string word = SpeciesWord(genome);
    for (char& character : word)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return (std::filesystem::path(userDataFolder) / "data" / folder / ("default_" + word + ".gno")).string();
}
