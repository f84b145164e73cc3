/*
 * Exercises the catalogue parser and the function that swaps one array's strings inside a
 * catalogue's text. Most tests feed a literal text through one parsing helper and compare entries
 * or exact error messages. The replacement tests parse the result again, and blank the quoted
 * strings with the help of the parser's own byte ranges, to show that nothing between the strings
 * has moved.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "io/containers/Catalogue.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace
{

struct Parsed
{
    bool ok = false;
    std::string error;
    Catalogue catalogue;
};

// Hands back the error and the catalogue together, so a caller can test ok first and print the
// parser's message when it is unexpected.
Parsed ParseText(const std::string& text)
{
    std::istringstream in(text);
    Parsed parsed;
    parsed.ok = parsed.catalogue.Parse(in, parsed.error);
    return parsed;
}

// The catalogue's text with every quoted string blanked, to compare what lies between them.
std::string OutsideStrings(const std::string& text)
{
    const Parsed parsed = ParseText(text);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::string outside;
    // Marks the first byte of the text not yet copied; after each string it jumps to the end of
    // that string's range.
    std::size_t copied = 0;
    for (const CatalogueEntry& entry : parsed.catalogue.GetEntries())
    {
        // Each range is half open: end is the first byte after the string. Ranges have to come in
        // text order without overlap, since start - copied is unsigned and would wrap if a range
        // began before the last one ended.
        for (const auto& [start, end] : entry.stringRanges)
        {
            outside.append(text, copied, static_cast<std::size_t>(start) - copied);
            outside += "\"\"";
            copied = static_cast<std::size_t>(end);
        }
    }
    return outside + text.substr(copied);
}

} // namespace

TEST(Catalogue, parse_errors_name_their_line_counted_from_zero)
{
    const struct
    {
        const char* text;
        const char* error;
    } rows[] = {
        {"ARRAY \"a\" 2 \"x\"",
         "Number of strings doesn't match array count (tag \"a\", declared 2, found 1) at line 0"},
        {"ARRAY \"a\" 2 \"x\"\n\nTAG \"b\"",
         "Number of strings doesn't match array count (tag \"a\", declared 2, found 1) at line 2"},
        {"ARRAY \"a\" 0\nTAG \"a\"", "Tag identifier clash (tag \"a\") at line 1"},
        {"ARRAY \"a\" \"x\"", "Expecting number after ARRAY \"a\" at line 0"},
        {"ARRAY 5", "Expecting string or OVERRIDE at line 0"},
        {"TAG OVERRIDE OVERRIDE \"a\"", "Expecting string or OVERRIDE at line 0"},
        {"TAG", "Expecting string or OVERRIDE at line 0"},
        {"TAG \"t\" a#b", "Syntax error at line 0"},
        {"tag \"t\"", "Syntax error at line 0"},
        {"TAG \"t\" \x01", "Syntax error at line 0"},
        {"TAG \"t\" \"\xC3\xA9\" \xC3\xA9", "Syntax error at line 0"},
        {"\n5", "Unexpected number at line 1"},
        {"TAG \"t\" \"x\ny\"", "Error parsing catalogue at line 1"},
        {"TAG \"t\" \"\\x\"", "Error parsing catalogue at line 0"},
        {"TAG \"t\" \"open", "Error parsing catalogue at line 0"},
        {"TAG \"t\" \"open\\", "Error parsing catalogue at line 0"},
    };
    for (const auto& row : rows)
    {
        const Parsed parsed = ParseText(row.text);
        EXPECT_FALSE(parsed.ok) << row.text;
        EXPECT_EQ(parsed.error, row.error) << row.text;
    }
}

TEST(Catalogue, tags_arrays_comments_and_escapes)
{
    // A string ahead of the first tag makes no entry, and both # and * start a comment, though not
    // inside quotes, as the name b# shows. OVERRIDE lets the name a appear twice; the later entry
    // is added beside the earlier one and doesn't replace it.
    const Parsed parsed = ParseText("\"ignored\"\n"
                                    "# a comment \"x\"\n"
                                    "* another\n"
                                    "ARRAY \"a\" 2 \"one\"   \"two\" # after\n"
                                    "TAG OVERRIDE \"a\" \"it\\'s \\\"\\\\\\0\\n\\r\\t\"\n"
                                    "ARRAY \"\" 3 \"x\"\n"
                                    "ARRAY OVERRIDE \"b#\" 0");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::vector<CatalogueEntry>& entries = parsed.catalogue.GetEntries();
    // Stops the test here on a wrong count, because the lines below index the entries directly.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].isArray);
    EXPECT_EQ(entries[0].declaredCount, 2);
    EXPECT_EQ(entries[0].strings, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(entries[1].name, "a");
    EXPECT_FALSE(entries[1].isArray);
    EXPECT_TRUE(entries[1].override);
    // A TAG declares no count, which the entry records as -1.
    EXPECT_EQ(entries[1].declaredCount, -1);
    // The length 11 is given because the expected text holds a zero byte as its eighth character;
    // without the length the string would end there after seven.
    EXPECT_EQ(entries[1].strings, std::vector<std::string>{std::string("it's \"\\\0\n\r\t", 11)});
    EXPECT_EQ(entries[2].strings.size(), 1u);
    EXPECT_EQ(entries[3].name, "b#");
    EXPECT_TRUE(entries[3].override);
}

TEST(Catalogue, the_games_catalogues_load_and_rewrite_only_their_strings)
{
    for (const char* name : {"catalogues/ChemicalNames.catalogue", "catalogues/Norn.catalogue"})
    {
        // A fixture that isn't there is skipped, so the test can pass without having checked
        // either catalogue.
        const auto path = FindFixture(name);
        if (!path)
            continue;
        Catalogue catalogue;
        std::string error;
        ASSERT_TRUE(catalogue.LoadFile(path->string(), error)) << name << ": " << error;
        ASSERT_FALSE(catalogue.GetEntries().empty()) << name;
        // The raw bytes are used as the text, without line-end conversion, so that the comparison
        // covers the file exactly as stored.
        const ByteVector bytes = ReadFixtureBytes(*path);
        const std::string text(bytes.begin(), bytes.end());
        for (const CatalogueEntry& entry : catalogue.GetEntries())
        {
            if (!entry.isArray)
                continue;
            // Each new string contains quotes, so the replacement has to escape them or the second
            // parse would fail or give other strings.
            std::vector<std::string> renamed;
            for (const std::string& string : entry.strings)
                renamed.push_back("new " + string + " \"quoted\"");
            std::string result;
            // Every round starts from the original text, so one array's replacement can't hide a
            // mistake in the next.
            ASSERT_TRUE(ReplaceCatalogueArray(text, entry.name, renamed, result, error))
                << entry.name << ": " << error;
            EXPECT_EQ(OutsideStrings(result), OutsideStrings(text)) << entry.name;
            const Parsed reparsed = ParseText(result);
            ASSERT_TRUE(reparsed.ok) << reparsed.error;
            for (const CatalogueEntry& again : reparsed.catalogue.GetEntries())
            {
                if (again.name == entry.name)
                {
                    EXPECT_EQ(again.strings, renamed);
                }
            }
        }
    }
}

TEST(Catalogue, replacing_an_array_keeps_the_template_s_layout)
{
    // The template mixes tabs, blank lines, trailing spaces and a comment between the two strings.
    // All of it has to survive while quotes, line breaks and backslashes in the new strings come
    // out escaped.
    const std::string text =
        "* names\nARRAY  \"names\"\t2\n   \"old one\" # first\n\n\"old two\"   \nTAG \"t\" \"kept\"\n";
    std::string result;
    std::string error;
    ASSERT_TRUE(ReplaceCatalogueArray(text, "names", {"say \"hi\"\nnow", "back\\slash"}, result, error))
        << error;
    EXPECT_EQ(result, "* names\nARRAY  \"names\"\t2\n   \"say \\\"hi\\\"\\nnow\" # "
                      "first\n\n\"back\\\\slash\"   \nTAG \"t\" "
                      "\"kept\"\n");

    // The name must belong to an array and the number of strings must match. In the last row a
    // later TAG OVERRIDE takes over the name a, so the earlier array no longer counts. A text that
    // doesn't parse passes on the parser's own message.
    const struct
    {
        std::string text;
        const char* name;
        std::vector<std::string> strings;
        const char* error;
    } rows[] = {
        {text, "names", {"a", "b", "c"}, "The catalogue's \"names\" array holds 2 strings, not 3."},
        {text, "t", {"a"}, "The catalogue has no \"t\" array."},
        {text, "missing", {}, "The catalogue has no \"missing\" array."},
        {"ARRAY \"a\" 1",
         "a",
         {"x"},
         "Number of strings doesn't match array count (tag \"a\", declared 1, found 0) at line 0"},
        {"ARRAY \"a\" 1 \"x\"\nTAG OVERRIDE \"a\" \"y\"", "a", {"z"}, "The catalogue has no \"a\" array."},
    };
    for (const auto& row : rows)
    {
        // The output starts with a known value to show that a failed replacement leaves the
        // caller's string as it was.
        std::string untouched = "untouched";
        EXPECT_FALSE(ReplaceCatalogueArray(row.text, row.name, row.strings, untouched, error)) << row.name;
        EXPECT_EQ(error, row.error) << row.name;
        EXPECT_EQ(untouched, "untouched") << row.name;
    }
}

TEST(Catalogue, a_file_that_cannot_be_opened_is_named)
{
    TempFolder folder;
    Catalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.LoadFile(folder.File("none.catalogue"), error));
    EXPECT_EQ(error, "Couldn't open catalogue file \"" + folder.File("none.catalogue") + "\"");
    // A folder's path must fail as well, though it exists.
    EXPECT_FALSE(catalogue.LoadFile(folder.Path().string(), error));
    // The carriage return before the line feed has to be taken as white space; otherwise the tag's
    // string on the next line would not be reached.
    WriteFileBytes(folder.File("crlf.catalogue"),
                   ByteVector{'T', 'A', 'G', ' ', '"', 't', '"', '\r', '\n', '"', 'v', '"'});
    ASSERT_TRUE(catalogue.LoadFile(folder.File("crlf.catalogue"), error)) << error;
    EXPECT_EQ(catalogue.GetEntries().at(0).strings, std::vector<std::string>{"v"});
}
