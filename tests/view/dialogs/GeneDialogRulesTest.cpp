/*
 * Checks the small rules that gene dialogs share: titles and questions, slider texts, header
 * fields, choice lists, window placement, change detection and rule notes. Much of it is tables
 * run through functions that depend on their arguments alone. Type-ahead, accelerator IDs and the
 * rule note store keep state between calls, so the order of the calls in those tests matters.
 * Several rules have one aim in common: opening a value and confirming it without a change must
 * not alter what is stored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "view/dialogs/ChoiceRules.h"
#include "view/dialogs/DialogPlacement.h"
#include "view/dialogs/GeneDialogTexts.h"
#include "view/dialogs/GeneHeaderRules.h"
#include "view/dialogs/GeneSnapshot.h"
#include "view/dialogs/RuleNotes.h"
#include "view/dialogs/SliderFormats.h"

namespace
{

// Means that a gene has no position; 0 cannot, because it is a real position, shown as "(#0)".
constexpr std::size_t None = DialogTitleParts::NoPosition;

TEST(DialogTitle, formats_every_kind_of_context)
{
    struct Case
    {
        // In order: the number in square brackets, the NEW flag, the batch count, the position,
        // the gene's name and its type text. The number appears when above 0, so 0 and -2 give no
        // brackets.
        DialogTitleParts parts;
        // Stands in for a missing name, as in "NEW - Appearance". A batch title does not use it.
        const char* typeWord;
        const char* title;
    };
    // A batch count above 0 outranks position and name: the third case shows neither the 2 nor the
    // "x".
    const Case cases[] = {
        {{1, false, 0, 5, "0003 Brain Lobe", "Brain: Lobe"},
         "Brain Lobe",
         "[1] (#5) 0003 Brain Lobe (Brain: Lobe)"},
        {{1, true, 0, None, "0004 Pose", "Creature: Pose"}, "Pose", "[1] NEW - 0004 Pose (Creature: Pose)"},
        {{1, false, 3, 2, "x", "Biochemistry: Receptor"},
         "Receptor",
         "[1] Batch Edit 3 Genes - Biochemistry: Receptor"},
        {{0, true, 0, None, "", ""}, "Appearance", "NEW - Appearance"},
        {{0, false, 0, 0, "0001 Pose", ""}, "Pose", "(#0) 0001 Pose"},
        {{-2, false, 0, None, "Named", "Creature: Pose"}, "Pose", "Named (Creature: Pose)"},
        {{0, false, 0, None, "", ""}, "Gait", "Gait"},
        {{2, true, 0, None, "", ""}, "Gait", "[2] NEW - Gait"},
        {{1, false, 2, 0, "", ""}, "Gait", "[1] Batch Edit 2 Genes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDialogTitle(c.parts, c.typeWord), c.title);
}

TEST(BatchBanner, lists_positions_from_one_in_selection_order)
{
    // Positions count from 0 and are shown plus one, in the order given and not sorted.
    EXPECT_EQ(FormatBatchGeneList({4, 0, 9}), "Editing genes: 5, 1, 10");
    // Twenty numbers are the most that are written out; the twenty-first turns into the count of
    // those left over.
    std::vector<std::size_t> twenty(20);
    for (std::size_t index = 0; index < twenty.size(); ++index)
        twenty[index] = index;
    const std::string full = FormatBatchGeneList(twenty);
    EXPECT_EQ(full.substr(full.size() - 6), "19, 20");
    std::vector<std::size_t> twentyOne = twenty;
    twentyOne.push_back(20);
    EXPECT_EQ(FormatBatchGeneList(twentyOne), full + ", ... (1 more)");
    EXPECT_EQ(FormatBatchBannerTitle(2), "Batch Editing 2 Genes");
}

TEST(OpenEditorsQuestion, counts_the_open_editors)
{
    EXPECT_EQ(
        FormatOpenEditorsQuestion(2),
        "2 of the selected genes have editors open. Starting the batch edit will close those windows and "
        "discard any edits you haven't applied with OK.\n\nStart the batch edit?");
    // The 46 characters compared are the whole first sentence with its space, the part that
    // changes for a single editor.
    EXPECT_EQ(FormatOpenEditorsQuestion(1).substr(0, 46), "One of the selected genes has an editor open. ");
}

TEST(SliderFormats, convert_positions_and_texts)
{
    struct Case
    {
        SliderFormat format;
        int max;
        int position;
        const char* shown;
    };
    // The unsigned form shows position / 255, so 128 gives 0.502. The signed form shows position /
    // 124 - 1, so 124 gives 0. Percent is shown whole: 128 of 255 is 50.2 and appears as "50%".
    const Case shown[] = {
        {SliderFormat::UnsignedByteFloat, 255, 128, "0.502"},
        {SliderFormat::UnsignedByteFloat, 255, 255, "1.000"},
        {SliderFormat::SignedByteFloat, 248, 124, "0.000"},
        {SliderFormat::SignedByteFloat, 248, 0, "-1.000"},
        {SliderFormat::SignedByteFloat, 248, 248, "1.000"},
        {SliderFormat::PercentOfMax, 255, 128, "50%"},
        {SliderFormat::FractionOfMax, 3, 1, "0.333"},
        {SliderFormat::Integer, 31, 17, "17"},
    };
    for (const Case& c : shown)
        EXPECT_EQ(MakeSliderConverters(c.format, c.max, false).formatter(c.position), c.shown) << c.shown;

    struct Parse
    {
        SliderFormat format;
        int max;
        const char* text;
        // NoSliderValue marks text that is not a finite number, including "nan", "inf" and a
        // number too large to read. An integer above the maximum still comes through here as 40;
        // the commit is what refuses it.
        int position;
    };
    // Byte floats and fractions round, percent truncates: 0.5 * 255 = 127.5 gives 128, 0.5 * 3 =
    // 1.5 gives 2, but 50% of 255 gives 127. The signed -0.5 gives (-0.5 + 1) * 124 = 62. Byte
    // floats out of range are clamped.
    const Parse parsed[] = {
        {SliderFormat::UnsignedByteFloat, 255, "0.5", 128},
        {SliderFormat::UnsignedByteFloat, 255, "1.5", 255},
        {SliderFormat::UnsignedByteFloat, 255, "-3", 0},
        {SliderFormat::SignedByteFloat, 248, "-0.5", 62},
        {SliderFormat::PercentOfMax, 255, "50%", 127},
        {SliderFormat::PercentOfMax, 255, "50", 127},
        {SliderFormat::FractionOfMax, 3, "0.5", 2},
        {SliderFormat::Integer, 31, "40", 40},
        {SliderFormat::Integer, 31, "abc", NoSliderValue},
        {SliderFormat::UnsignedByteFloat, 255, "abc", NoSliderValue},
        {SliderFormat::UnsignedByteFloat, 255, "1e999", NoSliderValue},
        {SliderFormat::UnsignedByteFloat, 255, "nan", NoSliderValue},
        {SliderFormat::FractionOfMax, 3, "inf", NoSliderValue},
        {SliderFormat::PercentOfMax, 255, "", NoSliderValue},
    };
    for (const Parse& c : parsed)
        EXPECT_EQ(MakeSliderConverters(c.format, c.max, false).parser(c.text), c.position) << c.text;
}

TEST(SliderFormats, display_bytes_shows_byte_floats_as_integers)
{
    const SliderConverters bytes = MakeSliderConverters(SliderFormat::UnsignedByteFloat, 255, true);
    EXPECT_EQ(bytes.formatter(128), "128");
    EXPECT_EQ(bytes.parser("200"), 200);
    // The byte display leaves percent sliders as they are.
    EXPECT_EQ(MakeSliderConverters(SliderFormat::PercentOfMax, 255, true).formatter(128), "50%");
}

TEST(SliderFormats, commit_of_the_shown_text_keeps_the_position)
{
    // The truncating percent parser would turn 128 into 127 and 1 into 0.
    const SliderConverters percent = MakeSliderConverters(SliderFormat::PercentOfMax, 255, false);
    // Text equal to what the current position shows is not parsed, so leaving the field untouched
    // cannot move the slider.
    for (const int position : {128, 1, 0, 255})
        EXPECT_EQ(SliderCommitPosition(percent, percent.formatter(position), position, 0, 255), position);
    // "50" differs from the shown "50%", so it counts as typed and is parsed: 127.5 is cut to 127.
    EXPECT_EQ(SliderCommitPosition(percent, "50", 128, 0, 255), 127);
    const SliderConverters integer = MakeSliderConverters(SliderFormat::Integer, 31, false);
    // The parser returns 40, which is outside 0 to 31. The commit rejects it instead of clamping.
    EXPECT_EQ(SliderCommitPosition(integer, "40", 3, 0, 31), NoSliderValue);
    EXPECT_EQ(SliderCommitPosition(integer, "abc", 3, 0, 31), NoSliderValue);
}

TEST(GeneHeaderRules, parse_degree_and_variant)
{
    struct Degree
    {
        const char* text;
        int saved;
    };
    // Numbers are clamped to 0 to 255, including one with twenty digits. Empty or unreadable text
    // gives 255.
    for (const Degree& c : {Degree{"300", 255}, Degree{"-4", 0}, Degree{"", 255}, Degree{"abc", 255},
                            Degree{"17", 17}, Degree{"99999999999999999999", 255}})
        EXPECT_EQ(ParseMutabilityDegree(c.text), c.saved) << c.text;
    struct Variant
    {
        const char* text;
        int saved;
    };
    // The second argument is the value to fall back on. Unlike the degree, a number out of range
    // is not clamped: 8 is accepted, while 9 and -1 give the fallback 3.
    for (const Variant& c :
         {Variant{"9", 3}, Variant{"", 3}, Variant{"8", 8}, Variant{"-1", 3}, Variant{"0", 0}})
        EXPECT_EQ(ParseExpressionVariant(c.text, 3), c.saved) << c.text;
}

TEST(GeneHeaderRules, sex_bits_and_stages)
{
    constexpr std::uint8_t Both = GeneFlags::MaleOnly | GeneFlags::FemaleOnly;
    EXPECT_EQ(SexChoiceOfFlags(Both | GeneFlags::Mutable), SexChoice::Both);
    // Both bits set read as Both, and choosing Both again leaves them set, so confirming an
    // unchanged dialog keeps the flags. Coming from a single sex, the same choice clears the bits
    // to 0. Other flags such as Mutable are kept.
    EXPECT_EQ(ApplySexChoice(Both | GeneFlags::Mutable, SexChoice::Both), Both | GeneFlags::Mutable);
    EXPECT_EQ(ApplySexChoice(Both, SexChoice::Male), GeneFlags::MaleOnly);
    EXPECT_EQ(ApplySexChoice(GeneFlags::FemaleOnly, SexChoice::Both), 0);
    EXPECT_EQ(SexChoiceOfFlags(GeneFlags::FemaleOnly), SexChoice::Female);

    // The list ends at entry 7, which also stands for larger stored values such as 200.
    EXPECT_EQ(SwitchOnSelection(200), 7);
    EXPECT_EQ(SwitchOnSelection(4), 4);
    // Entry 7 with a stored 200 gives 200 back and not 7, so showing the value does not change it.
    // A different entry replaces it, and -1, no selection, keeps what was stored.
    EXPECT_EQ(SwitchOnFromSelection(7, 200), 200);
    EXPECT_EQ(SwitchOnFromSelection(4, 200), 4);
    EXPECT_EQ(SwitchOnFromSelection(-1, 3), 3);
}

TEST(ChoiceRules, enumeration_lists_by_value_and_keeps_unknown_values)
{
    // The entries are sorted by value, so a selection is not the index in the input: value 3 was
    // given first but is selected as 2.
    ChoiceEntries entries = EnumerationEntries({{3, "c"}, {1, "a"}, {2, "b"}});
    EXPECT_EQ(entries.texts, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SelectKeptValue(entries, 3), 2);
    EXPECT_EQ(ValueOfSelection(entries, 0), 1);
    // An unknown value is appended to the entries, so the list grows from three to four and the
    // new last index is returned.
    const int kept = SelectKeptValue(entries, 77);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(entries.texts.back(), "77 (not in the list)");
    EXPECT_EQ(ValueOfSelection(entries, kept), 77);
    // No selection and an index past the end give no value, so a caller can tell them from a real
    // one.
    EXPECT_EQ(ValueOfSelection(entries, -1), std::nullopt);
    EXPECT_EQ(ValueOfSelection(entries, 9), std::nullopt);

    // Here the index itself is the value, 0 and 1. The kept 200 sits at index 2, where reading the
    // index as the value would save 2.
    ChoiceEntries drives = IndexEntries({"Pain", "Hunger"});
    EXPECT_EQ(SelectKeptValue(drives, 200), 2);
    EXPECT_EQ(ValueOfSelection(drives, 2), 200);
}

TEST(ChoiceRules, type_ahead_walks_entries_of_one_letter)
{
    const std::vector<std::string> fruit = {"Apple", "Banana", "avocado", "Cherry", ""};
    TypeAheadSearch search;
    EXPECT_EQ(search.OnKey('a', 1000, fruit), 0);
    // Pressing the same letter again, in either case, walks on through the entries starting with
    // it: 0, then 2, then round to 0.
    EXPECT_EQ(search.OnKey('A', 1500, fruit), 2);
    EXPECT_EQ(search.OnKey('A', 2000, fruit), 0);
    EXPECT_EQ(search.OnKey('B', 2100, fruit), 1);
    EXPECT_EQ(search.OnKey('Z', 2200, fruit), -1);
    // After the miss on Z and a gap of 1800 the search begins at the first match again. The next
    // press comes 999 later and still moves on to 2.
    EXPECT_EQ(search.OnKey('A', 4000, fruit), 0);
    EXPECT_EQ(search.OnKey('a', 4999, fruit), 2);
    EXPECT_EQ(search.OnKey('a', 6000, fruit), 0);

    // The whole entry has to match apart from case; a mere beginning such as "App" finds nothing.
    EXPECT_EQ(FindEntryIgnoringCase(fruit, "apple"), 0);
    EXPECT_EQ(FindEntryIgnoringCase(fruit, "App"), -1);
}

TEST(DialogPlacement, help_window_beside_its_dialog)
{
    const ScreenRect area{0, 0, 1920, 1040};
    // Placed to the right with a gap of 8: 100 + 600 + 8 = 708. The height follows the dialog.
    EXPECT_EQ(PlaceHelpWindow({100, 100, 600, 500}, area), (ScreenRect{708, 100, 460, 500}));
    // On the right it would end past 1920, so it goes to the left: 1400 - 8 - 460 = 932. The
    // dialog's height of 300 is raised to 360.
    EXPECT_EQ(PlaceHelpWindow({1400, 50, 500, 300}, area), (ScreenRect{932, 50, 460, 360}));
    // Neither side has room, so it covers the dialog at the right edge of the area: 1920 - 460 =
    // 1460.
    EXPECT_EQ(PlaceHelpWindow({0, 0, 1920, 1040}, area), (ScreenRect{1460, 0, 460, 1040}));
    // Starting at 900 it would end at 1400, so it moves up to 1040 - 500 = 540.
    EXPECT_EQ(PlaceHelpWindow({100, 900, 600, 500}, area).y, 540);
}

TEST(DialogPlacement, a_window_is_kept_where_it_fits_and_shrunk_and_moved_where_it_does_not)
{
    const ScreenRect laptop{0, 0, 1024, 768};
    struct Case
    {
        ScreenRect window;
        ScreenRect fitted;
    };
    // The size is limited to the area and the window then moved inside. In the fourth case 400 +
    // 700 passes 1024, so x becomes 324, and 300 + 500 passes 768, so y becomes 268.
    const Case cases[] = {
        {{100, 50, 800, 600}, {100, 50, 800, 600}},   // fits: left alone
        {{0, 0, 1200, 800}, {0, 0, 1024, 768}},       // the main window
        {{-156, -112, 1180, 880}, {0, 0, 1024, 768}}, // centred over a smaller screen
        {{400, 300, 700, 500}, {324, 268, 700, 500}}, // fits in size, moved back inside
        {{-20, 100, 1556, 600}, {0, 100, 1024, 600}}, // too wide only
        {{100, 100, 500, 787}, {100, 0, 500, 768}},   // too tall only
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitInsideArea(c.window, laptop), c.fitted) << c.window.x << "," << c.window.y;
    // An area need not begin at 0, as on a second screen. The limits are relative to its origin,
    // so a window at 0, 0 is moved to 1600, 30.
    EXPECT_EQ(FitInsideArea({1700, 40, 300, 200}, {1600, 30, 1920, 1050}), (ScreenRect{1700, 40, 300, 200}));
    EXPECT_EQ(FitInsideArea({0, 0, 300, 200}, {1600, 30, 1920, 1050}), (ScreenRect{1600, 30, 300, 200}));
}

TEST(DialogPlacement, accelerator_ids_count_from_9000)
{
    DialogAcceleratorIds ids;
    EXPECT_EQ(ids.Next(), 9000);
    EXPECT_EQ(ids.Next(), 9001);
}

TEST(GeneSnapshot, tells_content_header_and_schedule_changes_apart)
{
    Genome genome;
    genome.SetGameVersion(C3());
    genome.AddGene(std::make_unique<BrainLobeGene>());
    Gene& lobe = *genome.GetGene(0);
    const GeneSnapshot before = MakeGeneSnapshot(lobe, &genome);

    // The update time also changes when other components are placed, so it is left out of the
    // comparison.
    static_cast<BrainLobeGene&>(lobe).updateTime = 900;
    EXPECT_EQ(CompareSnapshots(before, MakeGeneSnapshot(lobe, &genome)), SnapshotChange::None);

    // A name is stored with the genome's annotations under type, subtype and ID, not in the gene,
    // which is why the snapshot needs the genome as well.
    genome.GetAnnotations().SetNote(lobe.GetType(), lobe.GetSubtype(), lobe.GetId(), "Named", "");
    EXPECT_EQ(CompareSnapshots(before, MakeGeneSnapshot(lobe, &genome)), SnapshotChange::Header);

    SVNoteStruct notes;
    notes.generalNote = "why";
    // The name still differs from the first snapshot too, so Content outranks Header when both
    // have changed.
    genome.GetRuleNotes().SetNote(lobe.GetType(), lobe.GetSubtype(), lobe.GetId(), 1, notes);
    EXPECT_EQ(CompareSnapshots(before, MakeGeneSnapshot(lobe, &genome)), SnapshotChange::Content);

    // A new starting point, so that the width is the one difference left.
    const GeneSnapshot named = MakeGeneSnapshot(lobe, &genome);
    static_cast<BrainLobeGene&>(lobe).width = 9;
    EXPECT_EQ(CompareSnapshots(named, MakeGeneSnapshot(lobe, &genome)), SnapshotChange::Content);
}

TEST(RuleNotes, are_stored_only_when_they_change_and_a_full_store_says_so)
{
    BrainLobeGene lobe;
    SVRuleNotesManager store;
    SVNoteStruct notes;
    // Empty notes equal a record that does not exist, so none is created and no space in the store
    // is used.
    EXPECT_EQ(StoreChangedRuleNotes(store, lobe, 1, notes), RuleNotesStoring::Unchanged);
    EXPECT_EQ(store.GetCount(), 0);
    notes.generalNote = "Fires on pain";
    EXPECT_EQ(StoreChangedRuleNotes(store, lobe, 1, notes), RuleNotesStoring::Stored);
    EXPECT_EQ(StoreChangedRuleNotes(store, lobe, 1, notes), RuleNotesStoring::Unchanged);
    // A record may be emptied again.
    EXPECT_EQ(StoreChangedRuleNotes(store, lobe, 1, SVNoteStruct{}), RuleNotesStoring::Stored);
    EXPECT_EQ(store.GetNote(lobe.GetType(), lobe.GetSubtype(), lobe.GetId(), 1), SVNoteStruct{});

    // Dividing by 256 and taking the remainder gives a new pair of subtype and ID for each index,
    // so each call adds a record. The loop watches the count because the lobe's own record already
    // takes one place.
    for (int index = 0; store.GetCount() < SVRuleNotesManager::Capacity; ++index)
        store.SetNote(9, index / 256, index % 256, 0, notes);
    // Rule 0 of this gene has no record yet and would need a free place, unlike rule 1 below.
    EXPECT_EQ(StoreChangedRuleNotes(store, lobe, 0, notes), RuleNotesStoring::StoreFull);
    // An existing record is still updated.
    EXPECT_EQ(StoreChangedRuleNotes(store, lobe, 1, notes), RuleNotesStoring::Stored);
}

TEST(RuleNotes, comments_keep_one_line_per_instruction)
{
    SVNoteStruct notes;
    EXPECT_EQ(FormatRuleComments(notes), "");
    notes.lineNotes[0] = "load";
    notes.lineNotes[2] = "store";
    // The empty second line stays in, which keeps "store" beside the third instruction. Empty
    // lines after the last comment are dropped.
    EXPECT_EQ(FormatRuleComments(notes), "load\n\nstore");
}

} // namespace
