/*
 * Reads the creatures and waiting eggs of a running Creatures 1 or 2 world by sending CAOS scripts
 * and parsing the text that comes back. Requests go through ExecuteC1C2Script, SplitFramedReply
 * cuts framed replies at their bars, and EnumerateC1C2Objects uses both to fetch object lists in
 * batches that must agree with one another. ReadC1C2World picks the reader for the game, which
 * gathers the creatures first because ReadEggs needs their monikers. FindC1C2Moniker settles what
 * became of a single egg. The readers report failure as false, or as EggState::Unknown, with the
 * reason in error.
 */
#include "connection/C1C2WorldReader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "connection/ConnectionManager.h"
#include "connection/IConnection.h"
#include "utils/AsciiText.h"

namespace CreatureConnection
{

namespace
{

// The scripts in this file spell these markers out as literals, so a marker and its literals must
// change together.
constexpr const char* StartMarker = "BKX";
constexpr const char* EndMarker = "END";
constexpr const char* RecordMarker = "~R~";
constexpr const char* OtherGame = "The Creatures 1/2 world reader was asked about another game.";

// One kind of object and how to ask for it. A text field that may contain a bar has to come last
// in fieldScript, since EnumerateC1C2Objects joins surplus pieces onto the last field.
struct ObjectList
{
    const char* classTriple;
    const char* idVariable;
    const char* fieldScript;
    // Must equal the number of values fieldScript prints; a smaller reply is rejected as a short
    // record.
    int fieldCount;
    // Room allowed for the fields of one record, from which the batch size follows. The purely
    // numeric lists come to 12 a field, enough for "-2147483648" and a bar, so 7 fields make 84.
    int replyBudget;
};

// targ comes first because ReadCreatures1World passes it on to ReadCreatureBytes, which finds a
// creature by its targ. The moniker and the name are not in the record and take a request each.
constexpr ObjectList Creatures1Creatures{"4 0 0", "targ",
                                         "dde: putv targ,dde: putv gnus,dde: putv spcs,dde: putv posl,dde: "
                                         "putv post,dde: putv posr,dde: putv posb",
                                         7, 84};
constexpr ObjectList Creatures1Eggs{
    "2 5 0", "targ",
    "dde: putv targ,dde: putv obv0,dde: putv posl,dde: putv post,dde: putv posr,dde: putv posb", 6, 72};
// The six numbers take 6 * 12 = 72 of the budget, which leaves 500 for the name at the end.
constexpr ObjectList Creatures2Creatures{"4 0 0", "unid",
                                         "dde: putv unid,dde: putv gnus,dde: putv spcs,dde: putv monk,dde: "
                                         "putv posx,dde: putv posy,dde: getb cnam",
                                         7, 572};
constexpr ObjectList Creatures2Eggs{"2 5 0", "unid",
                                    "dde: putv unid,dde: putv obv0,dde: putv posx,dde: putv posy", 4, 48};

bool Enumerate(int gameType, const ObjectList& list, std::vector<std::vector<std::string>>& records,
               std::string& error)
{
    return EnumerateC1C2Objects(gameType, list.classTriple, list.idVariable, list.fieldScript,
                                list.fieldCount, list.replyBudget, records, error);
}

// The record holds targ in both games, as ReadCreatureBytes needs; unid serves only the change
// check for Creatures 2. A budget of 12 gives batches of 3468 / 16 = 216 identifiers.
bool EnumerateIds(int gameType, std::vector<std::vector<std::string>>& records, std::string& error)
{
    return EnumerateC1C2Objects(gameType, "4 0 0", gameType == 1 ? "targ" : "unid", "dde: putv targ", 1, 12,
                                records, error);
}

// The digits must fill the whole trimmed text, without a 0x prefix, and fit 32 bits: "64636261"
// passes, "6463 6261" and an empty text do not. value is meaningful only when the result is true.
bool ParseHexMoniker(const std::string& text, std::uint32_t& value)
{
    const std::string trimmed(TrimAsciiSpace(text));
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value, 16);
    return !trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size();
}

double WrapX(double x, std::int32_t width)
{
    // fmod keeps the sign of x, so a negative remainder needs one more width: with a width of
    // 8352, -10 becomes 8342 and 8400 becomes 48. The width must not be zero, which would give
    // NaN.
    double wrapped = std::fmod(x, static_cast<double>(width));
    if (wrapped < 0)
        wrapped += width;
    return wrapped;
}

// Where a record puts its object, from its position fields starting at first: Creatures 1 gives
// the bounding box (left, top, right, bottom) and the object stands at its middle, Creatures 2
// gives the point itself. x wraps around the world.
void PlaceObject(int gameType, const std::vector<std::int32_t>& v, std::size_t first, std::int32_t width,
                 std::int32_t height, double& x, double& y, bool& insideWorld)
{
    if (gameType == 1)
    {
        // Converting before the addition keeps the sum of two large coordinates from overflowing
        // an int. A box from 8340 to 8380 has its middle at 8360, which wraps to 8 in a world 8352
        // wide.
        y = (static_cast<double>(v[first + 1]) + v[first + 3]) / 2;
        x = WrapX((static_cast<double>(v[first]) + v[first + 2]) / 2, width);
    }
    else
    {
        y = v[first + 1];
        x = WrapX(v[first], width);
    }
    // Unlike x, y does not wrap; an object above or below the world keeps its y and is only
    // flagged.
    insideWorld = y >= 0 && y < height;
}

// Reads the first count fields and ignores the rest, which lets a record end in a name. The record
// must hold at least count entries; that is not checked here.
bool ParseFields(const std::vector<std::string>& record, std::size_t count, std::vector<std::int32_t>& values)
{
    values.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!ParseReplyInteger(record[i], values[i]))
            return false;
    }
    return true;
}

