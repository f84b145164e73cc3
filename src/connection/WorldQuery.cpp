/*
 * Builds one CAOS script that prints the whole world as delimited text, and parses that text into
 * a snapshot. The script's fragments are joined around generated code that prints names as
 * character codes, which the creature and egg readers decode again. Section order, field order and
 * the separators are a contract between script and readers, so a change on one side needs the same
 * change on the other. Parsing runs in dependent steps: metarooms first, then the places attached
 * to them, then the ranks of those places, and last the sort that uses the ranks.
 */
#include "connection/WorldQuery.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "connection/CaosText.h"
#include "utils/AsciiText.h"

namespace CreatureConnection
{

namespace
{

// The script fragments spell both separators out in their own text, so a change here must be
// repeated there.
constexpr std::string_view SectionSeparator = "@@@SEC@@@";
constexpr std::string_view RecordSeparator = "@@@REC@@@";
// The script prints six section separators, which makes seven pieces. ParseWorldQueryReply reads
// them by fixed index, 0 to 6.
constexpr std::size_t SectionCount = 7;

// Up to the first creature's name.
constexpr std::string_view QueryHead = R"(outs wnam
outs "@@@SEC@@@"
sets va30 emid
adds va30 " "
setv va31 strl va30
setv va32 1
setv va33 -1
reps va31
  setv va34 char va30 va32
  doif va34 ge 48 and va34 le 57
    doif va33 eq -1
      setv va33 0
    endi
    mulv va33 10
    addv va33 va34
    subv va33 48
  else
    doif va33 ne -1
      outv va33 outs "|"
      outs mloc va33 outs "|"
      outs bkds va33 outs "@@@REC@@@"
      setv va33 -1
    endi
  endi
  addv va32 1
repe
outs "@@@SEC@@@"
enum 1 3 0
  setv va10 spcs
  setv va11 gmap posx posy
  outv va10 outs "|"
  outv va11 outs "|"
  outs gall outs "@@@REC@@@"
next
outs "@@@SEC@@@"
enum 4 0 0
  sets va00 gtos 0
  doif va00 <> ""
    setv va21 0
    seta va22 carr
    doif va22 <> null
      seta va23 targ
      targ va22
      doif fmly eq 1 and gnus eq 2 and spcs eq 11
        setv va21 1
      endi
      targ va23
    endi
    outs va00 outs "|"
)";

// From the creature's position to the egg's first parent's name.
constexpr std::string_view QueryCreaturesAndEggs = R"(    outs "|"
    outv posx outs "|"
    outv posy outs "|"
    outv gmap posx posy outs "|"
    outv hist gnus va00 outs "|"
    outv hist gend va00 outs "|"
    outv va21 outs "@@@REC@@@"
  endi
next
outs "@@@SEC@@@"
enum 3 4 0
  sets va00 gtos 1
  doif va00 <> ""
    setv va21 0
    seta va22 carr
    doif va22 <> null
      seta va23 targ
      targ va22
      doif fmly eq 1 and gnus eq 2 and spcs eq 11
        setv va21 1
      endi
      targ va23
    endi
    outs va00 outs "|"
    outv posx outs "|"
    outv posy outs "|"
    outv gmap posx posy outs "|"
    outv va21 outs "|"
    setv va05 hist find va00 0 -1
    doif va05 eq -1
      setv va05 hist find va00 1 -1
    endi
    doif va05 <> -1
      sets va06 hist mon1 va00 va05
      sets va07 hist mon2 va00 va05
      outs va06 outs "|"
)";

// Ends the first parent's name codes and adds the second parent's moniker, so these become egg
// fields 6 and 7 counted from 0.
constexpr std::string_view QueryBetweenParents = R"(      outs "|"
      outs va07 outs "|"
)";

// The else branch prints three bars after the one that follows the carried flag, so an egg without
// a recorded parent event still has nine fields, the last four empty.
constexpr std::string_view QueryTail = R"(      outs "@@@REC@@@"
    else
      outs "|" outs "|" outs "|" outs "@@@REC@@@"
    endi
  endi
next
outs "@@@SEC@@@"
enum 1 4 0
  outv spcs outs "|"
  outv ov50 outs "@@@REC@@@"
next
outs "@@@SEC@@@"
enum 1 2 11
  outs gall outs "@@@REC@@@"
next
)";

