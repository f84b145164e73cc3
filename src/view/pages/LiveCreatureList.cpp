/*
 * Reads the creatures of a running game into records, and turns monikers and selections into
 * genome file paths and labels. ReadLiveCreatures picks one of two routes by the connected game:
 * games 1 and 2 are asked for an id list and then one record per id, other games run a list script
 * and then a parent script. Script builders and reply parsers must agree on separators and order,
 * since parents are matched to creatures by position alone. The game is reached through
 * LiveCreatureSource, which ConnectionManagerCreatureSource implements for the program.
 */
#include "view/pages/LiveCreatureList.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "connection/C1C2WorldReader.h"
#include "connection/CaosText.h"
#include "connection/ConnectionManager.h"
#include "utils/AsciiText.h"
#include "utils/Log.h"
#include "view/controls/TextWrapping.h"

namespace
{
// Turns a decimal number into the four bytes of a moniker, lowest byte first: 1145258561 is
// 0x44434241 and gives "ABCD". Signed and unsigned spellings of 32 bits are both accepted, so -1
// and 4294967295 give the same bytes. Text that is empty, has other characters after the number or
// is out of range fails and leaves moniker and zero unchanged.
bool ParseDecimalMoniker(const std::string& field, std::string& moniker, bool& zero)
{
    const std::string text(TrimAsciiSpace(field));
    if (text.empty())
        return false;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || value < INT32_MIN || value > UINT32_MAX)
        return false;
    const auto bits = static_cast<std::uint32_t>(value);
    zero = bits == 0;
    moniker.clear();
    for (int shift = 0; shift < 32; shift += 8)
        moniker += static_cast<char>((bits >> shift) & 0xFF);
    return true;
}

void WarnMalformed(const std::string& reply)
{
    LogWarning("Warning: unexpected creature list reply: " + reply);
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

struct ScriptRun
{
    bool ok = false;
    std::string reply;
};

// Runs one script and puts either the game's reply or an error text in reply. connectionLost is
// set only when a script that was sent fails and the connection is gone afterwards; finding no
// connection beforehand leaves it as it was.
ScriptRun RunCreatureScript(LiveCreatureSource& source, const std::string& script,
                            LiveCreatureReading& reading)
{
    ScriptRun run;
    if (!source.IsConnected())
    {
        run.reply = "Not connected to engine";
        return run;
    }
    run.ok = source.RunScript(script, run.reply);
    if (run.ok)
        return run;
    if (!source.IsConnected())
        reading.connectionLost = true;
    if (run.reply.empty())
        run.reply = "Communication failed";
    return run;
}

void ReadLaterEngineCreatures(LiveCreatureSource& source, const std::atomic<bool>& cancelled,
                              LiveCreatureReading& reading)
{
    const ScriptRun list = RunCreatureScript(source, BuildCreatureListScript(), reading);
    if (!list.ok || !ParseCreatureListReply(list.reply, reading.creatures) || reading.creatures.empty() ||
        cancelled)
        return;
    const ScriptRun parents = RunCreatureScript(source, BuildParentScript(reading.creatures), reading);
    // A failed parent script costs only the parents; the creatures already read stay in the list.
    if (!parents.ok)
    {
        LogWarning("Warning: Failed to fetch parent information for creatures: " + parents.reply);
        return;
    }
    ApplyParentReply(parents.reply, reading.creatures);
}

void ReadOlderGameCreatures(LiveCreatureSource& source, int game, const std::atomic<bool>& cancelled,
                            LiveCreatureReading& reading)
{
    std::vector<std::int32_t> ids;
    if (!source.ListCreatureIds(ids))
    {
        reading.connectionLost = !source.IsConnected();
        return;
    }
    for (const std::int32_t id : ids)
    {
        if (cancelled)
            return;
        std::string record;
        if (!source.ReadCreatureRecord(id, record))
        {
            // One unreadable record is skipped while the game is still connected; a lost
            // connection ends the loop, keeping the creatures read before it.
            if (!source.IsConnected())
            {
                reading.connectionLost = true;
                return;
            }
            continue;
        }
        LiveCreatureRecord creature;
        if (ParseC1C2CreatureRecord(game, record, creature))
            reading.creatures.push_back(std::move(creature));
    }
}

} // namespace

