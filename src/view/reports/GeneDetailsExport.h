#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "utils/HtmlText.h"
#include "view/reports/GeneDetailsTable.h"

// The exports of the all gene details table. Every text is UTF-8 with LF line ends; the gene
// count is the genome's at the time of the export, the rows the table's snapshot.

// The name after the last folder separator; empty for a genome never saved.
std::string GeneDetailsFileName(std::string_view path);
// The file name without its extension.
std::string GeneDetailsBaseName(std::string_view fileName);
// Quoted, with quotes doubled; a text that a spreadsheet would run as a formula gets a leading '.
std::string FormatCsvCell(std::string_view text);
// "%Y-%m-%d %H:%M:%S" in local time.
std::string FormatGeneDetailsTime(std::time_t time);

std::string FormatGeneDetailsHtml(const std::vector<GeneDetailRow>& rows, std::string_view fileName,
                                  std::size_t geneCount, std::string_view generatedAt);
std::string FormatGeneDetailsText(const std::vector<GeneDetailRow>& rows, std::string_view fileName,
                                  std::size_t geneCount);
std::string FormatGeneDetailsCsv(const std::vector<GeneDetailRow>& rows);
