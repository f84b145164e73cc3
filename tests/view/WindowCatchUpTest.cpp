/*
 * Turns flags of a GenomeEdit into the WindowCatchUp they call for and compares it with a table of
 * edits.
 */
#include <gtest/gtest.h>

#include "undo/GenomeEdit.h"
#include "view/WindowCatchUp.h"

namespace
{

// The four flags are passed on by position, so their order here has to match the members of
// WindowCatchUp.
WindowCatchUp Expect(bool retitle, bool refreshPages, bool relabelGenes, bool rebuildGenesMenu)
{
    return {retitle, refreshPages, relabelGenes, rebuildGenesMenu};
}

} // namespace

// The window's part of each edit: its title, its pages, its gene labels and its Genes menu.
TEST(WindowCatchUp, each_edit_asks_the_window_for_what_it_changed)
{
    // In these rows any flag at all brings a new title, and refreshWindow brings the page refresh.
    // Genes are relabelled for a reorder or a batch, both of which come without a page refresh.
    // The two "genes changed" rows differ in retitleDialogs alone and expect the same result, so
    // that flag asks nothing more of the window there.
    const struct
    {
        const char* edit;
        bool orderOnly;
        bool refreshWindow;
        bool retitleDialogs;
        bool batch;
        bool rebuildGenesMenu;
        WindowCatchUp expected;
    } rows[] = {
        {"nothing to catch up with", false, false, false, false, false, Expect(false, false, false, false)},
        // An order change needs no page refresh: the labels say everything.
        {"a reorder", true, false, false, false, false, Expect(true, false, true, false)},
        {"genes changed", false, true, false, false, false, Expect(true, true, false, false)},
        {"genes changed where titles show", false, true, true, false, false,
         Expect(true, true, false, false)},
        {"a batch of deletions", false, false, true, true, false, Expect(true, false, true, false)},
        {"an insert", false, true, true, false, true, Expect(true, true, false, true)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        GenomeEdit edit;
        edit.orderOnly = row.orderOnly;
        edit.refreshWindow = row.refreshWindow;
        edit.retitleDialogs = row.retitleDialogs;
        edit.batch = row.batch;
        edit.rebuildGenesMenu = row.rebuildGenesMenu;
        EXPECT_EQ(WindowCatchUpOf(edit), row.expected);
    }
}
