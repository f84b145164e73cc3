/*
 * Checks how RTF and plain note text become paragraphs of styled runs, and how those turn back
 * into text. The helpers build both sides of a comparison: Rtf wraps a body in a fixed header,
 * while Style, Bold, Runs and Document build the expected result. Documents are compared whole, so
 * a run split in two or a stray empty paragraph fails a case just as wrong text does. The last
 * test loads a real notes file and sends its RTF notes through reader and writer.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/GenomeNotesFiles.h"
#include "io/RtfReader.h"
#include "io/RtfWriter.h"
#include "model/Genome.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

// Failures show the paragraphs' runs.
void PrintTo(const RichTextDocument& document, std::ostream* out)
{
    for (const RichTextParagraph& paragraph : document.paragraphs)
    {
        *out << "\n  paragraph:";
        // The int casts keep a byte-sized colour component from being streamed as a character.
        for (const RichTextRun& run : paragraph.runs)
            *out << " [\"" << run.text << "\" " << run.style.face << " " << run.style.pointSize
                 << (run.style.bold ? " b" : "") << (run.style.italic ? " i" : "")
                 << (run.style.underline ? " u" : "") << " " << int(run.style.colour.red) << ","
                 << int(run.style.colour.green) << "," << int(run.style.colour.blue) << "]";
    }
}

namespace
{

constexpr RichTextColour Red{255, 0, 0};
constexpr RichTextColour Blue{0, 0, 255};

// The face is left at the RichTextStyle default, so this suits only text expected in that face.
RichTextStyle Style(int points = 12, RichTextColour colour = {})
{
    RichTextStyle style;
    style.pointSize = points;
    style.colour = colour;
    return style;
}

// Sets no point size, so rows that use it also rely on the RichTextStyle default matching the 12
// points expected when no fs is given.
RichTextStyle Bold()
{
    RichTextStyle style;
    style.bold = true;
    return style;
}

RichTextParagraph Paragraph(std::vector<RichTextRun> runs)
{
    return RichTextParagraph{std::move(runs)};
}

RichTextDocument Document(std::vector<RichTextParagraph> paragraphs)
{
    RichTextDocument document;
    document.paragraphs = std::move(paragraphs);
    return document;
}

// One paragraph of runs.
RichTextDocument Runs(std::vector<RichTextRun> runs)
{
    return Document({Paragraph(std::move(runs))});
}

// Text that selects no font takes f0, so the name given to f0 here must equal the default face of
// RichTextStyle, or the rows expecting Style() would fail. The closing brace is added here, so
// input that must end early can't be built with this helper.
std::string Rtf(const std::string& body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}" + body + "}";
}

} // namespace

// The fs word counts half points: fs25 is halved to 12 with the remainder lost. A missing or
// overflowing number gives 11, and results outside 1 to MaxRtfPointSize are clamped. Colour
// components are clamped to 0 to 255, so 999 and -5 become 255 and 0. One space after a control
// word belongs to the word, which is why two spaces after cf0 leave one in " black".
TEST(RtfReader, reads_the_edge_cases_into_runs_and_styles)
{
    // The u word takes a signed 16-bit number, so -10179 and -8704 stand for 55357 and 56832, the
    // two halves of U+1F600. Only the negative spelling is joined into a pair; the same halves
    // written as positive numbers give U+FFFD each. After each u word, uc units of fallback are
    // dropped, one by default, and a hex escape counts as one unit.
    const struct
    {
        // Printed when a row fails, since all rows share one expectation.
        const char* name;
        std::string rtf;
        // Neighbouring text of equal style is expected as one run: the row with extra closing
        // braces expects "ab", not "a" and "b". Input without text still yields one empty
        // paragraph, as in the row where bin runs past the end.
        RichTextDocument expected;
    } rows[] = {
        {"fs without a number is 11 points", Rtf("\\fs a"), Runs({{"a", Style(11)}})},
        {"an odd fs loses its half point", Rtf("\\fs25 a"), Runs({{"a", Style(12)}})},
        {"no fs is 12 points", Rtf("a"), Runs({{"a", Style(12)}})},
        {"a colour table entry", Rtf("{\\colortbl;\\red255\\green0\\blue0;}\\cf1 red\\cf0  black"),
         Runs({{"red", Style(12, Red)}, {" black", Style()}})},
        {"the first entry with blue is colour 1", Rtf("{\\colortbl\\red0\\green0\\blue255;}\\cf1 x"),
         Runs({{"x", Style(12, Blue)}})},
        {"a component left out is 0, not the last entry's",
         Rtf("{\\colortbl;\\red255\\green0\\blue0;\\blue255;}\\cf2 x"), Runs({{"x", Style(12, Blue)}})},
        {"the colour table starts afresh in every read", Rtf("{\\colortbl;\\blue255;}\\cf1 x"),
         Runs({{"x", Style(12, Blue)}})},
        {"b0 ends bold", Rtf("\\b a\\b0 b"), Runs({{"a", Bold()}, {"b", Style()}})},
        {"ulnone and ul0 end underlining", Rtf("\\ul a\\ulnone b\\ul1 c\\ul0 d"),
         []
         {
             // One style serves both underlined runs, because ul without a number and ul1 must
             // mean the same.
             RichTextStyle underlined;
             underlined.underline = true;
             return Runs({{"a", underlined}, {"b", Style()}, {"c", underlined}, {"d", Style()}});
         }()},
        {"a group keeps its bold", Rtf("{\\b in}out"), Runs({{"in", Bold()}, {"out", Style()}})},
        {"a close at the top level changes nothing", "{\\rtf1}}\\b a}b", Runs({{"ab", Bold()}})},
        {"a face from the font table", Rtf("\\f1 a"),
         []
         {
             RichTextStyle arial;
             arial.face = "Arial";
             return Runs({{"a", arial}});
         }()},
        {"a font number not in the table", Rtf("\\f7 a"), Runs({{"a", Style()}})},
        {"e9 is e-acute", Rtf("caf\\'e9"), Runs({{"caf\xC3\xA9", Style()}})},
        {"80 is the euro in Windows-1252", Rtf("\\'80\\'8c"), Runs({{"\xE2\x82\xAC\xC5\x92", Style()}})},
        {"ansicpg1251 c0 is Cyrillic A", "{\\rtf1\\ansi\\ansicpg1251 \\'c0}", Runs({{"\xD0\x90", Style()}})},
        {"ansicpg932 82 a0 is one character", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}",
         Runs({{"\xE3\x81\x82", Style()}})},
        {"a hex escape of one digit gives nothing", Rtf("\\'ez"), Runs({{"z", Style()}})},
        {"a truncated hex escape", "{\\rtf1 a\\'e", Runs({{"a", Style()}})},
        {"u8364 drops its fallback", Rtf("\\u8364?x"),
         Runs({{"\xE2\x82\xAC"
                "x",
                Style()}})},
        {"uc0 keeps the fallback", Rtf("\\uc0\\u8364?"), Runs({{"\xE2\x82\xAC?", Style()}})},
        {"uc2 drops two hex escapes", Rtf("\\uc2\\u8364\\'80\\'80x"),
         Runs({{"\xE2\x82\xAC"
                "x",
                Style()}})},
        {"a surrogate pair is one character", Rtf("\\u-10179?\\u-8704?"),
         Runs({{"\xF0\x9F\x98\x80", Style()}})},
        {"a lone high surrogate is dropped", Rtf("\\u-10179?\\u97?"), Runs({{"a", Style()}})},
        {"a high surrogate waits past text for its low half", Rtf("\\u-10179?a\\u-8704?"),
         Runs({{"a\xF0\x9F\x98\x80", Style()}})},
        {"a lone low surrogate is U+FFFD", Rtf("\\u-8704?"), Runs({{"\xEF\xBF\xBD", Style()}})},
        {"a lone low surrogate after a pair is U+FFFD", Rtf("\\u-10179?\\u-8704?\\u-8704?"),
         Runs({{"\xF0\x9F\x98\x80\xEF\xBF\xBD", Style()}})},
        {"positive surrogates are single units", Rtf("\\u55357?\\u56832?"),
         Runs({{"\xEF\xBF\xBD\xEF\xBF\xBD", Style()}})},
        {"a high surrogate at the end is dropped", "{\\rtf1 a\\u-10179?", Runs({{"a", Style()}})},
        {"control symbols", Rtf("a\\~b\\-c\\_d\\\\\\{\\}"),
         Runs({{"a\xC2\xA0"
                "b\xC2\xAD"
                "c\xE2\x80\x91"
                "d\\{}",
                Style()}})},
        {"a backslash and line feed break the paragraph", Rtf("a\\\nb"),
         Document({Paragraph({{"a", Style()}}), Paragraph({{"b", Style()}})})},
        {"line feeds in text are dropped", Rtf("a\r\nb"), Runs({{"ab", Style()}})},
        {"an ignorable destination adds nothing", Rtf("{\\*\\generator Writer;}a"), Runs({{"a", Style()}})},
        {"par in an ignorable destination makes no paragraph", Rtf("{\\*\\x a\\par b}c"),
         Runs({{"c", Style()}})},
        {"plain in an ignorable destination shows nothing", Rtf("{\\*\\x \\plain a}c"),
         Runs({{"c", Style()}})},
        {"a nested group is skipped with its destination", Rtf("{\\*\\x {\\y a} \\par b}c"),
         Runs({{"c", Style()}})},
        {"a picture adds nothing", Rtf("{\\pict\\wmetafile8 0a0b0c}x"), Runs({{"x", Style()}})},
        {"a field shows its result, not its instruction",
         Rtf("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}"), Runs({{"shown", Style()}})},
        {"bin data is never read", Rtf("\\bin4 {}\\xa"), Runs({{"a", Style()}})},
        {"bin past the end", Rtf("\\bin99999 abc"), Document({Paragraph({})})},
        {"a number too big has no parameter", Rtf("\\fs99999999999 a"), Runs({{"a", Style(11)}})},
        {"a huge size is clamped", Rtf("\\fs2000000000 a"), Runs({{"a", Style(MaxRtfPointSize)}})},
        {"a negative size is clamped", Rtf("\\fs-20 a"), Runs({{"a", Style(1)}})},
        {"colour components are clamped", Rtf("{\\colortbl;\\red999\\green-5\\blue0;}\\cf1 x"),
         Runs({{"x", Style(12, Red)}})},
        {"a word cut off at the end", "{\\rtf1 a\\b", Runs({{"a", Style()}})},
        {"a lone backslash at the end", "{\\rtf1 a\\", Runs({{"a", Style()}})},
        {"groups left open", "{\\rtf1 {{{\\b a", Runs({{"a", Bold()}})},
        {"a, two par, b", Rtf("a\\par\\par b"),
         Document({Paragraph({{"a", Style()}}), Paragraph({}), Paragraph({{"b", Style()}})})},
        {"a face name in pieces", "{\\rtf1{\\fonttbl{\\f0 A\\{b;}}x}",
         []
         {
             // The escaped brace splits the name into pieces that have to be joined again, and the
             // semicolon ends the name without being part of it. No f word appears in the body, so
             // this also shows that font 0 applies by itself.
             RichTextStyle style;
             style.face = "A{b";
             return Runs({{"x", style}});
         }()},
        {"an empty face name sets no face", "{\\rtf1{\\fonttbl{\\f0 ;}}x}",
         []
         {
             RichTextStyle style;
             style.face.clear();
             return Runs({{"x", style}});
         }()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ReadRtf(row.rtf), row.expected) << row.name;
}

TEST(RtfReader, nesting_past_the_cap_is_dropped_and_the_rest_still_reads)
{
    // Deep enough that a reader using one stack frame per group could run out of stack. Skipping
    // has to end where the braces balance again: the bold b after the closing braces must still be
    // read, while "hidden" is dropped.
    const std::string deep(100000, '{');
    const std::string closed(100000, '}');
    EXPECT_EQ(ReadRtf("{\\rtf1 a" + deep + "hidden" + closed + "\\b b}"),
              Runs({{"a", Style()}, {"b", Bold()}}));
    // Here the input ends while still inside the dropped groups, and the text read before them
    // must survive.
    EXPECT_EQ(ReadRtf("{\\rtf1 a" + deep), Runs({{"a", Style()}}));
}

TEST(RtfReader, tells_rtf_from_plain_text)
{
    // The opening must match exactly from the first character: a leading space or capital letters
    // make the note plain text.
    EXPECT_TRUE(IsRtfText("{\\rtf1}"));
    EXPECT_FALSE(IsRtfText(" {\\rtf1}"));
    EXPECT_FALSE(IsRtfText("{\\RTF1}"));
    EXPECT_FALSE(IsRtfText(""));
    // Both CR LF and a lone LF end a paragraph, so the final line feed leaves an empty third one.
    EXPECT_EQ(ReadNoteText("one\r\ntwo\n"),
              Document({Paragraph({{"one", Style()}}), Paragraph({{"two", Style()}}), Paragraph({})}));
    EXPECT_EQ(ReadNoteText(""), RichTextDocument());
}

TEST(RtfReader, plain_text_of_notes)
{
    // Notes that aren't RTF come back unchanged, braces included. In RTF notes the paragraphs are
    // joined by line feeds, so two par words between a and b give two, but a closing par adds
    // none.
    const struct
    {
        std::string note;
        std::string text;
    } rows[] = {
        {"A plain sentence {\\b}", "A plain sentence {\\b}"},
        {" {\\rtf1 a}", " {\\rtf1 a}"},
        {Rtf("a\\par\\par b"), "a\n\nb"},
        {Rtf("a\\par "), "a"},
        {Rtf(""), ""},
        {Rtf("\\b bold {\\i and} more"), "bold and more"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RtfToPlainText(row.note), row.text) << row.note;
}

TEST(RtfReader, every_note_of_the_norn_notes_file_reads_and_writes_back_its_text)
{
    BRANNOCK_REQUIRE_FIXTURE(fixture, "notes/c1c2-norn.gno");
    TempFolder folder;
    // The copy is named norn.gno while the load below is given norn.gen, a file this test never
    // creates: the loader works out the notes path from the genome path.
    WriteFileBytes(folder.File("norn.gno"), ReadFixtureBytes(fixture));
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(C2());
    ASSERT_TRUE(LoadGenomeNotesFile(*genome, folder.File("norn.gen")));
    int rtfNotes = 0;
    for (const GeneNoteRecord& record : genome->GetAnnotations().GetRecords())
    {
        // Plain notes are passed over, as only RTF ones can make the round trip through WriteRtf.
        if (!IsRtfText(record.annotation))
            continue;
        ++rtfNotes;
        const RichTextDocument read = ReadRtf(record.annotation);
        // The original is normalized before comparing, so the round trip has to preserve the
        // normalized form rather than the exact division into runs.
        EXPECT_EQ(ReadRtf(WriteRtf(read)), Normalized(read)) << record.annotation;
    }
    // Without this count the loop would pass even if no note had been recognised as RTF.
    EXPECT_GT(rtfNotes, 0);
    // "without this gene, creature will have no arms!" in 8.5-point Arial, then the closing break.
    const auto& records = genome->GetAnnotations().GetRecords();
    const auto armsRecord =
        std::find_if(records.begin(), records.end(),
                     [](const GeneNoteRecord& record) { return record.caption.starts_with("004 Arms"); });
    // Stops the test before the end iterator could be dereferenced; the size checks below protect
    // the indexing in the same way.
    ASSERT_NE(armsRecord, records.end());
    const RichTextDocument arms = ReadRtf(armsRecord->annotation);
    ASSERT_EQ(arms.paragraphs.size(), 2u);
    ASSERT_EQ(arms.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(arms.paragraphs[0].runs[0].text, "without this gene, creature will have no arms!");
    EXPECT_EQ(arms.paragraphs[0].runs[0].style.face, "Arial");
    // A size of 8.5 points is 17 half points, and halving drops the remainder.
    EXPECT_EQ(arms.paragraphs[0].runs[0].style.pointSize, 8);
}
