#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

class BrainDialogManager;
class CommandHistory;
class CrossoverWindow;
class DialogCacheManager;
class Gene;
class GeneDialogManager;
class GeneEditorPanel;
class Genome;
class GenomeDocument;
class NewGeneDialog;
class SettingsView;
class wxWindow;
enum class PanelKind : int;

// The window's document as its pages and dialogs reach it: the genome with its file, container
// and live state, and the history their edits go through (null once the window released it).
struct WindowDocument
{
    GenomeDocument& document;
    CommandHistory* history;

    // Null when the window has no genome.
    Genome* GetGenome() const;
    // The genome's file; empty while untitled.
    wxString GetFilePath() const;
};

// What the pages and dialogs of a genome window ask of it: moving about the window (a gene, a
// gene's editor, the gene list's filter, the crossover window, a page) and its settings. They
// never see the frame itself: the main window implements this interface, each member in a line
// or two. The document is the session's, reached through one member.
class PageHost
{
public:
    virtual ~PageHost() = default;

    // The frame, as the parent of the windows a page opens and the target of menu commands.
    virtual wxWindow* GetFrame() = 0;
    // The settings of the window's application; null while there are none.
    virtual SettingsView* GetSettings() const = 0;
    // The session's document and history.
    virtual WindowDocument GetDocument() = 0;
    // The page of that kind, whether or not it is in the notebook now.
    virtual wxWindow* GetPage(PanelKind kind) const = 0;

    // The open dialog; empty when cancelled.
    virtual wxString ChooseGenomeFileToOpen() = 0;
    // Opens the file here, or raises the window that already shows it. The genome name picks one
    // genome of an ".agents" or ".egg" file; empty for the file's only or first one.
    virtual void OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName) = 0;

    virtual void CreateNewGene() = 0;
    virtual void MutateGenome(bool preferSelectedGenes) = 0;
    virtual void ShowGeneEditorPage() = 0;
    virtual void ShowGene(const Gene* gene) = 0;
    // Switches to the gene editor page with the gene at the position selected.
    virtual void ShowGeneAt(std::size_t position) = 0;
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
    // After the user's chemical, pose or neuron names changed: the gene list's texts.
    virtual void RefreshGeneListNames() = 0;
    // After the shortcuts changed: the menus' accelerators.
    virtual void ApplyKeybindings() = 0;
    // The name the gene list shows for the gene; "Unknown gene" without a gene list.
    virtual wxString GetGeneDisplayName(const Gene* gene) const = 0;

    // The number in the window's title; 0 or less for none.
    virtual int GetWindowNumber() const = 0;
    // The gene editor page; null while the window has none.
    virtual GeneEditorPanel* GetGeneList() const = 0;
    // Selects the gene at the position in the gene list, leaving the page shown as it is; nothing
    // without a gene list.
    virtual void SelectGeneInList(std::size_t position) = 0;
    // The document part of the status line, after the genome's name or game changed outside an
    // edit.
    virtual void UpdateStatusBar() = 0;
    // The Genes menu lists the open gene editors: after one opened or closed.
    virtual void RebuildGenesMenu() = 0;
    // Something the user must read: an edit went in but lost part of what it carried.
    virtual void ShowWarning(const std::string& text) = 0;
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
// The same for the genome file of an egg waiting in the running game, marked as that egg's.
PageHost* OpenWaitingEggWindow(const wxString& path, const std::string& moniker, int game);
// Empties the recent-file list, saves the settings (saying so when they cannot be written) and
// rebuilds every window's submenu.
void ClearEveryWindowsRecentFiles();

// The document shows the file, and the genome of that name in it when the file holds several.
bool DocumentShowsFile(const GenomeDocument& document, const wxString& path, const wxString& genomeName);

// The genome window that the window belongs to, found through its parents (a dialog through the
// window that owns it); null when it belongs to none.
PageHost* ContainingPageHost(const wxWindow* window);
// The settings the window's genome window hands out; null without one.
SettingsView* ContainingSettings(const wxWindow* window);
