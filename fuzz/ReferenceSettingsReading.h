#pragma once

// A reading of a settings file written from the documented rules of the toolkit's file
// configuration, kept apart from the program's own: the bytes are decoded as the toolkit's automatic
// converter does (a byte order mark of UTF-8, UTF-16 or UTF-32, else UTF-8, else Latin-1), lines end
// at "\n", "\r\n" or "\r", ";" and "#" start comments, "[path]" names a group from the root (empty
// parts and a leading or trailing "/" go, ".." takes off the part before it), names and values take
// their escapes, names compare without their case, and the last line of a key in its group counts.
// It reads only the entries whose reading no locale, no undocumented corner and no damage the program
// may name can change; the rest it does not judge.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reference
{

// An entry as the configuration holds it: its group's path from the root without the leading "/"
// (empty for the root), its name and its value, all UTF-8 without escapes.
struct Entry
{
    std::string group;
    std::string name;
    std::string value;
    // The group and the name as they compare, without the case of their letters.
    std::string groupKey;
    std::string nameKey;
};

namespace detail
{

using Text = std::u32string;

inline void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out.push_back(static_cast<char>(c));
    else if (c < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else if (c < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

inline std::string Utf8(const Text& text)
{
    std::string out;
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

// The character at the place as the toolkit's UTF-8 decoder reads it, which looks only at a lead byte
// from C2 to F4 and its continuation bytes: overlong forms, surrogates and numbers past U+10FFFF too.
inline std::optional<std::pair<char32_t, std::size_t>> LooseUtf8At(std::string_view bytes, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return std::pair<char32_t, std::size_t>{lead, 1};
    const std::size_t length = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > bytes.size())
        return std::nullopt;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    return std::pair<char32_t, std::size_t>{c, length};
}

// The character at the place and its length in bytes, or nothing where the bytes are not UTF-8
// (overlong forms, surrogates and characters past U+10FFFF are not).
inline std::optional<std::pair<char32_t, std::size_t>> Utf8At(std::string_view bytes, std::size_t at)
{
    const auto c = LooseUtf8At(bytes, at);
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!c || c->first < Smallest[c->second] || c->first > 0x10FFFF ||
        (c->first >= 0xD800 && c->first < 0xE000))
        return std::nullopt;
    return c;
}

// The bytes read character by character with the reader given, whole or not at all.
template <typename CharacterAt>
std::optional<Text> DecodeEach(std::string_view bytes, CharacterAt characterAt)
{
    Text text;
    for (std::size_t at = 0; at < bytes.size();)
    {
        const auto c = characterAt(bytes, at);
        if (!c)
            return std::nullopt;
        text.push_back(c->first);
        at += c->second;
    }
    return text;
}

inline std::optional<Text> DecodeUtf8(std::string_view bytes)
{
    return DecodeEach(bytes, Utf8At);
}

inline std::optional<Text> DecodeLooseUtf8(std::string_view bytes)
{
    return DecodeEach(bytes, LooseUtf8At);
}

// UTF-16 or UTF-32 in either byte order, whole or not at all.
inline std::optional<Text> DecodeUnits(std::string_view bytes, std::size_t unitSize, bool bigEndian)
{
    if (bytes.size() % unitSize != 0)
        return std::nullopt;
    std::vector<char32_t> units;
    for (std::size_t at = 0; at < bytes.size(); at += unitSize)
    {
        char32_t unit = 0;
        for (std::size_t i = 0; i < unitSize; ++i)
        {
            const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : unitSize - 1 - i)]);
            unit = (unit << 8) | byte;
        }
        units.push_back(unit);
    }
    Text text;
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        char32_t c = units[i];
        if (unitSize == 2 && c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            return std::nullopt;
        text.push_back(c);
    }
    return text;
}

// One line of the decoded text as the toolkit reads it; not judged where the program may name the
// line as damaged and leave it out (see Decode).
struct Line
{
    Text text;
    bool judged = true;
};

// Splits at "\n", "\r\n" and "\r". The lines of a line broken by a lone "\r" are not judged: a
// reader that splits at "\n" names them as one damaged line.
inline std::vector<Line> SplitLines(const Text& text)
{
    std::vector<Line> lines;
    for (std::size_t start = 0; start < text.size();)
    {
        std::size_t end = text.find(U'\n', start);
        if (end == Text::npos)
            end = text.size();
        Text line = text.substr(start, end - start);
        while (!line.empty() && line.back() == U'\r')
            line.pop_back();
        const bool whole = line.find(U'\r') == Text::npos;
        for (std::size_t from = 0;;)
        {
            const std::size_t to = std::min(line.find(U'\r', from), line.size());
            lines.push_back({line.substr(from, to - from), whole});
            if (to == line.size())
                break;
            from = to + 1;
        }
        start = end + 1;
    }
    return lines;
}

inline Text Latin1(std::string_view bytes)
{
    return Text(reinterpret_cast<const unsigned char*>(bytes.data()),
                reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size());
}

