#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/GeneAnnotationManager.h"
#include "model/SVRuleNotesManager.h"
#include "utils/Bytes.h"

class GameVersion;

// A ".gno" caption file. DNA1 and DNA2 genomes use a short form: a count and that many gene notes.
// DNA3 genomes (and genomes of no known generation) use a slotted form: rule notes, then gene notes,
// each in an array of 3001 or 1801 slots, the gene array padded to the slot count or not. Which
// DNA3 variant a file is can only be told by trying; the layout remembers it, with the bytes after
// the notes, so that the next save writes the file the way it was. All numbers are little-endian
// 16-bit values; texts are a 16-bit length followed by the bytes.

struct CaptionFileLayout
{
    // A file was parsed into this layout.
    bool loaded = false;
    // The resolved path of the file last loaded.
    std::string sourcePath;
    // 3001 or 1801 for the slotted form; 0 for the short form.
    std::uint16_t slotCount = 0;
    bool geneNotesPadded = true;
    // The count was stored with type code 0 (empty) rather than as an integer.
    bool ruleCountStoredEmpty = false;
    bool geneCountStoredEmpty = false;
    // Whatever followed the notes; not interpreted.
    ByteVector trailingBytes;
};

// The block that closes every 3001-slot file the program creates; the reader uses it to tell the
// variants apart.
inline constexpr std::array<std::uint8_t, 14> CaptionFileTrailer{0xdc, 0x05, 0x00, 0x00, 0x3f, 0x42, 0x0f,
                                                                 0x00, 0x0d, 0x00, 0x02, 0x00, 0x0e, 0x00};

// What the last caption file read for a genome held, and its layout. The lists keep every note of
// the file, also those beyond what the stores take; edits go to the stores, not here.
class CaptionFile
{
public:
    // Replaces the content by what the bytes hold and, on success only, loads the given stores
    // from it. Version 1 and 2 read the short form, anything else the slotted form.
    bool Parse(std::span<const std::uint8_t> bytes, const GameVersion* version,
               GeneAnnotationManager* annotations, SVRuleNotesManager* ruleNotes);
    // Empty lists and the default layout.
    void Reset();
    // What a read from disk (see LoadCaptionFile) records: why it failed, or the path it read.
    void SetLoadFailure(std::string text) { loadFailure = std::move(text); }
    void SetSourcePath(std::string path) { layout.sourcePath = std::move(path); }

    const std::vector<GeneNoteRecord>& GetGeneNotes() const { return geneNotes; }
    const std::vector<RuleNoteRecord>& GetRuleNotes() const { return ruleNotes; }
    const CaptionFileLayout& GetLayout() const { return layout; }
    const std::string& GetLoadFailure() const { return loadFailure; }

private:
    std::vector<GeneNoteRecord> geneNotes;
    std::vector<RuleNoteRecord> ruleNotes;
    CaptionFileLayout layout;
    std::string loadFailure;
};

// The readers of a typed count and of a text, each taking its bytes off the front of the span.
// They throw std::runtime_error when the bytes run out or a count is not an integer.
std::uint16_t ReadNoteCount(std::span<const std::uint8_t>& bytes, bool& storedEmpty);
std::string ReadNoteString(std::span<const std::uint8_t>& bytes);

// How many notes of the file the stores could not take (they keep the first Capacity of each
// kind); a save over that file would lose them.
std::size_t CountNotesBeyondCapacity(const CaptionFile& file);

// Far beyond any real caption file, which holds at most 3001 notes of each kind.
inline constexpr std::size_t MaximumCaptionFileSize = 256u << 20;

// The longest text the 16-bit length field holds.
inline constexpr std::size_t MaximumNoteTextSize = 65535;

// A note whose text is longer than MaximumNoteTextSize, so that no caption file can hold it.
struct OverlongNote
{
    std::uint16_t geneType = 0;
    std::uint16_t geneSubtype = 0;
    std::uint16_t geneId = 0;
    // The note is on a rule (ruleIndex) rather than the gene's caption or annotation.
    bool onRule = false;
    std::uint16_t ruleIndex = 0;
};

// The first note that a caption file for this version would have to hold but cannot.
std::optional<OverlongNote> FindOverlongNote(const GameVersion* version,
                                             const GeneAnnotationManager& annotations,
                                             const SVRuleNotesManager* ruleNotes);

// Appends the caption file's bytes from the stores, keeping the layout's variant where the stores
// fit it. False, appending nothing, without an annotation store, without a rule-notes store for
// the slotted form, or when a text is too long for the file. Only a save over the very file the
// layout was read from sets keepTrailingBytes.
bool WriteCaptionData(const CaptionFileLayout& layout, ByteVector& output, const GameVersion* version,
                      const GeneAnnotationManager* annotations, const SVRuleNotesManager* ruleNotes,
                      bool keepTrailingBytes);
// The bytes WriteCaptionData gives without trailing bytes; empty when it fails.
ByteVector SerializeCaptionFile(const CaptionFileLayout& layout, const GameVersion* version,
                                const GeneAnnotationManager& annotations,
                                const SVRuleNotesManager* ruleNotes);
