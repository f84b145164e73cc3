/*
 * Turns a snapshot of selection, clipboard and organs into a flat list of menu entries, without
 * touching a window. A small writer appends the entries in display order, and begin and end
 * markers express the submenus. Some entries are left out when they don't apply, while others stay
 * in place and are only disabled, so both presence and enabled state follow from the snapshot.
 */
#include "view/geneeditor/GeneContextMenu.h"

#include <algorithm>

#include "utils/TextEncoding.h"
#include "view/MenuLabels.h"

namespace
{
// Shared by both batch edit entries, so they give the same reason.
constexpr const char* SameTypeHelp = "Batch editing requires all selected genes to be the same type";

// Appends to the caller's vector and keeps references only, so the vector and the labels must
// outlive it.
class MenuWriter
{
public:
    MenuWriter(std::vector<GeneContextMenuEntry>& entries, const MenuLabels& keys)
        : entries(entries), keys(keys)
    {
    }

    void Item(int id, const std::string& label, bool enabled, const char* command = nullptr,
              std::string help = {})
    {
        GeneContextMenuEntry entry;
        entry.id = id;
        // Entries with a command name get their label through the key lookup; the rest show the
        // plain text.
        entry.label = command ? keys.GetMenuLabel(command, label) : label;
        entry.enabled = enabled;
        entry.help = std::move(help);
        entries.push_back(std::move(entry));
    }

    // Separators and submenu markers carry the id -1, which is no command.
    void Separator() { entries.push_back({GeneContextMenuEntry::Kind::Separator, -1, {}, true, {}}); }
    void BeginSubmenu(const std::string& title)
    {
        entries.push_back({GeneContextMenuEntry::Kind::BeginSubmenu, -1, title, true, {}});
    }
    void EndSubmenu() { entries.push_back({GeneContextMenuEntry::Kind::EndSubmenu, -1, {}, true, {}}); }

private:
    std::vector<GeneContextMenuEntry>& entries;
    const MenuLabels& keys;
};
} // namespace

