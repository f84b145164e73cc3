/*
 * Checks which calls reach the gene list after a genome edit, using a recording window whose log
 * keeps calls as text, name first and arguments after. One group runs real move and delete
 * commands and hands their last edit to ApplySelectAfter, so it covers the selection alone. The
 * other group fills in GenomeEdit values by hand for CatchUpGeneList, which picks no rebuild, an
 * ordinary one or a forced one before it selects. Whether rows count as stale depends on what the
 * page recorded when they were last built.
 */
#include "ui/pages/GeneListCatchUp.h"

#include <gtest/gtest.h>

#include "support/RecordingWindow.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "undo/commands/MoveGeneCommand.h"

namespace
{

// A window of genes labelled 0 to count - 1 whose gene list shows them all.
struct ListFixture
{
    explicit ListFixture(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            window.AddGenes({{2, 4, static_cast<std::uint8_t>(i)}});
        // No rows are built here, so the count is set by hand to agree with the genome.
        window.page.rowCount = static_cast<std::int64_t>(count);
    }

    // Runs the command's step, then shows its edit on the list as the page does.
    template <class Step> void Run(Step step, const Command& command)
    {
        // The step has to run first: GetLastEdit describes the latest Execute or Undo, so asking
        // earlier would show the wrong edit.
        step();
        ApplySelectAfter(window.page, command.GetLastEdit());
    }

    RecordingWindow window;
};

} // namespace

TEST(SelectAfterEdit, a_move_selects_the_moved_genes_and_redraws_a_waiting_badge)
{
    ListFixture f(8);
    f.window.page.badgeRefreshPending = true;
    // Genes 1 and 2 stand ahead of slot 5, so taking them out moves the slot down by two: 5 - 2 =
    // 3, and they land at 3 and 4. The false asks the list not to follow them, hence "stay" rather
    // than "scroll".
    MoveGeneCommand command(f.window.genome.get(), {1, 2}, 5, false);
    f.Run([&] { command.Execute(); }, command);
    for (const char* call : {"SelectGenes 3,4 stay", "RefreshBadge", "RepaintBadge"})
        EXPECT_TRUE(f.window.log.Has(call)) << call;
    EXPECT_FALSE(f.window.page.badgeRefreshPending);

    f.window.log.Clear();
    // Undo scrolls to the old places. The badge is left alone because the first run already
    // cleared its pending flag.
    f.Run([&] { command.Undo(); }, command);
    EXPECT_TRUE(f.window.log.Has("SelectGenes 1,2 scroll"));
    EXPECT_FALSE(f.window.log.Has("RefreshBadge"));

    ListFixture seven(7);
    // Without the fourth argument the number is an offset, not a position. The last index is 6, so
    // gene 5 can move down by one, not ten; gene 2 moves by the same one, which keeps their
    // distance and gives 3 and 6.
    MoveGeneCommand clamped(seven.window.genome.get(), {2, 5}, 10);
    seven.Run([&] { clamped.Execute(); }, clamped);
    EXPECT_TRUE(seven.window.log.Has("SelectGenes 3,6 scroll"));
}

TEST(SelectAfterEdit, a_move_to_a_position_keeps_the_top_row_on_its_first_run_only)
{
    ListFixture f(40);
    // Rows 12 to 21 are on screen, since 12 + 10 - 1 = 21.
    f.window.page.topRow = 12;
    f.window.page.rowsPerPage = 10;
    MoveGeneCommand command(f.window.genome.get(), {20}, 2, false);
    f.Run([&] { command.Execute(); }, command);
    // Guards the iterator arithmetic below, which is undefined with fewer than three calls.
    ASSERT_GE(f.window.log.calls.size(), 3u);
    const std::vector<std::string> tail(f.window.log.calls.end() - 3, f.window.log.calls.end());
    // Showing row 21 and then row 12 brings both ends of the old page back into view, with the top
    // row settled last.
    EXPECT_EQ(tail,
              (std::vector<std::string>{"SelectGenes 2 stay", "EnsureRowVisible 21", "EnsureRowVisible 12"}));

    // This undo bypasses Run, so the list never hears of it. The Execute that follows is a redo,
    // and it scrolls to the gene although the command was made with false.
    command.Undo();
    f.window.log.Clear();
    f.Run([&] { command.Execute(); }, command);
    EXPECT_TRUE(f.window.log.Has("SelectGenes 2 scroll"));
    EXPECT_FALSE(f.window.log.Has("EnsureRowVisible 12"));

    MoveGeneCommand followed(f.window.genome.get(), {30}, 0, true);
    f.window.log.Clear();
    f.Run([&] { followed.Execute(); }, followed);
    EXPECT_TRUE(f.window.log.Has("SelectGenes 0 scroll"));
    EXPECT_FALSE(f.window.log.Has("EnsureRowVisible 12"));

    // An offset of -1 takes gene 30 to 29, and such a move scrolls on its first run too.
    MoveGeneCommand byOffset(f.window.genome.get(), {30}, -1);
    f.window.log.Clear();
    f.Run([&] { byOffset.Execute(); }, byOffset);
    EXPECT_TRUE(f.window.log.Has("SelectGenes 29 scroll"));
}

