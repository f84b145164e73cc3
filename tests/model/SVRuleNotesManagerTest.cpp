/*
 * Checks a store of 2000 note records, each found by a key of four numbers. Used records stay
 * packed at the front in the order they were added, so an index is valid just until the next
 * removal or Clear.
 */
#include <gtest/gtest.h>

#include "model/SVRuleNotesManager.h"

namespace
{

SVNoteStruct Notes(const std::string& general)
{
    SVNoteStruct notes;
    notes.lineNotes[3] = "line 3";
    notes.generalNote = general;
    return notes;
}

} // namespace

TEST(SVRuleNotesManager, a_rule_never_set_has_seventeen_empty_texts)
{
    SVRuleNotesManager store;
    EXPECT_EQ(store.GetRecords().size(), 2000u);
    const SVNoteStruct notes = store.GetNote(0, 0, 1, 0);
    EXPECT_EQ(notes, SVNoteStruct{});
    for (const std::string& line : notes.lineNotes)
        EXPECT_TRUE(line.empty());
}

TEST(SVRuleNotesManager, set_replace_and_remove)
{
    SVRuleNotesManager store;
    ASSERT_TRUE(store.SetNote(0, 0, 1, 0, Notes("a")));
    ASSERT_TRUE(store.SetNote(0, 0, 1, 1, Notes("b")));
    // The last key number wraps like a byte: 256 is stored as 0, and the lookup with 0 below finds
    // it.
    ASSERT_TRUE(store.SetNote(0, 2, 1, 256, Notes("c")));
    EXPECT_EQ(store.GetNote(0, 2, 1, 0).generalNote, "c");
    EXPECT_TRUE(store.SetNote(0, 0, 1, 1, Notes("b2")));
    EXPECT_EQ(store.GetCount(), 3);
    EXPECT_EQ(store.GetNote(0, 0, 1, 1).generalNote, "b2");
    EXPECT_EQ(store.GetNote(0, 0, 1, 1).lineNotes[3], "line 3");

    // Its own notes handed back change nothing.
    EXPECT_TRUE(store.SetNote(0, 0, 1, 1, store.GetRecords()[1].notes));
    // The notes passed in came from the record being replaced, so emptying that record before
    // copying could lose them.
    EXPECT_EQ(store.GetNote(0, 0, 1, 1).generalNote, "b2");

    store.RemoveNote(0, 0, 1, 0);
    EXPECT_EQ(store.GetCount(), 2);
    // Removing the first record moves the later ones down by one, and the freed slot 2 must come
    // back empty.
    EXPECT_EQ(store.FindRecord(0, 0, 1, 1), 0);
    EXPECT_EQ(store.FindRecord(0, 2, 1, 0), 1);
    EXPECT_EQ(store.GetRecords()[2].notes, SVNoteStruct{});
}

TEST(SVRuleNotesManager, a_full_store_refuses_new_rules_and_clear_starts_over)
{
    SVRuleNotesManager store;
    // Splitting i by 256 gives 2000 different keys whose parts stay below 256; the last is 1999 =
    // 7 * 256 + 207. The key with 9, 9 is therefore new and refused, while replacing an existing
    // one still works.
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(store.SetNote(0, i / 256, i % 256, 0, Notes("n")));
    EXPECT_FALSE(store.SetNote(0, 9, 9, 1, Notes("one too many")));
    EXPECT_EQ(store.GetCount(), 2000);
    EXPECT_TRUE(store.SetNote(0, 0, 0, 0, Notes("existing")));

    store.Clear();
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_EQ(store.GetRecords()[1999].notes, SVNoteStruct{});
    store.SetNote(0, 2, 3, 1, Notes("x"));
    EXPECT_EQ(store.FindRecord(0, 2, 3, 1), 0);
}
