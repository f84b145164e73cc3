/*
 * Checks the lists and number conversions used for editing creature genes: gait and pose names,
 * typed bytes, fractions, expressions and drives. Lists depend on the generation or game version
 * and keep a stored number they do not know by adding an entry for it. The conversions clamp what
 * is out of range and must bring a byte back unchanged after a round trip.
 */
#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/VersionNameData.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

TEST(CreatureGeneChoices, gait_lists_follow_the_generation)
{
    const auto& versions = GameVersionRegistry::Instance();
    const struct
    {
        const GameVersion* version;
        int generation;
        std::size_t gaits;
        std::size_t poses;
    } cases[] = {
        {versions.GetC1(), 1, 8, 100}, {versions.GetC2(), 2, 16, 256}, {versions.GetC3(), 3, 16, 256}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.generation);
        const std::vector<std::string> gaits = MakeGaitNumberNames(c.generation);
        ASSERT_EQ(gaits.size(), c.gaits);
        EXPECT_EQ(gaits.front(), "Normal gait");
        // Gaits are numbered from 0, so the last of 8 is "Special gait 7".
        EXPECT_EQ(gaits.back(), "Special gait " + std::to_string(c.gaits - 1));
        const std::vector<std::string> poses = MakeGaitPoseNames(c.version);
        ASSERT_EQ(poses.size(), c.poses);
        EXPECT_EQ(poses.front(), "<empty>");
        // Entry 0 is replaced by "<empty>"; the entries after it take their names from the
        // version, with the index as the pose number.
        EXPECT_EQ(poses[1], GetPoseName(1, c.version));
    }
    // Without a version there are no names to look up, so the 256 entries show their numbers.
    const std::vector<std::string> numbered = MakeGaitPoseNames(nullptr);
    ASSERT_EQ(numbered.size(), 256u);
    EXPECT_EQ(numbered[1], "1");
    EXPECT_EQ(numbered[255], "255");
}

TEST(CreatureGeneChoices, byte_texts_read_whole_decimal_numbers)
{
    const struct
    {
        const char* text;
        // The two readers differ on purpose in this table: "256" reads as 255 when clamped but is
        // still an error for the check, while "12a" has no value at all.
        std::optional<std::uint8_t> clamped;
        bool valid;
    } cases[] = {
        {"0", 0, true},
        {"255", 255, true},
        {"128", 128, true},
        {"256", 255, false},
        {"-1", 0, false},
        {"12a", std::nullopt, false},
        {"", std::nullopt, false},
        {"x", std::nullopt, false},
        {"300", 255, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadClampedByteText(c.text), c.clamped);
        EXPECT_EQ(FindByteTextError({{"Intensity", c.text}}).has_value(), !c.valid);
    }
}

TEST(CreatureGeneChoices, only_the_first_bad_byte_text_is_reported)
{
    // The fields are checked in the order given. Unreadable text and a number out of range produce
    // the same message, so only the label tells which field came first.
    EXPECT_EQ(FindByteTextError({{"Rotation", "x"}, {"Swap", "300"}}), "Rotation must be between 0 and 255");
    EXPECT_EQ(FindByteTextError({{"Rotation", "7"}, {"Swap", "300"}}), "Swap must be between 0 and 255");
    EXPECT_EQ(FindByteTextError({{"Intensity", "256"}}), "Intensity must be between 0 and 255");
    EXPECT_EQ(FindByteTextError({{"Rotation", "0"}, {"Swap", "255"}}), std::nullopt);
}

TEST(CreatureGeneChoices, a_byte_survives_its_fraction)
{
    // The division is inexact in float, so a conversion that truncated could land one below the
    // byte. All 256 values are tried for that reason.
    for (int byte = 0; byte <= 255; ++byte)
        ASSERT_EQ(ByteOfFraction(static_cast<float>(byte) / 255.0f), byte);
    EXPECT_EQ(ByteOfFraction(-0.5f), 0);
    EXPECT_EQ(ByteOfFraction(2.0f), 255);
}

TEST(CreatureGeneChoices, expression_and_drive_entries_keep_a_number_past_their_list)
{
    // Six expressions are listed here, so 8 gets a seventh entry that keeps its name and its
    // value. With the other list of 12, number 8 is an ordinary entry.
    const ChoiceEntries six = MakeExpressionEntries(0, 8);
    ASSERT_EQ(six.texts.size(), 7u);
    EXPECT_EQ(six.texts.back(), "Sad (8)");
    EXPECT_EQ(six.values.back(), 8);
    EXPECT_EQ(MakeExpressionEntries(1, 8).texts.size(), 12u);
    EXPECT_EQ(MakeExpressionEntries(1, 8).texts[8], "Mischievous");

    // "None" with the value 255 comes first, so a drive sits one place after its number. The 17
    // entries are None, the drives 0 to 14 and the added 17.
    const ChoiceEntries adventures = MakeDriveEntries(2, 17);
    ASSERT_EQ(adventures.texts.size(), 17u);
    EXPECT_EQ(adventures.texts[0], "None");
    EXPECT_EQ(adventures.values[0], 255);
    EXPECT_EQ(adventures.texts[1], "PAIN");
    EXPECT_EQ(adventures.values[1], 0);
    EXPECT_EQ(adventures.texts.back(), "Unknown drive (17)");
    EXPECT_EQ(adventures.values.back(), 17);
    // 255 is the value of None and needs no added entry.
    EXPECT_EQ(MakeDriveEntries(0, 255).texts.size(), 21u);

    const struct
    {
        float amount;
        int byte;
    } amounts[] = {{-1.0f, 0}, {0.0f, 124}, {1.0f, 248}, {-2.0f, 0}, {3.0f, 248}};
    // The byte is (amount + 1) * 124, so 0.0 gives 124 and 1.0 gives 248. Amounts beyond -1 and 1
    // stop at 0 and 248.
    for (const auto& c : amounts)
        EXPECT_EQ(ByteOfSignedAmount(c.amount), c.byte) << c.amount;
    // The trip is checked up to 248, the highest byte this scale can produce.
    for (int byte = 0; byte <= 248; ++byte)
        ASSERT_EQ(ByteOfSignedAmount(static_cast<float>(byte) / 124.0f - 1.0f), byte);
}

} // namespace
