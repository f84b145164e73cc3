/*
 * Turns a gene into the text, hover text and sort key of each list column, sorts listed positions
 * by such keys, and works out whether and how far a move really shifts genes. A sort runs in three
 * steps: GetGeneSortKeyClass groups genes alike in the column, MakeGeneSortKey gives one key per
 * group, and SortPositionsByKeys orders the positions by those keys. Cell texts and sort keys are
 * separate because a cell is written for reading, while a key has to order correctly byte by byte.
 * Everything here works on its arguments alone and keeps no state between calls.
 */
#include "view/geneeditor/GeneListColumns.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "undo/GeneDropPlan.h"
#include "undo/commands/GeneCommand.h"
#include "view/geneeditor/GeneNames.h"
#include "view/geneeditor/TextCase.h"

const std::array<std::string_view, GeneListColumn::Count> GeneListColumnHeaders{
    "#", "Gen #", "G-ID", "Variant", "Switch On", "Sex", "M/D/C", "Deg", "Description", "Type"};

namespace
{
// The number in decimal, led by zeros up to the width; printf costs more than the rest of a row.
std::string FormatNumber(std::size_t width, unsigned long long value)
{
    // The largest 64-bit value has 20 digits, so to_chars has room for any input. It writes no
    // terminator, which is why the length comes from the returned pointer.
    char digits[24];
    const auto length =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    // With width 4, the value 37 becomes "00" followed by "37". A value longer than the width gets
    // no zeros and is never cut; testing the lengths first keeps the unsigned subtraction from
    // wrapping.
    std::string text(length < width ? width - length : 0, '0');
    text.append(digits, length);
    return text;
}

// The result may hold both bits at once. That combination equals neither case label in
// FormatGeneSexLetter, so it falls to the default there like a gene with no sex bit.
std::uint8_t SexBits(const Gene& gene)
{
    return gene.GetFlags() & (GeneFlags::MaleOnly | GeneFlags::FemaleOnly);
}

bool IsMutable(const Gene& gene)
{
    return (gene.GetFlags() & GeneFlags::Mutable) != 0;
}

} // namespace

std::string FormatGeneSexLetter(const Gene& gene)
{
    switch (SexBits(gene))
    {
    case GeneFlags::MaleOnly:
        return "M";
    case GeneFlags::FemaleOnly:
        return "F";
    default:
        return "-";
    }
}

std::string FormatGeneFlagLetters(const Gene& gene)
{
    const std::uint8_t flags = gene.GetFlags();
    std::string letters = "---";
    if (flags & GeneFlags::Mutable)
        letters[0] = 'M';
    if (flags & GeneFlags::Duplicable)
        letters[1] = 'D';
    if (flags & GeneFlags::Removable)
        letters[2] = 'C';
    return letters;
}

std::string FormatGeneDegreeText(const Gene& gene)
{
    std::string text = IsMutable(gene) ? std::to_string(gene.GetMutabilityDegree()) : "-";
    const GameVersion* version = gene.GetGameVersion();
    // A gene without a game version is treated like one of version 2 or later, so its carried
    // state is shown. A carried gene of degree 12 then reads "(12)", and one that can't mutate
    // reads "(-)".
    const bool showsCarried = !version || version->GetVersionNumber() >= 2;
    if (showsCarried && (gene.GetFlags() & GeneFlags::DoNotExpress))
        text = "(" + text + ")";
    return text;
}

std::vector<std::string> FormatWidestPositionTexts(std::size_t geneCount, char digit)
{
    std::vector<std::string> texts;
    // An empty genome leaves here because geneCount - 1 below would wrap to a huge number.
    if (geneCount == 0)
        return texts;
    // The last position has the longest text. With 12,000 genes it is "11999", so the loop gives
    // one text of four digits and one of five; below 10,001 genes the padding makes four the only
    // length.
    const std::size_t longest = FormatNumber(4, geneCount - 1).size();
    for (std::size_t length = 4; length <= longest; ++length)
        texts.emplace_back(length, digit);
    return texts;
}