std::vector<GeneContextMenuEntry> BuildGeneContextMenu(const GeneContextMenuState& state,
                                                       const MenuLabels& keys)
{
    std::vector<GeneContextMenuEntry> entries;
    MenuWriter menu(entries, keys);
    const std::size_t count = state.selectedCount;
    // These flags drive the whole menu: "one" enables what works on a single gene, "any" what
    // takes a whole selection, and "several" adds the batch entries. With nothing selected the
    // wording falls to the plural.
    const bool one = count == 1;
    const bool any = count > 0;
    const bool several = count > 1;
    const std::string genes = std::to_string(count);
    const std::string word = one ? "Gene" : "Genes";

    // Present for each nonempty selection but enabled for a single gene only.
    if (any)
        menu.Item(GeneMenuId::EditGene, "Edit Gene", one, "panel.edit_gene_inline");
    if (several)
    {
        // Selecting fields needs a shared type, and two types are excluded even then. "All fields"
        // below asks for the shared type alone.
        const bool selective =
            state.selectionSharesType && !state.selectionIsHalfLives && !state.selectionIsGenus;
        // The first reason that applies wins, in the same order as the condition above; the text
        // stays empty when the entry is enabled.
        std::string selectiveHelp;
        if (!state.selectionSharesType)
            selectiveHelp = SameTypeHelp;
        else if (state.selectionIsHalfLives)
            selectiveHelp = "Half-Lives genes do not support field selection";
        else if (state.selectionIsGenus)
            selectiveHelp = "Genus genes do not support field selection (only one allowed)";
        menu.Item(GeneMenuId::BatchEditAllFields, "Batch Edit All Fields for " + genes + " Genes",
                  state.selectionSharesType, "edit.batch_edit_all",
                  state.selectionSharesType ? std::string() : SameTypeHelp);
        menu.Item(GeneMenuId::BatchEditSelectedFields, "Batch Edit Selected Fields for " + genes + " Genes",
                  selective, "edit.batch_edit_selective", selectiveHelp);
    }
    // Skipped without a selection, since nothing was added yet and the menu would open with a
    // separator.
    if (any)
        menu.Separator();

    menu.Item(GeneMenuId::RenameGene, "Rename Gene...", one, "panel.rename");
    menu.Item(GeneMenuId::ChangeId, "Change ID...", one);
    menu.Item(GeneMenuId::DeleteGenes, one ? "Delete Gene" : "Delete Genes", any, "panel.delete_gene");
    menu.Separator();

    menu.Item(GeneMenuId::CutGenes, "Cut " + word, any, "edit.cut");
    menu.Item(GeneMenuId::CopyGenes, "Copy " + word, any, "edit.copy");
    menu.Item(GeneMenuId::CopyGenesAsText, "Copy " + word + " as Text", any);
    // The clipboard's count only picks the wording; whether it can be pasted is a separate flag. A
    // count of 0 reads "Paste Genes".
    menu.Item(GeneMenuId::PasteGenes, state.clipboardGeneCount == 1 ? "Paste Gene" : "Paste Genes",
              state.clipboardHasGenes, "edit.paste");
    // The wording follows the selected genes, not the clipboard, and both must be present to
    // enable it.
    menu.Item(GeneMenuId::PasteAndReplaceSelected,
              one ? "Paste and Replace Selected Gene" : "Paste and Replace Selected Genes",
              any && state.clipboardHasGenes, "edit.paste_replace_selected");
    menu.Separator();

    if (any)
    {
        menu.Item(GeneMenuId::EditHeaders, one ? "Edit Header..." : "Edit Headers...", true);
        menu.Separator();
        menu.Item(GeneMenuId::AddGenesToLibrary, "Add " + word + " to Library...", true);
        menu.Item(GeneMenuId::Mutate, one ? "Mutate Gene..." : "Mutate " + genes + " Selected Genes...",
                  true);
        menu.Separator();
    }

    // The state holds nothing about the undo history, so both entries are built disabled.
    menu.Item(GeneMenuId::Undo, "Undo", false, "edit.undo");
    menu.Item(GeneMenuId::Redo, "Redo", false, "edit.redo");
    menu.Separator();

    menu.BeginSubmenu("Move");
    menu.Item(GeneMenuId::MoveUp, "Up", any, "panel.move_gene_up");
    menu.Item(GeneMenuId::MoveDown, "Down", any, "panel.move_gene_down");
    menu.Item(GeneMenuId::MoveUp10, "Up 10", any, "panel.move_gene_up_10");
    menu.Item(GeneMenuId::MoveDown10, "Down 10", any, "panel.move_gene_down_10");
    menu.Separator();
    menu.Item(GeneMenuId::MoveToTop, "To Top", any);
    menu.Item(GeneMenuId::MoveToBottom, "To Bottom", any);
    menu.EndSubmenu();
    menu.Item(GeneMenuId::MoveToPosition, "Move to Position...", one);
    // An empty submenu is avoided by leaving it out when no organ is known.
    if (any && !state.organNames.empty())
    {
        menu.BeginSubmenu("Move to Organ");
        // The reserved ids 2000 to 2999 hold 1000 organs. More would run into MoveUp at 3000 and
        // trigger the wrong command, so the rest are not listed.
        const std::size_t shown = std::min<std::size_t>(state.organNames.size(),
                                                        GeneMenuId::LastOrgan - GeneMenuId::FirstOrgan + 1);
        for (std::size_t entry = 0; entry < shown; ++entry)
            menu.Item(GeneMenuId::FirstOrgan + static_cast<int>(entry),
                      ShortenMenuName(state.organNames[entry]), true);
        menu.EndSubmenu();
    }
    menu.Separator();

    menu.Item(GeneMenuId::ShowRequiredGenes, "Show Genes Required By This Gene", one);
    menu.Item(GeneMenuId::ShowDependentGenes, "Show Genes That Depend On This Gene", one);
    menu.Separator();
    // Depends on where the click landed, not on the selection.
    if (state.onRow)
        menu.Item(GeneMenuId::NewGeneHere, "Create a New Gene Here", true);
    return entries;
}

std::string ShortenMenuName(const std::string& name)
{
    constexpr std::size_t Longest = 50;
    constexpr std::size_t Kept = 47;
    // Lengths are counted in decoded characters, not bytes, so the cut can't split a multi-byte
    // UTF-8 sequence.
    const std::u32string characters = DecodeUtf8(name);
    // A name of 50 characters stays whole; one of 51 keeps 47 and gains three dots, which makes 50
    // again.
    if (characters.size() <= Longest)
        return name;
    std::string shortened;
    for (std::size_t index = 0; index < Kept; ++index)
        AppendUtf8(shortened, characters[index]);
    return shortened + "...";
}
