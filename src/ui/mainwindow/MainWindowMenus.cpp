#include <filesystem>

#include <wx/aboutdlg.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textentry.h>

#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/KeybindingRegistry.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/GeneEditorPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "undo/CommandHistory.h"
#include "utils/BuildSettings.h"

namespace
{

// A menu item; a key-binding id makes its label follow the user's key bindings.
struct MenuItemEntry
{
    int id; // wxID_SEPARATOR for a separator
    const char* label;
    const char* help;
    const char* bindingId;
};

constexpr MenuItemEntry Separator{wxID_SEPARATOR, "", "", nullptr};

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

wxString ItemLabel(const MenuItemEntry& item)
{
    if (!item.bindingId)
        return wxString::FromUTF8(item.label);
    return wxString::FromUTF8(KeybindingRegistry::Instance().GetMenuLabel(item.bindingId, item.label));
}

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
    return wxString::FromUTF8(ProductName.data(), ProductName.size());
}

} // namespace

void MainWindow::CreateMenuBar()
{
    KeybindingRegistry::Instance();

    auto* fileMenu = new wxMenu;
    AppendItems(fileMenu, FileItemsBeforeRecent);
    auto* recentMenu = new wxMenu;
    RefreshRecentFilesSubmenu(recentMenu);
    fileMenu->AppendSubMenu(recentMenu, "Recen&t Files");
    AppendItems(fileMenu, FileItemsAfterRecent);

    auto* editMenu = new wxMenu;
    AppendItems(editMenu, EditItems);

    auto* viewMenu = new wxMenu;
    AppendItems(viewMenu, ViewItems);
    auto* targetGameMenu = new wxMenu;
    for (const MenuItemEntry& item : TargetGameItems)
        targetGameMenu->AppendRadioItem(item.id, item.label, item.help);
    viewMenu->AppendSubMenu(targetGameMenu, "Target &Game");

    genesMenu = new wxMenu;
    genesMenu->Append(IdGenesCloseAll, "Close All Gene Windows", "Close all open gene edit dialogs");
    genesMenu->AppendSeparator();

    auto* toolsMenu = new wxMenu;
    AppendItems(toolsMenu, ToolsItems);

    auto* liveMenu = new wxMenu;
    liveMenu->Append(IdLiveWorldMap, "&World Map...",
                     "Show a live map of the running world's eggs and creatures");

    auto* helpMenu = new wxMenu;
    helpMenu->Append(wxID_HELP, ItemLabel({wxID_HELP, "Help &Contents", "", "help.contents"}),
                     "Show help contents");
    helpMenu->AppendSeparator();
    helpMenu->Append(wxID_ABOUT, "&About " + ProductText() + "...", "About this application");

    auto* bar = new wxMenuBar;
    bar->Append(fileMenu, "&File");
    bar->Append(editMenu, "&Edit");
    bar->Append(viewMenu, "&View");
    bar->Append(genesMenu, "&Genes");
    bar->Append(toolsMenu, "&Tools");
    bar->Append(liveMenu, "&Live");
    bar->Append(helpMenu, "&Help");
    SetMenuBar(bar);
    ApplyKeybindings();
}

