#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "model/Genome.h"
#include "undo/GenomeEdit.h"

class Gene;

// The open brain lobe and tract dialogs of one main window, whose contents depend on the other
// brain genes: the update order and the list of lobes. It closes the dialogs whose gene left the
// genome (not those of new genes, which are not in it yet) and refreshes update sequences and
// lobe lists when brain genes change. Dialogs are held by weak references; every loop checks that
// a dialog still lives before it calls it. It hears each edit of the session's history once,
// through GenomeSession::AddEditListener. GUI thread only.
class BrainDialogManager final
{
public:
    BrainDialogManager() = default;
    ~BrainDialogManager();
    BrainDialogManager(const BrainDialogManager&) = delete;
    BrainDialogManager& operator=(const BrainDialogManager&) = delete;

    void SetGenome(Genome* newGenome);
    Genome* GetGenome() const { return genome; }

    // The dialog must be a BrainComponentDialog; a new gene is not in the genome yet.
    void RegisterLobeDialog(const Gene* gene, wxWindow* dialog, bool isNewGene);
    void RegisterTractDialog(const Gene* gene, wxWindow* dialog, bool isNewGene);
    // Takes the key out of all four collections.
    void Unregister(std::uint64_t geneKey);
    // After a lobe or tract dialog wrote its gene, the others show the changed update order.
    void RefreshOtherDialogs(std::uint64_t geneKey);
    void RefreshAll();
    // The keys of the lobe dialogs, then of the tract dialogs.
    std::vector<std::uint64_t> GetGeneKeys() const;
    void CloseAll();
    // True when the gene under the key is another object than last seen (undo or redo replaced it).
    bool UpdateGenePointer(std::uint64_t geneKey);

    // Gene positions show in the titles.
    void UpdateAllTitles();

    // An edit of the session's history is in: the dialogs catch up with the kinds of change it
    // made, and retitle when positions or captions changed.
    void OnGenomeEdited(const GenomeEdit& edit);
    // The dialogs of genes that left close; the others show the update order and lobes now.
    void CatchUpWithGenome();

private:
    using DialogMap = std::map<std::uint64_t, wxWeakRef<wxWindow>>;

    void Register(DialogMap& target, const Gene* gene, wxWindow* dialog, bool isNewGene);
    void CloseDialogsOfRemovedGenes();
    void CatchUpWithEdit(const GenomeEdit& edit);
    // The dialogs whose gene is another object than last seen show the update order now; the tracts
    // show the lobes now in any case.
    void RefreshDialogsOfReplacedGenes();
    void RefreshDialogOfReplacedGene(std::uint64_t geneKey);
    // The live dialogs of the map, copied so that a call may change the map.
    static std::vector<std::pair<std::uint64_t, wxWeakRef<wxWindow>>> LiveDialogs(const DialogMap& dialogs);

    DialogMap lobeDialogs;
    DialogMap tractDialogs;
    // The gene object last seen under each key; compared, never used.
    std::map<std::uint64_t, const Gene*> genes;
    std::set<std::uint64_t> newGeneKeys;
    Genome* genome = nullptr;
};
