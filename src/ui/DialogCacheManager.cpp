/*
 * Builds the choice lists from replaceable sources and keeps them until they are stale. Initialize
 * hooks a listener into the genome; OnGenomeChanged compares the lobe genes with lobeSnapshot and
 * marks the genome lists stale when they differ, and the next getter rebuilds them through
 * RebuildIfStale. The name lists follow their own flag, nameListsBuilt, and outlive a rebind. The
 * listener captures this, so it must be removed before the object goes, which the destructor does
 * through Clear.
 */
#include "ui/DialogCacheManager.h"

#include "model/BrainLobeHelpers.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "model/svrules/SVRule.h"

namespace
{

// The tissue loop runs over 0 to 254; 255 is left out.
constexpr unsigned TissueCount = 255;

wxArrayString ToChoices(const std::vector<std::string>& texts)
{
    wxArrayString choices;
    choices.reserve(texts.size());
    for (const std::string& text : texts)
        choices.push_back(wxString::FromUTF8(text));
    return choices;
}

// Static, because GetNeuronChoices returns it by reference.
const wxArrayString& NotUsedChoices()
{
    static const wxArrayString choices(1, wxString("<NOT USED>"));
    return choices;
}

} // namespace

DialogCacheSources DefaultDialogCacheSources()
{
    DialogCacheSources sources;
    sources.buildTissueNames = [](const Genome* genome, const GameVersion* version)
    { return BuildBrainTissueNames(genome, version); };
    sources.countLayoutLobes = [](const Genome* genome)
    { return ComputeLobeLayout(genome, nullptr, false).size(); };
    sources.buildNeuronChoices = [](const Genome* genome, unsigned lobe, bool useVerbAndNoun, int& count)
    { return BuildNeuronChoices(genome, static_cast<int>(lobe), useVerbAndNoun, &count); };
    sources.buildChemicalLabels = [](const GameVersion* version)
    {
        wxArrayString labels;
        labels.reserve(256);
        // Label i stands at index i, so a dialog can use the chemical number as the selection.
        for (int i = 0; i < 256; ++i)
            labels.push_back(wxString::Format("%s (%d)", wxString::FromUTF8(GetChemicalName(i, version)), i));
        return labels;
    };
    sources.ruleOpcodeNames = []
    { return std::vector<std::string>(SVRuleOpcodeNames.begin(), SVRuleOpcodeNames.end()); };
    return sources;
}

DialogCacheManager::DialogCacheManager() : DialogCacheManager(DefaultDialogCacheSources()) {}

DialogCacheManager::DialogCacheManager(DialogCacheSources sources) : sources(std::move(sources)) {}

DialogCacheManager::~DialogCacheManager()
{
    Clear();
}

void DialogCacheManager::Initialize(Genome* target)
{
    if (!target)
        return;
    // Removes the listener from the previous genome before the pointer is replaced. It also drops
    // the dialog refresh, so SetDialogRefresh has to be called after Initialize.
    Clear();
    genome = target;
    listenerId = genome->AddChangeListener([this](Genome::ChangeType, std::uint64_t) { OnGenomeChanged(); });
    if (!nameListsBuilt)
        BuildNameCaches();
    RebuildGenomeCaches();
    // The baseline for the first OnGenomeChanged; without it the first edit of any gene could pass
    // for a lobe change.
    lobeSnapshot = SnapshotLobeGenes();
}

// May be called repeatedly: a listenerId of 0 means that no listener is registered. The name lists
// stay.
void DialogCacheManager::Clear()
{
    if (genome && listenerId != 0)
        genome->RemoveChangeListener(listenerId);
    listenerId = 0;
    genome = nullptr;
    refreshDialogs = nullptr;
    lobeChoices.clear();
    for (int flag = 0; flag < 2; ++flag)
    {
        neuronChoices[flag].clear();
        neuronCounts[flag].clear();
    }
    genomeListsValid = false;
}

void DialogCacheManager::SetDialogRefresh(std::function<void()> refreshAllContexts)
{
    refreshDialogs = std::move(refreshAllContexts);
}

// Runs on every change of the genome, whatever its kind, and filters by comparing the lobe genes'
// bytes.
void DialogCacheManager::OnGenomeChanged()
{
    std::vector<ByteVector> snapshot = SnapshotLobeGenes();
    const bool unchanged = snapshot == lobeSnapshot;
    lobeSnapshot = std::move(snapshot);
    if (unchanged)
        return;
    // Marked stale before the callback, since dialogs that refill inside it must get rebuilt lists
    // and not the old ones.
    genomeListsValid = false;
    if (refreshDialogs)
        refreshDialogs();
}

