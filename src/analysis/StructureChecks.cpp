/*
 * Checks a genome's structure as a whole and appends findings to the caller's issue list: keys
 * repeated in separate places, broken dependencies, a missing Genus gene and too few brain lobes.
 * Each check reads the genome through the shared run and adds to the list without clearing it, so
 * none relies on another having run first. The first three need a run that has a genome. Findings
 * about a particular gene carry its pointer; those about the genome as a whole carry null.
 */
#include "analysis/StructureChecks.h"

#include <array>
#include <map>

#include "analysis/DependencyReport.h"
#include "analysis/ValidationRun.h"
#include "model/Genome.h"

namespace
{

using GeneKey = std::array<std::uint8_t, 3>;

constexpr std::size_t HeaderTypeByte = 4;

// Type, subtype and ID as the engine reads them: a field the reader had to change, and that
// nobody has edited since, still holds the file's byte in the saved genome.
GeneKey SavedGeneKey(const Gene& gene)
{
    GeneKey key{gene.GetType(), gene.GetSubtype(), gene.GetId()};
    const auto& source = gene.GetSourceBytes();
    // Both byte arrays must reach the ID, the last of the three header bytes read here, at index
    // 6, so each needs at least 7 bytes. Otherwise the gene's current values are used.
    if (!source || source->GetStoredBytes().size() <= HeaderTypeByte + 2 ||
        source->GetWrittenBytes().size() <= HeaderTypeByte + 2)
        return key;
    for (std::size_t field = 0; field < key.size(); ++field)
    {
        // A written byte equal to the current value means the field hasn't been edited since
        // reading. For example, with stored 9 and written 2, a current value of 2 gives 9, but one
        // edited to 3 stays 3. Each field is decided separately, so editing the ID doesn't affect
        // the type.
        if (source->GetWrittenBytes()[HeaderTypeByte + field] == key[field])
            key[field] = source->GetStoredBytes()[HeaderTypeByte + field];
    }
    return key;
}

// Where the genes of one key stand, and in how many unbroken stretches. Keys in the order A A B A
// give A the positions 0, 1, 3 and 2 runs.
struct DuplicateBlocks
{
    std::vector<std::size_t> positions;
    int runs = 0;
};

// The text starts with a space because the caller puts the subject in front, as in "Females build
// 7 brain lobes. " Exactly 8 lobes gets its own wording, since that number is enough for one
// engine and not for the other.
std::string LobeCountText(int lobes)
{
    std::string text = " build " + std::to_string(lobes) + (lobes == 1 ? " brain lobe. " : " brain lobes. ");
    if (lobes == 8)
        return text + "The Ostrand Edition needs 9, so it adds a default lobe and gives the brain no life "
                      "force, and "
                      "the creature dies when the brain first updates. The original engine needs 8.";
    return text +
           "A C2 brain needs 8, or 9 in the Ostrand Edition. With fewer, the engine adds default lobes to "
           "reach that number and gives the brain no life force, so the creature dies when the brain first "
           "updates.";
}

} // namespace

void CheckDuplicateIds(ValidationRun& run, ValidationIssueList& issues)
{
    const Genome* genome = run.GetGenome();
    std::map<GeneKey, DuplicateBlocks> keys;
    GeneKey previous{};
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
    {
        const GeneKey key = SavedGeneKey(*genome->GetGene(p));
        DuplicateBlocks& blocks = keys[key];
        blocks.positions.push_back(p);
        // The first gene must be tested by position: the previous key starts as all zeros, which a
        // real gene can also have, and its first run would otherwise go uncounted.
        if (p == 0 || key != previous)
            ++blocks.runs;
        previous = key;
    }
    for (const auto& [key, blocks] : keys)
    {
        // Repeats that stand side by side form a single run and are accepted; a key is reported
        // only once another key separates its genes.
        if (blocks.runs < 2)
            continue;
        // One text for every gene of the key: it lists them all.
        const SharedText description = "Genes " + FormatGeneNumberList(blocks.positions) + " share type " +
                                       std::to_string(key[0]) + ", subtype " + std::to_string(key[1]) +
                                       " and ID " + std::to_string(key[2]) +
                                       " but aren't next to each other. Crossover lines parents' genomes up "
                                       "at the first gene with these, so "
                                       "offspring can repeat or lose the genes between them.";
        for (const std::size_t p : blocks.positions)
            issues.emplace_back(ValidationSeverity::Error, "Duplicate IDs", description, genome->GetGene(p));
    }
}

void CheckDependencies(ValidationRun& run, ValidationIssueList& issues)
{
    const DependencyReport report = CheckGenomeIntegrity(run.GetGenome());
    // Broken genes become errors tied to the gene, while the report's messages become warnings
    // without one, so one problem can show up in both forms.
    for (Gene* gene : report.affectedGenes)
        issues.emplace_back(ValidationSeverity::Error, "Missing Dependencies",
                            "This gene depends on genes that could not be found.", gene);
    for (const std::string& line : report.messages)
    {
        // Only the success line itself is dropped: a finding whose caption or lobe ID happens to
        // hold "passed" is still a finding.
        if (line != GenomeIntegrityPassedMessage)
            issues.emplace_back(ValidationSeverity::Warning, "Dependencies", line, nullptr);
    }
}

void CheckRequiredGenes(ValidationRun& run, ValidationIssueList& issues)
{
    if (run.GetGenome()->GetGenesOfClass<GenusGene>().empty())
        issues.emplace_back(ValidationSeverity::Error, "Required Genes",
                            "No Genus gene found - genome must have at least one Genus gene", nullptr);
}

void CheckBrainLobeCount(ValidationRun& run, ValidationIssueList& issues)
{
    // The limits below are those of a C2 brain, so other generations are skipped.
    if (run.GetGeneration() != 2)
        return;
    // Lobes built from genes -> the sexes (0 female, 1 male) that build that many.
    std::map<int, std::vector<std::uint8_t>> sexesByCount;
    for (std::uint8_t sex = 0; sex < 2; ++sex)
    {
        int lobes = 0;
        // Only lobes that come from a gene count; an entry without one doesn't help reach the
        // required number.
        for (const LobeEntry& entry : run.GetLobeEntries({sex, 1}))
            lobes += entry.lobeGene ? 1 : 0;
        // Nine or more lobes satisfy both engines, so that sex is left out of the map.
        if (lobes <= 8)
            sexesByCount[lobes].push_back(sex);
    }
    // Grouping by count gives one finding when the sexes agree and two when they differ. Females
    // and males with 7 each give "Both sexes build 7 brain lobes."; 6 and 8 give a separate
    // finding for each. A count enters the map together with a sex, so the list of sexes is never
    // empty here.
    for (const auto& [lobes, sexes] : sexesByCount)
    {
        const char* who = sexes.size() == 2 ? "Both sexes" : sexes.front() == 0 ? "Females" : "Males";
        issues.emplace_back(ValidationSeverity::Error, "Too Few Brain Lobes", who + LobeCountText(lobes),
                            nullptr);
    }
}
