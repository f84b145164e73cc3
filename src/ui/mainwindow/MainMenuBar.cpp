/*
 * Builds a genome window's menu bar from constant tables and keeps it in step with the key
 * bindings, the shown page and the undo history. The constructor fills the menus, attaches the bar
 * to the frame, relabels the bindable items and last binds the handlers, which the destructor
 * unbinds. Undo, redo, help and the status text are handled here; other items carry just an id,
 * which classes such as LibraryCommands bind on the same frame.
 */
#include "ui/mainwindow/MainMenuBar.h"

#include <algorithm>

#include <wx/aboutdlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>

#include "ui/KeybindingRegistry.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "undo/CommandHistory.h"
#include "utils/BuildSettings.h"
#include "view/pages/PanelLayout.h"

namespace
{

// A menu item; a key-binding id makes its label follow the user's key bindings.
struct MenuItemEntry
{
    // The command id is what ties an item to its handler, since handlers are bound on the frame by
    // id.
    int id; // wxID_SEPARATOR for a separator
    const char* label;
    // Shown in the status bar while the item is highlighted; OnMenuHighlight reads it back from
    // the menu bar.
    const char* help;
    // Null for an item that no key binding can relabel; ItemLabel then uses the label as it
    // stands.
    const char* bindingId;
};

// AppendItems looks at nothing but the id of a separator, so this one constant serves every table.
constexpr MenuItemEntry Separator{wxID_SEPARATOR, "", "", nullptr};

// The File menu is split in two tables because the recent files submenu, which is no plain item,
// goes between them. This table ends with a separator and the next begins with one, so the submenu
// stands in a group of its own.
const MenuItemEntry FileItemsBeforeRecent[] = {
    {IdFileNewWindow, "New &Window", "Open a new window", "file.new_window"},
    Separator,
    {IdFileNew, "&New Genome", "Create a new genome", "file.new"},
    {IdFileOpen, "&Open Genome...", "Open an existing genome", "file.open"},
    Separator,
    {IdFileSave, "&Save Genome", "Save the current genome", "file.save"},
    {IdFileSaveAs, "Save Genome &As...", "Save the genome with a new name", "file.save_as"},
    Separator,
    {IdFileCreateEgg, "Export as &Egg...", "Create an egg (egg agent or .egg) from this genome", nullptr},
    Separator,
    {IdFileRevert, "&Revert to Saved...", "Discard all changes and reload from disk", nullptr},
    Separator,
};

const MenuItemEntry FileItemsAfterRecent[] = {
    Separator,
    {IdFileClose, "&Close Window", "Close the current window", "file.close"},
    {wxID_EXIT, "E&xit", "Exit the application", nullptr},
};

const MenuItemEntry EditItems[] = {
    {wxID_UNDO, "&Undo", "Undo the last operation", "edit.undo"},
    {wxID_REDO, "&Redo", "Redo the last undone operation", "edit.redo"},
    Separator,
    {IdEditCut, "Cu&t Gene", "Cut the selected gene", "edit.cut"},
    {IdEditCopy, "&Copy Gene", "Copy the selected gene", "edit.copy"},
    {IdEditPaste, "&Paste", "Paste copied genes and check for matches", "edit.paste"},
    {IdEditPasteReplace, "Paste and &Replace Matching Genes",
     "Replace the genes with the same type, subtype and ID as the pasted genes", "edit.paste_replace"},
    {IdEditPasteReplaceSelected, "Paste and Replace Se&lected Genes",
     "Replace the selected genes with the pasted genes", "edit.paste_replace_selected"},
    {IdEditPasteAsNew, "Paste &New Genes at End", "Paste new genes at the end of the genome",
     "edit.paste_as_new"},
    {IdEditPasteAfterSelection, "Paste as New After &Selection", "Paste as new genes after current selection",
     nullptr},
    Separator,
    {IdEditSelectAll, "Select &All", "Select all genes", "edit.select_all"},
    Separator,
    {IdEditNewGene, "&New Gene...", "Create a new gene", nullptr},
    {IdEditEditGene, "&Edit Gene...", "Edit the selected gene", nullptr},
    {IdEditBatchEditAll, "&Batch Edit All Fields...", "Batch edit all fields for selected genes",
     "edit.batch_edit_all"},
    {IdEditBatchEditSelective, "Batch Edit Selected F&ields...",
     "Edit selected fields across the selected genes", "edit.batch_edit_selective"},
    {IdEditDelete, "&Delete Gene", "Delete the selected gene", nullptr},
    Separator,
    {IdEditFind, "&Find...", "Find genes", "edit.find"},
    {IdEditJumpToGene, "&Jump to Gene...", "Jump to a specific gene by number", "edit.jump_to_gene"},
};

const MenuItemEntry ViewItems[] = {
    {IdViewChromosomeMap, "Show &Chromosome Map", "Display chromosome map", nullptr},
    {IdViewAllNotes, "Show All &Notes", "View all gene and SVRule notes", nullptr},
};

// The ids run on from IdViewTargetGameFirst without a gap, so an item's offset from it (0, 1 or 2)
// is its position in this table. Keep the order and the offsets together when adding a game.
const MenuItemEntry TargetGameItems[] = {
    {IdViewTargetGameFirst, "Creatures 3 / Docking Station",
     "Check this genome for Creatures 3 and Docking Station", nullptr},
    {IdViewTargetGameFirst + 1, "Creatures Village / Playground",
     "Check this genome for Creatures Village and Playground", nullptr},
    {IdViewTargetGameFirst + 2, "Creatures Adventures", "Check this genome for Creatures Adventures",
     nullptr},
};

const MenuItemEntry ToolsItems[] = {
    {IdToolsResetHeaders, "&Reset Headers...", "Reset genome headers", nullptr},
    {IdToolsValidate, "&Validate Genome...", "Validate genome integrity", nullptr},
    {IdToolsMutate, "&Mutate Genome...", "Apply random mutations to the genome", nullptr},
    Separator,
    {IdToolsAllGeneDetails, "Show &All Gene Details...", "Display all gene details in a table", nullptr},
    {IdToolsCompare, "&Compare Genomes...", "Compare two genomes", nullptr},
    {IdToolsCheckAgainstSnippet, "Compare with Library &Snippet...",
     "Compare this genome with a saved gene snippet", nullptr},
    {IdToolsCrossover, "C&rossover Check...",
     "See where breeding this genome with another loses or repeats genes", nullptr},
    Separator,
    {IdToolsGeneLibrary, "Gene &Library...", "Open gene library for managing reusable gene snippets",
     "tools.gene_library"},
    Separator,
    {IdToolsSaveDefaultCaptions, "Save &Default Captions for Species...",
     "Save the current captions and notes as the species default", nullptr},
    Separator,
    {IdToolsOptions, "&Options...", "Application options", nullptr},
};

// The name-list item each name page brings into the File menu.
struct NameListItem
{
    // The page that must be shown for the item to be in the File menu.
    PanelKind kind;
    MenuItemEntry item;
};

const NameListItem NameListItems[] = {
    {PanelKind::Biochemistry,
     {IdFileSaveChemicals, "Save C&hemical List...", "Save the chemical names to file", nullptr}},
    {PanelKind::Neurology,
     {IdFileSaveNeurology, "Save Ne&urology Configuration...", "Save the neurology configuration to file",
      nullptr}},
    {PanelKind::Poses, {IdFileSavePoses, "Save &Pose List...", "Save the pose names to file", nullptr}},
    {PanelKind::Variables,
     {IdFileSaveVariables, "Save &Variable List...", "Save the variable names to file", nullptr}},
};

// The bindable items, in the order the key bindings relabel them.
struct BindableItem
{
    const char* bindingId;
    const char* label;
    const char* help;
};

// ApplyKeybindings writes these labels and help texts over the ones the menus were built with. A
// text that also stands in a table above therefore has to be changed in both places, or the one
// here replaces it as soon as the bindings are applied.
const BindableItem BindableItems[] = {
    {"file.new_window", "New &Window", "Open a new window"},
    {"file.new", "&New Genome", "Create a new genome"},
    {"file.open", "&Open Genome...", "Open an existing genome"},
    {"file.save", "&Save Genome", "Save the current genome"},
    {"file.save_as", "Save Genome &As...", "Save the genome with a new name"},
    {"file.close", "&Close Window", "Close the current window"},
    {"edit.undo", "&Undo", "Undo the last operation"},
    {"edit.redo", "&Redo", "Redo the last undone operation"},
    {"edit.cut", "Cu&t Gene", "Cut the selected gene"},
    {"edit.copy", "&Copy Gene", "Copy the selected gene"},
    {"edit.paste", "&Paste", "Paste copied genes and check for matches"},
    {"edit.paste_replace", "Paste and &Replace Matching Genes",
     "Replace the genes with the same type, subtype and ID as the pasted genes"},
    {"edit.paste_replace_selected", "Paste and Replace Se&lected Genes",
     "Replace the selected genes with the pasted genes"},
    {"edit.paste_as_new", "Paste &New Genes at End", "Paste new genes at the end of the genome"},
    {"edit.select_all", "Select &All", "Select all genes"},
    {"edit.batch_edit_all", "&Batch Edit All Fields...", "Batch edit all fields for selected genes"},
    {"edit.batch_edit_selective", "Batch Edit Selected F&ields...",
     "Edit selected fields across the selected genes"},
    {"edit.find", "&Find...", "Find genes"},
    {"edit.jump_to_gene", "&Jump to Gene...", "Jump to a specific gene by number"},
    {"tools.gene_library", "Gene &Library...", "Open gene library for managing reusable gene snippets"},
    {"help.contents", "Help &Contents", "Show help contents"},
};

// The registry gets the plain label as the base text and returns the one to show, so a binding id
// decides whether the key bindings have a say in it.
wxString ItemLabel(const MenuItemEntry& item)
{
    if (!item.bindingId)
        return wxString::FromUTF8(item.label);
    return wxString::FromUTF8(KeybindingRegistry::Instance().GetMenuLabel(item.bindingId, item.label));
}

// Taking the array by reference lets the compiler supply N, so a table can grow without a count to
// keep up to date.
template <std::size_t N> void AppendItems(wxMenu* menu, const MenuItemEntry (&items)[N])
{
    for (const MenuItemEntry& item : items)
    {
        if (item.id == wxID_SEPARATOR)
            menu->AppendSeparator();
        else
            menu->Append(item.id, ItemLabel(item), wxString::FromUTF8(item.help));
    }
}

wxString ProductText()
{
    // Pointer and length are passed together, so the conversion does not depend on a terminating
    // null.
    return wxString::FromUTF8(ProductName.data(), ProductName.size());
}

} // namespace

