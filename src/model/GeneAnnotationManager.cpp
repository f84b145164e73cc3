/*
 * Keeps gene notes in one vector whose first count records are in use, with a hash map from packed
 * key to position for lookup. SetNote appends or overwrites, RemoveNote closes the gap, and
 * LoadFromCaptionFile replaces everything. The vector, the count and the map must change together:
 * whatever moves records has to finish with RebuildIndex, or FindRecord returns stale positions.
 */
#include "model/GeneAnnotationManager.h"

#include <algorithm>

#include "model/CaptionFile.h"

namespace
{

// Packs the low byte of each number, so type 1, subtype 2, id 3 gives 65536 + 512 + 3 = 66051, and
// type 257 gives the same key as type 1.
std::uint32_t MakeKey(int type, int subtype, int id)
{
    return (static_cast<std::uint32_t>(type & 0xFF) << 16) |
           (static_cast<std::uint32_t>(subtype & 0xFF) << 8) | static_cast<std::uint32_t>(id & 0xFF);
}

// An emptied record has the key 0, 0, 0, which a real note may also have, so only the count tells
// used records from empty ones.
void Empty(GeneNoteRecord& record)
{
    record.geneType = 0;
    record.geneSubtype = 0;
    record.geneId = 0;
    // clear() keeps the storage for the next note.
    record.caption.clear();
    record.annotation.clear();
}

} // namespace

GeneAnnotationManager::GeneAnnotationManager() = default;

void GeneAnnotationManager::MakeTable()
{
    if (records.empty())
        records.resize(Capacity);
}

const std::vector<GeneNoteRecord>& GeneAnnotationManager::GetRecords() const
{
    // One blank table serves all managers without notes. A reference taken before the first note
    // refers to this table and does not show notes added later.
    static const std::vector<GeneNoteRecord> emptyTable(Capacity);
    return records.empty() ? emptyTable : records;
}

std::int32_t GeneAnnotationManager::FindRecord(int type, int subtype, int id) const
{
    const auto it = index.find(MakeKey(type, subtype, id));
    return it == index.end() ? -1 : it->second;
}

GeneNoteRecord GeneAnnotationManager::GetNote(int type, int subtype, int id) const
{
    const std::int32_t position = FindRecord(type, subtype, id);
    if (position >= 0)
        return records[static_cast<std::size_t>(position)];
    GeneNoteRecord empty;
    empty.geneType = static_cast<std::uint16_t>(type & 0xFF);
    empty.geneSubtype = static_cast<std::uint16_t>(subtype & 0xFF);
    empty.geneId = static_cast<std::uint16_t>(id & 0xFF);
    return empty;
}

bool GeneAnnotationManager::SetNote(int type, int subtype, int id, const std::string& caption,
                                    const std::string& annotation)
{
    const std::int32_t position = FindRecord(type, subtype, id);
    if (position >= 0)
    {
        GeneNoteRecord& record = records[static_cast<std::size_t>(position)];
        if (&record.caption != &caption)
            record.caption = caption;
        if (&record.annotation != &annotation)
            record.annotation = annotation;
        return true;
    }
    // Tested after the lookup, so a full store still accepts new texts for a key it holds.
    if (IsFull())
        return false;
    MakeTable();
    GeneNoteRecord& record = records[static_cast<std::size_t>(count)];
    record.geneType = static_cast<std::uint16_t>(type & 0xFF);
    record.geneSubtype = static_cast<std::uint16_t>(subtype & 0xFF);
    record.geneId = static_cast<std::uint16_t>(id & 0xFF);
    record.caption = caption;
    record.annotation = annotation;
    // The count is still the new record's position here, so it may only grow afterwards.
    index.emplace(MakeKey(type, subtype, id), count);
    ++count;
    return true;
}

void GeneAnnotationManager::RemoveNote(int type, int subtype, int id)
{
    const std::int32_t position = FindRecord(type, subtype, id);
    if (position < 0)
        return;
    // With 5 records and position 1, records 2 to 4 move to 1 to 3 and slot 4 is emptied.
    const auto first = records.begin() + position;
    const auto end = records.begin() + count;
    std::move(first + 1, end, first);
    Empty(records[static_cast<std::size_t>(count - 1)]);
    --count;
    // Later records have moved down by one, and a duplicate of the removed key may now be the
    // first one.
    RebuildIndex();
}

void GeneAnnotationManager::Clear()
{
    index.clear();
    // Records from the count on are empty already.
    for (std::int32_t p = 0; p < count; ++p)
        Empty(records[static_cast<std::size_t>(p)]);
    count = 0;
}

std::int32_t GeneAnnotationManager::LoadFromCaptionFile(const CaptionFile& file)
{
    Clear();
    const auto& notes = file.GetGeneNotes();
    const std::size_t taken = std::min(notes.size(), static_cast<std::size_t>(Capacity));
    if (taken > 0)
        MakeTable();
    std::copy(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(taken), records.begin());
    count = static_cast<std::int32_t>(taken);
    return RebuildIndex();
}

// Numbers above 255 are skipped because masking would file them under another gene's key.
// try_emplace keeps the first position of a duplicate key. The result counts records, not index
// entries.
std::int32_t GeneAnnotationManager::RebuildIndex()
{
    index.clear();
    for (std::int32_t p = 0; p < count; ++p)
    {
        const GeneNoteRecord& record = records[static_cast<std::size_t>(p)];
        if (record.geneType < 256 && record.geneSubtype < 256 && record.geneId < 256)
            index.try_emplace(MakeKey(record.geneType, record.geneSubtype, record.geneId), p);
    }
    return count;
}
