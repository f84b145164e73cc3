/*
 * Tests the reader that lists creatures and eggs by sending scripts through the shared
 * ConnectionManager. A fake game compares each script with the exact text it expects and builds
 * the reply from rows of tokens, so a change to the wording of a script shows up as an unexpected
 * one. Objects are read in batches, and the count and identifier sum at the end of each reply let
 * the reader notice that the world changed in between. The fixture must connect before a read and
 * shuts the manager down afterwards.
 */
#include <cstdio>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "connection/C1C2WorldReader.h"
#include "connection/ScriptedConnection.h"

using namespace CreatureConnection;

namespace
{

// The enumeration script as the game is sent it, from its format.
std::string EnumerationScript(const char* classTriple, const char* idVariable, long first, long end,
                              const char* fields)
{
    // In the script, var0 numbers the objects and var1 sums their identifiers. Both cover the
    // whole enumeration, while the fields are printed only for objects from first up to but not
    // including end.
    char script[2048];
    std::snprintf(
        script, sizeof script,
        "dde: puts [%s],setv var0 0,setv var1 0,enum %s,addv var1 %s,doif var0 ge %ld,doif var0 lt "
        "%ld,dde: puts [%s],%s,endi,endi,addv var0 1,next,dde: putv var0,dde: putv var1,dde: puts [%s]",
        "BKX", classTriple, idVariable, first, end, "~R~", fields, "END");
    return script;
}

// Describes one enumeration script: the class to enumerate, the variable that identifies an
// object, the fields to print and how many objects one script covers.
struct ObjectKind
{
    const char* classTriple;
    const char* idVariable;
    const char* fields;
    // The distance between the starts of two scripts. With 6, seven objects take the ranges 0 to 6
    // and 6 to 12.
    long batch;
};

const ObjectKind C1Creatures{"4 0 0", "targ",
                             "dde: putv targ,dde: putv gnus,dde: putv spcs,dde: putv posl,dde: putv "
                             "post,dde: putv posr,dde: putv posb",
                             39};
const ObjectKind C1Eggs{
    "2 5 0", "targ",
    "dde: putv targ,dde: putv obv0,dde: putv posl,dde: putv post,dde: putv posr,dde: putv posb", 45};
const ObjectKind C2Creatures{"4 0 0", "unid",
                             "dde: putv unid,dde: putv gnus,dde: putv spcs,dde: putv monk,dde: putv "
                             "posx,dde: putv posy,dde: getb cnam",
                             6};
const ObjectKind C2Eggs{"2 5 0", "unid", "dde: putv unid,dde: putv obv0,dde: putv posx,dde: putv posy", 66};
// The same class and identifier as C1Creatures but a single field, so far more objects fit in a
// batch.
const ObjectKind C1Ids{"4 0 0", "targ", "dde: putv targ", 216};

// A running Creatures 1 or 2 that knows its objects as rows of reply tokens: the first token of a
// row is the object's identifier. It answers only the scripts it expects, character for character.
class FakeGame
{
public:
    struct Objects
    {
        ObjectKind kind;
        std::vector<std::vector<std::string>> rows;
    };

    // Prepared answers come first, so a test can replace the reply to any script, even one the
    // lists could answer. After that each list is compared batch by batch.
    std::string Answer(const std::string& script)
    {
        ++scripts;
        if (auto found = extra.find(script); found != extra.end())
            return found->second;
        for (Objects& objects : lists)
        {
            // The bound includes the size itself, so that an empty list still answers its first
            // batch. A list that exactly fills its batches may also be asked for one more, which
            // is then empty.
            for (long first = 0; first <= static_cast<long>(objects.rows.size()); first += objects.kind.batch)
            {
                if (script != EnumerationScript(objects.kind.classTriple, objects.kind.idVariable, first,
                                                first + objects.kind.batch, objects.kind.fields))
                    continue;
                std::string reply = "BKX|";
                long sum = 0;
                // Visits all rows but prints only those in the batch, as the script does. For
                // seven creatures numbered 1 to 7, both batches end in "7|28|END".
                for (std::size_t i = 0; i < objects.rows.size(); ++i)
                {
                    sum += std::stol(objects.rows[i][0]);
                    if (static_cast<long>(i) >= first && static_cast<long>(i) < first + objects.kind.batch)
                    {
                        reply += "~R~|";
                        for (const std::string& token : objects.rows[i])
                            reply += token + "|";
                    }
                }
                // Adding the running script number gives each reply a different sum, which looks
                // to the reader as if an object had changed between two batches.
                if (changeEveryBatch)
                    sum += scripts;
                return reply + std::to_string(objects.rows.size()) + "|" + std::to_string(sum) + "|END";
            }
        }
        // Recorded as well as answered with an empty text, so a test can name the script that did
        // not fit instead of merely seeing the read fail.
        unexpected.push_back(script);
        return "";
    }

