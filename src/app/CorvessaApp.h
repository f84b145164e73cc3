#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

#include "app/Preferences.h"
#include "ui/ApplicationServices.h"
#include "ui/ModalDialogRepaintHook.h"

class MainWindow;

// The application object: brings the process-wide services up in a fixed order, opens the first
// window, keeps the list of main windows and hands out their numbers, and takes everything down
// again. The windows reach it as their ApplicationServices and cope with null.
class CorvessaApp : public wxApp, public ApplicationServices
{
public:
    CorvessaApp();
    ~CorvessaApp() override;

    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    MainWindow* OpenWindow(const wxString& path, bool liveGenome) override;
    Preferences* GetPreferences() const override { return preferences.get(); }
    bool SavePreferences() override;
    const std::vector<MainWindow*>& GetMainWindows() const override { return mainWindows; }
    void RemoveMainWindow(MainWindow* window) override;
    wxWeakRef<wxWindow>& GetLibraryWindow() override { return libraryWindow; }
    // Announces the newest crash report once, at the first start after it was written.
    void ShowCrashReportNotice();

    // The genome files of the command line; empty when not given.
    const wxString& GetFirstFile() const { return firstFile; }
    const wxString& GetSecondFile() const { return secondFile; }

private:
    void OnEndSession(wxCloseEvent& event);
    // Tells the user at start-up that the settings file was damaged and how it is mended.
    void ShowSettingsDamageNotice(const std::string& notice);

    std::vector<MainWindow*> mainWindows; // not owned; each window removes itself
    std::unique_ptr<Preferences> preferences;
    wxWeakRef<wxWindow> libraryWindow;
    wxString firstFile;
    wxString secondFile;
    int nextWindowNumber = 1;
    ModalDialogRepaintHook modalDialogHook;
};

wxDECLARE_APP(CorvessaApp);

// What runs once the processor check has passed: the toolkit's entry with the release settings.
int ApplicationMain(int argc, char** argv);
// True, with the usage text, when the command line asks for help ("-h", "--help").
bool FindUsageRequest(int argc, char** argv, std::string& usage);
