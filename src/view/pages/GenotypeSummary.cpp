/*
 * Sorts a genome's genes into the rows of a fixed table and counts them, with the distance from a
 * reference count where that applies. The table drives both the summary and the gene list of one
 * category, so a row's index in the summary is also the category index for GenotypeCategoryGenes.
 * Type rows are answered by the genome's own lookup, flag rows by testing each gene's header
 * flags. One gene can count in a type row and in several flag rows, so the rows need not add up to
 * the total line.
 */
#include "view/pages/GenotypeSummary.h"

#include <cstdlib>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"

namespace
{
// Carried genes exist from the second generation on; a genome without a version is taken as
// the later engine's.
bool CountsCarriedGenes(const Genome& genome)
{
    const GameVersion* version = genome.GetGameVersion();
    return !version || version->GetVersionNumber() >= 2;
}
} // namespace

const std::array<GenotypeCategory, kGenotypeCategoryCount>& GenotypeCategories()
{
    // SummariseGenotype adds to the three flag rows by the fixed indices 13, 14 and 15, so moving
    // or inserting rows means changing those too.
    static const std::array<GenotypeCategory, kGenotypeCategoryCount> categories = {{
        {"Chemical Emitters", 1, 1, 0, 43},
        {"NeuroEmitters", 1, 5, 0, 1},
        {"Chemical Receptors", 1, 0, 0, 196},
        {"Chemical Reactions", 1, 2, 0, 101},
        {"Initial Chemical Concentrations", 1, 4, 0, 25},
        {"Stimuli", 2, 0, 0, 57},
        {"Appearance", 2, 2, 0, 5},
        {"Facial Expressions", 2, 8, 0, 0},
        {"Poses", 2, 3, 0, 242},
        {"Instincts", 2, 5, 0, 30},
        {"Gaits", 2, 4, 0, 14},
        {"Pigmentation", 2, 6, 0, 13},
        {"Organs", 3, 0, 0, 21},
        {"Total Male Specific Genes", -1, -1, 8, 9},
        {"Total Female Specific Genes", -1, -1, 16, 17},
        {"Total carried (not expressed) genes", -1, -1, 32, 0},
    }};
    return categories;
}

std::vector<Gene*> GenotypeCategoryGenes(const Genome& genome, std::size_t category)
{
    // at() throws std::out_of_range for a category of 16 or more.
    const GenotypeCategory& entry = GenotypeCategories().at(category);
    if (entry.type >= 0)
        return genome.GetGenesByTypeAndSubtype(static_cast<std::uint8_t>(entry.type),
                                               static_cast<std::uint8_t>(entry.subtype));
    std::vector<Gene*> genes;
    if (entry.flag == 32 && !CountsCarriedGenes(genome))
        return genes;
    for (Gene* gene : genome.GetGenes())
        if (gene && (gene->GetFlags() & entry.flag))
            genes.push_back(gene);
    return genes;
}

GenotypeSummary SummariseGenotype(const Genome* genome)
{
    const auto& categories = GenotypeCategories();
    std::array<unsigned, kGenotypeCategoryCount> counts{};
    if (genome)
    {
        for (std::size_t i = 0; i < kGenotypeCategoryCount; ++i)
            if (categories[i].type >= 0)
                counts[i] = static_cast<unsigned>(
                    genome
                        ->GetGenesByTypeAndSubtype(static_cast<std::uint8_t>(categories[i].type),
                                                   static_cast<std::uint8_t>(categories[i].subtype))
                        .size());
        const bool carried = CountsCarriedGenes(*genome);
        for (const Gene* gene : genome->GetGenes())
        {
            if (!gene)
                continue;
            // The bits are tested apart: flags of 40 (8 + 32) add one to row 13 and, when carried
            // genes count, one to row 15.
            const std::uint8_t flags = gene->GetFlags();
            counts[13] += (flags & 8) ? 1 : 0;
            counts[14] += (flags & 16) ? 1 : 0;
            counts[15] += (carried && (flags & 32)) ? 1 : 0;
        }
    }
    // A genome must have a version, of 3 or more, to be measured against the reference counts.
    const bool showDifference =
        genome && genome->GetGameVersion() && genome->GetGameVersion()->GetVersionNumber() >= 3;
    GenotypeSummary summary;
    for (std::size_t i = 0; i < kGenotypeCategoryCount; ++i)
    {
        GenotypeRow row;
        row.title = categories[i].title;
        row.count = counts[i];
        row.countText = std::to_string(counts[i]);
        // The counts are made signed before subtracting, since 40 - 43 in unsigned arithmetic
        // would wrap; the row then shows 3, as it would for 46. A count of 0 shows "-" and not the
        // whole reference count.
        row.differenceText = (counts[i] == 0 || !showDifference)
                                 ? "-"
                                 : std::to_string(std::abs(static_cast<long>(counts[i]) -
                                                           static_cast<long>(categories[i].releaseCount)));
        summary.rows.push_back(std::move(row));
    }
    const std::size_t total = genome ? genome->GetGeneCount() : 0;
    summary.totalLine = std::to_string(total) + (total == 1 ? " gene total." : " genes total.");
    return summary;
}

std::string StripGenotypeSuffix(std::string_view text)
{
    static const char* const suffixes[] = {
        " - Facial Expression",
        " - Chemical Emitter",
        " - Neuro-emitter",
        " - Chemical Receptor",
        " - Chemical Reaction",
        " - Initial Concentration",
        " - Stimulus",
        " - Appearance",
        " - Pose",
        " - Instinct",
        " - Gait",
        " - Pigment",
        " - Pigment Bleed",
        " - Organ",
        " - Emitter",
        " - NeuroEmitter",
        " - Receptor",
        " - Reaction",
    };
    // Only one ending is removed, so "X - Pose - Gait" becomes "X - Pose". The leading " - " keeps
    // a short entry from matching a longer one: " - Emitter" does not fit " - Chemical Emitter".
    for (std::string_view suffix : suffixes)
        if (text.ends_with(suffix))
            return std::string(text.substr(0, text.size() - suffix.size()));
    return std::string(text);
}
