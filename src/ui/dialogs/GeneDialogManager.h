#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "undo/EditHost.h"

class Gene;
class Genome;
class wxWindow;

// The open gene dialogs of one main window, one per gene, keyed by the gene's unique ID. A
// registered window that is no longer a top-level window of the application is stale and is
// dropped by whoever finds it. Until the gene dialogs land, any window can stand for a dialog.
class GeneDialogManager final : public GeneDialogManagerHost
{
public:
    struct OpenDialog
    {
        std::uint64_t geneKey;
        Gene* gene; // may be null when the genome no longer holds it
        wxWindow* dialog;
    };

    GeneDialogManager() = default;
    GeneDialogManager(const GeneDialogManager&) = delete;
    GeneDialogManager& operator=(const GeneDialogManager&) = delete;

    void Register(std::uint64_t geneKey, wxWindow* dialog);
    // Null when none is registered for the key.
    wxWindow* FindDialog(std::uint64_t geneKey) const;
    // The live registered dialogs, in gene-key order.
    std::vector<OpenDialog> GetOpenDialogs() const;
    std::vector<std::uint64_t> GetGeneKeys() const;
    void UnregisterGene(std::uint64_t geneKey);
    // Forced closes of every live dialog; the registry ends empty.
    void CloseAll();
    void RefreshAllContexts() {}

    // The genome whose genes the dialogs edit; not owned.
    void SetGenome(Genome* newGenome) { genome = newGenome; }
    Genome* GetGenome() const { return genome; }

    void RefreshDialog(std::uint64_t, GeneDialogRefresh) override {}
    void UpdateAllTitles() override {}
    void CloseDialogForGene(std::uint64_t geneKey) override;

private:
    std::map<std::uint64_t, wxWindow*> dialogs;
    Genome* genome = nullptr;
};

// The open brain lobe and tract dialogs of one main window.
class BrainDialogManager final : public BrainDialogManagerHost
{
public:
    BrainDialogManager() = default;
    BrainDialogManager(const BrainDialogManager&) = delete;
    BrainDialogManager& operator=(const BrainDialogManager&) = delete;

    // The gene keys of the open lobe dialogs, then of the open tract dialogs.
    std::vector<std::uint64_t> GetOpenDialogs() const { return {}; }
    void CloseAll() {}
    void SetGenome(Genome* newGenome) { genome = newGenome; }
    Genome* GetGenome() const { return genome; }

    void UpdateAllTitles() override {}

private:
    Genome* genome = nullptr;
};

// True while the window is one of the application's top-level windows.
bool IsLiveTopLevelWindow(const wxWindow* window);
