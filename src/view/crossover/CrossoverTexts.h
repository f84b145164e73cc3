#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "view/crossover/CrossoverSide.h"

// The words the crossover window, its lists and its diagram say about an analysis. Each function
// reads its arguments only; positions and indices must belong to the analysis and labels given.

using SideLabels = std::array<std::vector<GeneLabel>, 2>;

// "#<scan number>", or "(bytes before the first gene)" for a gene the game's scan misses.
std::string FormatGenePosition(const Crossover::Strand& strand, std::size_t position);
// "<type name>, ID <n>", or "ID <n>" for bytes without a type.
std::string FormatGeneKey(const Crossover::Analysis& analysis, const SideLabels& labels, int side,
                          std::size_t position);
// "skips 2 genes and gets 1 extra copy"; never called with an empty effect.
std::string DescribeCrossoverEffect(const Crossover::Effect& effect);
std::string FormatCrossoverEffectCell(const Crossover::Analysis& analysis, const Crossover::Match& match,
                                      int side);
std::string FormatShareTwoDecimals(std::int32_t count, std::int32_t total);
std::string DescribeStrandGene(const Crossover::Analysis& analysis, const SideLabels& labels, int side,
                               std::size_t position);
std::string DescribeCrossoverPoint(const Crossover::Analysis& analysis, const SideLabels& labels,
                                   std::size_t matchIndex);
// Four or five paragraphs; the window shows the first bold.
std::vector<std::string> ExplainCrossoverAtMatch(const Crossover::Analysis& analysis,
                                                 const SideLabels& labels, std::size_t matchIndex);
std::vector<std::string> GeneOrderColumnTitles();
std::vector<std::string> CrossoverEffectColumnTitles();
std::string FormatExtraCopiesCell(std::int32_t copies);
std::string GeneMenuItemLabel(bool partner, bool show);

struct CrossoverSummaryTexts
{
    std::string headline;
    std::string explanation;
    std::string details;
};

std::string FormatShareOneDecimal(std::int32_t count, std::int32_t total);
// "10,000" with the given separator between groups of three digits.
std::string GroupThousands(std::int32_t number, std::string_view separator);
// The simulation count is grouped with the interface's thousands separator, empty for none.
CrossoverSummaryTexts DescribeCrossoverSummary(const Crossover::Analysis& analysis,
                                               const Crossover::OffspringStatistics& statistics,
                                               Crossover::SimulationOptions options,
                                               std::string_view thousandsSeparator);
// Empty when the offspring has no segments.
std::string DescribeOffspring(const Crossover::Analysis& analysis, const Crossover::Offspring& offspring,
                              Crossover::SimulationOptions options);
std::string DescribeOffspringCrossover(const Crossover::Analysis& analysis,
                                       const Crossover::CrossoverEvent& event);
std::string DescribeOffspringGene(const Crossover::Analysis& analysis, const SideLabels& labels,
                                  std::size_t bandIndex, int side, std::size_t position, bool extraCopy);
std::string FormatWindowSourceLabel(std::int32_t windowNumber, const std::string& genomeName);
std::string FormatWindowClosedMessage(std::int32_t windowNumber);
std::string FormatGameMismatchMessage(const std::string& thisGame, const std::string& partnerGame);
std::string FormatCannotReadMessage(const std::string& sourceName, const std::string& reason);
std::string FormatNoLongerContainsMessage(const std::string& sourceName, const std::string& innerName);
