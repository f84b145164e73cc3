/*
 * Captures selected genes together with a copy of their genome, writes them as line-based text and
 * reads such text back. The writer puts out header lines, one block per gene and then the source
 * genome's sections, and the parser takes them in that order through one LineCursor. Gene images
 * and free text travel as Base64, so line breaks and colons inside them do not clash with the line
 * format. Captions, annotations and rule notes sit in maps keyed by a gene's index in the genes
 * vector, so code that moves genes must move the keys too. A number that does not read rejects the
 * whole text, while a gene that does not read is left out.
 */
#include "io/GeneClipboardText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "utils/Base64.h"

// Defaulted in this file, where Gene and Genome are complete types, which the unique_ptr members
// need to delete what they own.
ClipboardGeneData::ClipboardGeneData() = default;
ClipboardGeneData::~ClipboardGeneData() = default;
ClipboardGeneData::ClipboardGeneData(ClipboardGeneData&&) noexcept = default;
ClipboardGeneData& ClipboardGeneData::operator=(ClipboardGeneData&&) noexcept = default;

// The maps are keyed by index into genes, so they have to be emptied along with it; a leftover
// caption would attach itself to the next gene stored at that index.
void ClipboardGeneData::Clear()
{
    genes.clear();
    captions.clear();
    annotations.clear();
    ruleNotes.clear();
    sourceGenome.reset();
    isCut = false;
}

namespace
{

// The keywords of the text, spelled once for the writer and the reader. Each opens a line and
// ends in its colon, except the two end lines, which stand alone.
namespace Key
{
// Lines are matched by prefix, so no keyword may be the beginning of another. The colon is what
// keeps GENE: apart from GENES: and SOURCE_ANN: apart from SOURCE_ANN_TEXT:.
constexpr std::string_view Genes = "GENES:";
constexpr std::string_view Cut = "CUT:";
constexpr std::string_view DnaVersion = "DNA_VERSION:";
constexpr std::string_view GeneIndex = "GENE:";
constexpr std::string_view Type = "TYPE:";
constexpr std::string_view Subtype = "SUBTYPE:";
constexpr std::string_view Data = "DATA:";
constexpr std::string_view SourceIndex = "SOURCE_INDEX:";
constexpr std::string_view Caption = "CAPTION:";
constexpr std::string_view Annotation = "ANNOTATION:";
constexpr std::string_view RuleNotes = "SVRULE_NOTES:";
constexpr std::string_view RuleId = "SVRULE_ID:";
constexpr std::string_view RuleGeneral = "SVRULE_GENERAL:";
constexpr std::string_view RuleInstruction = "SVRULE_INSTR:";
constexpr std::string_view SourceGeneCount = "SOURCE_GENOME_GENES:";
constexpr std::string_view SourceGene = "SOURCE_GENE:";
constexpr std::string_view SourceAnnotations = "SOURCE_ANNOTATIONS:";
constexpr std::string_view SourceAnnotation = "SOURCE_ANN:";
constexpr std::string_view SourceCaption = "SOURCE_CAP:";
constexpr std::string_view SourceAnnotationText = "SOURCE_ANN_TEXT:";
constexpr std::string_view SourceRuleNotes = "SOURCE_SVRULE_NOTES:";
constexpr std::string_view SourceRuleId = "SOURCE_SVRULE_ID:";
constexpr std::string_view SourceRuleGeneral = "SOURCE_SVRULE_GENERAL:";
constexpr std::string_view SourceRuleInstruction = "SOURCE_SVRULE_INSTR:";
constexpr std::string_view RuleNoteEnd = "END_SVRULE_NOTE";
constexpr std::string_view GeneEnd = "END_GENE";
} // namespace Key

// Declared ahead because CaptureSelection uses it before the later block of this unnamed namespace
// defines it.
bool HasAnyText(const SVNoteStruct& note);

} // namespace

