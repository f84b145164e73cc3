/*
 * Keeps one map of open dialogs for lobes and one for tracts, both by gene key, with the gene
 * object last seen under each key and a set of keys for genes not yet in the genome.
 * OnGenomeEdited is the way in for an edit: it closes the dialogs of removed genes, compares gene
 * objects and refreshes what may show old data. Passes that call into dialogs work on copies of
 * the entries or of the keys, because a dialog that closes may unregister itself meanwhile.
 */
#include "ui/dialogs/BrainDialogManager.h"

#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneEditDialogInterface.h"

namespace
{

// Gives null for a dead window as well as for one of another class; the cast is tried only after
// the window has proved to be live.
BrainComponentDialog* ComponentOf(wxWindow* dialog)
{
    return IsLiveTopLevelWindow(dialog) ? dynamic_cast<BrainComponentDialog*>(dialog) : nullptr;
}

// A refresh that fails closes its dialog (RunDialogRefresh); a closed dialog is not refreshed again.
void Refresh(const wxWeakRef<wxWindow>& dialog, void (BrainComponentDialog::*refresh)())
{
    if (BrainComponentDialog* component = ComponentOf(dialog.get()))
        RunDialogRefresh(dialog.get(), [component, refresh] { (component->*refresh)(); });
}

} // namespace

BrainDialogManager::~BrainDialogManager()
{
    SetGenome(nullptr);
}

void BrainDialogManager::SetGenome(Genome* newGenome)
{
    genome = newGenome;
}

// Files the dialog under the gene's ID and replaces an earlier entry for it. A new gene goes into
// newGeneKeys instead of genes, which keeps CloseDialogsOfRemovedGenes from closing its dialog
// just because the genome lacks the key.
void BrainDialogManager::Register(DialogMap& target, const Gene* gene, wxWindow* dialog, bool isNewGene)
{
    if (!gene || !dialog)
        return;
    target[gene->GetUniqueID()] = dialog;
    if (isNewGene)
        newGeneKeys.insert(gene->GetUniqueID());
    else
        genes[gene->GetUniqueID()] = gene;
}

void BrainDialogManager::RegisterLobeDialog(const Gene* gene, wxWindow* dialog, bool isNewGene)
{
    Register(lobeDialogs, gene, dialog, isNewGene);
}

void BrainDialogManager::RegisterTractDialog(const Gene* gene, wxWindow* dialog, bool isNewGene)
{
    Register(tractDialogs, gene, dialog, isNewGene);
}

void BrainDialogManager::Unregister(std::uint64_t geneKey)
{
    lobeDialogs.erase(geneKey);
    tractDialogs.erase(geneKey);
    genes.erase(geneKey);
    newGeneKeys.erase(geneKey);
}

std::vector<std::pair<std::uint64_t, wxWeakRef<wxWindow>>>
BrainDialogManager::LiveDialogs(const DialogMap& dialogs)
{
    std::vector<std::pair<std::uint64_t, wxWeakRef<wxWindow>>> live;
    for (const auto& entry : dialogs)
    {
        // Dead entries are skipped here but stay in the map itself.
        if (IsLiveTopLevelWindow(entry.second.get()))
            live.push_back(entry);
    }
    return live;
}

void BrainDialogManager::RefreshAll()
{
    for (const auto& [key, dialog] : LiveDialogs(lobeDialogs))
        Refresh(dialog, &BrainComponentDialog::RefreshUpdateSequence);
    for (const auto& [key, dialog] : LiveDialogs(tractDialogs))
    {
        // The two refreshes are separate calls, so the second looks the dialog up again and does
        // nothing if the first one closed it.
        Refresh(dialog, &BrainComponentDialog::RefreshUpdateSequence);
        Refresh(dialog, &BrainComponentDialog::RefreshLobeChoices);
    }
}

