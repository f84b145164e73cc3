#include "utils/TextEncoding.h"

#include <array>
#include <cstdint>

#include "utils/Settings.h"

namespace
{

// Windows-1252 0x80 to 0x9F. The five bytes the code page leaves undefined map to the control
// characters of the same number, as Windows itself converts them, so no byte is ever lost.
constexpr std::array<char32_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<int, 14> CodePagesWithoutCodec{874,  932,  936,  949,  950,  1250, 1251,
                                                    1253, 1254, 1255, 1256, 1257, 1258, 1361};

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80)
    {
        text.push_back(static_cast<char>(c));
    }
    else if (c < 0x800)
    {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
    {
        const auto b = static_cast<std::uint8_t>(byte);
        AppendUtf8(text, b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : char32_t{b});
    }
    return text;
}

bool IsContinuation(std::uint8_t b)
{
    return (b & 0xC0) == 0x80;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
            c = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            c = lead & 0x0F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            c = lead & 0x07;
        }
        else
        {
            return false;
        }
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if (!IsContinuation(next))
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

int GetSystemAnsiCodePage()
{
    const SettingsReader* settings = GetActiveSettings();
    return settings ? static_cast<int>(settings->ReadInt("Text/AnsiCodePage", 1252)) : 1252;
}

std::optional<std::string> ConvertCodePageToUtf8(std::string_view bytes, int codePage)
{
    if (codePage == 65001)
        return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    for (const int page : CodePagesWithoutCodec)
    {
        if (page == codePage)
            return std::nullopt;
    }
    return Windows1252ToUtf8(bytes);
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        AppendUtf8(text, static_cast<std::uint8_t>(byte));
    return text;
}
