#pragma once

#include <string>

class GameVersion;

// Stand-in until the user's neuron names and their file are built: no neuron has a name yet.
class NeuronNamesRegistry
{
public:
    static NeuronNamesRegistry& Instance();

    // The user's name of a neuron of the lobe with this id; empty when it has none.
    std::string GetNeuronName(const GameVersion* version, const std::string& lobeId, int neuronIndex) const;

private:
    NeuronNamesRegistry() = default;
};