    std::vector<Objects> lists;
    std::map<std::string, std::string> extra;
    std::vector<std::string> unexpected;
    bool changeEveryBatch = false;
    int scripts = 0;
};

// The process-wide manager with one connected game answered by the fake.
struct WorldReaderTest : testing::Test
{
    void Connect(int gameType)
    {
        // The queued dispatcher runs its work only when told to, so RunUntil below has to drive it
        // until the connection is reported.
        auto dispatcher = std::make_shared<QueuedDispatcher>();
        ConnectionManager::SetInstance(std::make_unique<ConnectionManager>(
            dispatcher,
            [this](ConnectionType type)
            {
                return std::make_unique<ScriptedConnection>(
                    type,
                    [this](const std::string& script, std::string& reply, int& code)
                    {
                        code = 0;
                        // This script is answered here and not by the fake game, so it adds
                        // nothing to the script count or to the unexpected list.
                        reply = script == "dde: putv 1" ? "1" : game.Answer(script);
                        return true;
                    });
            }));
        ConnectionManager::Instance()->ConnectIfIdle(gameType);
        ASSERT_TRUE(
            dispatcher->RunUntil([&] { return ConnectionManager::Instance()->IsConnected(gameType); }));
    }
    // The connections hold lambdas that use the game member. Shutting the manager down in the
    // destructor's body ends them before that member is destroyed.
    ~WorldReaderTest() override { ConnectionManager::Shutdown(); }

    FakeGame game;
};

} // namespace

TEST(C1C2WorldReader, framed_replies_and_numbers)
{
    std::vector<std::string> values;
    std::string error;
    // Two bars in a row enclose an empty value, which must be kept, or the values after it would
    // move to the wrong field.
    EXPECT_TRUE(SplitFramedReply("BKX|1||2|END", values, error));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "", "2"}));
    EXPECT_TRUE(SplitFramedReply("BKX|END", values, error));
    EXPECT_TRUE(values.empty());
    // The frame is strict: a bar or a space after END, a missing END and a marker in lower case
    // are all refused, and the error quotes the reply.
    for (const char* bad : {"BKX|1|END|", "BKX", "bkx|END", "BKX|1|END ", ""})
    {
        EXPECT_FALSE(SplitFramedReply(bad, values, error)) << bad;
        EXPECT_EQ(error, std::string("Unexpected reply from the game: \"") + bad + "\"");
    }
    // The quoted part is limited to 80 characters, so a long reply cannot flood the message.
    EXPECT_FALSE(SplitFramedReply(std::string(100, 'x'), values, error));
    EXPECT_EQ(error, "Unexpected reply from the game: \"" + std::string(80, 'x') + "\"");

    // Spaces around the number and one sign are accepted. 2147483648 is one more than a 32-bit
    // signed integer can hold and is refused rather than wrapped, as are trailing letters and a
    // second sign.
    const struct
    {
        const char* token;
        bool ok;
        std::int32_t value;
    } rows[] = {{" 42 ", true, 42}, {"-7", true, -7}, {"+7", true, 7},   {"2147483648", false, 0},
                {"4x", false, 0},   {"", false, 0},   {"--1", false, 0}, {"+-1", false, 0}};
    for (const auto& row : rows)
    {
        std::int32_t value = 0;
        EXPECT_EQ(ParseReplyInteger(row.token, value), row.ok) << row.token;
        if (row.ok)
        {
            EXPECT_EQ(value, row.value) << row.token;
        }
    }
    EXPECT_EQ(MonikerText(MonikerValue("AbCd")), "AbCd");
    // The first character goes into the lowest byte: "A" is 0x41 and ends up at the right of
    // 0x44434241.
    EXPECT_EQ(MonikerValue("ABCD"), 0x44434241u);
    // The lowest byte is 0x01, a control character, so this value cannot be shown as a moniker.
    EXPECT_FALSE(IsPrintableMoniker(0x44434201u));
}

