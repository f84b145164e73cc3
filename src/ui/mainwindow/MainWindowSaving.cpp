#include <wx/app.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/SettingsView.h"
#include "ui/mainwindow/LiveEggStatus.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/pages/BiochemistryPanel.h"
#include "ui/pages/CoverPanel.h"
#include "ui/pages/NeurologyPanel.h"
#include "ui/pages/VariablesPanel.h"
#include "utils/BuildSettings.h"
#include "view/FilePaths.h"

bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    return saver.ConfirmDiscardChanges(question);
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(session.Document().IsSaveAllowed());
}

void MainWindow::OnSave(wxCommandEvent&)
{
    saver.Save();
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    if (GetGenome())
        saver.SaveAs();
}

int MainWindow::GetSaveAsGame() const
{
    const Genome* genome = GetGenome();
    return coverPage                            ? coverPage->GetSelectedGame()
           : genome && genome->GetGameVersion() ? genome->GetGameVersion()->GetVersionNumber()
                                                : 0;
}

std::optional<DocumentSaverHost::OtherWindow> MainWindow::GetOtherWindowShowing(const wxString& path) const
{
    if (const MainWindow* other = OtherWindowShowing(path, wxString()))
        return OtherWindow{other->GetWindowNumber(), other->GetTitle()};
    return std::nullopt;
}

void MainWindow::FinishSave()
{
    RememberInRecentFiles();
    UpdateTitle();
    UpdateStatusBar();
}

void MainWindow::RememberInRecentFiles()
{
    SettingsView* preferences = GetSettings();
    if (!preferences)
        return;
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
    return !IsBeingDeleted() && preferences && preferences->autoRecoveryEnabled;
}

void MainWindow::RunAutoSave()
{
    autoSavePending = false;
    session.RunAutoSave(IsAutoSaveAllowed());
}

bool MainWindow::OfferRecovery(const wxString& path, const wxString& genomeName)
{
    std::optional<RecoveryOffer> offer = session.FindRecovery(PathBytes(path), PathBytes(genomeName));
    if (!offer || !AcceptRecovery(*offer))
        return false;
    if (!session.StartRecoveryLoad(std::move(*offer), PathBytes(path), PathBytes(genomeName)))
    {
        ShowMessageBox(nullptr, "Error", "Auto-save file could not be found.", PromptIcon::Error);
        AbandonLoad();
    }
    return true;
}

void MainWindow::OfferUntitledRecovery()
{
    std::optional<RecoveryOffer> offer = session.FindUntitledRecovery();
    if (offer && AcceptRecovery(*offer))
        session.StartUntitledRecoveryLoad(std::move(*offer));
}

bool MainWindow::AcceptRecovery(const RecoveryOffer& offer)
{
    PromptMessage question;
    question.caption = "Recover Unsaved Work?";
    question.text = wxString::FromUTF8(offer.question);
    question.icon = PromptIcon::Question;
    question.buttons = PromptButtons::YesNo;
    if (GetPrompt().ShowMessage(question) == PromptAnswer::Yes)
        return true;
    GenomeSession::DeclineRecovery(offer);
    return false;
}

void MainWindow::ReplaceRecoveredSet()
{
    const bool allowed = IsAutoSaveAllowed();
    autoSavePending = false;
    if (!session.ReplaceRecoveredSet(allowed))
        TriggerAutoSave();
}
