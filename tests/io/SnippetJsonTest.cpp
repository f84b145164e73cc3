// The snippet metadata JSON reader and the mapping of its members onto a snippet.
#include <gtest/gtest.h>

#include <string>

#include "io/SnippetJson.h"
#include "model/GeneSnippet.h"

namespace
{

// Puts depth nested arrays into an otherwise valid object. The text before the first bracket is 19
// characters long, so bracket number n stands at offset 18 + n.
std::string Nested(int depth)
{
    return "{\"name\": \"n\", \"x\": " + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

} // namespace

TEST(SnippetJson, refused_texts_give_the_message_and_the_offset)
{
    struct Case
    {
        std::string text;
        std::string error;
    };
    const std::string prefix = "Invalid snippet metadata: ";
    // Nested(33) fails at 18 + 33 = 51, the first bracket over the limit of 32. The last two rows
    // parse well and fail afterwards, so their message has no offset. In the very last one the
    // first "name" counts, and since it is a number the second is not tried.
    const Case cases[] = {
        {"", prefix + "metadata ends early at offset 0"},
        {" \t\r\n", prefix + "metadata ends early at offset 4"},
        {"[1]", prefix + "not a JSON object"},
        {"\"name\"", prefix + "not a JSON object"},
        {"12", prefix + "not a JSON object"},
        {"{\"name\": \"a\"} x", prefix + "text after the metadata at offset 14"},
        {"{\"name\": \"a\", \"t\": [1,]}", prefix + "unexpected character at offset 22"},
        {"{\"name\": \"a\",}", prefix + "expected a member name at offset 13"},
        {"{\"name\" \"a\"}", prefix + "expected ':' at offset 8"},
        {"{\"name\": \"a\" \"b\"}", prefix + "expected ',' or '}' at offset 13"},
        {"{\"t\": [1 2]}", prefix + "expected ',' or ']' at offset 9"},
        {"{\"t\": tru}", prefix + "unexpected character at offset 6"},
        {"{\"t\": @}", prefix + "unexpected character at offset 6"},
        {"{\"name\": \"abc", prefix + "unterminated string at offset 13"},
        {"{\"name\": \"a\tb\"}", prefix + "control character in a string at offset 12"},
        {"{\"name\": \"a\\x\"}", prefix + "bad escape at offset 13"},
        {"{\"name\": \"\\u12g4\"}", prefix + "bad \\u escape at offset 15"},
        {"{\"name\": \"\\u12", prefix + "bad \\u escape at offset 12"},
        {"{\"name\": \"\\ud83dx\"}", prefix + "unpaired surrogate at offset 16"},
        {"{\"name\": \"\\ud83d\\u0041\"}", prefix + "unpaired surrogate at offset 22"},
        {"{\"name\": \"\\ude00\"}", prefix + "unpaired surrogate at offset 16"},
        {Nested(33), prefix + "metadata nested too deeply at offset 51"},
        {"{\"description\": \"d\"}", "Missing 'name' field in JSON"},
        {"{\"name\": 5, \"name\": \"second\"}", "Missing 'name' field in JSON"},
    };
    for (const Case& test : cases)
    {
        GeneSnippet snippet;
        // Set beforehand to show that a refused text changes nothing but the error. The row with a
        // description and no name matters most: the name has to be checked before other members
        // are copied.
        snippet.description = "kept";
        EXPECT_FALSE(snippet.ParseMetadata(test.text)) << test.text;
        EXPECT_EQ(snippet.error, test.error) << test.text;
        EXPECT_EQ(snippet.description, "kept") << test.text;
    }
}

TEST(SnippetJson, nesting_up_to_the_limit_and_trailing_whitespace_are_accepted)
{
    GeneSnippet snippet;
    // The arrays alone reach 32 levels here, with the object around them not counted, so this is
    // the deepest text accepted.
    EXPECT_TRUE(snippet.ParseMetadata(Nested(32))) << snippet.error;
    EXPECT_TRUE(snippet.ParseMetadata(" {\"name\": \"a\"} \n\t"));
    EXPECT_TRUE(snippet.error.empty());
}

TEST(SnippetJson, escapes_decode_to_their_bytes)
{
    struct Case
    {
        std::string escaped;
        std::string bytes;
    };
    const Case cases[] = {
        {"\\u00e9", "\xE9"},
        {"\\u0100", "\xC4\x80"},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},
        {"\\u0041\\u07ff\\uffff", "A\xDF\xBF\xEF\xBF\xBF"},
        {"\\u0000", std::string(1, '\0')},
        {"\\\"\\\\\\/\\b\\f\\n\\r\\t", "\"\\/\b\f\n\r\t"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& test : cases)
    {
        GeneSnippet snippet;
        ASSERT_TRUE(snippet.ParseMetadata("{\"name\": \"" + test.escaped + "\"}")) << snippet.error;
        EXPECT_EQ(snippet.name, test.bytes) << test.escaped;
    }
}

TEST(SnippetJson, members_fill_the_snippet_and_odd_values_are_skipped)
{
    GeneSnippet snippet;
    // The values set here show which members were skipped: a skipped author or gene count leaves
    // the old value, while the old tag must disappear.
    snippet.created = "before";
    snippet.author = "kept author";
    snippet.geneCount = 9;
    snippet.tags = {"old"};
    // Wrong types are dropped or blanked depending on the list. A tag that is not text is left
    // out, but an odd caption or rule note entry leaves a blank one, because those lists run
    // parallel to the genes. Records with a rule of 65536, -1 or 1.5 are dropped, since a rule
    // must be a whole number from 0 to 65535. A repeated caption member loses to the first.
    const std::string text = R"({"name": "Eyes", "extra": {"a": [1, 2]}, "description": "d", "author": 5,
        "tags": ["a", 3, "b"], "gene_count": -1,
        "captions": [{"caption": "c1", "annotation": "a1", "caption": "later"}, 7, {"caption": 1}],
        "rule_notes": [[{"rule": 65535, "general": "g", "annotations": ["l0", 1, "l2"]},
                        {"rule": 65536}, {"rule": -1}, {"rule": 1.5}],
                       "not a list", [{"rule": 0, "annotations": [
                       "0","1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16","17","18","19"]}]]})";
    ASSERT_TRUE(snippet.ParseMetadata(text)) << snippet.error;
    EXPECT_EQ(snippet.name, "Eyes");
    EXPECT_EQ(snippet.description, "d");
    EXPECT_EQ(snippet.author, "kept author");
    EXPECT_EQ(snippet.created, "before");
    EXPECT_EQ(snippet.geneCount, 9U);
    EXPECT_EQ(snippet.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(snippet.captions, (std::vector<SnippetCaption>{{"c1", "a1"}, {"", ""}, {"", ""}}));
    ASSERT_EQ(snippet.ruleNotes.size(), 3U);
    ASSERT_EQ(snippet.ruleNotes[0].size(), 1U);
    const RuleNoteRecord& first = snippet.ruleNotes[0][0];
    EXPECT_EQ(first.ruleIndex, 65535);
    EXPECT_EQ(first.notes.generalNote, "g");
    EXPECT_EQ(first.notes.lineNotes[0], "l0");
    // The number in second place leaves its line blank, so "l2" stays at index 2 and does not move
    // up.
    EXPECT_EQ(first.notes.lineNotes[1], "");
    EXPECT_EQ(first.notes.lineNotes[2], "l2");
    EXPECT_EQ(first.notes.lineNotes[3], "");
    EXPECT_TRUE(snippet.ruleNotes[1].empty());
    ASSERT_EQ(snippet.ruleNotes[2].size(), 1U);
    // Twenty texts are given for 16 lines; those from index 16 on are ignored.
    EXPECT_EQ(snippet.ruleNotes[2][0].notes.lineNotes[15], "15");

    // Absent lists are emptied; absent texts keep their value.
    ASSERT_TRUE(snippet.ParseMetadata("{\"name\": \"x\"}"));
    EXPECT_TRUE(snippet.tags.empty());
    EXPECT_TRUE(snippet.captions.empty());
    EXPECT_TRUE(snippet.ruleNotes.empty());
    EXPECT_EQ(snippet.description, "d");
}