// The recent files and gene menu members are constructed before the body runs, which is needed
// because the body asks both for their menus.
MainMenuBar::MainMenuBar(wxFrame& frame, PageHost& host)
    : frame(frame), host(host), recentFiles(frame, host), genes(frame, host)
{
    KeybindingRegistry::Instance();

    auto* fileMenu = new wxMenu;
    AppendItems(fileMenu, FileItemsBeforeRecent);
    fileMenu->AppendSubMenu(recentFiles.Menu(), "Recen&t Files");
    AppendItems(fileMenu, FileItemsAfterRecent);

    auto* editMenu = new wxMenu;
    AppendItems(editMenu, EditItems);

    auto* viewMenu = new wxMenu;
    AppendItems(viewMenu, ViewItems);
    auto* targetGameMenu = new wxMenu;
    // Radio items appended one after another form a single group, in which one is checked at a
    // time. A separator or a plain item between them would split the group.
    for (const MenuItemEntry& item : TargetGameItems)
        targetGameMenu->AppendRadioItem(item.id, item.label, item.help);
    viewMenu->AppendSubMenu(targetGameMenu, "Target &Game");

    auto* toolsMenu = new wxMenu;
    AppendItems(toolsMenu, ToolsItems);

    auto* liveMenu = new wxMenu;
    liveMenu->Append(IdLiveWorldMap, "&World Map...",
                     "Show a live map of the running world's eggs and creatures");

    auto* helpMenu = new wxMenu;
    // The help item is built on the spot rather than from a table, but it has a binding id and so
    // follows the key bindings like the table items.
    helpMenu->Append(wxID_HELP, ItemLabel({wxID_HELP, "Help &Contents", "", "help.contents"}),
                     "Show help contents");
    helpMenu->AppendSeparator();
    helpMenu->Append(wxID_ABOUT, "&About " + ProductText() + "...", "About this application");

    // ShowNameListItemsFor finds the File menu at position 0 and the Edit menu at position 1, so
    // these two must stay first and in this order.
    auto* bar = new wxMenuBar;
    bar->Append(fileMenu, "&File");
    bar->Append(editMenu, "&Edit");
    bar->Append(viewMenu, "&View");
    bar->Append(genes.Menu(), "&Genes");
    bar->Append(toolsMenu, "&Tools");
    bar->Append(liveMenu, "&Live");
    bar->Append(helpMenu, "&Help");
    // The bar has to be on the frame before ApplyKeybindings, which fetches it from there and
    // would relabel nothing without it. The frame owns the bar from here on.
    frame.SetMenuBar(bar);
    ApplyKeybindings();

    RouteHandlers(true);
}