// The text of a creature variable, from the game's raw reply (UTF-8 on this connection).
bool ReadCreatureBytes(int gameType, const std::string& idText, const std::string& variable,
                       std::string& reply, std::string& error)
{
    // The script walks the creatures and prints only for the matching one, so an identifier that
    // has disappeared gives success with an empty reply, not an error. idText and variable enter
    // the script as they are.
    return ExecuteC1C2Script(gameType,
                             "enum 4 0 0,doif targ eq " + idText + ",dde: getb " + variable + ",endi,next",
                             reply, error);
}

// The eggs of the world that wait to hatch: every egg once, with a printable moniker that no
// creature has yet. Their records are the identifier, the moniker and the position fields.
bool ReadEggs(int gameType, const ObjectList& list, const std::set<std::uint32_t>& creatureMonikers,
              C1C2World& world, std::string& error)
{
    std::vector<std::vector<std::string>> records;
    if (!Enumerate(gameType, list, records, error))
        return false;
    std::set<std::int32_t> seen;
    for (const auto& record : records)
    {
        std::vector<std::int32_t> v;
        if (!ParseFields(record, static_cast<std::size_t>(list.fieldCount), v))
        {
            error = "Unexpected egg record from the game.";
            return false;
        }
        // The game prints the moniker as a signed number; the cast keeps its 32 bits.
        const auto moniker = static_cast<std::uint32_t>(v[1]);
        // The identifier is recorded before the other tests, so a repeated egg is dropped even
        // when its first record was rejected for its moniker.
        if (!seen.insert(v[0]).second || !IsPrintableMoniker(moniker) || creatureMonikers.contains(moniker))
            continue;
        C1C2EggInfo egg;
        egg.moniker = MonikerText(moniker);
        PlaceObject(gameType, v, 2, world.width, world.height, egg.x, egg.y, egg.insideWorld);
        world.eggs.push_back(std::move(egg));
    }
    return true;
}

