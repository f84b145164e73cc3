/*
 * Checks, decodes and encodes UTF-8 by hand. Checking and decoding both walk the text through
 * DecodeAt, so they agree on what is valid: the one stops at the first bad sequence, the other
 * puts in U+FFFD and goes on. AppendUtf8 does not check its code point, so its callers have to
 * keep surrogates and values above U+10FFFF out.
 */
#include "utils/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace
{

bool IsContinuation(std::uint8_t b)
{
    return (b & 0xC0) == 0x80;
}

// The length and the lead bits of the UTF-8 sequence that begins with lead; 0 for a byte that
// begins none.
std::size_t SequenceLength(std::uint8_t lead, char32_t& bits)
{
    if (lead < 0x80)
    {
        bits = lead;
        return 1;
    }
    // C0 and C1 could only begin overlong forms of ASCII, so they are refused here; DecodeAt finds
    // the longer ones.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

// The code point of the sequence at bytes[i], or nothing when it is not valid UTF-8.
std::optional<char32_t> DecodeAt(std::string_view bytes, std::size_t i, std::size_t& length)
{
    char32_t c = 0;
    length = SequenceLength(static_cast<std::uint8_t>(bytes[i]), c);
    // With i inside the text the subtraction cannot wrap, and a sequence cut off by the end is
    // refused before its bytes are read.
    if (length == 0 || bytes.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k)
    {
        const auto next = static_cast<std::uint8_t>(bytes[i + k]);
        if (!IsContinuation(next))
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // E0 80 AF has the right shape but gives 0x2F, which fits in one byte.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return std::nullopt;
    return c;
}

} // namespace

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
    else if (c < 0x10000)
    {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        std::size_t length = 0;
        if (!DecodeAt(bytes, i, length))
            return false;
        i += length;
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        std::size_t length = 0;
        if (const auto c = DecodeAt(text, i, length))
        {
            codePoints.push_back(*c);
            i += length;
        }
        else
        {
            codePoints.push_back(U'\uFFFD');
            // One byte is skipped, whatever length says, so that a character after a broken lead
            // is kept: E2 41 gives U+FFFD, then A.
            ++i;
        }
    }
    return codePoints;
}

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}