std::string FormatGeneCellTooltip(const Gene& gene, int column)
{
    auto yesNo = [&](std::uint8_t flag) { return (gene.GetFlags() & flag) ? "Yes" : "No"; };
    if (column == GeneListColumn::Flags)
        return std::string("Can mutate: ") + yesNo(GeneFlags::Mutable) +
               "\nCan duplicate: " + yesNo(GeneFlags::Duplicable) +
               "\nCan be cut: " + yesNo(GeneFlags::Removable);
    // Only a gene that can't mutate gets the explanation. Its cell shows "-", so this is where the
    // stored degree can still be read.
    if (column == GeneListColumn::Degree && !IsMutable(gene))
        return "Degree " + std::to_string(gene.GetMutabilityDegree()) +
               " is unused because this gene can't mutate";
    return {};
}

std::string FormatGeneCellText(const Gene* gene, std::size_t position, int column,
                               const std::string& displayName, const std::string& typeLabel)
{
    if (!gene)
        return {};
    switch (column)
    {
    case GeneListColumn::Position:
        return FormatNumber(4, position);
    case GeneListColumn::Generation:
        return std::to_string(gene->GetGeneration());
    case GeneListColumn::Id:
        return FormatNumber(4, gene->GetId());
    case GeneListColumn::Variant:
        return std::to_string(gene->GetVariant());
    case GeneListColumn::SwitchOn:
        return GetGeneSwitchOnText(*gene);
    case GeneListColumn::Sex:
        return FormatGeneSexLetter(*gene);
    case GeneListColumn::Flags:
        return FormatGeneFlagLetters(*gene);
    case GeneListColumn::Degree:
        return FormatGeneDegreeText(*gene);
    case GeneListColumn::Description:
        return displayName;
    case GeneListColumn::Type:
        return typeLabel;
    default:
        return {};
    }
}

// Numbers are padded so that byte order agrees with numeric order: unpadded, "12" would sort
// before "9", but "009" sorts before "012". This holds as long as no value needs more digits than
// its width. Text columns are folded so that case doesn't split the order.
std::string MakeGeneSortKey(const Gene& gene, std::size_t position, int column,
                            const std::string& displayName, const std::string& typeLabel)
{
    switch (column)
    {
    case GeneListColumn::Generation:
        return FormatNumber(3, gene.GetGeneration());
    case GeneListColumn::Id:
        return FormatNumber(4, gene.GetId());
    case GeneListColumn::Variant:
        return FormatNumber(3, gene.GetVariant());
    case GeneListColumn::SwitchOn:
        return FoldToLowerCase(GetGeneSwitchOnText(gene));
    case GeneListColumn::Sex:
        return FoldToLowerCase(FormatGeneSexLetter(gene));
    case GeneListColumn::Flags:
        return FormatGeneFlagLetters(gene);
    case GeneListColumn::Degree:
        // The character "-" comes before the digits in byte order, so genes that can't mutate
        // stand ahead of degree 0 in an ascending sort. The parentheses of the cell text are left
        // out, since they would pull carried genes away from others of the same degree.
        return IsMutable(gene) ? FormatNumber(3, gene.GetMutabilityDegree()) : "-";
    case GeneListColumn::Description:
        return FoldToLowerCase(displayName);
    case GeneListColumn::Type:
        return FoldToLowerCase(typeLabel);
    default:
        // Position and any unknown column sort by position. Six digits keep the order numeric up
        // to position 999,999.
        return FormatNumber(6, position);
    }
}

namespace
{
// The first eight bytes, zero-padded, as a number that orders as the strings do wherever it differs.
std::uint64_t LeadingBytes(std::string_view key)
{
    std::uint64_t value = 0;
    // The first byte ends up highest, so "ab" becomes 0x6162 followed by six zero bytes. Without
    // the unsigned cast, a UTF-8 byte above 127 could be negative and spoil the bits already
    // gathered.
    for (std::size_t index = 0; index < 8; ++index)
        value = value << 8 | (index < key.size() ? static_cast<unsigned char>(key[index]) : 0u);
    return value;
}
} // namespace