TEST(SelectAfterEdit, a_deletion_jumps_to_the_next_gene_and_its_undo_to_the_gene_back)
{
    // Deleting gene 1 of three lets gene 2 slide into index 1, which is selected. Deleting gene 2
    // leaves nothing at that index, so the choice drops back to 1.
    const struct
    {
        std::size_t position;
        const char* selected;
    } rows[] = {{1, "SelectGeneAtIndex 1"}, {2, "SelectGeneAtIndex 1"}};
    for (const auto& row : rows)
    {
        ListFixture f(3);
        DeleteGeneCommand command(f.window.GetGenome(), row.position, false);
        f.Run([&] { command.Execute(); }, command);
        EXPECT_EQ(f.window.log.calls.back(), row.selected);
        f.window.log.Clear();
        f.Run([&] { command.Undo(); }, command);
        EXPECT_EQ(f.window.log.calls.back(), "SelectGeneAtIndex " + std::to_string(row.position));
    }

    // With its sole gene gone the list is empty, so index 0 must not be selected.
    ListFixture only(1);
    DeleteGeneCommand last(only.window.GetGenome(), 0, false);
    only.Run([&] { last.Execute(); }, last);
    EXPECT_FALSE(only.window.log.Has("SelectGeneAtIndex 0"));
}

TEST(GeneListCatchUp, gene_list_staleness)
{
    // The last three rows set off one cause at a time, which shows that each is enough by itself.
    const struct
    {
        bool rebuildNeeded;
        bool otherInstance;
        bool olderCounter;
        bool stale;
    } rows[] = {
        {false, false, false, false},
        {true, false, false, true},
        {false, true, false, true},
        {false, false, true, true},
    };
    for (const auto& row : rows)
    {
        RecordingWindow window;
        window.AddGenes({{2, 4, 0}});
        // Marking comes after AddGenes, so the page records the genome as it now stands and the
        // changes below count as differences from that record.
        window.page.MarkBuilt();
        window.page.rebuildNeeded = row.rebuildNeeded;
        if (row.otherInstance)
            ++window.page.builtInstance;
        if (row.olderCounter)
            --window.page.builtChangeCounter;
        EXPECT_EQ(IsGeneListStale(window.page), row.stale);
    }
    RecordingWindow window;
    // A missing genome outranks the rebuild flag.
    window.page.shownGenome = nullptr;
    window.page.rebuildNeeded = true;
    EXPECT_FALSE(IsGeneListStale(window.page));
}

TEST(GeneListCatchUp, a_change_rebuilds_a_stale_list_without_keeping_its_top_row_and_a_fresh_one_not_at_all)
{
    RecordingWindow window;
    // Adding genes without MarkBuilt leaves the list stale. The 0 in the logged rebuild says that
    // the top row is not kept.
    window.AddGenes({{2, 4, 0}});
    GenomeEdit edit;
    edit.refreshWindow = true;
    CatchUpGeneList(window.page, edit);
    EXPECT_EQ(window.log.calls, std::vector<std::string>{"RebuildGeneList 0"});
    window.log.Clear();
    // The first pass left the rows up to date, so the same edit now finds nothing to do.
    CatchUpGeneList(window.page, edit);
    EXPECT_TRUE(window.log.calls.empty());

    // Without a genome the list has nothing to rebuild.
    RecordingWindow empty;
    empty.page.shownGenome = nullptr;
    CatchUpGeneList(empty.page, edit);
    EXPECT_TRUE(empty.log.calls.empty());
}

