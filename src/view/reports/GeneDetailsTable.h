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
// position, ID, description and type; its other rows leave them empty.
struct GeneDetailRow
{
    std::string position;
    std::string geneId;
    std::string description;
    std::string geneType;
    std::string field;
    std::string value;
    bool operator==(const GeneDetailRow&) const = default;
};

// A snapshot of every field of every gene; rowGenes holds, per row, the unique ID of its gene, so
// the row finds its gene again after the genome has changed.
struct GeneDetailTable
{
    std::vector<GeneDetailRow> rows;
    std::vector<std::uint64_t> rowGenes;
};

inline constexpr std::size_t GeneDetailValueLimit = 200;

// The gene's name for the "Description" column.
using GeneDisplayName = std::function<std::string(const Gene&)>;
// Told the value and message at every step of the fill; false stops it.
using GeneDetailsProgress = std::function<bool(std::size_t value, const std::string& message)>;

// Progress is shown every count / 100 genes, at least every gene.
std::size_t GeneDetailsProgressStep(std::size_t geneCount);
// The first 200 characters and "..." when the text is longer.
std::string TruncateGeneDetailValue(std::string_view value);
// "Brain: Lobe"; "Unknown" for a type past the named ones.
std::string FormatGeneDetailType(const Gene& gene);
// Nothing when the progress callback stopped the fill. Without a display name, the type text
// stands in the "Description" column.
std::optional<GeneDetailTable> BuildGeneDetailTable(const Genome& genome, const GeneDisplayName& displayName,
                                                    const GeneDetailsProgress& progress);
