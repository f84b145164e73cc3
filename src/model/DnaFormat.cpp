/*
 * Finds the gene and end markers in a DNA image and tells a genome's generation from its first
 * four bytes. The search starts with a bounded run of eight-byte steps and leaves what remains to
 * memchr; both only propose a "g", and IsMarkerAt decides whether a marker stands there.
 */
#include "model/DnaFormat.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "model/GameVersionRegistry.h"

namespace DnaFormat
{

std::size_t FindNextMarker(std::span<const std::uint8_t> bytes, std::size_t from)
{
    if (bytes.size() < MarkerSize)
        return NoMarker;
    const std::size_t lastStart = bytes.size() - MarkerSize;
    std::size_t position = from;
    // The test on position comes before the subtraction below, which would wrap for a start past
    // lastStart.
    if (std::endian::native == std::endian::little && position <= lastStart)
    {
        // Most markers follow within a few dozen bytes, where a call to memchr costs more than
        // looking for "g" eight bytes at a time.
        const std::size_t nearEnd = position + std::min<std::size_t>(64, lastStart + 1 - position);
        while (position + 8 <= nearEnd)
        {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + position, 8);
            // The XOR turns a "g" byte into zero, and the next step sets the high bit of a zero
            // byte. If the first "g" is the third byte, bit 23 is the lowest one set and 23 / 8
            // moves the position by 2.
            const std::uint64_t x = word ^ 0x6767676767676767ULL;
            // The lowest set bit marks the first byte that is "g"; higher ones may be false.
            const std::uint64_t found = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
            if (found == 0)
            {
                position += 8;
                continue;
            }
            position += static_cast<std::size_t>(std::countr_zero(found)) / 8;
            if (IsMarkerAt(bytes, position))
                return position;
            ++position;
        }
    }
    while (position <= lastStart)
    {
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
    std::uint8_t head[MarkerSize] = {0, 0, 0, 0};
    // Fewer than four bytes leave zeros in head, so an image of just "ge" matches none of the
    // names.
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
