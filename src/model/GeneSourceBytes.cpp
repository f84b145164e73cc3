/*
 * Builds a record together with the copied bytes it points at, in a shared block whose lifetime
 * covers both.
 */
#include "model/GeneSourceBytes.h"

#include <algorithm>
#include <stdexcept>

void GeneSourceBytes::ThrowTooLarge()
{
    throw std::length_error("A gene's source bytes or version do not fit its record");
}

std::shared_ptr<const GeneSourceBytes> GeneSourceBytes::Make(int dnaVersion,
                                                             std::span<const std::uint8_t> stored,
                                                             std::span<const std::uint8_t> written)
{
    struct OwnBlock
    {
        // A run too long for the record throws from its constructor, before any byte is copied;
        // bytes is then freed by its own destructor.
        OwnBlock(int version, std::span<const std::uint8_t> stored, std::span<const std::uint8_t> written)
            : bytes(std::make_unique_for_overwrite<std::uint8_t[]>(stored.size() + written.size())),
              record(version, std::span(bytes.get(), stored.size()),
                     std::span(bytes.get() + stored.size(), written.size()))
        {
            std::copy(stored.begin(), stored.end(), bytes.get());
            std::copy(written.begin(), written.end(), bytes.get() + stored.size());
        }
        // Must stay declared before record: members are initialised in declaration order, and
        // record takes its pointers from this array.
        std::unique_ptr<std::uint8_t[]> bytes;
        GeneSourceBytes record;
    };
    auto block = std::make_shared<const OwnBlock>(dnaVersion, stored, written);
    // Points at the record but shares ownership of the whole block, so the bytes outlive each
    // holder.
    return std::shared_ptr<const GeneSourceBytes>(block, &block->record);
}
