#pragma once

#include <cstdint>
#include <map>
#include <string>

class GameVersion;

// Stand-in until the neuron names registry and its "neuron_names.txt" files are built: the names
// users gave the neurons of a lobe, per generation, held in memory only. A lobe is keyed by its
// DNA3 lobe ID or, in DNA1 and DNA2, by its lobe number in decimal. A null version means DNA3.
class NeuronNamesRegistry
{
public:
    using NeuronNames = std::map<std::int32_t, std::string>;

    static NeuronNamesRegistry& Instance();

    // Empty for an empty lobe ID or a lobe without names.
    NeuronNames GetLobeNeuronNames(const GameVersion* version, const std::string& lobeId) const;
    // Replaces the lobe's names; an empty map removes the lobe. Nothing for an empty lobe ID.
    void SetLobeNeuronNames(const GameVersion* version, const std::string& lobeId, const NeuronNames& names);
    // The user's name of one neuron of the lobe; empty when it has none.
    std::string GetNeuronName(const GameVersion* version, const std::string& lobeId, int neuronIndex) const;
    // The lobe has at least one name that is not empty.
    bool HasNeuronNames(const GameVersion* version, const std::string& lobeId) const;

private:
    NeuronNamesRegistry() = default;

    std::map<int, std::map<std::string, NeuronNames>> lobesByVersion;
};