// The file's lines as the converter reads them. A file without a byte order mark that is not UTF-8
// but holds characters beyond ASCII that the toolkit's UTF-8 decoder takes is meant as UTF-8 with a
// few damaged lines: when that decoder takes the whole file, its lines that are not strict UTF-8 are
// not judged; else the converter reads it all as Latin-1, and only its lines without a byte beyond
// ASCII are judged.
inline std::vector<Line> Decode(std::string_view bytes)
{
    struct Mark
    {
        std::string_view bytes;
        std::size_t unitSize;
        bool bigEndian;
    };
    // UTF-32 little-endian before UTF-16 little-endian, whose mark begins it.
    constexpr Mark Marks[] = {{std::string_view("\xFF\xFE\0\0", 4), 4, false},
                              {std::string_view("\0\0\xFE\xFF", 4), 4, true},
                              {"\xEF\xBB\xBF", 1, false},
                              {"\xFF\xFE", 2, false},
                              {"\xFE\xFF", 2, true}};
    for (const Mark& mark : Marks)
    {
        if (!bytes.starts_with(mark.bytes))
            continue;
        const std::string_view rest = bytes.substr(mark.bytes.size());
        const std::optional<Text> text =
            mark.unitSize == 1 ? DecodeUtf8(rest) : DecodeUnits(rest, mark.unitSize, mark.bigEndian);
        return text ? SplitLines(*text) : std::vector<Line>();
    }
    if (const std::optional<Text> text = DecodeUtf8(bytes))
        return SplitLines(*text);
    if (DecodeLooseUtf8(bytes))
    {
        std::vector<Line> lines;
        for (std::size_t start = 0; start < bytes.size();)
        {
            const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
            const std::string_view line = bytes.substr(start, end - start);
            const bool strict = DecodeUtf8(line).has_value();
            for (Line& each : SplitLines(*DecodeLooseUtf8(line)))
            {
                each.judged = each.judged && strict;
                lines.push_back(std::move(each));
            }
            start = end + 1;
        }
        return lines;
    }
    bool holdsUtf8 = false;
    for (std::size_t at = 0; at < bytes.size() && !holdsUtf8; ++at)
        holdsUtf8 = static_cast<unsigned char>(bytes[at]) >= 0x80 && LooseUtf8At(bytes, at);
    std::vector<Line> lines = SplitLines(Latin1(bytes));
    if (holdsUtf8)
    {
        for (Line& line : lines)
            line.judged = line.judged && std::ranges::all_of(line.text, [](char32_t c) { return c < 0x80; });
    }
    return lines;
}

inline bool IsAsciiSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\v' || c == U'\f';
}

// White space beyond ASCII, and the byte order mark: whether the toolkit skips it, or reads it as
// part of a name, depends on the locale, so a line where it could be skipped is not judged.
inline bool IsWideSpace(char32_t c)
{
    return c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200B) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// A name without its escapes: a backslash gives the character after it, and one at the end goes.
inline Text Unescaped(const Text& name)
{
    Text plain;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        if (name[i] == U'\\' && ++i == name.size())
            break;
        plain.push_back(name[i]);
    }
    return plain;
}

// How names compare: ASCII letters without their case. A letter beyond ASCII compares by the
// locale's case rules, so a name holding one is not judged.
inline std::optional<std::string> NameKey(const Text& name)
{
    std::string key;
    for (char32_t c : name)
    {
        if (c >= 0x80 && (c <= 0x24F || (c >= 0x370 && c <= 0x58F) || (c >= 0x1E00 && c <= 0x1FFF) ||
                          (c >= 0x2C00 && c <= 0x2D2F) || (c >= 0xA640 && c <= 0xA7FF) ||
                          (c >= 0xFF21 && c <= 0xFF5A) || c >= 0x10400))
            return std::nullopt;
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        AppendUtf8(key, c);
    }
    return key;
}

// A value without its escapes and quotes, or nothing where the toolkit warns about it (a stray
// quote, a backslash at the end) and may read it otherwise than it seems.
inline std::optional<Text> ValueOf(const Text& written)
{
    Text value;
    const bool quoted = !written.empty() && written.front() == U'"';
    for (std::size_t i = quoted ? 1 : 0; i < written.size(); ++i)
    {
        const char32_t c = written[i];
        if (c == U'\\')
        {
            if (++i == written.size())
                return std::nullopt;
            switch (written[i])
            {
            case U'n':
                value.push_back(U'\n');
                break;
            case U'r':
                value.push_back(U'\r');
                break;
            case U't':
                value.push_back(U'\t');
                break;
            case U'\\':
                value.push_back(U'\\');
                break;
            case U'"':
                value.push_back(U'"');
                break;
            default:
                break; // an unknown escape stands for nothing
            }
        }
        else if (c != U'"' || !quoted)
            value.push_back(c);
        else if (i + 1 != written.size())
            return std::nullopt;
    }
    return value;
}

