#include "model/GeneSourceBytes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

GeneSourceBytes::GeneSourceBytes(int dnaVersion, std::span<const std::uint8_t> stored,
                                 std::span<const std::uint8_t> written)
    : storedData(stored.data()), writtenData(written.data()),
      storedSize(static_cast<std::uint32_t>(stored.size())),
      // Masked to the fields' widths; out of range throws below.
      writtenSize(static_cast<std::uint32_t>(written.size()) & LargestWrittenSize),
      dnaVersion(static_cast<std::uint32_t>(dnaVersion) & 3u)
{
    if (stored.size() > std::numeric_limits<std::uint32_t>::max() || written.size() > LargestWrittenSize ||
        dnaVersion < 0 || dnaVersion > 3)
        throw std::length_error("A gene's source bytes or version do not fit its record");
}

std::shared_ptr<const GeneSourceBytes> GeneSourceBytes::Make(int dnaVersion,
                                                             std::span<const std::uint8_t> stored,
                                                             std::span<const std::uint8_t> written)
{
    struct OwnBlock
    {
        OwnBlock(int version, std::span<const std::uint8_t> stored, std::span<const std::uint8_t> written)
            : bytes(std::make_unique_for_overwrite<std::uint8_t[]>(stored.size() + written.size())),
              record(version, std::span(bytes.get(), stored.size()),
                     std::span(bytes.get() + stored.size(), written.size()))
        {
            std::copy(stored.begin(), stored.end(), bytes.get());
            std::copy(written.begin(), written.end(), bytes.get() + stored.size());
        }
        std::unique_ptr<std::uint8_t[]> bytes;
        GeneSourceBytes record;
    };
    auto block = std::make_shared<const OwnBlock>(dnaVersion, stored, written);
    return std::shared_ptr<const GeneSourceBytes>(block, &block->record);
}
