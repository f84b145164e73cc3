/*
 * Compares the text WriteRtf gives for small rich text documents with exact RTF strings, then
 * sends a larger document through WriteRtf and ReadRtf and compares it with the normalized
 * original. The helpers build the input from runs and the expected text from a fixed header, the
 * font and colour tables and a body. Because the comparison is exact, a change in the order of
 * control words, in the spaces after them or in the table layout shows up here even if the result
 * would still be valid RTF.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/RtfReader.h"
#include "io/RtfWriter.h"

namespace
{

constexpr const char* Header = "{\\rtf1\\ansi\\ansicpg1252\\deff0 ";
// Tables of a document that uses just the default face and colour. The lone semicolon is the empty
// entry 0 of the colour table, so \cf0 means the default colour and the first real colour gets
// \cf1.
constexpr const char* DefaultTables = "{\\fonttbl{\\f0 \\fswiss Times New Roman;}}{\\colortbl;}";

RichTextDocument Paragraphs(const std::vector<std::vector<RichTextRun>>& paragraphs)
{
    RichTextDocument document;
    // Emptied first, so that the document holds exactly the given paragraphs whatever a default
    // one starts with.
    document.paragraphs.clear();
    for (const auto& runs : paragraphs)
        document.paragraphs.push_back({runs});
    return document;
}

std::string Body(const std::string& text)
{
    return std::string(Header) + DefaultTables + text + "}";
}

RichTextStyle Styled(const char* face, int points, bool bold, bool italic, bool underline,
                     RichTextColour colour)
{
    RichTextStyle style;
    style.face = face;
    style.pointSize = points;
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    style.colour = colour;
    return style;
}

} // namespace

TEST(RtfWriter, writes_the_exact_texts)
{
    const RichTextStyle arial = Styled("Arial", 10, true, false, false, {255, 0, 0});
    const struct
    {
        const char* name;
        RichTextDocument document;
        std::string rtf;
    } rows[] = {
        {"one plain paragraph", Paragraphs({{{"Hello", {}}}}),
         "{\\rtf1\\ansi\\ansicpg1252\\deff0 {\\fonttbl{\\f0 \\fswiss Times New Roman;}}{\\colortbl;}Hello}"},
        {"two faces and a colour", Paragraphs({{{"Hi ", arial}, {"there", {}}}}),
         "{\\rtf1\\ansi\\ansicpg1252\\deff0 {\\fonttbl{\\f0 \\fswiss Times New Roman;}{\\f1 \\fswiss Arial;}}"
         "{\\colortbl;\\red255\\green0\\blue0;}\\f1 \\fs20 \\b \\cf1 Hi \\f0 \\fs24 \\b0 \\cf0 there}"},
        {"ends bold, italic and underlined",
         Paragraphs({{{"x", Styled("Times New Roman", 12, true, true, true, {})}}}),
         Body("\\b \\i \\ul x\\b0 \\i0 \\ul0 ")},
        {"three paragraphs", Paragraphs({{{"A", {}}}, {}, {{"B", {}}}}), Body("A\\par \\par B")},
        {"one empty paragraph", RichTextDocument(), Body("")},
        {"escapes", Paragraphs({{{"\xC3\xA9\xE2\x82\xAC\xC5\x92\xC4\x81\xEF\xBF\xBD\xF0\x9F\x98\x80", {}}}}),
         Body("\\'e9\\'80\\'8c\\u257?\\u-3?\\u-10179?\\u-8704?")},
        {"braces and backslashes", Paragraphs({{{"{a\\b}", {}}}}), Body("\\{a\\\\b\\}")},
        {"two runs in one style", Paragraphs({{{"a", {}}, {"b", {}}}}), Body("ab")},
        {"a face named with braces, a backslash and a semicolon",
         Paragraphs({{{"x", Styled("A{b}\\c;d", 12, false, false, false, {})}}}),
         std::string(Header) + "{\\fonttbl{\\f0 \\fswiss Times New Roman;}{\\f1 \\fswiss "
                               "A\\{b\\}\\\\cd;}}{\\colortbl;}\\f1 x}"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WriteRtf(row.document), row.rtf) << row.name;
}

TEST(RtfWriter, a_colour_met_again_keeps_its_number)
{
    const RichTextStyle red = Styled("Times New Roman", 12, false, false, false, {255, 0, 0});
    const RichTextStyle green = Styled("Times New Roman", 12, false, false, false, {0, 128, 0});
    // The third run goes back to \cf1, and the table holds two colours for three runs.
    EXPECT_EQ(WriteRtf(Paragraphs({{{"a", red}, {"b", green}, {"c", red}}})),
              std::string(Header) + "{\\fonttbl{\\f0 \\fswiss Times New "
                                    "Roman;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
                                    "\\cf1 a\\cf2 b\\cf1 c}");
}

TEST(RtfWriter, what_it_writes_reads_back_the_same)
{
    const RichTextDocument document = Paragraphs({
        {{"Plain ", {}},
         {"bold red Arial", Styled("Arial", 14, true, false, false, {200, 10, 20})},
         {" italic", Styled("Courier New", 9, false, true, false, {0, 0, 255})}},
        {},
        {{"  spaced {braces} \\ and \ttabs ", Styled("A{b}\\c", 72, false, false, true, {1, 2, 3})},
         {"\xC3\xA9\xE2\x82\xAC \xD0\x90 \xE3\x81\x82 \xF0\x9F\x98\x80 \xC2\x81",
          Styled("Arial", 8, true, true, true, {})}},
        {{"5 digits after a word", Styled("Arial", 20, false, false, false, {})}},
    });
    EXPECT_EQ(ReadRtf(WriteRtf(document)), Normalized(document));
}
