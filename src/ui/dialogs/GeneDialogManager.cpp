/*
 * Keeps two maps in step: gene key to window, and window address to a snapshot of the gene as that
 * window last took it in. Registering a key takes a snapshot, and dropping a window's last key
 * removes it. After an edit, dialogs of removed genes close first, the named ones refresh, the
 * rest are found by comparing snapshots, and titles come last. Closing a dialog can change both
 * maps in the middle of a loop, so loops walk copies or collect keys and unregister them
 * afterwards.
 */
#include "ui/dialogs/GeneDialogManager.h"

#include <set>

#include <wx/app.h>

#include "model/Genome.h"
#include "ui/dialogs/DialogLifetime.h"
#include "ui/dialogs/GeneEditDialogInterface.h"

namespace
{

// Reloads the dialog's values or only its header; false when that failed and closed the dialog.
bool CatchUp(wxWindow* dialog, GeneEditDialogInterface& editor, bool values)
{
    // The flag is inverted on the way: ShowGeneAgain takes true for the header alone, while values
    // is true for a full reload.
    return RunDialogRefresh(dialog, [&] { editor.ShowGeneAgain(!values); });
}

// Closing dialogs while the application shuts down would run their handlers on a half-gone window.
bool CanCloseDialogs()
{
    return wxTheApp && wxTheApp->GetTopWindow();
}

} // namespace

GeneDialogManager::~GeneDialogManager()
{
    // Only lets go of the genome pointer; the dialogs are not closed here. CloseAll does that.
    SetGenome(nullptr);
}

void GeneDialogManager::SetGenome(Genome* newGenome)
{
    genome = newGenome;
}

void GeneDialogManager::RegisterDialog(const Gene* gene, wxWindow* dialog)
{
    if (!gene || !dialog)
        return;
    // Must come before the new entry is written: run afterwards, it would find the new dialog
    // under the key and close that one.
    CloseDialogForGene(gene->GetUniqueID());
    RegisterKey(gene->GetUniqueID(), dialog);
}

void GeneDialogManager::RegisterKey(std::uint64_t geneKey, wxWindow* dialog)
{
    if (!dialog)
        return;
    dialogs[geneKey] = dialog;
    TakeSnapshot(dialog);
}

void GeneDialogManager::TakeSnapshot(wxWindow* dialog)
{
    GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog);
    const Gene* gene = editor ? editor->GetGene() : nullptr;
    // A window without a gene to show keeps no snapshot, so CatchUpWithGenome passes it over.
    if (gene)
        snapshots[dialog] = MakeGeneSnapshot(*gene, genome);
    else
        snapshots.erase(dialog);
}

wxWindow* GeneDialogManager::FindDialog(std::uint64_t geneKey) const
{
    const auto it = dialogs.find(geneKey);
    return it == dialogs.end() ? nullptr : it->second.get();
}

std::vector<GeneDialogManager::OpenDialog> GeneDialogManager::GetOpenDialogs() const
{
    std::vector<OpenDialog> open;
    for (const auto& [key, dialog] : dialogs)
    {
        // Orphaned entries are skipped but stay in the map, as this method is const.
        if (!IsLiveTopLevelWindow(dialog.get()))
            continue;
        // The genome is asked first; a key it does not know falls back to the gene the dialog
        // itself holds.
        Gene* gene = genome ? genome->FindGeneByUniqueID(key) : nullptr;
        if (!gene)
        {
            const GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog.get());
            gene = editor ? editor->GetGene() : nullptr;
        }
        open.push_back({key, gene, dialog.get()});
    }
    return open;
}

std::vector<std::uint64_t> GeneDialogManager::GetGeneKeys() const
{
    std::vector<std::uint64_t> keys;
    for (const auto& entry : dialogs)
        keys.push_back(entry.first);
    return keys;
}

void GeneDialogManager::UnregisterGene(std::uint64_t geneKey)
{
    const auto it = dialogs.find(geneKey);
    if (it == dialogs.end())
        return;
    // Read before the erase, which invalidates the iterator. It is null when the window is already
    // gone; the erase by address then finds nothing, and the sweep at the end removes the leftover
    // snapshot.
    const wxWindow* dialog = it->second.get();
    dialogs.erase(it);
    bool stillRegistered = false;
    // A batch dialog registered under keys 5, 6 and 7 keeps its snapshot while 5 and 6 are removed
    // and loses it with 7.
    for (const auto& entry : dialogs)
        stillRegistered = stillRegistered || entry.second.get() == dialog;
    if (!stillRegistered)
        snapshots.erase(dialog);
    DropSnapshotsOfGoneDialogs();
}

void GeneDialogManager::DropSnapshotsOfGoneDialogs()
{
    // A dialog destroyed without unregistering leaves a snapshot no key refers to.
    std::set<const wxWindow*> referred;
    for (const auto& entry : dialogs)
        referred.insert(entry.second.get());
    std::erase_if(snapshots, [&](const auto& entry) { return !referred.contains(entry.first); });
}

void GeneDialogManager::CloseAll()
{
    // Closing unregisters dialogs, so walk a copy.
    std::vector<wxWeakRef<wxWindow>> registered;
    for (const auto& entry : dialogs)
        registered.push_back(entry.second);
    for (const wxWeakRef<wxWindow>& dialog : registered)
    {
        // Tested again for each entry, since a batch dialog appears once per key and may have been
        // closed on an earlier turn. The forced close cannot be vetoed.
        if (IsLiveTopLevelWindow(dialog.get()) && CanCloseDialogs())
            dialog->Close(true);
    }
    // Also covers entries whose window was not closed above or did not unregister itself.
    dialogs.clear();
    snapshots.clear();
}

