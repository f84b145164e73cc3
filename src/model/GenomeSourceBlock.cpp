#include "model/GenomeSourceBlock.h"

#include <algorithm>
#include <memory>

template <typename Element> GenomeSourceBlock::Chunks<Element>::~Chunks()
{
    std::allocator<Element> allocator;
    for (const Chunk& chunk : chunks)
    {
        std::destroy_n(chunk.items, chunk.filled);
        allocator.deallocate(chunk.items, chunk.capacity);
    }
}

template <typename Element>
Element* GenomeSourceBlock::Chunks<Element>::Take(std::size_t count, std::size_t smallest)
{
    if (chunks.empty() || chunks.back().capacity - chunks.back().filled < count)
    {
        // Each chunk twice the last, so a genome of n genes takes log n of them.
        const std::size_t capacity =
            std::max({count, smallest, chunks.empty() ? std::size_t{0} : chunks.back().capacity * 2});
        chunks.push_back({std::allocator<Element>().allocate(capacity), 0, capacity});
    }
    Chunk& chunk = chunks.back();
    Element* taken = chunk.items + chunk.filled;
    chunk.filled += count;
    return taken;
}

GenomeSourceBlock::~GenomeSourceBlock() = default;

const GeneSourceBytes& GenomeSourceBlock::AddRecord(std::int32_t dnaVersion, std::size_t begin,
                                                    std::size_t end, std::size_t writtenSize)
{
    GeneSourceBytes& record = *std::construct_at(records.Take(1, 64));
    record.dnaVersion = dnaVersion;
    record.storedBytes = std::span<const std::uint8_t>(image.data() + begin, end - begin);
    record.writtenBytes = record.storedBytes.first(writtenSize);
    return record;
}

const GeneSourceBytes& GenomeSourceBlock::AddRecord(std::int32_t dnaVersion, std::size_t begin,
                                                    std::size_t end, std::span<const std::uint8_t> written)
{
    GeneSourceBytes& record = *std::construct_at(records.Take(1, 64));
    record.dnaVersion = dnaVersion;
    record.storedBytes = std::span<const std::uint8_t>(image.data() + begin, end - begin);
    if (written.size() <= record.storedBytes.size() &&
        std::equal(written.begin(), written.end(), record.storedBytes.begin()))
    {
        record.writtenBytes = record.storedBytes.first(written.size());
        return record;
    }
    std::uint8_t* copy = writtenBytes.Take(written.size(), 1024);
    std::copy(written.begin(), written.end(), copy);
    record.writtenBytes = std::span<const std::uint8_t>(copy, written.size());
    return record;
}