// The bindings hold a pointer to this object, so they must go before it does; a menu event
// reaching the frame afterwards would otherwise call into a destroyed object.
MainMenuBar::~MainMenuBar()
{
    RouteHandlers(false);
}

// Binding and unbinding share one list because Unbind finds a handler only by the same event type,
// method, object and id it was bound with. A handler added to this list is thus released as well.
void MainMenuBar::RouteHandlers(bool bind)
{
    const auto route = [this, bind](const auto& type, auto method, int id)
    {
        if (bind)
            frame.Bind(type, method, this, id);
        else
            frame.Unbind(type, method, this, id);
    };
    route(wxEVT_MENU, &MainMenuBar::OnEditUndo, wxID_UNDO);
    route(wxEVT_MENU, &MainMenuBar::OnEditRedo, wxID_REDO);
    route(wxEVT_UPDATE_UI, &MainMenuBar::OnUpdateUndo, wxID_UNDO);
    route(wxEVT_UPDATE_UI, &MainMenuBar::OnUpdateRedo, wxID_REDO);
    // Highlight and close events matter whichever item or menu they come from, hence wxID_ANY here
    // instead of a single id.
    route(wxEVT_MENU_HIGHLIGHT, &MainMenuBar::OnMenuHighlight, wxID_ANY);
    route(wxEVT_MENU_CLOSE, &MainMenuBar::OnMenuClose, wxID_ANY);
    route(wxEVT_MENU, &MainMenuBar::OnHelpContents, wxID_HELP);
    route(wxEVT_MENU, &MainMenuBar::OnHelpAbout, wxID_ABOUT);
}

