/*
 * Matches literal paths against suffixes and extracts extensions, covering both letter case and
 * oddly placed dots.
 */
#include "utils/AsciiText.h"

#include <gtest/gtest.h>

TEST(AsciiText, container_kinds_are_told_by_their_ending_in_any_case)
{
    EXPECT_TRUE(EndsWithIgnoringCase("/games/Alpha.CREATURE", ".creature"));
    EXPECT_TRUE(EndsWithIgnoringCase("/games/Alpha.exp2", ".exp2"));
    EXPECT_FALSE(EndsWithIgnoringCase("/games/Alpha.exp2", ".exp"));
    // The text is shorter than the suffix, so lengths have to be compared before counting back
    // from the end.
    EXPECT_FALSE(EndsWithIgnoringCase("gg", ".egg"));
}

TEST(AsciiText, the_lower_case_extension_is_the_file_names_last_one_without_its_dot)
{
    struct Case
    {
        const char* path;
        const char* extension;
    };
    // A dot in a folder name, a leading dot and a final dot all give an empty extension.
    const Case cases[] = {
        {"/games/Alpha.GEN", "gen"},    {"Ball.Agents", "agents"}, {"/games/twins.tar.EGG", "egg"},
        {"/games/my.folder/Alpha", ""}, {"/games/.gen", ""},       {"/games/Alpha.", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LowerCaseExtension(c.path), c.extension) << c.path;
}
