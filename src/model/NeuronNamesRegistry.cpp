#include "model/NeuronNamesRegistry.h"

NeuronNamesRegistry& NeuronNamesRegistry::Instance()
{
    static NeuronNamesRegistry registry;
    return registry;
}

std::string NeuronNamesRegistry::GetNeuronName(const GameVersion*, const std::string&, int) const
{
    return {};
}