// Clones the whole genome with its notes first, then the selected genes in the order of positions.
// A position listed twice is copied twice, and one that is out of range or holds no gene is passed
// over.
void ClipboardGeneData::CaptureSelection(const std::vector<std::uint64_t>& positions, const Genome* genome,
                                         bool cut)
{
    Clear();
    // Nothing to copy leaves the object empty and not marked as cut.
    if (!genome || positions.empty())
        return;
    isCut = cut;
    // Clones make the clipboard independent of the genome, which may be edited before the paste.
    // The game version is set before the genes go in, because AddGene can refuse a gene that the
    // genome's generation lacks.
    sourceGenome = std::make_unique<Genome>();
    sourceGenome->SetGameVersion(genome->GetGameVersion());
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
        if (const Gene* gene = genome->GetGene(p))
            sourceGenome->AddGene(gene->Clone());

    const GeneAnnotationManager& store = genome->GetAnnotations();
    const std::vector<GeneNoteRecord>& records = store.GetRecords();
    // The count may be smaller than the vector, and the records past it are not in use. A negative
    // count is raised to 0 before the cast: -1 would otherwise become a huge size_t and min would
    // pick the full vector.
    const std::size_t used =
        std::min(records.size(), static_cast<std::size_t>(std::max(store.GetCount(), 0)));
    for (std::size_t k = 0; k < used; ++k)
        if (!records[k].caption.empty() || !records[k].annotation.empty())
            sourceGenome->GetAnnotations().SetNote(records[k].geneType, records[k].geneSubtype,
                                                   records[k].geneId, records[k].caption,
                                                   records[k].annotation);

    // Used for the genome's copy and again for the selected genes. Rules without text are dropped,
    // so an empty result means that the gene has nothing to store.
    auto ruleNotesOf = [genome](const Gene& gene)
    {
        std::vector<ClipboardRuleNote> notes;
        if (!gene.HasSVRules())
            return notes;
        for (int rule = 0; rule < 2; ++rule)
        {
            SVNoteStruct note =
                genome->GetRuleNotes().GetNote(gene.GetType(), gene.GetSubtype(), gene.GetId(), rule);
            if (HasAnyText(note))
                notes.push_back(ClipboardRuleNote{gene.GetType(), gene.GetSubtype(), gene.GetId(),
                                                  static_cast<std::uint16_t>(rule), std::move(note)});
        }
        return notes;
    };
    // Rule notes are looked up gene by gene, so those that belong to no gene of the genome stay
    // behind.
    for (std::size_t p = 0; p < genome->GetGeneCount(); ++p)
        if (const Gene* gene = genome->GetGene(p))
            for (const ClipboardRuleNote& note : ruleNotesOf(*gene))
                sourceGenome->GetRuleNotes().SetNote(note.geneType, note.geneSubtype, note.geneId,
                                                     note.ruleIndex, note.notes);

    for (const std::uint64_t position : positions)
    {
        // Compared in 64 bits before the cast below, so on a 32-bit build a large position cannot
        // wrap round to a valid one.
        if (position >= genome->GetGeneCount())
            continue;
        const Gene* gene = genome->GetGene(static_cast<std::size_t>(position));
        if (!gene)
            continue;
        // The index counts the genes captured so far, not places in the genome or in positions.
        // With 10 genes and positions 4, 900, 2, the gene at 4 gets index 0, 900 is skipped and
        // the gene at 2 gets index 1.
        const std::uint64_t index = genes.size();
        genes.push_back(gene->Clone());
        const GeneNoteRecord record = store.GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId());
        if (!record.caption.empty())
            captions[index] = record.caption;
        if (!record.annotation.empty())
            annotations[index] = record.annotation;
        if (std::vector<ClipboardRuleNote> notes = ruleNotesOf(*gene); !notes.empty())
            ruleNotes[index] = std::move(notes);
    }
}

// Compares the opening characters and nothing more, so a match does not mean that the rest can be
// parsed.
bool HasGeneClipboardMagic(std::string_view text)
{
    return text.starts_with(GeneClipboardMagic);
}