// A group as the configuration names it, its path from the root, and as names compare.
struct Group
{
    std::string path;
    std::string key;
};

// The group a group line names; nothing where a part is "." or holds a letter whose case the
// locale decides, which the reference does not judge.
inline std::optional<Group> GroupOf(const Text& written)
{
    std::vector<Text> parts;
    const Text plain = Unescaped(written);
    for (std::size_t start = 0; start <= plain.size();)
    {
        const std::size_t end = std::min(plain.find(U'/', start), plain.size());
        const Text part = plain.substr(start, end - start);
        start = end + 1;
        if (part == U".")
            return std::nullopt;
        if (part == U"..")
        {
            if (!parts.empty())
                parts.pop_back();
        }
        else if (!part.empty())
            parts.push_back(part);
    }
    Group group;
    for (const Text& part : parts)
    {
        const std::optional<std::string> key = NameKey(part);
        if (!key)
            return std::nullopt;
        group.path.append(group.path.empty() ? "" : "/").append(Utf8(part));
        group.key.append(group.key.empty() ? "" : "/").append(*key);
    }
    return group;
}

} // namespace detail

// The entries of the file that the reference judges, in the order of their lines, each key once
// (its last line).
inline std::vector<Entry> ReadSettings(std::string_view bytes)
{
    using namespace detail;
    // The group the lines fall in, or nothing after a group line that is not judged.
    std::optional<Group> group = Group();
    struct Found
    {
        Entry entry;
        bool groupKnown;
        bool judged;
    };
    std::vector<Found> found;
    for (Line& line : Decode(bytes))
    {
        // The toolkit's text ends at a NUL, an end the file does not mean: the program leaves that
        // line out and reads on, so the lines after it read as they stand.
        if (line.text.find(U'\0') != Text::npos)
        {
            line.text.resize(line.text.find(U'\0'));
            line.judged = false;
        }
        const Text& text = line.text;
        std::size_t at = 0;
        for (; at < text.size() && (IsAsciiSpace(text[at]) || IsWideSpace(text[at])); ++at)
            line.judged = line.judged && IsAsciiSpace(text[at]);
        if (at == text.size() || text[at] == U';' || text[at] == U'#')
            continue;
        if (text[at] == U'[')
        {
            std::size_t close = at + 1;
            for (; close < text.size() && text[close] != U']'; ++close)
            {
                if (text[close] == U'\\')
                    ++close;
            }
            // A group line without its "]" is skipped, and the lines after it stay in the group before.
            if (close < text.size())
                group = line.judged ? GroupOf(text.substr(at + 1, close - at - 1)) : std::nullopt;
            continue;
        }
        std::size_t equals = at;
        for (; equals < text.size() && text[equals] != U'='; ++equals)
        {
            if (text[equals] == U'\\')
                ++equals;
        }
        if (equals >= text.size())
            continue;
        Text written = text.substr(at, equals - at);
        while (!written.empty() && IsAsciiSpace(written.back()))
            written.pop_back();
        const Text name = Unescaped(written);
        std::size_t valueAt = equals + 1;
        while (valueAt < text.size() && IsAsciiSpace(text[valueAt]))
            ++valueAt;
        const std::optional<Text> value = ValueOf(text.substr(valueAt));
        const std::optional<std::string> nameKey = NameKey(name);
        // A name with "/", or "." or "..", is a path to the configuration; one that starts with "!"
        // marks an entry that a later line of it cannot change.
        const bool judged = line.judged && group && value && nameKey && !name.empty() && name != U"." &&
                            name != U".." && name.find(U'/') == Text::npos && name.front() != U'!' &&
                            (valueAt == text.size() || !IsWideSpace(text[valueAt]));
        std::string key = nameKey.value_or(Utf8(name));
        if (!key.empty() && key.front() == '!')
            key.erase(0, 1);
        found.push_back({{group ? group->path : std::string(), Utf8(name),
                          value ? Utf8(*value) : std::string(), group ? group->key : std::string(), key},
                         group.has_value(),
                         judged});
    }
    // The last line of a key counts; a key that a line not judged may have named is not judged, in
    // any group when the line's group is not known.
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::size_t> last;
    std::set<Key> doubtful;
    std::set<std::string> doubtfulAnywhere;
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        const Entry& entry = found[i].entry;
        if (!found[i].groupKnown)
            doubtfulAnywhere.insert(entry.nameKey);
        const Key key{entry.groupKey, entry.nameKey};
        last[key] = i;
        if (!found[i].judged)
            doubtful.insert(key);
    }
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        const Entry& entry = found[i].entry;
        const Key key{entry.groupKey, entry.nameKey};
        if (found[i].judged && last.at(key) == i && !doubtful.contains(key) &&
            !doubtfulAnywhere.contains(entry.nameKey))
            entries.push_back(found[i].entry);
    }
    return entries;
}

} // namespace reference
