/*
 * Keeps the rows of the gene list, that is, which genome positions pass the filter and in what
 * order, and serves their cell texts. Rebuild runs a filter pass over the genome, sorts the result
 * if a sort was chosen, and indexes it for lookups by position; NarrowFilter thins out the present
 * rows instead when that must give the same result. Two stamps of genome instance and change
 * counter steer this: one tells whether the rows are out of date, the other whether the cached
 * texts are. The rows don't follow a genome change or SetFilter by themselves, so Rebuild has to
 * come after either.
 */
#include "view/geneeditor/GeneListRows.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "analysis/GeneReferenceResolver.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "utils/Prefetch.h"
#include "view/geneeditor/GeneNames.h"
#include "view/geneeditor/TextCase.h"

GeneListRows::GeneListRows() = default;
GeneListRows::~GeneListRows() = default;

// Leaves the list empty until the next Rebuild. The filter and the chosen sort stay and apply to
// the new genome.
void GeneListRows::SetGenome(const Genome* shown)
{
    genome = shown;
    rows.clear();
    rowOfPosition.clear();
    // The pair of zeros is also what IsStale computes for no genome, so a list without a genome
    // counts as up to date.
    builtFrom = {0, 0};
    ValidateCaches();
}

void GeneListRows::SetFilter(const std::string& filterText)
{
    filter = FoldToLowerCase(filterText);
}

// Returns true when the rows already match the new text. On false the new filter is stored but the
// rows still show the old one, so the caller has to rebuild.
bool GeneListRows::NarrowFilter(const std::string& filterText)
{
    std::string narrower = FoldToLowerCase(filterText);
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    const int versionNumber = version ? version->GetVersionNumber() : 0;
    auto plainText = [&](const std::string& text)
    { return ParseGeneFilterQuery(text, versionNumber).kind == GeneFilterKind::PlainText; };
    // Any text holding "brai" also holds "bra", so a longer plain text can only remove rows, and
    // no hidden gene needs another look. This fails for keyed filters, whose values aren't plain
    // substrings, and for rows built from an earlier state of the genome, hence the other
    // conditions.
    const bool narrowing = genome && !rows.empty() && !IsStale() && !filter.empty() &&
                           narrower.size() > filter.size() && narrower.starts_with(filter) &&
                           plainText(filter) && plainText(narrower);
    filter = std::move(narrower);
    if (!narrowing)
        return false;
    ValidateCaches();
    // Erasing keeps the remaining rows in their order, so no new sort is needed. BeginFilterPass
    // isn't called, which lets the search texts of the last full pass serve again.
    std::erase_if(rows,
                  [&](std::size_t position)
                  {
                      const Gene* gene =
                          position < genome->GetGeneCount() ? genome->GetGene(position) : nullptr;
                      return !gene || !RowPassesFilter(*gene, position);
                  });
    EndFilterPass();
    IndexRows();
    return true;
}

void GeneListRows::IndexRows()
{
    // The table reaches just past the highest listed position, and gaps hold NoRow. The rows {7,
    // 2} give eight entries, with entry 7 set to row 0 and entry 2 to row 1.
    std::size_t end = 0;
    for (std::size_t position : rows)
        end = std::max(end, position + 1);
    rowOfPosition.assign(end, NoRow);
    for (std::size_t row = 0; row < rows.size(); ++row)
        rowOfPosition[rows[row]] = row;
}

// Has to run before any cached text is read or added. Cache keys describe a gene within one state
// of one genome, so after an edit the same key could stand for a different text.
void GeneListRows::ValidateCaches()
{
    const std::pair<std::uint64_t, std::uint64_t> current =
        genome ? std::make_pair(genome->GetInstanceNumber(), genome->GetChangeCounter())
               : std::make_pair(std::uint64_t{0}, std::uint64_t{0});
    if (current == cachedFrom)
        return;
    ClearCaches();
    cachedFrom = current;
}

void GeneListRows::ClearCaches()
{
    displayNames.clear();
    typeLabels.clear();
    searchTexts.clear();
    widthTexts.reset();
}

