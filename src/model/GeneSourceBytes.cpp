#include "model/GeneSourceBytes.h"

#include <algorithm>

GeneSourceBytes::GeneSourceBytes(std::int32_t dnaVersion, std::span<const std::uint8_t> stored,
                                 std::span<const std::uint8_t> written)
    : dnaVersion(dnaVersion),
      ownBytes(std::make_unique_for_overwrite<std::uint8_t[]>(stored.size() + written.size()))
{
    std::uint8_t* const copy = ownBytes.get();
    std::copy(stored.begin(), stored.end(), copy);
    std::copy(written.begin(), written.end(), copy + stored.size());
    storedBytes = std::span<const std::uint8_t>(copy, stored.size());
    writtenBytes = std::span<const std::uint8_t>(copy + stored.size(), written.size());
}

GeneSourceBytes::GeneSourceBytes(const GeneSourceBytes& other)
    : GeneSourceBytes(other.dnaVersion, other.storedBytes, other.writtenBytes)
{
}