bool ReadCreatures1World(C1C2World& world, std::string& error)
{
    // Creatures 1 is not asked for its world size; these constants feed the wrapping and the
    // inside test in PlaceObject.
    world.width = 8352;
    world.height = 1200;
    std::vector<std::vector<std::string>> records;
    if (!Enumerate(1, Creatures1Creatures, records, error))
        return false;
    std::set<std::int32_t> seen;
    std::set<std::uint32_t> monikers;
    for (const auto& record : records)
    {
        std::vector<std::int32_t> v;
        if (!ParseFields(record, 7, v))
        {
            error = "Unexpected creature record from the game.";
            return false;
        }
        if (!seen.insert(v[0]).second)
            continue;
        std::string monikerReply;
        if (!ReadCreatureBytes(1, std::to_string(v[0]), "monk", monikerReply, error))
            return false;
        // The creature left the world after the list was read, so it is passed over; any other
        // text that is no moniker fails the whole read.
        if (TrimAsciiSpace(monikerReply).empty())
            continue;
        std::uint32_t moniker = 0;
        if (!ParseHexMoniker(monikerReply, moniker))
        {
            error = "Unexpected moniker from the game: \"" + std::string(TrimAsciiSpace(monikerReply)) + "\"";
            return false;
        }
        C1C2CreatureInfo creature;
        if (!ReadCreatureBytes(1, std::to_string(v[0]), "cnam", creature.name, error))
            return false;
        creature.moniker = MonikerText(moniker);
        creature.genus = v[1];
        creature.species = v[2];
        PlaceObject(1, v, 3, world.width, world.height, creature.x, creature.y, creature.insideWorld);
        // Collected for ReadEggs, which leaves out eggs whose moniker a creature already carries.
        monikers.insert(moniker);
        world.creatures.push_back(std::move(creature));
    }
    return ReadEggs(1, Creatures1Eggs, monikers, world, error);
}

bool ReadCreatures2World(C1C2World& world, std::string& error)
{
    std::string reply;
    std::vector<std::string> values;
    // The size is read before the objects because placing them needs it.
    if (!ExecuteC1C2Script(2, "dde: puts [BKX],dde: putv wldw,dde: putv wldh,dde: puts [END]", reply,
                           error) ||
        !SplitFramedReply(reply, values, error))
        return false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Sizes below 1 are refused here, since WrapX divides by the width.
    if (values.size() != 2 || !ParseReplyInteger(values[0], width) || !ParseReplyInteger(values[1], height) ||
        width < 1 || height < 1)
    {
        error = "The game reported an invalid world size.";
        return false;
    }
    world.width = width;
    world.height = height;

    std::vector<std::vector<std::string>> records;
    if (!Enumerate(2, Creatures2Creatures, records, error))
        return false;
    std::set<std::int32_t> seen;
    std::set<std::uint32_t> monikers;
    for (const auto& record : records)
    {
        std::vector<std::int32_t> v;
        // Only the six numbers are parsed; field 6 is the name and is taken as text below.
        if (!ParseFields(record, 6, v))
        {
            error = "Unexpected creature record from the game.";
            return false;
        }
        if (!seen.insert(v[0]).second)
            continue;
        C1C2CreatureInfo creature;
        const auto moniker = static_cast<std::uint32_t>(v[3]);
        creature.moniker = MonikerText(moniker);
        creature.name = record[6];
        creature.genus = v[1];
        creature.species = v[2];
        PlaceObject(2, v, 4, width, height, creature.x, creature.y, creature.insideWorld);
        monikers.insert(moniker);
        world.creatures.push_back(std::move(creature));
    }
    return ReadEggs(2, Creatures2Eggs, monikers, world, error);
}

// The integers of a framed reply, exactly count of them.
bool FramedIntegers(const std::string& reply, std::size_t count, std::vector<std::int32_t>& values,
                    std::string& error)
{
    std::vector<std::string> tokens;
    if (!SplitFramedReply(reply, tokens, error))
        return false;
    if (tokens.size() != count || !ParseFields(tokens, count, values))
    {
        error = "Unexpected reply from the game.";
        return false;
    }
    return true;
}

} // namespace