// Brings labels, help texts and accelerators in line with the registry's present state. It changes
// existing items in place, so it can run again whenever the bindings change, not just while the
// bar is being built.
void MainMenuBar::ApplyKeybindings()
{
    const KeybindingRegistry& registry = KeybindingRegistry::Instance();
    if (wxMenuBar* bar = frame.GetMenuBar())
    {
        for (const BindableItem& item : BindableItems)
        {
            const auto& commands = registry.GetCommands();
            const auto command =
                std::find_if(commands.begin(), commands.end(),
                             [&](const KeybindingCommand& c) { return c.id == item.bindingId; });
            // A binding the registry does not list, or one whose command id is -1, has no menu
            // item to look up.
            if (command == commands.end() || command->commandId == -1)
                continue;
            wxMenuItem* menuItem = bar->FindItem(command->commandId);
            if (!menuItem)
                continue;
            menuItem->SetItemLabel(wxString::FromUTF8(registry.GetMenuLabel(item.bindingId, item.label)));
            if (*item.help)
                menuItem->SetHelp(wxString::FromUTF8(item.help));
        }
    }

    // The new table replaces the frame's whole accelerator table, so shortcuts dropped from the
    // registry stop working and any shortcut meant to stay has to be among these entries.
    std::vector<wxAcceleratorEntry> entries = BuildWindowAccelerators(registry);
    frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// Collects one accelerator for each registry command that has both a command id and a key.
// GetAcceleratorEntry fills the entry and reports by its return value whether there is one to add.
std::vector<wxAcceleratorEntry> BuildWindowAccelerators(const KeybindingRegistry& registry)
{
    std::vector<wxAcceleratorEntry> entries;
    entries.reserve(registry.GetCommands().size() + 2);
    for (const KeybindingCommand& command : registry.GetCommands())
    {
        wxAcceleratorEntry entry;
        if (command.commandId != -1 && registry.GetAcceleratorEntry(command.id, entry))
            entries.push_back(entry);
    }
    // Ctrl+comma opens the options whatever the registry holds, so the list is never empty.
    entries.emplace_back(wxACCEL_CTRL, ',', IdToolsOptions);
    return entries;
}

// Fits the File and Edit menus to the page now shown. The name-list items of all pages are taken
// out before the one for this page goes in, so at most one is present and repeated calls for the
// same page add no duplicates. A page without a name list, such as the gene editor, just loses the
// previous item.
void MainMenuBar::ShowNameListItemsFor(PanelKind kind)
{
    wxMenuBar* bar = frame.GetMenuBar();
    if (!bar || bar->GetMenuCount() == 0)
        return;
    wxMenu* fileMenu = bar->GetMenu(0);
    for (int id : {IdFileSaveChemicals, IdFileSaveNeurology, IdFileSavePoses, IdFileSaveVariables})
    {
        if (fileMenu->FindChildItem(id))
            fileMenu->Destroy(id);
    }
    // With the table above, Save Genome As stands at position 6 (separators count), so the
    // name-list item goes in at 7 and pushes the separator after it to 8. If Save Genome As is not
    // found, the method ends here and the Edit menu is left alone too.
    std::size_t saveAsPosition = 0;
    if (!fileMenu->FindChildItem(IdFileSaveAs, &saveAsPosition))
        return;
    for (const NameListItem& entry : NameListItems)
    {
        if (entry.kind == kind)
        {
            fileMenu->Insert(saveAsPosition + 1, entry.item.id, wxString::FromUTF8(entry.item.label),
                             wxString::FromUTF8(entry.item.help));
        }
    }

    if (bar->GetMenuCount() < 2)
        return;
    wxMenu* editMenu = bar->GetMenu(1);
    // Walks the numeric id range, not the menu, so the result depends on how the command ids are
    // ordered: each id from IdEditCut to IdEditEditGene with an item in this menu is enabled on
    // the gene editor page and disabled on the others. Ids without an item are passed over.
    for (int id = IdEditCut; id <= IdEditEditGene; ++id)
    {
        if (wxMenuItem* item = editMenu->FindChildItem(id))
            item->Enable(kind == PanelKind::GeneEditor);
    }
}

// wxWidgets sends this event again and again, so the item follows the history without anyone
// having to announce a change. A document without a history counts as having nothing to undo.
void MainMenuBar::OnUpdateUndo(wxUpdateUIEvent& event)
{
    const KeybindingRegistry& registry = KeybindingRegistry::Instance();
    CommandHistory* commandHistory = host.GetDocument().history;
    const bool canUndo = commandHistory && commandHistory->CanUndo();
    event.Enable(canUndo);
    // The history's own label names the step to be undone; with none, the plain "&Undo" returns.
    // Both pass through the registry, so the text set here keeps to the binding that
    // ApplyKeybindings applied.
    event.SetText(wxString::FromUTF8(
        registry.GetMenuLabel("edit.undo", canUndo ? commandHistory->GetUndoLabel() : std::string("&Undo"))));
}

void MainMenuBar::OnUpdateRedo(wxUpdateUIEvent& event)
{
    const KeybindingRegistry& registry = KeybindingRegistry::Instance();
    CommandHistory* commandHistory = host.GetDocument().history;
    const bool canRedo = commandHistory && commandHistory->CanRedo();
    event.Enable(canRedo);
    event.SetText(wxString::FromUTF8(
        registry.GetMenuLabel("edit.redo", canRedo ? commandHistory->GetRedoLabel() : std::string("&Redo"))));
}

// Undo goes to one of two places: the focused text field if there is one, otherwise the document's
// history.
void MainMenuBar::OnEditUndo(wxCommandEvent&)
{
    // Typing in a text field is undone there, never in the genome, also where the field keeps no
    // undo of its own.
    if (auto* entry = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus()))
    {
        if (entry->CanUndo())
            entry->Undo();
        return;
    }
    // Accelerators fire for items the menu would show disabled.
    CommandHistory* commandHistory = host.GetDocument().history;
    if (commandHistory && commandHistory->CanUndo())
        commandHistory->Undo();
}

