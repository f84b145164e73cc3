/*
 * Runs the helpers that bring a window up to date after an edit against a RecordingEditHost, whose
 * log keeps calls as strings, so a test can compare which calls came and in what order. A test
 * sets up the host's page and genome, runs a helper or opens a suspension scope, and then reads
 * the log, the genome's modified mark or the host's counters. The GenomeEdit values are filled in
 * by hand, so no edit command runs here and a flag can be tried on its own.
 */
#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"
#include "undo/GenomeEdit.h"
#include "view/EditHost.h"

TEST(EditHost, refresh_after_edit_marks_retitles_and_refreshes)
{
    RecordingEditHost window;
    // Makes the rows match the genome, so that no RebuildGeneList entry joins the exact list of
    // calls compared below.
    window.page.MarkBuilt();
    RefreshWindowAfterEdit(&window);
    EXPECT_TRUE(window.genome->IsModified());
    EXPECT_EQ(window.log.calls,
              (std::vector<std::string>{"UpdateTitle", "RefreshAfterGenomeChange", "UpdateStatusBar"}));
}

TEST(EditHost, refresh_after_edit_rebuilds_a_stale_gene_list_from_the_top)
{
    RecordingEditHost window;
    // The genes arrive with no MarkBuilt after them, so the page's rows lag behind the genome when
    // the refresh looks at them.
    window.AddGenes({{2, 4, 0}});
    RefreshWindowAfterEdit(&window);
    EXPECT_EQ(window.log.calls.back(), "RebuildGeneList 0");
    // The first refresh has to leave the rows marked as current. With the log emptied, a second
    // one shows that the rebuild is not repeated.
    window.log.Clear();
    RefreshWindowAfterEdit(&window);
    EXPECT_FALSE(window.log.Has("RebuildGeneList 0"));
}

TEST(EditHost, refresh_without_genome_only_retitles_and_refreshes)
{
    RecordingEditHost window;
    window.RemoveGenome();
    RefreshWindowAfterEdit(&window);
    EXPECT_EQ(window.log.calls,
              (std::vector<std::string>{"UpdateTitle", "RefreshAfterGenomeChange", "UpdateStatusBar"}));
}

TEST(EditHost, gene_list_staleness)
{
    // After a first row with nothing wrong, each row switches on one reason by itself, so a reason
    // that stopped counting would fail in its own row.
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
        RecordingEditHost window;
        window.AddGenes({{2, 4, 0}});
        window.page.MarkBuilt();
        window.page.rebuildNeeded = row.rebuildNeeded;
        if (row.otherInstance)
            ++window.page.builtInstance;
        // Puts the built counter one behind the value it had after MarkBuilt, as if the genome had
        // changed once since the rows were made.
        if (row.olderCounter)
            --window.page.builtChangeCounter;
        EXPECT_EQ(IsGeneListStale(window.page), row.stale);
    }
    RecordingEditHost window;
    // A page that shows no genome has no rows to be out of date, so the null genome wins even over
    // an explicit rebuildNeeded.
    window.page.shownGenome = nullptr;
    window.page.rebuildNeeded = true;
    EXPECT_FALSE(IsGeneListStale(window.page));
}

TEST(EditHost, suspended_refreshes_run_once_when_the_outermost_suspension_ends)
{
    RecordingEditHost window;
    window.page.MarkBuilt();
    {
        // Two scopes are open during the edits, so the count goes 2, 1, 0. The inner end at 1 must
        // leave the request pending, and the outer end at 0 runs it and clears it.
        RefreshSuspension outer(&window);
        {
            RefreshSuspension inner(&window);
            RefreshWindowAfterEdit(&window);
            RefreshWindowAfterEdit(&window);
        }
        EXPECT_FALSE(window.log.Has("RefreshAfterGenomeChange"));
        EXPECT_TRUE(window.refreshRequested);
    }
    EXPECT_EQ(window.log.Count("RefreshAfterGenomeChange"), 1u);
    // The page refresh is what gets merged: two edits give one refresh but still two title
    // updates.
    EXPECT_EQ(window.log.Count("UpdateTitle"), 2u);
    EXPECT_FALSE(window.refreshRequested);
    EXPECT_EQ(window.refreshSuspensionCount, 0);
}

TEST(EditHost, a_suspension_without_edits_refreshes_nothing)
{
    RecordingEditHost window;
    {
        // Ending the outermost scope is not enough to cause a refresh. One must have been
        // requested while it was open.
        RefreshSuspension suspension(&window);
    }
    EXPECT_TRUE(window.log.calls.empty());
}

TEST(EditHost, the_outermost_list_suspension_force_rebuilds_the_list)
{
    RecordingEditHost window;
    {
        // Unlike RefreshSuspension, this one acts on its end without having been asked: nothing
        // requests a rebuild here, yet one comes when the count returns to 0.
        GeneListUpdateSuspension outer(&window.page);
        {
            GeneListUpdateSuspension inner(&window.page);
        }
        EXPECT_FALSE(window.log.Has("ForceRebuildGeneList"));
    }
    EXPECT_EQ(window.log.Count("ForceRebuildGeneList"), 1u);
    EXPECT_EQ(window.page.suspendCount, 0);
    // A null page is accepted, both here and when the object is destroyed at the end of the test.
    GeneListUpdateSuspension none(nullptr);
}

TEST(EditHost, refresh_after_reorder_retitles_and_relabels_without_a_page_refresh)
{
    RecordingEditHost window;
    RefreshWindowAfterReorder(window);
    for (const char* call : {"UpdateTitle", "RefreshGeneLabels"})
        EXPECT_TRUE(window.log.Has(call)) << call;
    EXPECT_FALSE(window.log.Has("RefreshAfterGenomeChange")) << "an order change needs no page refresh";
}

