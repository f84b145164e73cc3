/*
 * Flattens a genome into rows of text, one row per field of each gene that lists fields. The build
 * makes two passes: the first adds up the field counts to reserve room, the second formats,
 * escapes and cuts the texts and appends them row by row. Appending copies a row's six texts back
 * to back into a shared block and notes only block, offset and lengths, from which reading a row
 * rebuilds its views. Those views point into the table and must not outlive it. The row records
 * and the gene IDs grow together, so one index serves both.
 */
#include "view/reports/GeneDetailsTable.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "analysis/FindingText.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

// Large enough that a table of a million rows needs few blocks, small enough that the last,
// partly filled one costs little.
constexpr std::size_t BlockSize = std::size_t{1} << 20;

// Where a value is cut: after its first 200 characters, or npos when it has no more. Counted in
// characters, as a cut inside a UTF-8 sequence would break the text.
std::size_t GeneDetailValueCut(std::string_view value)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        // UTF-8 continuation bytes have the form 10xxxxxx and belong to the character before them,
        // so "é" (C3 A9) counts once.
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80)
            continue;
        // Tested at the lead byte of the next character, so a text of exactly 200 characters runs
        // out of the loop uncut, and a longer one is cut just before its 201st.
        if (characters == GeneDetailValueLimit)
            return i;
        ++characters;
    }
    return std::string_view::npos;
}

constexpr std::string_view CutMark = "...";

} // namespace

void GeneDetailTable::Reserve(std::size_t count)
{
    rows.reserve(count);
    rowGenes.reserve(count);
}

// A block is at least BlockSize long, far beyond what a string keeps inside itself, so its text
// lives on the heap and stays put even when the vector of blocks grows. A row larger than
// BlockSize gets a block of its own size.
std::string& GeneDetailTable::BlockFor(std::size_t bytes)
{
    if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < bytes)
        blocks.emplace_back().reserve(std::max(BlockSize, bytes));
    return blocks.back();
}

void GeneDetailTable::Append(const GeneDetailRow& row, std::uint64_t geneUniqueId)
{
    const std::string_view texts[] = {row.position, row.geneId, row.description,
                                      row.geneType, row.field,  row.value};
    std::size_t bytes = 0;
    for (const std::string_view text : texts)
        bytes += text.size();
    // Must come before the cell record is made: it may start a new block, and the index and offset
    // below describe the block it returns, before any text goes in.
    std::string& block = BlockFor(bytes);
    Cells cells{static_cast<std::uint32_t>(blocks.size() - 1), static_cast<std::uint32_t>(block.size()), {}};
    for (std::size_t k = 0; k < std::size(texts); ++k)
    {
        block.append(texts[k]);
        cells.lengths[k] = static_cast<std::uint32_t>(texts[k].size());
    }
    rows.push_back(cells);
    rowGenes.push_back(geneUniqueId);
}

GeneDetailRow GeneDetailTable::Row(std::size_t row) const
{
    const Cells& cells = rows[row];
    // Only the start is stored; each text begins where the one before it ended. The order must
    // match the array in Append and the members of GeneDetailRow.
    const char* next = blocks[cells.block].data() + cells.offset;
    std::string_view texts[6];
    for (std::size_t k = 0; k < std::size(texts); ++k)
    {
        texts[k] = std::string_view(next, cells.lengths[k]);
        next += cells.lengths[k];
    }
    return {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
}

std::size_t GeneDetailsProgressStep(std::size_t geneCount)
{
    // Never 0, as the caller divides by it: 250 genes give 2, while 99 or none give 1.
    return geneCount / 100 == 0 ? 1 : geneCount / 100;
}

void TruncateGeneDetailValue(std::string& value)
{
    // A value of 250 ASCII characters becomes 203 bytes: 200 kept and the mark.
    if (const std::size_t cut = GeneDetailValueCut(value); cut != std::string::npos)
        value.replace(cut, std::string::npos, CutMark);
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
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    // The sum only sizes the reservation; the rows themselves come from the second pass.
    std::size_t expectedRows = 0;
    for (std::size_t j = 0; j < count; ++j)
        expectedRows += registry.CountFormattedFields(genome.GetGene(j));
    table.Reserve(expectedRows);
    // The escaped texts of one row, reused from row to row.
    std::string field;
    std::string value;
    for (std::size_t j = 0; j < count; ++j)
    {
        // The value passed is the index from 0, the message counts from 1. With 1000 genes the
        // step is 10, so the last call comes at 990, not at the end. A stop drops the rows
        // gathered so far.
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
        // Such a gene leaves no row at all, so the positions shown can have gaps.
        if (fields.empty())
            continue;
        const std::string position = std::to_string(j);
        const std::string id = std::to_string(gene->GetId());
        const std::string type = FormatGeneDetailType(*gene);
        const std::string description = displayName ? displayName(*gene) : type;
        for (std::size_t k = 0; k < fields.size(); ++k)
        {
            field.clear();
            AppendEscapedInvalidText(field, fields[k].first);
            value.clear();
            AppendEscapedInvalidText(value, fields[k].second);
            // Cut after escaping, so the limit counts the characters of the escaped text.
            TruncateGeneDetailValue(value);
            // The row merely views these strings; Append copies them before the next turn
            // overwrites the two buffers.
            GeneDetailRow row{{}, {}, {}, {}, field, value};
            if (k == 0)
            {
                row.position = position;
                row.geneId = id;
                row.description = description;
                row.geneType = type;
            }
            table.Append(row, gene->GetUniqueID());
        }
    }
    return table;
}
