/*
 * Converts between the program's UTF-8 text and an engine's 8-bit bytes. Code page 1252 goes
 * through the Windows-1252 pair here, and other code pages go to the general codec. Replies decode
 * with one conversion shared by the whole process. For strings that must come back exactly, one
 * function writes a script fragment that prints character codes, and its partner turns the printed
 * numbers into bytes and decodes those as an ordinary reply.
 */
#include "connection/CaosText.h"

#include <charconv>

#include "utils/TextEncoding.h"

namespace CreatureConnection
{

EngineTextConversion CodePageToFontEncoding(int codePage)
{
    return EngineTextConversion{HasCodePageCodec(codePage) ? codePage : 1252};
}

const EngineTextConversion& GetEngineTextConversion()
{
    static const EngineTextConversion conversion = CodePageToFontEncoding(GetSystemAnsiCodePage());
    return conversion;
}

std::string ToCodePageString(std::string_view text, const EngineTextConversion& conversion)
{
    if (conversion.codePage == 1252)
        return ToCp1252String(text);
    return ConvertUtf8ToCodePage(text, conversion.codePage);
}

std::string FromCodePageString(std::string_view bytes, const EngineTextConversion& conversion)
{
    if (conversion.codePage == 1252)
        return FromCp1252String(bytes);
    return ConvertCodePageToUtf8Replacing(bytes, conversion.codePage);
}

std::string DecodeEngineReply(std::string_view reply)
{
    return FromCodePageString(reply, GetEngineTextConversion());
}

std::string ToCp1252String(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : DecodeUtf8(text))
    {
        if (c > 0xFFFF)
        {
            bytes += "??";
            continue;
        }
        const int byte = UnicodeToCp1252(c);
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

std::string FromCp1252String(std::string_view bytes)
{
    return ConvertCodePageToUtf8(bytes, 1252).value_or(std::string());
}

std::string BuildCaosCharCodeOutput(std::string_view stringExpression)
{
    std::string fragment = "sets va97 ";
    fragment += stringExpression;
    // The doif keeps an empty string out of the reps loop. va99 starts at 1 and is the position
    // char reads, so "Hi" comes back as "72 105 ".
    fragment +=
        "\nsetv va98 strl va97\ndoif va98 > 0\n  setv va99 1\n  reps va98\n    outv char va97 va99 outs "
        "\" \"\n    addv va99 1\n  repe\nendi\n";
    return fragment;
}

bool DecodeCaosCharCodes(std::string_view reply, std::string& decoded)
{
    std::string bytes;
    std::size_t i = 0;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < reply.size())
    {
        if (isSpace(reply[i]))
        {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < reply.size() && !isSpace(reply[end]))
            ++end;
        const std::string_view piece = reply.substr(i, end - i);
        int value = 0;
        const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number, so "72x" fails. A byte printed as signed is accepted
        // too: -23 and 233 both become 0xE9.
        if (error != std::errc() || last != piece.data() + piece.size() || value < -128 || value > 255)
            return false;
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(value & 0xFF)));
        i = end;
    }
    // A blank reply leaves no bytes and still succeeds with empty text.
    decoded = DecodeEngineReply(bytes);
    return true;
}

} // namespace CreatureConnection