bool GeneListRows::IsStale() const
{
    const std::pair<std::uint64_t, std::uint64_t> current =
        genome ? std::make_pair(genome->GetInstanceNumber(), genome->GetChangeCounter())
               : std::make_pair(std::uint64_t{0}, std::uint64_t{0});
    return current != builtFrom;
}

// The reference points into the cache and lasts no longer than the next clearing, so a caller that
// changes the genome in between needs a copy.
const std::string& GeneListRows::GetDisplayName(const Gene& gene)
{
    ValidateCaches();
    const std::uint32_t key = GetGeneDisplayNameKey(gene);
    auto found = displayNames.find(key);
    if (found == displayNames.end())
        found = displayNames.emplace(key, FormatGeneDisplayName(&gene, genome)).first;
    return found->second;
}

const std::string& GeneListRows::GetTypeLabel(const Gene& gene)
{
    ValidateCaches();
    const std::uint32_t key = GetGeneTypeLabelKey(gene);
    auto found = typeLabels.find(key);
    if (found == typeLabels.end())
        found = typeLabels.emplace(key, FormatGeneTypeLabel(gene, true)).first;
    return found->second;
}

std::string GeneListRows::GetCellTextOfPosition(const Gene* gene, std::size_t position, int column)
{
    if (!gene)
        return {};
    if (column == GeneListColumn::Description)
        return GetDisplayName(*gene);
    if (column == GeneListColumn::Type)
        return GetTypeLabel(*gene);
    // The empty name and label are never shown, since the two columns that use them were answered
    // above from the caches.
    return FormatGeneCellText(gene, position, column, {}, {});
}

std::string GeneListRows::GetCellText(std::size_t row, int column)
{
    if (!genome || row >= rows.size())
        return {};
    const std::size_t position = rows[row];
    // After genes were deleted, and until the next Rebuild, rows can name positions the genome no
    // longer has. Such a row shows empty cells.
    if (position >= genome->GetGeneCount())
        return {};
    return GetCellTextOfPosition(genome->GetGene(position), position, column);
}

std::optional<std::size_t> GeneListRows::FindRowOfPosition(std::size_t position) const
{
    // Two cases mean "not listed": a position beyond the table, and one inside it that the filter
    // left out.
    if (position >= rowOfPosition.size() || rowOfPosition[position] == NoRow)
        return std::nullopt;
    return rowOfPosition[position];
}

void GeneListRows::BeginFilterPass()
{
    queryParsed = false;
    resolver.reset();
    matcher.reset();
    // Search texts are dropped at the start of a full pass rather than at its end, so that
    // NarrowFilter can reuse them in between.
    searchTexts.clear();
}

void GeneListRows::EndFilterPass()
{
    // The resolver may not outlive a genome change; the next pass builds its own.
    matcher.reset();
    // The matcher holds a reference to the resolver, so it is released first.
    resolver.reset();
    queryParsed = false;
}

