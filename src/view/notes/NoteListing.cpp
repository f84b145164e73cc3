/*
 * Lists the gene notes and rule notes of a genome as rows, and builds the texts that show or copy
 * them. The list functions walk the genes by position, look up notes by gene key and reduce each
 * note to a one-line preview. FitNotePreview can then shorten that preview further for a given
 * column width. The pack and unpack pairs turn a row's key into one integer and back.
 */
#include "view/notes/NoteListing.h"

#include <algorithm>

#include "io/RtfReader.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/SVRuleNotesManager.h"
#include "utils/TextEncoding.h"

namespace
{

bool IsEmpty(const SVNoteStruct& notes)
{
    if (!notes.generalNote.empty())
        return false;
    for (const std::string& line : notes.lineNotes)
        if (!line.empty())
            return false;
    return true;
}

// The general note comes first, then the first instruction note with text. The result refers into
// the notes passed in, so they must outlive it.
const std::string& PreviewSource(const SVNoteStruct& notes)
{
    if (!notes.generalNote.empty())
        return notes.generalNote;
    for (const std::string& line : notes.lineNotes)
        if (!line.empty())
            return line;
    return notes.generalNote;
}

// The first count characters of the text, as UTF-8.
std::string FirstCharacters(const std::u32string& characters, std::size_t count)
{
    std::string text;
    // Counting decoded characters rather than bytes means that a cut never splits a multi-byte
    // UTF-8 sequence.
    for (std::size_t i = 0; i < count && i < characters.size(); ++i)
        AppendUtf8(text, characters[i]);
    return text;
}

bool IsPreviewSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

std::uint32_t PackGeneNoteKey(GeneKey key)
{
    // Each part has its own eight bits: type 2, subtype 1 and id 5 pack to 0x020105.
    return static_cast<std::uint32_t>(key.type) << 16 | static_cast<std::uint32_t>(key.subtype) << 8 | key.id;
}

GeneKey UnpackGeneNoteKey(std::uint32_t packed)
{
    // Narrowing to eight bits drops the higher parts, so no masks are needed.
    return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed)};
}

std::uint32_t PackRuleNoteKey(RuleNoteKey key)
{
    // The gene key moves up one byte to make room for the rule index: 0x020105 with rule 3 becomes
    // 0x02010503, which uses the full 32 bits.
    return PackGeneNoteKey(key.gene) << 8 | key.ruleIndex;
}

RuleNoteKey UnpackRuleNoteKey(std::uint32_t packed)
{
    return {UnpackGeneNoteKey(packed >> 8), static_cast<std::uint8_t>(packed)};
}

std::vector<GeneNoteRow> ListGeneNotes(const Genome& genome)
{
    std::vector<GeneNoteRow> rows;
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
    {
        const Gene* gene = genome.GetGene(position);
        // Skipped genes still advance the position, so a row's position stays a valid index into
        // the genome.
        if (!gene)
            continue;
        const GeneKey key = GeneKey::Of(*gene);
        // Notes belong to the key and not to the gene object, so genes that share a key each get a
        // row with the same note.
        const GeneNoteRecord record = genome.GetAnnotations().GetNote(key.type, key.subtype, key.id);
        if (record.annotation.empty())
            continue;
        rows.push_back({key, position, gene->GetShortTypeName(), MakeNotePreview(record.annotation)});
    }
    return rows;
}

std::vector<RuleNoteRow> ListRuleNotes(const Genome& genome)
{
    std::vector<RuleNoteRow> rows;
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
    {
        const Gene* gene = genome.GetGene(position);
        if (!gene || !gene->HasSVRules())
            continue;
        const GeneKey key = GeneKey::Of(*gene);
        for (std::uint8_t rule = 0; rule < SVNoteStruct::LineCount; ++rule)
        {
            const SVNoteStruct notes = genome.GetRuleNotes().GetNote(key.type, key.subtype, key.id, rule);
            if (IsEmpty(notes))
                continue;
            rows.push_back({{key, rule},
                            position,
                            gene->GetShortTypeName(),
                            rule == 0 ? "Init" : "Update",
                            MakeNotePreview(PreviewSource(notes))});
        }
    }
    return rows;
}

const Gene* FindGeneWithKey(const Genome& genome, GeneKey key)
{
    for (std::size_t position = 0; position < genome.GetGeneCount(); ++position)
        if (const Gene* gene = genome.GetGene(position); gene && GeneKey::Of(*gene) == key)
            return gene;
    return nullptr;
}

std::string MakeNotePreview(const std::string& note)
{
    // RTF is converted before white space is reduced, so that line breaks in the converted text
    // are folded too.
    const std::string plain = RtfToPlainText(note);
    std::string line;
    for (char c : plain)
    {
        if (IsPreviewSpace(c))
        {
            // A space is added only after a character that is not one, which drops leading white
            // space and leaves at most one space at the end for the step after the loop. "  a\n\n
            // b " becomes "a b".
            if (!line.empty() && line.back() != ' ')
                line += ' ';
        }
        else
            line += c;
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    // The limit counts characters, and the dots come on top of it, so a cut preview is 1003
    // characters long.
    const std::u32string characters = DecodeUtf8(line);
    if (characters.size() <= MaxNotePreviewCharacters)
        return line;
    return FirstCharacters(characters, MaxNotePreviewCharacters) + "...";
}

std::string FitNotePreview(const std::string& preview, int columnWidth)
{
    // A width of 350 allows 50 characters; a width of 100 would allow 14 and is raised to 20.
    const std::size_t limit = static_cast<std::size_t>(std::max(20, columnWidth / 7));
    const std::u32string characters = DecodeUtf8(preview);
    if (characters.size() <= limit)
        return preview;
    return FirstCharacters(characters, limit) + "...";
}

std::string RuleNotePaneText(const SVNoteStruct& notes)
{
    std::string text;
    if (!notes.generalNote.empty())
        text += "General Rule Notes:\n" + notes.generalNote + "\n\n";
    bool headed = false;
    for (std::size_t i = 0; i < notes.lineNotes.size(); ++i)
    {
        if (notes.lineNotes[i].empty())
            continue;
        // The heading waits for the first instruction note that has text, so notes without any
        // show no empty section.
        if (!headed)
            text += "Instruction Notes:\n";
        headed = true;
        // The number is the instruction's own index from 0, so skipped empty lines leave gaps:
        // notes on 0 and 4 read "[0]" and "[4]".
        text += "  [" + std::to_string(i) + "] " + notes.lineNotes[i] + "\n";
    }
    return text;
}

std::string RuleNoteCopyText(const SVNoteStruct& notes)
{
    std::string text;
    if (!notes.generalNote.empty())
        text += "General Notes:\n" + notes.generalNote + "\n\n";
    for (std::size_t i = 0; i < notes.lineNotes.size(); ++i)
        if (!notes.lineNotes[i].empty())
            text += "[" + std::to_string(i) + "] " + notes.lineNotes[i] + "\n";
    return text;
}
