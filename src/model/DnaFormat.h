#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class GameVersion;

// The markers of a DNA image: "gene" opens a gene and "gend" ends the gene list. They carry no
// alignment, so a search moves one byte at a time.
namespace DnaFormat
{
constexpr std::size_t MarkerSize = 4;
constexpr std::size_t NoMarker = static_cast<std::size_t>(-1);

// "gen" followed by a byte whose value AND 0xFE is 0x64 ('d' or 'e'); needs four bytes left.
inline bool IsMarkerAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    if (position > bytes.size() || bytes.size() - position < MarkerSize)
        return false;
    const std::uint8_t* b = bytes.data() + position;
    return b[0] == 'g' && b[1] == 'e' && b[2] == 'n' && (b[3] & 0xFE) == 0x64;
}
inline bool IsGeneMarkerAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    return IsMarkerAt(bytes, position) && bytes[position + 3] == 'e';
}
inline bool IsEndMarkerAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    return IsMarkerAt(bytes, position) && bytes[position + 3] == 'd';
}

// Position of the first marker at or after from, or NoMarker.
std::size_t FindNextMarker(std::span<const std::uint8_t> bytes, std::size_t from);

// The generation named by the first four bytes (missing bytes count as 0): "gene" DNA1,
// "dna2" DNA2, "dna3" DNA3; null for anything else.
const GameVersion* DetectGameVersion(std::span<const std::uint8_t> bytes);
} // namespace DnaFormat
