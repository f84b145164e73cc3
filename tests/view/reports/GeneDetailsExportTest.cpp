/*
 * Builds small tables of gene rows and compares the HTML, text and CSV exports with the exact
 * bytes expected. The exports write through a sink that takes a piece of text and returns whether
 * to go on; Written joins the pieces, and Html, Text and Csv wrap it for one format each. Most
 * checks share the table of ThreeFieldGene, whose texts hold markup, quotes and a formula to try
 * the escaping. The last test uses a large table to check the size of the pieces and the stop
 * after a refusal.
 */
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "view/reports/GeneDetailsExport.h"

namespace
{

// One gene of three rows. Only the first row carries the gene's cells; the empty ones below mean
// "same gene", which the HTML keeps empty and the CSV fills in again. The last label is exactly 30
// characters long, the width of the label column in the text report.
GeneDetailTable ThreeFieldGene()
{
    GeneDetailTable table;
    for (const GeneDetailRow& row : std::initializer_list<GeneDetailRow>{
             {"4", "12", "a<b&c", "Brain: Lobe", "Width", "8"},
             {"", "", "", "", "Height", "say \"hi\""},
             {"", "", "", "", "A label of thirty characters..", "=1+2"},
         })
        table.Append(row, 1);
    return table;
}

// What an export hands its sink, put together.
template <typename Write> std::string Written(Write write)
{
    std::string text;
    EXPECT_TRUE(write(
        [&text](std::string_view piece)
        {
            // The piece is copied at once, so nothing here depends on how long the exporter keeps
            // its buffer.
            text.append(piece);
            return true;
        }));
    return text;
}

std::string Html(const GeneDetailTable& table, std::string_view fileName, std::size_t genes,
                 std::string_view generatedAt, std::string_view homePage = "https://brannock.test/")
{
    return Written([&](const GeneDetailsSink& sink)
                   { return WriteGeneDetailsHtml(table, fileName, genes, generatedAt, homePage, sink); });
}

std::string Text(const GeneDetailTable& table, std::string_view fileName, std::size_t genes)
{
    return Written([&](const GeneDetailsSink& sink)
                   { return WriteGeneDetailsText(table, fileName, genes, sink); });
}

std::string Csv(const GeneDetailTable& table)
{
    return Written([&](const GeneDetailsSink& sink) { return WriteGeneDetailsCsv(table, sink); });
}

} // namespace

TEST(GeneDetailsExport, file_names_of_a_path)
{
    EXPECT_EQ(GeneDetailsFileName("/home/u/x.gen"), "x.gen");
    EXPECT_EQ(GeneDetailsFileName(""), "");
    // Only the last extension goes: "x.y.gen" becomes "x.y".
    EXPECT_EQ(GeneDetailsBaseName("x.y.gen"), "x.y");
    EXPECT_EQ(GeneDetailsBaseName(""), "");
}

TEST(GeneDetailsExport, html_report)
{
    // The angle brackets in the file name must come out escaped in both the title and the Genome
    // line.
    const std::string html = Html(ThreeFieldGene(), "x<1>.gen", 9, "2024-03-09 14:05:33");
    EXPECT_TRUE(html.starts_with(
        "<!DOCTYPE html>\n<html>\n<head>\n<title>All Gene Details - x&lt;1&gt;.gen</title>\n"
        "<style>\nbody { font-family: Arial, sans-serif; margin: 20px; }\nh1 { color: #333; }\n"));
    EXPECT_NE(
        html.find(
            "\n.footer a:hover { text-decoration: underline; }\n</style>\n</head>\n<body>\n"
            "<h1>All Gene Details</h1>\n<p>Genome: x&lt;1&gt;.gen</p>\n<p>Total Genes: 9</p>\n<table>\n"),
        std::string::npos);
    std::size_t rules = 0;
    // The 8 is the length of "<style>" and its line break, so counting starts at the first rule.
    const std::size_t style = html.find("<style>\n") + 8;
    // Each turn moves to the start of the next line, so this counts the lines between the style
    // tags, one rule to a line.
    for (std::size_t p = style; p < html.find("</style>"); p = html.find('\n', p) + 1)
        ++rules;
    EXPECT_EQ(rules, 11u);
    // The row that names the gene gets the gene-header class. The rows after it are plain and keep
    // four empty cells, so the columns stay aligned.
    EXPECT_NE(html.find("<tr class=\"gene-header\">\n<td>4</td>\n<td>12</td>\n<td>a&lt;b&amp;c</td>\n"),
              std::string::npos);
    EXPECT_NE(html.find("<tr>\n<td></td>\n<td></td>\n<td></td>\n<td></td>\n<td>Height</td>\n<td>say "
                        "&quot;hi&quot;</td>\n</tr>\n"),
              std::string::npos);
    // A table without rows still gives a complete body element with nothing between its tags.
    EXPECT_NE(Html({}, "", 0, "t").find("<tbody>\n</tbody>"), std::string::npos);

    // The home page is a setting of the build: without one the footer names the program unlinked.
    const std::pair<const char*, const char*> footers[] = {
        {"https://brannock.test/?a=1&b=2",
         "<a href=\"https://brannock.test/?a=1&amp;b=2\">Brannock</a> v1.9.19"},
        {"", "Brannock v1.9.19"},
    };
    for (const auto& [homePage, credit] : footers)
    {
        const std::string report = Html(ThreeFieldGene(), "x.gen", 9, "2024-03-09 14:05:33", homePage);
        // Compares the whole end of the report from the last closing tbody tag, so anything extra
        // after the footer would fail too. The & of the address is escaped inside the link.
        EXPECT_EQ(
            report.substr(report.rfind("</tbody>")),
            std::string("</tbody>\n</table>\n<div class=\"footer\">\nGenerated on 2024-03-09 14:05:33 by ") +
                credit + "\n</div>\n</body>\n</html>\n");
    }
}

