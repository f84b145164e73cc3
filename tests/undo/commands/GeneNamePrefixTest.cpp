/*
 * Checks that a leading gene id in a caption follows a change of id, and that other captions come
 * back unchanged.
 */
#include <gtest/gtest.h>

#include "undo/commands/GeneNamePrefix.h"

TEST(GeneNamePrefix, renumbers_only_a_three_or_four_digit_id_followed_by_white_space)
{
    const struct
    {
        const char* caption;
        const char* renumbered;
    } rows[] = {
        {"012 Lobe", "007 Lobe"},
        {"0012 Lobe", "0007 Lobe"},
        {"012\tLobe", "007\tLobe"},
        {"012 ", "007 "},
        {"12 Lobe", "12 Lobe"},
        {"00012 Lobe", "00012 Lobe"},
        {"012Lobe", "012Lobe"},
        {"013 Lobe", "013 Lobe"},
        {"012", "012"},
        {"", ""},
        {"Lobe 012", "Lobe 012"},
    };
    // The old id is 12 and the new one 7: the width is kept, so 0012 becomes 0007, while 013 is
    // another id and stays.
    for (const auto& row : rows)
        EXPECT_EQ(RenumberGeneNamePrefix(row.caption, 12, 7), row.renumbered) << row.caption;
    EXPECT_EQ(RenumberGeneNamePrefix("007 Walk", 7, 255), "255 Walk");
    EXPECT_EQ(RenumberGeneNamePrefix("000 Walk", 0, 12), "012 Walk");
}
