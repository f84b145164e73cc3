/*
 * Passes menu updates to menuBar and keeps the recent files alike in all main windows. The list
 * itself lives in the shared preferences; each window only redraws it on its cover page and in its
 * menu.
 */
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainMenuBar.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/CoverPanel.h"

void MainWindow::ApplyKeybindings()
{
    menuBar->ApplyKeybindings();
}

void MainWindow::UpdateNameListMenuItems(int pageIndex)
{
    menuBar->ShowNameListItemsFor(pages->KindOfPageIndex(pageIndex));
}

void MainWindow::RefreshRecentFilesMenu()
{
    if (pages->Cover())
        pages->Cover()->PopulateRecentFiles();
    menuBar->RecentFiles().Refresh();
}

void MainWindow::ClearRecentFiles()
{
    ApplicationServices* app = Application();
    if (!app || !app->GetPreferences())
        return;
    // The list is emptied and saved before the refresh, so the windows redraw from the new state.
    app->GetPreferences()->recentFiles.clear();
    app->SavePreferences();
    RefreshEveryWindowsRecentFiles();
}

void RefreshEveryWindowsRecentFiles()
{
    ApplicationServices* app = Application();
    // Without an application there are no windows to reach.
    if (!app)
        return;
    // A window may close while it refreshes, so walk a copy.
    const std::vector<MainWindow*> windows = app->GetMainWindows();
    for (MainWindow* window : windows)
        window->RefreshRecentFilesMenu();
}

void MainWindow::RebuildGenesMenu()
{
    menuBar->Genes().Rebuild();
}