void BrainDialogManager::RefreshOtherDialogs(std::uint64_t geneKey)
{
    for (const DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
    {
        for (const auto& [key, dialog] : LiveDialogs(*dialogs))
        {
            if (key != geneKey)
                Refresh(dialog, &BrainComponentDialog::RefreshUpdateSequence);
        }
    }
}

std::vector<std::uint64_t> BrainDialogManager::GetGeneKeys() const
{
    std::vector<std::uint64_t> keys;
    for (const DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
    {
        for (const auto& entry : *dialogs)
            keys.push_back(entry.first);
    }
    return keys;
}

void BrainDialogManager::CloseAll()
{
    // The maps are copied and emptied before any window closes. A dialog that unregisters while
    // closing then erases from empty maps and cannot upset the loop below.
    const DialogMap lobes = lobeDialogs;
    const DialogMap tracts = tractDialogs;
    lobeDialogs.clear();
    tractDialogs.clear();
    genes.clear();
    newGeneKeys.clear();
    for (const DialogMap* dialogs : {&lobes, &tracts})
    {
        for (const auto& entry : *dialogs)
        {
            // Tested just before each call, since closing one dialog may have destroyed another.
            // Close(true) tells the dialog that it cannot refuse.
            if (IsLiveTopLevelWindow(entry.second.get()))
                entry.second->Close(true);
        }
    }
}

bool BrainDialogManager::UpdateGenePointer(std::uint64_t geneKey)
{
    // A new gene is not in the genome, so a lookup would wrongly report it as replaced.
    if (newGeneKeys.contains(geneKey))
        return false;
    const Gene* current = genome ? genome->FindGeneByUniqueID(geneKey) : nullptr;
    const auto it = genes.find(geneKey);
    // A key not seen before counts as null, so the first gene found under it is reported as a
    // change. If the genome has no such gene either, null equals null and the answer is false.
    const Gene* before = it == genes.end() ? nullptr : it->second;
    genes[geneKey] = current;
    return current != before;
}

void BrainDialogManager::UpdateAllTitles()
{
    for (const DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
    {
        for (const auto& [key, dialog] : LiveDialogs(*dialogs))
        {
            if (GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog.get()))
                editor->UpdateTitle();
        }
    }
}

// Needs a genome, which both callers test first. The keys are collected before anything is erased,
// since erasing inside the first loop would invalidate its iterator.
void BrainDialogManager::CloseDialogsOfRemovedGenes()
{
    std::vector<std::uint64_t> removed;
    for (const DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
    {
        for (const auto& entry : *dialogs)
        {
            if (!genome->HasGeneWithUniqueID(entry.first) && !newGeneKeys.contains(entry.first))
                removed.push_back(entry.first);
        }
    }
    for (const std::uint64_t key : removed)
    {
        for (DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
        {
            const auto it = dialogs->find(key);
            if (it == dialogs->end())
                continue;
            // The weak reference is copied and the entry erased before the close, so an Unregister
            // made by the dialog finds nothing left to remove and the iterator is not used again.
            const wxWeakRef<wxWindow> dialog = it->second;
            dialogs->erase(it);
            if (IsLiveTopLevelWindow(dialog.get()))
                dialog->Close(true);
        }
    }
}

void BrainDialogManager::OnGenomeEdited(const GenomeEdit& edit)
{
    // Runs before the titles are updated, so dialogs of removed genes are gone by then.
    CatchUpWithEdit(edit);
    if (edit.orderOnly || edit.retitleDialogs)
        UpdateAllTitles();
}

void BrainDialogManager::CatchUpWithEdit(const GenomeEdit& edit)
{
    const std::set<GeneChange>& changes = edit.geneChanges;
    // A refresh writes the genome's schedule over one the user chose and has not applied yet, so
    // only a change that can alter what a dialog shows refreshes it; a move never does.
    if (changes.contains(GeneChange::Added) || changes.contains(GeneChange::Modified) ||
        changes.contains(GeneChange::Removed))
    {
        CatchUpWithGenome();
        return;
    }
    // With no genome or no open dialog there is nothing to compare. An edit that only moves genes
    // gets past this test but finds no replaced gene below, so the dialogs keep what the user has
    // chosen.
    if (!genome || (lobeDialogs.empty() && tractDialogs.empty()))
        return;
    CloseDialogsOfRemovedGenes();
    if (changes.contains(GeneChange::ReplacedMany))
        RefreshDialogsOfReplacedGenes();
    for (const std::uint64_t key : edit.replacedGenes)
        RefreshDialogOfReplacedGene(key);
}

void BrainDialogManager::CatchUpWithGenome()
{
    if (!genome || (lobeDialogs.empty() && tractDialogs.empty()))
        return;
    CloseDialogsOfRemovedGenes();
    // Undo and redo put other gene objects under the keys.
    for (const DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
    {
        // The result is ignored because RefreshAll follows for every dialog; the call is there to
        // record the present gene objects for later comparisons.
        for (const auto& [key, dialog] : LiveDialogs(*dialogs))
            UpdateGenePointer(key);
    }
    RefreshAll();
}

void BrainDialogManager::RefreshDialogsOfReplacedGenes()
{
    for (const auto& [key, dialog] : LiveDialogs(lobeDialogs))
    {
        if (UpdateGenePointer(key))
            Refresh(dialog, &BrainComponentDialog::RefreshUpdateSequence);
    }
    // A lobe edited in its dialog may have taken another ID, which the tracts list.
    for (const auto& [key, dialog] : LiveDialogs(tractDialogs))
    {
        // The update order is refreshed only for a replaced gene, which spares a schedule chosen
        // but not yet applied in the other tract dialogs.
        if (UpdateGenePointer(key))
            Refresh(dialog, &BrainComponentDialog::RefreshUpdateSequence);
        Refresh(dialog, &BrainComponentDialog::RefreshLobeChoices);
    }
}

void BrainDialogManager::RefreshDialogOfReplacedGene(std::uint64_t geneKey)
{
    for (const DialogMap* dialogs : {&lobeDialogs, &tractDialogs})
    {
        // The key may be in either map or in neither; a replaced gene without an open dialog is
        // passed over.
        const auto it = dialogs->find(geneKey);
        if (it == dialogs->end())
            continue;
        const wxWeakRef<wxWindow> dialog = it->second;
        UpdateGenePointer(geneKey);
        Refresh(dialog, &BrainComponentDialog::RefreshUpdateSequence);
    }
}