void MainMenuBar::OnEditRedo(wxCommandEvent&)
{
    // The same rule as for undo: a focused text field takes the command even when it has nothing
    // to redo, so the genome does not change while the user is typing.
    if (auto* entry = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus()))
    {
        if (entry->CanRedo())
            entry->Redo();
        return;
    }
    CommandHistory* commandHistory = host.GetDocument().history;
    if (commandHistory && commandHistory->CanRedo())
        commandHistory->Redo();
}

// Shows the highlighted item's help in the second status field (index 1) and puts the former text
// back when no item is highlighted.
void MainMenuBar::OnMenuHighlight(wxMenuEvent& event)
{
    wxStatusBar* statusBar = frame.GetStatusBar();
    if (event.GetMenuId() == wxID_NONE)
    {
        if (!savedStatusText.empty())
        {
            statusBar->SetStatusText(savedStatusText, 1);
            savedStatusText.clear();
        }
    }
    else
    {
        // Saved at the first highlight only. Moving from one item to the next finds
        // savedStatusText filled, so the first item's help text is not mistaken for the text to
        // restore.
        if (savedStatusText.empty())
            savedStatusText = statusBar->GetStatusText(1);
        // The id is looked up first because a highlight can come from a menu outside the bar, such
        // as a context menu, for which the bar has no help text.
        if (wxMenuBar* bar = frame.GetMenuBar(); bar && bar->FindItem(event.GetMenuId()))
            statusBar->SetStatusText(bar->GetHelpString(event.GetMenuId()), 1);
    }
    // Skipping the event lets other handlers of the same highlight run as well.
    event.Skip();
}

void MainMenuBar::OnMenuClose(wxMenuEvent& event)
{
    // The saved text is dropped, not restored: the closed menu's command may have made it out of
    // date, so the host is asked to update the status bar instead.
    savedStatusText.clear();
    host.UpdateStatusBar();
    event.Skip();
}

void MainMenuBar::OnHelpContents(wxCommandEvent&)
{
    PromptMessage message;
    message.parent = &frame;
    message.caption = "Help";
    message.text = ProductText() +
                   " edits the genomes of the Creatures games. Open a genome with File > Open Genome, "
                   "pick a page, and every change can be undone with Edit > Undo.";
    // Going through GetPrompt, as the about box does too, keeps both help commands free of direct
    // dialog calls.
    GetPrompt().ShowMessage(message);
}

void MainMenuBar::OnHelpAbout(wxCommandEvent&)
{
    wxAboutDialogInfo info;
    info.SetName(ProductText());
    info.SetVersion(wxString::FromUTF8(ProgramVersion.data(), ProgramVersion.size()));
    info.SetDescription("A genome editor for the Creatures games: open a creature's genome, read and edit "
                        "every gene, and save it back in the form the games read.");
    GetPrompt().ShowAboutBox(info, &frame);
}
