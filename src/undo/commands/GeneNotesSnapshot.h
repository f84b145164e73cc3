#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/GeneKey.h"
#include "model/SVRuleNotesManager.h"

class Gene;
class Genome;

// Captions, annotations and rule notes belong to the gene key, not to a gene object, so commands
// that remove, add or re-key genes carry them along.

struct CaptionRecord
{
    std::string caption;
    std::string annotation;

    bool operator==(const CaptionRecord&) const = default;
};

// The notes on one rule of a gene, apart from the key they are stored under.
struct GeneRuleNote
{
    std::uint16_t ruleIndex = 0;
    SVNoteStruct notes;

    bool operator==(const GeneRuleNote&) const = default;
};

// The keys whose notes a full store turned away during one edit. The edit itself stands; the
// user is told once, at its end, which genes went without what.
class UnstoredNotes
{
public:
    void AddCaption(GeneKey key);
    void AddRuleNotes(GeneKey key);
    bool IsEmpty() const { return captions.empty() && ruleNotes.empty(); }
    // What the user is told; empty when nothing was turned away.
    std::string Warning() const;
    // Adds that warning to an edit's, when anything was turned away.
    void AddWarningTo(std::vector<std::string>& warnings) const;

private:
    std::vector<GeneKey> captions;
    std::vector<GeneKey> ruleNotes;
};

// Everything the two note stores of a genome hold for one gene key.
struct GeneNotesSnapshot
{
    GeneKey key;
    // Empty when the caption store had no record of the key.
    std::optional<CaptionRecord> caption;
    // In store order.
    std::vector<GeneRuleNote> ruleNotes;

    bool HoldsNotes() const { return caption.has_value() || !ruleNotes.empty(); }
    // Makes the stores hold for the key exactly what the snapshot holds, as far as a full store
    // lets it; what it turned away goes to unstored.
    void Restore(Genome& genome, UnstoredNotes& unstored) const;
};

// Stores the caption and annotation of the key; when both are empty the key's record goes, so
// undoing the first caption of a key leaves the store as it was. False when a full store had no
// room for a new key.
bool StoreCaption(Genome& genome, GeneKey key, const std::string& caption, const std::string& annotation);
// Every rule note of the key, in store order.
std::vector<GeneRuleNote> CopyGeneRuleNotes(const Genome& genome, GeneKey key);
// Stores the notes under the key, each with its rule index; false when a full store turned any
// of them away.
bool StoreGeneRuleNotes(Genome& genome, GeneKey key, const std::vector<GeneRuleNote>& notes);

// Appends the key's snapshot unless the list holds one of that key already.
void CaptureGeneNotes(std::vector<GeneNotesSnapshot>& snapshots, const Genome& genome, GeneKey key);
// What a full store turned away, for the caller to report.
UnstoredNotes RestoreGeneNotes(const std::vector<GeneNotesSnapshot>& snapshots, Genome& genome);
