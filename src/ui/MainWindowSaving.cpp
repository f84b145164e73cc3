#include <wx/app.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "app/CorvessaApp.h"
#include "app/Preferences.h"
#include "io/GenomeWriter.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/MainWindow.h"
#include "utils/BuildSettings.h"
#include "utils/Sha256.h"

bool MainWindow::ConfirmDiscardChanges(const wxString& question)
{
    if (!genome || !genome->IsModified())
        return true;
    PromptMessage message;
    message.parent = this;
    message.caption = wxString::FromUTF8(ProductName.data(), ProductName.size());
    message.text = question;
    message.icon = PromptIcon::Question;
    message.buttons = PromptButtons::YesNoCancel;
    switch (GetPrompt().ShowMessage(message))
    {
    case PromptAnswer::Yes:
    {
        wxCommandEvent event;
        OnSave(event);
        return !genome->IsModified();
    }
    case PromptAnswer::No:
        DeleteAutoSaveFiles();
        return true;
    default:
        return false;
    }
}

void MainWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(genome != nullptr);
}

void MainWindow::OnSave(wxCommandEvent&)
{
    if (!genome)
        return;
    // A genome from a container or a living creature is never written over its source as a
    // bare genome file.
    if (filePath.empty() || liveGenome || !containerPath.empty())
    {
        SaveAs();
        return;
    }
    SaveToFile(filePath);
}

void MainWindow::OnSaveAs(wxCommandEvent&)
{
    if (genome)
        SaveAs();
}

bool MainWindow::SaveAs()
{
    Preferences* preferences = ApplicationPreferences();
    FileChoice choice;
    choice.parent = this;
    choice.message = "Save Genome File";
    choice.save = true;
    choice.wildcard = "Genome files (*.gen)|*.gen";
    if (!filePath.empty())
    {
        choice.folder = wxFileName(filePath).GetPath();
        choice.fileName = wxFileName(filePath).GetName() + ".gen";
    }
    else if (preferences && !preferences->lastSaveFolder.empty())
    {
        choice.folder = wxString::FromUTF8(preferences->lastSaveFolder);
    }
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (chosen.empty())
        return false;
    if (preferences)
        preferences->lastSaveFolder = PathBytes(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
    if (!SaveToFile(chosen))
        return false;
    liveGenome = false;
    containerPath.clear();
    containerGenomeName.clear();
    UpdateTitle();
    UpdateStatusBar();
    return true;
}

bool MainWindow::SaveToFile(const wxString& path)
{
    GenomeWriter writer(genome->GetGameVersion());
    if (!writer.SaveToFile(PathBytes(path), *genome))
    {
        PromptMessage message;
        message.caption = "Error";
        message.text = "Failed to save genome file: " + FromEightBitText(writer.GetError());
        message.icon = PromptIcon::Error;
        GetPrompt().ShowMessage(message);
        return false;
    }
    DeleteAutoSaveFiles();
    genome->SetModified(false);
    filePath = path;
    RecordDiskState(path);
    if (Preferences* preferences = ApplicationPreferences())
    {
        preferences->AddRecentFile(PathBytes(path));
        preferences->Save();
        RefreshEveryWindowsRecentFiles();
    }
    UpdateTitle();
    UpdateStatusBar();
    return true;
}

void MainWindow::RecordDiskState(const wxString& path)
{
    watchedPath = path;
    watchedDigest = path.empty() ? std::string() : Sha256HexOfFile(PathBytes(path));
}

bool MainWindow::OfferRecovery(const wxString&)
{
    return false;
}

void MainWindow::OfferUntitledRecovery() {}

void MainWindow::RunAutoSave()
{
    autoSavePending = false;
}

void MainWindow::DeleteAutoSaveFiles()
{
    if (autoSaveThread.joinable())
        autoSaveThread.join();
}
