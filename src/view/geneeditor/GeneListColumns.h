#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Gene;
class Genome;

// The ten columns of the gene list: what each cell shows and by what each column sorts. All
// texts are UTF-8; the display name and type label are passed in so that callers can cache them.
namespace GeneListColumn
{
enum : int
{
    Position = 0,
    Generation,
    Id,
    Variant,
    SwitchOn,
    Sex,
    Flags,
    Degree,
    Description,
    Type,
    Count
};
} // namespace GeneListColumn

extern const std::array<std::string_view, GeneListColumn::Count> GeneListColumnHeaders;

// "M", "F" or "-" (no sex bit, or both).
std::string FormatGeneSexLetter(const Gene& gene);
// "MDC" with "-" for each flag not set.
std::string FormatGeneFlagLetters(const Gene& gene);
// The degree, or "-" for a gene that cannot mutate; in parentheses for a carried gene after DNA1.
std::string FormatGeneDegreeText(const Gene& gene);

// The cell text of one column; columns 8 and 9 take the display name and the type label given.
// Empty for a null gene or a column outside the list.
std::string FormatGeneCellText(const Gene* gene, std::size_t position, int column,
                               const std::string& displayName, const std::string& typeLabel);

// One "#" text of each length the positions below the gene count take ("%04d"), every digit the
// one given: made of the font's widest digit, it is as wide as any position text of its length.
std::vector<std::string> FormatWidestPositionTexts(std::size_t geneCount, char digit);

// The hover text of a cell: the flags spelt out on "M/D/C", why the degree of a gene that cannot
// mutate does nothing on "Deg"; empty elsewhere.
std::string FormatGeneCellTooltip(const Gene& gene, int column);

// The text the column sorts by; compared byte by byte, equal keys by position.
std::string MakeGeneSortKey(const Gene& gene, std::size_t position, int column,
                            const std::string& displayName, const std::string& typeLabel);

// A number that decides the gene's sort key in the column: genes of one genome with equal numbers
// have equal keys, so a sort formats one key per number.
std::uint64_t GetGeneSortKeyClass(const Gene& gene, std::size_t position, int column);

// The rows in sorted order: keys holds sort keys, keyOfPosition each listed position with the
// index of its key; ordered by key, equal keys by position; descending is the exact reverse of
// ascending.
std::vector<std::size_t> SortPositionsByKeys(const std::vector<std::string>& keys,
                                             std::vector<std::pair<std::uint32_t, std::size_t>> keyOfPosition,
                                             bool ascending);

// The offset each gene really moves by under a relative move, clamped as the move command clamps
// it; nothing when no gene would move, so that such a move records no edit.
std::optional<std::int32_t> ComputeEffectiveMoveOffset(const Genome* genome,
                                                       const std::vector<std::size_t>& positions,
                                                       std::int32_t offset);
// Whether gathering the positions into one block before the insertion point (as an absolute move
// does, never in front of a leading Genus gene) changes the order of the genes.
bool BlockMoveChangesOrder(const Genome* genome, const std::vector<std::size_t>& positions,
                           std::size_t insertionPoint);
// The insertion point that leaves the gene now at current standing at wanted afterwards; nothing
// when it stands there already.
std::optional<std::size_t> ComputeInsertionPointFor(std::size_t current, std::size_t wanted);
