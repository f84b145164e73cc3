#pragma once

#include <cstdint>
#include <memory>
#include <span>

// A loaded gene's DNA as it stood in the file, next to what the writer made of it right after
// reading. Immutable, and shared by the gene and all its copies. The reader keeps the records of a
// genome and their bytes in the genome's GenomeSourceBlock, one record per loaded gene, so a
// record stays small; one made with the constructor below holds both byte runs in memory of its own.
class GeneSourceBytes
{
public:
    GeneSourceBytes() = default;
    GeneSourceBytes(std::int32_t dnaVersion, std::span<const std::uint8_t> stored,
                    std::span<const std::uint8_t> written);
    GeneSourceBytes(const GeneSourceBytes& other);
    GeneSourceBytes& operator=(const GeneSourceBytes&) = delete;

    // Version number (1, 2 or 3) of the game version the gene was read with.
    std::int32_t dnaVersion = 0;
    // From the gene's marker up to the next marker: header, body and any gene tail.
    std::span<const std::uint8_t> storedBytes;
    std::span<const std::uint8_t> writtenBytes;

private:
    std::unique_ptr<std::uint8_t[]> ownBytes;
};
