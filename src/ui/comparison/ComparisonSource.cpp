/*
 * Serves the comparison window with its genomes: it loads and names a source, and opens a gene or
 * a file in a main window. The open mode from the settings steers both opening functions: 0 shows
 * the gene in the main window, 1 opens only its gene editor, and 2 does both. A genome that is
 * already open is acted on at once, while for a file the positions are left with the window before
 * it loads.
 */
#include "ui/comparison/ComparisonSource.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/toplevel.h>

#include "connection/InstallationClassification.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "ui/ApplicationAccess.h"
#include "ui/ApplicationServices.h"
#include "ui/Prompt.h"
#include "ui/SettingsView.h"
#include "ui/dialogs/GeneDialogManager.h"
#include "view/GenomeDocument.h"

namespace
{

// Compares addresses only and never dereferences the pointer.
bool IsTopLevelWindow(const wxWindow* window)
{
    return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), window) != wxTopLevelWindows.end();
}

} // namespace

long GeneCompareOpenMode()
{
    ApplicationServices* application = Application();
    const SettingsView* settings = application ? application->GetPreferences() : nullptr;
    // Without preferences the mode is 2, the one that does both.
    return settings ? settings->geneCompareOpenMode : 2;
}

bool LoadSourceGenome(const ComparisonSource& source, std::optional<GenomeFileRead> taken,
                      std::unique_ptr<Genome>& genome)
{
    // A genome the caller has already read is used as it is; the file is read only when none was
    // handed over.
    if (!taken)
        taken = ReadGenomeFromFile(PathBytes(source.path), std::nullopt, {GenomeReadCaptions::BesideFile});
    genome = std::move(taken->genome);
    if (!genome)
        return false;
    const GameVersion* version = genome->GetGameVersion();
    if (version && version->GetVersionNumber() == 3)
    {
        const int installation = CreatureConnection::ClassifyGameInstallation(PathBytes(source.path), false);
        // Version 3 alone does not settle the target game, so the folder the file lies in decides.
        // Results other than 1 and 2 fall to the last choice.
        genome->SetTargetGame(installation == 1   ? TargetGame::CreaturesVillagePlayground
                              : installation == 2 ? TargetGame::CreaturesAdventures
                                                  : TargetGame::Creatures3DockingStation);
    }
    return true;
}

wxString GetSourceDisplayName(const ComparisonSource& source, bool withExtension)
{
    wxString name = "Untitled";
    if (!source.path.empty())
    {
        const wxFileName file(source.path);
        // For "norn.gen" this gives "norn.gen" with the extension and "norn" without it.
        name = withExtension ? file.GetFullName() : file.GetName();
    }
    if (source.IsWindowSource() && source.hasUnsavedChanges)
        name += " (unsaved changes)";
    return name;
}

bool ReportClosedUntitledSource(wxWindow* parent, const ComparisonSource& source)
{
    // True only for a source with no path and no window left but with a snapshot; in the other
    // cases nothing is shown.
    if (!source.path.empty() || source.GetWindow() || !source.snapshot)
        return false;
    ShowMessageBox(
        parent, "Window Closed",
        "That genome's window has closed, and the genome was never saved, so it can't be reopened.",
        PromptIcon::Information);
    return true;
}

void OpenGeneInMainWindow(PageHost& window, std::int32_t position)
{
    Genome* genome = window.GetDocument().GetGenome();
    if (!genome || position < 0 || static_cast<std::size_t>(position) >= genome->GetGeneCount())
        return;
    Gene* gene = genome->GetGene(static_cast<std::size_t>(position));
    if (!gene)
        return;
    const long mode = GeneCompareOpenMode();
    const auto showInEditor = [&]()
    {
        window.ShowGeneAt(static_cast<std::size_t>(position));
        window.GetFrame()->Raise();
    };
    if (GeneDialogManager* dialogs = window.GetGeneDialogs())
    {
        if (wxWindow* dialog = dialogs->FindDialog(gene->GetUniqueID()))
        {
            if (IsTopLevelWindow(dialog))
            {
                dialog->Raise();
                if (mode == 0 || mode == 2)
                    showInEditor();
                return;
            }
            // The registered dialog is no longer among the top-level windows, so its entry is
            // dropped and the gene is opened as if it had none.
            dialogs->UnregisterGene(gene->GetUniqueID());
        }
    }
    if (mode == 1)
    {
        if (window.GetGeneList())
            window.OpenGeneEditor(gene);
        return;
    }
    showInEditor();
    if (mode != 0 && window.GetGeneList())
    {
        window.ShowGeneEditorPage();
        window.OpenGeneEditor(gene);
    }
}

void OpenGenomeFileInMainWindow(const wxString& path, const wxString& genomeName, bool isLiveCreature,
                                std::int32_t position)
{
    if (!Application())
        return;
    PageHost* target = nullptr;
    // Reuses the first window with neither a genome nor a file path, so no opened document is
    // replaced.
    for (PageHost* window : OpenGenomeWindows())
        if (!window->GetDocument().GetGenome() && window->GetDocument().document.GetFilePath().empty())
        {
            target = window;
            break;
        }
    if (!target)
        target = OpenGenomeWindow(wxString(), false);
    if (!target)
        return;
    const long mode = GeneCompareOpenMode();
    // The first number is the gene to show and the second the one to edit, with -1 for none.
    // Position 7 gives (7, -1) in mode 0, (-1, 7) in mode 1 and (7, 7) in mode 2. They are set
    // before OpenFile so that they are in place when it loads.
    if (mode == 1)
        target->SetPendingGenePositions(-1, position);
    else
        target->SetPendingGenePositions(position, mode == 2 ? position : -1);
    target->OpenFile(path, isLiveCreature, genomeName);
    if (mode != 1)
        target->GetFrame()->Raise();
}
