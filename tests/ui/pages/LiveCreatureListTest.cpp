/*
 * Covers the text side of listing live creatures, with no game running: the scripts to send, the
 * parsing of replies into LiveCreatureRecord values, and the labels for choosing genomes. The list
 * reply fills monikers and names first; the parent script is then built from those records, and
 * its reply is matched back to them by position.
 */
#include <gtest/gtest.h>

#include "ui/pages/LiveCreatureList.h"

TEST(LiveCreatureList, the_list_script_reads_every_named_genome)
{
    // The name is sent as character codes, one number and a space for each, so a bar inside a name
    // cannot be taken for a separator. The length check skips the loop for an empty name.
    const std::string expected = "enum 4 0 0\n"
                                 "  sets va00 gtos 0\n"
                                 "  doif va00 <> \"\"\n"
                                 "    outs va00\n"
                                 "    outs \"|\"\n"
                                 "sets va97 hist name va00\n"
                                 "setv va98 strl va97\n"
                                 "doif va98 > 0\n"
                                 "  setv va99 1\n"
                                 "  reps va98\n"
                                 "    outv char va97 va99 outs \" \"\n"
                                 "    addv va99 1\n"
                                 "  repe\n"
                                 "endi\n"
                                 "    outs \"|\"\n"
                                 "  endi\n"
                                 "next\n";
    EXPECT_EQ(BuildCreatureListScript(), expected);
}

TEST(LiveCreatureList, list_replies_give_names_or_nothing_when_malformed)
{
    std::vector<LiveCreatureRecord> creatures;
    // 66, 111 and 98 are the codes of B, o and b. The second creature has an empty name field, so
    // it gets a made-up name with its position counted from one.
    ASSERT_TRUE(ParseCreatureListReply("AAAA|66 111 98 |BBBB||", creatures));
    ASSERT_EQ(creatures.size(), 2u);
    EXPECT_EQ(creatures[0].moniker, "AAAA");
    EXPECT_EQ(creatures[0].name, "Bob");
    EXPECT_EQ(creatures[1].name, "Unnamed Creature 2");

    // In turn: the second name lacks its closing bar, the moniker is blank, and the codes are not
    // numbers.
    for (const char* reply : {"AAAA|66 111 98 |BBBB|", " |66 |", "AAAA|x y|"})
    {
        // Starting with one record shows that a failed parse empties the list.
        creatures.assign(1, {});
        EXPECT_FALSE(ParseCreatureListReply(reply, creatures)) << reply;
        EXPECT_TRUE(creatures.empty()) << reply;
    }
    EXPECT_TRUE(ParseCreatureListReply("", creatures));
    EXPECT_TRUE(creatures.empty());
}

TEST(LiveCreatureList, parents_come_in_order_and_unsafe_monikers_stay_out_of_the_script)
{
    std::vector<LiveCreatureRecord> creatures = {
        {"AAAA", "a", "", ""}, {"B\"BB", "b", "", ""}, {"CCCC", "c", "", ""}};
    const std::string script = BuildParentScript(creatures);
    // A quote would end the string literal in the script, so this creature's moniker is left out
    // and "NONE" is written for both parents. That keeps its place in the reply and the later
    // creatures in step.
    EXPECT_EQ(script.find("B\"BB"), std::string::npos);
    EXPECT_NE(script.find("outs \"NONE\"\nouts \"||\"\nouts \"NONE\"\nouts \"|||\"\n"), std::string::npos);
    EXPECT_NE(script.find("sets va00 \"CCCC\"\n"), std::string::npos);

    // Two bars part mother from father and three close a creature. Spaces around a moniker are
    // dropped, and NONE becomes an empty parent.
    ApplyParentReply("MUM1|| DAD1 |||NONE||NONE|||NONE||DAD3|||", creatures);
    EXPECT_EQ(creatures[0].motherMoniker, "MUM1");
    EXPECT_EQ(creatures[0].fatherMoniker, "DAD1");
    EXPECT_TRUE(creatures[1].motherMoniker.empty());
    EXPECT_TRUE(creatures[1].fatherMoniker.empty());
    EXPECT_TRUE(creatures[2].motherMoniker.empty());
    EXPECT_EQ(creatures[2].fatherMoniker, "DAD3");

    std::vector<LiveCreatureRecord> fewer = {{"AAAA", "a", "", ""}, {"BBBB", "b", "", ""}};
    // A reply with fewer entries than creatures leaves the rest without parents.
    ApplyParentReply("M||F|||", fewer);
    EXPECT_EQ(fewer[0].motherMoniker, "M");
    EXPECT_TRUE(fewer[1].motherMoniker.empty());
}