TEST_F(WorldReaderTest, a_creatures_2_world)
{
    Connect(2);
    game.extra["dde: puts [BKX],dde: putv wldw,dde: putv wldh,dde: puts [END]"] = "BKX|8352|1200|END";
    FakeGame::Objects creatures{C2Creatures, {}};
    // Seven creatures: two batches of six and one; the last has a name with a bar in it.
    for (int i = 1; i <= 7; ++i)
        creatures.rows.push_back({std::to_string(i), "1", "1",
                                  std::to_string(MonikerValue("MON" + std::to_string(i))),
                                  i == 7 ? "-10" : "100", i == 7 ? "1200" : "50", i == 7 ? "Bo|b" : "N"});
    game.lists.push_back(creatures);
    // Only the first egg may be listed. The second carries the moniker of creature 1, and the
    // moniker value 1 of the third has no printable characters.
    game.lists.push_back({C2Eggs,
                          {{"20", std::to_string(MonikerValue("EGG1")), "5", "6"},
                           {"21", std::to_string(MonikerValue("MON1")), "5", "6"},
                           {"22", "1", "5", "6"}}});

    C1C2World world;
    std::string error;
    ASSERT_TRUE(ReadC1C2World(2, world, error)) << error;
    // The text after << is evaluated only when the check fails, and then the list has an element,
    // so front() is not called on an empty one.
    EXPECT_TRUE(game.unexpected.empty()) << game.unexpected.front();
    EXPECT_EQ(world.width, 8352);
    ASSERT_EQ(world.creatures.size(), 7u);
    // The bar in the name splits it into two values of the reply. The name is the last field of a
    // record, so the reader can join what is left over.
    EXPECT_EQ(world.creatures[6].name, "Bo|b");
    // The world wraps horizontally: -10 plus the width 8352 is 8342. The height does not wrap, and
    // a y of 1200 is already outside because rows run from 0 to 1199.
    EXPECT_EQ(world.creatures[6].x, 8342);
    EXPECT_FALSE(world.creatures[6].insideWorld);
    EXPECT_TRUE(world.creatures[0].insideWorld);
    EXPECT_EQ(world.creatures[0].moniker, "MON1");
    ASSERT_EQ(world.eggs.size(), 1u) << "an egg of a creature's moniker or with an unprintable one is listed";
    EXPECT_EQ(world.eggs[0].moniker, "EGG1");
}

TEST_F(WorldReaderTest, a_creatures_1_world_reads_monikers_and_names_one_by_one)
{
    Connect(1);
    // Both rows have identifier 5, as if the game had listed one creature twice; the values of the
    // first row are the ones expected below.
    game.lists.push_back(
        {C1Creatures, {{"5", "1", "2", "-20", "10", "0", "30"}, {"5", "1", "2", "0", "0", "0", "0"}}});
    game.lists.push_back({C1Eggs, {}});
    // The hexadecimal digits are read as a number whose lowest byte is the first letter: 48, 4f,
    // 4c, 4c spell "HOLL". The spaces around them are ignored.
    game.extra["enum 4 0 0,doif targ eq 5,dde: getb monk,endi,next"] = " 4c4c4f48 ";
    game.extra["enum 4 0 0,doif targ eq 5,dde: getb cnam,endi,next"] = "Holly";
    C1C2World world;
    std::string error;
    ASSERT_TRUE(ReadC1C2World(1, world, error)) << error;
    EXPECT_TRUE(game.unexpected.empty()) << game.unexpected.front();
    // No size script was prepared and none was reported as unexpected, so the size of this world
    // is a constant of the reader.
    EXPECT_EQ(world.width, 8352);
    EXPECT_EQ(world.height, 1200);
    ASSERT_EQ(world.creatures.size(), 1u) << "the same identifier twice is one creature";
    EXPECT_EQ(world.creatures[0].moniker, "HOLL");
    EXPECT_EQ(world.creatures[0].name, "Holly");
    // The position is the middle of the object's edges: -20 and 0 give -10, which wraps to 8342,
    // and 10 and 30 give a y of 20.
    EXPECT_EQ(world.creatures[0].x, 8342);
    EXPECT_EQ(world.creatures[0].y, 20);

    game.extra["enum 4 0 0,doif targ eq 5,dde: getb monk,endi,next"] = "zz";
    EXPECT_FALSE(ReadC1C2World(1, world, error));
    EXPECT_EQ(error, "Unexpected moniker from the game: \"zz\"");
}

