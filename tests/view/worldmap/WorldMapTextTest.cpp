/*
 * Pins the wording that the world map view shows for places, metarooms, creatures and eggs, along
 * with its menus and the scripts built for them. Small helpers make the objects and flatten a menu
 * to strings, so a test can compare a whole result at once. Almost all checks are exact, so a
 * change in spacing or punctuation fails here. The tests share no objects and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "connection/IConnection.h"
#include "view/worldmap/WorldMapText.h"

using namespace CreatureConnection;
using namespace WorldMapText;

namespace
{

// Leaves the kind unset, so the creature tests rely on the default kind of WorldObject. In the
// expectations below genus 1 reads as Norn, 2 as Grendel, 3 as Ettin and 0 as Unknown.
WorldObject Creature(const std::string& moniker, const std::string& name, std::int32_t genus,
                     std::int32_t sex)
{
    WorldObject object;
    object.moniker = moniker;
    object.name = name;
    object.genus = genus;
    object.sex = sex;
    return object;
}

// Sets no parents. The tool tip test expects "Father: unknown" without touching parentsKnown, so
// it relies on that flag being true by default.
WorldObject Egg(const std::string& moniker)
{
    WorldObject object;
    object.kind = WorldObjectKind::Egg;
    object.moniker = moniker;
    return object;
}

// Turns each separator into "-", so that a comparison also fixes where the groups of a menu begin
// and end.
std::vector<std::string> Labels(const std::vector<MenuEntry>& menu)
{
    std::vector<std::string> labels;
    for (const auto& entry : menu)
        labels.push_back(entry.id == CommandSeparator ? "-" : entry.label);
    return labels;
}

} // namespace

TEST(WorldMapText, place_and_metaroom_labels)
{
    // An empty name falls back to "metaroom", but a bare prefix gives an empty label. The prefix
    // match is case-sensitive: "Fav_Place_x" keeps its prefix and only has its underscores turned
    // into spaces.
    EXPECT_EQ(FormatPlaceLabel(""), "metaroom");
    EXPECT_EQ(FormatPlaceLabel("fav_place_norn_meso"), "norn meso");
    EXPECT_EQ(FormatPlaceLabel("fav_place_"), "");
    EXPECT_EQ(FormatPlaceLabel("Fav_Place_x"), "Fav Place x");

    WorldMetaroom room;
    room.id = 4;
    EXPECT_EQ(FormatMetaroomLabel(room), "Metaroom 4");
    EXPECT_EQ(MetaroomTitle(room), "Metaroom 4  (metaroom 4)");
    // The first place has an empty label and is left out of the joined text, so no stray " / "
    // appears before "a b".
    room.places = {{1, "fav_place_", 0}, {2, "fav_place_a_b", 0}, {3, "c", 0}};
    EXPECT_EQ(FormatMetaroomLabel(room), "a b / c");
    // The room still has its places here, which shows that the off-map id takes precedence over
    // them.
    room.id = kOffMapMetaroomId;
    EXPECT_EQ(FormatMetaroomLabel(room), "Off-map / Inventory");
    EXPECT_EQ(MetaroomTitle(room), "Off-map / Inventory");
}

TEST(WorldMapText, strip_entries_follow_the_ranks)
{
    WorldMetaroom a;
    a.id = 2;
    // The last value is the rank, and lower ranks come first: y with 3 precedes x and z with 50.
    // Metaroom 12 has no places, yet gets one entry, placed after all the ranked ones although it
    // is listed before metaroom 7.
    a.places = {{1, "fav_place_x", 50}, {2, "fav_place_y", 3}, {3, "fav_place_z", 50}};
    WorldMetaroom b;
    b.id = 12;
    WorldMetaroom c;
    c.id = 7;
    c.places = {{4, "fav_place_w", 50}};
    WorldMetaroom offMap;
    offMap.id = kOffMapMetaroomId;
    const auto entries = BuildStripEntries({a, b, c, offMap});
    std::vector<std::string> labels;
    for (const auto& entry : entries)
        labels.push_back(entry.label);
    // Equal ranks keep the list order: x and z of metaroom 2, then w of metaroom 7.
    EXPECT_EQ(labels, (std::vector<std::string>{"y", "x", "z", "w", "Metaroom 12", "Off-map / Inventory"}));
    EXPECT_EQ(entries[0].metaroomId, 2);
    // The gallery keeps the full place name, while the label has lost its prefix.
    EXPECT_EQ(entries[0].gallery, "fav_place_y");
    EXPECT_TRUE(entries.back().gallery.empty());
    EXPECT_EQ(BuildStripEntries({offMap}).size(), 1u);
}

TEST(WorldMapText, list_rows_and_tool_tips)
{
    EXPECT_EQ(ObjectChoiceRow(Creature("1ABC", "", 0, 0)), "(unnamed) [Unknown] 1ABC");
    EXPECT_EQ(ObjectChoiceRow(Creature("1ABC", "Alice", 1, 2)), "Alice [Norn] 1ABC");
    WorldObject egg = Egg("m");
    EXPECT_EQ(ObjectChoiceRow(egg), "Egg m");
    // With only the mother known, the missing father shows as "?" in the list row and as "unknown"
    // in the tool tip.
    egg.motherName = "Mum";
    egg.motherMoniker = "MUM1";
    EXPECT_EQ(ObjectChoiceRow(egg), "Egg m (Mum x ?)");

    EXPECT_EQ(DescribeMarker(Creature("1ABC", "Alice", 3, 2)), "Alice (1ABC)\nEttin, female");
    // Sex 5 has no word, so the comma after the genus disappears with it.
    EXPECT_EQ(DescribeMarker(Creature("1ABC", "", 2, 5)), "(unnamed) (1ABC)\nGrendel");
    EXPECT_EQ(DescribeMarker(egg), "Egg (m)\nMother: Mum (MUM1)\nFather: unknown");
    // The mother's name is still set, but the cleared flag hides both parent lines.
    egg.parentsKnown = false;
    EXPECT_EQ(DescribeMarker(egg), "Egg (m)");

    EXPECT_EQ(DescribeObject(egg), "egg m");
    EXPECT_EQ(DescribeObject(Creature("1ABC", "", 1, 1)), "1ABC");
    EXPECT_EQ(DisplayName(Creature("1ABC", "Bob", 1, 1)), "Bob");
}

TEST(WorldMapText, status_lines)
{
    EXPECT_EQ(LaterEngineStatus(12, 3, 7),
              "12 metarooms | 3 eggs | 7 creatures      Drag or scroll the map to move "
              "and zoom. Hold Shift and click two creatures or eggs to compare them.");
    EXPECT_EQ(C1C2Status(0, 2, 0),
              "0 eggs | 2 creatures      Drag or scroll the map to move and zoom. Hold Shift "
              "and click two creatures or eggs to compare them.");
    // The third count adds the bracketed note only when it is not zero. The nouns stay plural even
    // for 1.
    EXPECT_EQ(C1C2Status(1, 2, 1),
              "1 eggs | 2 creatures (1 below the map, available in the creature and egg list)"
              "      Drag or scroll the map to move and zoom. Hold Shift and click two creatures "
              "or eggs to compare them.");
    EXPECT_EQ(CreatureConnection::GameTypeName(3), "Creatures 3 / Docking Station");
    EXPECT_EQ(CreatureConnection::GameTypeName(7), "Unknown");
}

TEST(WorldMapText, menus_by_game_and_kind)
{
    using Labels_ = std::vector<std::string>;
    // Game 2 gets the hatchery egg entry and no kill command; game 3 offers the egg agent, and its
    // last group depends on whether the object is an egg or a creature.
    EXPECT_EQ(
        Labels(BuildObjectMenu(2, Creature("1ABC", "", 1, 1))),
        (Labels_{"Open Genome", "-", "Save Hatchery Egg...", "Save Genome (.gen)...", "-", "Copy Moniker"}));
    EXPECT_EQ(Labels(BuildObjectMenu(3, Egg("m"))),
              (Labels_{"Open Genome", "-", "Save Egg Agent...", "Save Genome (.gen)...", "-", "Copy Moniker",
                       "-", "Hatch Now", "Remove Egg"}));
    EXPECT_EQ(Labels(BuildObjectMenu(3, Creature("1ABC", "", 1, 1))),
              (Labels_{"Open Genome", "-", "Save Egg Agent...", "Save Genome (.gen)...",
                       "Export (.creature)...", "-", "Copy Moniker", "-", "Kill Creature"}));
}

TEST(WorldMapText, the_object_script_quotes_the_moniker)
{
    // The loop only remembers the match in va10, and the action runs after "next", outside the
    // enumeration. The output is -1 when nothing matched and 0 once the action has run.
    EXPECT_EQ(BuildObjectScript(Egg("001-ABCD"), KillActionLines),
              "setv va01 -1\nseta va10 null\nenum 3 4 0\n  sets va00 gtos 1\n  doif va00 = \"001-ABCD\"\n"
              "    seta va10 targ\n  endi\nnext\ndoif va10 <> null\n  targ va10\n  kill targ\n  setv va01 0\n"
              "endi\noutv va01\n");
    // Quotes inside the moniker must come out escaped, or the text after the first one would be
    // read as script commands. The creature also selects a different enumeration and moniker slot
    // than the egg above.
    const std::string hostile = BuildObjectScript(Creature("x\" kill norn \"", "", 1, 1), HatchActionLines);
    EXPECT_NE(hostile.find("doif va00 = \"x\\\" kill norn \\\"\"\n"), std::string::npos);
    EXPECT_NE(hostile.find("enum 4 0 0\n  sets va00 gtos 0\n"), std::string::npos);
}

TEST(WorldMapText, creatures_1_and_2_world_monikers)
{
    // The accepted form is a digit followed by three capitals; the refusals cover a leading
    // letter, lower case and a fifth character.
    EXPECT_TRUE(IsC1C2WorldMoniker("5ABC"));
    EXPECT_FALSE(IsC1C2WorldMoniker("ABCD"));
    EXPECT_FALSE(IsC1C2WorldMoniker("5abc"));
    EXPECT_FALSE(IsC1C2WorldMoniker("5ABCD"));
}