std::uint64_t GetGeneSortKeyClass(const Gene& gene, std::size_t position, int column)
{
    switch (column)
    {
    case GeneListColumn::Generation:
        return gene.GetGeneration();
    case GeneListColumn::Id:
        return gene.GetId();
    case GeneListColumn::Variant:
        return gene.GetVariant();
    case GeneListColumn::SwitchOn:
        return gene.GetSwitchOn();
    case GeneListColumn::Sex:
        // Genes with both sex bits and genes with none get different numbers here but the same key
        // "-". Nothing is lost by that, as SortPositionsByKeys gives equal keys one rank.
        return SexBits(gene);
    case GeneListColumn::Flags:
        return gene.GetFlags() & (GeneFlags::Mutable | GeneFlags::Duplicable | GeneFlags::Removable);
    case GeneListColumn::Degree:
        // Adding 256 keeps a mutable gene of degree 0 (256) apart from a gene that can't mutate
        // (0), whose key is "-" whatever its stored degree.
        return IsMutable(gene) ? 256u + gene.GetMutabilityDegree() : 0u;
    case GeneListColumn::Description:
        return GetGeneDisplayNameKey(gene);
    case GeneListColumn::Type:
        return GetGeneTypeLabelKey(gene);
    default:
        return position;
    }
}

std::vector<std::size_t> SortPositionsByKeys(const std::vector<std::string>& keys,
                                             std::vector<std::pair<std::uint32_t, std::size_t>> keyOfPosition,
                                             bool ascending)
{
    // std::string order (unsigned bytes, a prefix first); ties fall to the position. At tens of
    // thousands of genes the key strings no longer fit the caches, so the keys sort mostly on their
    // leading bytes, equal keys share one rank, and the rows sort on their ranks.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    order.reserve(keys.size());
    for (std::size_t index = 0; index < keys.size(); ++index)
        order.emplace_back(LeadingBytes(keys[index]), static_cast<std::uint32_t>(index));
    std::sort(order.begin(), order.end(),
              [&keys](const auto& left, const auto& right)
              {
                  if (left.first != right.first)
                      return left.first < right.first;
                  // Equal leading bytes don't prove equal keys: "chemical a" and "chemical b"
                  // agree in their first eight, so the whole strings decide.
                  return keys[left.second] < keys[right.second];
              });
    std::vector<std::uint32_t> rank(keys.size());
    std::uint32_t ranks = 0;
    for (std::size_t sortedIndex = 0; sortedIndex < order.size(); ++sortedIndex)
    {
        // The rank rises only where the text changes, so the sorted keys "a", "a", "b" get the
        // ranks 0, 0 and 1. Duplicate strings in keys therefore don't split a tie.
        if (sortedIndex > 0 && keys[order[sortedIndex].second] != keys[order[sortedIndex - 1].second])
            ++ranks;
        rank[order[sortedIndex].second] = ranks;
    }
    // Rows go to the run of their rank in one counting pass; each run then sorts by position,
    // which costs nothing when the rows came in position order, as a listing gives them.
    std::vector<std::size_t> runStart(static_cast<std::size_t>(ranks) + 2, 0);
    // Counts go one slot past their rank, so that the running sum below turns them into start
    // offsets. Two rows of rank 0 and one of rank 1 give 0, 2, 1 and then 0, 2, 3: run 0 fills
    // places 0 and 1, run 1 fills place 2. The extra last slot is the end of the final run.
    for (const auto& entry : keyOfPosition)
        ++runStart[rank[entry.first] + 1];
    for (std::size_t run = 1; run < runStart.size(); ++run)
        runStart[run] += runStart[run - 1];
    std::vector<std::size_t> positions(keyOfPosition.size());
    // The write cursors are a copy, because runStart is needed unchanged afterwards to find the
    // bounds of each run.
    std::vector<std::size_t> next(runStart.begin(), runStart.end() - 1);
    for (const auto& entry : keyOfPosition)
        positions[next[rank[entry.first]]++] = entry.second;
    for (std::size_t run = 0; run + 1 < runStart.size(); ++run)
    {
        const auto first = positions.begin() + static_cast<std::ptrdiff_t>(runStart[run]);
        const auto last = positions.begin() + static_cast<std::ptrdiff_t>(runStart[run + 1]);
        if (!std::is_sorted(first, last))
            std::sort(first, last);
    }
    // Reversing the whole result also turns ties round, so equal keys stand by falling position in
    // a descending sort.
    if (!ascending)
        std::reverse(positions.begin(), positions.end());
    return positions;
}