TEST_F(WorldReaderTest, a_world_that_keeps_changing)
{
    Connect(1);
    game.changeEveryBatch = true;
    std::vector<std::vector<std::string>> ids;
    // With 216 identifiers to a batch, 300 creatures need two scripts, starting at 0 and at 216.
    for (int i = 1; i <= 300; ++i)
        ids.push_back({std::to_string(i)});
    game.lists.push_back({C1Ids, ids});
    std::vector<std::int32_t> listed;
    std::string error;
    EXPECT_FALSE(ListC1C2CreatureIds(1, listed, error));
    EXPECT_EQ(error, "The world kept changing while it was being read. Press Refresh to try again.");
    EXPECT_EQ(game.scripts, 6) << "three attempts of two batches";

    // With steady sums the same two batches agree, so the read succeeds with the data unchanged.
    game.changeEveryBatch = false;
    ASSERT_TRUE(ListC1C2CreatureIds(1, listed, error)) << error;
    EXPECT_EQ(listed.size(), 300u);
    EXPECT_TRUE(game.unexpected.empty());
}

TEST_F(WorldReaderTest, eggs_by_moniker)
{
    Connect(1);
    const std::string m = std::to_string(MonikerValue("EGG1"));
    game.lists.push_back({C1Ids, {{"5"}}});
    // The reply carries three numbers: eggs with this moniker, creatures met by the enumeration,
    // and the game's own total of creatures.
    const std::string count = "dde: puts [BKX],setv var0 0,setv var1 0,enum 2 5 0,doif obv0 eq " + m +
                              ",addv var0 1,endi,next,enum 4 0 0,addv var1 1,next,dde: putv var0,dde: putv "
                              "var1,dde: putv totl 4 0 0,dde: puts [END]";
    game.extra["enum 4 0 0,doif targ eq 5,dde: getb monk,endi,next"] = "41414141";
    // No egg means Gone. An egg with equal creature counts is Waiting, while a total above the
    // enumerated number, 2 against 1, means Hatching. Two numbers instead of three leave the state
    // Unknown.
    const struct
    {
        const char* reply;
        EggState state;
    } rows[] = {
        {"BKX|0|1|1|END", EggState::Gone},
        {"BKX|1|1|1|END", EggState::Waiting},
        {"BKX|1|1|2|END", EggState::Hatching},
        {"BKX|1|1|END", EggState::Unknown},
    };
    for (const auto& row : rows)
    {
        game.extra[count] = row.reply;
        std::string error;
        EXPECT_EQ(FindC1C2Moniker(1, "EGG1", error), row.state) << row.reply;
    }
    // Read from the lowest byte up, 45 47 47 31 spells "EGG1". The counts are those of the Waiting
    // row, so only the creature's moniker turns the result into Gone.
    game.extra["enum 4 0 0,doif targ eq 5,dde: getb monk,endi,next"] = "31474745";
    game.extra[count] = "BKX|1|1|1|END";
    std::string error;
    EXPECT_EQ(FindC1C2Moniker(1, "EGG1", error), EggState::Gone) << "a creature has the moniker";

    // A moniker has exactly four characters, so five are refused; an unsupported game number below
    // gets the same message.
    EXPECT_EQ(FindC1C2Moniker(1, "EGG12", error), EggState::Unknown);
    EXPECT_EQ(error, "Not a Creatures 1/2 egg moniker: EGG12");
    EXPECT_EQ(FindC1C2Moniker(3, "EGG1", error), EggState::Unknown);
    EXPECT_EQ(error, "Not a Creatures 1/2 egg moniker: EGG1");
    EXPECT_TRUE(game.unexpected.empty()) << game.unexpected.front();
}

