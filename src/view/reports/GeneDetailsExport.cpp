/*
 * Writes a table of gene details as HTML, plain text or CSV through a caller's sink. Each writer
 * walks the rows once and appends to a PieceWriter, which passes the text on in large pieces, so
 * the whole export needn't sit in memory. A row with a position opens a gene and the rows after it
 * carry further fields. Once the sink refuses a piece, the row loop stops and the writer returns
 * false.
 */
#include "view/reports/GeneDetailsExport.h"

#include <array>
#include <charconv>

namespace
{

// A text of nothing but blanks comes back empty, which IsHeadingRow relies on to tell a blank
// position from a real one.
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

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx, so "é" with
// its two bytes counts as one.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The whole text must parse. A leading plus sign isn't accepted by from_chars, so "-5" is a number
// but "+5" is not.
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

void AppendCsvCell(std::string& out, std::string_view text)
{
    out += '"';
    // Spreadsheets may read a cell that starts with one of these characters as a formula, so an
    // apostrophe goes in front to keep it text: =A1 becomes "'=A1". Negative numbers are left
    // alone, so -12 stays "-12".
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
        !IsNumber(text))
        out += '\'';
    // The bytes between two quotes go over at once.
    for (std::size_t start = 0;;)
    {
        const std::size_t quote = text.find('"', start);
        if (quote == std::string_view::npos)
        {
            out.append(text.substr(start));
            break;
        }
        // Copies up to and including the quote, then adds a second one. For a"b the first round
        // appends a"" and the next search starts at b, which is appended as the rest.
        out.append(text.substr(start, quote + 1 - start)) += '"';
        start = quote + 1;
    }
    out += '"';
}

// An export's text gathered and handed to its sink a piece at a time.
class PieceWriter
{
public:
    // Keeps a reference to the sink, which must outlive the writer. The extra eighth leaves room
    // for the row that carries the text past the piece size.
    explicit PieceWriter(const GeneDetailsSink& sink) : sink(sink)
    {
        text.reserve(PieceSize + PieceSize / 8);
    }

    // Append to it between calls of Next.
    std::string& Text() { return text; }
    // Hands the gathered text over once it makes a piece; false once the sink has refused one.
    bool Next()
    {
        // The size is tested only between rows, so a piece can be longer than 65536 bytes but
        // doesn't split a row.
        if (text.size() >= PieceSize)
            Hand();
        return handed;
    }
    // Hands over the rest; whether the sink took every piece.
    bool Finish()
    {
        Hand();
        return handed;
    }

private:
    static constexpr std::size_t PieceSize = std::size_t{1} << 16;

    void Hand()
    {
        // After a refusal the sink isn't called again and later text is dropped, so callers may go
        // on appending.
        if (handed && !text.empty())
            handed = sink(text);
        text.clear();
    }

    const GeneDetailsSink& sink;
    std::string text;
    bool handed = true;
};

} // namespace

// "/a/b.gen" gives "b.gen", and a path ending in a slash gives an empty name.
std::string GeneDetailsFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Cuts at the last dot only: "a.b.gen" gives "a.b".
std::string GeneDetailsBaseName(std::string_view fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::string FormatCsvCell(std::string_view text)
{
    std::string cell;
    AppendCsvCell(cell, text);
    return cell;
}

// A four-digit year makes 19 characters. strftime returns 0 if the text doesn't fit, which gives
// an empty string.
std::string FormatGeneDetailsTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text.data(), length);
}

