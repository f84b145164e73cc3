/*
 * Checks both halves of the world query: the script text sent to the engine and the parsing of its
 * reply into a WorldSnapshot. A reply is seven sections joined by "@@@SEC@@@"; a section holds
 * records ended by "@@@REC@@@", and records hold fields split by "|". Sections builds a valid
 * reply in which each test replaces just the parts it is about. A reply without enough sections or
 * without a listed metaroom fails as a whole, while a bad record is dropped by itself. The last
 * test checks how objects are assigned to metaroom views and the off-map view.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "connection/WorldQuery.h"

using namespace CreatureConnection;

namespace
{

// Read in binary mode so that line ends are compared as stored. A missing file gives an empty
// string, so the comparison fails.
std::string Golden(const std::string& name)
{
    std::ifstream file(std::string(BRANNOCK_TEST_SOURCE_DIR) + "/connection/golden/" + name,
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The defaults describe a world with one metaroom, the least that parses without an error.
struct Sections
{
    std::string world = "Norn Valley";
    std::string metarooms = "1|100 200 3000 1200|norn_valley,alt@@@REC@@@";
    std::string places;
    std::string creatures;
    std::string eggs;
    std::string ranks;
    std::string inventory;

    std::string Reply() const
    {
        // The parser tells sections apart by position, so this order is part of the format and
        // empty sections keep their separators.
        return world + "@@@SEC@@@" + metarooms + "@@@SEC@@@" + places + "@@@SEC@@@" + creatures +
               "@@@SEC@@@" + eggs + "@@@SEC@@@" + ranks + "@@@SEC@@@" + inventory;
    }
};

// Keeps the order of the snapshot, so comparisons also check the sorting.
std::vector<std::int32_t> Ids(const WorldSnapshot& snapshot)
{
    std::vector<std::int32_t> ids;
    for (const auto& metaroom : snapshot.metarooms)
        ids.push_back(metaroom.id);
    return ids;
}

} // namespace

TEST(WorldQuery, script_is_the_fixed_query_text)
{
    const std::string script = BuildWorldQueryScript();
    EXPECT_EQ(script, Golden("world_query.caos"));
    // Size and line count are fixed separately, so an accidental change of the script and its
    // golden file together still shows.
    EXPECT_EQ(script.size(), 2415u);
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 129);
    EXPECT_EQ(script.find('\r'), std::string::npos);
}

TEST(WorldQuery, splitting_keeps_every_piece)
{
    // n separators give n + 1 pieces, empty ones included: "@@@@" holds two and gives three. The
    // parser relies on this to keep fields at their positions.
    EXPECT_EQ(SplitBySeparator("a@@b@@", "@@"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(SplitBySeparator("@@@@", "@@"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(SplitBySeparator("plain", "@@"), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(SplitBySeparator("", "|"), (std::vector<std::string>{""}));
}

TEST(WorldQuery, trimming_drops_blanks_of_every_width)
{
    EXPECT_EQ(TrimWhitespace(" \t\x7F name\r\n"), "name");
    // No-break space, em space, zero-width space, ideographic space, byte-order mark.
    EXPECT_EQ(TrimWhitespace("\xC2\xA0\xE2\x80\x83\xE2\x80\x8B"
                             "a b"
                             "\xE3\x80\x80\xEF\xBB\xBF"),
              "a b");
    // A letter of two bytes stays whole: blanks are matched as full UTF-8 sequences, not byte by
    // byte.
    EXPECT_EQ(TrimWhitespace("\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(TrimWhitespace("  "), "");
}

TEST(WorldQuery, replies_that_do_not_fit_fail_whole)
{
    Sections world;
    // Five separators make six sections, one too few. Nothing is taken from such a reply, not even
    // the world name that stands first.
    const std::string six =
        world.world + "@@@SEC@@@" + world.metarooms + "@@@SEC@@@@@@SEC@@@@@@SEC@@@@@@SEC@@@";
    const WorldQueryReply short_ = ParseWorldQueryReply(six, false);
    EXPECT_EQ(short_.error, "Unexpected response from the engine.");
    EXPECT_FALSE(short_.worldNameRead);

    // These four ids are left out unless the second argument asks for them. With nothing else in
    // the world the reply has no metaroom to show, but the world name has already been read.
    world.metarooms = "5|0 0 10 10|a@@@REC@@@6|0 0 10 10|b@@@REC@@@9|||@@@REC@@@14|1 1 1 1|c@@@REC@@@";
    const WorldQueryReply hidden = ParseWorldQueryReply(world.Reply(), false);
    EXPECT_EQ(hidden.error, "No metarooms reported by the engine.");
    EXPECT_TRUE(hidden.worldNameRead);
    EXPECT_EQ(hidden.worldName, "Norn Valley");
    const WorldQueryReply shown = ParseWorldQueryReply(world.Reply(), true);
    EXPECT_TRUE(shown.error.empty());
    EXPECT_EQ(Ids(shown.snapshot), (std::vector<std::int32_t>{5, 6, 9, 14}));

    // The first record has no readable id and the second has two fields instead of three, so both
    // are dropped.
    world.metarooms = "x|1 2 3 4|a@@@REC@@@7|1 2@@@REC@@@";
    EXPECT_EQ(ParseWorldQueryReply(world.Reply(), false).error, "No metarooms reported by the engine.");
}

TEST(WorldQuery, sections_after_the_seventh_are_ignored)
{
    Sections world;
    world.inventory = "inventory_sprite@@@REC@@@";
    const WorldQueryReply reply = ParseWorldQueryReply(world.Reply() + "@@@SEC@@@junk|1|2@@@REC@@@", false);
    ASSERT_TRUE(reply.error.empty());
    EXPECT_EQ(reply.snapshot.inventorySprite, "inventory_sprite");
    ASSERT_EQ(reply.snapshot.metarooms.size(), 1u);
    const WorldMetaroom& room = reply.snapshot.metarooms.front();
    EXPECT_EQ(room.id, 1);
    EXPECT_EQ(room.x, 100);
    EXPECT_EQ(room.y, 200);
    EXPECT_EQ(room.width, 3000);
    EXPECT_EQ(room.height, 1200);
    // The background is the first name of "norn_valley,alt".
    EXPECT_EQ(room.background, "norn_valley");
}

TEST(WorldQuery, system_metarooms_and_unreadable_rectangles)
{
    struct Case
    {
        const char* record;
        bool listed;
        const char* background;
        std::int32_t width;
    };
    // Metaroom 0 is left out when its first background is a splash name, whatever its case or
    // surrounding blanks. An empty first name keeps it listed, and the background is then the next
    // name. Other ids, such as 15, may use a splash name. A rectangle needs four readable numbers
    // separated by blanks of any kind; a fifth is ignored.
    const Case cases[] = {
        {"0|0 0 800 600|C3_Splash,other", false, "", 0},
        {"0|0 0 800 600| ds_splash ", false, "", 0},
        {"0|0 0 800 600|,ds_splash", true, "ds_splash", 800},
        {"15|0 0 800 600|c3_splash", true, "c3_splash", 800},
        {"-3|0 0 800 600|", true, "", 800},
        {"2|0 0 800|room", true, "room", 0},
        {"2|0 0 x 600 7|room", true, "room", 0},
        {"2|\t0\n0  800 600 9|room", true, "room", 800},
    };
    for (const Case& c : cases)
    {
        Sections world;
        // The extra metaroom 1 keeps the reply from failing when the record under test is left
        // out.
        world.metarooms = std::string(c.record) + "@@@REC@@@1|0 0 10 10|one@@@REC@@@";
        const WorldQueryReply reply = ParseWorldQueryReply(world.Reply(), false);
        ASSERT_TRUE(reply.error.empty()) << c.record;
        ASSERT_EQ(reply.snapshot.metarooms.size(), c.listed ? 2u : 1u) << c.record;
        if (!c.listed)
            continue;
        // Sorting may put either metaroom first, so the one under test is found as the one whose
        // id is not 1.
        const auto& room = reply.snapshot.metarooms.back().id == 1 ? reply.snapshot.metarooms.front()
                                                                   : reply.snapshot.metarooms.back();
        EXPECT_EQ(room.background, c.background) << c.record;
        EXPECT_EQ(room.width, c.width) << c.record;
        if (c.width == 0)
        {
            // An unreadable rectangle is cleared as a whole: "0 0 x 600 7" must not leave a height
            // of 600 behind.
            EXPECT_EQ(room.x + room.y + room.height, 0) << c.record;
        }
    }
}

TEST(WorldQuery, creatures_and_eggs_are_read_field_by_field)
{
    Sections world;
    // Names come as byte codes: "66 111 98 " is "Bob". Dropped are the empty record, BAD1 for the
    // code 300, the record with a blank moniker and SHRT with seven fields instead of eight. An
    // empty name is allowed.
    world.creatures = "ABCD|66 111 98 |10.5|20|1|1|2|0@@@REC@@@"
                      "@@@REC@@@"
                      "BAD1|300 |1|1|1|1|1|0@@@REC@@@"
                      "NONA||1,5|nan|1|2|1|1@@@REC@@@"
                      " |65 |1|1|1|1|1|0@@@REC@@@"
                      "SHRT|65 |1|1|1|1|1@@@REC@@@";
    // An egg may end after five fields or go on with the moniker and name of both parents. EGG3 is
    // dropped because "x" is no character code, EGG4 is kept with its parents empty. With two
    // creatures and three eggs the snapshot has five objects.
    world.eggs = "EGG1|5|6|1|0@@@REC@@@"
                 "EGG2|7|8|-1|0|MUM1|77 |DAD1|@@@REC@@@"
                 "EGG3|7|8|1|0|MUM1|x|DAD1|@@@REC@@@"
                 "EGG4|1|2|1|0||||@@@REC@@@";
    const WorldQueryReply reply = ParseWorldQueryReply(world.Reply(), false);
    ASSERT_TRUE(reply.error.empty());
    const auto& objects = reply.snapshot.objects;
    ASSERT_EQ(objects.size(), 5u);

    EXPECT_EQ(objects[0].moniker, "ABCD");
    EXPECT_EQ(objects[0].name, "Bob");
    EXPECT_EQ(objects[0].x, 10.5);
    EXPECT_EQ(objects[0].y, 20);
    EXPECT_EQ(objects[0].genus, 1);
    EXPECT_EQ(objects[0].sex, 2);
    EXPECT_FALSE(objects[0].carried);
    // A comma is no decimal separator: the field keeps its default.
    EXPECT_EQ(objects[1].moniker, "NONA");
    EXPECT_EQ(objects[1].name, "");
    EXPECT_EQ(objects[1].x, 0);
    // The text "nan" is not taken as a number either, so no such value can reach the map.
    EXPECT_EQ(objects[1].y, 0);
    EXPECT_TRUE(objects[1].carried);

    EXPECT_EQ(objects[2].kind, WorldObjectKind::Egg);
    EXPECT_EQ(objects[2].moniker, "EGG1");
    EXPECT_TRUE(objects[2].motherMoniker.empty());
    EXPECT_TRUE(objects[2].parentsKnown);
    EXPECT_EQ(objects[3].moniker, "EGG2");
    EXPECT_EQ(objects[3].metaroomId, -1);
    EXPECT_EQ(objects[3].motherMoniker, "MUM1");
    EXPECT_EQ(objects[3].motherName, "M");
    EXPECT_EQ(objects[3].fatherMoniker, "DAD1");
    EXPECT_EQ(objects[3].fatherName, "");
    EXPECT_EQ(objects[4].moniker, "EGG4");
    EXPECT_TRUE(objects[4].motherMoniker.empty() && objects[4].fatherName.empty());
}

TEST(WorldQuery, metarooms_are_ranked_by_their_best_place)
{
    Sections world;
    // Metaroom 3 has places ranked 7 and 3 and counts with the better 3. Metaroom 8 has a place
    // without a rank and follows, then 12 without places. Metaroom 5 is hidden and takes its place
    // with it, and the place in the unlisted metaroom 99 is dropped.
    world.metarooms = "12|0 0 10 10|a@@@REC@@@"
                      "3|0 0 10 10|b@@@REC@@@"
                      "5|0 0 10 10|c@@@REC@@@"
                      "8|0 0 10 10|d@@@REC@@@";
    world.places = "40|3|fav_place_one@@@REC@@@"
                   "41|3| fav_place_two @@@REC@@@"
                   "42|5|hidden@@@REC@@@"
                   "43|99|unknown@@@REC@@@"
                   "44|8|eight@@@REC@@@";
    // Species 40 is ranked twice: the later rank counts.
    world.ranks = "40|1@@@REC@@@40|7@@@REC@@@41|3@@@REC@@@x|1@@@REC@@@";
    // The creature is carried, which adds the off-map entry -1 at the end.
    world.creatures = "CARR||1|1|3|1|1|1@@@REC@@@";
    const WorldQueryReply reply = ParseWorldQueryReply(world.Reply(), false);
    ASSERT_TRUE(reply.error.empty());
    EXPECT_EQ(Ids(reply.snapshot), (std::vector<std::int32_t>{3, 8, 12, -1}));
    const auto& first = reply.snapshot.metarooms[0];
    ASSERT_EQ(first.places.size(), 2u);
    // Places stay in the order of the reply, here 7 before 3; their ranks sort the metarooms and
    // not the places.
    EXPECT_EQ(first.places[0].order, 7);
    EXPECT_EQ(first.places[1].gallery, "fav_place_two");
    EXPECT_EQ(first.places[1].order, 3);
    // An unranked place gets 1000000 plus the id of its metaroom, here 8, which puts it behind the
    // ranks used here.
    EXPECT_EQ(reply.snapshot.metarooms[1].places.front().order, 1000008);
    const auto& offMap = reply.snapshot.metarooms.back();
    EXPECT_EQ(offMap.width, 0);
    EXPECT_TRUE(offMap.places.empty() && offMap.background.empty());
}

TEST(WorldQuery, no_off_map_entry_without_carried_or_lost_objects)
{
    Sections world;
    world.creatures = "ABCD||1|1|1|1|1|0@@@REC@@@";
    // Blank records are passed over, and the first one with text is trimmed and used.
    world.inventory = "@@@REC@@@ \t@@@REC@@@ bag @@@REC@@@";
    const WorldQueryReply reply = ParseWorldQueryReply(world.Reply(), false);
    EXPECT_EQ(Ids(reply.snapshot), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(reply.snapshot.inventorySprite, "bag");
}

TEST(WorldSnapshot, each_object_belongs_to_one_view)
{
    WorldObject carried;
    carried.metaroomId = 3;
    carried.carried = true;
    WorldObject lost;
    lost.kind = WorldObjectKind::Egg;
    lost.metaroomId = -1;
    WorldObject standing;
    standing.metaroomId = 3;
    // Being carried outweighs the metaroom id: the object leaves view 3 and shows up off the map.
    EXPECT_FALSE(IsObjectInView(carried, 3));
    EXPECT_TRUE(IsObjectInView(carried, kOffMapMetaroomId));
    EXPECT_TRUE(IsObjectInView(lost, kOffMapMetaroomId));
    EXPECT_TRUE(IsObjectInView(standing, 3));
    EXPECT_FALSE(IsObjectInView(standing, kOffMapMetaroomId));
    // The carried and the lost object; the standing one belongs to metaroom 3 and by itself calls
    // for no off-map entry.
    EXPECT_EQ(ObjectsInView({carried, standing, lost}, kOffMapMetaroomId).size(), 2u);
    EXPECT_FALSE(NeedsOffMapEntry({standing}));
}