// The caller frames the rows with a pass: the first call parses the filter and builds the resolver
// and matcher, later calls share them, and EndFilterPass drops them.
bool GeneListRows::RowPassesFilter(const Gene& gene, std::size_t position)
{
    if (filter.empty())
        return true;
    // Comparing the text as well makes a changed filter parse again even if no pass was ended in
    // between.
    if (!queryParsed || parsedText != filter)
    {
        const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
        query = ParseGeneFilterQuery(filter, version ? version->GetVersionNumber() : 0);
        parsedText = filter;
        queryParsed = true;
        resolver = std::make_unique<GeneReferenceResolver>(genome);
        PrepareGeneFilterQuery(query, genome, *resolver);
        matcher = std::make_unique<GeneFilterMatcher>(
            genome, *resolver, [this](const Gene& named) { return GetDisplayName(named); });
    }
    if (query.kind != GeneFilterKind::PlainText)
        return matcher->Matches(gene, query);

    ValidateCaches();
    // Sizing for the whole genome at the first gene saves growing the vector again and again. The
    // reference taken below stays valid for this call, because nothing resizes the vector after
    // this point.
    if (searchTexts.size() <= position)
        searchTexts.resize(genome ? std::max(genome->GetGeneCount(), position + 1) : position + 1);
    std::string& texts = searchTexts[position];
    // Empty means not yet built; a finished entry always holds at least its separators and the ID.
    if (texts.empty())
    {
        // Formatted here rather than through the name caches: a filter pass reads every gene once,
        // and the list shows only a screenful of them.
        const int value = gene.GetId();
        // The ID is written as in its column: 37 gives '0', '0', '3', '7'. The closing zero byte
        // is appended with it and serves as the separator to the next field.
        const char id[] = {'0', static_cast<char>('0' + value / 100),
                           static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10),
                           '\0'};
        // The zero byte after each field stops a match from running across two of them. A name
        // ending in "ab" before a label starting with "cd" isn't found by "abcd".
        const auto add = [&texts](const std::string& text)
        {
            texts += text;
            texts += '\0';
        };
        add(FoldToLowerCase(FormatGeneDisplayName(&gene, genome)));
        add(FoldToLowerCase(FormatGeneTypeLabel(gene, true)));
        texts.append(id, sizeof id);
        add(FoldToLowerCase(GetGeneSwitchOnText(gene)));
        add(FoldToLowerCase(FormatGeneSexLetter(gene)));
        // The position goes in without leading zeros, so "12" finds position 12 and also 112.
        add(std::to_string(position));
    }
    return texts.find(filter) != std::string::npos;
}

// Gives the positions in genome order, leaving out null genes. SortPositions relies on both: it
// dereferences each gene unchecked, and ties are cheapest to order when positions already rise.
std::vector<std::size_t> GeneListRows::ListFilteredPositions()
{
    std::vector<std::size_t> positions;
    if (!genome)
        return positions;
    BeginFilterPass();
    positions.reserve(genome->GetGeneCount());
    for (std::size_t position = 0; position < genome->GetGeneCount(); ++position)
    {
        // The gene some steps ahead is requested early so that it may be in the cache when its
        // turn comes. The bound keeps GetGene from being asked for a position past the end.
        if (position + PrefetchDistance < genome->GetGeneCount())
            Prefetch(genome->GetGene(position + PrefetchDistance));
        const Gene* gene = genome->GetGene(position);
        if (gene && RowPassesFilter(*gene, position))
            positions.push_back(position);
    }
    EndFilterPass();
    return positions;
}

void GeneListRows::Rebuild()
{
    ValidateCaches();
    std::vector<std::size_t> positions = ListFilteredPositions();
    rows = sorted && genome ? SortPositions(positions) : std::move(positions);
    IndexRows();
    // The stamp is taken from the genome the rows were just read from, and from here on IsStale
    // reports false until the genome changes.
    builtFrom = genome ? std::make_pair(genome->GetInstanceNumber(), genome->GetChangeCounter())
                       : std::make_pair(std::uint64_t{0}, std::uint64_t{0});
}

