#include "model/DnaFormat.h"

#include <algorithm>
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