TEST(EditHost, catching_up_with_an_edit_refreshes_as_it_asks_and_warnings_come_in_order)
{
    // The flags map to calls as follows: orderOnly retitles and does no more to the pages, while
    // refreshWindow retitles, refreshes the pages and the status bar, and marks the genome. Adding
    // retitleDialogs changes nothing in what the window itself logs.
    const struct
    {
        const char* edit;
        bool orderOnly;
        bool refreshWindow;
        bool retitleDialogs;
        bool pagesRefreshed;
        bool windowRetitled;
    } rows[] = {
        {"nothing to catch up with", false, false, false, false, false},
        {"a reorder", true, false, false, false, true},
        {"genes changed", false, true, false, true, true},
        {"genes changed where titles show", false, true, true, true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        RecordingEditHost window;
        GenomeEdit edit;
        edit.orderOnly = row.orderOnly;
        edit.refreshWindow = row.refreshWindow;
        edit.retitleDialogs = row.retitleDialogs;
        CatchUpWithEdit(window, edit);
        EXPECT_EQ(window.log.Has("RefreshAfterGenomeChange"), row.pagesRefreshed);
        EXPECT_EQ(window.log.Has("UpdateStatusBar"), row.pagesRefreshed);
        // The modified mark goes with refreshWindow. For a reorder CatchUpWithEdit retitles the
        // window but leaves the mark as it found it.
        EXPECT_EQ(window.genome->IsModified(), row.pagesRefreshed);
        EXPECT_EQ(window.log.Has("UpdateTitle"), row.windowRetitled);
    }

    RecordingEditHost window;
    GenomeEdit edit;
    edit.warnings = {"first", "second"};
    ShowEditWarnings(window, edit);
    EXPECT_EQ(window.log.calls, (std::vector<std::string>{"ShowWarning first", "ShowWarning second"}));
}

// The dialogs' part, heard before the window's, is asserted of the dialog managers.
TEST(EditHost, a_deletion_retitles_and_refreshes_the_window)
{
    RecordingEditHost window;
    window.page.MarkBuilt();
    GenomeEdit edit;
    edit.removedGenes = {17};
    edit.retitleDialogs = true;
    edit.refreshWindow = true;
    CatchUpWithEdit(window, edit);
    // The removed gene and retitleDialogs add no entry here: the calls are the same three as for a
    // plain refresh.
    EXPECT_EQ(window.log.calls,
              (std::vector<std::string>{"UpdateTitle", "RefreshAfterGenomeChange", "UpdateStatusBar"}));
    EXPECT_TRUE(window.genome->IsModified());
}

TEST(EditHost, a_dialog_edit_refreshes_once_and_rebuilds_the_rows)
{
    RecordingEditHost window;
    window.page.MarkBuilt();
    // The edit changed the genome after the rows were built.
    window.AddGenes({{2, 4, 0}});
    GenomeEdit edit;
    edit.dialogUpdates = {{42, GeneDialogRefresh::ReloadFromGene}};
    edit.refreshWindow = true;
    edit.rebuildGeneList = true;
    CatchUpWithEdit(window, edit);
    // The last two entries have different causes. RebuildGeneList comes from the refresh finding
    // stale rows, ForceRebuildGeneList from the rebuildGeneList flag, and the forced one runs
    // after the refresh.
    const std::vector<std::string> expected{"UpdateTitle", "RefreshAfterGenomeChange", "UpdateStatusBar",
                                            "RebuildGeneList 0", "ForceRebuildGeneList"};
    EXPECT_EQ(window.log.calls, expected);
}

TEST(EditHost, a_header_edit_retitles_and_marks_the_window)
{
    RecordingEditHost window;
    window.page.MarkBuilt();
    GenomeEdit edit;
    edit.dialogUpdates = {{5, GeneDialogRefresh::RefreshHeader}, {9, GeneDialogRefresh::RefreshHeader}};
    edit.refreshWindow = true;
    CatchUpWithEdit(window, edit);
    EXPECT_TRUE(window.log.Has("UpdateTitle"));
    EXPECT_TRUE(window.genome->IsModified());
}

TEST(EditHost, an_insert_rebuilds_the_genes_menu_and_shows_the_gene_it_names)
{
    for (const bool shown : {true, false})
    {
        SCOPED_TRACE(shown ? "shown" : "inside a batch");
        RecordingEditHost window;
        GenomeEdit edit;
        edit.refreshWindow = true;
        edit.retitleDialogs = true;
        edit.rebuildGenesMenu = true;
        // In the second pass showGeneAt stays unset, so no gene may be shown although the menu is
        // still rebuilt.
        if (shown)
            edit.showGeneAt = 1;
        CatchUpWithEdit(window, edit);
        EXPECT_EQ(window.log.Has("ShowGeneAt 1"), shown);
        EXPECT_TRUE(window.log.Has("RebuildGenesMenu"));
        EXPECT_TRUE(window.log.Has("UpdateTitle"));
    }
}

TEST(EditHost, catching_up_survives_a_window_without_page)
{
    RecordingEditHost window;
    // With no page the requested list rebuild is dropped, and the title update shows that the rest
    // of the work still runs.
    window.withPage = false;
    GenomeEdit edit;
    edit.removedGenes = {3};
    edit.dialogUpdates = {{4, GeneDialogRefresh::ReloadFromGene}};
    edit.retitleDialogs = true;
    edit.refreshWindow = true;
    edit.rebuildGeneList = true;
    CatchUpWithEdit(window, edit);
    EXPECT_FALSE(window.log.Has("ForceRebuildGeneList"));
    EXPECT_TRUE(window.log.Has("UpdateTitle"));
}