// The first value beyond the largest 64-bit number, 18446744073709551616, keeps the old count of 7
// and does not wrap to 0. Texts such as "-" and "1..2" pass the parser as numbers and are only
// rejected when converted, so ParseMetadata still succeeds.
TEST(SnippetJson, only_plain_decimal_gene_counts_that_fit_are_taken)
{
    struct Case
    {
        std::string value;
        std::uint64_t count;
    };
    const Case cases[] = {
        {"42", 42},
        {"18446744073709551615", 18446744073709551615ULL},
        {"18446744073709551616", 7},
        {"-", 7},
        {"1..2", 7},
        {"1e3", 7},
        {"\"12\"", 7},
    };
    for (const Case& test : cases)
    {
        GeneSnippet snippet;
        snippet.geneCount = 7;
        ASSERT_TRUE(snippet.ParseMetadata("{\"name\": \"a\", \"gene_count\": " + test.value + "}"))
            << test.value;
        EXPECT_EQ(snippet.geneCount, test.count) << test.value;
    }
}

// Find returns the first member of a name, here the number; the second "a" can only be reached
// through the members list, which keeps the order of the text. Keeping a number as its text leaves
// range and format to the code that uses it.
TEST(SnippetJson, the_tree_keeps_numbers_as_written_and_every_duplicate_member)
{
    const std::string text = R"({"a": -1.5e+3, "a": true, "b": null, "c": false})";
    SnippetJsonParser parser(text);
    SnippetJsonValue root;
    // The second argument is the nesting depth, which starts at 0 for the outermost value.
    ASSERT_TRUE(parser.ParseValue(root, 0));
    ASSERT_EQ(root.members.size(), 4U);
    EXPECT_EQ(root.Find("a")->kind, SnippetJsonValue::Kind::Number);
    EXPECT_EQ(root.Find("a")->text, "-1.5e+3");
    EXPECT_EQ(root.members[1].value.text, "true");
    EXPECT_EQ(root.Find("b")->kind, SnippetJsonValue::Kind::Null);
    EXPECT_EQ(root.Find("c")->text, "false");
}
