/*
 * Copies genes either to the gene clipboard or, as readable text, to the system clipboard. Both
 * copy functions do nothing without a genome or positions, and the text variant leaves the
 * formatting to a function that can be used alone.
 */
#include "view/geneeditor/GeneCopying.h"

#include <cstdint>

#include "analysis/FindingText.h"
#include "io/GeneClipboard.h"
#include "model/Gene.h"
#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "registry/GeneDetails.h"
#include "view/geneeditor/GeneNames.h"

void CopyGenes(const Genome* genome, const std::vector<std::size_t>& positions, bool asCut)
{
    if (!genome || positions.empty())
        return;
    // The range constructor converts each position to the 64-bit type the clipboard call takes.
    CopyGenesToClipboard(std::vector<std::uint64_t>(positions.begin(), positions.end()), genome, asCut);
}

std::string FormatGenesAsText(const Genome& genome, const std::vector<std::size_t>& positions)
{
    static const std::string Separator = "\n" + std::string(60, '-') + "\n\n";
    std::string text;
    bool first = true;
    for (const std::size_t position : positions)
    {
        // A position past the end, or one without a gene, is skipped.
        const Gene* gene = position < genome.GetGeneCount() ? genome.GetGene(position) : nullptr;
        if (!gene)
            continue;
        if (!first)
            text += Separator;
        // Cleared only once a gene is accepted, so skipped positions never leave a leading
        // separator.
        first = false;
        // The context supplies what depends on the gene's place in the genome: its position and
        // its display name.
        const GeneTextContext context{&genome, static_cast<std::int32_t>(position),
                                      FormatGeneDisplayName(gene, &genome), GetGeneTypeCategoryName(gene)};
        // DNA bytes that are no UTF-8 (a lobe ID holding 0xE9) would leave the clipboard empty.
        text += EscapeInvalidLines(GetDetailsText(*gene, &context));
    }
    return text;
}

void CopyGenesAsText(const Genome* genome, const std::vector<std::size_t>& positions)
{
    if (!genome || positions.empty())
        return;
    PutTextOnSystemClipboard(FormatGenesAsText(*genome, positions));
}
