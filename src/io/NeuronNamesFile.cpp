/*
 * Moves a version's neuron names between a text file and a NeuronNamesRegistry, which does the
 * parsing and formatting while the functions here do the file access. A failed read is recorded in
 * the registry.
 */
#include "io/NeuronNamesFile.h"

#include <span>
#include <string_view>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "model/NeuronNamesRegistry.h"

namespace
{

// Far beyond any names file a user writes.
constexpr std::size_t MaximumFileSize = 64u << 20;

} // namespace

bool LoadNeuronNamesFile(NeuronNamesRegistry& registry, const std::string& path, const GameVersion* version)
{
    // A second load must not run, since it would replace names changed in memory since the first.
    if (registry.IsLoaded(version))
        return true;
    const FileReadResult file = ReadRegularFile(path, MaximumFileSize);
    if (!file.IsRead())
    {
        // Half a file is no file: nothing of it is kept, and no save may replace it.
        registry.SetReadFailure(version, file.failure);
        return false;
    }
    // The view points into file.bytes, which lives only until this function returns.
    registry.LoadFromText(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), version);
    return true;
}

bool SaveNeuronNamesFile(const NeuronNamesRegistry& registry, const GameVersion* version,
                         const std::string& path, std::string* failure)
{
    const auto fail = [&](std::string text)
    {
        if (failure)
            *failure = std::move(text);
        return false;
    };
    std::string text;
    std::string problem;
    // Formatting comes first, so a refusal leaves the existing file untouched.
    if (!registry.FormatNamesFile(version, text, problem))
        return fail(std::move(problem));
    std::string writeFailure;
    if (!WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                             &writeFailure))
        return fail("Error writing neuron names: " + writeFailure);
    return true;
}
