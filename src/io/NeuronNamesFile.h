#pragma once

#include <string>

class GameVersion;
class NeuronNamesRegistry;

// Reads the version's neuron names file into the registry once; see NeuronNamesRegistry::Load.
bool LoadNeuronNamesFile(NeuronNamesRegistry& registry, const std::string& path, const GameVersion* version);
// Writes the version's names atomically; see NeuronNamesRegistry::Save.
bool SaveNeuronNamesFile(const NeuronNamesRegistry& registry, const GameVersion* version,
                         const std::string& path, std::string* failure);
