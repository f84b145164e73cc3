/*
 * Reads and writes caption files in two forms: a counted list of gene notes for versions 1 and 2,
 * and otherwise rule notes followed by gene notes, laid out in a fixed number of slots. The
 * slotted form does not say how many slots it has, so Parse tries the known layouts and keeps the
 * best fit. It records that layout, and WriteCaptionData uses it to write the notes back in the
 * same shape. Parse fills the CaptionFile first and lets the stores load from it, whereas writing
 * takes its notes from the stores.
 */
#include "model/CaptionFile.h"

#include <algorithm>
#include <stdexcept>

#include "model/GameVersion.h"
#include "utils/StoredText.h"

namespace
{

constexpr std::uint16_t TypeEmpty = 0;
constexpr std::uint16_t TypeInteger = 2;
// Tried in this order. A later reading has to be strictly better to win, so with the same padding
// and an equal fit 3001 slots are preferred to 1801.
constexpr std::array<std::uint16_t, 2> SlotCounts{3001, 1801};
// A rule note is 5 numbers, 16 line notes, a reserved text and the general note.
constexpr std::size_t RuleNoteTextCount = SVNoteStruct::LineCount + 2;

bool IsShortForm(const GameVersion* version)
{
    // Without a version the number is 3, which selects the slotted form.
    const int number = version ? version->GetVersionNumber() : 3;
    return number == 1 || number == 2;
}

// Reads a little-endian number and moves the span past it. The length is not checked here: the
// caller must know that two bytes are left.
std::uint16_t TakeU16(std::span<const std::uint8_t>& bytes)
{
    const auto value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    bytes = bytes.subspan(2);
    return value;
}

// Makes the same length checks as ReadNoteString but decodes nothing, for texts that are not kept.
void SkipNoteString(std::span<const std::uint8_t>& bytes)
{
    if (bytes.size() < 2)
        throw std::runtime_error("Not enough data for string length");
    const std::uint16_t length = TakeU16(bytes);
    if (bytes.size() < length)
        throw std::runtime_error("Not enough data for string content");
    bytes = bytes.subspan(length);
}

// The caller makes sure of the eight bytes for the four numbers; the two texts check their own
// lengths and throw when the data ends early.
GeneNoteRecord ReadGeneNote(std::span<const std::uint8_t>& bytes)
{
    GeneNoteRecord record;
    record.geneType = TakeU16(bytes);
    record.geneSubtype = TakeU16(bytes);
    record.geneId = TakeU16(bytes);
    // The fourth number is read past and not kept; PutGeneNote writes 0 in its place.
    TakeU16(bytes);
    record.caption = ReadNoteString(bytes);
    record.annotation = ReadNoteString(bytes);
    return record;
}

struct Trial
{
    std::vector<GeneNoteRecord> geneNotes;
    std::vector<RuleNoteRecord> ruleNotes;
    CaptionFileLayout layout;
};

// One reading of the slotted form; nullopt when the bytes do not fit it.
std::optional<Trial> TrySlottedForm(std::span<const std::uint8_t> bytes, std::uint16_t slots, bool padded)
{
    // bytes is a copy of the caller's span, so each trial starts again at the first byte.
    Trial trial;
    trial.layout.loaded = true;
    trial.layout.slotCount = slots;
    trial.layout.geneNotesPadded = padded;
    try
    {
        const std::uint16_t ruleCount = ReadNoteCount(bytes, trial.layout.ruleCountStoredEmpty);
        // A count above the slot count cannot belong to this layout: 2500 rule notes exclude 1801
        // slots but not 3001.
        if (ruleCount > slots)
            return std::nullopt;
        trial.ruleNotes.reserve(ruleCount);
        for (std::uint16_t i = 0; i < slots; ++i)
        {
            if (bytes.size() < 10)
                throw std::runtime_error("Not enough data for a rule note");
            if (i >= ruleCount)
            {
                // Slots after the count only have to be there.
                bytes = bytes.subspan(10);
                // The stored lengths are followed rather than expected to be 0, so text left in an
                // unused slot does not make the layout fail.
                for (std::size_t t = 0; t < RuleNoteTextCount; ++t)
                    SkipNoteString(bytes);
                continue;
            }
            RuleNoteRecord& record = trial.ruleNotes.emplace_back();
            record.geneType = TakeU16(bytes);
            record.geneSubtype = TakeU16(bytes);
            record.geneId = TakeU16(bytes);
            record.ruleIndex = TakeU16(bytes);
            TakeU16(bytes);
            for (std::string& line : record.notes.lineNotes)
                line = ReadNoteString(bytes);
            // The reserved text between the line notes and the general note; it has to be stepped
            // over to keep the reading aligned.
            SkipNoteString(bytes);
            record.notes.generalNote = ReadNoteString(bytes);
        }
        const std::uint16_t geneCount = ReadNoteCount(bytes, trial.layout.geneCountStoredEmpty);
        if (geneCount > slots)
            return std::nullopt;
        // A padded file has a record for every slot, the other kind stops after the counted ones:
        // with 2 notes and 1801 slots that is 1801 records against 2.
        const std::uint16_t records = padded ? slots : geneCount;
        trial.geneNotes.reserve(geneCount);
        for (std::uint16_t i = 0; i < records; ++i)
        {
            if (bytes.size() < 8)
                throw std::runtime_error("Not enough data for a gene note");
            if (i < geneCount)
            {
                trial.geneNotes.push_back(ReadGeneNote(bytes));
                continue;
            }
            bytes = bytes.subspan(8);
            SkipNoteString(bytes);
            SkipNoteString(bytes);
        }
    }
    catch (const std::runtime_error&)
    {
        // Data that ends early or a count of the wrong type only means that this layout does not
        // fit, so the exception stops here and Parse can try the next one.
        return std::nullopt;
    }
    trial.layout.trailingBytes.assign(bytes.begin(), bytes.end());
    return trial;
}

// Trailing bytes that show the notes ended where the program would have ended them.
bool IsWellClosed(const ByteVector& trailing)
{
    const auto startsWithTrailer = [&](std::size_t offset)
    {
        return trailing.size() >= offset + CaptionFileTrailer.size() &&
               std::equal(CaptionFileTrailer.begin(), CaptionFileTrailer.end(),
                          trailing.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    if (trailing.empty() || startsWithTrailer(0))
        return true;
    // The trailer may also follow two zero bytes.
    return trailing.size() >= 16 && trailing[0] == 0 && trailing[1] == 0 && startsWithTrailer(2);
}

std::size_t NoteTotal(const Trial& trial)
{
    return trial.geneNotes.size() + trial.ruleNotes.size();
}

// Builds the file image; refuses texts its length field cannot hold.
class CaptionImage
{
public:
    void PutU16(std::uint16_t value)
    {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    // The empty form takes two bytes, the full form four. value is dropped in the empty form, so
    // callers ask for that only when the count is 0.
    void PutCount(bool storedEmpty, std::uint16_t value)
    {
        PutU16(storedEmpty ? TypeEmpty : TypeInteger);
        if (!storedEmpty)
            PutU16(value);
    }
    void PutText(const std::string& text)
    {
        if (text.size() > MaximumNoteTextSize)
        {
            // Nothing is written for this text, so the image is out of step from here on.
            // WriteCaptionData checks failed before it hands out any bytes.
            failed = true;
            return;
        }
        PutU16(static_cast<std::uint16_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void PutGeneNote(const GeneNoteRecord& record)
    {
        PutU16(record.geneType);
        PutU16(record.geneSubtype);
        PutU16(record.geneId);
        PutU16(0);
        PutText(record.caption);
        PutText(record.annotation);
    }
    void PutRuleNote(const RuleNoteRecord& record)
    {
        PutU16(record.geneType);
        PutU16(record.geneSubtype);
        PutU16(record.geneId);
        PutU16(record.ruleIndex);
        PutU16(0);
        for (const std::string& line : record.notes.lineNotes)
            PutText(line);
        // The reserved text, written with length 0.
        PutU16(0);
        PutText(record.notes.generalNote);
    }
    // Zero bytes make a readable empty slot: its numbers are 0 and each of its texts is a length
    // of 0.
    void PutEmptySlots(std::size_t slots, std::size_t slotSize)
    {
        bytes.insert(bytes.end(), slots * slotSize, 0);
    }
    void PutBytes(std::span<const std::uint8_t> more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    ByteVector bytes;
    bool failed = false;
};

// Four numbers and two text lengths of two bytes each: 8 + 4.
constexpr std::size_t EmptyGeneNoteSize = 12;
// Five numbers and 18 text lengths of two bytes each: 10 + 36.
constexpr std::size_t EmptyRuleNoteSize = 46;

// The same limit as in PutText, so FindOverlongNote names a note that would make the writing fail.
bool IsOverlong(const std::string& text)
{
    return text.size() > MaximumNoteTextSize;
}

} // namespace

// A count is a type followed by a value, but the empty type has no value. storedEmpty tells the
// two spellings of zero apart, so that the file can be written back alike: bytes 00 00 set it, 02
// 00 00 00 clear it.
std::uint16_t ReadNoteCount(std::span<const std::uint8_t>& bytes, bool& storedEmpty)
{
    if (bytes.size() < 2)
        throw std::runtime_error("Not enough data for a note count");
    const std::uint16_t type = TakeU16(bytes);
    if (type == TypeEmpty)
    {
        storedEmpty = true;
        return 0;
    }
    if (type != TypeInteger)
        throw std::runtime_error("A note count isn't an Integer");
    if (bytes.size() < 2)
        throw std::runtime_error("Not enough data for a note count");
    storedEmpty = false;
    return TakeU16(bytes);
}

std::string ReadNoteString(std::span<const std::uint8_t>& bytes)
{
    if (bytes.size() < 2)
        throw std::runtime_error("Not enough data for string length");
    const std::uint16_t length = TakeU16(bytes);
    if (bytes.size() < length)
        throw std::runtime_error("Not enough data for string content");
    std::string text = DecodeStoredText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length)));
    // Moves on by the stored length, whatever size the decoded text has.
    bytes = bytes.subspan(length);
    return text;
}

void CaptionFile::Reset()
{
    loadFailure.clear();
    geneNotes.clear();
    ruleNotes.clear();
    layout = CaptionFileLayout{};
}

// False means that no notes were read: this object is left without notes and neither store is
// touched. Either store may be null and is then skipped.
bool CaptionFile::Parse(std::span<const std::uint8_t> bytes, const GameVersion* version,
                        GeneAnnotationManager* annotations, SVRuleNotesManager* ruleNotesStore)
{
    Reset();
    if (bytes.size() < 4)
        return false;
    if (IsShortForm(version))
    {
        try
        {
            const std::uint16_t count = ReadNoteCount(bytes, layout.geneCountStoredEmpty);
            geneNotes.reserve(count);
            // Twelve bytes are the smallest gene note, eight for the numbers and four for two
            // empty texts. A file that ends early keeps its complete notes: with a count of 5, two
            // notes and 3 bytes more, the two are kept and the 3 bytes become trailing bytes. A
            // text that runs past the end fails the whole file instead.
            while (geneNotes.size() < count && bytes.size() >= 12)
                geneNotes.push_back(ReadGeneNote(bytes));
        }
        catch (const std::runtime_error&)
        {
            Reset();
            return false;
        }
        layout.loaded = true;
        // Slot count 0 marks the short form and keeps WriteCaptionData from reusing this layout
        // for a slotted file.
        layout.slotCount = 0;
        layout.trailingBytes.assign(bytes.begin(), bytes.end());
    }
    else
    {
        std::optional<Trial> chosen;
        for (const bool padded : {true, false})
        {
            for (const std::uint16_t slots : SlotCounts)
            {
                std::optional<Trial> trial = TrySlottedForm(bytes, slots, padded);
                if (!trial)
                    continue;
                if (!chosen)
                {
                    chosen = std::move(trial);
                    continue;
                }
                const bool chosenClosed = IsWellClosed(chosen->layout.trailingBytes);
                const bool trialClosed = IsWellClosed(trial->layout.trailingBytes);
                // With equal notes the reading that leaves fewer bytes uninterpreted is the one
                // the file was written in: empty slots alone can be read in more than one layout.
                const std::size_t trialNotes = NoteTotal(*trial);
                const std::size_t chosenNotes = NoteTotal(*chosen);
                const bool fewerLeft =
                    trial->layout.trailingBytes.size() < chosen->layout.trailingBytes.size();
                // A well-closed reading comes first, then the one with more notes, then the one
                // with fewer bytes left. For a padded file of 3001 slots without gene notes, the
                // unpadded reading finds the same notes but leaves 3001 x 12 = 36012 more bytes.
                if ((trialClosed && !chosenClosed) ||
                    (trialClosed == chosenClosed &&
                     (trialNotes > chosenNotes || (trialNotes == chosenNotes && fewerLeft))))
                    chosen = std::move(trial);
            }
        }
        if (!chosen)
            return false;
        geneNotes = std::move(chosen->geneNotes);
        ruleNotes = std::move(chosen->ruleNotes);
        layout = std::move(chosen->layout);
    }
    // The stores read from this object, so they can load only now that its notes are in place.
    if (ruleNotesStore)
        ruleNotesStore->LoadFromCaptionFile(*this);
    if (annotations)
        annotations->LoadFromCaptionFile(*this);
    return true;
}

std::size_t CountNotesBeyondCapacity(const CaptionFile& file)
{
    // Compares before subtracting, because the unsigned difference would wrap around below zero.
    // 10 notes with room for 8 count as 2, and 5 notes as 0.
    const auto beyond = [](std::size_t count, std::int32_t capacity)
    { return count > static_cast<std::size_t>(capacity) ? count - static_cast<std::size_t>(capacity) : 0; };
    return beyond(file.GetGeneNotes().size(), GeneAnnotationManager::Capacity) +
           beyond(file.GetRuleNotes().size(), SVRuleNotesManager::Capacity);
}

std::optional<OverlongNote> FindOverlongNote(const GameVersion* version,
                                             const GeneAnnotationManager& annotations,
                                             const SVRuleNotesManager* ruleNotes)
{
    const auto& genes = annotations.GetRecords();
    // Only the first GetCount records are looked at, the same ones WriteCaptionData writes.
    for (std::int32_t p = 0; p < annotations.GetCount(); ++p)
    {
        const GeneNoteRecord& record = genes[static_cast<std::size_t>(p)];
        if (IsOverlong(record.caption) || IsOverlong(record.annotation))
            return OverlongNote{record.geneType, record.geneSubtype, record.geneId, false, 0};
    }
    // The short form has no rule notes, so an overlong one cannot stop it from being written.
    if (IsShortForm(version) || !ruleNotes)
        return std::nullopt;
    const auto& rules = ruleNotes->GetRecords();
    for (std::int32_t p = 0; p < ruleNotes->GetCount(); ++p)
    {
        const RuleNoteRecord& record = rules[static_cast<std::size_t>(p)];
        const auto& lines = record.notes.lineNotes;
        if (IsOverlong(record.notes.generalNote) || std::any_of(lines.begin(), lines.end(), IsOverlong))
            return OverlongNote{record.geneType, record.geneSubtype, record.geneId, true, record.ruleIndex};
    }
    return std::nullopt;
}

bool WriteCaptionData(const CaptionFileLayout& layout, ByteVector& output, const GameVersion* version,
                      const GeneAnnotationManager* annotations, const SVRuleNotesManager* ruleNotes,
                      bool keepTrailingBytes)
{
    if (!annotations)
        return false;
    CaptionImage image;
    const auto& geneRecords = annotations->GetRecords();
    const auto g = static_cast<std::size_t>(annotations->GetCount());
    if (IsShortForm(version))
    {
        // The empty-coded count is two bytes; a file must keep at least four to be read again, so
        // without the trailing bytes that followed it the count is written out in full.
        const bool keepsTrailing = keepTrailingBytes && layout.loaded && layout.trailingBytes.size() >= 2;
        image.PutCount(g == 0 && layout.loaded && layout.geneCountStoredEmpty && keepsTrailing,
                       static_cast<std::uint16_t>(g));
        for (std::size_t i = 0; i < g; ++i)
            image.PutGeneNote(geneRecords[i]);
        if (keepTrailingBytes && layout.loaded)
            image.PutBytes(layout.trailingBytes);
    }
    else
    {
        // The slotted form needs the rule store even when it holds no notes; the short form does
        // without it.
        if (!ruleNotes)
            return false;
        const auto r = static_cast<std::size_t>(ruleNotes->GetCount());
        // The layout that was read is reused only while both kinds of notes still fit. After 1801
        // slots were read, 2000 gene notes switch the file to 3001 padded slots.
        const bool keepVariant =
            layout.loaded && layout.slotCount != 0 && r <= layout.slotCount && g <= layout.slotCount;
        const std::size_t slots = keepVariant ? layout.slotCount : 3001;
        const bool padded = keepVariant ? layout.geneNotesPadded : true;

        image.PutCount(r == 0 && keepVariant && layout.ruleCountStoredEmpty,
                       static_cast<std::uint16_t>(std::min(slots, r)));
        const auto& ruleRecords = ruleNotes->GetRecords();
        for (std::size_t i = 0; i < r; ++i)
            image.PutRuleNote(ruleRecords[i]);
        // Rule notes fill up their slots in both variants; padded concerns the gene notes alone.
        image.PutEmptySlots(slots - r, EmptyRuleNoteSize);

        image.PutCount(g == 0 && keepVariant && layout.geneCountStoredEmpty,
                       static_cast<std::uint16_t>(std::min(slots, g)));
        for (std::size_t i = 0; i < g; ++i)
            image.PutGeneNote(geneRecords[i]);
        if (padded)
            image.PutEmptySlots(slots - g, EmptyGeneNoteSize);

        // The kept bytes already include whatever closed the file that was read, so the trailer is
        // added only when they are not written, and only with 3001 slots.
        if (keepVariant && keepTrailingBytes)
            image.PutBytes(layout.trailingBytes);
        else if (slots == 3001)
            image.PutBytes(CaptionFileTrailer);
    }
    if (image.failed)
        return false;
    // Appends to what output already holds, and only after success, so a failed call leaves it
    // unchanged.
    output.insert(output.end(), image.bytes.begin(), image.bytes.end());
    return true;
}

ByteVector SerializeCaptionFile(const CaptionFileLayout& layout, const GameVersion* version,
                                const GeneAnnotationManager& annotations, const SVRuleNotesManager* ruleNotes)
{
    ByteVector bytes;
    // The trailing bytes of the loaded file are left out here. An empty result always means
    // failure, since a successful image holds at least a count.
    if (!WriteCaptionData(layout, bytes, version, &annotations, ruleNotes, false))
        return {};
    return bytes;
}
