/*
 * Turns a genome into one side of a crossover check: the strand and one label for each strand
 * gene. Labelling walks two ordered lists together, the strand genes by running byte offset and
 * the offsets where the genome's own genes start. DescribeDnaVersion stands apart and only names a
 * game.
 */
#include "view/crossover/CrossoverSide.h"

#include <cstdio>

#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "utils/AsciiText.h"

namespace
{
GeneLabel LabelOfGene(const Genome& genome, std::size_t position, const GeneColourLookup& colourOf)
{
    const Gene& gene = *genome.GetGene(position);
    GeneLabel label;
    label.typeName = gene.GetTypeName();
    label.label =
        std::string(TrimAsciiSpace(genome.GetGeneCaption(gene.GetType(), gene.GetSubtype(), gene.GetId())));
    if (label.label.empty())
    {
        char number[8];
        std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(gene.GetId()));
        label.label = std::string(number) + " " + label.typeName;
    }
    label.colour = colourOf(label.typeName);
    label.genomePosition = position;
    return label;
}
} // namespace

bool BuildCrossoverSide(const Genome& genome, const std::string& title, CrossoverSide& side,
                        std::string& error, const GeneColourLookup& colourOf)
{
    side.title = title;
    // Cleared before the strand is built, so a failure leaves no labels of an earlier genome
    // behind.
    side.labels.clear();
    std::string reason;
    std::vector<std::size_t> geneStarts;
    if (!Crossover::StrandFromGenome(genome, side.strand, reason, &geneStarts))
    {
        error =
            "This genome can't be checked because it can't be saved in the form the game reads: " + reason;
        return false;
    }
    side.labels.reserve(side.strand.genes.size());
    std::size_t offset = side.strand.version >= 2 ? 4 : 0;
    std::size_t next = 0;
    for (const Crossover::StrandGene& strandGene : side.strand.genes)
    {
        // next only moves forward, so next - 1 is the last genome gene that started before this
        // offset.
        while (next < geneStarts.size() && geneStarts[next] < offset)
            ++next;
        if (next < geneStarts.size() && geneStarts[next] == offset && next < genome.GetGeneCount())
        {
            side.labels.push_back(LabelOfGene(genome, next, colourOf));
        }
        else if (next == 0)
        {
            side.labels.push_back({"Bytes before the first gene", "", LeadingBytesColour});
        }
        else
        {
            // The bytes of a genome gene that the game's split cuts in two.
            GeneLabel part = LabelOfGene(genome, next - 1, colourOf);
            // With genome genes starting at 4 and 50 and a strand gene at 30, next is 1 here, so
            // the bytes are named after genome gene 0.
            side.labels.push_back({"Part of " + part.label, "", LeadingBytesColour});
        }
        offset += static_cast<std::size_t>(strandGene.byteLength);
    }
    return true;
}

std::string DescribeDnaVersion(int version)
{
    if (const GameVersion* game = GameVersionRegistry::Instance().GetByNumber(version))
        return game->GetDisplayName();
    return "DNA version " + std::to_string(version);
}
