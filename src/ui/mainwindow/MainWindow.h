#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "model/TargetGame.h"
#include "ui/GenomeFileKinds.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/mainwindow/WindowCommands.h"
#include "ui/mainwindow/WindowQuestions.h"
#include "view/GenomeSession.h"
#include "view/pages/PanelLayout.h"

class Gene;
class BrainDialogManager;
struct GenomeEdit;
class ChromosomeMapDialog;
class CrossoverWindow;
class CommandHistory;
class DialogCacheManager;
class GeneDialogManager;
class GeneEditorPanel;
class GenomeLoadProgressDialog;
class GenomePages;
class MainMenuBar;
class NewGeneDialog;
class wxNotebook;
class wxStatusBar;

// The genome document window: one genome (or none), shown through a notebook of pages, with
// everything that edits it. Genomes are read on a worker thread and arrive only through the load
// completion; every edit is a command of the session's history, announced once to the session's
// edit listeners (GenomeSession::AddEditListener): the dialog managers, the pages, the gene list and
// the window, in turn (ListenToGenomeEdits). The pages are created once and live as long as the
// window; the genome's game only decides which are in the notebook.
class MainWindow final : public wxFrame, public PageHost, public SessionListener
{
public:
    // An empty path gives an untitled window. liveGenome marks the genome file of a creature or
    // egg living in a running game. The caller shows the window.
    MainWindow(const wxString& path, int windowNumber, bool liveGenome);
    ~MainWindow() override;
    wxStatusBar* OnCreateStatusBar(int fields, long style, wxWindowID id, const wxString& name) override;

    // The page set of the genome's game, keeping the selected page when it stays.
    void ApplyPanelLayout();
    // Hands the genome to every page: the visible one refreshes now, the hidden ones one per
    // timer tick.
    void SetGenomeOnPanels();
    void ShowGeneticErrors();
    // Autorecovery is on and the window stays.
    bool IsAutoSaveAllowed() const;

    // Opens the file here, or raises the window that already shows it. The genome name picks one
    // genome of an ".agents" or ".egg" file.
    void OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName) override;
    // Replaces the genome by the one in the file without asking about unsaved changes.
    void LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName);
    // The open dialog; empty when cancelled.
    wxString ChooseGenomeFileToOpen() override;
    // Where the file dialogs for genomes start.
    wxString GenomeDialogStartFolder() const;
    // Raises another window that shows the file (the genome of that name in it); true when one
    // did, and this window is to leave it there.
    bool RaiseWindowShowing(const wxString& path, const wxString& genomeName);
    bool IsShowingFile(const wxString& path, const wxString& genomeName) const;
    MainWindow* OtherWindowShowing(const wxString& path, const wxString& genomeName) const;
    bool IsLoading() const { return session.IsLoading(); }

    // True when the caller may go on replacing or closing the genome.
    bool ConfirmDiscardChanges(const wxString& question);
    // The genome is a waiting egg's of the running game.
    void SetLiveMoniker(const std::string& moniker, int game);
    // The genome shown is a running game's creature's, opened once more from the game.
    void MarkLiveGenome();
    void CreateNewGene() override { commands->edit.CreateNewGene(); }
    // Mutates the genome as breeding does, with a preview of every run; one undoable step.
    void MutateGenome(bool preferSelectedGenes) override
    {
        commands->mutation.MutateGenome(preferSelectedGenes);
    }
    void ShowGeneEditorPage() override;
    void ShowGene(const Gene* gene) override { commands->edit.ShowGene(gene); }
    void ShowGeneAt(std::size_t position) override { commands->edit.ShowGeneAt(position); }
    void ShowChromosomeMap() override { commands->view.ShowChromosomeMap(); }
    void ShowCrossoverWindow(const wxString& partnerPath = wxString(), bool partnerOpenFlag = false) override
    {
        commands->tools.ShowCrossoverWindow(partnerPath, partnerOpenFlag);
    }
    void CrossoverWindowClosed(CrossoverWindow* window) override;
    // The window's one crossover window and chromosome map; null while they are closed.
    CrossoverWindow* GetCrossoverWindow() const { return crossoverWindow; }
    ChromosomeMapDialog* GetChromosomeMap() const { return chromosomeMapDialog; }
    void OpenGeneEditor(Gene* gene) override { commands->edit.OpenGeneEditor(gene); }
    void OpenGeneEditor(Gene* gene, NewGeneDialog* dialog, std::size_t insertPosition) override
    {
        commands->edit.InsertNewGene(gene, dialog, insertPosition);
    }
    void SetTargetGame(int target) override { commands->view.SetTargetGame(target); }
    wxString GetGeneDisplayName(const Gene* gene) const override
    {
        return commands->edit.GetGeneDisplayName(gene);
    }
    void RefreshGeneListNames() override { commands->edit.RefreshGeneListNames(); }
    void FilterGeneList(const wxString& query) override { commands->edit.FilterGeneList(query); }

    void RefreshRecentFilesMenu();
    void ApplyKeybindings() override;
    // Makes the File and Edit menus fit the notebook page at the index.
    void UpdateNameListMenuItems(int pageIndex);

    wxString GetFilePath() const { return wxString::FromUTF8(session.Document().GetFilePath()); }
    wxString GetContainerGenomeName() const
    {
        return wxString::FromUTF8(session.Document().GetContainerGenomeName());
    }
    int GetWindowNumber() const override { return session.GetWindowNumber(); }
    bool IsLiveGenome() const { return session.Document().IsLiveGenome(); }
    CommandHistory* GetCommandHistory() const { return session.History(); }
    GeneDialogManager* GetGeneDialogs() const override { return geneDialogManager.get(); }
    BrainDialogManager* GetBrainDialogs() const override { return brainDialogManager.get(); }
    DialogCacheManager* GetDialogCache() const override { return dialogCacheManager.get(); }
    wxNotebook* GetNotebook() const { return notebook; }
    // The page of that kind, whether or not it is in the notebook now.
    wxWindow* GetPage(PanelKind kind) const override;
    void SetPendingGenePositions(int selectPosition, int openPosition) override;
    wxWindow* GetFrame() override { return this; }
    // The settings of the application that made the window.
    SettingsView* GetSettings() const override;
    // The game whose genetics folder the file dialogs open in: the cover's choice, else the
    // genome's; none without either.
    std::optional<int> GetShownGame() const;
    void CloseGeneDialogs();
    // What the session announces.
    void OnGenomeReplacing() override;
    // The one place a genome reaches the pages, the dialog managers, the map and the crossover
    // window.
    void OnGenomeReplaced(GenomeArrival arrival) override;
    void OnDocumentStateChanged() override;
    void OnSaveFinished() override;
    void OnRevertStarting() override;
    void OnLoadStarted() override;
    void OnLoadSettled() override;
    void OnOpenEnded(bool genomeShown) override;

    WindowDocument GetDocument() override { return {session.Document(), session.History()}; }

    Genome* GetGenome() const { return session.Document().GetGenome(); }
    GeneEditorPanel* GetGeneList() const override;
    void SelectGeneInList(std::size_t position) override;
    void UpdateTitle();
    void UpdateStatusBar() override;
    void RebuildGenesMenu() override;
    void ShowWarning(const std::string& text) override;

