#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "model/Genome.h"
// What FindDialog returns may be gone: callers test it with IsLiveTopLevelWindow.
#include "ui/dialogs/DialogLifetime.h"
#include "undo/GenomeEdit.h"
#include "view/dialogs/GeneSnapshot.h"

class Gene;
class Genome;

// The open gene dialogs of one main window, one per gene, keyed by the gene's unique ID (a batch
// dialog under each of its keys), with a snapshot of each dialog's gene. It follows the genome
// while dialogs are open: a dialog whose gene changed under it reloads its values or refreshes
// its header. The dialogs are held by weak references, and an entry whose window is gone or no
// longer one of the application's top-level windows is orphaned and dropped by whoever meets it.
// It hears each edit of the session's history once, through GenomeSession::AddEditListener. GUI
// thread only.
class GeneDialogManager final
{
public:
    struct OpenDialog
    {
        std::uint64_t geneKey;
        // The gene of the key in the genome, else the dialog's own (a new gene); may be null.
        Gene* gene;
        wxWindow* dialog;
    };

    GeneDialogManager() = default;
    ~GeneDialogManager();
    GeneDialogManager(const GeneDialogManager&) = delete;
    GeneDialogManager& operator=(const GeneDialogManager&) = delete;

    // The genome whose genes the dialogs edit; not owned.
    void SetGenome(Genome* newGenome);
    Genome* GetGenome() const { return genome; }

    // Closes the gene's previous editor first.
    void RegisterDialog(const Gene* gene, wxWindow* dialog);
    // Registers under the key without closing anything; the batch opening uses it for every key.
    void RegisterKey(std::uint64_t geneKey, wxWindow* dialog);
    // Null when none is registered for the key or its dialog is gone.
    wxWindow* FindDialog(std::uint64_t geneKey) const;
    // The live registered dialogs, in gene-key order; a batch dialog once per key.
    std::vector<OpenDialog> GetOpenDialogs() const;
    std::vector<std::uint64_t> GetGeneKeys() const;
    // A dialog loses its snapshot with its last key.
    void UnregisterGene(std::uint64_t geneKey);
    // Forced closes of every live dialog; the registry ends empty.
    void CloseAll();
    void RefreshAllContexts();
    void TakeSnapshot(wxWindow* dialog);
    bool HasSnapshot(const wxWindow* dialog) const { return snapshots.contains(dialog); }
    // The number of keys whose dialog is live; orphaned entries are dropped on the way.
    std::size_t CountOpenDialogs(const std::vector<std::uint64_t>& keys);

    // Nothing when no dialog of the gene is open.
    void RefreshDialog(std::uint64_t geneKey, GeneDialogRefresh kind);
    // Gene positions show in the titles, so every edit that moves genes retitles the dialogs.
    void UpdateAllTitles();
    // Closes by the unique ID alone, never touching the gene, which may be gone.
    void CloseDialogForGene(std::uint64_t geneKey);

    // An edit of the session's history is in: the dialogs of the genes it removed close, those it
    // names catch up, every other dialog whose gene changed under it reloads or refreshes its
    // header, and the titles follow new positions or captions.
    void OnGenomeEdited(const GenomeEdit& edit);
    // The dialogs whose gene changed since they last showed it catch up with it.
    void CatchUpWithGenome();

private:
    void DropSnapshotsOfGoneDialogs();

    std::map<std::uint64_t, wxWeakRef<wxWindow>> dialogs;
    // Keyed by the dialog's address, used only for lookup: entries go with the dialog's last key.
    std::map<const wxWindow*, GeneSnapshot> snapshots;
    Genome* genome = nullptr;
};
