/*
 * Reads snippet metadata from JSON text and copies what it recognises into a GeneSnippet. The
 * parser walks the text with a single offset and builds a tree of SnippetJsonValue, arrays and
 * objects recursing through ParseValue with a growing depth. A failing step returns false, and
 * ParseMetadata reports the message the parser recorded. The snippet's data fields are filled only
 * once the whole text has parsed, and optional members of an unexpected kind are treated as
 * absent.
 */
#include "io/SnippetJson.h"

#include <charconv>

#include "model/GeneSnippet.h"
#include "utils/Utf16.h"
#include "utils/Utf8.h"

namespace
{

bool IsWhitespace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool IsNumberByte(char byte)
{
    return (byte >= '0' && byte <= '9') || byte == '+' || byte == '-' || byte == '.' || byte == 'E' ||
           byte == 'e';
}

// Null stands both for a missing member and for one of another kind. A value that is not an object
// has no members, so this may be called on any array element.
const std::string* StringMember(const SnippetJsonValue& object, std::string_view key)
{
    const SnippetJsonValue* value = object.Find(key);
    return value && value->kind == SnippetJsonValue::Kind::String ? &value->text : nullptr;
}

const SnippetJsonValue* ArrayMember(const SnippetJsonValue& object, std::string_view key)
{
    const SnippetJsonValue* value = object.Find(key);
    return value && value->kind == SnippetJsonValue::Kind::Array ? value : nullptr;
}

} // namespace

const SnippetJsonValue* SnippetJsonValue::Find(std::string_view key) const
{
    for (const SnippetJsonMember& member : members)
        if (member.key == key)
            return &member.value;
    return nullptr;
}

bool SnippetJsonValue::GetUnsigned(std::uint64_t& result) const
{
    if (kind != Kind::Number || text.empty())
        return false;
    // from_chars would stop after the 12 of 12.5 and report success, so signs, fractions and
    // exponents are refused first. Leading zeros pass: 007 gives 7.
    for (char byte : text)
        if (byte < '0' || byte > '9')
            return false;
    std::uint64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value past 64 bits, such as 18446744073709551616, fails here and leaves result untouched.
    if (status != std::errc() || end != text.data() + text.size())
        return false;
    result = value;
    return true;
}

void SnippetJsonParser::SetError(std::string_view message)
{
    // Neither the message nor the offset is ever reset, so each text needs a parser of its own.
    if (!error.empty())
        return;
    error = std::string(message) + " at offset " + std::to_string(offset);
}

void SnippetJsonParser::SkipWhitespace()
{
    while (!AtEnd() && IsWhitespace(text[offset]))
        ++offset;
}

bool SnippetJsonParser::ParseValue(SnippetJsonValue& value, int depth)
{
    // The root is parsed at depth 0, so a value at depth 32 still passes and one at depth 33 is
    // refused. This bounds the recursion, and with it the stack, for text such as a long run of
    // '['.
    if (depth > MaximumDepth)
    {
        SetError("metadata nested too deeply");
        return false;
    }
    if (AtEnd())
    {
        SetError("metadata ends early");
        return false;
    }
    const char byte = text[offset];
    if (byte == '"')
    {
        value.kind = SnippetJsonValue::Kind::String;
        return ParseString(value.text);
    }
    if (byte == '-' || (byte >= '0' && byte <= '9'))
    {
        value.kind = SnippetJsonValue::Kind::Number;
        const std::size_t start = offset;
        // The run of number bytes is kept as text, so -5 and 1e3 both parse here; GetUnsigned
        // refuses them where a count or index is wanted.
        while (!AtEnd() && IsNumberByte(text[offset]))
            ++offset;
        value.text = std::string(text.substr(start, offset - start));
        return true;
    }
    if (byte == '[')
        return ParseArray(value, depth);
    if (byte == '{')
        return ParseObject(value, depth);
    if (byte == 't')
        return ParseLiteral("true", SnippetJsonValue::Kind::Bool, value);
    if (byte == 'f')
        return ParseLiteral("false", SnippetJsonValue::Kind::Bool, value);
    if (byte == 'n')
        return ParseLiteral("null", SnippetJsonValue::Kind::Null, value);
    SetError("unexpected character");
    return false;
}