void MainWindow::ApplyKeybindings()
{
    const KeybindingRegistry& registry = KeybindingRegistry::Instance();
    if (wxMenuBar* bar = GetMenuBar())
    {
        for (const BindableItem& item : BindableItems)
        {
            const auto& commands = registry.GetCommands();
            const auto command =
                std::find_if(commands.begin(), commands.end(),
                             [&](const KeybindingCommand& c) { return c.id == item.bindingId; });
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

    std::vector<wxAcceleratorEntry> entries = BuildWindowAccelerators(registry);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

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
    entries.emplace_back(wxACCEL_CTRL, ',', IdToolsOptions);
    return entries;
}

void MainWindow::UpdateNameListMenuItems(int pageIndex)
{
    ShowNameListItemsFor(pages->KindOfPageIndex(pageIndex));
}

void MainWindow::ShowNameListItemsFor(PanelKind kind)
{
    wxMenuBar* bar = GetMenuBar();
    if (!bar || bar->GetMenuCount() == 0)
        return;
    wxMenu* fileMenu = bar->GetMenu(0);
    for (int id : {IdFileSaveChemicals, IdFileSaveNeurology, IdFileSavePoses, IdFileSaveVariables})
    {
        if (fileMenu->FindChildItem(id))
            fileMenu->Destroy(id);
    }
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
    for (int id = IdEditCut; id <= IdEditEditGene; ++id)
    {
        if (wxMenuItem* item = editMenu->FindChildItem(id))
            item->Enable(kind == PanelKind::GeneEditor);
    }
}

void MainWindow::OnUpdateUndo(wxUpdateUIEvent& event)
{
    const KeybindingRegistry& registry = KeybindingRegistry::Instance();
    const bool canUndo = commandHistory && commandHistory->CanUndo();
    event.Enable(canUndo);
    event.SetText(wxString::FromUTF8(
        registry.GetMenuLabel("edit.undo", canUndo ? commandHistory->GetUndoLabel() : std::string("&Undo"))));
}

void MainWindow::OnUpdateRedo(wxUpdateUIEvent& event)
{
    const KeybindingRegistry& registry = KeybindingRegistry::Instance();
    const bool canRedo = commandHistory && commandHistory->CanRedo();
    event.Enable(canRedo);
    event.SetText(wxString::FromUTF8(
        registry.GetMenuLabel("edit.redo", canRedo ? commandHistory->GetRedoLabel() : std::string("&Redo"))));
}

void MainWindow::OnEditUndo(wxCommandEvent&)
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
    if (commandHistory && commandHistory->CanUndo())
        commandHistory->Undo();
}

void MainWindow::OnEditRedo(wxCommandEvent&)
{
    if (auto* entry = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus()))
    {
        if (entry->CanRedo())
            entry->Redo();
        return;
    }
    if (commandHistory && commandHistory->CanRedo())
        commandHistory->Redo();
}

void MainWindow::RefreshRecentFilesSubmenu(wxMenu* menu)
{
    if (!menu)
        return;
    while (menu->GetMenuItemCount() > 0)
        menu->Destroy(menu->FindItemByPosition(0));
    SettingsView* preferences = GetSettings();
    if (!preferences || preferences->recentFiles.empty())
    {
        menu->Append(wxID_ANY, "(No recent files)", "No recent files available")->Enable(false);
        return;
    }
    const std::vector<RecentFileItem> items =
        BuildRecentFileItems(preferences->recentFiles,
                             [](const std::string& path)
                             {
                                 std::error_code error;
                                 return std::filesystem::is_regular_file(path, error);
                             });
    for (const RecentFileItem& item : items)
        menu->Append(item.id, item.label, item.help);
    // Even when every file shown is gone, the list can still be cleared.
    if (!items.empty())
        menu->AppendSeparator();
    menu->Append(IdFileClearRecent, "&Clear Recent Files", "Clear the recent files list");
}

wxMenu* MainWindow::FindRecentFilesSubmenu() const
{
    wxMenuBar* bar = GetMenuBar();
    if (!bar || bar->GetMenuCount() == 0)
        return nullptr;
    const wxMenuItemList& items = bar->GetMenu(0)->GetMenuItems();
    for (wxMenuItem* item : items)
    {
        if (item->GetSubMenu() && item->GetItemLabelText().Contains("Recent"))
            return item->GetSubMenu();
    }
    return nullptr;
}

void MainWindow::RefreshRecentFilesMenu()
{
    if (pages->Cover())
        pages->Cover()->PopulateRecentFiles();
    RefreshRecentFilesSubmenu(FindRecentFilesSubmenu());
}

void MainWindow::OnFileOpenRecent(wxCommandEvent& event)
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
    const std::vector<std::string> recent = preferences->recentFiles;
    const int position = event.GetId() - IdFileRecentFirst;
    if (position < 0 || static_cast<std::size_t>(position) >= recent.size())
        return;
    const wxString path = wxString::FromUTF8(recent[static_cast<std::size_t>(position)]);
    std::error_code error;
    if (std::filesystem::is_regular_file(recent[static_cast<std::size_t>(position)], error))
    {
        OpenFile(path, false, wxString());
        return;
    }
    PromptMessage message;
    message.caption = "File Not Found";
    message.text = "File no longer exists: " + path;
    message.icon = PromptIcon::Error;
    GetPrompt().ShowMessage(message);
}

