/*
 * Checks reading and writing of caption files, which hold the notes on genes and rules. C1 and C2
 * use a short form, a count followed by gene notes; C3 uses a slotted form, with a fixed number of
 * rule slots before the gene notes. Tests build an image by hand, let CaptionFile parse it into
 * its own lists and into the stores passed in, then write it again through WriteCaptionData or
 * SerializeCaptionFile. The layout gained from parsing carries what the notes can't tell, such as
 * slot count, padding, count coding and trailing bytes, and is needed to give a file back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "model/CaptionFile.h"
#include "model/GameVersionRegistry.h"
#include "support/CaptionImages.h"
#include "support/GameVersions.h"

namespace
{

// A slotted file: rule notes "r<i>" on (0, 0, i, 0), gene notes "g<i>" on (1, 2, i).
CaptionImageBuilder SlottedImage(std::uint16_t slots, bool padded, int rules, int genes,
                                 bool ruleCountEmpty = false)
{
    CaptionImageBuilder image;
    if (ruleCountEmpty)
        image.EmptyCount();
    else
        image.Count(static_cast<std::uint16_t>(rules));
    for (int i = 0; i < rules; ++i)
        image.RuleNote(0, 0, static_cast<std::uint16_t>(i), 0, "line", "r" + std::to_string(i));
    // The number of rules must not exceed the slots: a negative difference cast to std::size_t
    // would ask for an enormous run of empty slots.
    image.EmptySlots(static_cast<std::size_t>(slots - rules), 46);
    image.Count(static_cast<std::uint16_t>(genes));
    for (int i = 0; i < genes; ++i)
        image.GeneNote(1, 2, static_cast<std::uint16_t>(i), "g" + std::to_string(i), "");
    // An unpadded file ends its gene notes at the last one used. Only a padded file fills the
    // remaining slots, so the same limit holds for genes here.
    if (padded)
        image.EmptySlots(static_cast<std::size_t>(slots - genes), 12);
    return image;
}

ByteVector Tail(const ByteVector& bytes, std::size_t count)
{
    // The count must not exceed the size of the data, or the start iterator would lie before the
    // beginning.
    return ByteVector(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
}

} // namespace

TEST(CaptionFile, a_new_dna3_file_is_174080_bytes_closed_by_the_trailer)
{
    const GeneAnnotationManager annotations;
    const SVRuleNotesManager ruleNotes;
    // A null version gives the slotted form as well. The cast is there because a braced list in a
    // range for needs elements of one type.
    for (const GameVersion* version : {C3(), static_cast<const GameVersion*>(nullptr)})
    {
        const ByteVector bytes = SerializeCaptionFile(CaptionFileLayout{}, version, annotations, &ruleNotes);
        // A count takes 4 bytes, an empty rule slot 46 and an empty gene slot 12. With 3001 slots
        // that is 4 + 138046 + 4 + 36012 = 174066, and the 14 trailer bytes make 174080.
        ASSERT_EQ(bytes.size(), 174080u);
        EXPECT_EQ(Tail(bytes, 14), TrailerBytes);
        EXPECT_EQ((ByteVector(bytes.begin(), bytes.begin() + 4)), (ByteVector{2, 0, 0, 0}));
    }
    // The short form has no rule notes, so a null rule store is accepted and a file without notes
    // is just its count.
    EXPECT_EQ(SerializeCaptionFile(CaptionFileLayout{}, C2(), annotations, nullptr),
              (ByteVector{2, 0, 0, 0}));
}

TEST(CaptionFile, the_1801_slot_unpadded_variant_is_found_and_written_back_the_same)
{
    const ByteVector foreign{'F', 'O', 'R', 'E', 'I', 'G', 'N', '!'};
    CaptionImageBuilder image = SlottedImage(1801, false, 0, 2, true);
    image.Raw(foreign);

    CaptionFile file;
    GeneAnnotationManager annotations;
    SVRuleNotesManager ruleNotes;
    ASSERT_TRUE(file.Parse(image.bytes, C3(), &annotations, &ruleNotes));
    const CaptionFileLayout& layout = file.GetLayout();
    EXPECT_TRUE(layout.loaded);
    EXPECT_EQ(layout.slotCount, 1801);
    EXPECT_FALSE(layout.geneNotesPadded);
    // The two counts are remembered separately, since one can be stored with the empty type code
    // while the other is a plain Integer.
    EXPECT_TRUE(layout.ruleCountStoredEmpty);
    EXPECT_FALSE(layout.geneCountStoredEmpty);
    EXPECT_EQ(layout.trailingBytes, foreign);
    EXPECT_EQ(annotations.GetCount(), 2);

    annotations.SetNote(1, 2, 1, "edited", "");
    ByteVector written;
    // The last argument says whether the layout's trailing bytes are written along. Apart from the
    // edited caption, the output must match the image, with its empty-coded rule count and missing
    // padding.
    ASSERT_TRUE(WriteCaptionData(layout, written, C3(), &annotations, &ruleNotes, true));
    CaptionImageBuilder expected;
    expected.EmptyCount()
        .EmptySlots(1801, 46)
        .Count(2)
        .GeneNote(1, 2, 0, "g0", "")
        .GeneNote(1, 2, 1, "edited", "");
    expected.Raw(foreign);
    EXPECT_EQ(written, expected.bytes);

    // Anywhere else the foreign bytes stay behind; a 1801-slot file gets no trailer.
    ByteVector elsewhere;
    ASSERT_TRUE(WriteCaptionData(layout, elsewhere, C3(), &annotations, &ruleNotes, false));
    // The 8 bytes cut off are the foreign ones, so everything before them is the same in both
    // outputs.
    EXPECT_EQ(elsewhere, ByteVector(expected.bytes.begin(), expected.bytes.end() - 8));
}

TEST(CaptionFile, the_padded_variants_and_their_trailers)
{
    const struct
    {
        std::uint16_t slots;
        bool padded;
        bool trailer;
    } rows[] = {{3001, true, true}, {1801, true, false}, {3001, false, true}, {1801, false, false}};
    // Both slot counts occur with and without padding, and only the 3001-slot files carry a
    // trailer. The parser has to find the variant from the bytes alone, as nothing tells it which
    // one to expect.
    for (const auto& row : rows)
    {
        CaptionImageBuilder image = SlottedImage(row.slots, row.padded, 3, 2);
        if (row.trailer)
            image.Raw(TrailerBytes);
        CaptionFile file;
        SVRuleNotesManager ruleNotes;
        // With no annotation store the gene notes are still kept in the file's own list.
        ASSERT_TRUE(file.Parse(image.bytes, C3(), nullptr, &ruleNotes)) << row.slots << row.padded;
        EXPECT_EQ(file.GetLayout().slotCount, row.slots);
        EXPECT_EQ(file.GetLayout().geneNotesPadded, row.padded);
        EXPECT_EQ(file.GetRuleNotes().size(), 3u);
        EXPECT_EQ(file.GetGeneNotes().size(), 2u);
        // Reading the last of the three rule notes correctly shows that the records before it were
        // stepped over at their right lengths.
        EXPECT_EQ(ruleNotes.GetNote(0, 0, 2, 0).generalNote, "r2");
        EXPECT_EQ(ruleNotes.GetNote(0, 0, 2, 0).lineNotes[0], "line");
    }
}

TEST(CaptionFile, of_two_well_closed_readings_with_equal_notes_the_earlier_wins)
{
    // With every gene slot in use the padded and the unpadded reading are the same.
    CaptionImageBuilder image = SlottedImage(1801, true, 0, 1801);
    CaptionFile file;
    ASSERT_TRUE(file.Parse(image.bytes, C3(), nullptr, nullptr));
    EXPECT_TRUE(file.GetLayout().geneNotesPadded);
    EXPECT_EQ(file.GetLayout().slotCount, 1801);
}

TEST(CaptionFile, damaged_and_tiny_files)
{
    // The type code 2 marks an Integer count, so the rows starting with 3 fail. The last row
    // announces five notes but has only 12 bytes after its count.
    const struct
    {
        ByteVector bytes;
        const GameVersion* version;
        bool parses;
    } rows[] = {
        {{}, C1(), false},
        {{0, 0}, C1(), false},
        {{2, 0, 0}, C3(), false},
        {{0, 0, 7, 8}, C1(), true},
        {{3, 0, 0, 0}, C2(), false},
        {{3, 0, 0, 0, 0, 0}, C3(), false},
        {{2, 0, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 'x', 'y'}, C2(), false},
    };
    for (const auto& row : rows)
    {
        CaptionFile file;
        GeneAnnotationManager annotations;
        // A note placed in the store beforehand shows what parsing does to it: success replaces
        // the contents, here with no notes, while failure leaves the store alone.
        annotations.SetNote(1, 1, 1, "kept", "");
        EXPECT_EQ(file.Parse(row.bytes, row.version, &annotations, nullptr), row.parses) << row.bytes.size();
        EXPECT_EQ(annotations.GetCount(), row.parses ? 0 : 1);
        if (!row.parses)
        {
            EXPECT_FALSE(file.GetLayout().loaded);
            EXPECT_TRUE(file.GetGeneNotes().empty());
        }
    }
    CaptionFile file;
    // A count with type code 0 has no value after it and takes two bytes, so 7 and 8 are already
    // trailing bytes.
    ASSERT_TRUE(file.Parse(ByteVector{0, 0, 7, 8}, C1(), nullptr, nullptr));
    EXPECT_TRUE(file.GetLayout().geneCountStoredEmpty);
    EXPECT_EQ(file.GetLayout().trailingBytes, (ByteVector{7, 8}));
}

TEST(CaptionFile, a_short_file_cut_before_a_record_keeps_the_rest_as_trailing_bytes)
{
    CaptionImageBuilder image;
    // The count announces three notes. After two, 11 bytes are left, one fewer than the 12 of an
    // empty gene slot, so the parse succeeds and keeps them instead of failing as it does for a
    // note cut inside.
    image.Count(3)
        .GeneNote(2, 1, 0, "genus", "")
        .GeneNote(2, 2, 0, "looks", "")
        .Raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    CaptionFile file;
    GeneAnnotationManager annotations;
    ASSERT_TRUE(file.Parse(image.bytes, C1(), &annotations, nullptr));
    EXPECT_EQ(annotations.GetCount(), 2);
    EXPECT_EQ(file.GetLayout().trailingBytes.size(), 11u);
}

TEST(CaptionFile, texts_in_the_western_code_page_are_read_as_utf8)
{
    CaptionImageBuilder image;
    // The lone byte E9 is not valid UTF-8, so it is taken as the western code page and becomes C3
    // A9. The second caption is valid already and stays as it is; converting it again would spoil
    // it. The choice is made for each text, not for the whole file.
    image.Count(2).GeneNote(2, 1, 0, "Caf\xE9", "").GeneNote(2, 2, 0, "Caf\xC3\xA9 \xE2\x82\xAC", "");
    CaptionFile file;
    GeneAnnotationManager annotations;
    ASSERT_TRUE(file.Parse(image.bytes, C2(), &annotations, nullptr));
    EXPECT_EQ(annotations.GetNote(2, 1, 0).caption, "Caf\xC3\xA9");
    EXPECT_EQ(annotations.GetNote(2, 2, 0).caption, "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(CaptionFile, notes_beyond_the_stores_stay_in_the_file_lists)
{
    CaptionImageBuilder image = SlottedImage(3001, true, 0, 2100);
    image.Raw(TrailerBytes);
    CaptionFile file;
    GeneAnnotationManager annotations;
    SVRuleNotesManager ruleNotes;
    ASSERT_TRUE(file.Parse(image.bytes, C3(), &annotations, &ruleNotes));
    EXPECT_EQ(file.GetGeneNotes().size(), 2100u);
    // The store stops at 2000 notes while the file's list keeps all 2100, and the difference is
    // the 100 counted below.
    EXPECT_EQ(annotations.GetCount(), 2000);
    EXPECT_EQ(CountNotesBeyondCapacity(file), 100u);
}

TEST(CaptionFile, the_short_form_count_keeps_its_type_code)
{
    CaptionFile file;
    // The first two bytes are an empty-coded count and the other two become trailing bytes, so
    // writing with them gives back all four.
    ASSERT_TRUE(file.Parse(ByteVector{0, 0, 0, 0}, C2(), nullptr, nullptr));
    const GeneAnnotationManager empty;
    ByteVector kept;
    ASSERT_TRUE(WriteCaptionData(file.GetLayout(), kept, C2(), &empty, nullptr, true));
    EXPECT_EQ(kept, (ByteVector{0, 0, 0, 0}));
    // Without the trailing bytes the empty-coded count alone would make a file too short to read.
    const ByteVector fresh = SerializeCaptionFile(file.GetLayout(), C2(), empty, nullptr);
    EXPECT_EQ(fresh, (ByteVector{2, 0, 0, 0}));
    CaptionFile again;
    EXPECT_TRUE(again.Parse(fresh, C2(), nullptr, nullptr));

    GeneAnnotationManager one;
    one.SetNote(2, 1, 0, "c", "a");
    CaptionImageBuilder expected;
    expected.Count(1).GeneNote(2, 1, 0, "c", "a");
    // With a note to write, the count becomes a plain Integer although the layout remembers an
    // empty one. C1 can use the layout parsed for C2 since both share the short form.
    EXPECT_EQ(SerializeCaptionFile(file.GetLayout(), C1(), one, nullptr), expected.bytes);
}

TEST(CaptionFile, more_notes_than_the_variant_holds_make_a_new_file)
{
    // A file exactly full keeps its layout.
    const struct
    {
        int notes;
        std::uint16_t slots;
        ByteVector trailer;
    } cases[] = {{1801, 1801, ByteVector{}}, {1802, 3001, TrailerBytes}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.notes);
        CaptionFile file;
        ASSERT_TRUE(file.Parse(SlottedImage(1801, false, 0, 0).bytes, C3(), nullptr, nullptr));
        GeneAnnotationManager annotations;
        // Splitting i into quotient and remainder gives each note its own key with parts below
        // 256: 1800 becomes 7 and 8. Equal keys would overwrite each other and lower the count.
        for (int i = 0; i < c.notes; ++i)
            annotations.SetNote(2, i / 256, i % 256, "c", "");
        const SVRuleNotesManager ruleNotes;
        const ByteVector bytes = SerializeCaptionFile(file.GetLayout(), C3(), annotations, &ruleNotes);
        CaptionFile reread;
        ASSERT_TRUE(reread.Parse(bytes, C3(), nullptr, nullptr));
        // One note more than 1801 moves the file to the new 3001-slot layout with its trailer.
        EXPECT_EQ(reread.GetLayout().slotCount, c.slots);
        // True in the full case as well, although the layout was unpadded: with no slot free the
        // two readings are equal and the padded one is chosen.
        EXPECT_TRUE(reread.GetLayout().geneNotesPadded);
        EXPECT_EQ(reread.GetGeneNotes().size(), static_cast<std::size_t>(c.notes));
        EXPECT_EQ(reread.GetLayout().trailingBytes, c.trailer);
    }
}

TEST(CaptionFile, a_text_too_long_for_its_length_field_is_refused_not_wrapped)
{
    GeneAnnotationManager annotations;
    SVRuleNotesManager ruleNotes;
    // 65535 is the most a 16-bit length can hold. A text of 65536 would wrap to length 0 and throw
    // off the reading of everything after it.
    annotations.SetNote(2, 1, 0, "fine", std::string(65535, 'a'));
    ByteVector output{9};
    ASSERT_TRUE(WriteCaptionData(CaptionFileLayout{}, output, C2(), &annotations, &ruleNotes, false));
    EXPECT_FALSE(FindOverlongNote(C2(), annotations, &ruleNotes));

    SVNoteStruct notes;
    notes.lineNotes[15] = std::string(65536, 'b');
    ruleNotes.SetNote(0, 0, 4, 1, notes);
    // The short form holds no rule notes, so only the slotted form is refused.
    EXPECT_FALSE(FindOverlongNote(C1(), annotations, &ruleNotes));
    const auto overlong = FindOverlongNote(C3(), annotations, &ruleNotes);
    ASSERT_TRUE(overlong);
    EXPECT_TRUE(overlong->onRule);
    EXPECT_EQ(overlong->geneId, 4);
    EXPECT_EQ(overlong->ruleIndex, 1);
    // The successful write above replaced the contents, so the marker byte is set again to show
    // that a refused write leaves the output untouched.
    output = {9};
    EXPECT_FALSE(WriteCaptionData(CaptionFileLayout{}, output, C3(), &annotations, &ruleNotes, false));
    EXPECT_EQ(output, ByteVector{9});

    annotations.SetNote(2, 1, 0, std::string(70000, 'c'), "");
    EXPECT_FALSE(WriteCaptionData(CaptionFileLayout{}, output, C2(), &annotations, nullptr, false));
    // SerializeCaptionFile has no separate result for failure: an empty vector means the notes
    // could not be written.
    EXPECT_TRUE(SerializeCaptionFile(CaptionFileLayout{}, C2(), annotations, nullptr).empty());
}

TEST(CaptionFile, writing_needs_its_stores)
{
    const GeneAnnotationManager annotations;
    ByteVector output;
    // The gene notes are needed in both forms, the rule notes only in the slotted one. A missing
    // store is refused before anything is written.
    EXPECT_FALSE(WriteCaptionData(CaptionFileLayout{}, output, C2(), nullptr, nullptr, false));
    EXPECT_FALSE(WriteCaptionData(CaptionFileLayout{}, output, C3(), &annotations, nullptr, false));
    EXPECT_TRUE(output.empty());
}

TEST(CaptionFile, the_note_readers_report_what_is_missing)
{
    const struct
    {
        ByteVector bytes;
        bool count;
        const char* message;
    } rows[] = {
        {{2}, true, "Not enough data for a note count"},
        {{2, 0, 1}, true, "Not enough data for a note count"},
        {{3, 0, 1, 0}, true, "A note count isn't an Integer"},
        {{4}, false, "Not enough data for string length"},
        {{4, 0, 'a', 'b', 'c'}, false, "Not enough data for string content"},
    };
    for (const auto& row : rows)
    {
        // The readers take the span by reference and move it past what they read, so each row
        // needs its own.
        std::span<const std::uint8_t> bytes(row.bytes);
        try
        {
            bool storedEmpty = false;
            if (row.count)
                ReadNoteCount(bytes, storedEmpty);
            else
                ReadNoteString(bytes);
            // Reached only if the reader threw nothing.
            ADD_FAILURE() << "no error for " << row.message;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
    const ByteVector good{2, 0, 7, 1, 2, 0, 'h', 'i', 0xff};
    std::span<const std::uint8_t> bytes(good);
    // Starts as true so that the check below proves the reader clears it for an Integer count.
    bool storedEmpty = true;
    // The value is stored low byte first: 7 + 1 * 256 = 263. The text then takes its length and
    // two letters, leaving just the last byte in the span.
    EXPECT_EQ(ReadNoteCount(bytes, storedEmpty), 263);
    EXPECT_FALSE(storedEmpty);
    EXPECT_EQ(ReadNoteString(bytes), "hi");
    EXPECT_EQ(bytes.size(), 1u);
}