std::vector<std::size_t> GeneListRows::SortPositions(const std::vector<std::size_t>& positions)
{
    // The genes are read in one tight pass, so that their loads overlap, and one key is formatted
    // per class of genes alike in the column rather than one per row.
    std::vector<std::uint64_t> classes(positions.size());
    for (std::size_t row = 0; row < positions.size(); ++row)
    {
        if (row + PrefetchDistance < positions.size())
            Prefetch(genome->GetGene(positions[row + PrefetchDistance]));
        classes[row] = GetGeneSortKeyClass(*genome->GetGene(positions[row]), positions[row], sortColumn);
    }
    // Every listed position is a class of its own.
    const bool byPosition = sortColumn == GeneListColumn::Position;
    std::unordered_map<std::uint64_t, std::uint32_t> keyOfClass;
    std::vector<std::string> keys;
    std::vector<std::pair<std::uint32_t, std::size_t>> keyOfPosition;
    keyOfPosition.reserve(positions.size());
    const bool named = sortColumn == GeneListColumn::Description;
    const bool labelled = sortColumn == GeneListColumn::Type;
    static const std::string none;
    for (std::size_t row = 0; row < positions.size(); ++row)
    {
        const auto next = static_cast<std::uint32_t>(keys.size());
        // The classes 5, 9, 5 give the key indexes 0, 1, 0. For the third row next is 2, but the
        // map returns the 0 stored earlier, so the test below fails and no further key is
        // formatted.
        const std::uint32_t key =
            byPosition ? next : keyOfClass.try_emplace(classes[row], next).first->second;
        if (key == next)
        {
            const Gene& gene = *genome->GetGene(positions[row]);
            keys.push_back(MakeGeneSortKey(gene, positions[row], sortColumn,
                                           named ? GetDisplayName(gene) : none,
                                           labelled ? GetTypeLabel(gene) : none));
        }
        keyOfPosition.emplace_back(key, positions[row]);
    }
    return SortPositionsByKeys(keys, std::move(keyOfPosition), sortAscending);
}

void GeneListRows::Sort(int column, bool ascending)
{
    sortColumn = column;
    sortAscending = ascending;
    // Stays set, so every later Rebuild sorts by this column and direction again.
    sorted = true;
    Rebuild();
}

// Covers all genes of the genome, listed or not, so the texts don't depend on the filter. Only
// columns 1 to 7 and the type column are filled; the entries for position and description stay
// empty.
const GeneListRows::ColumnWidthTexts& GeneListRows::CollectColumnWidthTexts()
{
    ValidateCaches();
    if (widthTexts)
        return *widthTexts;
    ColumnWidthTexts& texts = widthTexts.emplace();
    if (!genome)
        return texts;
    ++widthTextsCollections;
    const std::size_t count = genome->GetGeneCount();
    // Per column 1 to 7 which values deciding its text (each below 65,536) were met: one text each.
    std::array<std::vector<bool>, GeneListColumn::Degree + 1> seen;
    seen.fill(std::vector<bool>(256 * 256));
    // Two filters in a row: the number spares looking up a label for a gene like an earlier one,
    // and the set of strings catches different numbers that lead to the same label.
    std::unordered_set<std::uint32_t> labelKeys;
    std::set<std::string> labels;
    for (std::size_t position = 0; position < count; ++position)
    {
        if (position + PrefetchDistance < count)
            Prefetch(genome->GetGene(position + PrefetchDistance));
        const Gene* gene = genome->GetGene(position);
        if (!gene)
            continue;
        // Indexed by column, with an unused 0 for the position. Sex and M/D/C both depend on the
        // flags alone. The degree text depends on degree and flags together, so they are packed
        // into one number: degree 12 with flags 5 gives 12 + 256 * 5 = 1292.
        const int values[] = {0,
                              gene->GetGeneration(),
                              gene->GetId(),
                              gene->GetVariant(),
                              gene->GetSwitchOn(),
                              gene->GetFlags(),
                              gene->GetFlags(),
                              gene->GetMutabilityDegree() + 256 * gene->GetFlags()};
        for (int column = GeneListColumn::Generation; column <= GeneListColumn::Degree; ++column)
        {
            // For a vector of bool, auto yields a proxy for the stored bit and not a copy, so the
            // assignment below marks the value as seen in the table itself.
            auto known = seen[static_cast<std::size_t>(column)][static_cast<std::size_t>(values[column])];
            if (!known)
            {
                known = true;
                texts[static_cast<std::size_t>(column)].push_back(
                    FormatGeneCellText(gene, position, column, {}, {}));
            }
        }
        // Genes alike in their label share one; of the rest, only labels not seen count.
        if (labelKeys.insert(GetGeneTypeLabelKey(*gene)).second && labels.insert(GetTypeLabel(*gene)).second)
            texts[GeneListColumn::Type].push_back(GetTypeLabel(*gene));
    }
    return texts;
}