TEST(LiveCreatureList, older_game_records)
{
    // The eight hex digits hold four bytes, lowest letter last: 44 43 42 41 is D, C, B, A and
    // reads backwards as ABCD. Seven digits do not fit that form, so the text comes back
    // unchanged.
    EXPECT_EQ(DecodeC1Moniker("44434241"), "ABCD");
    EXPECT_EQ(DecodeC1Moniker("4443424"), "4443424");

    // Game 1 gives monikers in hex with the father before the mother; game 2 gives decimals with
    // the mother third and the father fifth. 1145258561 is 0x44434241, so it also decodes to ABCD.
    // A short game 2 record still lists the creature, but with its moniker as its name and no
    // parents.
    const struct
    {
        int game;
        std::string record;
        bool listed;
        std::string moniker, name, mother, father;
    } cases[] = {
        {1, "44434241|Alice|48474645|4C4B4A49|||||||", true, "ABCD", "Alice", "IJKL", "EFGH"},
        {1, "44434241|<Un Named>|||||||||", true, "ABCD", "ABCD", "", ""},
        {2, "1145258561|Bob|1212630597|0|1280002633|||||||||||", true, "ABCD", "Bob", "EFGH", "IJKL"},
        {2, "1145258561|<UnNamed>|0|0|0|||||||||||", true, "ABCD", "ABCD", "", ""},
        {2, "1145258561|Bob|1212630597|0|1280002633||||||||||", true, "ABCD", "ABCD", "", ""}, // 15 fields
        {2, "x|Bob|0|0|0|||||||||||", false, "", "", "", ""},
        {2, "", false, "", "", "", ""},
    };
    for (const auto& test : cases)
    {
        LiveCreatureRecord creature;
        EXPECT_EQ(ParseC1C2CreatureRecord(test.game, test.record, creature), test.listed) << test.record;
        if (!test.listed)
            continue;
        EXPECT_EQ(creature.moniker, test.moniker) << test.record;
        EXPECT_EQ(creature.name, test.name) << test.record;
        EXPECT_EQ(creature.motherMoniker, test.mother) << test.record;
        EXPECT_EQ(creature.fatherMoniker, test.father) << test.record;
    }
}

TEST(LiveCreatureList, only_plain_monikers_become_paths)
{
    for (const char* moniker : {"001-abcd-efghi-jklmn", "ABCD", "a_b"})
        EXPECT_TRUE(IsPathSafeMoniker(moniker)) << moniker;
    // Separators and dots could lead a path out of its folder. Spaces, bytes beyond ASCII, an
    // empty text and 65 characters are refused as well.
    for (const std::string& moniker :
         std::vector<std::string>{"", "../x", "a/b", "a b", "a\\b", "\xE9t\xE9", std::string(65, 'a')})
        EXPECT_FALSE(IsPathSafeMoniker(moniker)) << moniker;
}

TEST(LiveCreatureList, button_labels_follow_the_selection)
{
    EXPECT_EQ(LoadButtonLabel(0, 0), "Load Genome File...");
    EXPECT_EQ(LoadButtonLabel(0, 1), "Load Live Creature");
    EXPECT_EQ(LoadButtonLabel(1, 0), "Load Recent File");
    EXPECT_EQ(LoadButtonLabel(1, 2), "Load 3 Genomes");

    const std::string none = "(Choose file or live creature...)";
    // A pair is complete with two or more paths, or with one path and an open genome. The third
    // row is complete although its second label is still the prompt: an open genome without a file
    // counts but has no name to show.
    const struct
    {
        std::vector<std::string> paths;
        bool open;
        std::string own;
        bool complete;
        std::string first, second;
    } cases[] = {
        {{"/g/a.gen", "/g/b.gen", "/g/c.gen"}, false, "", true, "a.gen", "b.gen"},
        {{"/g/a.gen"}, true, "/w/own.gen", true, "own.gen", "a.gen"},
        {{"/g/a.gen"}, true, "", true, "a.gen", none},
        {{"/g/a.gen"}, false, "", false, "a.gen", none},
        {{}, true, "/w/own.gen", false, "own.gen", none},
        {{}, true, "", false, none, none},
        {{}, false, "", false, none, none},
    };
    for (const auto& test : cases)
    {
        const auto labels = ChooseGenomeLabels(test.paths, test.open, test.own);
        EXPECT_EQ(labels.pairComplete, test.complete);
        EXPECT_EQ(labels.first, test.first);
        EXPECT_EQ(labels.second, test.second);
    }
}