private:
    friend struct MainWindowTesting;

    void OnClose(wxCloseEvent& event);

    // Menus.
    void OnFileNewWindow(wxCommandEvent& event);
    void OnFileOpen(wxCommandEvent& event);
    void OnFileRevert(wxCommandEvent& event);
    void OnFileExit(wxCommandEvent& event);
    void OnFileCloseWindow(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);
    void OnSaveAs(wxCommandEvent& event);

    // Document.
    void OnStatusBarLeftDown(wxMouseEvent& event);

    // Opening and installing.
    void CloseToolWindows();
    void ResetDeferredRefresh();
    // A fresh name cache for the gene dialogs of the new genome.
    void RebuildDialogCache();
    void RunPendingGeneRequests();
    void OpenGeneAfterLoad(int position, bool showPage);

    // Saving.
    // The document's file to the front of Recent Files, or out of it for a live genome.
    void RememberInRecentFiles();
    // The caption settings a genome opened now follows.
    CaptionChoices CaptionSettings() const;

    // --- Genome edited ---
    // The dialog managers, the pages, the gene list and the window hear every edit of the
    // session's history, in that order.
    void ListenToGenomeEdits();
    // The window's part: the title, the status line, the chromosome map, the Genes menu and the
    // edit's warnings.
    void OnGenomeEdited(const GenomeEdit& edit);

    // What the session's questions take from this window.
    QuestionWindow MakeQuestionWindow();

    // The document, and the questions its operations ask.
    GenomeSession session;
    WindowQuestions questions{MakeQuestionWindow()};
    // While the session's worker reads a genome.
    std::unique_ptr<GenomeLoadProgressDialog> progressDialog;

    // Editing companions.
    std::unique_ptr<BrainDialogManager> brainDialogManager;
    std::unique_ptr<GeneDialogManager> geneDialogManager;
    std::unique_ptr<DialogCacheManager> dialogCacheManager;
    std::unique_ptr<WindowCommands> commands;

    // User interface.
    std::unique_ptr<MainMenuBar> menuBar;
    wxNotebook* notebook = nullptr;
    wxStatusBar* statusBar = nullptr;
    std::unique_ptr<GenomePages> pages;
    // Not owned: the dialog forgets itself here as it closes.
    ChromosomeMapDialog* chromosomeMapDialog = nullptr;
    CrossoverWindow* crossoverWindow = nullptr;

    // Background work and deferred refresh.
    int pendingSelectGenePosition = -1;
    int pendingOpenGenePosition = -1;
};

// Rebuilds the Recent Files submenu of every open genome window after the list changed.
void RefreshEveryWindowsRecentFiles();