std::optional<std::int32_t> ComputeEffectiveMoveOffset(const Genome* genome,
                                                       const std::vector<std::size_t>& positions,
                                                       std::int32_t offset)
{
    if (!genome)
        return std::nullopt;
    // The clamp of the move command itself: no gene passes either end or a leading Genus gene.
    const std::vector<std::size_t> movable = genome->ExcludeLeadingGenusGene(positions);
    if (movable.empty())
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(movable.begin(), movable.end());
    // With ten genes, a leading Genus gene and positions 3 and 5 chosen, an offset of -5 is cut to
    // 1 - 3 = -2 and an offset of 9 to 9 - 5 = 4. The arithmetic is signed and 64-bit, so that
    // these differences may go below zero.
    const std::int64_t top = StartsWithGenusGene(*genome) ? 1 : 0;
    const auto last = static_cast<std::int64_t>(genome->GetGeneCount()) - 1;
    std::int64_t clamped = 0;
    // The outer min and max with 0 stop the clamp from reversing the direction. If the highest
    // position were 12 in a genome of ten, 9 - 12 = -3 would otherwise turn a downward move into
    // an upward one; it becomes 0 and no move is reported.
    if (offset < 0)
        clamped = std::min<std::int64_t>(
            0, std::max<std::int64_t>(offset, top - static_cast<std::int64_t>(*lowest)));
    else if (offset > 0)
        clamped = std::max<std::int64_t>(
            0, std::min<std::int64_t>(offset, last - static_cast<std::int64_t>(*highest)));
    if (clamped == 0)
        return std::nullopt;
    // The clamped value lies between 0 and the given offset, so it fits the narrower type again.
    return static_cast<std::int32_t>(clamped);
}

bool BlockMoveChangesOrder(const Genome* genome, const std::vector<std::size_t>& positions,
                           std::size_t insertionPoint)
{
    if (!genome)
        return false;
    std::vector<std::size_t> movable;
    // Positions past the end are dropped first, so a selection made up only of such positions
    // counts as no change.
    for (std::size_t position : genome->ExcludeLeadingGenusGene(positions))
        if (position < genome->GetGeneCount())
            movable.push_back(position);
    if (movable.empty())
        return false;
    const std::size_t floor = StartsWithGenusGene(*genome) ? 1 : 0;
    // The insertion point may equal the gene count, which means after the last gene. A point of 0
    // becomes 1 when a Genus gene leads.
    const std::size_t target = std::min(std::max(insertionPoint, floor), genome->GetGeneCount());
    return !BlockLandsInPlace(std::move(movable), target);
}

std::optional<std::size_t> ComputeInsertionPointFor(std::size_t current, std::size_t wanted)
{
    if (current == wanted)
        return std::nullopt;
    // Insertion points are counted before the gene is taken out. Moving from 2 to 5 needs point 6,
    // because removal shifts the genes behind it down by one; moving from 5 to 2 needs point 2, as
    // nothing in front of it shifts.
    return current > wanted ? wanted : wanted + 1;
}
