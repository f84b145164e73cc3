#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

#include "view/EditHost.h"

class BrainDialogManager;
class CommandHistory;
class CrossoverWindow;
class DialogCacheManager;
class Gene;
class GeneDialogManager;
class NewGeneDialog;
class SettingsView;
class wxWindow;
enum class PanelKind : int;

// What the pages and dialogs of a genome window ask of it, as the commands ask through EditHost.
// They never see the frame itself: the main window implements this interface, each member in a
// line or two, and hands them the settings through it.
class PageHost : public EditHost
{
public:
    // The frame, as the parent of the windows a page opens and the target of menu commands.
    virtual wxWindow* GetFrame() = 0;
    // The settings of the window's application; null while there are none.
    virtual SettingsView* GetSettings() const = 0;
    virtual CommandHistory* GetCommandHistory() const = 0;
    virtual wxString GetFilePath() const = 0;
    // The container the genome was taken from and the genome's name in it; empty for a ".gen" file.
    virtual wxString GetContainerPath() const = 0;
    virtual wxString GetContainerGenomeName() const = 0;
    virtual bool IsShowingFile(const wxString& path, const wxString& genomeName) const = 0;
    virtual bool IsLiveGenome() const = 0;
    // The genome is a waiting egg's of the running game.
    virtual void SetLiveMoniker(const std::string& moniker, int game) = 0;
    // The page of that kind, whether or not it is in the notebook now.
    virtual wxWindow* GetPage(PanelKind kind) const = 0;

    // The open dialog; empty when cancelled.
    virtual wxString ChooseGenomeFileToOpen() = 0;
    // Opens the file here, or raises the window that already shows it.
    virtual void OpenPath(const wxString& path, bool isLiveGenome) = 0;
    // The same; the genome name picks one genome of an ".agents" or ".egg" file.
    virtual void OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName) = 0;
    // Opens the file in a window of its own, or raises the window that already shows it.
    virtual void OpenInNewWindow(const wxString& path, bool isLiveGenome) = 0;
    // Empties the recent-file list of every window and saves the settings.
    virtual void ClearRecentFiles() = 0;

    virtual void CreateNewGene() = 0;
    virtual void MutateGenome(bool preferSelectedGenes) = 0;
    virtual void ShowGeneEditorPage() = 0;
    virtual void ShowGene(const Gene* gene) = 0;
    virtual void ShowChromosomeMap() = 0;
    // The game the genome's checks and reports are for (a TargetGame number); the menus follow.
    virtual void SetTargetGame(int target) = 0;
    // Opens this window's crossover check, once per window, with a partner file when given.
    virtual void ShowCrossoverWindow(const wxString& partnerPath, bool partnerOpenFlag) = 0;
    virtual void CrossoverWindowClosed(CrossoverWindow* window) = 0;
    // Opens the gene's editor, or raises the one already open.
    virtual void OpenGeneEditor(Gene* gene) = 0;
    // Opens the editor on the New Gene dialog's gene, to go in at the position.
    virtual void OpenGeneEditor(Gene* gene, NewGeneDialog* dialog, std::size_t insertPosition) = 0;
    // Switches to the gene editor page and filters its list ("chemical_ref:5").
    virtual void FilterGeneList(const wxString& query) = 0;
    // After the user's chemical, pose or neuron names changed: the gene list's texts and the
    // gene dialogs' name lists.
    virtual void RefreshGeneListNames() = 0;
    virtual void InvalidateNameCaches() = 0;
    virtual void RebuildDialogCaches() = 0;
    // After the shortcuts changed: the menus' accelerators.
    virtual void ApplyKeybindings() = 0;
    // The name the gene list shows for the gene; "Unknown gene" without a gene list.
    virtual wxString GetGeneDisplayName(const Gene* gene) const = 0;

    // The number in the window's title; 0 or less for none.
    virtual int GetWindowNumber() const = 0;
    // The window's registries of open gene dialogs; null while it has none.
    virtual GeneDialogManager* GetGeneDialogs() const = 0;
    virtual BrainDialogManager* GetBrainDialogs() const = 0;
    // Once the genome has loaded: the gene list selects the gene at the first position and its
    // editor opens on the second; -1 for neither.
    virtual void SetPendingGenePositions(int selectPosition, int openPosition) = 0;
    // The name lists the gene dialogs share; null before a genome is open.
    virtual DialogCacheManager* GetDialogCache() const = 0;
};

// The open genome windows of the application; empty without one.
std::vector<PageHost*> OpenGenomeWindows();
// The genome window showing the file, raised, or a new shown one; null without an application.
PageHost* OpenGenomeWindow(const wxString& path, bool isLiveGenome);

// The genome window that the window belongs to, found through its parents (a dialog through the
// window that owns it); null when it belongs to none.
PageHost* ContainingPageHost(const wxWindow* window);
// The settings the window's genome window hands out; null without one.
SettingsView* ContainingSettings(const wxWindow* window);
