#pragma once

class PageHost;
class wxCommandEvent;
class wxFrame;
class wxMenu;

// The File menu's Recent Files submenu: the settings' recent files that still exist, and Clear.
class RecentFilesMenu final
{
public:
    // The submenu goes into the File menu, which owns it; its commands reach the frame.
    RecentFilesMenu(wxFrame& frame, PageHost& host);
    // Unbinds from the frame, which outlives the menu's owner.
    ~RecentFilesMenu();
    RecentFilesMenu(const RecentFilesMenu&) = delete;
    RecentFilesMenu& operator=(const RecentFilesMenu&) = delete;

    wxMenu* Menu() const { return menu; }
    // Lists the settings' recent files again.
    void Refresh();

private:
    void OnOpenRecent(wxCommandEvent& event);
    void OnClearRecent(wxCommandEvent& event);

    wxFrame& frame;
    PageHost& host;
    wxMenu* menu;
};
