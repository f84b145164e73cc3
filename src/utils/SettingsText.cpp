#include "utils/SettingsText.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <utility>

#include "utils/TextEncoding.h"
#include "utils/Utf16.h"
#include "utils/Utf8.h"

namespace
{

// Where the character first stands from that place on, a backslash escaping the character after
// it; at or past the text's size when it does not.
std::size_t FindUnescaped(std::string_view text, char wanted, std::size_t from)
{
    std::size_t at = from;
    for (; at < text.size() && text[at] != wanted; ++at)
    {
        if (text[at] == '\\')
            ++at;
    }
    return at;
}

// Whether a character beyond ASCII that the toolkit's UTF-8 decoder takes stands in the bytes: then
// the file is meant as UTF-8, and the toolkit reads it so when nothing else is amiss. That decoder
// looks only at a lead byte from C2 to F4 and the continuation bytes after it, so it also takes
// overlong forms, surrogates and numbers past U+10FFFF.
bool HoldsMultiByteUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead > 0xF4    ? 0
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC2 ? 2
                                                  : 0;
        if (length == 0 || bytes.size() - i < length)
            continue;
        const std::string_view continuation = bytes.substr(i + 1, length - 1);
        if (std::ranges::all_of(continuation,
                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }))
            return true;
    }
    return false;
}

// UTF-32 text without its byte order mark as UTF-8; a unit that encodes no character (a
// surrogate, a number past the last character, a cut last unit) becomes a byte that is not UTF-8,
// so that its line is left out.
std::string Utf32ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size() / 4);
    std::size_t at = 0;
    for (; at + 3 < bytes.size(); at += 4)
    {
        char32_t unit = 0;
        for (std::size_t i = 0; i < 4; ++i)
            unit |= static_cast<char32_t>(static_cast<unsigned char>(bytes[at + i]))
                    << (8 * (bigEndian ? 3 - i : i));
        if (unit > 0x10FFFF || (unit >= 0xD800 && unit < 0xE000))
            text.push_back('\xFF');
        else
            AppendUtf8(text, unit);
    }
    if (at < bytes.size())
        text.push_back('\xFF');
    return text;
}

// UTF-16 text without its byte order mark as UTF-8; a unit that encodes no character (a lone
// surrogate, an odd last byte) becomes bytes that are not UTF-8, so that its line is left out.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
    {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    std::string text;
    text.reserve(bytes.size());
    // A lone surrogate takes the three bytes it would take, which are not UTF-8.
    for (const char32_t c : DecodeUtf16(units))
        AppendUtf8(text, c);
    if (bytes.size() % 2 != 0)
        text.push_back('\xFF');
    return text;
}