TEST(C1C2WorldReader, without_a_connection)
{
    C1C2World world;
    std::string error;
    EXPECT_FALSE(ReadC1C2World(2, world, error));
    EXPECT_EQ(error, "Not connected to Creatures 2.");
    // The game number is checked before the connection, so 3 gets its own message rather than the
    // one about not being connected.
    EXPECT_FALSE(ReadC1C2World(3, world, error));
    EXPECT_EQ(error, "The Creatures 1/2 world reader was asked about another game.");
}

// Every reply the reader cannot trust ends the read with its own message; nothing of it is kept.
TEST_F(WorldReaderTest, a_reply_it_cannot_trust_ends_the_read_with_its_message)
{
    const std::string size = "dde: puts [BKX],dde: putv wldw,dde: putv wldh,dde: puts [END]";
    // Gives the script of a kind's first batch, the one whose reply a row wants to replace.
    const auto first = [](const ObjectKind& kind)
    { return EnumerationScript(kind.classTriple, kind.idVariable, 0, kind.batch, kind.fields); };
    // Each row spoils one reply. In the record cut short, two values stand where seven belong
    // before the next marker; in the count mismatch, the reply promises 2 objects but holds no
    // record. The rows with a wrong number keep count and sum consistent, so the field itself is
    // what gets refused.
    const struct
    {
        const char* what;
        int gameType;
        std::string script;
        std::string reply;
        std::string error;
    } rows[] = {
        {"a world of no width", 2, size, "BKX|0|1200|END", "The game reported an invalid world size."},
        {"a height that is no number", 2, size, "BKX|8352|1200x|END",
         "The game reported an invalid world size."},
        {"three sizes", 2, size, "BKX|8352|1200|5|END", "The game reported an invalid world size."},
        {"no count", 2, first(C2Creatures), "BKX|END",
         "Unexpected reply from the game (missing object count)."},
        {"a record without its marker", 2, first(C2Creatures), "BKX|stray|1|1|END",
         "Unexpected reply from the game (malformed record)."},
        {"a record cut short before the next", 2, first(C2Creatures),
         "BKX|~R~|1|2|~R~|1|1|1|5|1|1|Ann|2|3|END", "Unexpected reply from the game (short record)."},
        {"fewer records than counted", 2, first(C2Creatures), "BKX|2|3|END",
         "Unexpected reply from the game (record count mismatch)."},
        {"a Creatures 2 genus that is no number", 2, first(C2Creatures), "BKX|~R~|1|one|1|5|1|1|Ann|1|1|END",
         "Unexpected creature record from the game."},
        {"a Creatures 2 egg moniker that is no number", 2, first(C2Eggs), "BKX|~R~|20|egg|5|6|1|20|END",
         "Unexpected egg record from the game."},
        {"a Creatures 1 position that is no number", 1, first(C1Creatures), "BKX|~R~|5|1|2|x|0|0|0|1|5|END",
         "Unexpected creature record from the game."},
        {"a Creatures 1 egg moniker that is no number", 1, first(C1Eggs), "BKX|~R~|6|x|0|0|0|0|1|6|END",
         "Unexpected egg record from the game."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Connects again for each row, because the rows differ in game and the manager is replaced
        // each time.
        Connect(row.gameType);
        // Empty lists make the other enumerations succeed with no objects, so a row about eggs
        // gets past the creatures and fails only at its own script.
        game.lists = {{C1Creatures, {}}, {C1Eggs, {}}, {C2Creatures, {}}, {C2Eggs, {}}};
        game.extra = {{size, "BKX|8352|1200|END"}};
        // Must follow the assignment above, which clears the previous row's reply; for the size
        // rows it overwrites the valid size just set.
        game.extra[row.script] = row.reply;
        game.unexpected.clear();
        C1C2World world;
        std::string error;
        EXPECT_FALSE(ReadC1C2World(row.gameType, world, error));
        EXPECT_EQ(error, row.error);
        EXPECT_TRUE(game.unexpected.empty()) << game.unexpected.front();
    }
}
