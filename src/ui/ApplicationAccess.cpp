#include "ui/ApplicationAccess.h"

#include <vector>

#include <wx/toplevel.h>

#include "app/CorvessaApp.h"
#include "app/Preferences.h"
#include "ui/MainWindow.h"

CorvessaApp* Application()
{
    return dynamic_cast<CorvessaApp*>(wxTheApp);
}

Preferences* ApplicationPreferences()
{
    CorvessaApp* app = Application();
    return app ? app->GetPreferences() : nullptr;
}

MainWindow* ContainingMainWindow(wxWindow* window)
{
    return window ? dynamic_cast<MainWindow*>(wxGetTopLevelParent(window)) : nullptr;
}

void RefreshEveryWindowsRecentFiles()
{
    CorvessaApp* app = Application();
    if (!app)
        return;
    // A window may close while it refreshes, so walk a copy.
    const std::vector<MainWindow*> windows = app->GetMainWindows();
    for (MainWindow* window : windows)
        window->RefreshRecentFilesMenu();
}

void ClearRecentFiles()
{
    CorvessaApp* app = Application();
    if (!app || !app->GetPreferences())
        return;
    app->GetPreferences()->recentFiles.clear();
    app->SavePreferences();
    RefreshEveryWindowsRecentFiles();
}

std::string PathBytes(const wxString& path)
{
    return std::string(path.utf8_str());
}
