#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/geneeditor/GeneFilterQuery.h"
#include "view/geneeditor/GeneListColumns.h"

class Gene;
class Genome;
class GeneReferenceResolver;

// The rows of the gene list without the window: which genome positions are listed under the
// filter in force and in which order, and the texts each row shows. Names and type labels are
// cached per kind of gene (genes alike in what a text is made from share it), every text until the
// genome's instance number or change counter moves, so a repaint costs map lookups.
class GeneListRows
{
public:
    GeneListRows();
    ~GeneListRows();
    GeneListRows(const GeneListRows&) = delete;
    GeneListRows& operator=(const GeneListRows&) = delete;

    void SetGenome(const Genome* shown);
    const Genome* GetGenome() const { return genome; }

    // The filter text as typed, already with its key; stored lower-cased.
    void SetFilter(const std::string& filterText);
    const std::string& GetFilter() const { return filter; }

    // Lists the positions that pass the filter, in genome order or by the sort column.
    void Rebuild();
    // Takes the filter; when it only lengthens a plain text filter in force and the rows are
    // current, keeps the listed rows that still match, in their order, and returns true. False
    // when the rows must be rebuilt.
    bool NarrowFilter(const std::string& filterText);
    // Sorts by the column from now on; a list once sorted stays sorted.
    void Sort(int column, bool ascending);
    bool IsSorted() const { return sorted; }
    int GetSortColumn() const { return sortColumn; }
    bool IsSortAscending() const { return sortAscending; }

    std::size_t GetRowCount() const { return rows.size(); }
    // The genome position a row shows.
    std::size_t GetPositionOfRow(std::size_t row) const { return rows[row]; }
    std::optional<std::size_t> FindRowOfPosition(std::size_t position) const;
    // Whether the rows were built from another genome or before its last change.
    bool IsStale() const;

    const std::string& GetDisplayName(const Gene& gene);
    const std::string& GetTypeLabel(const Gene& gene);
    // Empty for a row outside the list or a column outside 0 to 9.
    std::string GetCellText(std::size_t row, int column);
    std::string GetCellTextOfPosition(const Gene* gene, std::size_t position, int column);
    bool RowPassesFilter(const Gene& gene, std::size_t position);

    // The texts that decide each column's width: one text per distinct value of columns 1 to 7,
    // every distinct type label; the "#" texts follow from the gene count alone
    // (FormatWidestPositionTexts) and the descriptions are not measured. Cached like the names,
    // and dropped with any gene's texts.
    using ColumnWidthTexts = std::array<std::vector<std::string>, GeneListColumn::Count>;
    const ColumnWidthTexts& CollectColumnWidthTexts();
    // How many times the width texts were collected: texts measured at another count may differ.
    std::uint64_t GetWidthTextsCollections() const { return widthTextsCollections; }

    // Drops every cached name and text, as after a change of names or preferences.
    void ClearCaches();

private:
    void ValidateCaches();
    void IndexRows();
    void BeginFilterPass();
    void EndFilterPass();
    std::vector<std::size_t> ListFilteredPositions();
    std::vector<std::size_t> SortPositions(const std::vector<std::size_t>& positions);

    const Genome* genome = nullptr;
    std::string filter;
    std::vector<std::size_t> rows;
    // Per genome position its row, NoRow for a position not listed.
    static constexpr std::size_t NoRow = static_cast<std::size_t>(-1);
    std::vector<std::size_t> rowOfPosition;
    int sortColumn = 0;
    bool sortAscending = true;
    bool sorted = false;

    std::pair<std::uint64_t, std::uint64_t> builtFrom{0, 0};
    std::pair<std::uint64_t, std::uint64_t> cachedFrom{0, 0};
    // By GetGeneDisplayNameKey and GetGeneTypeLabelKey.
    std::unordered_map<std::uint32_t, std::string> displayNames;
    std::unordered_map<std::uint32_t, std::string> typeLabels;
    // Per position the texts a plain filter searches, lower case, each ended by a zero byte that no
    // filter holds, so no match spans two of them; empty until asked.
    std::vector<std::string> searchTexts;
    std::optional<ColumnWidthTexts> widthTexts;
    std::uint64_t widthTextsCollections = 0;

    // Alive for one filter pass: the parsed query and the one resolver of its references.
    bool queryParsed = false;
    std::string parsedText;
    GeneFilterQuery query;
    std::unique_ptr<GeneReferenceResolver> resolver;
    std::unique_ptr<GeneFilterMatcher> matcher;
};
