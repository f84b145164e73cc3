#include "model/GeneSourceBytes.h"

GeneSourceBytes::GeneSourceBytes(std::int32_t dnaVersion, std::span<const std::uint8_t> stored,
                                 std::span<const std::uint8_t> written)
    : dnaVersion(dnaVersion)
{
    buffer.reserve(stored.size() + written.size());
    buffer.insert(buffer.end(), stored.begin(), stored.end());
    buffer.insert(buffer.end(), written.begin(), written.end());
    storedBytes = std::span<const std::uint8_t>(buffer.data(), stored.size());
    writtenBytes = std::span<const std::uint8_t>(buffer.data() + stored.size(), written.size());
}

GeneSourceBytes::GeneSourceBytes(const GeneSourceBytes& other)
    : GeneSourceBytes(other.dnaVersion, other.storedBytes, other.writtenBytes)
{
}
