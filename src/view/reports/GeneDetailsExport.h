#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "utils/HtmlText.h"
#include "view/reports/GeneDetailsTable.h"

// The exports of the all gene details table. Every text is UTF-8 with LF line ends; the gene
// count is the genome's at the time of the export, the rows the table's snapshot. A table of a
// large genome makes an export of a hundred megabytes, so each is handed to its sink a piece at a
// time as it is written, never built whole.

// Takes the next piece of an export; false when it could not, which ends the export.
using GeneDetailsSink = std::function<bool(std::string_view)>;

// The name after the last folder separator; empty for a genome never saved.
std::string GeneDetailsFileName(std::string_view path);
// The file name without its extension.
std::string GeneDetailsBaseName(std::string_view fileName);
// Quoted, with quotes doubled; a text that a spreadsheet would run as a formula gets a leading '.
std::string FormatCsvCell(std::string_view text);
// "%Y-%m-%d %H:%M:%S" in local time.
std::string FormatGeneDetailsTime(std::time_t time);

// Each writes its format to the sink; false when the sink refused a piece. The HTML footer links
// to the home page, or names the program without a link when the page is empty.
bool WriteGeneDetailsHtml(const GeneDetailTable& table, std::string_view fileName, std::size_t geneCount,
                          std::string_view generatedAt, std::string_view homePage,
                          const GeneDetailsSink& sink);
bool WriteGeneDetailsText(const GeneDetailTable& table, std::string_view fileName, std::size_t geneCount,
                          const GeneDetailsSink& sink);
bool WriteGeneDetailsCsv(const GeneDetailTable& table, const GeneDetailsSink& sink);
