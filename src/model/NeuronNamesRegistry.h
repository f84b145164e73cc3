#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameVersion;

// The user's names for the neurons of brain lobes, one set per DNA generation, kept in the text
// file "neuron_names.txt" of the generation's data folder. DNA3 lobes are named by their lobe id so
// that the names survive reordered genes and other genomes of the same game; DNA1 and DNA2 lobes by
// their lobe number in decimal. A null version stands for version 3 everywhere. GUI thread only,
// except the first-use creation of the process-wide registry.
class NeuronNamesRegistry
{
public:
    // Neuron index (never negative) -> name.
    using NeuronNames = std::map<std::int32_t, std::string>;

    static NeuronNamesRegistry& Instance();
    NeuronNamesRegistry() = default;

    // Empty for an empty lobe id, a negative index or a neuron without a name.
    std::string GetNeuronName(const GameVersion* version, const std::string& lobeId,
                              std::int32_t neuron) const;
    NeuronNames GetLobeNeuronNames(const GameVersion* version, const std::string& lobeId) const;
    // Replaces the lobe's names; an empty map removes the lobe. Equal names change nothing.
    void SetLobeNeuronNames(const GameVersion* version, const std::string& lobeId, const NeuronNames& names);
    // The lobe ids that have names (also names that are all empty), in byte order.
    std::vector<std::string> GetNamedLobeIds(const GameVersion* version) const;
    // At least one of the lobe's names is not empty.
    bool HasNeuronNames(const GameVersion* version, const std::string& lobeId) const;

    // The names file's side of loading and saving. The version's names were read from their file.
    bool IsLoaded(const GameVersion* version) const;
    // A file that exists but could not be read whole: saves are refused for the reason.
    void SetReadFailure(const GameVersion* version, std::string failure);
    // Takes the names of a file's text in place of the version's and marks them read.
    void LoadFromText(std::string_view text, const GameVersion* version);
    // The text of the version's names file; false with the reason when it cannot be written.
    bool FormatNamesFile(const GameVersion* version, std::string& text, std::string& problem) const;

    // Raised at every successful load and every effective change, so caches can tell.
    std::uint64_t GetChangeCount(const GameVersion* version) const;
    bool IsModified(const GameVersion* version) const;
    void ClearModified(const GameVersion* version);
    bool IsAnyModified() const;

private:
    struct VersionEntry
    {
        std::map<std::string, NeuronNames> lobes;
        bool loaded = false;
        bool modified = false;
        std::uint64_t changeCount = 0;
        // Why the last load could not read the file; empty when it could or it was missing.
        std::string readFailure;
    };

    const VersionEntry* FindEntry(const GameVersion* version) const;

    std::map<int, VersionEntry> entries;
};
