#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "view/GenomeLoader.h"

class GenomeLoadProgressDialog;
class GenomeSession;
struct RecoveryOffer;
class SettingsView;
class wxWindow;

// What opening a genome needs from the window it opens in.
class GenomeOpenerHost
{
public:
    virtual wxWindow* GetFrame() = 0;
    virtual SettingsView* GetSettings() const = 0;
    // The game whose genetics folder the file dialogs open in: the cover's choice, else the
    // genome's; none without either.
    virtual std::optional<int> GetShownGame() const = 0;
    // True when the caller may go on replacing or closing the genome.
    virtual bool ConfirmDiscardChanges(const wxString& question) = 0;
    // Before a revert: the gene dialogs close without writing.
    virtual void CloseGeneDialogs() = 0;
    // Raises another window that shows the file (the genome of that name in it); true when one
    // did, and this window is to leave it there.
    virtual bool RaiseWindowShowing(const wxString& path, const wxString& genomeName) = 0;
    virtual void SetPendingGenePositions(int selectPosition, int openPosition) = 0;
    // The genome the load brought replaces the document's.
    virtual void TakeLoadedGenome(GenomeLoadResult& result) = 0;

protected:
    ~GenomeOpenerHost() = default;
};

// Opening a genome in a window: the questions and messages around a load (the genome chosen in
// a container, the offer of a recovery set, why a load went no further) and the "Loading Genome"
// dialog while the session's worker reads it.
class GenomeOpener final : public GenomeLoadListener
{
public:
    GenomeOpener(GenomeSession& session, GenomeOpenerHost& host);
    ~GenomeOpener();
    GenomeOpener(const GenomeOpener&) = delete;
    GenomeOpener& operator=(const GenomeOpener&) = delete;

    // Opens the file here, or raises the window that already shows it. The genome name picks one
    // genome of an ".agents" or ".egg" file.
    void OpenFile(const wxString& path, bool isLiveGenome, const wxString& genomeName);
    // Replaces the genome by the one in the file without asking about unsaved changes.
    void LoadGenome(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName);
    // The open dialog; empty when cancelled.
    wxString ChooseGenomeFileToOpen();
    // Reads the document's file again, once the user agrees to lose the unsaved changes.
    void Revert();
    // Offers the set an untitled window of this number left behind.
    void OfferUntitledRecovery();
    void CloseProgressDialog();

    void OnGenomeLoadStarting() override;
    void OnGenomeLoaded(GenomeLoadResult result) override;
    void OnGenomeLoadException(GenomeLoadFailure failure) override;

    // Where the open dialogs start: the last folder opened, else the genetics folder of the game.
    wxString GenomeDialogStartFolder() const;

private:
    // The load, once it is known whether the file is an ".agents" or ".egg" file.
    void Load(const wxString& path, bool isLiveGenome, const wxString& requestedGenomeName, bool multiGenome);
    void AbandonLoad();
    void FinishLoad();
    // An ".agents" or ".egg" file.
    void LoadFromMultiGenomeContainer(const wxString& path, const wxString& requestedName);
    bool ChooseGenomeInContainer(const std::vector<std::string>& names, const wxString& requestedName,
                                 const wxString& title, std::string& chosen);
    // False for none; else it tells the user and abandons the load.
    bool ShowLoadProblem(const std::optional<LoadProblem>& problem);
    // True when it took the load over: it started a recovery load or reported why it could not.
    bool OfferRecovery(const wxString& path, const wxString& genomeName);
    // Asks about a left-behind set; a set the user turns down is deleted.
    bool AcceptRecovery(const RecoveryOffer& offer);
    // The window is going: its load's outcome is of no use.
    bool IsWindowGoing();

    GenomeSession& session;
    GenomeOpenerHost& host;
    std::unique_ptr<GenomeLoadProgressDialog> progressDialog;
};
