/*
 * Fills and answers the Recent Files submenu from the host's settings. Refresh rebuilds the items
 * from scratch, so it has to run again whenever the stored list changes. A chosen item comes back
 * as a menu event on the frame, and its id alone says which stored file is meant, so the ids and
 * the order of the settings' list have to agree.
 */
#include "ui/mainwindow/RecentFilesMenu.h"

#include <filesystem>

#include <wx/frame.h>
#include <wx/menu.h>

#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/MenuCommandIds.h"

RecentFilesMenu::RecentFilesMenu(wxFrame& frame, PageHost& host) : frame(frame), host(host), menu(new wxMenu)
{
    Refresh();
    frame.Bind(wxEVT_MENU, &RecentFilesMenu::OnClearRecent, this, IdFileClearRecent);
    frame.Bind(wxEVT_MENU, &RecentFilesMenu::OnOpenRecent, this, IdFileRecentFirst, IdFileRecentLast);
}

// Each Unbind repeats the arguments of its Bind, since wx finds a binding by comparing them. The
// menu itself is not deleted here because the File menu owns it.
RecentFilesMenu::~RecentFilesMenu()
{
    frame.Unbind(wxEVT_MENU, &RecentFilesMenu::OnClearRecent, this, IdFileClearRecent);
    frame.Unbind(wxEVT_MENU, &RecentFilesMenu::OnOpenRecent, this, IdFileRecentFirst, IdFileRecentLast);
}

void RecentFilesMenu::Refresh()
{
    // Items move up as the first one goes, so position 0 is the right one until the count reaches
    // zero.
    while (menu->GetMenuItemCount() > 0)
        menu->Destroy(menu->FindItemByPosition(0));
    SettingsView* preferences = host.GetSettings();
    if (!preferences || preferences->recentFiles.empty())
    {
        menu->Append(wxID_ANY, "(No recent files)", "No recent files available")->Enable(false);
        return;
    }
    const std::vector<RecentFileItem> items =
        BuildRecentFileItems(preferences->recentFiles,
                             [](const std::string& path)
                             {
                                 // With an error code the check does not throw: a path that can't
                                 // be examined counts as not being a regular file.
                                 std::error_code error;
                                 return std::filesystem::is_regular_file(path, error);
                             });
    // None of the first files is left: nothing to open, so nothing is offered.
    if (items.empty())
        return;
    for (const RecentFileItem& item : items)
        menu->Append(item.id, item.label, item.help);
    menu->AppendSeparator();
    menu->Append(IdFileClearRecent, "&Clear Recent Files", "Clear the recent files list");
}

void RecentFilesMenu::OnClearRecent(wxCommandEvent&)
{
    ClearEveryWindowsRecentFiles();
}

void RecentFilesMenu::OnOpenRecent(wxCommandEvent& event)
{
    SettingsView* preferences = host.GetSettings();
    if (!preferences)
        return;
    // A copy, so the path used below does not depend on what happens to the settings' list
    // meanwhile.
    const std::vector<std::string> recent = preferences->recentFiles;
    // The id's distance from the first recent id is the index: the first id plus 2 means the third
    // file, and is ignored when the list now holds only two.
    const int position = event.GetId() - IdFileRecentFirst;
    if (position < 0 || static_cast<std::size_t>(position) >= recent.size())
        return;
    const wxString path = wxString::FromUTF8(recent[static_cast<std::size_t>(position)]);
    std::error_code error;
    if (std::filesystem::is_regular_file(recent[static_cast<std::size_t>(position)], error))
    {
        host.OpenFile(path, false, wxString());
        return;
    }
    PromptMessage message;
    message.caption = "File Not Found";
    message.text = "File no longer exists: " + path;
    message.icon = PromptIcon::Error;
    GetPrompt().ShowMessage(message);
}
