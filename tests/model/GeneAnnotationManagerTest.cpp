/*
 * Exercises the store that keeps captions and notes under a key of gene type, subtype and id.
 * Records sit in a fixed array of 2000 slots with the used ones packed at the front, so a record's
 * index changes when an earlier one is removed. Keys passed to the methods are cut to 8 bits,
 * while records read from a caption file keep their wider values.
 */
#include <gtest/gtest.h>

#include "model/CaptionFile.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneAnnotationManager.h"
#include "support/CaptionImages.h"

TEST(GeneAnnotationManager, keys_count_by_their_low_8_bits)
{
    GeneAnnotationManager store;
    // 258 & 255 is 2, so the record is stored under type 2 and found by that key.
    ASSERT_TRUE(store.SetNote(258, 1, 2, "caption", "notes"));
    EXPECT_EQ(store.GetRecords()[0].geneType, 2);
    EXPECT_EQ(store.GetNote(2, 1, 2).caption, "caption");
    EXPECT_EQ(store.GetNote(2, 257, 2).annotation, "notes");

    // A miss still returns a record: empty texts under the reduced key, here id 261 & 255 = 5.
    const GeneNoteRecord missing = store.GetNote(3, 4, 261);
    EXPECT_EQ(missing.geneType, 3);
    EXPECT_EQ(missing.geneId, 5);
    EXPECT_TRUE(missing.caption.empty() && missing.annotation.empty());
}

TEST(GeneAnnotationManager, a_full_store_refuses_new_keys_and_says_so)
{
    GeneAnnotationManager store;
    // The array has its full size from the start; GetCount tells how many slots are in use.
    EXPECT_EQ(store.GetRecords().size(), 2000u);
    // Splitting i into type and subtype keeps the 2000 keys distinct within 8 bits: 1999 becomes
    // type 7, subtype 207.
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(store.SetNote(i / 256, i % 256, 0, "c" + std::to_string(i), ""));
    EXPECT_TRUE(store.IsFull());
    EXPECT_FALSE(store.SetNote(9, 9, 9, "one too many", ""));
    EXPECT_EQ(store.GetCount(), 2000);
    EXPECT_EQ(store.FindRecord(9, 9, 9), -1);
    // Being full blocks only new keys; this one was stored at i = 5 and can still be changed.
    EXPECT_TRUE(store.SetNote(0, 5, 0, "changed", "kept"));
    EXPECT_EQ(store.GetNote(0, 5, 0).caption, "changed");
}

TEST(GeneAnnotationManager, removing_closes_the_gap)
{
    GeneAnnotationManager store;
    store.SetNote(1, 0, 0, "a", "");
    store.SetNote(1, 0, 1, "b", "");
    store.SetNote(1, 0, 2, "c", "");
    store.RemoveNote(1, 0, 0);
    // Removing a key that is not there changes nothing.
    store.RemoveNote(7, 7, 7);
    EXPECT_EQ(store.GetCount(), 2);
    EXPECT_EQ(store.FindRecord(1, 0, 1), 0);
    EXPECT_EQ(store.FindRecord(1, 0, 2), 1);
    EXPECT_EQ(store.GetNote(1, 0, 2).caption, "c");
    // The slot freed at the end is reset, so neither the old caption nor id 2 lingers there.
    EXPECT_TRUE(store.GetRecords()[2].caption.empty());
    EXPECT_EQ(store.GetRecords()[2].geneId, 0);

    store.Clear();
    EXPECT_EQ(store.GetCount(), 0);
    store.SetNote(4, 4, 4, "new", "");
    EXPECT_EQ(store.FindRecord(4, 4, 4), 0);
}

TEST(GeneAnnotationManager, duplicate_keys_of_a_file_are_kept_in_order)
{
    CaptionImageBuilder image;
    image.Count(3)
        .GeneNote(2, 1, 0, "first", "")
        .GeneNote(2, 1, 0, "second", "")
        .GeneNote(300, 1, 0, "wide", "");
    CaptionFile file;
    GeneAnnotationManager store;
    ASSERT_TRUE(file.Parse(image.bytes, GameVersionRegistry::Instance().GetC2(), &store, nullptr));
    EXPECT_EQ(store.GetCount(), 3);
    EXPECT_EQ(store.GetNote(2, 1, 0).caption, "first");
    // Only the first match goes, which brings the second record with the same key into view.
    store.RemoveNote(2, 1, 0);
    EXPECT_EQ(store.GetNote(2, 1, 0).caption, "second");
    // A type above 255 stays and is written back, but no key reaches it (300 & 255 = 44).
    EXPECT_EQ(store.GetRecords()[1].geneType, 300);
    EXPECT_EQ(store.FindRecord(44, 1, 0), -1);
}
