/*
 * Pins the exact wording of the main window's title, status lines and recent-files menu. The
 * functions under test turn plain values into strings or menu items, so the cases need no window.
 * Recent files also take a predicate that decides whether a path exists, which keeps the disk out
 * of the test.
 */
#include <set>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/GameVersions.h"
#include "ui/mainwindow/MainWindowTexts.h"

TEST(MainWindowTexts, the_title_names_window_file_and_unsaved_changes)
{
    // The asterisk needs a file name to hang on: window 1 with an empty path keeps the same title
    // whether modified or not. Folder and extension are dropped, so "/games/Alpha.creature" gives
    // "Alpha".
    const struct
    {
        int window;
        const char* path;
        bool modified;
        const char* title;
    } cases[] = {
        {1, "", false, "Brannock - [1]"},
        {1, "", true, "Brannock - [1]"},
        {2, "/home/user/norn.gen", true, "Brannock - [2] norn*"},
        {2, "/home/user/norn.gen", false, "Brannock - [2] norn"},
        {3, "/games/Alpha.creature", false, "Brannock - [3] Alpha"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FormatWindowTitle(test.window, test.path, test.modified), test.title) << test.title;
}

TEST(MainWindowTexts, the_status_line_names_the_game_and_the_genome)
{
    Genome dna3;
    dna3.SetGameVersion(C3());
    dna3.SetTargetGame(TargetGame::CreaturesVillagePlayground);
    Genome dna1;
    dna1.SetGameVersion(C1());
    Genome noVersion;
    // Left without a game version on purpose, to reach the "Unknown" text.
    Genome adventures;
    adventures.SetGameVersion(C3());
    adventures.SetTargetGame(TargetGame::CreaturesAdventures);

    EXPECT_EQ(FormatDocumentStatus(nullptr, ""), "No genome loaded");
    EXPECT_EQ(FormatDocumentStatus(&dna3, "/x/norn.gen"),
              "DNA3 (Creatures Village / Playground) | Genome: norn");
    EXPECT_EQ(FormatDocumentStatus(&dna1, ""), "DNA1 | Genome: Untitled");
    EXPECT_EQ(FormatDocumentStatus(&noVersion, "a.gen"), "Unknown | Genome: a");
    EXPECT_EQ(FormatDocumentStatus(&adventures, "a.gen"), "DNA3 (Creatures Adventures) | Genome: a");

    EXPECT_EQ(FormatGeneticErrorStatus(0), "");
    EXPECT_EQ(FormatGeneticErrorStatus(1), "1 genetic error detected (click for details)");
    EXPECT_EQ(FormatGeneticErrorStatus(2), "2 genetic errors detected (click for details)");
}

TEST(MainWindowTexts, recent_files_show_the_first_ten_that_exist_under_their_own_numbers)
{
    std::vector<std::string> twelve;
    // Two more paths than the menu takes, so the limit of ten is what ends the list.
    for (int index = 1; index <= 12; ++index)
        twelve.push_back("/g/genome" + std::to_string(index) + ".gen");
    const auto all = [](const std::string&) { return true; };
    const std::vector<RecentFileItem> items = BuildRecentFileItems(twelve, all);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.front().label, "&1 genome1.gen");
    EXPECT_EQ(items.front().help, "Open /g/genome1.gen");
    // The id follows the number in the label: 6012 + 1 here, 6012 + 10 for the last item.
    EXPECT_EQ(items.front().id, 6013);
    EXPECT_EQ(items.back().label, "&10 genome10.gen");
    EXPECT_EQ(items.back().id, 6022);

    const std::vector<std::string> three = {"/g/a.gen", "/g/b.gen", "/g/c.gen"};
    const std::vector<RecentFileItem> gap =
        BuildRecentFileItems(three, [](const std::string& path) { return path != "/g/b.gen"; });
    ASSERT_EQ(gap.size(), 2u);
    EXPECT_EQ(gap[0].label, "&1 a.gen");
    // A missing file leaves a gap: c.gen keeps number 3 and id 6012 + 3 = 6015 although it is the
    // second item.
    EXPECT_EQ(gap[1].label, "&3 c.gen");
    EXPECT_EQ(gap[1].id, 6015);

    EXPECT_TRUE(BuildRecentFileItems({}, all).empty());
    // An empty path is skipped even though the predicate accepts it.
    EXPECT_TRUE(BuildRecentFileItems({""}, all).empty());
}
