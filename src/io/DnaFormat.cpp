/*
 * Recognises the markers "gene" and "gend" in genome bytes and tells the game version from the
 * first four bytes. Input that is too short gives false, NoMarker or null, and nothing is read
 * beyond the span.
 */
#include "io/DnaFormat.h"

#include <algorithm>
#include <cstring>

#include "model/GameVersionRegistry.h"

namespace DnaFormat
{

bool IsMarkerAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    // The position is tested first, because the subtraction would wrap around for one beyond the
    // end.
    if (position > bytes.size() || bytes.size() - position < MarkerSize)
        return false;
    const std::uint8_t* b = bytes.data() + position;
    // 'd' is 0x64 and 'e' is 0x65, so clearing the lowest bit lets one comparison accept both.
    return b[0] == 'g' && b[1] == 'e' && b[2] == 'n' && (b[3] & 0xFE) == 0x64;
}

bool IsGeneMarkerAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    return IsMarkerAt(bytes, position) && bytes[position + 3] == 'e';
}

bool IsEndMarkerAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    return IsMarkerAt(bytes, position) && bytes[position + 3] == 'd';
}

std::size_t FindNextMarker(std::span<const std::uint8_t> bytes, std::size_t from)
{
    if (bytes.size() < MarkerSize)
        return NoMarker;
    const std::size_t lastStart = bytes.size() - MarkerSize;
    std::size_t position = from;
    while (position <= lastStart)
    {
        // Only starts that leave room for a whole marker are searched: with 10 bytes the last
        // start is 6, so from position 2 five bytes are scanned.
        const void* found = std::memchr(bytes.data() + position, 'g', lastStart - position + 1);
        if (!found)
            return NoMarker;
        position = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes.data());
        if (IsMarkerAt(bytes, position))
            return position;
        ++position;
    }
    return NoMarker;
}

const GameVersion* DetectGameVersion(std::span<const std::uint8_t> bytes)
{
    // Input shorter than a marker stays padded with zeros, which match none of the texts.
    std::uint8_t head[MarkerSize] = {0, 0, 0, 0};
    if (!bytes.empty())
        std::memcpy(head, bytes.data(), std::min(bytes.size(), MarkerSize));
    const auto is = [&head](const char* text) { return std::memcmp(head, text, MarkerSize) == 0; };
    const GameVersionRegistry& registry = GameVersionRegistry::Instance();
    if (is("gene"))
        return registry.GetC1();
    if (is("dna2"))
        return registry.GetC2();
    if (is("dna3"))
        return registry.GetC3();
    return nullptr;
}

} // namespace DnaFormat