// Unicode's white space beyond ASCII (a no-break space, an ideographic space and the like).
bool StartsWithWideSpace(std::string_view text)
{
    if (text.empty() || static_cast<unsigned char>(text.front()) < 0x80)
        return false;
    const char32_t c = DecodeUtf8(text.substr(0, std::min<std::size_t>(text.size(), 4))).front();
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The escapes the toolkit reads in a value, and the only ones it writes.
bool IsValueEscape(char c)
{
    return c == 'n' || c == 'r' || c == 't' || c == '\\' || c == '"';
}

// The bytes of the UTF-8 character that starts with this byte.
std::size_t Utf8CharacterLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// Where the toolkit takes a value apart otherwise than it stands: a backslash at its end, which
// escapes nothing, and in a value within quotes a quote before the last character, each with a
// warning; and without one a backslash before a character that is no escape, which goes with
// that character (a Windows folder pasted by hand). Each such character is dropped as the toolkit
// drops it. Empty when none is there.
struct MisreadValue
{
    std::string damage;
    std::vector<std::size_t> dropped;
};

MisreadValue FindMisreadValue(std::string_view value)
{
    MisreadValue misread;
    const bool quoted = value.starts_with('"');
    for (std::size_t at = quoted ? 1 : 0; at < value.size(); ++at)
    {
        if (value[at] == '\\')
        {
            if (++at == value.size())
            {
                misread.dropped.push_back(at - 1);
                if (misread.damage.empty())
                    misread.damage = "the value ends in a backslash, which is not read";
                continue;
            }
            if (IsValueEscape(value[at]))
                continue;
            const std::size_t end = at + Utf8CharacterLength(value[at]);
            for (std::size_t each = at - 1; each < end; ++each)
                misread.dropped.push_back(each);
            at = end - 1;
            if (misread.damage.empty())
                misread.damage = "a backslash escapes nothing there, and neither it nor the character after "
                                 "it is read";
        }
        else if (quoted && value[at] == '"' && at + 1 < value.size())
        {
            misread.dropped.push_back(at);
            if (misread.damage.empty())
                misread.damage = "a quote inside the quoted value is not read";
        }
    }
    return misread;
}

// The value after an entry's "=", without the white space before it, as the toolkit takes it.
std::string_view ValueOfEntry(std::string_view content)
{
    const std::size_t equals = FindUnescaped(content, '=', 0);
    std::string_view value = content.substr(std::min(equals + 1, content.size()));
    value.remove_prefix(std::min(value.find_first_not_of(" \t\v\f"), value.size()));
    return value;
}

// What is wrong with a line whose bytes all reach the reader; empty when nothing is. A group line
// with text after its name is cut to the group (kept).
std::string DamageOfLine(std::string_view whole, std::string_view content, std::size_t number,
                         SettingsLine& line)
{
    std::string_view text = content;
    // The toolkit's text conversion takes a byte order mark off before the lines are read.
    if (number == 1 && text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // The conversion would take a mark off any line that comes first once the lines before it are
    // left out, and the program writes none.
    if (text.starts_with("\xEF\xBB\xBF"))
        return "the line starts with a byte order mark";
    text.remove_prefix(std::min(text.find_first_not_of(" \t\v\f"), text.size()));
    // The toolkit ends a line at a carriage return too, so it would read a line break there that
    // this repair does not see.
    if (content.find('\r') != std::string_view::npos)
        return "a carriage return splits the line";
    // Whether the toolkit skips such a space depends on the locale: the line could name another
    // key than the one it seems to.
    if (StartsWithWideSpace(text))
        return "the line starts with a space that is not an ASCII one";
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return {};
    if (text.front() == '[')
    {
        line.kind = SettingsLine::Kind::Group;
        const std::size_t close = FindUnescaped(text, ']', 1);
        if (close >= text.size())
            return "the group name has no closing \"]\"";
        line.name = text.substr(1, close - 1);
        const std::string_view after = text.substr(close + 1);
        const std::size_t next = after.find_first_not_of(" \t");
        if (next == std::string_view::npos || after[next] == ';' || after[next] == '#')
            return {};
        line.kept = whole.substr(0, static_cast<std::size_t>(text.data() - whole.data()) + close + 1);
        return "text follows the group name";
    }
    line.kind = SettingsLine::Kind::Entry;
    const std::size_t equals = FindUnescaped(text, '=', 0);
    if (equals >= text.size())
        return "the line has no \"=\"";
    const std::string_view name = text.substr(0, equals);
    const std::size_t last = name.find_last_not_of(" \t\v\f");
    if (last == std::string_view::npos)
        return "the entry has no name";
    line.name = name.substr(0, last + 1);
    MisreadValue misread = FindMisreadValue(ValueOfEntry(text));
    line.givenAsRead = !misread.damage.empty();
    return std::move(misread.damage);
}

// What the toolkit makes of an entry line of a group.
enum class EntryFate
{
    NotAnEntry,
    // The value the entry keeps, so far as the lines go.
    Counts,
    // A later line of the entry takes its place.
    Replaced,
    // The entry cannot be changed: the toolkit skips the line.
    Skipped,
    // The toolkit would hold a second entry of that name, and which of them a read finds hangs
    // on its order of entries.
    SecondEntry,
};

// Each line's fate as the toolkit reads the lines in turn. A line looks up the entry of its name;
// when there is none it makes one, but a name that starts with "!" makes the entry without the
// "!", as one that later lines cannot change, so such a line makes a second entry where one of
// that name is already there.
std::vector<EntryFate> EntryFates(const std::vector<SettingsLine>& lines)
{
    struct Held
    {
        bool unchangeable;
        std::size_t line;
    };
    std::map<std::pair<std::string, std::string>, Held> held;
    std::vector<EntryFate> fates(lines.size(), EntryFate::NotAnEntry);
    std::string group;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i].kind == SettingsLine::Kind::Group)
            group = SettingsGroupKey(lines[i].name);
        if (lines[i].kind != SettingsLine::Kind::Entry)
            continue;
        std::string name = SettingsNameKey(lines[i].name);
        if (const auto found = held.find({group, name}); found != held.end())
        {
            if (found->second.unchangeable)
            {
                fates[i] = EntryFate::Skipped;
                continue;
            }
            fates[found->second.line] = EntryFate::Replaced;
            found->second.line = i;
            fates[i] = EntryFate::Counts;
            continue;
        }
        const bool unchangeable = name.starts_with('!');
        if (unchangeable)
            name.erase(0, 1);
        fates[i] = held.try_emplace({group, name}, Held{unchangeable, i}).second ? EntryFate::Counts
                                                                                 : EntryFate::SecondEntry;
    }
    return fates;
}

} // namespace

