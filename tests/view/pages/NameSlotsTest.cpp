/*
 * Checks the editable lists of chemical and pose names, the files they are saved to, and the
 * variable names kept beside them. The lists work on records held by the VersionNameDataStore
 * singleton, which outlives a single test, so the fixture resets it before and after each one and
 * supplies fresh data folders. A typical test builds a list for one kind and game version, edits
 * some slots, and then checks names, counts, filtered rows or files. To prove that names come back
 * from disk, the round-trip test resets the store between saving and reading.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "io/NameFiles.h"
#include "model/VersionNameData.h"
#include "support/DataFolders.h"
#include "support/GameVersions.h"
#include "view/pages/NameSlots.h"

namespace fs = std::filesystem;

namespace
{
// Empty data folders, and name records filled again on their next use.
class NameSlotsTest : public ::testing::Test
{
protected:
    // The folders member is built before this body runs and destroyed after the destructor body,
    // so both resets happen while the test's folders are in place.
    NameSlotsTest() { VersionNameDataStore::Instance().Reset(); }
    ~NameSlotsTest() override { VersionNameDataStore::Instance().Reset(); }

    DataFolders folders;
};

// Renames count slots in a row beginning with from: from 1 and count 254 fills slots 1 to 254. A
// count of 0 leaves the list as it was.
void NameFirst(NameSlotList& slots, int from, int count)
{
    for (int number = from; number < from + count; ++number)
        slots.Rename(number, "name " + std::to_string(number));
}
} // namespace

// Used and free slots add up to the size of the list, which is 100 for C1 poses and 256 in the
// other cases. Chemical 0 counts as in use from the start, so naming 254 more gives 255 in use and
// 1 free. The counts of 1 check the singular wording.
TEST_F(NameSlotsTest, the_status_line_counts_every_slot_whatever_the_filter)
{
    struct Case
    {
        NameListKind kind;
        const GameVersion* version;
        int named; // from the first slot a new name may take
        const char* status;
    };
    const Case cases[] = {
        {NameListKind::Chemicals, nullptr, 0, "1 chemical in use, 255 slots free"},
        {NameListKind::Chemicals, C3(), 0, "1 chemical in use, 255 slots free"},
        {NameListKind::Chemicals, C3(), 1, "2 chemicals in use, 254 slots free"},
        {NameListKind::Chemicals, C3(), 254, "255 chemicals in use, 1 slot free"},
        {NameListKind::Chemicals, C3(), 255, "256 chemicals in use, 0 slots free"},
        {NameListKind::Poses, nullptr, 0, "0 poses in use, 256 slots free"},
        {NameListKind::Poses, C1(), 1, "1 pose in use, 99 slots free"},
        {NameListKind::Poses, C1(), 99, "99 poses in use, 1 slot free"},
        {NameListKind::Poses, C2(), 0, "0 poses in use, 256 slots free"},
    };
    for (const Case& c : cases)
    {
        // The records live in the store and not in the list, so without this reset a case could
        // see the names given by an earlier one.
        VersionNameDataStore::Instance().Reset();
        NameSlotList slots(c.kind, c.version);
        // Chemical 0 cannot be renamed, so chemicals start at 1, and 255 names then reach the last
        // slot, 255. Poses have no reserved slot and start at 0.
        NameFirst(slots, c.kind == NameListKind::Chemicals ? 1 : 0, c.named);
        EXPECT_EQ(slots.GetStatusText(), c.status) << c.named;
    }
}

TEST_F(NameSlotsTest, chemical_zero_is_listed_but_refused_by_the_selection_commands)
{
    NameSlotList chemicals(NameListKind::Chemicals, C3());
    EXPECT_EQ(chemicals.GetName(0), "<nothing>");
    EXPECT_FALSE(chemicals.IsEditable(0));
    EXPECT_TRUE(chemicals.IsEditable(1));
    // Slots run from 0 to 255, so 256 is the first number out of range and must be answered with
    // false.
    EXPECT_FALSE(chemicals.IsEditable(256));
    EXPECT_EQ(chemicals.FilterRows("").size(), 256u);
    // Slot 0 has a fixed name and is never empty, which makes 1 the first free chemical, while the
    // pose list below starts at 0.
    EXPECT_EQ(chemicals.FindLowestEmptySlot(), 1);
    EXPECT_EQ(chemicals.GetFilterQuery(0), "chemical_ref:0");

    NameSlotList poses(NameListKind::Poses, C3());
    EXPECT_TRUE(poses.IsEditable(0));
    EXPECT_EQ(poses.FindLowestEmptySlot(), 0);
    EXPECT_EQ(poses.GetFilterQuery(7), "pose_ref:7");
}

TEST_F(NameSlotsTest, delete_stores_the_number_and_an_empty_description)
{
    NameSlotList slots(NameListKind::Chemicals, C2());
    ASSERT_TRUE(slots.Name(5, "Starch", "a sugar store"));
    EXPECT_FALSE(slots.IsEmpty(5));
    EXPECT_TRUE(slots.IsModified());

    slots.Delete(5);
    // An empty slot is one whose name is its own number written as text, so deleting stores "5"
    // and not an empty string.
    EXPECT_EQ(slots.GetName(5), "5");
    EXPECT_EQ(slots.GetDescription(5), "");
    EXPECT_TRUE(slots.IsEmpty(5));
}

TEST_F(NameSlotsTest, names_are_trimmed_and_a_blank_name_changes_nothing)
{
    NameSlotList slots(NameListKind::Poses, C3());
    EXPECT_TRUE(slots.Rename(3, "  Wave \t"));
    EXPECT_EQ(slots.GetName(3), "Wave");
    // Only blanks remain to be trimmed here, so the call reports false and the earlier name stays.
    EXPECT_FALSE(slots.Rename(3, "   "));
    EXPECT_EQ(slots.GetName(3), "Wave");
    // A name that is the slot's own number empties it again.
    EXPECT_TRUE(slots.Rename(3, "3"));
    EXPECT_TRUE(slots.IsEmpty(3));
    // Descriptions are kept as typed.
    slots.SetDescription(4, "  arms up ");
    EXPECT_EQ(slots.GetDescription(4), "  arms up ");
    // A refused name also stops the description that came with it, so a slot is never half changed
    // by this call.
    EXPECT_FALSE(slots.Name(6, " ", "kept?"));
    EXPECT_EQ(slots.GetDescription(6), "");
}

TEST_F(NameSlotsTest, names_and_descriptions_are_cut_to_what_a_name_file_holds)
{
    NameSlotList slots(NameListKind::Chemicals, C3());
    // A two-byte character straddles the limit: it goes whole.
    const std::string longName = std::string(MaximumNameBytes - 1, 'a') + "\xC3\xA9" + "b";
    // The two-byte character would take the last allowed byte and one beyond it. Cutting between
    // them would leave broken UTF-8, so the name ends one byte short of the limit, and the "b"
    // after it is lost too.
    slots.Name(9, longName, std::string(MaximumNameBytes + 10, 'd'));
    EXPECT_EQ(slots.GetName(9), std::string(MaximumNameBytes - 1, 'a'));
    // The description is made of single-byte characters, so it fills the limit exactly.
    EXPECT_EQ(slots.GetDescription(9).size(), MaximumNameBytes);
    std::string failure;
    EXPECT_TRUE(slots.Save(&failure)) << failure;
}

TEST_F(NameSlotsTest, the_filter_searches_names_and_descriptions_in_any_case_but_not_numbers)
{
    NameSlotList slots(NameListKind::Chemicals, C3());
    slots.Name(7, "Glucose", "");
    slots.Name(12, "Starch", "stores GLUCOSE");
    slots.Name(40, "Chem 7b", "");
    // Slot 7 matches by its name and slot 12 by its description, and the rows come back in slot
    // order.
    EXPECT_EQ(slots.FilterRows("glucose"), (std::vector<int>{7, 12}));
    // Chemical 7 has a name without the digit; empty slots are named by their number.
    const std::vector<int> sevens = slots.FilterRows("7");
    EXPECT_EQ(std::count(sevens.begin(), sevens.end(), 7), 0);
    EXPECT_EQ(std::count(sevens.begin(), sevens.end(), 40), 1);
    // Slot 17 was never named, so its name is the text "17", which contains the digit searched
    // for.
    EXPECT_EQ(std::count(sevens.begin(), sevens.end(), 17), 1);
    EXPECT_EQ(slots.FilterRows("nothing like it").size(), 0u);
    // The three named slots and chemical 0 make 4, although the filter just before matched no row.
    EXPECT_EQ(slots.GetStatusText(), "4 chemicals in use, 252 slots free");
}

TEST_F(NameSlotsTest, a_dna1_pose_list_never_offers_a_pose_above_99)
{
    NameSlotList poses(NameListKind::Poses, C1());
    EXPECT_EQ(poses.GetSlotCount(), 100);
    NameFirst(poses, 0, 100);
    // With all 100 slots named there is no free one left, which is reported as -1 and not as slot
    // 100.
    EXPECT_EQ(poses.FindLowestEmptySlot(), -1);
    EXPECT_EQ(poses.FilterRows("").back(), 99);
}

// Turns a row index in the filtered list into a slot number: row 1 of {3, 9} is slot 9. Row 2
// equals the row count and is therefore already outside.
TEST_F(NameSlotsTest, a_selected_row_past_the_rows_is_no_selection)
{
    const std::vector<int> rows = {3, 9};
    EXPECT_EQ(SelectedSlot(rows, 1), 9);
    EXPECT_EQ(SelectedSlot(rows, 2), -1);
    EXPECT_EQ(SelectedSlot(rows, -1), -1);
}

TEST_F(NameSlotsTest, saving_writes_the_generation_file_privately_and_reads_back_the_same)
{
    NameSlotList slots(NameListKind::Chemicals, C2());
    slots.Name(1, "Lactic Acid", "from muscles");
    std::string failure;
    ASSERT_TRUE(slots.Save(&failure)) << failure;
    EXPECT_FALSE(slots.IsModified());

    const fs::path file = folders.User("C2", "chemicals.txt");
    ASSERT_TRUE(fs::exists(file));
    // The mask leaves only the permission bits, so the folder must give its owner full access and
    // group and others none.
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    const ByteVector bytes = ReadFileBytes(file);
    // 256 names, a 32-bit zero, 255 captions.
    std::size_t p = 0;
    std::vector<std::string> texts;
    // Reads one text at p and moves p past it. A text is a two-byte length, low byte first,
    // followed by that many bytes with no terminator: "Lactic Acid" has length 11 and moves p by
    // 13.
    const auto next = [&]
    {
        const auto length = static_cast<std::size_t>(bytes.at(p) | (bytes.at(p + 1) << 8));
        texts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(p + 2),
                           bytes.begin() + static_cast<std::ptrdiff_t>(p + 2 + length));
        p += 2 + length;
    };
    for (int i = 0; i < 256; ++i)
        next();
    EXPECT_EQ(ByteVector(bytes.begin() + static_cast<std::ptrdiff_t>(p),
                         bytes.begin() + static_cast<std::ptrdiff_t>(p + 4)),
              (ByteVector{0, 0, 0, 0}));
    p += 4;
    // Captions begin at chemical 1, because slot 0 has none in the file. The 256 names take texts
    // 0 to 255, so the caption of chemical 1 is texts[256].
    for (int i = 1; i < 256; ++i)
        next();
    // The read must end exactly at the end of the file, which rules out trailing bytes.
    EXPECT_EQ(p, bytes.size());
    EXPECT_EQ(texts[1], "Lactic Acid");
    EXPECT_EQ(texts[256], "from muscles");

    // Without this reset the new list could be answered from memory, and the file would not be
    // tested.
    VersionNameDataStore::Instance().Reset();
    const NameSlotList reread(NameListKind::Chemicals, C2());
    EXPECT_EQ(reread.GetName(1), "Lactic Acid");
    EXPECT_EQ(reread.GetDescription(1), "from muscles");
    EXPECT_EQ(reread.GetName(2), "2");
}

TEST_F(NameSlotsTest, pose_names_go_to_the_generation_pose_file_and_fail_without_a_version)
{
    NameSlotList poses(NameListKind::Poses, C1());
    poses.Name(0, "Sit", "");
    ASSERT_TRUE(poses.Save());
    EXPECT_TRUE(fs::exists(folders.User("C1", "PoseName.txt")));
    EXPECT_FALSE(NameSlotList(NameListKind::Poses, nullptr).Save());
    // Saving without a version must not fall back to the C3 folder.
    EXPECT_FALSE(fs::exists(folders.User("C3", "PoseName.txt")));
}

TEST_F(NameSlotsTest, a_clean_generation_is_read_again_and_an_edited_one_is_kept)
{
    NameSlotList slots(NameListKind::Poses, C3());
    slots.Rename(2, "Edited");
    // The unsaved rename marks the records as modified, so this reload must leave them alone.
    slots.ReloadIfClean();
    EXPECT_EQ(slots.GetName(2), "Edited");
    ASSERT_TRUE(slots.Save());
    // Writes straight into the store's record, past the list, so nothing is marked as modified.
    // The next reload then takes the saved name from the file again.
    VersionNameDataStore::Instance().GetPoseNames(C3())[2] = "changed in memory only";
    slots.ReloadIfClean();
    EXPECT_EQ(slots.GetName(2), "Edited");
}

TEST_F(NameSlotsTest, variables_show_a_notice_before_dna3_and_save_only_when_changed)
{
    const std::vector<VariableRow> notice = BuildVariableRows(C2());
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].fixedName, "Not Available");
    EXPECT_EQ(notice[0].name, "SVRule variables are not supported in C1/C2");

    const std::vector<VariableRow> rows = BuildVariableRows(C3());
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0].fixedName, "Neuron Variable 0");
    EXPECT_EQ(rows[15].fixedName, "Dendrite Variable 7");

    std::string path;
    // Having nothing to write counts as success, both for C2, which has no such variables, and for
    // C3 names that are unchanged.
    EXPECT_TRUE(SaveVariableNamesFile(C2(), path));
    EXPECT_TRUE(SaveVariableNamesFile(C3(), path));
    EXPECT_FALSE(fs::exists(folders.User("C3", "VariableName.txt")));
    VersionNameDataStore::Instance().SetVariableName(C3(), 4, "Fear");
    EXPECT_TRUE(SaveVariableNamesFile(C3(), path));
    EXPECT_EQ(fs::path(path), folders.User("C3", "VariableName.txt"));
    EXPECT_TRUE(fs::exists(path));
    // A successful save clears the flag, so another save has nothing to write.
    EXPECT_FALSE(VersionNameDataStore::Instance().GetVersionData(C3()).variablesModified);
}

TEST(NameSlotTexts, messages_take_their_number_or_name)
{
    EXPECT_EQ(FillNumber(GetNameListTexts(NameListKind::Chemicals).alreadyDeleted, 5),
              "Chemical 5 is already deleted");
    EXPECT_EQ(FillText(GetNameListTexts(NameListKind::Poses).describeMessage, "Sit"), "Describe Pose 'Sit'");
    // A text without a placeholder comes back unchanged and the value is dropped.
    EXPECT_EQ(FillText("no placeholder", "x"), "no placeholder");
}
