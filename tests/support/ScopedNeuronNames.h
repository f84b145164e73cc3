#pragma once

#include <string>

#include "model/NeuronNamesRegistry.h"

// The user's names of one lobe's neurons, for one test; the lobe has none afterwards.
class ScopedNeuronNames
{
public:
    ScopedNeuronNames(const GameVersion* version, std::string lobeId,
                      const NeuronNamesRegistry::NeuronNames& names)
        : version(version), lobeId(std::move(lobeId))
    {
        NeuronNamesRegistry::Instance().SetLobeNeuronNames(version, this->lobeId, names);
    }
    ~ScopedNeuronNames() { NeuronNamesRegistry::Instance().SetLobeNeuronNames(version, lobeId, {}); }
    ScopedNeuronNames(const ScopedNeuronNames&) = delete;
    ScopedNeuronNames& operator=(const ScopedNeuronNames&) = delete;

private:
    const GameVersion* version;
    std::string lobeId;
};