// Splits a section into records and those into fields. The script ends each record with a
// separator, so the last piece is normally empty and is skipped. Records with too few fields are
// dropped, which lets callers index up to the minimum without checking; extra fields are kept.
std::vector<std::vector<std::string>> SplitRecords(std::string_view section, std::size_t minimumFields)
{
    std::vector<std::vector<std::string>> records;
    for (const std::string& record : SplitBySeparator(section, RecordSeparator))
    {
        if (record.empty())
            continue;
        std::vector<std::string> fields = SplitBySeparator(record, "|");
        if (fields.size() >= minimumFields)
            records.push_back(std::move(fields));
    }
    return records;
}

// The whole field must be one number that fits 32 bits: " +12 " gives 12, while "12a", an empty
// field and 3000000000 give nothing.
std::optional<std::int32_t> ReadInteger(std::string_view field)
{
    std::string_view text = TrimAsciiSpace(field);
    // from_chars does not accept a leading plus, so it is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Always a point as the decimal separator, whatever the process locale; no infinities or NaN,
// which no position is.
std::optional<double> ReadCoordinate(std::string_view field)
{
    while (!field.empty() && (field.front() == ' ' || (field.front() >= '\t' && field.front() <= '\r')))
        field.remove_prefix(1);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite check. Text left after
    // the number rejects the field, trailing blanks included.
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Leaves the target untouched when the field is unreadable, so the struct's default stays: a bad
// metaroom field keeps -1, and the object then counts as off the map.
void ReadIntegerInto(std::string_view field, std::int32_t& target)
{
    if (const auto value = ReadInteger(field))
        target = *value;
}

void ReadCoordinateInto(std::string_view field, double& target)
{
    if (const auto value = ReadCoordinate(field))
        target = *value;
}

// An unreadable field counts as not set.
bool ReadFlag(std::string_view field)
{
    const auto value = ReadInteger(field);
    return value && *value != 0;
}

// Unlike SplitBySeparator, this treats each character of the delimiters as a separator and drops
// empty tokens: "0  0 800" split at blanks gives three. The tokens are views, so the text must
// outlive them.
std::vector<std::string_view> SplitTokens(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start < text.size())
    {
        // find_first_of gives npos when no delimiter is left; the minimum turns that into the end
        // of the text, so the last token is kept and the loop ends.
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start)
            tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

bool IsHiddenMetaroom(std::int32_t id, std::string_view backgrounds)
{
    if (id == 5 || id == 6 || id == 9 || id == 14)
        return true;
    if (id != 0)
        return false;
    // Only the first background of the comma-separated list counts, compared without regard to
    // case. With no comma, find gives npos and substr takes the whole text.
    const std::string first = ToLowerAscii(TrimWhitespace(backgrounds.substr(0, backgrounds.find(','))));
    return first == "ds_splash" || first == "c3_splash";
}

// Fields are the id, the location as "x y width height", and the background list. Only an
// unreadable id or a hidden metaroom drops the record; a bad location or an empty list leaves the
// defaults.
std::vector<WorldMetaroom> ReadMetarooms(std::string_view section, bool showHidden)
{
    std::vector<WorldMetaroom> metarooms;
    for (const auto& fields : SplitRecords(section, 3))
    {
        const auto id = ReadInteger(fields[0]);
        if (!id || (!showHidden && IsHiddenMetaroom(*id, fields[2])))
            continue;
        WorldMetaroom metaroom;
        metaroom.id = *id;
        const auto numbers = SplitTokens(fields[1], " \t\r\n");
        if (numbers.size() >= 4)
        {
            const auto x = ReadInteger(numbers[0]);
            const auto y = ReadInteger(numbers[1]);
            const auto width = ReadInteger(numbers[2]);
            const auto height = ReadInteger(numbers[3]);
            // The four values are taken together or not at all, so a metaroom never has a position
            // without a size.
            if (x && y && width && height)
            {
                metaroom.x = *x;
                metaroom.y = *y;
                metaroom.width = *width;
                metaroom.height = *height;
            }
        }
        if (const auto backgrounds = SplitTokens(fields[2], ","); !backgrounds.empty())
            metaroom.background = TrimWhitespace(backgrounds.front());
        metarooms.push_back(std::move(metaroom));
    }
    return metarooms;
}

// Fields are species, metaroom id and sprite name. A place whose metaroom is not in the list, such
// as a hidden one, is dropped. The order of 0 is only provisional until RankPlaces replaces it.
void ReadPlaces(std::string_view section, std::vector<WorldMetaroom>& metarooms)
{
    for (const auto& fields : SplitRecords(section, 3))
    {
        const auto species = ReadInteger(fields[0]);
        const auto metaroomId = ReadInteger(fields[1]);
        if (!species || !metaroomId)
            continue;
        const auto metaroom = std::find_if(metarooms.begin(), metarooms.end(),
                                           [&](const WorldMetaroom& room) { return room.id == *metaroomId; });
        if (metaroom != metarooms.end())
            metaroom->places.push_back(WorldPlace{*species, TrimWhitespace(fields[2]), 0});
    }
}

// Fields are moniker, name codes, x, y, metaroom, genus, sex and carried flag. A missing moniker
// or a name that does not decode drops the creature; an unreadable number only leaves its default.
void ReadCreatures(std::string_view section, std::vector<WorldObject>& objects)
{
    for (const auto& fields : SplitRecords(section, 8))
    {
        WorldObject creature;
        creature.moniker = std::string(TrimAsciiSpace(fields[0]));
        if (creature.moniker.empty() || !DecodeCaosCharCodes(fields[1], creature.name))
            continue;
        ReadCoordinateInto(fields[2], creature.x);
        ReadCoordinateInto(fields[3], creature.y);
        ReadIntegerInto(fields[4], creature.metaroomId);
        ReadIntegerInto(fields[5], creature.genus);
        ReadIntegerInto(fields[6], creature.sex);
        creature.carried = ReadFlag(fields[7]);
        objects.push_back(std::move(creature));
    }
}

// Fields 0 to 4 are moniker, x, y, metaroom and carried flag; 5 to 8 are the moniker and name
// codes of the mother, then of the father.
void ReadEggs(std::string_view section, std::vector<WorldObject>& objects)
{
    for (const auto& fields : SplitRecords(section, 5))
    {
        WorldObject egg;
        egg.kind = WorldObjectKind::Egg;
        egg.moniker = std::string(TrimAsciiSpace(fields[0]));
        if (egg.moniker.empty())
            continue;
        ReadCoordinateInto(fields[1], egg.x);
        ReadCoordinateInto(fields[2], egg.y);
        ReadIntegerInto(fields[3], egg.metaroomId);
        egg.carried = ReadFlag(fields[4]);
        // Five fields are enough for an egg, so a shorter record is kept with its parents' fields
        // empty.
        if (fields.size() >= 9)
        {
            egg.motherMoniker = std::string(TrimAsciiSpace(fields[5]));
            egg.fatherMoniker = std::string(TrimAsciiSpace(fields[7]));
            // The continue belongs to the record loop: a parent name that does not decode drops
            // the whole egg.
            if (!DecodeCaosCharCodes(fields[6], egg.motherName) ||
                !DecodeCaosCharCodes(fields[8], egg.fatherName))
                continue;
        }
        objects.push_back(std::move(egg));
    }
}

// Held to the 32 bits of a rank, whatever id the engine sent.
std::int32_t UnrankedOrder(std::int32_t metaroomId)
{
    // The sum is made in 64 bits because it can pass the 32-bit limit: id 2147000000 gives
    // 2148000000, which is held to 2147483647.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{metaroomId} + kUnorderedPlaceBase, INT32_MAX));
}

// Must run after ReadPlaces, as it only sets the order of places already attached. Ranks are
// matched by species, and when a species is reported twice the later record wins.
void RankPlaces(std::string_view section, std::vector<WorldMetaroom>& metarooms)
{
    std::map<std::int32_t, std::int32_t> ranks;
    for (const auto& fields : SplitRecords(section, 2))
    {
        const auto species = ReadInteger(fields[0]);
        const auto rank = ReadInteger(fields[1]);
        if (species && rank)
            ranks[*species] = *rank;
    }
    for (WorldMetaroom& metaroom : metarooms)
        for (WorldPlace& place : metaroom.places)
        {
            const auto rank = ranks.find(place.species);
            place.order = rank != ranks.end() ? rank->second : UnrankedOrder(metaroom.id);
        }
}

// The lowest place order decides, with the id plus the base as the upper bound: metaroom 3 with
// places ranked 20 and 7 gets 7, and without places 1000003. Metarooms with ordinary small ranks
// thus come before unranked ones, which follow by id.
std::int64_t SortKey(const WorldMetaroom& metaroom)
{
    std::int64_t key = std::int64_t{metaroom.id} + kUnorderedPlaceBase;
    for (const WorldPlace& place : metaroom.places)
        key = std::min<std::int64_t>(key, place.order);
    return key;
}

// Returns the first record that is not blank after trimming, and an empty string when there is
// none.
std::string ReadInventorySprite(std::string_view section)
{
    for (const std::string& record : SplitBySeparator(section, RecordSeparator))
        if (std::string sprite = TrimWhitespace(record); !sprite.empty())
            return sprite;
    return {};
}

bool IsTrimmedCodePoint(char32_t code)
{
    return code <= 32 || code == 127 || code == 133 || code == 160 || (code >= 8192 && code <= 8203) ||
           code == 8239 || code == 8287 || code == 12288 || code == 65279;
}

// The code point of the well-formed UTF-8 sequence at the position and its length; none for
// anything else, which is never trimmed.
std::optional<char32_t> CodePointAt(std::string_view text, std::size_t position, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3, 11110xxx
    // 4. A continuation byte or other value gives 0 and is refused below.
    length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || position + length > text.size())
        return std::nullopt;
    // The mask keeps the payload bits of the lead byte, 0x1F for length 2 and 0x07 for length 4.
    // Bytes C2 A0 give 2, then 2 * 64 + 32 = 160, the no-break space.
    char32_t code = static_cast<char32_t>(length == 1 ? lead : lead & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

} // namespace

std::string BuildWorldQueryScript()
{
    // The script turns the metaroom ids into numbers digit by digit and prints one only on
    // reaching a non-digit. The blank it appends to the id list is what gets the last id printed.
    std::string script(QueryHead);
    script += BuildCaosCharCodeOutput("hist name va00");
    script += QueryCreaturesAndEggs;
    script += BuildCaosCharCodeOutput("hist name va06");
    script += QueryBetweenParents;
    script += BuildCaosCharCodeOutput("hist name va07");
    script += QueryTail;
    return script;
}

// N separators give N + 1 pieces, so an empty text gives one empty piece. The separator must not
// be empty, since the search moves on by its length.
std::vector<std::string> SplitBySeparator(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start))
    {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string TrimWhitespace(std::string_view text)
{
    std::size_t length = 0;
    while (!text.empty())
    {
        const auto code = CodePointAt(text, 0, length);
        if (!code || !IsTrimmedCodePoint(*code))
            break;
        text.remove_prefix(length);
    }
    while (!text.empty())
    {
        std::size_t start = text.size() - 1;
        // Steps back over at most three continuation bytes to the lead byte of the last character,
        // four bytes being the longest sequence.
        while (start > 0 && text.size() - start < 4 &&
               (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const auto code = CodePointAt(text, start, length);
        // The sequence must end exactly at the end of the text; otherwise stray bytes follow it,
        // and trimming stops there.
        if (!code || start + length != text.size() || !IsTrimmedCodePoint(*code))
            break;
        text.remove_suffix(length);
    }
    return std::string(text);
}

WorldQueryReply ParseWorldQueryReply(std::string_view reply, bool showHiddenMetarooms)
{
    WorldQueryReply result;
    const std::vector<std::string> sections = SplitBySeparator(reply, SectionSeparator);
    // Returns before the world name is taken, so worldNameRead stays false here. Sections beyond
    // the seventh are ignored.
    if (sections.size() < SectionCount)
    {
        result.error = "Unexpected response from the engine.";
        return result;
    }
    result.worldName = std::string(TrimAsciiSpace(sections[0]));
    result.worldNameRead = true;

    std::vector<WorldMetaroom> metarooms = ReadMetarooms(sections[1], showHiddenMetarooms);
    if (metarooms.empty())
    {
        result.error = "No metarooms reported by the engine.";
        return result;
    }
    // Places need the metaroom list, and ranks need the places. Creatures are read before eggs
    // because the snapshot promises that order.
    ReadPlaces(sections[2], metarooms);
    std::vector<WorldObject> objects;
    ReadCreatures(sections[3], objects);
    ReadEggs(sections[4], objects);
    RankPlaces(sections[5], metarooms);
    std::sort(metarooms.begin(), metarooms.end(),
              [](const WorldMetaroom& a, const WorldMetaroom& b) { return SortKey(a) < SortKey(b); });
    // Added after the sort to stay last: with id -1 its key would be 999999, ahead of unranked
    // metarooms such as 3 with 1000003.
    if (NeedsOffMapEntry(objects))
    {
        WorldMetaroom offMap;
        offMap.id = kOffMapMetaroomId;
        metarooms.push_back(std::move(offMap));
    }
    result.snapshot.metarooms = std::move(metarooms);
    result.snapshot.objects = std::move(objects);
    result.snapshot.inventorySprite = ReadInventorySprite(sections[6]);
    return result;
}

} // namespace CreatureConnection
