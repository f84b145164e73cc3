/*
 * Pins the name lookups and name lists that differ between the three game generations. The lookups
 * are tried at their edges, where a number has no name and a fallback text must come back instead.
 * The list checks pick entries whose wording or count is easy to mix up between generations.
 */
#include <gtest/gtest.h>

#include "model/GameTables.h"

TEST(GameTables, life_stage_names)
{
    // Version 3 stages above 7 fit a remainder by 7 with the raw number appended: 14 leaves 0
    // (Embryo), 8 leaves 1 (Child), 255 leaves 3 (Youth). Stage 7 itself stays Never, as do the
    // out-of-range stages of versions 1 and 2.
    const struct
    {
        int version;
        int stage;
        const char* name;
    } rows[] = {
        {1, 2, "Youth"},         {2, 2, "Adolescent"}, {3, 2, "Adolescent"},    {1, 5, "Senior"},
        {3, 6, "Senile"},        {3, 7, "Never (7)"},  {3, 8, "Child (8)"},     {3, 14, "Embryo (14)"},
        {3, 255, "Youth (255)"}, {2, 8, "Never (8)"},  {1, 255, "Never (255)"}, {1, -1, "Never (-1)"},
        {3, -1, "Never (-1)"},   {2, 7, "Never (7)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetLifeStageName(row.version, row.stage), row.name) << row.version << "/" << row.stage;
}

TEST(GameTables, stimulus_names_by_generation)
{
    // The first list has 36 entries, so 36 is one past its end and falls back to the number;
    // generation 2 has a name there.
    EXPECT_EQ(GetStimulusName(36, 1), "Stimulus 36");
    EXPECT_EQ(GetStimulusName(36, 2), "Approaching edge");
    EXPECT_EQ(GetStimulusName(98, 3), "Drop everything");
    EXPECT_EQ(GetStimulusName(99, 3), "Stimulus 99");
    EXPECT_EQ(GetStimulusName(-4, 2), "Stimulus -4");
    // Generations outside 1 to 3 still yield a name here, not the numbered fallback.
    EXPECT_EQ(GetStimulusName(5, 0), "[It approaches DEPRECATED]");
    EXPECT_EQ(GetStimulusName(5, 4), "[It approaches DEPRECATED]");
    EXPECT_EQ(GetStimulusName(74, 3), "Reached smell 19");
    EXPECT_EQ(GetStimulusName(28, 3), "involuntary action 0");
    EXPECT_EQ(GetC1StimulusNames().size(), 36u);
    EXPECT_EQ(GetC2StimulusNames().size(), 46u);
    EXPECT_EQ(GetC3StimulusNames().size(), 99u);
}

TEST(GameTables, lobe_tokens_compare_exactly)
{
    EXPECT_EQ(GetLobeTokenDisplayName("verb"), "Verb (input)");
    EXPECT_EQ(GetLobeTokenDisplayName("forf"), "Friends and Foe (input)");
    // Wrong case, empty, one letter too long and one too short: a prefix match or case folding
    // would fail here.
    for (const char* token : {"VERB", "", "verbs", "ver"})
        EXPECT_EQ(GetLobeTokenDisplayName(token), "user defined lobe") << token;
}

TEST(GameTables, lists_differ_where_the_games_differ)
{
    EXPECT_EQ(C2DecisionNames.back(), "(no decision)");
    EXPECT_EQ(C3DecisionNames.size(), 16u);
    EXPECT_EQ(C1DecisionNames[2], "Activate 2 it");
    EXPECT_EQ(C3DecisionNames[2], "Activate2 it");
    EXPECT_EQ(C3DriveNames[19], "WAIT");
    EXPECT_EQ(C2DriveNames[16], "STRESS");
}
