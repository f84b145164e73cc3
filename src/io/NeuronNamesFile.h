#pragma once

#include <string>

class GameVersion;
class NeuronNamesRegistry;

// Reads the version's neuron names file into the registry once; true when it was read before or
// could be read whole now. Names set before the first successful read are replaced by the file's.
// A file that exists but cannot be read whole gives false and no names, and saves of the version
// are refused until a later load succeeds, so that the file is never replaced by part of itself.
bool LoadNeuronNamesFile(NeuronNamesRegistry& registry, const std::string& path, const GameVersion* version);
// Writes the version's names atomically; false when that fails, when the version's file could
// not be read, or when a name or lobe id holds a line break, which the file cannot keep; the
// failure text, when asked for, says which. Leaves the modified flag to the caller.
bool SaveNeuronNamesFile(const NeuronNamesRegistry& registry, const GameVersion* version,
                         const std::string& path, std::string* failure = nullptr);
