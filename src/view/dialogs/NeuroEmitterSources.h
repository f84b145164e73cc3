#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The lobe and neuron pickers of a neuro-emitter's three sources, worked out from plain lists:
// picker entry 0 is "<NOT USED>", entry k lobe k - 1; a stored neuron past the lobe's end is kept
// as an entry of its own and written back while the user leaves it.

extern const char* const NotUsedEntry;
constexpr int MaxPickableLobes = 254;
constexpr int MaxReferableNeurons = 256;

// "<NOT USED>" and the first 254 lobes.
std::vector<std::string> BuildLobePickerEntries(const std::vector<std::string>& lobeNames);
// 255 (not used) is entry 0, lobe n entry n + 1.
int LobeToPickerIndex(std::uint8_t lobe);
std::uint8_t PickerIndexToLobe(int index);
// The lobe's neurons, or "<NOT USED>" alone for no lobe or a lobe without neurons.
std::vector<std::string> BuildNeuronPickerEntries(int lobeIndex, const std::vector<std::string>& lobeNeurons);

// Where the stored neuron shows: its own entry, or a "Neuron 40 (past the lobe's end)" entry to
// append at the end.
struct StoredNeuronChoice
{
    int index = 0;
    std::optional<std::string> appendedEntry;
};
StoredNeuronChoice ChooseStoredNeuron(int lobeIndex, int storedNeuron, int entryCount);

// The stored neuron while the picker still shows the entry it was loaded into (loadedIndex -1:
// the user changed the lobe), else the chosen entry.
std::uint8_t NeuronToSave(int loadedIndex, int storedNeuron, int selection);

// The warning about lobes past the neurons a source can name, empty when there is none. Each
// source's lobe entry counts once; lobeName gives the picker's text of an entry.
std::string BuildNeuronCountWarning(const std::array<int, 3>& lobeEntries,
                                    const std::function<int(int lobe)>& neuronCount,
                                    const std::function<std::string(int entry)>& lobeName);
