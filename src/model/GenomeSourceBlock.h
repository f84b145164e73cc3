#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "model/GeneSourceBytes.h"
#include "utils/Bytes.h"

// The bytes a genome was read from, kept once: the whole DNA image and, for the genes whose
// load serialisation differs from their stored bytes, those written bytes. Every gene's
// GeneSourceBytes lives here too and points into these bytes; a gene holds its record through a
// pointer that shares ownership of the whole block, so the block lives as long as any gene read
// from it, whether the load finished or not. Records and byte runs are kept in chunks that never
// move, so a record handed out stays valid while more are added.
class GenomeSourceBlock
{
public:
    explicit GenomeSourceBlock(ByteVector image) : image(std::move(image)) {}
    ~GenomeSourceBlock();
    GenomeSourceBlock(const GenomeSourceBlock&) = delete;
    GenomeSourceBlock& operator=(const GenomeSourceBlock&) = delete;

    const ByteVector& GetImage() const { return image; }

    // A record of the image's bytes [begin, end) and the given written bytes. Written bytes that
    // are the first bytes of the stored ones are not copied.
    const GeneSourceBytes& AddRecord(std::int32_t dnaVersion, std::size_t begin, std::size_t end,
                                     std::span<const std::uint8_t> written);
    // A record whose written bytes are the first writtenSize of its stored bytes.
    const GeneSourceBytes& AddRecord(std::int32_t dnaVersion, std::size_t begin, std::size_t end,
                                     std::size_t writtenSize);

    // The record, sharing ownership of the block.
    static std::shared_ptr<const GeneSourceBytes> Share(const std::shared_ptr<GenomeSourceBlock>& block,
                                                        const GeneSourceBytes& record)
    {
        return std::shared_ptr<const GeneSourceBytes>(block, &record);
    }

private:
    // Storage that never moves, in chunks each twice the size of the last up to a largest size,
    // so that the last chunk leaves little unused; Take hands out room for elements that the
    // caller then constructs. The elements are never destroyed, so they must not need it.
    template <typename Element> class Chunks
    {
        static_assert(std::is_trivially_destructible_v<Element>);

    public:
        Chunks() = default;
        Chunks(const Chunks&) = delete;
        Chunks& operator=(const Chunks&) = delete;
        ~Chunks();

        Element* Take(std::size_t count, std::size_t smallest, std::size_t largest)
        {
            if (static_cast<std::size_t>(end - next) < count)
                StartChunk(count, smallest, largest);
            Element* taken = next;
            next += count;
            return taken;
        }

    private:
        struct Chunk
        {
            Element* items;
            std::size_t capacity;
        };
        // Kept out of the way of Take, which nearly always finds room.
        [[gnu::noinline]] void StartChunk(std::size_t count, std::size_t smallest, std::size_t largest);

        std::vector<Chunk> chunks;
        // The room left in the last chunk.
        Element* next = nullptr;
        Element* end = nullptr;
    };

    // Chunk sizes in elements: a small genome takes a few small chunks, and the last chunk of a
    // large one leaves at most some kilobytes unused.
    static constexpr std::size_t SmallestRecordChunk = 64;
    static constexpr std::size_t LargestRecordChunk = 4096;
    static constexpr std::size_t SmallestByteChunk = 1024;
    static constexpr std::size_t LargestByteChunk = 64 * 1024;

    ByteVector image;
    Chunks<GeneSourceBytes> records;
    Chunks<std::uint8_t> writtenBytes;
};
