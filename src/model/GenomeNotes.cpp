// The captions and notes a genome carries.
#include "model/Genome.h"

#include "io/CaptionFile.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Settings.h"

namespace
{

constexpr std::uint8_t GenusType = 2;
constexpr std::uint8_t GenusSubtype = 1;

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
        return "species" + std::to_string(genus);
    }
}

} // namespace

std::string Genome::GetGeneCaption(std::uint8_t type, std::uint8_t subtype, std::uint8_t id) const
{
    const std::int32_t position = annotations.FindRecord(type, subtype, id);
    if (position < 0)
        return {};
    return annotations.GetRecords()[static_cast<std::size_t>(position)].caption;
}

void Genome::RemoveGeneRuleNotes(std::uint8_t type, std::uint8_t subtype, std::uint8_t id)
{
    // Collect first: each removal closes up the records being scanned.
    std::vector<std::uint16_t> ruleIndexes;
    const std::vector<RuleNoteRecord>& records = ruleNotes.GetRecords();
    for (std::int32_t p = 0; p < ruleNotes.GetCount(); ++p)
    {
        const RuleNoteRecord& record = records[static_cast<std::size_t>(p)];
        if (record.geneType == type && record.geneSubtype == subtype && record.geneId == id)
            ruleIndexes.push_back(record.ruleIndex);
    }
    for (std::uint16_t ruleIndex : ruleIndexes)
        ruleNotes.RemoveNote(type, subtype, id, ruleIndex);
}

std::string Genome::GetDefaultNotesFilePath() const
{
    std::string species = "norn";
    const std::vector<Gene*> genusGenes = GetGenesByTypeAndSubtype(GenusType, GenusSubtype);
    if (!genusGenes.empty())
    {
        // The genus number is the first byte of the gene's body in every generation.
        const ByteVector body = genusGenes.front()->GetBodyBytes();
        if (!body.empty())
            species = SpeciesName(body[0]);
    }
    return DataDirectoryManager::Instance().FindVersionDataFile("default_" + species + ".gno", gameVersion);
}

bool Genome::LoadNotesFile(const std::string& genomePath)
{
    const SettingsReader* settings = GetActiveSettings();
    const bool defaultOnly = settings && settings->ReadBool("UI/UseDefaultCaptionFilesOnly", false);
    const bool fallback = !settings || settings->ReadBool("UI/UseDefaultCaptionsAsFallback", true);
    if (defaultOnly)
    {
        if (!captionFile.Load(GetDefaultNotesFilePath(), gameVersion, &annotations, &ruleNotes))
        {
            // Never leave the notes of an earlier genome in place.
            annotations.Clear();
            ruleNotes.Clear();
        }
        return true;
    }
    if (captionFile.Load(genomePath, gameVersion, &annotations, &ruleNotes))
        return true;
    return fallback && captionFile.Load(GetDefaultNotesFilePath(), gameVersion, &annotations, &ruleNotes);
}

void Genome::CopyAnnotationsFrom(const Genome& other)
{
    if (&other == this)
        return;
    annotations = other.annotations;
    ruleNotes = other.ruleNotes;
    captionFile = other.captionFile;
}