TEST(GeneListCatchUp, a_reorder_rebuilds_a_stale_list_keeping_its_top_row)
{
    RecordingWindow window;
    window.AddGenes({{2, 4, 0}});
    GenomeEdit edit;
    edit.orderOnly = true;
    CatchUpGeneList(window.page, edit);
    EXPECT_EQ(window.log.calls, std::vector<std::string>{"RebuildGeneList 1"});
}

// The list hears an edit once and builds its rows once for it, keeping its top row on screen.
TEST(GeneListCatchUp, an_edit_builds_the_rows_once_and_keeps_the_top_row_where_the_list_is_shown)
{
    enum Kind
    {
        Change,
        Reorder,
        DialogEdit,
        Batch,
    };
    // A null build expects no call. Being on screen turns the top row flag to 1 for changes and
    // dialog edits, while reorders and batches keep the row even out of sight.
    const struct
    {
        const char* edit;
        Kind kind;
        bool shown;
        bool stale;
        const char* build;
    } rows[] = {
        {"a change on screen", Change, true, true, "RebuildGeneList 1"},
        {"a change asking a refresh of fresh rows on screen", Change, true, false, "RebuildGeneList 1"},
        {"a change out of sight", Change, false, true, "RebuildGeneList 0"},
        {"a change out of sight to fresh rows", Change, false, false, nullptr},
        {"a reorder on screen", Reorder, true, true, "RebuildGeneList 1"},
        {"a reorder out of sight", Reorder, false, true, "RebuildGeneList 1"},
        {"a dialog edit on screen", DialogEdit, true, true, "ForceRebuildGeneList 1"},
        {"a dialog edit out of sight", DialogEdit, false, true, "ForceRebuildGeneList 0"},
        {"a batch on screen", Batch, true, true, "ForceRebuildGeneList 1"},
        {"a batch out of sight", Batch, false, true, "ForceRebuildGeneList 1"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        RecordingWindow window;
        // Marking must come before AddGenes here: the other way round, the stale cases would start
        // out fresh.
        window.page.MarkBuilt();
        if (row.stale)
            window.AddGenes({{2, 4, 0}});
        window.page.shown = row.shown;
        GenomeEdit edit;
        edit.refreshWindow = row.kind != Reorder;
        edit.orderOnly = row.kind == Reorder;
        edit.batch = row.kind == Batch;
        if (row.kind == DialogEdit)
        {
            edit.dialogUpdates = {{42, GeneDialogRefresh::ReloadFromGene}};
            edit.rebuildGeneList = true;
        }
        CatchUpGeneList(window.page, edit);
        // Comparing the whole log, not searching it, also catches a second rebuild.
        EXPECT_EQ(window.log.calls,
                  row.build ? std::vector<std::string>{row.build} : std::vector<std::string>{});
    }
}

TEST(GeneListCatchUp, a_batch_rebuilds_the_held_list_once_first)
{
    RecordingWindow window;
    window.AddGenes({{2, 4, 0}});
    GenomeEdit edit;
    edit.batch = true;
    edit.refreshWindow = true;
    // An empty selection is still applied. Its index list prints as nothing, which leaves the two
    // spaces in "SelectGenes  stay".
    edit.selectAfter = GeneSelection{};
    CatchUpGeneList(window.page, edit);
    EXPECT_EQ(window.log.calls, (std::vector<std::string>{"ForceRebuildGeneList 1", "SelectGenes  stay"}));
}

TEST(GeneListCatchUp, an_insert_shows_the_gene_it_names_before_the_selection)
{
    for (const bool shown : {true, false})
    {
        SCOPED_TRACE(shown ? "shown" : "inside a batch");
        RecordingWindow window;
        window.page.MarkBuilt();
        GenomeEdit edit;
        edit.refreshWindow = true;
        edit.rebuildGenesMenu = true;
        edit.selectAfter = GeneSelection{GeneSelection::Kind::JumpTo, {1}, false, false};
        if (shown)
            edit.showGeneAt = 1;
        CatchUpGeneList(window.page, edit);
        EXPECT_EQ(window.log.Has("ShowGeneAt 1"), shown);
        // The last call is checked because the jump must follow ShowGeneAt when both are made.
        EXPECT_EQ(window.log.calls.back(), "SelectGeneAtIndex 1");
    }
}
