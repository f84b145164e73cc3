#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "model/Genome.h"
#include "view/EditHost.h"

class Gene;

// The open brain lobe and tract dialogs of one main window, whose contents depend on the other
// brain genes: the update order and the list of lobes. It closes the dialogs whose gene left the
// genome (not those of new genes, which are not in it yet) and refreshes update sequences and
// lobe lists when brain genes change. Dialogs are held by weak references; every loop checks that
// a dialog still lives before it calls it. The listener is attached only while a dialog is
// registered. GUI thread only.
class BrainDialogManager final : public BrainDialogManagerHost
{
public:
    BrainDialogManager() = default;
    ~BrainDialogManager() override;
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

    void UpdateAllTitles() override;

private:
    using DialogMap = std::map<std::uint64_t, wxWeakRef<wxWindow>>;

    void Register(DialogMap& target, const Gene* gene, wxWindow* dialog, bool isNewGene);
    void OnGenomeChanged(Genome::ChangeType type, std::uint64_t position);
    void CloseDialogsOfRemovedGenes();
    void ListenWhileDialogsAreOpen();
    // The live dialogs of the map, copied so that a call may change the map.
    static std::vector<std::pair<std::uint64_t, wxWeakRef<wxWindow>>> LiveDialogs(const DialogMap& dialogs);

    DialogMap lobeDialogs;
    DialogMap tractDialogs;
    // The gene object last seen under each key; compared, never used.
    std::map<std::uint64_t, const Gene*> genes;
    std::set<std::uint64_t> newGeneKeys;
    Genome* genome = nullptr;
    std::uint64_t listenerId = 0;
};
