#include "analysis/FindingText.h"

std::string EscapeDnaText(std::string_view bytes)
{
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
        {
            text += c;
            continue;
        }
        text += "\\x";
        text += HexDigits[byte >> 4];
        text += HexDigits[byte & 0x0F];
    }
    return text;
}