bool SnippetJsonParser::ParseArray(SnippetJsonValue& value, int depth)
{
    value.kind = SnippetJsonValue::Kind::Array;
    ++offset;
    SkipWhitespace();
    if (!AtEnd() && text[offset] == ']')
    {
        ++offset;
        return true;
    }
    while (true)
    {
        SnippetJsonValue item;
        if (!ParseValue(item, depth + 1))
            return false;
        value.items.push_back(std::move(item));
        SkipWhitespace();
        if (AtEnd() || (text[offset] != ',' && text[offset] != ']'))
        {
            SetError("expected ',' or ']'");
            return false;
        }
        if (text[offset++] == ']')
            return true;
        // ParseValue does not skip blanks itself, so the offset has to be moved onto the next
        // item's first byte.
        SkipWhitespace();
    }
}

bool SnippetJsonParser::ParseObject(SnippetJsonValue& value, int depth)
{
    value.kind = SnippetJsonValue::Kind::Object;
    ++offset;
    SkipWhitespace();
    if (!AtEnd() && text[offset] == '}')
    {
        ++offset;
        return true;
    }
    while (true)
    {
        SkipWhitespace();
        // The same test refuses the trailing comma of {"a":1,}, since '}' stands where a name is
        // due.
        if (AtEnd() || text[offset] != '"')
        {
            SetError("expected a member name");
            return false;
        }
        SnippetJsonMember member;
        if (!ParseString(member.key))
            return false;
        SkipWhitespace();
        if (AtEnd() || text[offset] != ':')
        {
            SetError("expected ':'");
            return false;
        }
        ++offset;
        SkipWhitespace();
        if (!ParseValue(member.value, depth + 1))
            return false;
        value.members.push_back(std::move(member));
        SkipWhitespace();
        if (AtEnd() || (text[offset] != ',' && text[offset] != '}'))
        {
            SetError("expected ',' or '}'");
            return false;
        }
        if (text[offset++] == '}')
            return true;
    }
}

bool SnippetJsonParser::ParseLiteral(std::string_view literal, SnippetJsonValue::Kind kind,
                                     SnippetJsonValue& value)
{
    // substr stops at the end of the text, so a cut-off "tru" compares unequal instead of being
    // read past its end.
    if (text.substr(offset, literal.size()) != literal)
    {
        SetError("unexpected character");
        return false;
    }
    value.kind = kind;
    value.text = std::string(literal);
    offset += literal.size();
    return true;
}

// Reads four hexadecimal digits in either case, most significant first: 00e9 gives 0, 0, 14 and
// then 14 * 16 + 9 = 233. On failure unit is unchanged, but digits already read stay consumed, and
// the caller records the error.
bool SnippetJsonParser::ReadHex4(std::uint32_t& unit)
{
    if (text.size() - offset < 4)
        return false;
    std::uint32_t result = 0;
    for (int index = 0; index < 4; ++index)
    {
        const char byte = text[offset++];
        std::uint32_t digit = 0;
        if (byte >= '0' && byte <= '9')
            digit = static_cast<std::uint32_t>(byte - '0');
        else if (byte >= 'a' && byte <= 'f')
            digit = static_cast<std::uint32_t>(byte - 'a' + 10);
        else if (byte >= 'A' && byte <= 'F')
            digit = static_cast<std::uint32_t>(byte - 'A' + 10);
        else
            return false;
        result = result * 16 + digit;
    }
    unit = result;
    return true;
}

// Appends to result without clearing it, so callers hand in a fresh string. Each pass takes one
// plain byte or one whole escape; in the switch, continue starts the next pass and only the 'u'
// case breaks out to the code below.
bool SnippetJsonParser::ParseString(std::string& result)
{
    ++offset;
    while (true)
    {
        if (AtEnd())
        {
            SetError("unterminated string");
            return false;
        }
        const char byte = text[offset++];
        if (byte == '"')
            return true;
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        if (static_cast<unsigned char>(byte) < 0x20)
        {
            SetError("control character in a string");
            return false;
        }
        if (byte != '\\')
        {
            result += byte;
            continue;
        }
        if (AtEnd())
        {
            SetError("unterminated string");
            return false;
        }
        const char escape = text[offset++];
        switch (escape)
        {
        case '"':
        case '/':
        case '\\':
            result += escape;
            continue;
        case 'b':
            result += '\b';
            continue;
        case 'f':
            result += '\f';
            continue;
        case 'n':
            result += '\n';
            continue;
        case 'r':
            result += '\r';
            continue;
        case 't':
            result += '\t';
            continue;
        case 'u':
            break;
        default:
            SetError("bad escape");
            return false;
        }
        std::uint32_t unit = 0;
        if (!ReadHex4(unit))
        {
            SetError("bad \\u escape");
            return false;
        }
        if (unit >= 0x80 && unit <= 0xFF)
        {
            result += static_cast<char>(unit);
            continue;
        }
        Utf16Decoder decoder;
        std::u32string decoded;
        decoder.Add(static_cast<char16_t>(unit), decoded);
        // A high surrogate waits for the escape of its low half.
        if (decoded.empty())
        {
            std::uint32_t low = 0;
            if (AtEnd() || text[offset] != '\\')
            {
                SetError("unpaired surrogate");
                return false;
            }
            ++offset;
            if (AtEnd() || text[offset] != 'u')
            {
                SetError("unpaired surrogate");
                return false;
            }
            ++offset;
            if (!ReadHex4(low))
            {
                SetError("unpaired surrogate");
                return false;
            }
            decoder.Add(static_cast<char16_t>(low), decoded);
        }
        if (decoded.size() != 1 || IsSurrogate(decoded.front()))
        {
            SetError("unpaired surrogate");
            return false;
        }
        AppendUtf8(result, decoded.front());
    }
}

