#include "ui/dialogs/GeneDialogManager.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "model/Genome.h"

bool IsLiveTopLevelWindow(const wxWindow* window)
{
    // Only pointers are compared until the window is known to exist: a dialog the registry still
    // names may have been freed.
    if (!window)
        return false;
    for (const wxWindow* topLevel : wxTopLevelWindows)
    {
        if (topLevel == window)
            return !window->IsBeingDeleted() &&
                   !(wxTheApp && wxTheApp->IsScheduledForDestruction(const_cast<wxWindow*>(window)));
    }
    return false;
}

void GeneDialogManager::Register(std::uint64_t geneKey, wxWindow* dialog)
{
    dialogs[geneKey] = dialog;
}

wxWindow* GeneDialogManager::FindDialog(std::uint64_t geneKey) const
{
    const auto it = dialogs.find(geneKey);
    return it == dialogs.end() ? nullptr : it->second;
}

std::vector<GeneDialogManager::OpenDialog> GeneDialogManager::GetOpenDialogs() const
{
    std::vector<OpenDialog> open;
    for (const auto& [key, dialog] : dialogs)
    {
        if (IsLiveTopLevelWindow(dialog))
            open.push_back({key, genome ? genome->FindGeneByUniqueID(key) : nullptr, dialog});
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
    dialogs.erase(geneKey);
}

void GeneDialogManager::CloseAll()
{
    // Closing may unregister dialogs, so walk a copy.
    const auto registered = dialogs;
    dialogs.clear();
    for (const auto& entry : registered)
    {
        if (IsLiveTopLevelWindow(entry.second))
            entry.second->Close(true);
    }
}

void GeneDialogManager::CloseDialogForGene(std::uint64_t geneKey)
{
    const auto it = dialogs.find(geneKey);
    if (it == dialogs.end())
        return;
    wxWindow* dialog = it->second;
    dialogs.erase(it);
    if (IsLiveTopLevelWindow(dialog))
        dialog->Close(true);
}
