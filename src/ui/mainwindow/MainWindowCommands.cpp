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
    DeleteAutoSaveFiles();
    CloseToolWindows();
    ResetDeferredRefresh();
    commandHistory->Clear();
    document.BecomeUntitled();
    if (crossoverWindow)
        crossoverWindow->SetGenome(nullptr);
    document.InstallGenome(std::move(created), GenomeArrival::Created);
    Genome* genome = GetGenome();
    if (SettingsView* preferences = GetSettings())
        RememberCaptionSettings(*preferences);
    brainDialogManager->SetGenome(genome);
    geneDialogManager->SetGenome(genome);
    if (chromosomeMapDialog)
        chromosomeMapDialog->SetGenome(genome);
    if (crossoverWindow)
        crossoverWindow->SetGenome(genome);
    RecordDiskState();
    UpdateTitle();
    UpdateStatusBar();
    RebuildDialogCache();
    ApplyPanelLayout();
    SetGenomeOnPanels();
}

bool MainWindow::CanRevert() const
{
    return document.CanRevert(wxFileName::FileExists(GetFilePath()));
}

CaptionReload MainWindow::DecideCaptionReload(const SettingsView& settings) const
{
    return document.DecideCaptionReload(settings.useDefaultCaptionFilesOnly != useDefaultCaptionFilesOnly ||
                                        settings.useDefaultCaptionsAsFallback !=
                                            useDefaultCaptionsAsFallback);
}

void MainWindow::RememberCaptionSettings(const SettingsView& settings)
{
    useDefaultCaptionFilesOnly = settings.useDefaultCaptionFilesOnly;
    useDefaultCaptionsAsFallback = settings.useDefaultCaptionsAsFallback;
}

bool MainWindow::OffersSavedGenome() const
{
    return document.OffersSavedGenome(wxFileName::FileExists(GetFilePath()));
}

bool MainWindow::ReadSavedGenome(Genome& saved, wxString& error) const
{
    GenomeReader reader;
    if (IsMultiGenomeContainer(ContainerPath()))
    {
        ByteVector bytes;
        if (!ReadContainerGenomeBytes(bytes))
        {
            error = "Could not read the genome from " + wxFileName(ContainerPath()).GetFullName() + ".";
            return false;
        }
        if (reader.LoadFromBytes(std::move(bytes), saved))
            return true;
    }
    else if (LoadGenomeFile(reader, document.GetFilePath(), saved))
    {
        return true;
    }
    error = FromEightBitText(reader.GetError());
    return false;
}

void MainWindow::LoadCaptionsInto(Genome& target) const
{
    if (HasEndingIgnoringCase(ContainerPath(), ".agents") &&
        LoadCaptionDataFromContainer(document.GetContainerPath(), document.GetContainerGenomeName(), target))
        return;
    LoadGenomeNotesFile(target,
                        GetEggParentCaptionPath(document.GetFilePath(), document.GetContainerGenomeName()));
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
