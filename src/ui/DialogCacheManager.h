#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/arrstr.h>

#include "utils/Bytes.h"

class GameVersion;
class Genome;

// Where the cache takes its lists from: the brain lobe helpers, the dialog framework and the rule
// name tables of the genome model.
struct DialogCacheSources
{
    // The names of the genome's brain tissues (lobe numbers).
    std::function<std::vector<std::string>(const Genome*, const GameVersion*)> buildTissueNames;
    // How many lobes a DNA1/DNA2 engine (Ostrand Edition) builds for the genome.
    std::function<std::size_t(const Genome*)> countLayoutLobes;
    // The neuron labels of one lobe, with its neuron count.
    std::function<std::vector<std::string>(const Genome*, unsigned lobe, bool useVerbAndNoun, int& count)>
        buildNeuronChoices;
    // The 256 chemical labels of the gene dialogs.
    std::function<wxArrayString(const GameVersion*)> buildChemicalLabels;
    // The DNA3 rule opcode names, in their order.
    std::function<std::vector<std::string>()> ruleOpcodeNames;
};

DialogCacheSources DefaultDialogCacheSources();

// The long choice lists of the gene dialogs of one main window, built once and handed out by
// reference. The lists of the genome (lobe and neuron choices) are rebuilt on the next request
// after the genome's brain lobes, its game version or the user's neuron names changed; edits of
// other genes keep them. The name lists (chemicals, poses, rule names) stay until the name pages
// invalidate them. GUI thread only; the bound genome must outlive the binding.
class DialogCacheManager
{
public:
    DialogCacheManager();
    explicit DialogCacheManager(DialogCacheSources sources);
    ~DialogCacheManager();
    DialogCacheManager(const DialogCacheManager&) = delete;
    DialogCacheManager& operator=(const DialogCacheManager&) = delete;

    // Binds the cache to the genome and builds it; a null genome does nothing.
    void Initialize(Genome* genome);
    // Unbinds: drops the change listener, the genome, the dialog refresh and the genome lists.
    void Clear();
    // Called when the brain lobes changed, so that open dialogs refill their choices.
    void SetDialogRefresh(std::function<void()> refreshAllContexts);

    void BuildNameCaches();
    void InvalidateNameCaches();
    bool AreNameCachesBuilt() const { return nameListsBuilt; }
    // The name lists, built first when they are not.
    const wxArrayString& GetChemicalLabels();
    const wxArrayString& GetPoseLabels();
    const wxArrayString& GetRuleOpcodeNames();

    const wxArrayString& GetLobeChoices();
    // The single label "<NOT USED>" for a lobe without neurons.
    const wxArrayString& GetNeuronChoices(unsigned lobe, bool useVerbAndNoun);
    int GetNeuronChoiceCount(unsigned lobe, bool useVerbAndNoun);

    void RebuildGenomeCaches();
    std::vector<ByteVector> SnapshotLobeGenes() const;

private:
    using NeuronLists = std::unordered_map<std::uint32_t, wxArrayString>;
    using NeuronCounts = std::unordered_map<std::uint32_t, int>;

    void OnGenomeChanged();
    void RebuildIfStale();
    void BuildNeuronEntries(unsigned lobe);

    DialogCacheSources sources;
    Genome* genome = nullptr;
    std::uint64_t listenerId = 0;
    std::function<void()> refreshDialogs;

    wxArrayString ruleOpcodeNames;
    wxArrayString poseLabels;
    wxArrayString chemicalLabels;
    bool nameListsBuilt = false;

    wxArrayString lobeChoices;
    // Index 0 without, index 1 with the use-verb-and-noun flag.
    NeuronLists neuronChoices[2];
    NeuronCounts neuronCounts[2];
    bool genomeListsValid = false;
    const GameVersion* versionAtBuild = nullptr;
    std::uint64_t neuronNamesCountAtBuild = 0;
    std::vector<ByteVector> lobeSnapshot;
};