std::string SettingsNameKey(std::string_view name)
{
    std::string plain;
    plain.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        // The toolkit drops a backslash that escapes nothing.
        if (name[i] == '\\' && ++i == name.size())
            break;
        plain.push_back(name[i]);
    }
    std::string key;
    key.reserve(plain.size());
    for (const char32_t c : DecodeUtf8(plain))
        AppendUtf8(key, static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(c))));
    return key;
}

std::string DecodeSettingsFile(std::string_view bytes)
{
    // UTF-32's little-endian mark starts as UTF-16's does, so it is looked for first.
    using namespace std::string_view_literals;
    // The mark is kept, as UTF-8's, so that a second one starting the text is named as in UTF-8.
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    const bool bigEndian32 = bytes.starts_with("\0\0\xFE\xFF"sv);
    if (bigEndian32 || bytes.starts_with("\xFF\xFE\0\0"sv))
        return std::string(Mark) + Utf32ToUtf8(bytes.substr(4), bigEndian32);
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (bigEndian || bytes.starts_with("\xFF\xFE"))
        return std::string(Mark) + Utf16ToUtf8(bytes.substr(2), bigEndian);
    return HoldsMultiByteUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}

std::string SettingsGroupKey(std::string_view name)
{
    const std::string plain = SettingsNameKey(name);
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i <= plain.size(); ++i)
    {
        if (i < plain.size() && plain[i] != '/')
        {
            part.push_back(plain[i]);
            continue;
        }
        // The toolkit skips a "." part without emptying it, so that it joins the next one.
        if (part == ".")
            continue;
        if (part == "..")
        {
            if (!parts.empty())
                parts.pop_back();
        }
        else if (!part.empty())
            parts.push_back(part);
        part.clear();
    }
    std::string key;
    for (const std::string& each : parts)
        key += (key.empty() ? "" : "/") + each;
    return key;
}

