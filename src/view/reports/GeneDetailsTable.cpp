#include "view/reports/GeneDetailsTable.h"

#include <exception>

#include "analysis/FindingText.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"

std::size_t GeneDetailsProgressStep(std::size_t geneCount)
{
    return geneCount / 100 == 0 ? 1 : geneCount / 100;
}

std::string TruncateGeneDetailValue(std::string_view value)
{
    // Counted in characters: a cut inside a UTF-8 sequence would break the text.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80)
            continue;
        if (characters == GeneDetailValueLimit)
            return std::string(value.substr(0, i)) + "...";
        ++characters;
    }
    return std::string(value);
}

std::string FormatGeneDetailType(const Gene& gene)
{
    return std::string(GetGeneCategoryName(gene.GetType())) + ": " + gene.GetShortTypeName();
}

std::optional<GeneDetailTable> BuildGeneDetailTable(const Genome& genome, const GeneDisplayName& displayName,
                                                    const GeneDetailsProgress& progress)
{
    GeneDetailTable table;
    const std::size_t count = genome.GetGeneCount();
    const std::size_t step = GeneDetailsProgressStep(count);
    // Grown at once to about the rows it will hold: growing 800,000 rows of six texts step by step
    // copies them over and over.
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    std::size_t expectedRows = 0;
    for (std::size_t j = 0; j < count; ++j)
        expectedRows += registry.CountFormattedFields(genome.GetGene(j));
    table.rows.reserve(expectedRows);
    table.rowGenes.reserve(expectedRows);
    for (std::size_t j = 0; j < count; ++j)
    {
        if (j % step == 0 && progress &&
            !progress(j, "Processing gene " + std::to_string(j + 1) + " of " + std::to_string(count)))
            return std::nullopt;
        const Gene* gene = genome.GetGene(j);
        if (!gene)
            continue;
        std::vector<std::pair<std::string, std::string>> fields;
        try
        {
            fields = GetFormattedFields(*gene);
        }
        catch (const std::exception&)
        {
            // A gene that cannot list its fields is left out; the others still show.
            fields.clear();
        }
        if (fields.empty())
            continue;
        const std::string type = FormatGeneDetailType(*gene);
        for (std::size_t k = 0; k < fields.size(); ++k)
        {
            GeneDetailRow row;
            if (k == 0)
            {
                row.position = std::to_string(j);
                row.geneId = std::to_string(gene->GetId());
                row.description = displayName ? displayName(*gene) : type;
                row.geneType = type;
            }
            row.field = EscapeInvalidText(fields[k].first);
            row.value = TruncateGeneDetailValue(EscapeInvalidText(fields[k].second));
            table.rows.push_back(std::move(row));
            table.rowGenes.push_back(gene->GetUniqueID());
        }
    }
    return table;
}
