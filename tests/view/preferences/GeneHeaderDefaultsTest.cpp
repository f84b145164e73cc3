/*
 * Checks how default gene header values are edited, once globally and once for each gene type.
 * DefaultHeaders works on the caller's global value and map, and a type gets its own entry only
 * when it is ticked or configured.
 */
#include "view/preferences/GeneHeaderDefaults.h"

#include <gtest/gtest.h>

namespace
{
struct Headers
{
    GeneHeaderDefaults global;
    std::map<std::string, GeneHeaderDefaults> byType;
    // Builds a new editor for each call. The changes land in the two members above, so nothing is
    // lost when the temporary goes away.
    DefaultHeaders Edit() { return {global, byType}; }
};
} // namespace

TEST(DefaultHeaders, TickingCopiesTheGlobalDefaultOfThatMoment)
{
    Headers headers;
    headers.global.mutabilityWeighting = 7;
    headers.Edit().SetTypeTicked("Lobe", true);
    // This change comes after the tick, so the copy made for "Lobe" must still hold 7.
    headers.global.mutabilityWeighting = 9;
    ASSERT_TRUE(headers.byType.contains("Lobe"));
    EXPECT_EQ(headers.byType["Lobe"].mutabilityWeighting, 7);
    EXPECT_TRUE(headers.byType["Lobe"].useCustom);

    // Clearing and ticking again brings the type's own values back.
    headers.byType["Lobe"].switchOn = 3;
    headers.Edit().SetTypeTicked("Lobe", false);
    EXPECT_FALSE(headers.byType["Lobe"].useCustom);
    headers.Edit().SetTypeTicked("Lobe", true);
    EXPECT_EQ(headers.byType["Lobe"].switchOn, 3);
    EXPECT_EQ(headers.byType["Lobe"].mutabilityWeighting, 7);
}

TEST(DefaultHeaders, EditsStartAndEndWhereTheRowSays)
{
    Headers headers;
    headers.global.variant = 4;
    // A type without an entry starts from the current global default, not the built-in one.
    EXPECT_EQ(headers.Edit().StartOfEdit("Genus").variant, 4);
    EXPECT_FALSE(headers.Edit().StartOfEdit("Genus").useCustom);

    GeneHeaderDefaults edited;
    edited.sex = 1;
    edited.useCustom = true;
    // The edited value arrives with useCustom set, but the tick passed as the last argument is
    // what gets stored.
    headers.Edit().StoreEdit("Genus", edited, false);
    EXPECT_EQ(headers.byType["Genus"].sex, 1);
    EXPECT_FALSE(headers.byType["Genus"].useCustom) << "configuring never ticks the type";
    EXPECT_EQ(headers.Edit().StartOfEdit("Genus").sex, 1);

    headers.Edit().StoreEdit("Default", edited, true);
    EXPECT_EQ(headers.global.sex, 1);
    EXPECT_FALSE(headers.global.useCustom);
    // The "Default" key goes to the global value and adds no entry to the map, which still holds
    // only "Genus".
    EXPECT_EQ(headers.byType.size(), 1u);
}

TEST(DefaultHeaders, RowsListTheGlobalDefaultFirstAndTheTypesByLabel)
{
    EXPECT_EQ(DefaultHeaderRows.front().key, "Default");
    // Types are ordered by label and not by key, so "Lobe" sits among the first rows as "Brain
    // Lobe".
    EXPECT_EQ(DefaultHeaderRows[3].key, "Lobe");
    EXPECT_EQ(DefaultHeaderRows[3].label, "Brain Lobe");
    EXPECT_EQ(DefaultHeaderRows.back().label, "Pigment Bleed");
}
