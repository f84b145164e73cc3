#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Gene;
class Genome;

// One row of the all gene details table, UTF-8 texts. The first row of a gene carries its
// position, ID, description and type; its other rows leave them empty. A row read from a table
// views the table's texts.
struct GeneDetailRow
{
    std::string_view position;
    std::string_view geneId;
    std::string_view description;
    std::string_view geneType;
    std::string_view field;
    std::string_view value;
    bool operator==(const GeneDetailRow&) const = default;
};

// A snapshot of every field of every gene: the rows, and per row the unique ID of its gene, so
// the row finds its gene again after the genome has changed. A genome of 100,000 genes has 1.6
// million rows, so their texts are kept one after another in large blocks, which never move,
// rather than as six strings a row.
class GeneDetailTable
{
public:
    void Reserve(std::size_t rows);
    // Copies the row's texts.
    void Append(const GeneDetailRow& row, std::uint64_t geneUniqueId);

    std::size_t RowCount() const { return rows.size(); }
    GeneDetailRow Row(std::size_t row) const;
    std::uint64_t RowGene(std::size_t row) const { return rowGenes[row]; }

private:
    struct Cells
    {
        std::uint32_t block;
        std::uint32_t offset;
        // The lengths of the six texts, which follow one another from the offset on.
        std::uint32_t lengths[6];
    };

    // The block the next texts of this many bytes go into, started when the last one is full.
    std::string& BlockFor(std::size_t bytes);

    // Each block is filled only up to the room it was made with, so the texts in it never move.
    std::vector<std::string> blocks;
    std::vector<Cells> rows;
    std::vector<std::uint64_t> rowGenes;
};

inline constexpr std::size_t GeneDetailValueLimit = 200;

// The gene's name for the "Description" column.
using GeneDisplayName = std::function<std::string(const Gene&)>;
// Told the value and message at every step of the fill; false stops it.
using GeneDetailsProgress = std::function<bool(std::size_t value, const std::string& message)>;

// Progress is shown every count / 100 genes, at least every gene.
std::size_t GeneDetailsProgressStep(std::size_t geneCount);
// Keeps the first 200 characters and adds "..." when the text is longer.
void TruncateGeneDetailValue(std::string& value);
// "Brain: Lobe"; "Unknown" for a type past the named ones.
std::string FormatGeneDetailType(const Gene& gene);
// Nothing when the progress callback stopped the fill. Without a display name, the type text
// stands in the "Description" column.
std::optional<GeneDetailTable> BuildGeneDetailTable(const Genome& genome, const GeneDisplayName& displayName,
                                                    const GeneDetailsProgress& progress);
