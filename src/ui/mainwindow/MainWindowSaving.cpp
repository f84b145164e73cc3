/*
 * Passes save, discard and auto-save requests to the session, adding the facts the session is told
 * by its caller: whether captions are written and whether auto-save is allowed. Both are read from
 * the settings at each call, so a changed preference counts from the next request. Once a save has
 * finished, Recent Files is brought up to date first, and an auto-save is triggered if the
 * document still counts as modified.
 */
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/MainWindow.h"

bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    return session.ConfirmDiscard(PathBytes(question), WritesCaptions());
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(session.Document().IsSaveAllowed());
}

void MainWindow::OnSave(wxCommandEvent&)
{
    session.Save(WritesCaptions());
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    if (GetGenome())
        session.SaveAs(WritesCaptions());
}

bool MainWindow::WritesCaptions() const
{
    const SettingsView* preferences = GetSettings();
    // Without settings the answer is true; only useDefaultCaptionFilesOnly being set turns caption
    // writing off.
    return !(preferences && preferences->useDefaultCaptionFilesOnly);
}

void MainWindow::OnDocumentStateChanged()
{
    UpdateTitle();
    UpdateStatusBar();
}

void MainWindow::OnSaveFinished()
{
    RememberInRecentFiles();
    // Captions the save could not write are still unsaved: their recovery copy follows the file.
    if (session.Document().IsModified())
        TriggerAutoSave();
}

void MainWindow::RememberInRecentFiles()
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
    // A path that does not belong goes to KeepOutOfRecentFiles with the stored list; if that
    // returns false, the settings are not saved and the other windows' menus are not refreshed.
    if (session.Document().BelongsInRecentFiles())
        preferences->AddRecentFile(session.Document().GetShownPath());
    else if (!session.Document().KeepOutOfRecentFiles(preferences->recentFiles))
        return;
    preferences->Save();
    RefreshEveryWindowsRecentFiles();
}

void MainWindow::SetLiveMoniker(const std::string& moniker, int game)
{
    session.SetLiveMoniker(moniker, game);
}

void MainWindow::MarkLiveGenome()
{
    // A plain open may have put the file in Recent Files, which would reopen it writable.
    if (session.MarkLiveGenome())
        RememberInRecentFiles();
}

bool MainWindow::IsAutoSaveAllowed() const
{
    const SettingsView* preferences = GetSettings();
    // Missing settings mean no auto-save, the opposite of the default in WritesCaptions. A window
    // being deleted is refused too.
    return !IsBeingDeleted() && preferences && preferences->autoRecoveryEnabled;
}

void MainWindow::RunAutoSave()
{
    autoSavePending = false;
    session.RunAutoSave(IsAutoSaveAllowed());
}

void MainWindow::ReplaceRecoveredSet()
{
    const bool allowed = IsAutoSaveAllowed();
    autoSavePending = false;
    // When the session reports that the set was not replaced, an ordinary auto-save is triggered
    // instead. The pending flag is cleared before this, so it cannot wipe out that new request.
    if (!session.ReplaceRecoveredSet(allowed))
        TriggerAutoSave();
}
