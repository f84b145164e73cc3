#include <gtest/gtest.h>

#include "view/reports/GeneDetailsExport.h"

namespace
{

std::vector<GeneDetailRow> ThreeFieldGene()
{
    return {
        {"4", "12", "a<b&c", "Brain: Lobe", "Width", "8"},
        {"", "", "", "", "Height", "say \"hi\""},
        {"", "", "", "", "A label of thirty characters..", "=1+2"},
    };
}

} // namespace

TEST(GeneDetailsExport, file_names_of_a_path)
{
    EXPECT_EQ(GeneDetailsFileName("/home/u/x.gen"), "x.gen");
    EXPECT_EQ(GeneDetailsFileName(""), "");
    EXPECT_EQ(GeneDetailsBaseName("x.y.gen"), "x.y");
    EXPECT_EQ(GeneDetailsBaseName(""), "");
}

TEST(GeneDetailsExport, html_report)
{
    const std::string html = FormatGeneDetailsHtml(ThreeFieldGene(), "x<1>.gen", 9, "2024-03-09 14:05:33");
    EXPECT_TRUE(html.starts_with(
        "<!DOCTYPE html>\n<html>\n<head>\n<title>All Gene Details - x&lt;1&gt;.gen</title>\n"
        "<style>\nbody { font-family: Arial, sans-serif; margin: 20px; }\nh1 { color: #333; }\n"));
    EXPECT_NE(
        html.find(
            "\n.footer a:hover { text-decoration: underline; }\n</style>\n</head>\n<body>\n"
            "<h1>All Gene Details</h1>\n<p>Genome: x&lt;1&gt;.gen</p>\n<p>Total Genes: 9</p>\n<table>\n"),
        std::string::npos);
    std::size_t rules = 0;
    const std::size_t style = html.find("<style>\n") + 8;
    for (std::size_t p = style; p < html.find("</style>"); p = html.find('\n', p) + 1)
        ++rules;
    EXPECT_EQ(rules, 11u);
    EXPECT_NE(html.find("<tr class=\"gene-header\">\n<td>4</td>\n<td>12</td>\n<td>a&lt;b&amp;c</td>\n"),
              std::string::npos);
    EXPECT_NE(html.find("<tr>\n<td></td>\n<td></td>\n<td></td>\n<td></td>\n<td>Height</td>\n<td>say "
                        "&quot;hi&quot;</td>\n</tr>\n"),
              std::string::npos);
    EXPECT_TRUE(html.ends_with(
        "</tbody>\n</table>\n<div class=\"footer\">\nGenerated on 2024-03-09 14:05:33 by "
        "<a href=\"https://example.org/brannock\">Brannock</a> v1.9.19\n</div>\n</body>\n</html>\n"));
    EXPECT_NE(FormatGeneDetailsHtml({}, "", 0, "t").find("<tbody>\n</tbody>"), std::string::npos);
}

TEST(GeneDetailsExport, text_report)
{
    EXPECT_EQ(FormatGeneDetailsText(ThreeFieldGene(), "x.gen", 9),
              "ALL GENE DETAILS\n================\nGenome: x.gen\nTotal Genes: 9\n\n"
              "\nGene 4: a<b&c (ID: 12, Type: Brain: Lobe)\n"
              "  Width                         8\n"
              "  Height                        say \"hi\"\n"
              "  A label of thirty characters..=1+2\n");
    EXPECT_EQ(FormatGeneDetailsText({}, "", 0),
              "ALL GENE DETAILS\n================\nGenome: \nTotal Genes: 0\n\n");
}

TEST(GeneDetailsExport, csv_repeats_the_gene_on_every_line)
{
    EXPECT_EQ(FormatGeneDetailsCsv(ThreeFieldGene()),
              "\"Gene #\",\"Gene ID\",\"Description\",\"Gene Type\",\"Field\",\"Value\"\n"
              "\"4\",\"12\",\"a<b&c\",\"Brain: Lobe\",\"Width\",\"8\"\n"
              "\"4\",\"12\",\"a<b&c\",\"Brain: Lobe\",\"Height\",\"say \"\"hi\"\"\"\n"
              "\"4\",\"12\",\"a<b&c\",\"Brain: Lobe\",\"A label of thirty characters..\",\"'=1+2\"\n");
}

TEST(GeneDetailsExport, csv_cells_that_would_run_as_formulas_are_guarded)
{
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
