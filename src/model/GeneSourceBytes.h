#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

// A loaded gene's DNA as it stood in the file, next to what the writer made of it right after
// reading. Immutable, and shared by the gene and all its copies. A record only points at its
// bytes: the reader keeps the records of a genome and their bytes in the genome's
// GenomeSourceBlock, one record per loaded gene, so a record stays small; Make puts a record and
// its bytes in a block of their own.
class GeneSourceBytes
{
public:
    // No bytes, read with no version.
    GeneSourceBytes() = default;
    GeneSourceBytes(const GeneSourceBytes&) = delete;
    GeneSourceBytes& operator=(const GeneSourceBytes&) = delete;

    // A record holding copies of both byte runs.
    static std::shared_ptr<const GeneSourceBytes> Make(int dnaVersion, std::span<const std::uint8_t> stored,
                                                       std::span<const std::uint8_t> written);

    // Version number (1, 2 or 3) of the game version the gene was read with.
    int GetDnaVersion() const { return static_cast<int>(dnaVersion); }
    // From the gene's marker up to the next marker: header, body and any gene tail.
    std::span<const std::uint8_t> GetStoredBytes() const { return {storedData, storedSize}; }
    std::span<const std::uint8_t> GetWrittenBytes() const { return {writtenData, writtenSize}; }

private:
    friend class GenomeSourceBlock;

    // Points at bytes that the caller keeps for the record's lifetime.
    GeneSourceBytes(int dnaVersion, std::span<const std::uint8_t> stored,
                    std::span<const std::uint8_t> written)
        : storedData(stored.data()), writtenData(written.data()),
          storedSize(static_cast<std::uint32_t>(stored.size())),
          // Masked to the fields' widths; what does not fit throws below.
          writtenSize(static_cast<std::uint32_t>(written.size()) & LargestWrittenSize),
          dnaVersion(static_cast<std::uint32_t>(dnaVersion) & 3u)
    {
        if (stored.size() > std::numeric_limits<std::uint32_t>::max() ||
            written.size() > LargestWrittenSize || dnaVersion < 0 || dnaVersion > 3)
            ThrowTooLarge();
    }
    [[noreturn]] static void ThrowTooLarge();

    // A gene's written bytes are its own serialisation, far below this; its stored bytes lie in
    // one genome image, which is far below 4 GiB.
    static constexpr std::uint32_t LargestWrittenSize = (1u << 30) - 1;

    const std::uint8_t* storedData = nullptr;
    const std::uint8_t* writtenData = nullptr;
    std::uint32_t storedSize = 0;
    std::uint32_t writtenSize : 30 = 0;
    std::uint32_t dnaVersion : 2 = 0;
};