// Puts the lowest byte first: 0x64636261 gives "abcd". The result has four characters for any
// value, with zero bytes kept as NUL characters.
std::string MonikerText(std::uint32_t moniker)
{
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>((moniker >> (8 * i)) & 0xFF);
    return text;
}

// Reverses MonikerText. Missing characters count as zero bytes and those after the fourth are
// ignored, so callers that need an exact moniker check the length themselves.
std::uint32_t MonikerValue(const std::string& moniker)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < moniker.size(); ++i)
        value |= std::uint32_t{static_cast<unsigned char>(moniker[i])} << (8 * i);
    return value;
}

// Accepts four bytes from 0x20 to 0x7E. A value of 0 fails, so an egg without a moniker is not
// listed.
bool IsPrintableMoniker(std::uint32_t moniker)
{
    for (int i = 0; i < 4; ++i)
    {
        const std::uint32_t byte = (moniker >> (8 * i)) & 0xFF;
        if (byte < 0x20 || byte > 0x7E)
            return false;
    }
    return true;
}

// The whole trimmed token must be one 32-bit decimal number: " 12 " and "+5" pass, while "", "+",
// "12a" and "3000000000" fail. value is left untouched on failure.
bool ParseReplyInteger(const std::string& token, std::int32_t& value)
{
    std::string trimmed(TrimAsciiSpace(token));
    const char* first = trimmed.data();
    const char* last = trimmed.data() + trimmed.size();
    // A leading plus sign is a sign too.
    if (first != last && *first == '+')
        ++first;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (trimmed.empty() || error != std::errc() || end != last || (first != trimmed.data() && *first == '-'))
        return false;
    value = parsed;
    return true;
}

bool ExecuteC1C2Script(int gameType, const std::string& script, std::string& reply, std::string& error)
{
    ConnectionManager* manager = ConnectionManager::Instance();
    if (!manager || !manager->IsConnected(gameType))
    {
        error = "Not connected to " + GameTypeName(gameType) + ".";
        return false;
    }
    const CaosResult result = manager->Execute(gameType, script, 0);
    if (!result.success)
    {
        error = result.errorMessage.empty() ? "Communication failed" : result.errorMessage;
        return false;
    }
    reply = result.reply;
    return true;
}

