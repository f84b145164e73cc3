/*
 * Checks the entries that BuildGeneContextMenu derives from a GeneContextMenuState and a
 * KeybindingRegistry: which are present, their labels, help and whether they are enabled. No
 * window is opened; a test fills the state, builds the menu as a flat vector and looks entries up
 * with Find and HasSubmenu. A submenu is marked in that same vector by an entry of kind
 * BeginSubmenu. The state is plain data, so fields that describe one thing, such as the clipboard
 * count and its flag, must be set together by the test.
 */
#include "view/geneeditor/GeneContextMenu.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "ui/KeybindingRegistry.h"

namespace
{
// Gives back a copy rather than a pointer, so a result stays valid when the menu was a temporary,
// as in Find(BuildGeneContextMenu(...), id). An id that is not in the menu gives nullopt, which
// the tests use to check that an entry was left out.
std::optional<GeneContextMenuEntry> Find(const std::vector<GeneContextMenuEntry>& entries, int id)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const GeneContextMenuEntry& entry) { return entry.id == id; });
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

// The kind must match as well as the title, so an ordinary item with the same label does not
// count.
bool HasSubmenu(const std::vector<GeneContextMenuEntry>& entries, const std::string& title)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const GeneContextMenuEntry& entry) {
                           return entry.kind == GeneContextMenuEntry::Kind::BeginSubmenu &&
                                  entry.label == title;
                       });
}

// A starting state for a number of selected genes. The type is marked as shared, and the pointer
// as on a row when count is above 0. The half-lives and genus flags, the clipboard and the organ
// names keep their defaults, so a test sets those itself.
GeneContextMenuState Selected(std::size_t count)
{
    GeneContextMenuState state;
    state.selectedCount = count;
    state.selectionSharesType = true;
    state.onRow = count > 0;
    return state;
}
} // namespace

TEST(GeneContextMenu, BatchEntriesFollowTheSelectedTypes)
{
    KeybindingRegistry keys;
    struct BatchCase
    {
        const char* name;
        bool sharesType, halfLives, genus;
        bool allEnabled, selectiveEnabled;
        const char* allHelp;
        const char* selectiveHelp;
    };
    const BatchCase cases[] = {
        {"two types", false, false, false, false, false,
         "Batch editing requires all selected genes to be the same type",
         "Batch editing requires all selected genes to be the same type"},
        {"half-lives", true, true, false, true, false, "", "Half-Lives genes do not support field selection"},
        {"genus", true, false, true, true, false, "",
         "Genus genes do not support field selection (only one allowed)"},
        {"receptors", true, false, false, true, true, "", ""},
    };
    for (const BatchCase& entry : cases)
    {
        // A new state for each case keeps the flags of one case out of the next. Two genes are
        // enough for the batch entries, while the check after the loop shows that one gene has
        // none.
        GeneContextMenuState state = Selected(2);
        state.selectionSharesType = entry.sharesType;
        state.selectionIsHalfLives = entry.halfLives;
        state.selectionIsGenus = entry.genus;
        const auto menu = BuildGeneContextMenu(state, keys);
        const auto all = Find(menu, GeneMenuId::BatchEditAllFields);
        const auto selective = Find(menu, GeneMenuId::BatchEditSelectedFields);
        // Both entries must be there even when disabled, and the lines below dereference them.
        ASSERT_TRUE(all && selective) << entry.name;
        EXPECT_EQ(all->label, "Batch Edit All Fields for 2 Genes\tCtrl+Shift+Enter") << entry.name;
        EXPECT_EQ(all->enabled, entry.allEnabled) << entry.name;
        EXPECT_EQ(selective->enabled, entry.selectiveEnabled) << entry.name;
        EXPECT_EQ(all->help, entry.allHelp) << entry.name;
        EXPECT_EQ(selective->help, entry.selectiveHelp) << entry.name;
    }
    // One gene has no batch entries.
    EXPECT_FALSE(Find(BuildGeneContextMenu(Selected(1), keys), GeneMenuId::BatchEditAllFields));
}

