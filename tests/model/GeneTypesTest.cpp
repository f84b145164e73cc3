/*
 * Checks the static table of gene types against the counts held by the game versions, then checks
 * the names in selected rows. The first test walks the whole table, so a new row is covered
 * without editing it. The second pins exact strings and the lookup's answer for pairs that have no
 * row.
 */
#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneTypes.h"

TEST(GeneTypes, each_row_first_appears_in_the_generation_that_counts_it)
{
    for (const GeneTypeInfo& info : GetGeneTypeTable())
    {
        int first = 0;
        // Counting down leaves the lowest matching generation in first: a pair counted by 3 and 2
        // but not by 1 ends at 2. The type is compared before the subtype count is asked for.
        for (int number = 3; number >= 1; --number)
        {
            const GameVersion& version = *GameVersionRegistry::Instance().GetByNumber(number);
            if (info.type < version.GetGeneTypeCount() && info.subtype < version.GetSubtypeCount(info.type))
                first = number;
        }
        EXPECT_EQ(first, info.firstGeneration) << info.className;
        // Comparing addresses demands the table's own row, so two rows with the same pair would
        // fail here.
        EXPECT_EQ(FindGeneTypeInfo(info.type, info.subtype), &info) << info.className;
    }
}

TEST(GeneTypes, the_vocabularies_name_one_class_apart)
{
    // One class can be spelled differently in each vocabulary, as pair 1, 5 shows, so the fields
    // cannot be swapped for one another.
    const struct
    {
        std::uint8_t type;
        std::uint8_t subtype;
        const char* shortName;
        const char* displayName;
        const char* headerDefaultsKey;
        const char* subtypeName;
        const char* dialogName;
    } rows[] = {
        {0, 0, "Lobe", "Brain Lobe", "Lobe", "Lobe", "Brain Lobe"},
        {0, 1, "Organ", "Brain Organ", "BrainOrgan", "Brain Organ", "Brain Organ"},
        {1, 3, "Half-Lives", "Half Lives", "Halflives", "Chemical Half-Lives", "Half-Lives"},
        {1, 5, "Neuro Emitter", "Neuro Emitter", "Neuroemitter", "NeuroEmitter", "Neuro-Emitter"},
        {2, 8, "Facial Expression", "Facial Expression", "FacialExpression", "Facial Expression",
         "Facial Expression"},
        {3, 0, "Organ", "Organ", "Organ", "Organ", "Organ"},
    };
    for (const auto& row : rows)
    {
        const GeneTypeInfo* info = FindGeneTypeInfo(row.type, row.subtype);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->shortName, row.shortName);
        EXPECT_EQ(info->displayName, row.displayName);
        EXPECT_EQ(info->headerDefaultsKey, row.headerDefaultsKey);
        EXPECT_EQ(info->subtypeName, row.subtypeName);
        EXPECT_EQ(info->dialogName, row.dialogName);
    }
    EXPECT_EQ(FindGeneTypeInfo(3, 1), nullptr);
    EXPECT_EQ(FindGeneTypeInfo(1, 6), nullptr);
    EXPECT_EQ(FindGeneTypeInfo(4, 0), nullptr);
}