void MainWindow::OnFileClearRecent(wxCommandEvent&)
{
    ClearRecentFiles();
}

void MainWindow::ClearRecentFiles()
{
    ApplicationServices* app = Application();
    if (!app || !app->GetPreferences())
        return;
    app->GetPreferences()->recentFiles.clear();
    app->SavePreferences();
    RefreshEveryWindowsRecentFiles();
}

void RefreshEveryWindowsRecentFiles()
{
    ApplicationServices* app = Application();
    if (!app)
        return;
    // A window may close while it refreshes, so walk a copy.
    const std::vector<MainWindow*> windows = app->GetMainWindows();
    for (MainWindow* window : windows)
        window->RefreshRecentFilesMenu();
}

void MainWindow::RebuildGenesMenu()
{
    if (!genesMenu)
        return;
    std::vector<GenesMenuEntry> entries;
    if (geneDialogManager)
    {
        for (const GeneDialogManager::OpenDialog& open : geneDialogManager->GetOpenDialogs())
        {
            if (!open.gene || !open.dialog)
                continue;
            bool ownDialog = false;
            for (wxWindow* parent = open.dialog->GetParent(); parent; parent = parent->GetParent())
            {
                if (parent == this)
                {
                    ownDialog = true;
                    break;
                }
            }
            if (!ownDialog)
                continue;
            const int position = GetGenome() ? GetGenome()->FindGeneIndex(open.gene) : -1;
            const wxString name =
                pages->GeneEditor() ? pages->GeneEditor()->GetGeneDisplayName(open.gene) : wxString("Gene");
            const wxString label = position < 0 ? wxString::Format("[New] %s", name)
                                                : wxString::Format("(#%d) %s", position, name);
            entries.push_back({label, open.geneKey});
        }
    }
    if (entries == genesMenuEntries)
        return;
    while (genesMenu->GetMenuItemCount() >= 3)
    {
        wxMenuItem* item = genesMenu->FindItemByPosition(2);
        Unbind(wxEVT_MENU, &MainWindow::OnGenesMenuItem, this, item->GetId());
        genesMenu->Destroy(item);
    }
    genesMenuIds.clear();
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        const int id = IdGenesFirstEntry + static_cast<int>(index);
        genesMenu->Append(id, entries[index].label, wxString());
        genesMenuIds[id] = entries[index].geneKey;
        Bind(wxEVT_MENU, &MainWindow::OnGenesMenuItem, this, id);
    }
    genesMenuEntries = std::move(entries);
}

void MainWindow::OnGenesMenuItem(wxCommandEvent& event)
{
    const auto it = genesMenuIds.find(event.GetId());
    if (it == genesMenuIds.end() || !geneDialogManager)
        return;
    wxWindow* dialog = geneDialogManager->FindDialog(it->second);
    if (!dialog)
        return;
    if (!IsLiveTopLevelWindow(dialog))
    {
        geneDialogManager->UnregisterGene(it->second);
        return;
    }
    dialog->Raise();
    dialog->SetFocus();
}

void MainWindow::OnGenesCloseAll(wxCommandEvent&)
{
    if (geneDialogManager)
        geneDialogManager->CloseAll();
    RebuildGenesMenu();
}

void MainWindow::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive())
        RebuildGenesMenu();
    event.Skip();
}

void MainWindow::OnHelpContents(wxCommandEvent&)
{
    PromptMessage message;
    message.parent = this;
    message.caption = "Help";
    message.text = ProductText() +
                   " edits the genomes of the Creatures games. Open a genome with File > Open Genome, "
                   "pick a page, and every change can be undone with Edit > Undo.";
    GetPrompt().ShowMessage(message);
}

void MainWindow::OnHelpAbout(wxCommandEvent&)
{
    wxAboutDialogInfo info;
    info.SetName(ProductText());
    info.SetVersion(wxString::FromUTF8(ProgramVersion.data(), ProgramVersion.size()));
    info.SetDescription("A genome editor for the Creatures games: open a creature's genome, read and edit "
                        "every gene, and save it back in the form the games read.");
    GetPrompt().ShowAboutBox(info, this);
}