TEST(GeneContextMenu, LabelsCountTheSelectionAndTheClipboard)
{
    KeybindingRegistry keys;
    struct LabelCase
    {
        std::size_t selected;
        std::size_t clipboardGenes;
        int id;
        const char* label;
        bool enabled;
    };
    const LabelCase cases[] = {
        {1, 0, GeneMenuId::DeleteGenes, "Delete Gene\tDelete", true},
        {3, 0, GeneMenuId::DeleteGenes, "Delete Genes\tDelete", true},
        {0, 0, GeneMenuId::DeleteGenes, "Delete Genes\tDelete", false},
        {1, 0, GeneMenuId::CutGenes, "Cut Gene\tCtrl+X", true},
        {3, 0, GeneMenuId::CopyGenes, "Copy Genes\tCtrl+C", true},
        {3, 0, GeneMenuId::CopyGenesAsText, "Copy Genes as Text", true},
        {1, 0, GeneMenuId::EditHeaders, "Edit Header...", true},
        {3, 0, GeneMenuId::EditHeaders, "Edit Headers...", true},
        {1, 0, GeneMenuId::AddGenesToLibrary, "Add Gene to Library...", true},
        {1, 0, GeneMenuId::Mutate, "Mutate Gene...", true},
        {3, 0, GeneMenuId::Mutate, "Mutate 3 Selected Genes...", true},
        {3, 0, GeneMenuId::RenameGene, "Rename Gene...\tF2", false},
        {1, 0, GeneMenuId::ChangeId, "Change ID...", true},
        {1, 0, GeneMenuId::EditGene, "Edit Gene\tEnter", true},
        {3, 0, GeneMenuId::EditGene, "Edit Gene\tEnter", false},
        // The paste word follows the clipboard, not the selection.
        {5, 1, GeneMenuId::PasteGenes, "Paste Gene\tCtrl+V", true},
        {1, 0, GeneMenuId::PasteGenes, "Paste Genes\tCtrl+V", false},
        {1, 2, GeneMenuId::PasteAndReplaceSelected, "Paste and Replace Selected Gene", true},
        {0, 2, GeneMenuId::PasteAndReplaceSelected, "Paste and Replace Selected Genes", false},
        {1, 0, GeneMenuId::Undo, "Undo\tCtrl+Z", false},
        {1, 0, GeneMenuId::MoveUp10, "Up 10\tCtrl+Shift+Up", true},
        {0, 0, GeneMenuId::MoveToBottom, "To Bottom", false},
        {3, 0, GeneMenuId::MoveToPosition, "Move to Position...", false},
        {1, 0, GeneMenuId::ShowDependentGenes, "Show Genes That Depend On This Gene", true},
    };
    for (const LabelCase& entry : cases)
    {
        GeneContextMenuState state = Selected(entry.selected);
        state.clipboardGeneCount = entry.clipboardGenes;
        // The flag and the count are separate fields of the state, so they are set in step: 0
        // genes gives false, 2 gives true.
        state.clipboardHasGenes = entry.clipboardGenes > 0;
        const auto item = Find(BuildGeneContextMenu(state, keys), entry.id);
        ASSERT_TRUE(item) << entry.label;
        EXPECT_EQ(item->label, entry.label);
        EXPECT_EQ(item->enabled, entry.enabled) << entry.label;
    }

    // A key the user bound shows after a tab.
    keys.SetAccelerator("edit.paste_replace_selected", "Ctrl+Shift+R");
    // The table above expects this same entry without a tab, so the key shown here comes from the
    // accelerator just set.
    EXPECT_EQ(Find(BuildGeneContextMenu(Selected(1), keys), GeneMenuId::PasteAndReplaceSelected)->label,
              "Paste and Replace Selected Gene\tCtrl+Shift+R");
}

TEST(GeneContextMenu, NothingSelectedLeavesOutTheSelectionEntries)
{
    KeybindingRegistry keys;
    // The state keeps its defaults except for one organ name, so the missing organ entries are due
    // to the selection and not to an empty list of organs.
    GeneContextMenuState state;
    state.organNames = {"Heart"};
    const auto menu = BuildGeneContextMenu(state, keys);
    for (int id : {GeneMenuId::EditGene, GeneMenuId::EditHeaders, GeneMenuId::AddGenesToLibrary,
                   GeneMenuId::Mutate, GeneMenuId::NewGeneHere, GeneMenuId::FirstOrgan})
        EXPECT_FALSE(Find(menu, id)) << id;
    EXPECT_FALSE(HasSubmenu(menu, "Move to Organ"));
    EXPECT_TRUE(HasSubmenu(menu, "Move"));
    for (const GeneContextMenuEntry& entry : menu)
        EXPECT_TRUE(entry.kind != GeneContextMenuEntry::Kind::Item || !entry.enabled) << entry.label;
}

TEST(GeneContextMenu, OrganEntriesAreNumberedAndLongNamesCut)
{
    KeybindingRegistry keys;
    GeneContextMenuState state = Selected(1);
    const std::string fifty(50, 'a');
    // 47 + 4 = 51 characters, one above the 50 that still fit. The cut name keeps the first 47 and
    // ends in three dots, which makes 50 again.
    const std::string fiftyOne = std::string(47, 'b') + "cdef";
    state.organNames = {fifty, fiftyOne};
    const auto menu = BuildGeneContextMenu(state, keys);
    ASSERT_TRUE(HasSubmenu(menu, "Move to Organ"));
    EXPECT_EQ(Find(menu, GeneMenuId::FirstOrgan)->label, fifty);
    EXPECT_EQ(Find(menu, GeneMenuId::FirstOrgan + 1)->label, std::string(47, 'b') + "...");
    // Characters are counted, not bytes.
    std::string accented;
    // Fifty two-byte UTF-8 characters make 100 bytes; counting bytes would cut this name although
    // it has just the 50 characters allowed.
    for (int count = 0; count < 50; ++count)
        accented += "\xc3\xa9";
    EXPECT_EQ(ShortenMenuName(accented), accented);

    state.organNames.clear();
    EXPECT_FALSE(HasSubmenu(BuildGeneContextMenu(state, keys), "Move to Organ"));
}

TEST(GeneContextMenu, NewGeneHereOnlyOnARow)
{
    KeybindingRegistry keys;
    GeneContextMenuState state = Selected(1);
    EXPECT_TRUE(Find(BuildGeneContextMenu(state, keys), GeneMenuId::NewGeneHere));
    // The selection is still there, so this shows that the entry depends on the row and not on the
    // count.
    state.onRow = false;
    EXPECT_FALSE(Find(BuildGeneContextMenu(state, keys), GeneMenuId::NewGeneHere));
}
