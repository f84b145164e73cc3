/*
 * Holds the per-generation answers of the version objects against literal tables, and checks how
 * the registry finds those objects by number and by name. The version objects are reached through
 * the single registry instance, and a lookup that finds nothing gives null. Name lookup ignores
 * case but is otherwise exact.
 */
#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"

namespace
{

// Dereferences the lookup result directly, so number must be 1, 2 or 3; for 0 or 4 the registry
// returns null.
const GameVersion& Version(int number)
{
    return *GameVersionRegistry::Instance().GetByNumber(number);
}

} // namespace

TEST(GameVersion, answers_per_generation)
{
    struct Row
    {
        int number;
        const char* display;
        const char* shortName;
        const char* dna;
        const char* marker;
        int headerSize;
        bool weighting;
        bool variant;
        bool carry;
        int typeCount;
    };
    const Row rows[] = {
        {1, "Creatures 1", "C1", "DNA1", "", 10, false, false, false, 3},
        {2, "Creatures 2", "C2", "DNA2", "dna2", 11, true, false, true, 4},
        {3, "Creatures 3", "C3", "DNA3", "dna3", 12, true, true, true, 4},
    };
    for (const Row& row : rows)
    {
        // Adds the generation number to a failure message, since the checks below are the same
        // lines for the three rows.
        SCOPED_TRACE(row.number);
        const GameVersion& v = Version(row.number);
        EXPECT_EQ(v.GetVersionNumber(), row.number);
        EXPECT_EQ(v.GetDisplayName(), row.display);
        EXPECT_EQ(v.GetShortName(), row.shortName);
        EXPECT_EQ(v.GetDnaName(), row.dna);
        EXPECT_EQ(v.GetFileMarker(), row.marker);
        // The flag has to agree with the marker text: it is false for generation 1, whose marker
        // is empty, and true for "dna2" and "dna3".
        EXPECT_EQ(v.HasFileMarker(), *row.marker != '\0');
        EXPECT_EQ(v.GetGeneHeaderSize(), row.headerSize);
        EXPECT_EQ(v.HasMutationWeighting(), row.weighting);
        EXPECT_EQ(v.HasVariant(), row.variant);
        EXPECT_EQ(v.HasCarryFlag(), row.carry);
        EXPECT_EQ(v.GetGeneTypeCount(), row.typeCount);
    }
}

TEST(GameVersion, subtype_counts_per_type)
{
    // Rows are generations 1 to 3, columns follow the order of types below. Type 3 has no subtypes
    // in generation 1 and one from generation 2 on; the unknown types 4 and 255 must give 0.
    const int expected[3][6] = {
        // types 0, 1, 2, 3, 4, 255
        {1, 5, 7, 0, 0, 0},
        {2, 5, 8, 1, 0, 0},
        {3, 6, 9, 1, 0, 0},
    };
    const std::uint8_t types[] = {0, 1, 2, 3, 4, 255};
    for (int generation = 1; generation <= 3; ++generation)
    {
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(Version(generation).GetSubtypeCount(types[i]), expected[generation - 1][i])
                << "generation " << generation << " type " << int(types[i]);
        }
    }
}

TEST(GameVersionRegistry, find_by_name_matches_nine_names_regardless_of_case)
{
    const auto& registry = GameVersionRegistry::Instance();
    // Three spellings per generation: short name, DNA name and display name, in mixed case.
    const struct
    {
        const char* name;
        int number;
    } hits[] = {{"C1", 1},          {"dna1", 1}, {"CREATURES 1", 1}, {"c2", 2},         {"DnA2", 2},
                {"creatures 2", 2}, {"C3", 3},   {"dna3", 3},        {"Creatures 3", 3}};
    for (const auto& hit : hits)
    {
        const GameVersion* found = registry.FindByName(hit.name);
        ASSERT_NE(found, nullptr) << hit.name;
        // Compares pointers, so both lookups must return the same object and not merely an equal
        // one.
        EXPECT_EQ(found, registry.GetByNumber(hit.number)) << hit.name;
    }
    // Spaces are neither trimmed nor collapsed, and a bare number, a partial name or an unknown
    // generation finds nothing.
    for (const char* miss : {"", "C3 ", " C1", "Creatures  3", "C4", "3", "Creatures", "DNA", "C0"})
        EXPECT_EQ(registry.FindByName(miss), nullptr) << '"' << miss << '"';
}

TEST(GameVersionRegistry, numbers_outside_one_to_three_have_no_instance)
{
    const auto& registry = GameVersionRegistry::Instance();
    EXPECT_EQ(registry.GetByNumber(0), nullptr);
    EXPECT_EQ(registry.GetByNumber(4), nullptr);
    EXPECT_EQ(&GameVersionRegistry::Instance(), &registry);
}