std::string BuildCreatureListScript()
{
    // The doif leaves out creatures whose moniker is empty. The name goes out as character codes,
    // so a "|" in a name cannot be taken for a field separator.
    return "enum 4 0 0\n"
           "  sets va00 gtos 0\n"
           "  doif va00 <> \"\"\n"
           "    outs va00\n"
           "    outs \"|\"\n" +
           CreatureConnection::BuildCaosCharCodeOutput("hist name va00") +
           "    outs \"|\"\n"
           "  endi\n"
           "next\n";
}

bool ParseCreatureListReply(const std::string& reply, std::vector<LiveCreatureRecord>& creatures)
{
    creatures.clear();
    // Each creature ends in "|", so two creatures split into five fields with a blank last one;
    // dropping it leaves the even count tested below. An empty reply is valid and gives no
    // creatures.
    std::vector<std::string> fields = SplitKeepingEmpty(reply, "|");
    if (!fields.empty() && TrimAsciiSpace(fields.back()).empty())
        fields.pop_back();
    if (fields.size() % 2 != 0)
    {
        WarnMalformed(reply);
        return false;
    }
    for (std::size_t k = 0; k * 2 < fields.size(); ++k)
    {
        LiveCreatureRecord record;
        record.moniker = std::string(TrimAsciiSpace(fields[k * 2]));
        std::string name;
        // One bad pair discards the whole list, as a shifted field would put names and monikers
        // under the wrong creatures.
        if (record.moniker.empty() || !CreatureConnection::DecodeCaosCharCodes(fields[k * 2 + 1], name))
        {
            WarnMalformed(reply);
            creatures.clear();
            return false;
        }
        record.name = name.empty() ? "Unnamed Creature " + std::to_string(k + 1) : name;
        creatures.push_back(std::move(record));
    }
    return true;
}

std::string BuildParentScript(const std::vector<LiveCreatureRecord>& creatures)
{
    std::string script;
    for (const auto& creature : creatures)
    {
        if (creature.moniker.find_first_of("\"\\\r\n") != std::string::npos)
        {
            // The block is still written, because ApplyParentReply pairs segments with creatures
            // by index and a gap would shift all later parents.
            script += "outs \"NONE\"\nouts \"||\"\nouts \"NONE\"\nouts \"|||\"\n";
            continue;
        }
        script += "sets va00 \"" + creature.moniker + "\"\n";
        // "NONE" keeps a missing parent apart from the separators. An empty father would give "m1"
        // + "||" + "|||", which splits at the first "|||" into "m1" and "||", losing the mother
        // and shifting the creatures that follow.
        script += "sets va01 hist mon1 va00 0\n"
                  "sets va02 hist mon2 va00 0\n"
                  "doif va01 <> \"\"\n"
                  "  outs va01\n"
                  "else\n"
                  "  outs \"NONE\"\n"
                  "endi\n"
                  "outs \"||\"\n"
                  "doif va02 <> \"\"\n"
                  "  outs va02\n"
                  "else\n"
                  "  outs \"NONE\"\n"
                  "endi\n"
                  "outs \"|||\"\n";
    }
    return script;
}

void ApplyParentReply(const std::string& reply, std::vector<LiveCreatureRecord>& creatures)
{
    std::vector<std::string> segments = SplitKeepingEmpty(reply, "|||");
    if (segments.back().empty())
        segments.pop_back();
    // A short reply leaves the remaining creatures without parents. From "m1||NONE|||" the first
    // creature gets mother m1 and no father.
    for (std::size_t j = 0; j < creatures.size() && j < segments.size(); ++j)
    {
        const std::string segment(TrimAsciiSpace(segments[j]));
        const std::size_t split = segment.find("||");
        if (split == std::string::npos)
            continue;
        const std::string mother(TrimAsciiSpace(segment.substr(0, split)));
        const std::string father(TrimAsciiSpace(segment.substr(split + 2)));
        if (!mother.empty() && mother != "NONE")
            creatures[j].motherMoniker = mother;
        if (!father.empty() && father != "NONE")
            creatures[j].fatherMoniker = father;
    }
}

