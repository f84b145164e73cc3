#include "view/reports/GeneDetailsExport.h"

#include <array>
#include <charconv>

#include "utils/BuildSettings.h"

namespace
{

std::string_view TrimRight(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool IsHeadingRow(const GeneDetailRow& row)
{
    return !TrimRight(row.position).empty();
}

bool IsBlankRow(const GeneDetailRow& row)
{
    return row.position.empty() && row.field.empty() && row.value.empty();
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool IsNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [parsed, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && parsed == end;
}

constexpr std::string_view HtmlRules[] = {
    "body { font-family: Arial, sans-serif; margin: 20px; }",
    "h1 { color: #333; }",
    "table { border-collapse: collapse; width: 100%; margin-top: 20px; }",
    "th { background-color: #f2f2f2; text-align: left; padding: 8px; border: 1px solid #ddd; }",
    "td { padding: 8px; border: 1px solid #ddd; }",
    "tr:nth-child(even) { background-color: #f9f9f9; }",
    ".gene-header { font-weight: bold; }",
    ".separator { background-color: #f0f0f0; text-align: center; }",
    ".footer { text-align: center; color: #999; font-size: 0.75em; margin-top: 30px; padding: 15px; "
    "border-top: "
    "1px solid #ddd; }",
    ".footer a { color: #3498db; text-decoration: none; }",
    ".footer a:hover { text-decoration: underline; }",
};

} // namespace

std::string GeneDetailsFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string GeneDetailsBaseName(std::string_view fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::string FormatCsvCell(std::string_view text)
{
    std::string cell = "\"";
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
        !IsNumber(text))
        cell += '\'';
    for (const char c : text)
    {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + "\"";
}

std::string FormatGeneDetailsTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text.data(), length);
}

std::string FormatGeneDetailsHtml(const std::vector<GeneDetailRow>& rows, std::string_view fileName,
                                  std::size_t geneCount, std::string_view generatedAt)
{
    const std::string name = EscapeHtml(fileName);
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n";
    html += "<title>All Gene Details - " + name + "</title>\n<style>\n";
    for (const std::string_view rule : HtmlRules)
        html += std::string(rule) + "\n";
    html += "</style>\n</head>\n<body>\n<h1>All Gene Details</h1>\n";
    html += "<p>Genome: " + name + "</p>\n";
    html += "<p>Total Genes: " + std::to_string(geneCount) + "</p>\n";
    html += "<table>\n<thead>\n<tr>\n<th>Gene #</th>\n<th>Gene ID</th>\n<th>Description</th>\n"
            "<th>Gene Type</th>\n<th>Field</th>\n<th>Value</th>\n</tr>\n</thead>\n<tbody>\n";
    for (const GeneDetailRow& row : rows)
    {
        if (IsBlankRow(row))
        {
            html += "<tr class=\"separator\"><td colspan=\"6\">&nbsp;</td></tr>\n";
            continue;
        }
        const bool heading = IsHeadingRow(row);
        html += heading ? "<tr class=\"gene-header\">\n" : "<tr>\n";
        const std::string_view cells[] = {heading ? TrimRight(row.position) : std::string_view(row.position),
                                          row.geneId,
                                          row.description,
                                          row.geneType,
                                          row.field,
                                          row.value};
        for (const std::string_view cell : cells)
            html += "<td>" + EscapeHtml(cell) + "</td>\n";
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n<div class=\"footer\">\n";
    html += "Generated on " + std::string(generatedAt) + " by <a href=\"" + std::string(HomePageUrl) + "\">" +
            std::string(ProductName) + "</a> v" + std::string(ProgramVersion) + "\n";
    html += "</div>\n</body>\n</html>\n";
    return html;
}

std::string FormatGeneDetailsText(const std::vector<GeneDetailRow>& rows, std::string_view fileName,
                                  std::size_t geneCount)
{
    std::string text = "ALL GENE DETAILS\n================\n";
    text += "Genome: " + std::string(fileName) + "\n";
    text += "Total Genes: " + std::to_string(geneCount) + "\n\n";
    constexpr std::size_t labelWidth = 30;
    for (const GeneDetailRow& row : rows)
    {
        if (IsBlankRow(row))
        {
            text += "\n";
            continue;
        }
        if (!row.position.empty())
            text += "\nGene " + row.position + ": " + row.description + " (ID: " + row.geneId +
                    ", Type: " + row.geneType + ")\n";
        const std::size_t width = CharacterCount(row.field);
        text += "  " + row.field + std::string(width < labelWidth ? labelWidth - width : 0, ' ') + row.value +
                "\n";
    }
    return text;
}

std::string FormatGeneDetailsCsv(const std::vector<GeneDetailRow>& rows)
{
    std::string csv = "\"Gene #\",\"Gene ID\",\"Description\",\"Gene Type\",\"Field\",\"Value\"\n";
    GeneDetailRow remembered;
    for (const GeneDetailRow& row : rows)
    {
        if (row.field == "---" && row.value == "---")
            continue;
        if (IsHeadingRow(row))
        {
            remembered.position = std::string(TrimRight(row.position));
            remembered.geneId = row.geneId;
            remembered.description = row.description;
            remembered.geneType = row.geneType;
        }
        const auto own = [](const std::string& text, const std::string& fallback) -> const std::string&
        { return text.empty() ? fallback : text; };
        csv += FormatCsvCell(own(row.position, remembered.position)) + "," +
               FormatCsvCell(own(row.geneId, remembered.geneId)) + "," +
               FormatCsvCell(own(row.description, remembered.description)) + "," +
               FormatCsvCell(own(row.geneType, remembered.geneType)) + "," + FormatCsvCell(row.field) + "," +
               FormatCsvCell(row.value) + "\n";
    }
    return csv;
}
