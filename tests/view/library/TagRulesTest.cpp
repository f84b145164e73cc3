// The rules of the tag input and the tag filter bar.
#include <gtest/gtest.h>

#include "view/library/TagRules.h"

// Only spaces, tabs, carriage returns and newlines are cut from the ends, so "\vX\f" keeps its \v
// and \f. Lowering touches ASCII letters alone: the UTF-8 bytes of an accented capital stay as
// they are.
TEST(TagRulesTest, tags_take_one_normal_form)
{
    struct Case
    {
        std::string text;
        std::string tag;
    };
    const Case cases[] = {
        {"  Gene Pool ", "gene pool"},
        {"  Fast Breeder\n", "fast breeder"},
        {"\t\r\n ", ""},
        {"", ""},
        {"\vX\f", "\vx\f"},
        {"\xC3\x89t\xC3\xA9 ABC", "\xC3\x89t\xC3\xA9 abc"},
        {"#Tag", "#tag"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeTag(c.text), c.tag) << c.text;
    // Unlike the tag form, this trim also takes \v and \f, and it leaves the leading spaces.
    EXPECT_EQ(TrimTrailingSpace("  ab \t\v\f\r\n"), "  ab");
}

TEST(TagRulesTest, adding_and_removing_tags)
{
    std::vector<std::string> tags;
    EXPECT_TRUE(AddTag(tags, "  Gene Pool "));
    // Duplicates are judged after normalizing, so "GENE pool" equals the stored "gene pool".
    EXPECT_FALSE(AddTag(tags, "GENE pool"));
    EXPECT_FALSE(AddTag(tags, "   "));
    EXPECT_TRUE(AddTag(tags, "eyes"));
    EXPECT_EQ(tags, (std::vector<std::string>{"gene pool", "eyes"}));
    tags = {"a", "b", "a"};
    EXPECT_TRUE(RemoveTag(tags, "A"));
    EXPECT_EQ(tags, (std::vector<std::string>{"b", "a"})) << "the first equal tag goes";
    EXPECT_FALSE(RemoveTag(tags, "c"));
}

TEST(TagRulesTest, suggestions_begin_with_the_query_and_skip_present_tags)
{
    const std::set<std::string> suggestions = {"age", "gene", "genetics"};
    EXPECT_EQ(MatchingSuggestions(suggestions, {"gene"}, "ge"), (std::vector<std::string>{"genetics"}));
    // The query is not trimmed: no suggestion begins with a space, so " ge" finds nothing.
    EXPECT_TRUE(MatchingSuggestions(suggestions, {}, " ge").empty());
    EXPECT_TRUE(MatchingSuggestions(suggestions, {}, "").empty());
    EXPECT_TRUE(MatchingSuggestions(suggestions, {}, "genetics2").empty());
    // Twenty rows of at least 15 exceed the limit and are held at 150; one row gives 15 + 4 + 8 =
    // 27.
    EXPECT_EQ(SuggestionPopupHeight(20, 15, 4, 8, 150), 150);
    EXPECT_EQ(SuggestionPopupHeight(1, 15, 4, 8, 150), 27);
}

TEST(TagRulesTest, arrow_keys_move_through_the_suggestions)
{
    struct Case
    {
        int selected;
        bool down;
        int next;
    };
    // With three suggestions the selection stops at 2 and at 0 without wrapping. From -1, nothing
    // selected, down enters the list and up stays out.
    const Case cases[] = {{-1, true, 0}, {2, true, 2},    {0, true, 1},
                          {0, false, 0}, {-1, false, -1}, {2, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(SuggestionAfterKey(c.selected, 3, c.down), c.next)
            << c.selected << (c.down ? " down" : " up");
}

TEST(TagRulesTest, chips_wrap_into_rows_and_buttons_show_counts)
{
    EXPECT_EQ(ChipRowCount({}, 4, 100), 1);
    EXPECT_EQ(ChipRowCount({40, 40}, 4, 100), 1);
    // Two chips with their gap fill 40 + 4 + 40 = 84 of 100; a third would need 128, so it opens a
    // second row.
    EXPECT_EQ(ChipRowCount({40, 40, 40}, 4, 100), 2);
    EXPECT_EQ(ChipRowCount({200, 10}, 4, 100), 2) << "a chip wider than the row still takes one";
    EXPECT_EQ(AllButtonLabel(0), "All (0)");
    EXPECT_EQ(TagButtonLabel("eyes", 2), "eyes (2)");
}
