#pragma once

#include <string>

#include <wx/string.h>

class CorvessaApp;
class MainWindow;
class Preferences;
class wxWindow;

// What the windows reach of the application object; each is null while the application object
// is not a CorvessaApp or has no settings (being built or taken down).
CorvessaApp* Application();
Preferences* ApplicationPreferences();
// The genome window that holds the window; null when its top-level window is another.
MainWindow* ContainingMainWindow(wxWindow* window);
// Rebuilds the Recent Files submenu of every open genome window after the list changed.
void RefreshEveryWindowsRecentFiles();
// Empties the recent-file list, saves the settings (saying so when they cannot be written) and
// rebuilds every window's submenu.
void ClearRecentFiles();

// A path for the core's readers and writers: file names on Linux are bytes, held as UTF-8.
std::string PathBytes(const wxString& path);
