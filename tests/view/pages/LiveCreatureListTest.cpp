/*
 * Checks how the creatures of a running game are listed and how their genome files are found. For
 * the later engine, one script fetches monikers and names and a second one the parents; for the
 * older games a record is read for each creature id. The script builders and reply parsers are
 * tested alone first, then together through ReadLiveCreatures with a scripted game in place of a
 * real one. That game's connected flag is shared state: a failed request can clear it, and the
 * reading must then report the loss.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/WarningRecorder.h"
#include "view/pages/LiveCreatureList.h"

namespace
{

// A game whose answers the test scripts: replies by the first script line that matches, records
// by creature id; a request can end the connection.
class ScriptedCreatureSource final : public LiveCreatureSource
{
public:
    // The default 0 stands for the later engine, which is read by scripts; the test of the older
    // games sets 2.
    int GetConnectedGame() override { return game; }
    bool IsConnected() override { return connected; }
    void RefreshWorldName() override { ++worldNameRequests; }
    // Keeps each script it is given, so tests can check how many ran and in which order.
    bool RunScript(const std::string& script, std::string& reply) override
    {
        scripts.push_back(script);
        // The map is walked in the order of its markers, not in the order they were added. A
        // marker must therefore occur in just the script it is meant for: "enum 4 0 0" is in the
        // list script and "hist mon1" in the parent script.
        for (const auto& [marker, answer] : replies)
        {
            if (script.find(marker) == std::string::npos)
                continue;
            // For a failed run this text is the error message.
            reply = answer.second;
            // Only a scripted failure touches the connection; a script without a matching marker
            // fails below and leaves it as it is.
            if (!answer.first)
                connected = connectedAfterFailure;
            return answer.first;
        }
        reply.clear();
        return false;
    }
    // Ids come in ascending order, as the map holds them, and are filled in even when listOk makes
    // the call fail.
    bool ListCreatureIds(std::vector<std::int32_t>& ids) override
    {
        ids.clear();
        for (const auto& [id, record] : records)
            ids.push_back(id);
        return listOk;
    }
    bool ReadCreatureRecord(std::int32_t id, std::string& record) override
    {
        // Counted before any failure, so refused requests are included.
        ++recordRequests;
        // The losing id ends the connection and fails; the failing id fails while the game stays
        // connected. The reader has to tell these two apart.
        if (id == losingId)
            connected = false;
        if (id == failingId || id == losingId)
            return false;
        // Throws for an unknown id, so a reader may ask just for ids that were listed.
        record = records.at(id);
        return true;
    }

    int game = 0;
    bool connected = true;
    // The state the connection takes after a scripted failure; false plays a game that has gone.
    bool connectedAfterFailure = true;
    // marker -> (ran, reply or error)
    std::map<std::string, std::pair<bool, std::string>> replies;
    std::map<std::int32_t, std::string> records;
    bool listOk = true;
    // -1 matches none of the ids used here, so by default no request fails.
    std::int32_t failingId = -1;
    std::int32_t losingId = -1;
    std::vector<std::string> scripts;
    int worldNameRequests = 0;
    int recordRequests = 0;
};

// Flattens each creature to "name<mother,father>", so one comparison covers names, parents and
// order; an unknown parent leaves its place empty.
std::vector<std::string> Names(const std::vector<LiveCreatureRecord>& creatures)
{
    std::vector<std::string> names;
    for (const auto& creature : creatures)
        names.push_back(creature.name + "<" + creature.motherMoniker + "," + creature.fatherMoniker + ">");
    return names;
}

} // namespace

TEST(LiveCreatureList, the_list_script_reads_every_named_genome)
{
    // The script is compared as a whole because the game runs it literally. For each creature with
    // a moniker it writes the moniker, a bar, the name as decimal character codes each followed by
    // a space, and another bar. Sent as codes, a name that holds a bar can't be taken for a
    // separator. The check on va98 skips the loop for an empty name.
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
    // The codes 66 111 98 spell "Bob". The second name is empty, so a substitute is made from the
    // creature's place in the list, counted from 1.
    ASSERT_TRUE(ParseCreatureListReply("AAAA|66 111 98 |BBBB||", creatures));
    ASSERT_EQ(creatures.size(), 2u);
    EXPECT_EQ(creatures[0].moniker, "AAAA");
    EXPECT_EQ(creatures[0].name, "Bob");
    EXPECT_EQ(creatures[1].name, "Unnamed Creature 2");

    // The first reply lacks its last bar and so the second name field, the next has a blank
    // moniker, and the last has codes that are not numbers. One bad entry discards the whole
    // reply, the good "AAAA" included.
    for (const char* reply : {"AAAA|66 111 98 |BBBB|", " |66 |", "AAAA|x y|"})
    {
        const WarningRecorder log;
        // The list starts with one entry, so finding it empty shows that a failed parse clears it.
        creatures.assign(1, {});
        EXPECT_FALSE(ParseCreatureListReply(reply, creatures)) << reply;
        EXPECT_TRUE(creatures.empty()) << reply;
        EXPECT_EQ(log.warnings,
                  std::vector<std::string>{"Warning: unexpected creature list reply: " + std::string(reply)});
    }
    // An empty reply is valid and means that there are no creatures.
    EXPECT_TRUE(ParseCreatureListReply("", creatures));
    EXPECT_TRUE(creatures.empty());
}

TEST(LiveCreatureList, parents_come_in_order_and_unsafe_monikers_stay_out_of_the_script)
{
    std::vector<LiveCreatureRecord> creatures = {
        {"AAAA", "a", "", ""}, {"B\"BB", "b", "", ""}, {"CCCC", "c", "", ""}};
    const std::string script = BuildParentScript(creatures);
    // The quote inside this moniker would end the string in the script early. The creature gets
    // fixed NONE answers in its place, so the reply keeps one entry for each creature and later
    // parents don't slip to the wrong one.
    EXPECT_EQ(script.find("B\"BB"), std::string::npos);
    EXPECT_NE(script.find("outs \"NONE\"\nouts \"||\"\nouts \"NONE\"\nouts \"|||\"\n"), std::string::npos);
    EXPECT_NE(script.find("sets va00 \"CCCC\"\n"), std::string::npos);

    // Two bars part mother from father and three end a creature. Spaces around a moniker are
    // trimmed, and NONE becomes an empty parent.
    ApplyParentReply("MUM1|| DAD1 |||NONE||NONE|||NONE||DAD3|||", creatures);
    EXPECT_EQ(creatures[0].motherMoniker, "MUM1");
    EXPECT_EQ(creatures[0].fatherMoniker, "DAD1");
    EXPECT_TRUE(creatures[1].motherMoniker.empty());
    EXPECT_TRUE(creatures[1].fatherMoniker.empty());
    EXPECT_TRUE(creatures[2].motherMoniker.empty());
    EXPECT_EQ(creatures[2].fatherMoniker, "DAD3");

    std::vector<LiveCreatureRecord> fewer = {{"AAAA", "a", "", ""}, {"BBBB", "b", "", ""}};
    // A reply with too few entries leaves the remaining creatures without parents.
    ApplyParentReply("M||F|||", fewer);
    EXPECT_EQ(fewer[0].motherMoniker, "M");
    EXPECT_TRUE(fewer[1].motherMoniker.empty());
}

TEST(LiveCreatureList, older_game_records)
{
    // The hex digits hold the characters in reverse byte order: 44 43 42 41 is D C B A, read as
    // "ABCD". A text of another length comes back unchanged.
    EXPECT_EQ(DecodeC1Moniker("44434241"), "ABCD");
    EXPECT_EQ(DecodeC1Moniker("4443424"), "4443424");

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
        // A record is refused when its moniker can't be read, and the creature's members are then
        // not checked.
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
    // A moniker becomes part of a file name, so letters, digits, hyphen and underscore pass, while
    // separators, dots, spaces and non-ASCII bytes are refused. So are an empty moniker and one of
    // 65 characters.
    for (const char* moniker : {"001-abcd-efghi-jklmn", "ABCD", "a_b"})
        EXPECT_TRUE(IsPathSafeMoniker(moniker)) << moniker;
    for (const std::string& moniker :
         std::vector<std::string>{"", "../x", "a/b", "a b", "a\\b", "\xE9t\xE9", std::string(65, 'a')})
        EXPECT_FALSE(IsPathSafeMoniker(moniker)) << moniker;
}

TEST(LiveCreatureList, button_labels_follow_the_selection)
{
    // The first count is of files, the second of live creatures; from two on, the label gives the
    // sum.
    EXPECT_EQ(LoadButtonLabel(0, 0), "Load Genome File...");
    EXPECT_EQ(LoadButtonLabel(0, 1), "Load Live Creature");
    EXPECT_EQ(LoadButtonLabel(1, 0), "Load Recent File");
    EXPECT_EQ(LoadButtonLabel(1, 2), "Load 3 Genomes");

    const std::string none = "(Choose file or live creature...)";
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

TEST(LiveCreatureList, the_later_engine_is_read_in_two_scripts_with_parents)
{
    ScriptedCreatureSource game;
    // Three creatures are listed, the second without a name. The parent reply below holds one
    // entry for each, in the same order.
    game.replies["enum 4 0 0"] = {true, "AAAA|66 111 98 |BBBB||CCCC|67 |"};
    game.replies["hist mon1"] = {true, "BBBB||NONE|||NONE||NONE|||XXXX||AAAA|||"};
    const std::atomic<bool> cancelled{false};
    const LiveCreatureReading reading = ReadLiveCreatures(game, cancelled);
    EXPECT_FALSE(reading.connectionLost);
    // The unnamed creature keeps its substitute name, and its NONE parents stay empty.
    EXPECT_EQ(Names(reading.creatures),
              (std::vector<std::string>{"Bob<BBBB,>", "Unnamed Creature 2<,>", "C<XXXX,AAAA>"}));
    EXPECT_EQ(game.worldNameRequests, 1);
    ASSERT_EQ(game.scripts.size(), 2u);
    EXPECT_EQ(game.scripts[0], BuildCreatureListScript());
}

TEST(LiveCreatureList, failed_requests_leave_what_was_read_and_say_when_the_game_went)
{
    const std::atomic<bool> cancelled{false};
    {
        // When only the parent query fails, the names already read are kept and the error text
        // goes into the warning.
        ScriptedCreatureSource game;
        game.replies["enum 4 0 0"] = {true, "AAAA|66 |"};
        game.replies["hist mon1"] = {false, "timed out"};
        const WarningRecorder log;
        const LiveCreatureReading reading = ReadLiveCreatures(game, cancelled);
        EXPECT_EQ(log.warnings, std::vector<std::string>{
                                    "Warning: Failed to fetch parent information for creatures: timed out"});
        EXPECT_EQ(Names(reading.creatures), (std::vector<std::string>{"B<,>"}));
        EXPECT_FALSE(reading.connectionLost);
    }
    {
        // Here the list query fails and takes the connection with it, so the loss is reported and
        // no parent query follows.
        ScriptedCreatureSource game;
        game.replies["enum 4 0 0"] = {false, ""};
        game.connectedAfterFailure = false;
        const LiveCreatureReading reading = ReadLiveCreatures(game, cancelled);
        EXPECT_TRUE(reading.creatures.empty());
        EXPECT_TRUE(reading.connectionLost);
        EXPECT_EQ(game.scripts.size(), 1u);
    }
    {
        ScriptedCreatureSource game;
        game.replies["enum 4 0 0"] = {true, ""};
        const LiveCreatureReading reading = ReadLiveCreatures(game, cancelled);
        EXPECT_TRUE(reading.creatures.empty());
        EXPECT_EQ(game.scripts.size(), 1u) << "no parent query without creatures";
    }
    {
        // Without a connection at the start no script is sent at all.
        ScriptedCreatureSource game;
        game.connected = false;
        const LiveCreatureReading reading = ReadLiveCreatures(game, cancelled);
        EXPECT_TRUE(reading.creatures.empty());
        EXPECT_TRUE(game.scripts.empty());
    }
}

TEST(LiveCreatureList, older_games_are_read_one_record_a_creature)
{
    const std::atomic<bool> cancelled{false};
    const std::string bob = "1145258561|Bob|0|0|0|||||||||||";
    const std::string ann = "1212630597|Ann|1145258561|0|0|||||||||||";
    ScriptedCreatureSource game;
    game.game = 2;
    // Id 2 fails and id 3 gives an empty record; both are skipped and reading goes on. Ids 1 and 5
    // share a moniker, and both are listed.
    game.records = {{1, bob}, {2, "garbage"}, {3, ""}, {4, ann}, {5, bob}};
    game.failingId = 2;
    LiveCreatureReading reading = ReadLiveCreatures(game, cancelled);
    // The third field of the second creature's record is 1145258561, so "ABCD" is its mother.
    EXPECT_EQ(Names(reading.creatures), (std::vector<std::string>{"Bob<,>", "Ann<ABCD,>", "Bob<,>"}));
    EXPECT_FALSE(reading.connectionLost);

    // Id 2 still fails, so the requests are 1, 2, 3 and 4. The loss at 4 ends the reading before
    // 5, and the one creature already read is kept.
    game.losingId = 4;
    game.recordRequests = 0;
    reading = ReadLiveCreatures(game, cancelled);
    EXPECT_EQ(Names(reading.creatures), (std::vector<std::string>{"Bob<,>"}));
    EXPECT_TRUE(reading.connectionLost);
    EXPECT_EQ(game.recordRequests, 4) << "reading stops when the game goes";

    // The ids are still handed out, but the failed listing must stop them from being read.
    game.connected = false;
    game.listOk = false;
    reading = ReadLiveCreatures(game, cancelled);
    EXPECT_TRUE(reading.creatures.empty());
    EXPECT_TRUE(reading.connectionLost);

    // The flag is already set when reading starts, so it has to be looked at before the first
    // record is requested.
    const std::atomic<bool> stop{true};
    game.connected = true;
    game.listOk = true;
    game.losingId = -1;
    game.recordRequests = 0;
    EXPECT_TRUE(ReadLiveCreatures(game, stop).creatures.empty());
    EXPECT_EQ(game.recordRequests, 0);
}

TEST(LiveCreatureList, genome_files_are_found_only_for_plain_monikers)
{
    TempFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the search.
    for (const char* name : {"ABCD.gen", "EFGH.gen"})
        std::ofstream(folder.File(name)) << "dna3";
    // A folder with a matching name must not pass for a genome file.
    std::filesystem::create_directory(folder.Path() / "dir.gen");
    const std::string genetics = folder.Path().string() + "/";

    LiveGenomeFolders older;
    older.connectedGame = 2;
    older.c1c2GeneticsFolder = genetics;
    // The files come back in the order of the monikers, without those not found. The path with
    // "../" would lead to an existing file, so it is left out for its form and not for want of a
    // file.
    EXPECT_EQ(
        FindLiveCreatureGenomeFiles(
            {"EFGH", "none", "ABCD", "../" + folder.Path().filename().string() + "/ABCD", "dir"}, older),
        (std::vector<std::string>{genetics + "EFGH.gen", genetics + "ABCD.gen"}));
    // Without a genetics folder nothing is found, although the file exists.
    older.c1c2GeneticsFolder.clear();
    EXPECT_TRUE(FindLiveCreatureGenomeFiles({"ABCD"}, older).empty());

    std::vector<std::string> lookedFor;
    LiveGenomeFolders world;
    world.connectedGame = 0;
    // For the later engine the search is handed to this callback. It holds lookedFor by reference,
    // so the vector has to outlive it.
    world.findInWorld = [&](const std::string& moniker)
    {
        lookedFor.push_back(moniker);
        return moniker == "001-aaaa" ? std::string("/world/001-aaaa.gen") : std::string();
    };
    EXPECT_EQ(FindLiveCreatureGenomeFiles({"a b", "001-aaaa", "002-bbbb", "x/y"}, world),
              (std::vector<std::string>{"/world/001-aaaa.gen"}));
    // The monikers with a space or a slash never reach the callback. The one it answers with an
    // empty path was looked for but gives no file.
    EXPECT_EQ(lookedFor, (std::vector<std::string>{"001-aaaa", "002-bbbb"}));
}
