// The captions and notes a genome carries.
#include "model/Genome.h"

// The caption comes from the annotation records, not from the caption file. A gene without a
// record gives an empty string, the same as a record whose caption is empty.
std::string Genome::GetGeneCaption(std::uint8_t type, std::uint8_t subtype, std::uint8_t id) const
{
    const std::int32_t position = annotations.FindRecord(type, subtype, id);
    if (position < 0)
        return {};
    return annotations.GetRecords()[static_cast<std::size_t>(position)].caption;
}

void Genome::RemoveGeneRuleNotes(std::uint8_t type, std::uint8_t subtype, std::uint8_t id)
{
    // Collect first: each removal closes up the records being scanned.
    std::vector<std::uint16_t> ruleIndexes;
    const std::vector<RuleNoteRecord>& records = ruleNotes.GetRecords();
    for (std::int32_t p = 0; p < ruleNotes.GetCount(); ++p)
    {
        const RuleNoteRecord& record = records[static_cast<std::size_t>(p)];
        if (record.geneType == type && record.geneSubtype == subtype && record.geneId == id)
            ruleIndexes.push_back(record.ruleIndex);
    }
    // Only the rule numbers were kept, so no reference into the shrinking records is used here.
    for (std::uint16_t ruleIndex : ruleIndexes)
        ruleNotes.RemoveNote(type, subtype, id, ruleIndex);
}

// Replaces all three stores rather than merging them, and records no change. Copying from itself
// does nothing.
void Genome::CopyAnnotationsFrom(const Genome& other)
{
    if (&other == this)
        return;
    annotations = other.annotations;
    ruleNotes = other.ruleNotes;
    captionFile = other.captionFile;
}
