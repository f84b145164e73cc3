#pragma once

#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

class MainWindow;
class SettingsView;

// What the genome windows ask of the application that makes them: their settings, the list of
// open windows and a new window. The application object implements it; the windows find it with
// Application() and never see the application class.
class ApplicationServices
{
public:
    virtual ~ApplicationServices() = default;

    // The window already showing that file, raised, or a new shown one. Containers that hold
    // several genomes (".agents", ".egg") always get a new window.
    virtual MainWindow* OpenWindow(const wxString& path, bool liveGenome) = 0;
    // Null while the application is being built or taken down.
    virtual SettingsView* GetPreferences() const = 0;
    // Saves the settings; a failure is shown to the user, with its cause.
    virtual bool SavePreferences() = 0;
    virtual const std::vector<MainWindow*>& GetMainWindows() const = 0;
    virtual void RemoveMainWindow(MainWindow* window) = 0;
    // The one gene library window; empty until it is first opened and once it is destroyed.
    virtual wxWeakRef<wxWindow>& GetLibraryWindow() = 0;
};
