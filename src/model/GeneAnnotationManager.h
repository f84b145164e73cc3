#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CaptionFile;

// A gene's caption and notes, keyed by the gene's type, subtype and id.
struct GeneNoteRecord
{
    std::uint16_t geneType = 0;
    std::uint16_t geneSubtype = 0;
    std::uint16_t geneId = 0;
    std::string caption;
    std::string annotation;

    bool operator==(const GeneNoteRecord&) const = default;
};

// The captions and annotations of one genome. The caption file holds at most a fixed number of
// records, so the store has that many and never allocates another: the records in use come first,
// in the order they were added or read, and empty ones follow. The table is made when the first
// note arrives, so that the many genomes without notes (read-back checks, clipboard, comparison)
// cost nothing. Keys given to the operations count by their low 8 bits; a record read from a
// file with a larger number is kept and written back, but cannot be found.
class GeneAnnotationManager
{
public:
    static constexpr std::int32_t Capacity = 2000;

    GeneAnnotationManager();

    // A copy of the first record of the key, or one with the key and empty texts.
    GeneNoteRecord GetNote(int type, int subtype, int id) const;
    // False, changing nothing, when the key is new and the store already holds Capacity records.
    bool SetNote(int type, int subtype, int id, const std::string& caption, const std::string& annotation);
    void RemoveNote(int type, int subtype, int id);
    void Clear();
    // Takes the first Capacity gene notes of the file; returns the new count.
    std::int32_t LoadFromCaptionFile(const CaptionFile& file);
    std::int32_t RebuildIndex();

    std::int32_t GetCount() const { return count; }
    bool IsFull() const { return count >= Capacity; }
    // All Capacity records; those from GetCount() on are empty.
    const std::vector<GeneNoteRecord>& GetRecords() const;
    // The position of the first record in use with the key, or -1.
    std::int32_t FindRecord(int type, int subtype, int id) const;

private:
    void MakeTable();

    std::int32_t count = 0;
    // Empty until the first note arrives, then Capacity records.
    std::vector<GeneNoteRecord> records;
    // type * 65536 + subtype * 256 + id -> first position in use with that key.
    std::unordered_map<std::uint32_t, std::int32_t> index;
};
