#include "model/NeuronNamesRegistry.h"

#include <algorithm>

#include "model/GameVersion.h"

namespace
{

int VersionKey(const GameVersion* version)
{
    return version ? version->GetVersionNumber() : 3;
}

} // namespace

NeuronNamesRegistry& NeuronNamesRegistry::Instance()
{
    static NeuronNamesRegistry registry;
    return registry;
}

NeuronNamesRegistry::NeuronNames NeuronNamesRegistry::GetLobeNeuronNames(const GameVersion* version,
                                                                         const std::string& lobeId) const
{
    const auto entry = lobesByVersion.find(VersionKey(version));
    if (lobeId.empty() || entry == lobesByVersion.end())
        return {};
    const auto lobe = entry->second.find(lobeId);
    return lobe == entry->second.end() ? NeuronNames{} : lobe->second;
}

void NeuronNamesRegistry::SetLobeNeuronNames(const GameVersion* version, const std::string& lobeId,
                                             const NeuronNames& names)
{
    if (lobeId.empty())
        return;
    auto& lobes = lobesByVersion[VersionKey(version)];
    if (names.empty())
        lobes.erase(lobeId);
    else
        lobes[lobeId] = names;
}

bool NeuronNamesRegistry::HasNeuronNames(const GameVersion* version, const std::string& lobeId) const
{
    const NeuronNames names = GetLobeNeuronNames(version, lobeId);
    return std::any_of(names.begin(), names.end(), [](const auto& entry) { return !entry.second.empty(); });
}

std::string NeuronNamesRegistry::GetNeuronName(const GameVersion* version, const std::string& lobeId,
                                               int neuronIndex) const
{
    const NeuronNames names = GetLobeNeuronNames(version, lobeId);
    const auto it = names.find(neuronIndex);
    return it == names.end() ? std::string() : it->second;
}
