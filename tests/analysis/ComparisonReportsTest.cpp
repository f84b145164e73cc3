// The HTML and CSV reports of a comparison.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ComparisonReports.h"
#include "analysis/GenomeComparison.h"
#include "support/TempFolder.h"

namespace
{

// Copies the bytes one for one, zero bytes included, because the string is built from a range and
// not from a terminated text.
std::string ReadText(const std::string& path)
{
    const ByteVector bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A position of -1 marks the side where the gene is absent: the left for an added gene, the right
// for a removed one. The type is fixed at 1, which the reports print as 'Receptor'. The field list
// stays empty until a test fills it.
GeneDifference Difference(DifferenceKind kind, std::uint8_t id, std::int32_t left, std::int32_t right)
{
    GeneDifference difference;
    difference.kind = kind;
    difference.geneType = 1;
    difference.geneId = id;
    difference.leftPosition = left;
    difference.rightPosition = right;
    return difference;
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search resumes one character after the start of the last match, so overlapping matches
    // count too: 'aa' occurs twice in 'aaa'.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(ComparisonReportTexts, escape_and_quote_outside_text)
{
    // An ampersand that comes from an escape must not be escaped again, so '&' has to be replaced
    // first or all characters in a single pass.
    EXPECT_EQ(EscapeHtml("a<b & 'c' \"d\">"), "a&lt;b &amp; &#39;c&#39; &quot;d&quot;&gt;");
    // Both kinds of slash separate folders, whatever platform the test runs on.
    EXPECT_EQ(FileNameFromPath("C:\\games\\norn.gen"), "norn.gen");
    EXPECT_EQ(FileNameFromPath("/home/a/b.gen"), "b.gen");
    EXPECT_EQ(FileNameFromPath(""), "");
    // Inner quotes are doubled. The comma and the line break stay as they are, since the
    // surrounding quotes already keep them inside the field.
    EXPECT_EQ(QuoteCsvField("say \"hi\", then\nleave"), "\"say \"\"hi\"\", then\nleave\"");
    // Spreadsheets can take a cell that starts with one of these characters for a formula, so such
    // a text gets a leading apostrophe. Signed numbers are exempt and stay numeric: '-1' is kept,
    // while '+1+2' starts like a number but isn't one.
    const std::pair<const char*, const char*> guarded[] = {
        {"=SUM(A1)", "'=SUM(A1)"}, {"+1+2", "'+1+2"}, {"-x", "'-x"},    {"@cmd", "'@cmd"},
        {"\tx", "'\tx"},           {"-1", "-1"},      {"-0.5", "-0.5"}, {"+3", "+3"},
        {"plain", "plain"},        {"", ""},
    };
    for (const auto& [text, expected] : guarded)
        EXPECT_EQ(GuardCsvFormula(text), expected) << text;
}

TEST(ComparisonCsvReport, lists_every_difference_with_one_row_per_changed_field)
{
    ComparisonResult result;
    result.differences.push_back(Difference(DifferenceKind::ADDED, 12, -1, 5));
    GeneDifference changed = Difference(DifferenceKind::CHANGED, 3, 4, 4);
    // The last value of each entry tells whether the field differs. Two of the three do, so gene 3
    // gets two rows and 'Organ' none.
    changed.fieldDifferences = {
        {"Locus", "1", "2", true}, {"Organ", "0", "0", false}, {"Chemical", "=cmd", "say \"x\"", true}};
    result.differences.push_back(changed);
    result.differences.push_back(Difference(DifferenceKind::CHANGED, 4, 5, 5)); // no field at all
    GeneDifference unchanged = Difference(DifferenceKind::CHANGED, 5, 6, 6);
    // Gene 5 has a field list in which nothing differs and gets no row. Gene 4, whose list is
    // empty, gets one row with blank field columns.
    unchanged.fieldDifferences = {{"Locus", "1", "1", false}};
    result.differences.push_back(unchanged);
    result.differences.push_back(Difference(DifferenceKind::REORDERED, 6, 7, 1));
    TempFolder folder;
    ASSERT_TRUE(result.ExportCsv(folder.File("out.csv")));
    // The value '=cmd' is guarded with an apostrophe as well as quoted. The position -1 is a
    // number and gets no apostrophe.
    EXPECT_EQ(ReadText(folder.File("out.csv")),
              "\"Difference Type\",\"Gene Type\",\"Gene ID\",\"Left Position\",\"Right Position\",\"Field\","
              "\"Left Value\",\"Right Value\"\n"
              "\"Added\",\"Receptor\",\"12\",\"-1\",\"5\",\"\",\"\",\"\"\n"
              "\"Modified\",\"Receptor\",\"3\",\"4\",\"4\",\"Locus\",\"1\",\"2\"\n"
              "\"Modified\",\"Receptor\",\"3\",\"4\",\"4\",\"Chemical\",\"'=cmd\",\"say \"\"x\"\"\"\n"
              "\"Modified\",\"Receptor\",\"4\",\"5\",\"5\",\"\",\"\",\"\"\n"
              "\"Reordered\",\"Receptor\",\"6\",\"7\",\"1\",\"\",\"\",\"\"\n");
    // The export doesn't create a missing folder; it returns false and leaves nothing behind.
    EXPECT_FALSE(result.ExportCsv(folder.File("missing/out.csv")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing/out.csv")));
}

TEST(ComparisonHtmlReport, an_empty_result_is_fully_similar_with_four_empty_cards)
{
    ComparisonResult result;
    result.leftName = "/x/a&b.gen";
    result.rightName = "b.gen";
    TempFolder folder;
    ASSERT_TRUE(result.ExportHtml({}, false, false, "", folder.File("out.html")));
    const std::string html = ReadText(folder.File("out.html"));
    // Both gene counts are 0 here, so the similarity can't come from a plain division by them.
    EXPECT_NE(html.find("<p><strong>Similarity:</strong> 100.0%</p>"), std::string::npos);
    EXPECT_EQ(Occurrences(html, "<div class=\"stat-value\">0</div>"), 4);
    EXPECT_NE(html.find("<h2>Detailed Differences</h2>\n<div class=\"info-note\">No differences match the "
                        "current filters.</div>"),
              std::string::npos);
    // The folder is cut off the name before the ampersand in the rest is escaped.
    EXPECT_NE(html.find("<p><strong>Left genome:</strong> a&amp;b.gen (0 genes)</p>"), std::string::npos);
    EXPECT_EQ(html.find("Position-only changes are hidden"), std::string::npos);
    // The closing tag and its line break are 8 characters long, so the last match must start 8
    // before the end and nothing may follow it.
    EXPECT_EQ(html.rfind("</html>\n"), html.size() - 8);
    EXPECT_FALSE(result.ExportHtml({}, false, false, "", folder.File("missing/out.html")));
}

TEST(ComparisonHtmlReport, writes_a_block_per_shown_difference_with_escaped_texts)
{
    ComparisonResult result;
    result.leftGeneCount = 100;
    result.rightGeneCount = 98;
    result.leftGenome = MakeGenome(C3());
    result.rightGenome = MakeGenome(C2());
    // The cards count this full list: 0 added, 2 removed, 3 changed and 5 reordered. The four
    // numbers differ so that each card can be found by its value.
    for (int k = 0; k < 2; ++k)
        result.differences.push_back(Difference(DifferenceKind::REMOVED, 1, 3, -1));
    GeneDifference changed = Difference(DifferenceKind::CHANGED, 2, 3, 9);
    // The optional fifth value marks a field as version-specific, which adds the '[!]' note to its
    // row.
    changed.fieldDifferences = {{"Note", "a<b & 'c'", "x", true},
                                {"Flag", "N/A (not in C2)", "1", true, true},
                                {"Same", "1", "1", false}};
    for (int k = 0; k < 3; ++k)
        result.differences.push_back(changed);
    for (int k = 0; k < 5; ++k)
        result.differences.push_back(Difference(DifferenceKind::REORDERED, 4, 1, 2));
    // The blocks come from this separate list. It holds an added gene although the full list has
    // none, so a card that reads 0 shows that the cards don't count what is shown.
    std::vector<GeneDifference> shown = {Difference(DifferenceKind::ADDED, 7, -1, 7), changed,
                                         Difference(DifferenceKind::REORDERED, 4, 1, 2)};
    shown.push_back(Difference(DifferenceKind::CHANGED, 8, 4, 4));
    shown.back().fieldDifferences = {{"Locus", "1", "2", true}};
    TempFolder folder;
    ASSERT_TRUE(result.ExportHtml(shown, true, true, "https://brannock.test/", folder.File("out.html")));
    const std::string html = ReadText(folder.File("out.html"));

    EXPECT_NE(html.find("Similarity:</strong> 94.5%"), std::string::npos);
    // The tag in front ties the match to the whole number; a bare '0' would also be found in '10'.
    for (const char* card : {"0</div>", "2</div>", "3</div>", "5</div>"})
        EXPECT_NE(html.find(std::string("<div class=\"stat-value\">") + card), std::string::npos) << card;
    EXPECT_NE(html.find("[Creatures 3]</span>"), std::string::npos);
    // Appears because the left genome is made for C3 and the right one for C2.
    EXPECT_NE(html.find("[!] Cross-Version Comparison:"), std::string::npos);
    EXPECT_NE(html.find("Position-only changes are hidden in this report."), std::string::npos);
    EXPECT_NE(html.find("Brain update time changes are hidden in this report."), std::string::npos);
    EXPECT_NE(
        html.find("<div class=\"gene-header added\">Receptor #7 <span style=\"font-weight:normal;\">(Gene "
                  "7)</span></div>"),
        std::string::npos);
    // Differing positions are printed with an arrow, equal ones once, as for the gene at 4 on both
    // sides. An added gene shows just its right position.
    EXPECT_NE(html.find("(Gene 3 -> 9)</span>"), std::string::npos);
    EXPECT_NE(html.find("(Gene 4)</span>"), std::string::npos);
    EXPECT_NE(html.find("<td>a&lt;b &amp; &#39;c&#39;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td><strong>Flag</strong> <span style=\"color: #ff9800; font-size: 0.85em;\">[!] "
                        "version-specific</span></td>"),
              std::string::npos);
    EXPECT_EQ(html.find("Same"), std::string::npos) << "equal fields get no row";
    EXPECT_EQ(Occurrences(html, "<div class=\"gene-diff\">"), 3) << "a reordered gene has no block";
    EXPECT_NE(html.find("by <a href=\""), std::string::npos);
    EXPECT_NE(html.find("</a> v1.9.19"), std::string::npos);
}

// The home page is a setting of the build: without one the footer names the program unlinked.
TEST(ComparisonHtmlReport, the_footer_links_the_home_page_when_there_is_one)
{
    // The ampersand of an address has to be escaped inside the link too, as the first pair shows.
    const std::pair<const char*, const char*> footers[] = {
        {"https://brannock.test/?a=1&b=2",
         "<a href=\"https://brannock.test/?a=1&amp;b=2\">Brannock</a> v1.9.19"},
        {"", "Brannock v1.9.19"},
    };
    for (const auto& [homePage, credit] : footers)
    {
        ComparisonResult result;
        TempFolder folder;
        ASSERT_TRUE(result.ExportHtml({}, false, false, homePage, folder.File("out.html")));
        const std::string html = ReadText(folder.File("out.html"));
        // The footer line, the time it was written at left out.
        const std::string opening = "<div class=\"footer\">\nGenerated on ";
        const std::size_t footer = html.find(opening);
        // Going on with npos would wrap around in the sum below and compare some other part of the
        // page.
        ASSERT_NE(footer, std::string::npos) << html;
        // Only the length of the sample date counts: it skips the 19 characters of the time, which
        // must therefore keep this width. The comparison runs to the end of the page, so any text
        // added after the footer fails here.
        EXPECT_EQ(html.substr(footer + opening.size() + std::string("2000-01-01 00:00:00").size()),
                  std::string(" by ") + credit + "\n</div>\n</body>\n</html>\n");
    }
}
