#pragma once

#include <vector>

#include <wx/accel.h>
#include <wx/string.h>

#include "ui/mainwindow/GenesMenu.h"
#include "ui/mainwindow/RecentFilesMenu.h"

class KeybindingRegistry;
class PageHost;
class wxCommandEvent;
class wxFrame;
class wxMenuEvent;
class wxUpdateUIEvent;
enum class PanelKind : int;

// The menu bar of a genome window, built from its tables, with the labels and accelerators of the
// user's key bindings. It keeps the menus that change with the window's state (the name-list
// items of the page shown, Undo and Redo, Recent Files, Genes) and shows the help of the item
// under the pointer in the status bar.
class MainMenuBar final
{
public:
    // Builds the bar and sets it on the frame; the frame owns the menus.
    MainMenuBar(wxFrame& frame, PageHost& host);
    // Unbinds from the frame, which outlives the bar's owner.
    ~MainMenuBar();
    MainMenuBar(const MainMenuBar&) = delete;
    MainMenuBar& operator=(const MainMenuBar&) = delete;

    RecentFilesMenu& RecentFiles() { return recentFiles; }
    GenesMenu& Genes() { return genes; }
    // Relabels the bindable items and sets the frame's accelerators after the key bindings changed.
    void ApplyKeybindings();
    // Makes the File and Edit menus fit a page of that kind.
    void ShowNameListItemsFor(PanelKind kind);

private:
    // Binds the bar's handlers on the frame, or unbinds them.
    void RouteHandlers(bool bind);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnEditUndo(wxCommandEvent& event);
    void OnEditRedo(wxCommandEvent& event);
    void OnMenuHighlight(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnHelpAbout(wxCommandEvent& event);

    wxFrame& frame;
    PageHost& host;
    RecentFilesMenu recentFiles;
    GenesMenu genes;
    // The status text the help of a highlighted item covers until the menu closes.
    wxString savedStatusText;
};

// The window's accelerator table: every bound registry command, and Ctrl+',' for the options.
std::vector<wxAcceleratorEntry> BuildWindowAccelerators(const KeybindingRegistry& registry);
