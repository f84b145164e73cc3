#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "undo/commands/GeneNotesSnapshot.h"

class Gene;
class Genome;
struct SVNoteStruct;

// What the notes viewer lists of a genome: one row per gene note and one per rule note, with the
// one-line previews and the texts it shows and copies.

// The keys rows carry as their item data: a gene key, and for a rule note its rule index too.
struct RuleNoteKey
{
    GeneKey gene;
    std::uint8_t ruleIndex = 0;

    bool operator==(const RuleNoteKey&) const = default;
};

// type << 16 | subtype << 8 | id.
std::uint32_t PackGeneNoteKey(GeneKey key);
GeneKey UnpackGeneNoteKey(std::uint32_t packed);
// type << 24 | subtype << 16 | id << 8 | rule index.
std::uint32_t PackRuleNoteKey(RuleNoteKey key);
RuleNoteKey UnpackRuleNoteKey(std::uint32_t packed);

struct GeneNoteRow
{
    GeneKey key;
    std::size_t position = 0;
    std::string typeName;
    std::string preview;
};

struct RuleNoteRow
{
    RuleNoteKey key;
    std::size_t position = 0;
    std::string typeName;
    // "Init" for rule 0, "Update" for the others.
    std::string ruleType;
    std::string preview;
};

// One row per gene, in genome order, whose key has a note.
std::vector<GeneNoteRow> ListGeneNotes(const Genome& genome);
// One row per rule (indexes 0 to 15) of every gene with state-variable rules whose notes are not
// all empty, in genome order and by rule index.
std::vector<RuleNoteRow> ListRuleNotes(const Genome& genome);

// The first gene in genome order with the key; null when none has it.
const Gene* FindGeneWithKey(const Genome& genome, GeneKey key);

// A note on one line: RTF read as plain text, white space runs made one space and trimmed, and
// past MaxNotePreviewCharacters characters cut, with "...".
inline constexpr std::size_t MaxNotePreviewCharacters = 1000;
std::string MakeNotePreview(const std::string& note);
// What the preview column shows of a preview at the column's width in pixels: at most
// max(20, width / 7) characters, then "...".
std::string FitNotePreview(const std::string& preview, int columnWidth);

// The preview pane of a rule row: "General Rule Notes:" and the general note, then under
// "Instruction Notes:" one indented "[i] note" line per instruction note.
std::string RuleNotePaneText(const SVNoteStruct& notes);
// What Copy Note Text puts on the clipboard for a rule row: "General Notes:" and the general
// note, then "[i] note" lines without heading or indent.
std::string RuleNoteCopyText(const SVNoteStruct& notes);