// "44434241" is read from its last pair to its first, 41, 42, 43, 44, and gives "ABCD".
std::string DecodeC1Moniker(const std::string& text)
{
    if (text.size() != 8)
        return text;
    std::string bytes;
    for (int pair = 3; pair >= 0; --pair)
    {
        const std::string digits = text.substr(static_cast<std::size_t>(pair) * 2, 2);
        char* end = nullptr;
        const long value = std::strtol(digits.c_str(), &end, 16);
        if (*end != '\0')
            return text; // not hexadecimal: kept as the game wrote it
        bytes += static_cast<char>(value);
    }
    return bytes;
}

bool ParseC1C2CreatureRecord(int game, const std::string& record, LiveCreatureRecord& creature)
{
    creature = {};
    if (record.empty())
        return false;
    std::vector<std::string> fields = SplitKeepingEmpty(record, "|");
    for (auto& field : fields)
        field = std::string(TrimAsciiSpace(field));
    const std::size_t expected = game == 1 ? 11 : 16;
    const char* placeholder = game == 1 ? "<Un Named>" : "<UnNamed>";
    bool zero = false;
    if (game == 1)
        creature.moniker = DecodeC1Moniker(fields[0]);
    else if (!ParseDecimalMoniker(fields[0], creature.moniker, zero))
        return false;
    // Field positions cannot be relied on when the count differs, for instance when a name itself
    // holds "|", so only the moniker is kept and serves as the name too.
    if (fields.size() != expected)
    {
        creature.name = creature.moniker;
        return true;
    }
    creature.name = (!fields[1].empty() && fields[1] != placeholder) ? fields[1] : creature.moniker;
    // Game 1 has the father in field 2 and the mother in field 3; the other layout has the mother
    // in field 2 and the father in field 4, where 0 stands for no parent.
    if (game == 1)
    {
        if (!fields[2].empty())
            creature.fatherMoniker = DecodeC1Moniker(fields[2]);
        if (!fields[3].empty())
            creature.motherMoniker = DecodeC1Moniker(fields[3]);
        return true;
    }
    std::string parent;
    if (ParseDecimalMoniker(fields[2], parent, zero) && !zero)
        creature.motherMoniker = parent;
    if (ParseDecimalMoniker(fields[4], parent, zero) && !zero)
        creature.fatherMoniker = parent;
    return true;
}

bool IsPathSafeMoniker(const std::string& moniker)
{
    if (moniker.empty() || moniker.size() > 64)
        return false;
    for (const char character : moniker)
    {
        // isalnum is undefined for negative char values, hence the cast, and may accept more
        // letters in some locales, hence the limit below 128. With "." and "/" refused, a moniker
        // such as "../x" cannot lead out of the folder.
        const auto c = static_cast<unsigned char>(character);
        if (!(std::isalnum(c) && c < 128) && c != '_' && c != '-')
            return false;
    }
    return true;
}

std::string LoadButtonLabel(std::size_t selectedFiles, std::size_t selectedCreatureItems)
{
    const std::size_t count = selectedFiles + selectedCreatureItems;
    if (count == 0)
        return "Load Genome File...";
    if (count == 1)
        return selectedFiles == 0 ? "Load Live Creature" : "Load Recent File";
    return "Load " + std::to_string(count) + " Genomes";
}