// On failure only error changes, since the checks come before the first assignment to another
// field. On success an absent optional text or gene count keeps the value the snippet had, whereas
// tags, captions and rule notes are emptied first.
bool GeneSnippet::ParseMetadata(const std::string& text)
{
    error.clear();
    SnippetJsonParser parser(text);
    parser.SkipWhitespace();
    SnippetJsonValue root;
    if (parser.ParseValue(root, 0))
    {
        // ParseValue stops right after the root value, so anything but blanks behind it, as in {}
        // x, becomes an error here.
        parser.SkipWhitespace();
        if (!parser.AtEnd())
            parser.SetError("text after the metadata");
    }
    if (!parser.GetError().empty())
    {
        error = "Invalid snippet metadata: " + parser.GetError();
        return false;
    }
    if (root.kind != SnippetJsonValue::Kind::Object)
    {
        error = "Invalid snippet metadata: not a JSON object";
        return false;
    }
    const std::string* readName = StringMember(root, "name");
    if (!readName)
    {
        error = "Missing 'name' field in JSON";
        return false;
    }
    name = *readName;
    for (auto [key, field] : {std::pair{"description", &description}, std::pair{"created", &created},
                              std::pair{"author", &author}, std::pair{"game_version", &gameVersion}})
        if (const std::string* value = StringMember(root, key))
            *field = *value;
    if (const SnippetJsonValue* count = root.Find("gene_count"))
        count->GetUnsigned(geneCount);

    tags.clear();
    if (const SnippetJsonValue* array = ArrayMember(root, "tags"))
        for (const SnippetJsonValue& item : array->items)
            if (item.kind == SnippetJsonValue::Kind::String)
                tags.push_back(item.text);

    captions.clear();
    if (const SnippetJsonValue* array = ArrayMember(root, "captions"))
        for (const SnippetJsonValue& item : array->items)
        {
            const std::string* caption = StringMember(item, "caption");
            const std::string* annotation = StringMember(item, "annotation");
            // Each item yields one caption, an empty one if it lacks the members or is not an
            // object, so positions stay those of the array.
            captions.push_back(
                {caption ? *caption : std::string(), annotation ? *annotation : std::string()});
        }

    ruleNotes.clear();
    if (const SnippetJsonValue* array = ArrayMember(root, "rule_notes"))
        for (const SnippetJsonValue& item : array->items)
        {
            // An item that is not an array still gets its empty list, which keeps positions in
            // step. The reference holds for this pass only, as the next emplace_back may move the
            // lists.
            std::vector<RuleNoteRecord>& notes = ruleNotes.emplace_back();
            for (const SnippetJsonValue& element : item.items)
            {
                std::uint64_t rule = 0;
                const SnippetJsonValue* ruleValue = element.Find("rule");
                // ruleIndex has 16 bits: 65535 is taken, while 65536 would turn into 0 in the
                // cast, so such a record is skipped whole.
                if (!ruleValue || !ruleValue->GetUnsigned(rule) || rule > 0xFFFF)
                    continue;
                RuleNoteRecord& record = notes.emplace_back();
                record.ruleIndex = static_cast<std::uint16_t>(rule);
                if (const std::string* general = StringMember(element, "general"))
                    record.notes.generalNote = *general;
                // A longer array is cut at LineCount, and an element that is not a string leaves
                // its line as constructed, without moving the others up.
                if (const SnippetJsonValue* lines = ArrayMember(element, "annotations"))
                    for (std::size_t line = 0; line < SVNoteStruct::LineCount && line < lines->items.size();
                         ++line)
                        if (lines->items[line].kind == SnippetJsonValue::Kind::String)
                            record.notes.lineNotes[line] = lines->items[line].text;
            }
        }
    return true;
}
