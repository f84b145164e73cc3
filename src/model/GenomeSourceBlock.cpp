/*
 * Builds the records that tie each gene to its stored bytes in the image and to its written bytes.
 * Both AddRecord overloads view the image in place and construct the record in chunk storage.
 * Written bytes take up storage of their own only when they are not a prefix of the stored ones.
 */
#include "model/GenomeSourceBlock.h"

#include <algorithm>
#include <memory>

template <typename Element> GenomeSourceBlock::Chunks<Element>::~Chunks()
{
    std::allocator<Element> allocator;
    // deallocate must be given the same element count as allocate was, hence the capacity kept
    // with each chunk.
    for (const Chunk& chunk : chunks)
        allocator.deallocate(chunk.items, chunk.capacity);
}

template <typename Element>
void GenomeSourceBlock::Chunks<Element>::StartChunk(std::size_t count, std::size_t smallest,
                                                    std::size_t largest)
{
    // A small genome takes a few small chunks, a large one many of the largest size.
    const std::size_t grown = chunks.empty() ? smallest : std::min(chunks.back().capacity * 2, largest);
    // A request above the largest size still fits: after a 1024-byte chunk, a run of 5000 bytes
    // gets a chunk of 5000, not 2048.
    const std::size_t capacity = std::max(count, grown);
    // Room first, so that a chunk once allocated is always in the list.
    if (chunks.size() == chunks.capacity())
        chunks.reserve(chunks.size() * 2 + 8);
    Element* items = std::allocator<Element>().allocate(capacity);
    chunks.push_back({items, capacity});
    // Room left in the previous chunk is given up.
    next = items;
    end = items + capacity;
}

GenomeSourceBlock::~GenomeSourceBlock() = default;

const GeneSourceBytes& GenomeSourceBlock::AddRecord(std::int32_t dnaVersion, std::size_t begin,
                                                    std::size_t end, std::size_t writtenSize)
{
    const std::span<const std::uint8_t> stored(image.data() + begin, end - begin);
    // writtenSize must not exceed end - begin, as first() does not check it.
    return *::new (records.Take(1, SmallestRecordChunk, LargestRecordChunk))
        GeneSourceBytes(dnaVersion, stored, stored.first(writtenSize));
}

const GeneSourceBytes& GenomeSourceBlock::AddRecord(std::int32_t dnaVersion, std::size_t begin,
                                                    std::size_t end, std::span<const std::uint8_t> written)
{
    const std::span<const std::uint8_t> stored(image.data() + begin, end - begin);
    // The size test comes first so that equal never reads past the stored bytes.
    if (written.size() <= stored.size() && std::equal(written.begin(), written.end(), stored.begin()))
        written = stored.first(written.size());
    else
    {
        std::uint8_t* copy = writtenBytes.Take(written.size(), SmallestByteChunk, LargestByteChunk);
        std::copy(written.begin(), written.end(), copy);
        written = std::span<const std::uint8_t>(copy, written.size());
    }
    return *::new (records.Take(1, SmallestRecordChunk, LargestRecordChunk))
        GeneSourceBytes(dnaVersion, stored, written);
}