bool WriteGeneDetailsHtml(const GeneDetailTable& table, std::string_view fileName, std::size_t geneCount,
                          std::string_view generatedAt, std::string_view homePage,
                          const GeneDetailsSink& sink)
{
    PieceWriter writer(sink);
    // A reference to the writer's own buffer, which stays valid while Next empties it.
    std::string& html = writer.Text();
    html += "<!DOCTYPE html>\n<html>\n<head>\n<title>All Gene Details - ";
    AppendEscapedHtml(html, fileName);
    html += "</title>\n<style>\n";
    for (const std::string_view rule : HtmlRules)
        html.append(rule) += '\n';
    html += "</style>\n</head>\n<body>\n<h1>All Gene Details</h1>\n<p>Genome: ";
    AppendEscapedHtml(html, fileName);
    html += "</p>\n<p>Total Genes: " + std::to_string(geneCount) + "</p>\n";
    html += "<table>\n<thead>\n<tr>\n<th>Gene #</th>\n<th>Gene ID</th>\n<th>Description</th>\n"
            "<th>Gene Type</th>\n<th>Field</th>\n<th>Value</th>\n</tr>\n</thead>\n<tbody>\n";
    // Next runs before each row is added and ends the loop on a refusal; the footer appended
    // afterwards is then discarded by Finish.
    for (std::size_t r = 0; r < table.RowCount() && writer.Next(); ++r)
    {
        const GeneDetailRow row = table.Row(r);
        // Tested before the cells are built, since a blank row becomes one separator spanning all
        // six columns.
        if (IsBlankRow(row))
        {
            html += "<tr class=\"separator\"><td colspan=\"6\">&nbsp;</td></tr>\n";
            continue;
        }
        const bool heading = IsHeadingRow(row);
        html += heading ? "<tr class=\"gene-header\">\n" : "<tr>\n";
        const std::string_view cells[] = {heading ? TrimRight(row.position) : row.position,
                                          row.geneId,
                                          row.description,
                                          row.geneType,
                                          row.field,
                                          row.value};
        for (const std::string_view cell : cells)
        {
            html += "<td>";
            AppendEscapedHtml(html, cell);
            html += "</td>\n";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n<div class=\"footer\">\nGenerated on ";
    html.append(generatedAt) += " by ";
    html += ProductCreditHtml(homePage);
    html += "\n</div>\n</body>\n</html>\n";
    return writer.Finish();
}

bool WriteGeneDetailsText(const GeneDetailTable& table, std::string_view fileName, std::size_t geneCount,
                          const GeneDetailsSink& sink)
{
    PieceWriter writer(sink);
    std::string& text = writer.Text();
    text += "ALL GENE DETAILS\n================\nGenome: ";
    text.append(fileName) += "\nTotal Genes: " + std::to_string(geneCount) + "\n\n";
    constexpr std::size_t labelWidth = 30;
    for (std::size_t r = 0; r < table.RowCount() && writer.Next(); ++r)
    {
        const GeneDetailRow row = table.Row(r);
        if (IsBlankRow(row))
        {
            text += '\n';
            continue;
        }
        if (!row.position.empty())
        {
            text.append("\nGene ").append(row.position).append(": ").append(row.description);
            text.append(" (ID: ").append(row.geneId).append(", Type: ").append(row.geneType).append(")\n");
        }
        // Pads by characters rather than bytes so accented labels line up. A label of 12
        // characters gets 18 spaces; one of 30 or more gets none, and the comparison keeps the
        // unsigned subtraction from wrapping.
        const std::size_t width = CharacterCount(row.field);
        text.append("  ").append(row.field).append(width < labelWidth ? labelWidth - width : 0, ' ');
        text.append(row.value) += '\n';
    }
    return writer.Finish();
}

bool WriteGeneDetailsCsv(const GeneDetailTable& table, const GeneDetailsSink& sink)
{
    PieceWriter writer(sink);
    std::string& csv = writer.Text();
    csv += "\"Gene #\",\"Gene ID\",\"Description\",\"Gene Type\",\"Field\",\"Value\"\n";
    // The current gene's identity, repeated on its later rows so that each CSV line can be sorted
    // or filtered by itself.
    GeneDetailRow remembered;
    for (std::size_t r = 0; r < table.RowCount() && writer.Next(); ++r)
    {
        const GeneDetailRow row = table.Row(r);
        // Divider rows are left out, before they could touch the remembered gene.
        if (row.field == "---" && row.value == "---")
            continue;
        if (IsHeadingRow(row))
        {
            remembered.position = TrimRight(row.position);
            remembered.geneId = row.geneId;
            remembered.description = row.description;
            remembered.geneType = row.geneType;
        }
        // Each column falls back separately: a row with just a field and a value takes all four
        // leading cells from the last heading.
        const auto own = [](std::string_view text, std::string_view fallback)
        { return text.empty() ? fallback : text; };
        const std::string_view cells[] = {own(row.position, remembered.position),
                                          own(row.geneId, remembered.geneId),
                                          own(row.description, remembered.description),
                                          own(row.geneType, remembered.geneType),
                                          row.field,
                                          row.value};
        for (std::size_t k = 0; k < std::size(cells); ++k)
        {
            if (k > 0)
                csv += ',';
            AppendCsvCell(csv, cells[k]);
        }
        csv += '\n';
    }
    return writer.Finish();
}
