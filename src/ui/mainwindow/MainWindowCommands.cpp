#include <wx/filename.h>
#include <wx/notebook.h>

#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "io/GenomeNotesFiles.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "ui/DialogCacheManager.h"
#include "ui/SettingsView.h"
#include "ui/controls/ChromosomeMapDialog.h"
#include "ui/crossover/CrossoverWindow.h"
#include "ui/dialogs/BrainDialogManager.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "ui/mainwindow/GenomePages.h"
#include "ui/mainwindow/MainWindow.h"
#include "undo/CommandHistory.h"

void MainWindow::InstallNewGenome(std::unique_ptr<Genome> created)
{
    session.DeleteAutoSaveFiles();
    CloseToolWindows();
    ResetDeferredRefresh();
    session.History()->Clear();
    session.Document().BecomeUntitled();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
    session.Document().InstallGenome(std::move(created), GenomeArrival::Created);
    Genome* genome = GetGenome();
    if (SettingsView* preferences = GetSettings())
        RememberCaptionSettings(*preferences);
    brainDialogManager->SetGenome(genome);
    geneDialogManager->SetGenome(genome);
    if (chromosomeMapDialog)
        chromosomeMapDialog->SetGenome(genome);
    if (crossoverWindow)
        crossoverWindow->SetGenome(genome);
    session.RecordDiskState();
    UpdateTitle();
    UpdateStatusBar();
    RebuildDialogCache();
    ApplyPanelLayout();
    SetGenomeOnPanels();
}

bool MainWindow::CanRevert() const
{
    return session.Document().CanRevert(wxFileName::FileExists(GetFilePath()));
}

CaptionReload MainWindow::DecideCaptionReload(const SettingsView& settings) const
{
    return session.Document().DecideCaptionReload(
        settings.useDefaultCaptionFilesOnly != useDefaultCaptionFilesOnly ||
        settings.useDefaultCaptionsAsFallback != useDefaultCaptionsAsFallback);
}

void MainWindow::RememberCaptionSettings(const SettingsView& settings)
{
    useDefaultCaptionFilesOnly = settings.useDefaultCaptionFilesOnly;
    useDefaultCaptionsAsFallback = settings.useDefaultCaptionsAsFallback;
}

bool MainWindow::OffersSavedGenome() const
{
    return session.Document().OffersSavedGenome(wxFileName::FileExists(GetFilePath()));
}

bool MainWindow::ReadSavedGenome(Genome& saved, wxString& error) const
{
    GenomeReader reader;
    if (IsMultiGenomeContainer(GetContainerPath()))
    {
        ByteVector bytes;
        if (!session.ReadContainerGenomeBytes(bytes))
        {
            error = "Could not read the genome from " + wxFileName(GetContainerPath()).GetFullName() + ".";
            return false;
        }
        if (reader.LoadFromBytes(std::move(bytes), saved))
            return true;
    }
    else if (LoadGenomeFile(reader, session.Document().GetFilePath(), saved))
    {
        return true;
    }
    error = FromEightBitText(reader.GetError());
    return false;
}

void MainWindow::LoadCaptionsInto(Genome& target) const
{
    if (HasEndingIgnoringCase(GetContainerPath(), ".agents") &&
        LoadCaptionDataFromContainer(session.Document().GetContainerPath(),
                                     session.Document().GetContainerGenomeName(), target))
        return;
    LoadGenomeNotesFile(target, GetEggParentCaptionPath(session.Document().GetFilePath(),
                                                        session.Document().GetContainerGenomeName()));
}

wxWindow* MainWindow::GetShownPage() const
{
    const int selection = notebook->GetSelection();
    return selection == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selection));
}

void MainWindow::ShowGeneEditorPage()
{
    pages->ShowPage(PanelKind::GeneEditor);
}

void MainWindow::CrossoverWindowClosed(CrossoverWindow* window)
{
    if (crossoverWindow == window)
        crossoverWindow = nullptr;
}

void MainWindow::InvalidateNameCaches()
{
    if (dialogCacheManager)
        dialogCacheManager->InvalidateNameCaches();
}

void MainWindow::RebuildDialogCaches()
{
    if (dialogCacheManager && GetGenome())
        dialogCacheManager->RebuildGenomeCaches();
}