bool SplitFramedReply(const std::string& reply, std::vector<std::string>& values, std::string& error)
{
    std::vector<std::string> tokens;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t bar = reply.find('|', start);
        // Empty pieces are kept, so an empty field does not shift the ones after it.
        tokens.push_back(reply.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    // A missing end marker means the reply was cut short. "BKX|5|9|END" gives 5 and 9, and
    // "BKX|END" is valid with no values.
    if (tokens.size() < 2 || tokens.front() != StartMarker || tokens.back() != EndMarker)
    {
        error = "Unexpected reply from the game: \"" + reply.substr(0, 80) + "\"";
        return false;
    }
    values.assign(tokens.begin() + 1, tokens.end() - 1);
    return true;
}

// Fetches the objects of a class in batches, each script counting all of them but printing only
// its own slice. The count and the sum of the identifiers come with each reply, and a difference
// from the first reply restarts the reading, up to three attempts in all. Communication and format
// errors end it at once. records is complete only when the result is true.
bool EnumerateC1C2Objects(int gameType, const std::string& classTriple, const std::string& idVariable,
                          const std::string& fieldScript, int fieldCount, int replyBudget,
                          std::vector<std::vector<std::string>>& records, std::string& error)
{
    // The 4 covers "~R~" and its bar. A budget of 84 gives 3468 / 88 = 39 records a batch, one of
    // 572 gives 6. The budget must stay at or below 3464, or the batch becomes 0 and first never
    // advances.
    const long batch = 3468 / (replyBudget + 4);
    const auto fields = static_cast<std::size_t>(fieldCount);
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        records.clear();
        long first = 0;
        std::int32_t total = 0;
        std::int32_t sum = 0;
        bool known = false;
        bool changed = false;
        // The first reply supplies the total, so at least one request is made even for an empty
        // world.
        while (!known || first < total)
        {
            const std::string script =
                "dde: puts [BKX],setv var0 0,setv var1 0,enum " + classTriple + ",addv var1 " + idVariable +
                ",doif var0 ge " + std::to_string(first) + ",doif var0 lt " + std::to_string(first + batch) +
                ",dde: puts [~R~]," + fieldScript +
                ",endi,endi,addv var0 1,next,dde: putv var0,dde: putv var1,dde: puts [END]";
            std::string reply;
            std::vector<std::string> values;
            if (!ExecuteC1C2Script(gameType, script, reply, error) || !SplitFramedReply(reply, values, error))
                return false;
            std::int32_t count = 0;
            std::int32_t idSum = 0;
            if (values.size() < 2 || !ParseReplyInteger(values[values.size() - 2], count) ||
                !ParseReplyInteger(values.back(), idSum))
            {
                error = "Unexpected reply from the game (missing object count).";
                return false;
            }
            if (!known)
            {
                total = count;
                sum = idSum;
                // The sum catches a swap that leaves the count the same, such as one creature
                // leaving while another arrives. Slices from before and after a change could
                // repeat or miss objects, so they are not combined.
                known = true;
            }
            else if (count != total || idSum != sum)
            {
                changed = true;
                break;
            }
            // The last two values are the count and the sum; the records lie before them.
            const std::size_t end = values.size() - 2;
            std::size_t received = 0;
            for (std::size_t i = 0; i < end;)
            {
                if (values[i] != RecordMarker)
                {
                    error = "Unexpected reply from the game (malformed record).";
                    return false;
                }
                std::size_t next = i + 1;
                while (next < end && values[next] != RecordMarker)
                    ++next;
                if (next - i - 1 < fields)
                {
                    error = "Unexpected reply from the game (short record).";
                    return false;
                }
                std::vector<std::string> record(values.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                                values.begin() + static_cast<std::ptrdiff_t>(i + fields));
                std::string last = values[i + fields];
                // A bar inside the last field split it into several values. With 7 fields, a name
                // "A|B" arrives as "A" and "B" and is joined again here.
                for (std::size_t k = i + fields + 1; k < next; ++k)
                    last += "|" + values[k];
                record.push_back(std::move(last));
                records.push_back(std::move(record));
                ++received;
                i = next;
            }
            // With 50 objects and batches of 39, the first reply must hold 39 records and the
            // second min(50 - 39, 39) = 11.
            if (static_cast<long>(received) != std::min<long>(total - first, batch))
            {
                error = "Unexpected reply from the game (record count mismatch).";
                return false;
            }
            first += batch;
        }
        if (!changed)
            return true;
    }
    error = "The world kept changing while it was being read. Press Refresh to try again.";
    return false;
}

bool ReadC1C2World(int gameType, C1C2World& world, std::string& error)
{
    // Clears what an earlier read left. After a failure the world may be partly filled and should
    // not be used.
    world = C1C2World{};
    if (gameType == 1)
        return ReadCreatures1World(world, error);
    if (gameType == 2)
        return ReadCreatures2World(world, error);
    error = OtherGame;
    return false;
}

// The identifiers are targ values, the kind that ReadC1C2CreatureRecord expects. They are valid
// only while the creatures remain in the world.
bool ListC1C2CreatureIds(int gameType, std::vector<std::int32_t>& ids, std::string& error)
{
    ids.clear();
    if (gameType != 1 && gameType != 2)
    {
        error = OtherGame;
        return false;
    }
    std::vector<std::vector<std::string>> records;
    if (!EnumerateIds(gameType, records, error))
        return false;
    for (const auto& record : records)
    {
        std::int32_t id = 0;
        if (!ParseReplyInteger(record[0], id))
        {
            error = "Unexpected creature record from the game.";
            return false;
        }
        ids.push_back(id);
    }
    return true;
}