GenomeChoiceLabels ChooseGenomeLabels(const std::vector<std::string>& paths, bool genomeOpen,
                                      const std::string& genomeFilePath)
{
    static const std::string none = "(Choose file or live creature...)";
    // An open genome is named first and the selected file second, but only if the genome has a
    // path to show; without one the selected file takes the first place. Two selected paths set
    // the window's genome aside.
    const bool ownFile = genomeOpen && !genomeFilePath.empty();
    GenomeChoiceLabels labels;
    labels.pairComplete = paths.size() >= 2 || (paths.size() == 1 && genomeOpen);
    if (paths.size() >= 2)
        labels = {true, FileNameOf(paths[0]), FileNameOf(paths[1])};
    else if (paths.size() == 1)
        labels = {genomeOpen, ownFile ? FileNameOf(genomeFilePath) : FileNameOf(paths[0]),
                  ownFile ? FileNameOf(paths[0]) : none};
    else
        labels = {false, ownFile ? FileNameOf(genomeFilePath) : none, none};
    return labels;
}

LiveCreatureReading ReadLiveCreatures(LiveCreatureSource& source, const std::atomic<bool>& cancelled)
{
    LiveCreatureReading reading;
    // This comes before the first cancellation test, so the world's name is asked for even in a
    // reading that is cancelled at once.
    source.RefreshWorldName();
    if (cancelled)
        return reading;
    const int game = source.GetConnectedGame();
    if (game == 1 || game == 2)
        ReadOlderGameCreatures(source, game, cancelled, reading);
    else
        ReadLaterEngineCreatures(source, cancelled, reading);
    return reading;
}

int ConnectionManagerCreatureSource::GetConnectedGame()
{
    // The manager is fetched anew on each call and may be absent, which reads as game 0.
    ConnectionManager* manager = ConnectionManager::Instance();
    return manager ? manager->GetConnectedGame(gameType) : 0;
}

bool ConnectionManagerCreatureSource::IsConnected()
{
    ConnectionManager* manager = ConnectionManager::Instance();
    return manager && manager->IsConnected(gameType);
}

void ConnectionManagerCreatureSource::RefreshWorldName()
{
    if (ConnectionManager* manager = ConnectionManager::Instance())
        manager->GetWorldName();
}

bool ConnectionManagerCreatureSource::RunScript(const std::string& script, std::string& reply)
{
    ConnectionManager* manager = ConnectionManager::Instance();
    if (!manager)
    {
        reply = "Not connected to engine";
        return false;
    }
    CaosResult result = manager->Execute(gameType, script);
    reply = result.success ? std::move(result.reply) : std::move(result.errorMessage);
    return result.success;
}

bool ConnectionManagerCreatureSource::ListCreatureIds(std::vector<std::int32_t>& ids)
{
    // The error text is dropped; ReadOlderGameCreatures tells a lost connection from a single
    // failure by asking IsConnected.
    std::string error;
    return CreatureConnection::ListC1C2CreatureIds(gameType, ids, error);
}

bool ConnectionManagerCreatureSource::ReadCreatureRecord(std::int32_t id, std::string& record)
{
    std::string error;
    return CreatureConnection::ReadC1C2CreatureRecord(gameType, id, "data", record, error);
}

std::vector<std::string> FindLiveCreatureGenomeFiles(const std::vector<std::string>& monikers,
                                                     const LiveGenomeFolders& folders)
{
    std::vector<std::string> paths;
    const bool olderGame = folders.connectedGame == 1 || folders.connectedGame == 2;
    // Without this, an empty folder would make the path relative and the search would run in the
    // working directory.
    if (olderGame && folders.c1c2GeneticsFolder.empty())
        return paths;
    for (const std::string& moniker : monikers)
    {
        if (!IsPathSafeMoniker(moniker))
            continue;
        if (!olderGame)
        {
            if (folders.findInWorld)
                if (std::string found = folders.findInWorld(moniker); !found.empty())
                    paths.push_back(std::move(found));
            continue;
        }
        // This is plain joining, so the folder has to end in its separator: "Genetics/" and "ABCD"
        // give "Genetics/ABCD.gen".
        const std::filesystem::path path = folders.c1c2GeneticsFolder + moniker + ".gen";
        std::error_code error;
        // The error_code forms turn a file that is missing or cannot be examined into a skipped
        // moniker, not an exception, so the result can be shorter than the moniker list.
        if (std::filesystem::is_regular_file(path, error))
            paths.push_back(std::filesystem::absolute(path, error).string());
    }
    return paths;
}
