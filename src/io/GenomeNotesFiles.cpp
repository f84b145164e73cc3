/*
 * Chooses which notes file belongs to a genome and loads its captions, annotations and rule notes
 * together. The genome's own file comes first, with the species' default as a fallback, unless the
 * settings ask for defaults only.
 */
#include "io/GenomeNotesFiles.h"

#include "io/CaptionFileStorage.h"
#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Settings.h"

namespace
{

std::string SpeciesName(int genus)
{
    switch (genus)
    {
    case 0:
        return "norn";
    case 1:
        return "grendel";
    case 2:
        return "ettin";
    case 3:
        return "geat";
    default:
        // Any other genus gets a numbered name: 7 gives "species7", so the file looked for is
        // "default_species7.gno".
        return "species" + std::to_string(genus);
    }
}

bool LoadCaptions(Genome& genome, const std::string& path)
{
    return LoadCaptionFile(genome.GetCaptionFile(), path, genome.GetGameVersion(), &genome.GetAnnotations(),
                           &genome.GetRuleNotes());
}

} // namespace

std::string FindDefaultNotesFile(const Genome& genome)
{
    const GeneTypeInfo& genusRow = GetGeneTypeInfo<GenusGene>();
    std::string species = "norn";
    const std::vector<Gene*> genusGenes = genome.GetGenesByTypeAndSubtype(genusRow.type, genusRow.subtype);
    // Without a genus gene, or with one whose body is empty, the species stays "norn".
    if (!genusGenes.empty())
    {
        // The genus number is the first byte of the gene's body in every generation.
        const ByteVector body = genusGenes.front()->GetBodyBytes();
        if (!body.empty())
            species = SpeciesName(body[0]);
    }
    return DataDirectoryManager::Instance().FindVersionDataFile(
        "default_" + species + ".gno", GetVersionNumberOrLatest(genome.GetGameVersion()));
}

bool LoadGenomeNotesFile(Genome& genome, const std::string& genomePath)
{
    // With no active settings, the genome's own notes are tried first and the default is the
    // fallback, the same as with both settings at their defaults.
    const SettingsReader* settings = GetActiveSettings();
    const bool defaultOnly = settings && settings->ReadBool("UI/UseDefaultCaptionFilesOnly", false);
    const bool fallback = !settings || settings->ReadBool("UI/UseDefaultCaptionsAsFallback", true);
    if (defaultOnly)
    {
        if (!LoadCaptions(genome, FindDefaultNotesFile(genome)))
        {
            // Never leave the notes of an earlier genome in place.
            genome.GetAnnotations().Clear();
            genome.GetRuleNotes().Clear();
        }
        // True even when no default file could be loaded; the genome then simply has no
        // annotations or rule notes.
        return true;
    }
    if (LoadCaptions(genome, genomePath))
        return true;
    return fallback && LoadCaptions(genome, FindDefaultNotesFile(genome));
}
