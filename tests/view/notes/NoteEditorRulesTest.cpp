/*
 * Checks the rules behind the note editor: which font sizes it takes, how it orders faces, when a
 * colour gets a black label and when a note can still be stored. The first three are plain
 * functions of their arguments. The last one depends on the state of a GeneAnnotationManager,
 * which its test first fills to capacity.
 */
#include "view/notes/NoteEditorRules.h"

#include <gtest/gtest.h>

#include "model/GeneAnnotationManager.h"
#include "undo/commands/GeneNotesSnapshot.h"

TEST(NoteEditorRules, only_whole_sizes_from_6_to_72_are_taken)
{
    const struct
    {
        const char* text;
        std::optional<int> size;
    } rows[] = {
        {"72", 72},
        {"6", 6},
        {"12", 12},
        {"5", std::nullopt},
        {"73", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12pt", std::nullopt},
        {" 12", std::nullopt},
        {"-12", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ParseNoteFontSize(row.text), row.size) << row.text;
    // The sizes offered to the user must pass the same parser.
    for (const std::string& text : NoteFontSizeTexts())
        EXPECT_TRUE(ParseNoteFontSize(text)) << text;
}

TEST(NoteEditorRules, the_default_face_leads_the_face_list)
{
    EXPECT_EQ(OrderNoteFaceNames({"Arial", "Times New Roman", "Courier"}),
              (std::vector<std::string>{"Times New Roman", "Arial", "Courier"}));
    // The default face is put first even when the given list lacks it.
    EXPECT_EQ(OrderNoteFaceNames({"DejaVu Sans"}),
              (std::vector<std::string>{"Times New Roman", "DejaVu Sans"}));
}

TEST(NoteEditorRules, light_colours_take_a_black_label)
{
    EXPECT_FALSE(TakesBlackLabel(0, 0, 0));
    EXPECT_TRUE(TakesBlackLabel(255, 255, 255));
    // Pure red and pure green have the same plain average, yet differ here, so the channels do not
    // weigh alike.
    EXPECT_FALSE(TakesBlackLabel(255, 0, 0));
    EXPECT_TRUE(TakesBlackLabel(0, 255, 0));
}

TEST(NoteEditorRules, a_full_store_takes_only_keys_it_holds)
{
    GeneAnnotationManager annotations;
    // Dividing by 256 and taking the remainder gives each i its own key, so every call adds an
    // entry and none overwrites another.
    for (int i = 0; i < GeneAnnotationManager::Capacity; ++i)
        ASSERT_TRUE(annotations.SetNote(i / 256, i % 256, 0, "", "n"));
    ASSERT_TRUE(annotations.IsFull());
    EXPECT_TRUE(CanStoreAnnotation(annotations, {0, 5, 0}, "new text"));
    EXPECT_FALSE(CanStoreAnnotation(annotations, {0, 5, 1}, "new text"));
    // An empty text needs no new entry, so it is accepted even for a key the full store lacks.
    EXPECT_TRUE(CanStoreAnnotation(annotations, {0, 5, 1}, ""));
}
