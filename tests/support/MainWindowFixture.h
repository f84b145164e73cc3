#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/timer.h>

#include "app/CorvessaApp.h"
#include "app/Preferences.h"
#include "support/GameVersions.h"
#include "support/ScriptedPrompt.h"
#include "support/StartedApp.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MainWindow.h"
#include "view/ContainerGenomeSource.h"

// What the window tests look at inside a window.
struct MainWindowTesting
{
    static bool IsAutoSavePending(const MainWindow& window) { return window.session.IsAutoSavePending(); }
    static std::size_t QueuedEventCount(const MainWindow& window)
    {
        return window.m_pendingEvents ? window.m_pendingEvents->GetCount() : 0;
    }
    static std::size_t QueuedPageCount(const MainWindow& window) { return window.pages->refreshQueue.size(); }
    static void TickRefreshTimer(MainWindow& window)
    {
        wxTimer timer;
        wxTimerEvent tick(timer);
        window.pages->OnRefreshTimer(tick);
    }
    // The window's refresh timer no longer fires by itself; the test ticks it.
    static void SilenceRefreshTimer(MainWindow& window)
    {
        struct SilentTimer final : wxTimer
        {
            void Notify() override {}
        };
        window.pages->refreshTimer = std::make_unique<SilentTimer>();
    }
    static wxMenu* GenesMenu(const MainWindow& window) { return window.menuBar->Genes().Menu(); }
    static wxMenu* RecentFilesMenu(const MainWindow& window) { return window.menuBar->RecentFiles().Menu(); }
    static void JoinAutoSave(MainWindow& window) { window.session.JoinAutoSave(); }
};

// A started application with one empty window, and genome files to open in it.
class MainWindowFixture : public testing::Test
{
protected:
    MainWindowFixture() : started({}), app(started.app)
    {
        window = app.GetMainWindows().front();
        app.GetPreferences()->recentFiles.clear();
        app.GetPreferences()->showMutationReportAfterLoad = false;
        // The drop-down style a test before this one chose is saved as the application ends; each
        // test starts with the default.
        app.GetPreferences()->comboBoxImplementation = 1;
    }

    ~MainWindowFixture() override { SetContainerGenomeSourceForTesting({}); }

    std::string Genome3(const std::string& name = "norn.gen", std::size_t genes = 1)
    {
        const std::string path = folder.File(name);
        WriteGenomeFile(path, C3(), genes);
        return path;
    }

    std::string Genome1(const std::string& name = "mum.gen")
    {
        const std::string path = folder.File(name);
        WriteGenomeFile(path, C1());
        return path;
    }

    void Open(const std::string& path)
    {
        window->OpenFile(wxString::FromUTF8(path), false, wxString());
        ASSERT_TRUE(WaitForLoad(*window));
    }

    static wxString TitleOf(const MainWindow& window, const char* name)
    {
        return wxString::Format("Brannock - [%d]%s", window.GetWindowNumber(), name);
    }

    TempFolder folder;
    ScriptedPrompt prompt;
    StartedApp started;
    CorvessaApp& app;
    MainWindow* window;
};
