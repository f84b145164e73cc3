/*
 * Converts bytes to Base64 text and back through one alphabet: the encoder indexes it directly,
 * the decoder uses a reverse table built from it at compile time. Both work on a 24-bit group,
 * three bytes on one side and four six-bit characters on the other. The decoder accepts only the
 * spelling the encoder would write.
 */
#include "utils/Base64.h"

#include <array>
#include <cstdint>

namespace
{

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    // -1 marks bytes outside the alphabet. "=" is one of them, so misplaced padding fails at the
    // lookup.
    table.fill(-1);
    for (std::size_t k = 0; k < Alphabet.size(); ++k)
        table[static_cast<unsigned char>(Alphabet[k])] = static_cast<std::int8_t>(k);
    return table;
}

constexpr std::array<std::int8_t, 256> DecodeTable = MakeDecodeTable();

} // namespace

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t k = 0;
    for (; k + 3 <= bytes.size(); k += 3)
    {
        const std::uint32_t group =
            (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])) << 16) |
            (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k + 1])) << 8) |
            static_cast<unsigned char>(bytes[k + 2]);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    const std::size_t left = bytes.size() - k;
    if (left > 0)
    {
        // The missing bytes count as zero bits: the single byte 0x4D gives the indexes 19 and 16,
        // then two "=", so "TQ==".
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])) << 16;
        if (left == 2)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k + 1])) << 8;
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += left == 2 ? Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    // Empty text passes and gives an empty value, not nullopt.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t k = 0; k < text.size(); k += 4)
    {
        const bool last = k + 4 == text.size();
        std::size_t padding = 0;
        // A third "=" counts as padding only when the fourth is one too, so "QQ=Q" is refused.
        if (last && text[k + 3] == '=')
            padding = text[k + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j)
        {
            if (j >= 4 - padding)
            {
                // Zeros stand in for padded places, so the bytes keep the positions they have in a
                // full group.
                group <<= 6;
                continue;
            }
            const std::int8_t value = DecodeTable[static_cast<unsigned char>(text[k + j])];
            if (value < 0)
                return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Bits below the last whole byte must be zero, so each value has one spelling.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0))
            return std::nullopt;
        bytes += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2)
            bytes += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1)
            bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}