std::vector<SettingsLine> ReadSettingsLines(std::string_view text)
{
    std::vector<SettingsLine> lines;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view whole = text.substr(start, end - start);
        SettingsLine line;
        line.whole = whole;
        line.kept = whole;
        line.ended = end < text.size();
        start = end + 1;
        // Checked on the bytes, before the toolkit's conversion of the whole text could end it at
        // the NUL or read every line in another encoding.
        if (whole.find('\0') != std::string_view::npos)
            line.damage = "the line holds a NUL byte";
        else if (!IsValidUtf8(whole))
            line.damage = "the line is not UTF-8 text";
        else
            line.damage = DamageOfLine(whole, whole.substr(0, whole.find_last_not_of('\r') + 1),
                                       lines.size() + 1, line);
        if (!line.damage.empty() && line.kept == whole && !line.givenAsRead)
        {
            line.kind = SettingsLine::Kind::LeftOut;
            line.kept = {};
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace
{

// The entry line without the characters of its value that the toolkit drops with a warning. A
// value left starting with white space or a quote would lose the space or be taken as quoted, so
// it is quoted, as the toolkit writes such a value.
void AppendAsRead(std::string& text, std::string_view line)
{
    const std::string_view value = ValueOfEntry(line.substr(0, line.find_last_not_of('\r') + 1));
    const auto valueAt = static_cast<std::size_t>(value.data() - line.data());
    std::string read;
    std::size_t from = 0;
    for (const std::size_t dropped : FindMisreadValue(value).dropped)
    {
        read.append(value.substr(from, dropped - from));
        from = dropped + 1;
    }
    read.append(value.substr(from));
    text.append(line.substr(0, valueAt));
    if (value.starts_with('"') || read.empty() ||
        std::string_view("\" \t\v\f").find(read.front()) == std::string_view::npos)
    {
        text.append(read);
    }
    else
    {
        text.push_back('"');
        for (std::size_t at = 0; at < read.size(); ++at)
        {
            // An escape stays as it is; a bare quote, plain text outside quotes, is escaped.
            if (read[at] == '\\' && at + 1 < read.size())
                text.push_back(read[at++]);
            else if (read[at] == '"')
                text.push_back('\\');
            text.push_back(read[at]);
        }
        text.push_back('"');
    }
    text.append(line.substr(valueAt + value.size()));
}

} // namespace

RepairedSettingsText RepairSettingsText(const std::string& text)
{
    RepairedSettingsText repaired;
    repaired.text.reserve(text.size());
    std::vector<SettingsLine> lines = ReadSettingsLines(text);
    const std::vector<EntryFate> fates = EntryFates(lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (fates[i] == EntryFate::SecondEntry)
            lines[i].damage = "an earlier line already holds the entry that \"!\" marks";
        else if (fates[i] == EntryFate::Skipped)
            lines[i].damage = "an earlier line marks the entry with \"!\", so this one is not read";
        else
            continue;
        lines[i].kind = SettingsLine::Kind::LeftOut;
        lines[i].kept = {};
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const SettingsLine& line = lines[i];
        if (!line.damage.empty() && repaired.damagedLines++ == 0)
        {
            repaired.damagedLine = i + 1;
            repaired.damage = line.damage;
        }
        if (!line.damage.empty() && line.kind != SettingsLine::Kind::LeftOut)
            repaired.damagedLinesLeftOutWhole = false;
        if (line.kind == SettingsLine::Kind::LeftOut)
            continue;
        if (line.givenAsRead)
            AppendAsRead(repaired.text, line.kept);
        else
            repaired.text.append(line.kept);
        if (line.ended)
            repaired.text.push_back('\n');
    }
    return repaired;
}

std::string DropRepeatedKeyLines(const std::string& text)
{
    // Of the lines of an entry only the one whose value it keeps stays, and the first of a name
    // that starts with "!" where a later one would make a second entry. Group lines, comments,
    // blank lines, damaged lines and lines the toolkit skips are all kept.
    const std::vector<SettingsLine> read = ReadSettingsLines(text);
    const std::vector<EntryFate> fates = EntryFates(read);
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        if (fates[i] == EntryFate::Replaced || fates[i] == EntryFate::SecondEntry)
            continue;
        kept.append(read[i].whole);
        if (read[i].ended)
            kept.push_back('\n');
    }
    return kept;
}

namespace
{

// The group's name as the toolkit reads it, its escapes kept; empty when the toolkit reads it
// without a warning, as it stands.
std::string GroupNameWithoutExtraParents(std::string_view name)
{
    std::vector<std::string> parts;
    std::string part;
    std::string plain;
    bool extraParent = false;
    for (std::size_t i = 0; i <= name.size(); ++i)
    {
        // An escaped "/" parts the path as well, once the toolkit has taken the escape off.
        const bool escaped = i < name.size() && name[i] == '\\';
        if (escaped && i + 1 == name.size())
            continue;
        if (i < name.size() && name[i + (escaped ? 1 : 0)] != '/')
        {
            part.append(name.substr(i, escaped ? 2 : 1));
            plain.push_back(name[i + (escaped ? 1 : 0)]);
            i += escaped ? 1 : 0;
            continue;
        }
        i += escaped ? 1 : 0;
        // The toolkit skips a "." part without emptying it, so that it joins the next one.
        if (plain == ".")
            continue;
        if (plain == "..")
        {
            if (parts.empty())
                extraParent = true;
            else
                parts.pop_back();
        }
        else if (!plain.empty())
            parts.push_back(part);
        part.clear();
        plain.clear();
    }
    if (!extraParent)
        return {};
    std::string spelled;
    for (const std::string& each : parts)
        spelled += (spelled.empty() ? "" : "/") + each;
    return spelled.empty() ? "/" : spelled;
}

} // namespace

std::string SpellGroupsAsRead(const std::string& text)
{
    std::string spelled;
    spelled.reserve(text.size());
    for (const SettingsLine& line : ReadSettingsLines(text))
    {
        std::string name;
        if (line.kind == SettingsLine::Kind::Group && line.damage.empty())
            name = GroupNameWithoutExtraParents(line.name);
        if (name.empty())
            spelled.append(line.whole);
        else
        {
            const std::size_t at = static_cast<std::size_t>(line.name.data() - line.whole.data());
            spelled.append(line.whole.substr(0, at))
                .append(name)
                .append(line.whole.substr(at + line.name.size()));
        }
        if (line.ended)
            spelled.push_back('\n');
    }
    return spelled;
}