TEST(GeneDetailsExport, text_report)
{
    // Labels are padded to 30 characters: "Width" gets 25 spaces, "Height" 24, and the label of 30
    // none, so its value follows without a gap. The text report leaves markup and quotes as they
    // are.
    EXPECT_EQ(Text(ThreeFieldGene(), "x.gen", 9),
              "ALL GENE DETAILS\n================\nGenome: x.gen\nTotal Genes: 9\n\n"
              "\nGene 4: a<b&c (ID: 12, Type: Brain: Lobe)\n"
              "  Width                         8\n"
              "  Height                        say \"hi\"\n"
              "  A label of thirty characters..=1+2\n");
    EXPECT_EQ(Text({}, "", 0), "ALL GENE DETAILS\n================\nGenome: \nTotal Genes: 0\n\n");
}

TEST(GeneDetailsExport, csv_repeats_the_gene_on_every_line)
{
    // The gene's four cells are repeated on the rows that left them empty, so each line can be
    // sorted or filtered alone. Quotes inside a cell are doubled, and =1+2 gets a leading
    // apostrophe.
    EXPECT_EQ(Csv(ThreeFieldGene()),
              "\"Gene #\",\"Gene ID\",\"Description\",\"Gene Type\",\"Field\",\"Value\"\n"
              "\"4\",\"12\",\"a<b&c\",\"Brain: Lobe\",\"Width\",\"8\"\n"
              "\"4\",\"12\",\"a<b&c\",\"Brain: Lobe\",\"Height\",\"say \"\"hi\"\"\"\n"
              "\"4\",\"12\",\"a<b&c\",\"Brain: Lobe\",\"A label of thirty characters..\",\"'=1+2\"\n");
}

TEST(GeneDetailsExport, csv_cells_that_would_run_as_formulas_are_guarded)
{
    // A negative number such as -5 stays as it is, so it can still be read as a number, but a
    // leading plus is guarded even before a number. A comma or a line break needs no more than the
    // quotes around the cell.
    const struct
    {
        const char* text;
        const char* cell;
    } cases[] = {
        {"", "\"\""},
        {"-5", "\"-5\""},
        {"+0.5", "\"'+0.5\""},
        {"-0.25", "\"-0.25\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"a,b\nc", "\"a,b\nc\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCsvCell(c.text), c.cell) << c.text;
}

// A table of a large genome makes an export of a hundred megabytes: it reaches the sink in pieces
// as it is written, and a sink that cannot take a piece ends it.
TEST(GeneDetailsExport, exports_go_out_in_pieces_and_stop_at_a_refused_one)
{
    // 2000 genes of 16 rows make 32000 rows, enough for the exports to need many pieces.
    GeneDetailTable table;
    for (int gene = 0; gene < 2000; ++gene)
        for (int field = 0; field < 16; ++field)
            table.Append(field == 0 ? GeneDetailRow{std::to_string(gene), "1", "Receptor 1",
                                                    "Biochemistry: Receptor", "Chemical", "ATP"}
                                    : GeneDetailRow{"", "", "", "", "Threshold", "128"},
                         static_cast<std::uint64_t>(gene));
    // The three exports take different arguments; wrapped to take just a sink, they go through the
    // same checks.
    const std::function<bool(const GeneDetailsSink&)> exports[] = {
        [&](const GeneDetailsSink& sink)
        { return WriteGeneDetailsHtml(table, "x.gen", 2000, "t", "", sink); },
        [&](const GeneDetailsSink& sink) { return WriteGeneDetailsText(table, "x.gen", 2000, sink); },
        [&](const GeneDetailsSink& sink) { return WriteGeneDetailsCsv(table, sink); },
    };
    for (const auto& write : exports)
    {
        std::vector<std::size_t> pieces;
        std::size_t total = 0;
        EXPECT_TRUE(write(
            [&](std::string_view piece)
            {
                pieces.push_back(piece.size());
                total += piece.size();
                return true;
            }));
        EXPECT_GT(pieces.size(), 8u);
        // An export gathered in memory and handed over in one piece would have its largest piece
        // equal to the total and fail here.
        EXPECT_LE(*std::max_element(pieces.begin(), pieces.end()), total / 8);

        int calls = 0;
        EXPECT_FALSE(write(
            [&](std::string_view)
            {
                ++calls;
                // Accepts the first piece and refuses the second. The count must then stay at 2:
                // not even a closing tag may be sent after the refusal, and the export returns
                // false.
                return calls < 2;
            }));
        EXPECT_EQ(calls, 2) << "no piece after the refused one";
    }
}
