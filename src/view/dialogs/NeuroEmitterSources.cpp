/*
 * Translates between the bytes stored for a source's lobe and neuron and the positions in two
 * pickers. Lobe entries are shifted by one to make room for "<NOT USED>", while neuron entries are
 * not. On loading, ChooseStoredNeuron picks the entry to show for the stored neuron; its index has
 * to be kept and handed to NeuronToSave, which uses it to tell an untouched picker from a new
 * choice.
 */
#include "view/dialogs/NeuroEmitterSources.h"

#include <algorithm>
#include <map>

const char* const NotUsedEntry = "<NOT USED>";

std::vector<std::string> BuildLobePickerEntries(const std::vector<std::string>& lobeNames)
{
    std::vector<std::string> entries{NotUsedEntry};
    // Limiting the count first keeps the end iterator inside a shorter list.
    const std::size_t count = std::min<std::size_t>(lobeNames.size(), MaxPickableLobes);
    entries.insert(entries.end(), lobeNames.begin(), lobeNames.begin() + static_cast<std::ptrdiff_t>(count));
    return entries;
}

int LobeToPickerIndex(std::uint8_t lobe)
{
    // The sum is computed as an int, so lobe 254 gives 255 and does not wrap to 0.
    return lobe == 255 ? 0 : lobe + 1;
}

std::uint8_t PickerIndexToLobe(int index)
{
    // A picker without a selection (-1) also counts as not used.
    return index <= 0 ? 255 : static_cast<std::uint8_t>(index - 1);
}

std::vector<std::string> BuildNeuronPickerEntries(int lobeIndex, const std::vector<std::string>& lobeNeurons)
{
    if (lobeIndex <= 0 || lobeNeurons.empty())
        return {NotUsedEntry};
    const std::size_t count = std::min<std::size_t>(lobeNeurons.size(), MaxReferableNeurons);
    // No "<NOT USED>" goes in front here, so the entry's position is the neuron number itself.
    return {lobeNeurons.begin(), lobeNeurons.begin() + static_cast<std::ptrdiff_t>(count)};
}

StoredNeuronChoice ChooseStoredNeuron(int lobeIndex, int storedNeuron, int entryCount)
{
    // Without a lobe the stored neuron is ignored; "<NOT USED>" is appended only when the picker
    // has no entries yet.
    if (lobeIndex <= 0)
        return {0, entryCount == 0 ? std::optional<std::string>(NotUsedEntry) : std::nullopt};
    if (storedNeuron < entryCount)
        return {storedNeuron, std::nullopt};
    // With 4 entries and stored neuron 40, the extra entry lands at index 4, just behind entries 0
    // to 3.
    return {entryCount, "Neuron " + std::to_string(storedNeuron) + " (past the lobe's end)"};
}

std::uint8_t NeuronToSave(int loadedIndex, int storedNeuron, int selection)
{
    // For that extra entry the index is not the neuron: loaded at 4 and still at 4, it must save
    // 40, not 4.
    if (loadedIndex != -1 && selection == loadedIndex)
        return static_cast<std::uint8_t>(storedNeuron);
    return static_cast<std::uint8_t>(selection);
}

std::string BuildNeuronCountWarning(const std::array<int, 3>& lobeEntries,
                                    const std::function<int(int lobe)>& neuronCount,
                                    const std::function<std::string(int entry)>& lobeName)
{
    // Keyed by lobe number, so the warning lists lobes in ascending order, whatever the order of
    // the sources.
    std::map<int, std::string> collected;
    for (const int entry : lobeEntries)
    {
        const int lobe = entry - 1;
        if (entry < 1 || collected.contains(lobe))
            continue;
        // neuronCount takes the lobe number, but lobeName takes the picker entry, which is one
        // higher.
        const int count = neuronCount(lobe);
        // Exactly 256 neurons give no warning, since their numbers 0 to 255 fit a byte; 257 is the
        // first count that does.
        if (count > MaxReferableNeurons)
            collected[lobe] = lobeName(entry) + " (" + std::to_string(count) + " neurons)";
    }
    if (collected.empty())
        return {};
    std::string lobes;
    for (const auto& [lobe, text] : collected)
        lobes += (lobes.empty() ? "" : ", ") + text;
    return std::string("Warning: The following ") + (collected.size() == 1 ? "lobe has" : "lobes have") +
           " more than 256 neurons: " + lobes +
           ". Only neurons 0-255 can be referenced due to genome format limitations.";
}
