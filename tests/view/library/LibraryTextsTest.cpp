// What the gene library window lists, shows and allows.
#include <gtest/gtest.h>

#include "model/GeneSnippet.h"
#include "view/library/LibraryTexts.h"

TEST(LibraryTextsTest, search_words_and_the_tag_bar_turn_into_each_other)
{
    struct Case
    {
        std::string text;
        std::set<std::string> tags;
    };
    // Words that begin with '#' are tags, and other words are ignored. A lone '#' gives no tag,
    // extra spaces do no harm, and the case of "Eyes" is kept.
    const Case cases[] = {
        {"#abc xyz", {"abc"}}, {"#", {}}, {"# #b  #a", {"a", "b"}}, {"plain words", {}}, {"#Eyes", {"Eyes"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchTextTags(c.text), c.tags) << c.text;
    // The tags come from a sorted set, so the text reads "#a #b" whatever order they were given
    // in.
    EXPECT_EQ(TagSearchText({"b", "a"}), "#a #b");
    EXPECT_EQ(TagSearchText({}), "");
}

TEST(LibraryTextsTest, version_tabs_give_their_codes)
{
    EXPECT_EQ(VersionCodeForTab(0), "c1");
    EXPECT_EQ(VersionCodeForTab(1), "c2");
    EXPECT_EQ(VersionCodeForTab(2), "c3");
    // A tab number beyond the three known ones falls back to "c3".
    EXPECT_EQ(VersionCodeForTab(7), "c3");
}

TEST(LibraryTextsTest, preview_texts)
{
    const SnippetCaption vision{"Vision", "seen"};
    const SnippetCaption notesOnly{"", "seen"};
    // A caption object with empty texts must read just like a null pointer: neither a caption nor
    // "[notes]" is added.
    const SnippetCaption none;
    struct Case
    {
        int type;
        int subtype;
        int id;
        const SnippetCaption* caption;
        std::string text;
    };
    // ID 0 is left out of the text. A subtype without a name leaves the type alone, as {2, 9, 1}
    // gives "Creature (ID: 1)", and an unknown type shows its number. Notes are marked even when
    // the caption itself is empty.
    const Case cases[] = {
        {0, 0, 3, &vision, "Brain - Lobe (ID: 3) - Vision [notes]"},
        {3, 0, 0, nullptr, "Organ"},
        {3, 0, 2, &none, "Organ (ID: 2)"},
        {1, 5, 0, &notesOnly, "Biochemistry - NeuroEmitter [notes]"},
        {2, 9, 1, nullptr, "Creature (ID: 1)"},
        {9, 0, 0, nullptr, "Type 9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetGeneItemText(c.type, c.subtype, c.id, c.caption), c.text);
    // The version code is shown in capitals however it was saved, and an empty code drops out
    // together with its space.
    EXPECT_EQ(GeneDetailsLabel("c3"), "Gene Details (saved C3 values):");
    EXPECT_EQ(GeneDetailsLabel("C3"), "Gene Details (saved C3 values):");
    EXPECT_EQ(GeneDetailsLabel(""), "Gene Details (saved values):");
    EXPECT_EQ(SnippetTagsText({}), "(none)");
    EXPECT_EQ(SnippetTagsText({"eyes", "Red"}), "eyes, Red");
}

TEST(LibraryTextsTest, buttons_and_menu_follow_the_selection)
{
    struct Case
    {
        std::size_t selected;
        bool any;
        bool one;
        std::string deleteLabel;
    };
    // None, one and several selected. The field any covers actions that work on a whole selection,
    // and one covers those that need exactly one snippet, so Edit is off again at three.
    const Case cases[] = {
        {0, false, false, "Delete"}, {1, true, true, "Delete"}, {3, true, false, "Delete 3 Snippets"}};
    for (const Case& c : cases)
    {
        const LibraryButtonStates states = ButtonStatesFor(c.selected);
        EXPECT_EQ(states.insert, c.any);
        EXPECT_EQ(states.copy, c.any);
        EXPECT_EQ(states.remove, c.any);
        EXPECT_EQ(states.expandAll && states.collapseAll, c.any);
        EXPECT_EQ(states.edit, c.one);
        const std::vector<LibraryMenuItem> menu = LibraryContextMenu(c.selected);
        // The checks below index up to place 8, so a menu of another size has to stop the test
        // here.
        ASSERT_EQ(menu.size(), 9u);
        std::vector<int> ids;
        for (const LibraryMenuItem& item : menu)
            ids.push_back(item.id);
        // The order is part of what is checked, because the lines below find the entries by place:
        // 3 is Compare, 5 is Edit and 8 is the delete entry.
        EXPECT_EQ(ids, (std::vector<int>{6001, 6002, 0, 6006, 0, 6003, 6004, 0, 6005}));
        EXPECT_EQ(menu[3].enabled, c.one) << "Compare";
        EXPECT_EQ(menu[5].enabled, c.one) << "Edit";
        EXPECT_EQ(menu[0].enabled && menu[1].enabled && menu[6].enabled && menu[8].enabled, c.any);
        EXPECT_EQ(menu[8].label, c.deleteLabel);
    }
}

TEST(LibraryTextsTest, an_empty_list_says_whether_the_search_or_the_library_is_the_reason)
{
    const std::string empty = "Your library is empty.\n\nSelect genes in the main window and choose\n'Add to "
                              "Library' to get started.";
    EXPECT_EQ(EmptyListText("zzz", true), "No snippets match the search");
    // A search text of nothing but spaces counts as no search, so the library text appears.
    EXPECT_EQ(EmptyListText("  ", true), empty);
    EXPECT_EQ(EmptyListText("", true), empty);
    // With false as second argument the search is not blamed, even though one is set.
    EXPECT_EQ(EmptyListText("zzz", false), empty);
}

TEST(LibraryTextsTest, action_messages)
{
    // A single snippet is named in the question, while several are just counted.
    EXPECT_EQ(DeleteQuestion({"Eyes"}), "Delete 'Eyes'?\n\nThis cannot be undone.");
    EXPECT_EQ(DeleteQuestion({"a", "b"}), "Delete 2 selected snippets?\n\nThis cannot be undone.");
    EXPECT_EQ(ImportSummary(1), "Imported 1 snippet.");
    EXPECT_EQ(ImportSummary(2), "Imported 2 snippets.");
    EXPECT_EQ(DeleteResults(1, 1), "Deleted 1 snippet(s), 1 failed to delete.");
    // Without failures there is nothing to report, so no message comes back. The folder export, in
    // contrast, also reports full success.
    EXPECT_EQ(DeleteResults(2, 0), std::nullopt);
    EXPECT_EQ(FolderExportSummary(1, 2), "Exported 1 snippet(s), 2 failed.");
    EXPECT_EQ(FolderExportSummary(2, 0), "Successfully exported 2 snippet(s).");
    // The pairs hold type and ID. As in the preview, ID 0 is left out and the unknown type 7 is
    // shown by its number.
    EXPECT_EQ(
        DependencyQuestion({{0, 4}, {0, 0}, {7, 1}}),
        "The selected genes have dependencies not included in your selection:\n\n  - Brain (ID: 4)\n  - "
        "Brain\n  - Type 7 (ID: 1)\n\nWould you like to include these dependencies in the snippet?");
    EXPECT_EQ(SnippetChoiceText("Eyes", "c3"), "Eyes (C3)");
    EXPECT_EQ(SnippetChoiceText("Eyes", ""), "Eyes");
}

TEST(LibraryTextsTest, a_folder_export_never_writes_one_file_twice_nor_replaces_one)
{
    const std::set<std::string> existing = {"/out/Eyes.snippet", "/out/Legs_1.snippet"};
    // Stands in for the file system, so the test needs no real folder and decides itself which
    // paths are taken.
    const auto exists = [&existing](const std::string& path) { return existing.count(path) != 0; };
    // "Eyes" exists already and becomes "Eyes_1". The first "Legs" is free; the second finds that
    // name used by this export and "Legs_1" on disk, so it takes "_2", and the third takes "_3".
    // The slash and colon are dropped from "a/b:c", which keeps the file inside the folder.
    EXPECT_EQ(FolderExportDestinations("/out", {"Eyes", "Legs", "Legs", "a/b:c", "Legs"}, exists),
              (std::vector<std::string>{"/out/Eyes_1.snippet", "/out/Legs.snippet", "/out/Legs_2.snippet",
                                        "/out/abc.snippet", "/out/Legs_3.snippet"}));
}

TEST(LibraryTextsTest, the_saved_window_place_is_kept_only_when_sound)
{
    const DisplayArea display{0, 0, 1600, 1000};
    struct Case
    {
        SavedLibraryWindow saved;
        int width;
        int height;
        std::optional<std::pair<int, int>> position;
        std::optional<int> tab;
    };
    // Size, position and tab are judged separately. A size of 599 by 399 is replaced by 900 by
    // 600, while 600 by 400 is kept. On this display a position holds up to 1548 across and 948
    // down, 52 short of its far edges; 1549, 949 or a negative value drops both coordinates.
    const Case cases[] = {
        {{-1, 5, 599, 399, 1}, 900, 600, std::nullopt, 1},
        {{10, 20, 600, 400, 2}, 600, 400, std::make_pair(10, 20), 2},
        {{1549, 20, 900, 600, 3}, 900, 600, std::nullopt, std::nullopt},
        {{1548, 949, 900, 600, -1}, 900, 600, std::nullopt, std::nullopt},
        {{1548, 948, 1000, 700, 0}, 1000, 700, std::make_pair(1548, 948), 0},
    };
    for (const Case& c : cases)
    {
        // The last argument is the number of tabs, so 0 to 2 are kept while 3 and -1 give no tab.
        const LibraryWindowPlacement placement = PlaceLibraryWindow(c.saved, display, 3);
        EXPECT_EQ(placement.width, c.width);
        EXPECT_EQ(placement.height, c.height);
        EXPECT_EQ(placement.position, c.position) << c.saved.x << "," << c.saved.y;
        EXPECT_EQ(placement.versionTab, c.tab);
    }
}
