/*
 * Stores rule notes in a table whose first count records are in use, found by a linear search over
 * a four-part key. MakeTable allocates all records when the first note is stored, and the table
 * keeps that size afterwards. Removal closes the gap, so the used records stay together in their
 * order. Lookups index the table up to the count, so it must exist before the count rises.
 */
#include "model/SVRuleNotesManager.h"

#include <algorithm>

#include "model/CaptionFile.h"

namespace
{

// Keys wrap at 256: 256 is the same key as 0, and -1 becomes 255.
std::uint16_t Low8(int value)
{
    return static_cast<std::uint16_t>(value & 0xFF);
}

void Empty(RuleNoteRecord& record)
{
    record.geneType = 0;
    record.geneSubtype = 0;
    record.geneId = 0;
    record.ruleIndex = 0;
    for (std::string& line : record.notes.lineNotes)
        line.clear();
    record.notes.generalNote.clear();
}

} // namespace

SVRuleNotesManager::SVRuleNotesManager() = default;

void SVRuleNotesManager::MakeTable()
{
    if (records.empty())
        records.resize(Capacity);
}

// Before the first note a shared empty table stands in, so callers can index Capacity records at
// any time. A reference taken then doesn't show notes stored later.
const std::vector<RuleNoteRecord>& SVRuleNotesManager::GetRecords() const
{
    static const std::vector<RuleNoteRecord> emptyTable(Capacity);
    return records.empty() ? emptyTable : records;
}

std::int32_t SVRuleNotesManager::FindRecord(int type, int subtype, int id, int ruleIndex) const
{
    for (std::int32_t p = 0; p < count; ++p)
    {
        const RuleNoteRecord& record = records[static_cast<std::size_t>(p)];
        if (record.geneType == Low8(type) && record.geneSubtype == Low8(subtype) &&
            record.geneId == Low8(id) && record.ruleIndex == Low8(ruleIndex))
            return p;
    }
    return -1;
}

SVNoteStruct SVRuleNotesManager::GetNote(int type, int subtype, int id, int ruleIndex) const
{
    const std::int32_t position = FindRecord(type, subtype, id, ruleIndex);
    return position >= 0 ? records[static_cast<std::size_t>(position)].notes : SVNoteStruct{};
}

bool SVRuleNotesManager::SetNote(int type, int subtype, int id, int ruleIndex, const SVNoteStruct& notes)
{
    const std::int32_t position = FindRecord(type, subtype, id, ruleIndex);
    if (position >= 0)
    {
        RuleNoteRecord& record = records[static_cast<std::size_t>(position)];
        // The caller may pass the very notes held in this record, in which case there is nothing
        // to copy.
        if (&record.notes != &notes)
            record.notes = notes;
        return true;
    }
    // Tested only after the search, so existing notes can still be replaced in a full table.
    if (IsFull())
        return false;
    MakeTable();
    RuleNoteRecord& record = records[static_cast<std::size_t>(count)];
    record.geneType = Low8(type);
    record.geneSubtype = Low8(subtype);
    record.geneId = Low8(id);
    record.ruleIndex = Low8(ruleIndex);
    record.notes = notes;
    ++count;
    return true;
}

void SVRuleNotesManager::RemoveNote(int type, int subtype, int id, int ruleIndex)
{
    const std::int32_t position = FindRecord(type, subtype, id, ruleIndex);
    if (position < 0)
        return;
    const auto first = records.begin() + position;
    // With 5 records and position 1, records 2 to 4 move to 1 to 3. Record 4 is then emptied,
    // because a moved-from string has no specified content.
    std::move(first + 1, records.begin() + count, first);
    --count;
    Empty(records[static_cast<std::size_t>(count)]);
}

void SVRuleNotesManager::Clear()
{
    // Records from the count on are empty already.
    for (std::int32_t p = 0; p < count; ++p)
        Empty(records[static_cast<std::size_t>(p)]);
    count = 0;
}

std::int32_t SVRuleNotesManager::LoadFromCaptionFile(const CaptionFile& file)
{
    Clear();
    const auto& notes = file.GetRuleNotes();
    // Rule notes beyond Capacity are left out, which keeps the copy inside the table.
    const std::size_t taken = std::min(notes.size(), static_cast<std::size_t>(Capacity));
    if (taken > 0)
        MakeTable();
    std::copy(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(taken), records.begin());
    count = static_cast<std::int32_t>(taken);
    return count;
}
