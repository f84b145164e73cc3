#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CaptionFile;

// The notes the SV-rule editor keeps on one rule: one per line of the rule and one on the whole.
struct SVNoteStruct
{
    static constexpr std::size_t LineCount = 16;

    std::array<std::string, LineCount> lineNotes;
    std::string generalNote;

    bool operator==(const SVNoteStruct&) const = default;
};

struct RuleNoteRecord
{
    std::uint16_t geneType = 0;
    std::uint16_t geneSubtype = 0;
    std::uint16_t geneId = 0;
    // Which rule of the gene: 0 or 1 for the two rules of a brain lobe or tract.
    std::uint16_t ruleIndex = 0;
    SVNoteStruct notes;

    bool operator==(const RuleNoteRecord&) const = default;
};

// The notes on the state-variable rules of one genome's brain genes, with the same fixed capacity,
// order and table made on the first note as GeneAnnotationManager. Lookups scan the records in
// use; keys given to the operations count by their low 8 bits.
class SVRuleNotesManager
{
public:
    static constexpr std::int32_t Capacity = 2000;

    SVRuleNotesManager();

    // A copy of that rule's notes, or all 17 texts empty.
    SVNoteStruct GetNote(int type, int subtype, int id, int ruleIndex) const;
    // False, changing nothing, when the rule is new and the store already holds Capacity records.
    bool SetNote(int type, int subtype, int id, int ruleIndex, const SVNoteStruct& notes);
    void RemoveNote(int type, int subtype, int id, int ruleIndex);
    void Clear();
    // Takes the first Capacity rule notes of the file; returns the new count.
    std::int32_t LoadFromCaptionFile(const CaptionFile& file);

    std::int32_t GetCount() const { return count; }
    bool IsFull() const { return count >= Capacity; }
    // All Capacity records; those from GetCount() on are empty.
    const std::vector<RuleNoteRecord>& GetRecords() const;
    // The position of the first record in use for that rule, or -1.
    std::int32_t FindRecord(int type, int subtype, int id, int ruleIndex) const;

private:
    void MakeTable();

    std::int32_t count = 0;
    // Empty until the first note arrives, then Capacity records.
    std::vector<RuleNoteRecord> records;
};
