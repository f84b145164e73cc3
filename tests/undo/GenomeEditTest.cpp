#include <gtest/gtest.h>

#include "undo/GenomeEdit.h"

TEST(GenomeEdit, a_later_part_adds_its_flags_and_lists_and_its_selection_wins)
{
    GenomeEdit first;
    first.refreshWindow = true;
    first.selectAfter = GeneSelection{GeneSelection::Kind::JumpTo, {1}};
    first.dialogUpdates = {{1, GeneDialogRefresh::ReloadFromGene}};
    first.removedGenes = {7};
    first.showGeneAt = 2;
    first.warnings = {"first"};

    GenomeEdit later;
    later.orderOnly = true;
    later.retitleDialogs = true;
    later.rebuildGeneList = true;
    later.rebuildGenesMenu = true;
    later.selectAfter = GeneSelection{GeneSelection::Kind::Genes, {3, 4}};
    later.dialogUpdates = {{2, GeneDialogRefresh::RefreshHeader}};
    later.removedGenes = {8};
    later.warnings = {"later"};

    GenomeEdit expected = later;
    expected.refreshWindow = true;
    expected.dialogUpdates = {{1, GeneDialogRefresh::ReloadFromGene}, {2, GeneDialogRefresh::RefreshHeader}};
    expected.removedGenes = {7, 8};
    expected.showGeneAt = 2;
    expected.warnings = {"first", "later"};

    GenomeEdit edit = first;
    AppendEdit(edit, later);
    EXPECT_EQ(edit, expected);

    // A later part that asks nothing leaves the edit as it was.
    AppendEdit(edit, GenomeEdit{});
    EXPECT_EQ(edit, expected);
}
