#pragma once

// What the comparison window and its two views show, worked out without the toolkit: cell texts,
// descriptions, sort order, the details tree and its copied text, column tables and fitting.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/GenomeComparison.h"

// The captions of a difference's gene in each compared genome, and the one shown for both.
struct ComparisonCaptions
{
    std::string left;
    std::string right;
    std::string combined;
};
ComparisonCaptions GetCaptionTexts(const ComparisonResult& result, const GeneDifference& difference);

// "Left: 10 genes | Right: 12 genes | Added: 2 | ..." and "74.2% similar".
std::string FormatComparisonStatus(const ComparisonResult& result);
std::string FormatSimilarity(const ComparisonResult& result);

// The labels of the two open commands for the "UI/GeneCompareOpenMode" setting.
std::pair<std::string, std::string> OpenCommandLabels(long openMode);

// Column tables of both views: title, settings key, shown by default, widths in DIPs.
struct ComparisonColumn
{
    const char* title;
    const char* key;
    bool shownByDefault;
    int width;
    // 0 for a column that fitting leaves alone.
    int baseWidth;
};
inline constexpr std::size_t DetailsColumnCount = 11;
inline constexpr std::size_t SummaryColumnCount = 9;
const std::array<ComparisonColumn, DetailsColumnCount>& DetailsColumns();
const std::array<ComparisonColumn, SummaryColumnCount>& SummaryColumns();
// When no column would be shown, the defaults (summary) or all of them (details) are.
std::vector<bool> SettleDetailsColumnVisibility(std::vector<bool> shown);
std::vector<bool> SettleSummaryColumnVisibility(std::vector<bool> shown);

// --- Details view ---------------------------------------------------------------------------

using DetailsRow = std::array<std::string, DetailsColumnCount>;
// The first 100 characters and "..." for a longer UTF-8 text.
std::string ShortenValueText(const std::string& text);
std::int32_t DetailsRowCount(const GeneDifference& difference);
std::vector<DetailsRow> BuildDetailsRows(const GeneDifference& difference,
                                         const ComparisonCaptions& captions);
// The index of the difference whose rows hold the row; -1 for none.
std::int32_t FindDifferenceOfDetailsRow(const std::vector<GeneDifference>& shown, std::int32_t row);
// Widths of the shown flexible columns (every other column keeps its width, given as -1) for a
// table of the given client width; widths and sizes already in pixels.
std::vector<int> FitDetailsColumnWidths(const std::vector<bool>& shown, const std::vector<int>& presentWidths,
                                        int clientWidth, double pixelsPerDip);

// --- Summary view ---------------------------------------------------------------------------

// "Order changed", "1 field changed (Locus)", "5 fields changed" ...
std::string DescribeDifferenceStatus(const GeneDifference& difference);
std::string SummaryCellText(const GeneDifference& difference, std::size_t column,
                            const ComparisonCaptions& captions);
// Negative when a sorts before b ascending.
int CompareSummaryRows(const GeneDifference& a, const GeneDifference& b, std::size_t column,
                       const ComparisonCaptions& captionsA, const ComparisonCaptions& captionsB);

// --- Details tree ---------------------------------------------------------------------------

struct DetailsTreeNode
{
    std::string text;
    bool bold = false;
    bool expanded = false;
    std::vector<DetailsTreeNode> children;
};
// The top-level nodes ("Gene Information", "Fields", "Field Changes") for a difference.
std::vector<DetailsTreeNode> BuildDetailsTree(const ComparisonResult& result,
                                              const GeneDifference& difference, bool showAllFields);
// Two spaces a level, every line ended with "\n".
std::string FormatDetailsTreeText(const std::vector<DetailsTreeNode>& nodes);
// Each differing character of a between square brackets, a missing one as a space.
std::string MarkDifferingCharacters(const std::string& a, const std::string& b);
