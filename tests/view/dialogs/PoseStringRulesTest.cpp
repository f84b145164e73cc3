/*
 * Checks the rules for editing a pose string, in which each position has its own set of accepted
 * characters. Length and sets depend on the game generation: 15 characters in generations 1 and 2,
 * 16 in generation 3. A text is checked against the loaded string, turned into drop-down entries
 * and back, and fitted for the save. The calls share no state, so no fixture is needed.
 */
#include "view/dialogs/PoseStringRules.h"

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/GenusGene.h"
#include "support/GameVersions.h"

namespace
{

using namespace PoseStringRules;

TEST(PoseStringRules, ok_refuses_only_a_changed_character_outside_its_position)
{
    const struct
    {
        int generation;
        const char* loaded;
        const char* text;
        const char* error;
    } cases[] = {
        {2, "XXXXXXXXXXXXXXX", "XX!XXXXXXXXXXXX",
         "The pose string's Body can't be '!'. It takes one of ?X0123456789."},
        {2, "XXXXXXXXXXXXXXX", "9XXXXXXXXXXXXXX",
         "The pose string's Direction can't be '9'. It takes one of ?!X0123."},
        {2, "XXXXXXXXXXXXXXX", "XX9XXXXXXXXXXXX", ""},
        // Lower case is read as upper case.
        {3, "XXXXXXXXXXXXXXXX", "xx1xxxxxxxxxxxx_", ""},
        {3, "XXXXXXXXXXXXXXXX", "X5XXXXXXXXXXXXXX", ""},
        {3, "XXXXXXXXXXXXXXXX", "XX5XXXXXXXXXXXXX",
         "The pose string's Body can't be '5'. It takes one of X0123."},
        // A loaded character outside its set passes as long as it stays.
        {3, "XXX7XXXXXXXXXXXX", "XXX7XXXXXXXXXXXX", ""},
        {3, "XXX7XXXXXXXXXXXX", "XXX7XXXXXXXXXX7X",
         "The pose string's Tail Tip can't be '7'. It takes one of X0123."},
        // Only the first refused character is told, and the length is not checked.
        {1, "", "!!", "The pose string's Head can't be '!'. It takes one of ?X0123456789."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // An accepted text gives no value, which value_or turns into the table's empty error. Text
        // and loaded string are compared by position: '7' at index 3 passes because it was loaded
        // there, while the '7' at index 14 is new and refused. In the last row the first '!'
        // passes at Direction and the second is refused at Head.
        EXPECT_EQ(FindPoseStringError(c.generation, c.loaded, c.text).value_or(""), c.error);
    }
}

// Saving cuts the text or pads it with X to the generation's length. In generation 3 a character
// its position doesn't take becomes X, so "1?5!x" keeps just "1?", and a final '_' becomes D. In
// generation 1 the '!' at Head is kept, although the check above refuses it when newly typed.
TEST(PoseStringRules, a_save_fits_and_normalises_the_string)
{
    const struct
    {
        int generation;
        const char* text;
        const char* saved;
    } cases[] = {
        {3, "XXXXXXXXXXXXXXX_", "XXXXXXXXXXXXXXXD"},
        {3, "XXX7", "XXXXXXXXXXXXXXXX"},
        {3, "1?5!x", "1?XXXXXXXXXXXXXX"},
        {2, "0123456789012345", "012345678901234"},
        {1, "!!9", "!!9XXXXXXXXXXXX"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MakeSavedPoseString(c.generation, c.text), c.saved);
    }
    EXPECT_EQ(GetLength(1), 15u);
    EXPECT_EQ(GetLength(2), 15u);
    EXPECT_EQ(GetLength(3), 16u);
    EXPECT_EQ(GetTypingFilter(2), "x?!X0123456789");
    EXPECT_EQ(GetTypingFilter(3), "x?!X012345");
}

TEST(PoseStringRules, part_entries_follow_and_change_single_characters)
{
    EXPECT_EQ(MakePartEntries(3, 0, false)[1], "1 - Facing camera (South)");
    const std::vector<std::string> head = MakePartEntries(3, 1, false);
    ASSERT_EQ(head.size(), 8u);
    EXPECT_EQ(head[1], "? - Toward IT");
    EXPECT_EQ(head[6], "4 - South (camera)");
    EXPECT_EQ(head[7], "5 - North (away)");
    EXPECT_EQ(MakePartEntries(1, 2, true)[1], "0 - Most upright");
    EXPECT_EQ(MakePartEntries(1, 2, false)[1], "0 - Leaning far forward");
    EXPECT_EQ(MakePartEntries(2, 2, true)[1], "0 - Leaning far forward");
    for (const std::size_t tail : {13u, 14u})
        EXPECT_EQ(MakePartEntries(1, tail, false)[4], "3 - No stock tail");
    EXPECT_EQ(MakePartEntries(2, 13, false)[1], "0 - Raised most");
    EXPECT_EQ(MakePartEntries(3, 13, false)[1], "0 - Raised least");

    const std::string text = "X?27XXXXXXXXXXXD";
    // Entry numbers are places in the list, not digits. The Direction list starts with its digits,
    // so X stands at 4; the Body list starts with X, so '2' is entry 3.
    const auto shown = SelectPartEntries(text, 3);
    EXPECT_EQ(shown[0], 4);
    EXPECT_EQ(shown[1], 1);
    EXPECT_EQ(shown[2], 3);
    // A character the drop-down cannot show shows as "X - Don't change".
    EXPECT_EQ(shown[3], 0);
    auto picked = shown;
    picked[0] = 1;
    // The '7' survives because its entry is still the 0 it was shown with; just a changed entry
    // writes a new character.
    EXPECT_EQ(ApplyPartEntries(text, 3, picked), "1?27XXXXXXXXXXXD");
    picked[1] = 7;
    EXPECT_EQ(ApplyPartEntries(text, 3, picked), "1527XXXXXXXXXXXD");
    picked[3] = 2;
    EXPECT_EQ(ApplyPartEntries("X", 2, picked), "1521XXXXXXXXXXX");
}

TEST(PoseStringRules, the_body_reverses_for_a_dna1_grendel_and_pose_names_follow_the_version)
{
    Genome genome;
    genome.SetGameVersion(C1());
    EXPECT_FALSE(HasGrendelBody(&genome));
    for (const std::uint8_t genus : std::initializer_list<std::uint8_t>{0, 1})
    {
        auto gene = std::make_unique<GenusGene>();
        gene->SetGenus(genus);
        genome.AddGene(std::move(gene));
    }
    // The gene with genus 1 counts even though one with genus 0 was added before it.
    EXPECT_TRUE(HasGrendelBody(&genome));
    genome.SetGameVersion(C2());
    EXPECT_FALSE(HasGrendelBody(&genome));

    EXPECT_EQ(MakePoseNumberNames(C1()).size(), 100u);
    EXPECT_EQ(MakePoseNumberNames(C3()).size(), 256u);
    EXPECT_EQ(MakePoseNumberNames(C2())[3], "3 - " + GetPoseName(3, C2()));
    EXPECT_EQ(MakePoseNumberNames(nullptr)[200], "200 - 200");
}

} // namespace