namespace
{

bool HasAnyText(const SVNoteStruct& note)
{
    return !note.generalNote.empty() || std::any_of(note.lineNotes.begin(), note.lineNotes.end(),
                                                    [](const std::string& line) { return !line.empty(); });
}

// The bytes depend on the genome the gene is attached to, so attach it before the call when the
// image is meant for a certain generation.
std::string ImageText(const Gene& gene)
{
    const ByteVector image = gene.ToInternalBytes();
    return EncodeBase64(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// The keywords of one rule-note record: a copied gene's or the source genome's.
struct RuleNoteKeys
{
    std::string_view id;
    std::string_view general;
    std::string_view instruction;
};
// Both sets describe the same record, but it ends differently: a copied gene's record is closed by
// END_SVRULE_NOTE, while the source genome's ends at the first line that is neither a general nor
// an instruction line.
constexpr RuleNoteKeys GeneRuleNoteKeys{Key::RuleId, Key::RuleGeneral, Key::RuleInstruction};
constexpr RuleNoteKeys SourceRuleNoteKeys{Key::SourceRuleId, Key::SourceRuleGeneral,
                                          Key::SourceRuleInstruction};

// Writes the ID line first, then the texts that are not empty. Type 0, subtype 0, id 5 and rule 1
// give SVRULE_ID:0:0:5:1 with the gene keywords.
void WriteRuleNote(std::string& text, const ClipboardRuleNote& note, const RuleNoteKeys& keys)
{
    text.append(keys.id)
        .append(std::to_string(note.geneType))
        .append(":")
        .append(std::to_string(note.geneSubtype))
        .append(":")
        .append(std::to_string(note.geneId))
        .append(":")
        .append(std::to_string(note.ruleIndex)) += '\n';
    if (!note.notes.generalNote.empty())
        text.append(keys.general).append(EncodeBase64(note.notes.generalNote)) += '\n';
    for (std::size_t j = 0; j < SVNoteStruct::LineCount; ++j)
        if (!note.notes.lineNotes[j].empty())
            text.append(keys.instruction)
                .append(std::to_string(j))
                .append(":")
                .append(EncodeBase64(note.notes.lineNotes[j])) += '\n';
}

// The source genome's rule notes in writing order: each brain gene's two rules that have text.
std::vector<RuleNoteRecord> SourceRuleNotes(const Genome& genome)
{
    std::vector<RuleNoteRecord> notes;
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
    {
        const Gene* gene = genome.GetGene(p);
        if (!gene || !gene->HasSVRules())
            continue;
        for (int rule = 0; rule < 2; ++rule)
        {
            SVNoteStruct note =
                genome.GetRuleNotes().GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId(), rule);
            if (HasAnyText(note))
                notes.push_back(RuleNoteRecord{gene->GetType(), gene->GetSubtype(), gene->GetId(),
                                               static_cast<std::uint16_t>(rule), std::move(note)});
        }
    }
    return notes;
}

// The order of genes, annotations and rule notes is fixed, since the reader asks for the sections
// in this order. Each opens with its record count, even when that is 0.
void WriteSourceSection(std::string& text, const Genome& source)
{
    text.append(Key::SourceGeneCount).append(std::to_string(source.GetGeneCount())) += '\n';
    for (std::size_t p = 0; p < source.GetGeneCount(); ++p)
    {
        // The source genome must hold a gene at each position; CaptureSelection fills it just from
        // genes it has found. The position goes into the line because SOURCE_INDEX refers to it.
        const Gene& gene = *source.GetGene(p);
        text.append(Key::SourceGene)
            .append(std::to_string(p))
            .append(":")
            .append(std::to_string(gene.GetType()))
            .append(":")
            .append(std::to_string(gene.GetSubtype()))
            .append(":")
            .append(ImageText(gene)) += '\n';
    }

    const GeneAnnotationManager& store = source.GetAnnotations();
    const std::vector<GeneNoteRecord>& records = store.GetRecords();
    const std::size_t used =
        std::min(records.size(), static_cast<std::size_t>(std::max(store.GetCount(), 0)));
    // Gathered first because the count line stands before the records and must match them. With a
    // count too high, the reader would take the heading of the rule-note section for an annotation
    // record and lose it.
    std::vector<const GeneNoteRecord*> withText;
    for (std::size_t k = 0; k < used; ++k)
        if (!records[k].caption.empty() || !records[k].annotation.empty())
            withText.push_back(&records[k]);
    text.append(Key::SourceAnnotations).append(std::to_string(withText.size())) += '\n';
    for (const GeneNoteRecord* record : withText)
    {
        text.append(Key::SourceAnnotation)
            .append(std::to_string(record->geneType))
            .append(":")
            .append(std::to_string(record->geneSubtype))
            .append(":")
            .append(std::to_string(record->geneId)) += '\n';
        if (!record->caption.empty())
            text.append(Key::SourceCaption).append(EncodeBase64(record->caption)) += '\n';
        if (!record->annotation.empty())
            text.append(Key::SourceAnnotationText).append(EncodeBase64(record->annotation)) += '\n';
    }

    const std::vector<RuleNoteRecord> notes = SourceRuleNotes(source);
    text.append(Key::SourceRuleNotes).append(std::to_string(notes.size())) += '\n';
    for (const RuleNoteRecord& note : notes)
        WriteRuleNote(text, note, SourceRuleNoteKeys);
}

} // namespace

// A data object without a source genome still gives readable text: it just lacks the version line,
// the SOURCE_INDEX lines and the closing sections.
std::string FormatGeneClipboardText(const ClipboardGeneData& data)
{
    std::string text(GeneClipboardMagic);
    text.append(Key::Genes).append(std::to_string(data.genes.size())) += '\n';
    text.append(Key::Cut).append(data.isCut ? "1" : "0") += '\n';
    Genome* source = data.sourceGenome.get();
    // Has to precede the first gene, because the reader needs the generation to read the gene
    // images and refuses a different version that turns up later.
    if (source && source->GetGameVersion())
        text.append(Key::DnaVersion).append(std::to_string(source->GetGameVersion()->GetVersionNumber())) +=
            '\n';

    for (std::size_t i = 0; i < data.genes.size(); ++i)
    {
        const Gene* gene = data.genes[i].get();
        if (!gene)
            continue;
        // The slot number is written as it is, so an empty slot leaves a gap: with slots 0 and 2
        // filled the text has GENE:0 and GENE:2, and the reader closes the gap.
        text.append(Key::GeneIndex).append(std::to_string(i)) += '\n';
        text.append(Key::Type).append(std::to_string(gene->GetType())) += '\n';
        text.append(Key::Subtype).append(std::to_string(gene->GetSubtype())) += '\n';
        if (source)
        {
            // The body is written for the source genome's generation.
            std::unique_ptr<Gene> clone = gene->Clone();
            // A clone is attached in place of the clipboard's own gene, so formatting leaves the
            // data as it was.
            clone->SetGenome(source);
            text.append(Key::Data).append(ImageText(*clone)) += '\n';
        }
        else
            text.append(Key::Data).append(ImageText(*gene)) += '\n';
        // The copied gene and its counterpart in the source genome are clones of one original and
        // are matched by unique ID, which relies on Clone keeping it. The ID itself is not
        // written; the position stands for the link, and the parser restores it with
        // AdoptUniqueID. A gene without a counterpart gets no such line.
        if (source)
            if (const Gene* counterpart = source->FindGeneByUniqueID(gene->GetUniqueID()))
                text.append(Key::SourceIndex).append(std::to_string(source->FindGeneIndex(counterpart))) +=
                    '\n';
        if (const auto caption = data.captions.find(i); caption != data.captions.end())
            text.append(Key::Caption).append(EncodeBase64(caption->second)) += '\n';
        if (const auto note = data.annotations.find(i); note != data.annotations.end())
            text.append(Key::Annotation).append(EncodeBase64(note->second)) += '\n';
        if (const auto notes = data.ruleNotes.find(i); notes != data.ruleNotes.end())
        {
            text.append(Key::RuleNotes).append(std::to_string(notes->second.size())) += '\n';
            for (const ClipboardRuleNote& note : notes->second)
            {
                WriteRuleNote(text, note, GeneRuleNoteKeys);
                // ReadRuleNote stops at this line alone. Without it the reader would run on past
                // END_GENE and swallow the genes that follow.
                text.append(Key::RuleNoteEnd) += '\n';
            }
        }
        text.append(Key::GeneEnd) += '\n';
    }

    // Must come last: the parser's main loop ends at the first line of this section, so a gene
    // block after it would not be read.
    if (source)
        WriteSourceSection(text, *source);
    return text;
}

namespace
{

// Rejects the whole text. It is thrown from deep inside the readers and caught in
// ParseGeneClipboardText, which turns it into the problem message.
struct MalformedText : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The lines of the text, split at LF, read front to back with one line of put-back.
class LineCursor
{
public:
    // The lines are views, so the text must outlive the cursor and whatever is taken from it. A
    // final line break adds no empty line, but one in the middle does: "a\n\nb\n" gives "a", ""
    // and "b".
    explicit LineCursor(std::string_view text)
    {
        std::size_t start = 0;
        while (start < text.size())
        {
            const std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
            {
                lines.push_back(text.substr(start));
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    bool AtEnd() const { return next >= lines.size(); }
    // Requires that AtEnd is false, as there is no bounds check.
    std::string_view Take() { return lines[next++]; }
    // Valid straight after a Take; at the start of the text next would wrap below zero.
    void PutBack() { --next; }
    // Counts all lines, taken or not, which makes it an upper bound for the number of genes a text
    // can hold.
    std::size_t LineCount() const { return lines.size(); }

private:
    std::vector<std::string_view> lines;
    std::size_t next = 0;
};

// With the keyword GENE: the line GENE:12 gives the value 12. When the keyword does not match,
// value keeps what it had.
bool Keyword(std::string_view line, std::string_view keyword, std::string_view& value)
{
    if (!line.starts_with(keyword))
        return false;
    value = line.substr(keyword.size());
    return true;
}

// A leading decimal number as the standard conversions read one: blanks skipped, a sign allowed,
// anything after the digits ignored. No digits, or a value outside the range, is malformed.
std::int64_t ReadNumber(std::string_view value, std::int64_t minimum, std::int64_t maximum,
                        std::string_view line)
{
    std::size_t start = 0;
    // from_chars skips no blanks and accepts a minus but not a plus sign, so both are stepped over
    // by hand. The range from tab to carriage return covers the other white space characters.
    while (start < value.size() && (value[start] == ' ' || (value[start] >= '\t' && value[start] <= '\r')))
        ++start;
    if (start < value.size() && value[start] == '+')
        ++start;
    // Read in 64 bits so that a value too large for the caller's type is seen and refused, not
    // wrapped: 4294967296 is malformed as a count. 12abc reads as 12, since the end position is
    // not looked at.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data() + start, value.data() + value.size(), number);
    if (error != std::errc() || number < minimum || number > maximum)
        throw MalformedText("The gene clipboard text has a number that does not read: \"" +
                            std::string(line.substr(0, 80)) + "\".");
    (void)end;
    return number;
}

// From 0 to 4294967295; -1 is malformed here, while ReadSigned accepts it. The range is checked
// before the cast, so the cast loses nothing.
std::uint32_t ReadCount(std::string_view value, std::string_view line)
{
    return static_cast<std::uint32_t>(ReadNumber(value, 0, std::numeric_limits<std::uint32_t>::max(), line));
}

std::int32_t ReadSigned(std::string_view value, std::string_view line)
{
    return static_cast<std::int32_t>(ReadNumber(value, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max(), line));
}

// Splits "a:b:c..." into exactly parts pieces, the last taking the rest; false with fewer colons.
bool SplitParts(std::string_view value, std::size_t parts, std::vector<std::string_view>& out)
{
    // With 4 parts, 4:1:0:AB:C becomes 4, 1, 0 and AB:C. After a false return out may hold the
    // first pieces, so use it on true alone.
    out.clear();
    for (std::size_t k = 0; k + 1 < parts; ++k)
    {
        const std::size_t colon = value.find(':');
        if (colon == std::string_view::npos)
            return false;
        out.push_back(value.substr(0, colon));
        value.remove_prefix(colon + 1);
    }
    out.push_back(value);
    return true;
}

// Text that is not Base64 and empty text give the same result, and callers take both as no text. A
// damaged caption is thus dropped without rejecting the genes.
std::string DecodedOrEmpty(std::string_view value)
{
    return DecodeBase64(value).value_or(std::string());
}

ByteVector DecodedBytes(std::string_view value)
{
    const std::string bytes = DecodedOrEmpty(value);
    return ByteVector(bytes.begin(), bytes.end());
}

// Takes a value such as 2:text, where the text is Base64. A line number outside the note's range
// is ignored, but one that does not read as a number rejects the whole text.
void SetInstructionNote(SVNoteStruct& note, std::string_view value, std::string_view line)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos)
        return;
    const std::int32_t j = ReadSigned(value.substr(0, colon), line);
    std::string bytes = DecodedOrEmpty(value.substr(colon + 1));
    if (j >= 0 && j < static_cast<std::int32_t>(SVNoteStruct::LineCount) && !bytes.empty())
        note.lineNotes[static_cast<std::size_t>(j)] = std::move(bytes);
}

// Starts after the SVRULE_NOTES line or the previous record and reads up to END_SVRULE_NOTE or the
// end of the text. The lines may come in any order and unknown ones are skipped; without a
// complete ID line the record keeps its default key.
ClipboardRuleNote ReadRuleNote(LineCursor& lines)
{
    ClipboardRuleNote record;
    std::vector<std::string_view> parts;
    while (!lines.AtEnd())
    {
        const std::string_view line = lines.Take();
        std::string_view value;
        if (line == Key::RuleNoteEnd)
            break;
        if (Keyword(line, Key::RuleId, value))
        {
            if (SplitParts(value, 4, parts))
            {
                record.geneType = static_cast<std::uint16_t>(ReadSigned(parts[0], line));
                record.geneSubtype = static_cast<std::uint16_t>(ReadSigned(parts[1], line));
                record.geneId = static_cast<std::uint16_t>(ReadSigned(parts[2], line));
                record.ruleIndex = static_cast<std::uint16_t>(ReadSigned(parts[3], line));
            }
        }
        else if (Keyword(line, Key::RuleGeneral, value))
        {
            if (std::string bytes = DecodedOrEmpty(value); !bytes.empty())
                record.notes.generalNote = std::move(bytes);
        }
        else if (Keyword(line, Key::RuleInstruction, value))
            SetInstructionNote(record.notes, value, line);
    }
    return record;
}

// One gene's lines as found, before decoding. The views point into the clipboard text and are good
// just as long as that text lives.
struct GeneBlock
{
    std::int32_t type = 0;
    std::int32_t subtype = 0;
    std::string_view data;
    std::string_view caption;
    std::string_view annotation;
    std::vector<ClipboardRuleNote> ruleNotes;
};

// Starts after the GENE line and ends at END_GENE or at the end of the text. The source position
// is put aside under the gene's index, because the source genome stands later in the text and
// cannot be linked yet.
GeneBlock ReadGeneBlock(LineCursor& lines, std::size_t index,
                        std::unordered_map<std::size_t, std::uint32_t>& sourcePositions)
{
    GeneBlock block;
    while (!lines.AtEnd())
    {
        const std::string_view line = lines.Take();
        std::string_view value;
        if (line == Key::GeneEnd)
            break;
        if (Keyword(line, Key::Type, value))
            block.type = ReadSigned(value, line);
        else if (Keyword(line, Key::Subtype, value))
            block.subtype = ReadSigned(value, line);
        else if (Keyword(line, Key::Data, value))
            block.data = value;
        else if (Keyword(line, Key::Caption, value))
            block.caption = value;
        else if (Keyword(line, Key::Annotation, value))
            block.annotation = value;
        else if (Keyword(line, Key::SourceIndex, value))
            sourcePositions[index] = ReadCount(value, line);
        else if (Keyword(line, Key::RuleNotes, value))
        {
            const std::uint32_t count = ReadCount(value, line);
            // Every record takes at least its own line, so the count never runs past the text.
            for (std::uint32_t k = 0; k < count && !lines.AtEnd(); ++k)
                block.ruleNotes.push_back(ReadRuleNote(lines));
        }
    }
    return block;
}

// A gene of the class the type and subtype name, read from its image for the genome's generation;
// none when it does not read or its header names another gene type, which its class could not
// write back.
std::unique_ptr<Gene> ReadGeneImage(std::int32_t type, std::int32_t subtype, const ByteVector& bytes,
                                    Genome* genome)
{
    // A missing DATA line and one that is not Base64 both arrive here as empty bytes.
    if (bytes.empty())
        return nullptr;
    std::unique_ptr<Gene> gene = CreateGene(type, subtype);
    if (!gene)
        return nullptr;
    // Noted before the read, because reading the image can replace the type and subtype with those
    // of its header.
    const std::uint8_t classType = gene->GetType();
    const std::uint8_t classSubtype = gene->GetSubtype();
    gene->SetGenome(genome);
    const bool read = gene->FromInternalBytes(bytes);
    // The genome serves the read and no longer. Detaching the gene on success and on failure keeps
    // it from pointing at the parser's scratch genome, which is gone when parsing ends.
    gene->SetGenome(nullptr);
    if (!read || gene->GetType() != classType || gene->GetSubtype() != classSubtype)
        return nullptr;
    return gene;
}

const GameVersion* VersionOfNumber(std::int64_t number)
{
    // The range test comes first, so the registry is asked for 1, 2 or 3 and the cast loses
    // nothing. A number such as 0 or 7 gives null.
    return number >= 1 && number <= 3 ? GameVersionRegistry::Instance().GetByNumber(static_cast<int>(number))
                                      : nullptr;
}

// The count covers lines, not genes: a line that does not match or whose gene does not read uses
// up one of the count. sourceGenes ends up with a pointer to each gene kept, under the position
// its line gives.
void ReadSourceGenes(LineCursor& lines, std::uint32_t count, Genome& source,
                     std::unordered_map<std::uint32_t, Gene*>& sourceGenes)
{
    std::vector<std::string_view> parts;
    for (std::uint32_t k = 0; k < count && !lines.AtEnd(); ++k)
    {
        const std::string_view line = lines.Take();
        std::string_view value;
        if (!Keyword(line, Key::SourceGene, value) || !SplitParts(value, 4, parts))
            continue;
        const std::uint32_t position = ReadCount(parts[0], line);
        std::unique_ptr<Gene> gene = ReadGeneImage(ReadSigned(parts[1], line), ReadSigned(parts[2], line),
                                                   DecodedBytes(parts[3]), &source);
        if (!gene)
            continue;
        // Taken before the move, as the unique_ptr is empty afterwards. From then on the source
        // genome owns the gene.
        Gene* kept = gene.get();
        // The try holds AddGene and nothing else. MalformedText is a runtime_error too, so a wider
        // block would swallow a number that does not read.
        try
        {
            source.AddGene(std::move(gene));
        }
        catch (const std::runtime_error&)
        {
            // A gene the source genome's generation lacks is left out, like one that does not read.
            continue;
        }
        // Keyed by the written position because left-out genes shift the real ones. If gene 1 of
        // 0, 1, 2 does not read, gene 2 lands at position 1 of the genome but is still found under
        // 2.
        sourceGenes[position] = kept;
    }
}

// The decoded text of the next line when it starts with the keyword; otherwise the line stays.
std::string TakeOptionalEncoded(LineCursor& lines, std::string_view keyword)
{
    if (lines.AtEnd())
        return {};
    std::string_view value;
    if (Keyword(lines.Take(), keyword, value))
        return DecodedOrEmpty(value);
    // The line belongs to whatever is read next. To the caller a missing line looks the same as
    // one that decodes to nothing.
    lines.PutBack();
    return {};
}

// The record count of the section the next line opens; a line of another kind stays, for the
// next section to read.
std::optional<std::uint32_t> TakeSectionCount(LineCursor& lines, std::string_view keyword)
{
    if (lines.AtEnd())
        return std::nullopt;
    const std::string_view line = lines.Take();
    std::string_view value;
    if (Keyword(line, keyword, value))
        return ReadCount(value, line);
    lines.PutBack();
    // Differs from a count of 0 in that the line has not been used up; in both cases the caller
    // reads no records.
    return std::nullopt;
}

void ReadSourceAnnotations(LineCursor& lines, Genome& source)
{
    const std::optional<std::uint32_t> count = TakeSectionCount(lines, Key::SourceAnnotations);
    if (!count)
        return;
    std::string_view value;
    std::vector<std::string_view> parts;
    for (std::uint32_t k = 0; k < *count && !lines.AtEnd(); ++k)
    {
        const std::string_view line = lines.Take();
        if (!Keyword(line, Key::SourceAnnotation, value) || !SplitParts(value, 3, parts))
            continue;
        const std::int32_t type = ReadSigned(parts[0], line);
        const std::int32_t subtype = ReadSigned(parts[1], line);
        const std::int32_t id = ReadSigned(parts[2], line);
        // The caption is asked for first, as the writer puts it first. For a record with just a
        // text line, this call puts that line back and returns nothing, and the next call takes
        // it.
        const std::string caption = TakeOptionalEncoded(lines, Key::SourceCaption);
        const std::string note = TakeOptionalEncoded(lines, Key::SourceAnnotationText);
        source.GetAnnotations().SetNote(type, subtype, id, caption, note);
    }
}

void ReadSourceRuleNotes(LineCursor& lines, Genome& source)
{
    const std::optional<std::uint32_t> count = TakeSectionCount(lines, Key::SourceRuleNotes);
    if (!count)
        return;
    std::string_view line;
    std::string_view value;
    std::vector<std::string_view> parts;
    for (std::uint32_t k = 0; k < *count && !lines.AtEnd(); ++k)
    {
        // Skips ahead to the next complete ID line, so stray lines between records do not use up
        // the count.
        bool found = false;
        while (!found && !lines.AtEnd())
        {
            line = lines.Take();
            found = Keyword(line, Key::SourceRuleId, value) && SplitParts(value, 4, parts);
        }
        if (!found)
            return;
        // The numbers are read before the body loop, which reuses line; a message about a bad
        // number quotes the ID line.
        const std::int32_t type = ReadSigned(parts[0], line);
        const std::int32_t subtype = ReadSigned(parts[1], line);
        const std::int32_t id = ReadSigned(parts[2], line);
        const std::int32_t rule = ReadSigned(parts[3], line);
        SVNoteStruct note;
        while (!lines.AtEnd())
        {
            line = lines.Take();
            if (Keyword(line, Key::SourceRuleGeneral, value))
            {
                if (std::string bytes = DecodedOrEmpty(value); !bytes.empty())
                    note.generalNote = std::move(bytes);
            }
            else if (Keyword(line, Key::SourceRuleInstruction, value))
                SetInstructionNote(note, value, line);
            else
            {
                // The line that ends this record is often the ID line of the next one, so it has
                // to be available to the search above.
                lines.PutBack();
                break;
            }
        }
        source.GetRuleNotes().SetNote(type, subtype, id, rule, note);
    }
}

// Works in four steps: the header and gene blocks, the source genome, the links between the two,
// and the closing of gaps. The caller has checked the magic line, so there is a first line to
// take. Until the last step, genes and their texts are kept under the indexes the text gives.
void ParseInto(LineCursor& lines, ClipboardGeneData& out)
{
    std::int32_t dnaVersion = 0;
    bool genesRead = false;
    // Carries the generation while the copied genes' images are read. It gets no genes of its own,
    // and the genes are detached from it again before it goes.
    std::unique_ptr<Genome> scratch;
    std::unordered_map<std::size_t, std::uint32_t> sourcePositions;
    std::unordered_map<std::uint32_t, Gene*> sourceGenes;
    // The genes' own texts, by clipboard index, until the slots are compacted.
    std::map<std::uint64_t, std::string>& captions = out.captions;
    std::map<std::uint64_t, std::string>& annotations = out.annotations;

    lines.Take(); // the magic line
    std::optional<std::uint32_t> sourceCount;
    // The SOURCE_GENOME_GENES line ends this loop, and the section readers carry on from the same
    // cursor. Unknown lines are skipped.
    while (!lines.AtEnd() && !sourceCount)
    {
        const std::string_view line = lines.Take();
        std::string_view value;
        // The count just reserves space; the slots come from the GENE lines. It is capped at the
        // number of lines, so GENES:4000000000 in a text of 30 lines reserves 30 slots.
        if (Keyword(line, Key::Genes, value))
            out.genes.reserve(std::min<std::size_t>(ReadCount(value, line), lines.LineCount()));
        else if (Keyword(line, Key::Cut, value))
            out.isCut = value == "1";
        else if (Keyword(line, Key::DnaVersion, value))
        {
            const std::int32_t version = ReadSigned(value, line);
            // The genes before it were read in another generation, or in none.
            if (genesRead && version != dnaVersion)
                throw MalformedText("The gene clipboard text gives its DNA version after its first gene.");
            dnaVersion = version;
            // Below 1 no genome is made for this line. From 4 up there is one, but with a null
            // game version, as VersionOfNumber knows 1 to 3.
            if (dnaVersion >= 1)
            {
                scratch = std::make_unique<Genome>();
                scratch->SetGameVersion(VersionOfNumber(dnaVersion));
            }
        }
        else if (Keyword(line, Key::GeneIndex, value))
        {
            const std::uint32_t index = ReadCount(value, line);
            // Each block takes lines of its own, so no real index reaches the line count.
            if (index >= lines.LineCount())
                throw MalformedText("The gene clipboard text names gene " + std::to_string(index) +
                                    ", more genes than the text can hold.");
            GeneBlock block = ReadGeneBlock(lines, index, sourcePositions);
            std::unique_ptr<Gene> gene =
                ReadGeneImage(block.type, block.subtype, DecodedBytes(block.data), scratch.get());
            // The block's lines are used up by now, so the loop goes on with the next gene. Its
            // source position may remain in the map; the linking step passes over empty slots.
            if (!gene)
                continue;
            genesRead = true;
            // Blocks may come in any order and leave gaps: GENE:2 as the first block makes three
            // slots, with 0 and 1 empty until their own blocks arrive.
            if (out.genes.size() <= index)
                out.genes.resize(index + 1);
            out.genes[index] = std::move(gene);
            if (std::string caption = DecodedOrEmpty(block.caption); !caption.empty())
                captions[index] = std::move(caption);
            if (std::string note = DecodedOrEmpty(block.annotation); !note.empty())
                annotations[index] = std::move(note);
            if (!block.ruleNotes.empty())
                out.ruleNotes[index] = std::move(block.ruleNotes);
        }
        else if (Keyword(line, Key::SourceGeneCount, value))
            sourceCount = ReadCount(value, line);
    }

    // With no source section, or one that announces 0 genes, the result has no source genome and
    // what follows is not read.
    if (sourceCount && *sourceCount > 0)
    {
        out.sourceGenome = std::make_unique<Genome>();
        out.sourceGenome->SetGameVersion(VersionOfNumber(dnaVersion));
        ReadSourceGenes(lines, *sourceCount, *out.sourceGenome, sourceGenes);
        // Both readers go on where the previous one stopped, so these calls must keep the writer's
        // order.
        ReadSourceAnnotations(lines, *out.sourceGenome);
        ReadSourceRuleNotes(lines, *out.sourceGenome);
    }

    // A gene with SOURCE_INDEX:7 takes the unique ID of the source gene written as position 7,
    // which restores the match the writer found. This has to run before the gaps are closed, while
    // the indexes are still those of the text. A position whose source gene was left out changes
    // nothing.
    for (const auto& [index, position] : sourcePositions)
    {
        const auto source = sourceGenes.find(position);
        if (source != sourceGenes.end() && index < out.genes.size() && out.genes[index])
            out.genes[index]->AdoptUniqueID(*source->second);
    }

    // Drop the empty slots; the texts follow their genes to the new positions.
    std::vector<std::unique_ptr<Gene>> compacted;
    std::map<std::uint64_t, std::string> movedCaptions;
    std::map<std::uint64_t, std::string> movedAnnotations;
    std::map<std::uint64_t, std::vector<ClipboardRuleNote>> movedRuleNotes;
    for (std::size_t i = 0; i < out.genes.size(); ++i)
    {
        if (!out.genes[i])
            continue;
        // The new index is the number of genes kept so far, so it must be taken before the push
        // below. With slots 0 and 2 filled, gene 2 moves to 1 and its caption goes from key 2 to
        // key 1.
        const std::uint64_t to = compacted.size();
        if (auto caption = captions.find(i); caption != captions.end())
            movedCaptions[to] = std::move(caption->second);
        if (auto note = annotations.find(i); note != annotations.end())
            movedAnnotations[to] = std::move(note->second);
        if (auto notes = out.ruleNotes.find(i); notes != out.ruleNotes.end())
            movedRuleNotes[to] = std::move(notes->second);
        compacted.push_back(std::move(out.genes[i]));
    }
    // All four are replaced together, so the keys match the genes again.
    out.genes = std::move(compacted);
    out.captions = std::move(movedCaptions);
    out.annotations = std::move(movedAnnotations);
    out.ruleNotes = std::move(movedRuleNotes);
}

} // namespace

// True means that at least one gene was read. The problem, which may be null, gets a message when
// the text has the magic line but is too large or malformed; a false result with an empty problem
// means other text or no readable gene.
bool ParseGeneClipboardText(const std::string& text, ClipboardGeneData& out, std::string* problem)
{
    out.Clear();
    if (problem)
        problem->clear();
    if (!HasGeneClipboardMagic(text))
        return false;
    // Tested before the cursor is made, which would store a view for each line of the text.
    if (text.size() > GeneClipboardTextLimit)
    {
        if (problem)
            *problem = "The gene clipboard text is larger than 16 MB and was not read.";
        return false;
    }
    LineCursor lines(text);
    try
    {
        ParseInto(lines, out);
    }
    catch (const MalformedText& error)
    {
        // Parsing may have stopped halfway, so the genes read up to then are dropped and the
        // caller does not get part of a selection.
        out.Clear();
        if (problem)
            *problem = error.what();
        return false;
    }
    // A source genome without a readable copied gene does not count as something to paste.
    return !out.genes.empty();
}