void GeneDialogManager::CloseDialogForGene(std::uint64_t geneKey)
{
    const auto it = dialogs.find(geneKey);
    if (it == dialogs.end())
        return;
    wxWindow* dialog = it->second.get();
    if (IsLiveTopLevelWindow(dialog) && CanCloseDialogs())
        dialog->Close(true);
    // The close handler may already have removed the entry, so the key is looked up afresh and the
    // iterator from above is not used again.
    if (dialogs.contains(geneKey))
        UnregisterGene(geneKey);
}

std::size_t GeneDialogManager::CountOpenDialogs(const std::vector<std::uint64_t>& keys)
{
    // Counts keys, not windows: one batch dialog open under three of the keys adds three.
    std::size_t count = 0;
    for (const std::uint64_t key : keys)
    {
        const auto it = dialogs.find(key);
        if (it == dialogs.end())
            continue;
        if (IsLiveTopLevelWindow(it->second.get()))
            ++count;
        else
            UnregisterGene(key);
    }
    return count;
}

void GeneDialogManager::RefreshDialog(std::uint64_t geneKey, GeneDialogRefresh kind)
{
    const auto it = dialogs.find(geneKey);
    if (it == dialogs.end() || !it->second)
        return;
    wxWindow* dialog = it->second.get();
    if (!IsLiveTopLevelWindow(dialog))
    {
        UnregisterGene(geneKey);
        return;
    }
    GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog);
    // A failed refresh has closed the dialog, so no snapshot may be taken of it.
    if (editor && !CatchUp(dialog, *editor, kind == GeneDialogRefresh::ReloadFromGene))
        return;
    // Records the gene as now shown, so a following CatchUpWithGenome finds no difference and does
    // not refresh this dialog a second time.
    TakeSnapshot(dialog);
}

void GeneDialogManager::UpdateAllTitles()
{
    // Unregistering erases from the map being walked, so orphaned keys wait until the loop is
    // over.
    std::vector<std::uint64_t> orphaned;
    for (const auto& [key, dialog] : dialogs)
    {
        if (!IsLiveTopLevelWindow(dialog.get()))
            orphaned.push_back(key);
        else if (GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog.get()))
            editor->UpdateTitle();
    }
    for (const std::uint64_t key : orphaned)
        UnregisterGene(key);
}

void GeneDialogManager::RefreshAllContexts()
{
    // A refresh that fails closes its dialog, which unregisters it: walk a copy.
    const auto registered = dialogs;
    std::vector<std::uint64_t> orphaned;
    for (const auto& [key, dialog] : registered)
    {
        if (!IsLiveTopLevelWindow(dialog.get()))
            orphaned.push_back(key);
        else if (GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog.get()))
            RunDialogRefresh(dialog.get(), [editor] { editor->RefreshContext(); });
    }
    for (const std::uint64_t key : orphaned)
        UnregisterGene(key);
}

void GeneDialogManager::OnGenomeEdited(const GenomeEdit& edit)
{
    // Removed genes go first, so that no later step refreshes a dialog whose gene has left the
    // genome.
    for (const std::uint64_t uniqueID : edit.removedGenes)
        CloseDialogForGene(uniqueID);
    for (const GeneDialogUpdate& update : edit.dialogUpdates)
        RefreshDialog(update.uniqueID, update.kind);
    // Steps up or down leave every value alone; after anything else a dialog compares its gene.
    const bool onlySteps =
        edit.replacedGenes.empty() && edit.geneChanges == std::set<GeneChange>{GeneChange::Moved};
    // An edit whose only change is Moved, with no replaced genes, skips the comparison; Moved
    // together with another change does not.
    if (!onlySteps)
        CatchUpWithGenome();
    if (edit.orderOnly || edit.retitleDialogs)
        UpdateAllTitles();
}

void GeneDialogManager::CatchUpWithGenome()
{
    if (dialogs.empty())
        return;
    std::vector<wxWeakRef<wxWindow>> open;
    std::set<const wxWindow*> seen;
    for (const auto& entry : dialogs)
    {
        wxWindow* dialog = entry.second.get();
        // A batch dialog stands under several keys but is taken once, so it reloads at most once
        // per pass.
        if (IsLiveTopLevelWindow(dialog) && seen.insert(dialog).second)
            open.push_back(entry.second);
    }
    for (const wxWeakRef<wxWindow>& dialog : open)
    {
        // An earlier dialog's reload may have closed this one.
        GeneEditDialogInterface* editor = GeneDialogInterfaceOf(dialog.get());
        const auto stored = snapshots.find(dialog.get());
        const Gene* gene = editor ? editor->GetGene() : nullptr;
        if (!gene || stored == snapshots.end())
            continue;
        GeneSnapshot fresh = MakeGeneSnapshot(*gene, genome);
        const SnapshotChange change = CompareSnapshots(stored->second, fresh);
        if (change == SnapshotChange::None)
            continue;
        // Stored before the refresh, because a refresh that fails closes the dialog and can erase
        // this entry, leaving the iterator invalid.
        stored->second = std::move(fresh);
        // Changed content reloads the values; any other difference refreshes only the header.
        CatchUp(dialog.get(), *editor, change == SnapshotChange::Content);
    }
}