void DialogCacheManager::BuildNameCaches()
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    poseLabels.clear();
    poseLabels.reserve(256);
    // Takes index 0, so that each later label's index is its pose number, up to 255.
    poseLabels.push_back("<empty>");
    for (int pose = 1; pose < 256; ++pose)
        poseLabels.push_back(wxString::FromUTF8(GetPoseName(pose, version)));
    chemicalLabels = sources.buildChemicalLabels(version);
    ruleOpcodeNames = ToChoices(sources.ruleOpcodeNames());
    nameListsBuilt = true;
}

void DialogCacheManager::InvalidateNameCaches()
{
    poseLabels.clear();
    chemicalLabels.clear();
    ruleOpcodeNames.clear();
    nameListsBuilt = false;
}

const wxArrayString& DialogCacheManager::GetChemicalLabels()
{
    if (!nameListsBuilt)
        BuildNameCaches();
    return chemicalLabels;
}

const wxArrayString& DialogCacheManager::GetPoseLabels()
{
    if (!nameListsBuilt)
        BuildNameCaches();
    return poseLabels;
}

const wxArrayString& DialogCacheManager::GetRuleOpcodeNames()
{
    if (!nameListsBuilt)
        BuildNameCaches();
    return ruleOpcodeNames;
}

// Lobe edits clear genomeListsValid, but a changed game version or changed neuron names are
// noticed only here, by comparing with the values recorded at the last build.
void DialogCacheManager::RebuildIfStale()
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    if (!genomeListsValid || version != versionAtBuild ||
        NeuronNamesRegistry::Instance().GetChangeCount(version) != neuronNamesCountAtBuild)
        RebuildGenomeCaches();
}

const wxArrayString& DialogCacheManager::GetLobeChoices()
{
    RebuildIfStale();
    return lobeChoices;
}

// The returned reference holds until the next rebuild, which clears the map it points into;
// callers should copy what they keep.
const wxArrayString& DialogCacheManager::GetNeuronChoices(unsigned lobe, bool useVerbAndNoun)
{
    RebuildIfStale();
    const NeuronLists& lists = neuronChoices[useVerbAndNoun ? 1 : 0];
    const auto it = lists.find(lobe);
    return it == lists.end() ? NotUsedChoices() : it->second;
}

int DialogCacheManager::GetNeuronChoiceCount(unsigned lobe, bool useVerbAndNoun)
{
    RebuildIfStale();
    const NeuronCounts& counts = neuronCounts[useVerbAndNoun ? 1 : 0];
    const auto it = counts.find(lobe);
    return it == counts.end() ? 0 : it->second;
}

// Builds both variants of the flag, so that a lookup with either finds the lobe.
void DialogCacheManager::BuildNeuronEntries(unsigned lobe)
{
    for (int flag = 0; flag < 2; ++flag)
    {
        int count = 0;
        neuronChoices[flag][lobe] = ToChoices(sources.buildNeuronChoices(genome, lobe, flag == 1, count));
        neuronCounts[flag][lobe] = count;
    }
}

void DialogCacheManager::RebuildGenomeCaches()
{
    // The version and the name count are recorded even without a genome; RebuildIfStale compares
    // against them, and the empty lists then count as valid.
    versionAtBuild = genome ? genome->GetGameVersion() : nullptr;
    neuronNamesCountAtBuild = NeuronNamesRegistry::Instance().GetChangeCount(versionAtBuild);
    for (int flag = 0; flag < 2; ++flag)
    {
        neuronChoices[flag].clear();
        neuronCounts[flag].clear();
    }
    lobeChoices.clear();
    if (genome)
    {
        lobeChoices = ToChoices(sources.buildTissueNames(genome, versionAtBuild));
        // The key of the neuron lists depends on the version. Below 3 it is the lobe's place in
        // the layout, so 10 lobes give keys 0 to 9; otherwise, also with no version, it is the
        // tissue number, and tissues without a lobe gene get no entry.
        if (versionAtBuild && versionAtBuild->GetVersionNumber() < 3)
        {
            const std::size_t lobes = sources.countLayoutLobes(genome);
            for (unsigned lobe = 0; lobe < lobes; ++lobe)
                BuildNeuronEntries(lobe);
        }
        else
        {
            for (unsigned tissue = 0; tissue < TissueCount; ++tissue)
            {
                if (!genome->GetLobeGenesByTissue(static_cast<std::uint8_t>(tissue)).empty())
                    BuildNeuronEntries(tissue);
            }
        }
    }
    genomeListsValid = true;
}

// Compared as a whole, so an added, removed, edited or reordered lobe gene makes a difference.
// Empty without a genome.
std::vector<ByteVector> DialogCacheManager::SnapshotLobeGenes() const
{
    std::vector<ByteVector> snapshot;
    if (!genome)
        return snapshot;
    for (const Gene* lobe : genome->GetGenesByTypeAndSubtype(GetGeneTypeInfo<BrainLobeGene>().type,
                                                             GetGeneTypeInfo<BrainLobeGene>().subtype))
        snapshot.push_back(lobe->ToInternalBytes());
    return snapshot;
}