// A creature that has gone yields true with an empty reply, so callers must test for that.
// variable is placed in the script unchanged and has to be a name that getb can read.
bool ReadC1C2CreatureRecord(int gameType, std::int32_t creatureId, const std::string& variable,
                            std::string& reply, std::string& error)
{
    if (gameType != 1 && gameType != 2)
    {
        error = OtherGame;
        return false;
    }
    return ReadCreatureBytes(gameType, std::to_string(creatureId), variable, reply, error);
}

EggState FindC1C2Moniker(int gameType, const std::string& moniker, std::string& error)
{
    const bool printable = moniker.size() == 4 && IsPrintableMoniker(MonikerValue(moniker));
    if ((gameType != 1 && gameType != 2) || !printable)
    {
        error = "Not a Creatures 1/2 egg moniker: " + moniker;
        return EggState::Unknown;
    }
    // Printable bytes stay below 0x80, so the number is never negative as a signed value and
    // matches what the game compares; "abcd" becomes 1684234849.
    const std::string value = std::to_string(MonikerValue(moniker));
    std::string reply;
    std::vector<std::int32_t> counts;
    if (gameType == 2)
    {
        const std::string script = "dde: puts [BKX],setv var0 0,setv var1 0,enum 2 5 0,doif obv0 eq " +
                                   value + ",addv var0 1,endi,next,enum 4 0 0,doif monk eq " + value +
                                   ",addv var1 1,endi,next,dde: putv var0,dde: putv var1,dde: puts [END]";
        if (!ExecuteC1C2Script(2, script, reply, error) || !FramedIntegers(reply, 2, counts, error))
            return EggState::Unknown;
        // counts holds the eggs, then the creatures, with this moniker: 1 and 0 mean Waiting,
        // while 1 and 1 or 0 and 0 mean Gone. Hatching is not reported for Creatures 2.
        return counts[1] != 0 || counts[0] < 1 ? EggState::Gone : EggState::Waiting;
    }
    std::vector<std::vector<std::string>> creatures;
    if (!EnumerateIds(1, creatures, error))
        return EggState::Unknown;
    // Besides the matching eggs, this counts the creatures that enum reaches and those that totl
    // reports, for the comparison at the end.
    const std::string script = "dde: puts [BKX],setv var0 0,setv var1 0,enum 2 5 0,doif obv0 eq " + value +
                               ",addv var0 1,endi,next,enum 4 0 0,addv var1 1,next,dde: putv var0,dde: putv "
                               "var1,dde: putv totl 4 0 0,dde: puts [END]";
    if (!ExecuteC1C2Script(1, script, reply, error) || !FramedIntegers(reply, 3, counts, error))
        return EggState::Unknown;
    if (counts[0] == 0)
        return EggState::Gone;
    for (const auto& creature : creatures)
    {
        // The identifier goes back into a script, so it is the game's number written anew, never
        // the game's text as it came.
        std::int32_t id = 0;
        if (!ParseReplyInteger(creature[0], id))
        {
            error = "Unexpected creature record from the game.";
            return EggState::Unknown;
        }
        std::string monikerReply;
        if (!ReadCreatureBytes(1, std::to_string(id), "monk", monikerReply, error))
            return EggState::Unknown;
        std::uint32_t found = 0;
        // An empty or unreadable moniker is passed over here, whereas ReadCreatures1World fails on
        // an unreadable one.
        if (ParseHexMoniker(monikerReply, found) && found == MonikerValue(moniker))
            return EggState::Gone;
    }
    // Reached when the egg exists and no listed creature was found with its moniker. If enum
    // reached 3 creatures but totl reports 4, the egg counts as Hatching; with equal numbers it is
    // Waiting.
    return counts[1] < counts[2] ? EggState::Hatching : EggState::Waiting;
}

} // namespace CreatureConnection
