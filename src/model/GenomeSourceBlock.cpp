#include "model/GenomeSourceBlock.h"

#include <algorithm>

template <typename Element>
Element* GenomeSourceBlock::Chunks<Element>::Take(std::size_t count, std::size_t smallest)
{
    if (chunks.empty() || capacity - used < count)
    {
        // Each chunk twice the last, so a genome of n genes takes log n of them.
        capacity = std::max({count, smallest, capacity * 2});
        chunks.push_back(std::make_unique<Element[]>(capacity));
        used = 0;
    }
    Element* taken = chunks.back().get() + used;
    used += count;
    return taken;
}

const GeneSourceBytes& GenomeSourceBlock::AddRecord(std::int32_t dnaVersion, std::size_t begin,
                                                    std::size_t end, std::size_t writtenSize)
{
    GeneSourceBytes& record = *records.Take(1, 64);
    record.dnaVersion = dnaVersion;
    record.storedBytes = std::span<const std::uint8_t>(image.data() + begin, end - begin);
    record.writtenBytes = record.storedBytes.first(writtenSize);
    return record;
}

const GeneSourceBytes& GenomeSourceBlock::AddRecord(std::int32_t dnaVersion, std::size_t begin,
                                                    std::size_t end, std::span<const std::uint8_t> written)
{
    GeneSourceBytes& record = *records.Take(1, 64);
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
