/*
 * Builds the drop-down lists and notes of the instinct dialog and turns selections back into gene
 * bytes. Lobe entries are list positions, and LobeNumber converts them to lobe numbers by
 * generation before the neuron list and the neuron limit warning look at the brain. The neuron,
 * action and drive lists pair each text with the value to store, and a loaded value the list lacks
 * gets an entry of its own. Nothing is kept between calls; results depend on the arguments and the
 * genome.
 */
#include "view/dialogs/InstinctChoices.h"

#include <map>
#include <optional>
#include <span>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "registry/NamedValueConverters.h"
#include "view/controls/TextWrapping.h"

namespace
{

constexpr std::size_t EarlyLobeCount = 7;
constexpr int MaxNeuronChoices = 256;
// The decision whose verb neuron each of the first fourteen verb neurons is.
constexpr std::array<int, 14> VerbNeuronToDecision{0, 1, 6, 7, 12, 2, 4, 13, 5, 8, 9, 10, 11, 3};

// Any generation other than 1 and 2 gets the C3 names.
std::span<const std::string_view> DecisionNames(int generation)
{
    if (generation == 1)
        return C1DecisionNames;
    if (generation == 2)
        return C2DecisionNames;
    return C3DecisionNames;
}

// -1 for no input.
int LobeNumber(int entry, int generation)
{
    if (entry <= 0)
        return -1;
    // Entry 1 is lobe 1 in generations 1 and 2, but lobe 0 in generation 3, where entry 0 for no
    // input shifts the numbers by one.
    return generation < 3 ? entry : entry - 1;
}

} // namespace

std::vector<std::string> BuildInstinctLobeChoices(const Genome* genome)
{
    std::vector<std::string> choices{"<NOT USED>"};
    if (!genome)
        return choices;
    const GameVersion* version = genome->GetGameVersion();
    const std::vector<std::string> tissues = BuildBrainTissueNames(genome, version);
    // Early genomes skip tissue 0, so that entry and lobe number agree: tissue 1 lands at entry 1.
    // A genome without a version is handled like DNA3 below.
    if (version && version->GetVersionNumber() < 3)
    {
        for (std::size_t lobe = 1; lobe <= EarlyLobeCount && lobe < tissues.size(); ++lobe)
            choices.push_back(tissues[lobe]);
        return choices;
    }
    // All tissues follow the first entry, so tissue 0 is entry 1.
    choices.insert(choices.end(), tissues.begin(), tissues.end());
    return choices;
}

int InstinctLobeEntry(std::uint8_t lobe, int generation, std::size_t entryCount)
{
    if (lobe == 255 || (generation >= 3 && lobe == UnusedDna3FileLobe))
        return 0;
    // The inverse of LobeNumber: byte 4 is entry 4 in generations 1 and 2 and entry 5 in
    // generation 3. With 8 entries, an early byte of 9 is past the list and shows as no input.
    const int entry = generation < 3 ? lobe : lobe + 1;
    return static_cast<std::size_t>(entry) < entryCount ? entry : 0;
}

std::uint8_t InstinctLobeByte(int entry, int generation, std::uint8_t loaded)
{
    // The unused mark 254 survives only if it was loaded; an input that named a lobe before and is
    // now cleared gets 255.
    if (entry <= 0)
        return generation >= 3 && loaded == UnusedDna3FileLobe ? loaded : std::uint8_t{255};
    return static_cast<std::uint8_t>(LobeNumber(entry, generation));
}

bool IsVerbInputLobe(const Genome* genome, int generation, int lobe)
{
    if (!genome || generation < 3)
        return false;
    // Takes a lobe number, not a list entry; callers convert first.
    const BrainLobeGene* gene = FindBrainLobeGene(genome, lobe, true);
    return gene && gene->lobeId == "verb";
}

InstinctNeuronChoice MakeInstinctNeuronChoice(const Genome* genome, int generation, int lobeEntry,
                                              const std::optional<int>& loaded)
{
    InstinctNeuronChoice choice;
    ChoiceEntries& entries = choice.entries;
    // Selects the entry for the loaded neuron and stores the loaded byte as its value, appending
    // an entry when the index is outside the list. Without a loaded neuron the list and the
    // selection stay as they are.
    const auto keep = [&](int entry, const std::string& appended)
    {
        if (!loaded)
            return;
        if (entry < 0 || static_cast<std::size_t>(entry) >= entries.texts.size())
        {
            entries.texts.push_back(appended);
            entries.values.push_back(*loaded);
            entry = static_cast<int>(entries.texts.size() - 1);
        }
        entries.values[static_cast<std::size_t>(entry)] = *loaded;
        choice.selection = entry;
    };

    const int lobe = LobeNumber(lobeEntry, generation);
    if (lobe < 0)
    {
        // The single entry still takes over the loaded neuron, so the byte of an unused input is
        // not lost.
        entries = IndexEntries({"<NOT USED>"});
        keep(0, "<NOT USED>");
        return choice;
    }
    if (IsVerbInputLobe(genome, generation, lobe))
    {
        std::vector<std::string> texts;
        const std::span<const std::string_view> names = DecisionNames(generation);
        // The list is in decision order, so the entry index is the decision number, and a loaded
        // neuron is used as that index directly. A decision without a verb neuron passes -1 to the
        // name lookup.
        for (std::size_t decision = 0; decision < names.size(); ++decision)
        {
            const auto verb = MapDecisionToVerbNeuron(genome, lobe, static_cast<int>(decision));
            texts.push_back(GetDecisionName(static_cast<std::uint8_t>(decision), verb ? verb->first : -1));
        }
        entries = IndexEntries(std::move(texts));
        if (loaded)
            keep(*loaded, "Unknown action (" + std::to_string(*loaded) + ")");
        return choice;
    }
    int count = 0;
    std::vector<std::string> texts = BuildNeuronChoices(genome, lobe, true, &count);
    // Has to be read before the move below. It decides whether an appended neuron is described as
    // past the lobe's end, which makes no sense for a lobe that lists no neurons.
    const bool wasEmpty = texts.empty();
    entries = IndexEntries(std::move(texts));
    if (loaded)
    {
        // The early engines read a neuron past the lobe's end as the one it wraps round to.
        const int entry = generation < 3 && count > 0 ? *loaded % count : *loaded;
        // In a generation 1 lobe of 16 neurons, a loaded 20 selects entry 4, yet that entry's
        // value becomes 20 and not 4. In generation 3 the same neuron gets an appended entry.
        keep(entry, "Neuron " + std::to_string(*loaded) + (wasEmpty ? "" : " (past the lobe's end)"));
    }
    return choice;
}

ChoiceEntries MakeInstinctActionEntries(int generation, int action)
{
    const std::span<const std::string_view> names = DecisionNames(generation);
    ChoiceEntries entries = IndexEntries(std::vector<std::string>(names.begin(), names.end()));
    // An action within the names needs no extra entry, as its number is its index.
    if (action >= static_cast<int>(names.size()))
    {
        entries.texts.push_back("Unknown action (" + std::to_string(action) + ")");
        entries.values.push_back(action);
    }
    return entries;
}

ChoiceEntries MakeInstinctDriveEntries(int drive)
{
    ChoiceEntries entries;
    // None comes first, so drive 0 is entry 1; the stored value, not the entry index, is what
    // identifies a drive.
    entries.texts.push_back("<None>");
    entries.values.push_back(255);
    for (std::size_t index = 0; index < C3DriveNames.size(); ++index)
    {
        entries.texts.emplace_back(C3DriveNames[index]);
        entries.values.push_back(static_cast<std::int32_t>(index));
    }
    // 255 already has the first entry and must not appear a second time as unknown.
    if (drive != 255 && drive >= static_cast<int>(C3DriveNames.size()))
    {
        entries.texts.push_back("Unknown drive (" + std::to_string(drive) + ")");
        entries.values.push_back(drive);
    }
    return entries;
}

bool NeedsPerceptibilityWarning(const Genome* genome, int generation,
                                const std::array<int, InstinctInputCount>& lobeEntries)
{
    if (!genome || generation >= 3)
        return false;
    // The layout can be indexed by entry because in generations 1 and 2 the entry is the lobe
    // number.
    const std::vector<LobeLayoutEntry> layout = ComputeLobeLayout(genome, nullptr, false);
    for (const int entry : lobeEntries)
    {
        if (entry < 1)
            continue;
        // A lobe past the layout also calls for the warning, and one such input is enough.
        if (static_cast<std::size_t>(entry) >= layout.size() ||
            !layout[static_cast<std::size_t>(entry)].perceptible)
            return true;
    }
    return false;
}

std::string FormatNeuronLimitWarning(const Genome* genome, int generation,
                                     const std::array<int, InstinctInputCount>& lobeEntries,
                                     const std::vector<std::string>& lobeTexts)
{
    if (!genome)
        return {};
    // Keyed by lobe number, so two inputs on the same lobe name it once, and the names come out in
    // lobe order instead of input order.
    std::map<int, std::string> large;
    for (const int entry : lobeEntries)
    {
        const int lobe = LobeNumber(entry, generation);
        // Verb input lobes are left out: their drop-down offers actions instead of neurons.
        if (lobe < 0 || large.contains(lobe) || IsVerbInputLobe(genome, generation, lobe))
            continue;
        int count = 0;
        BuildNeuronChoices(genome, lobe, true, &count);
        // Exactly 256 neurons still fit, as 0 to 255; 257 is the first count that warns.
        if (count <= MaxNeuronChoices)
            continue;
        const std::string text = static_cast<std::size_t>(entry) < lobeTexts.size()
                                     ? lobeTexts[static_cast<std::size_t>(entry)]
                                     : "";
        large[lobe] = text + " (" + std::to_string(count) + " neurons)";
    }
    if (large.empty())
        return {};
    std::string names;
    for (const auto& [lobe, text] : large)
        names += (names.empty() ? "" : ", ") + text;
    return "Warning: The following " + std::string(large.size() == 1 ? "lobe has" : "lobes have") +
           " more than 256 neurons: " + names +
           ". Only neurons 0-255 can be referenced due to genome format limitations.";
}

std::vector<std::string> MakeEngineNoteLines(const Genome* genome, int generation,
                                             const std::array<int, InstinctInputCount>& lobeEntries,
                                             const std::array<int, InstinctInputCount>& neurons)
{
    std::vector<std::string> lines;
    if (generation < 3)
        return lines;
    for (std::size_t row = 0; row < InstinctInputCount; ++row)
    {
        const int neuron = neurons[row];
        // Rows without a lobe or without a neuron have nothing to explain.
        if (lobeEntries[row] < 1 || neuron < 0)
            continue;
        // Only generation 3 gets this far, so the lobe number is the entry less one. The neuron is
        // passed as a decision number, since on these lobes the choice is an action.
        const auto verb = MapDecisionToVerbNeuron(genome, lobeEntries[row] - 1, neuron);
        // No mapping, or two equal halves of the pair, yields no note.
        if (!verb || verb->first == verb->second)
            continue;
        const std::string input = "In the original C3/DS engine, Input " + std::to_string(row + 1);
        // A negative second half is reported as an input that adds nothing; otherwise the note
        // names a target.
        if (verb->second < 0)
        {
            lines.push_back(input + " adds no input.");
            continue;
        }
        // The table turns the neuron into the decision whose name is shown: neuron 2 gives
        // decision 6. Neurons from 14 up are outside the table and are named by number, as in
        // "verb neuron 20".
        const std::string target =
            static_cast<std::size_t>(neuron) < VerbNeuronToDecision.size()
                ? "the verb neuron for " + std::string(C3DecisionNames[static_cast<std::size_t>(
                                               VerbNeuronToDecision[static_cast<std::size_t>(neuron)])])
                : "verb neuron " + std::to_string(neuron);
        lines.push_back(input + " adds input to " + target + ".");
    }
    return lines;
}

std::string WrapNoteText(const std::string& text, int width,
                         const std::function<int(const std::string&)>& textWidth)
{
    WrapMeasure measure;
    // The text is a single paragraph measured in one way, so the index argument is ignored. The
    // line height is a constant because only the texts of the lines are used.
    measure.textWidth = [&textWidth](std::size_t, const std::string& piece) { return textWidth(piece); };
    measure.lineHeight = [](std::size_t) { return 1; };
    std::vector<WrappedLine> lines;
    WrapParagraphs({text}, width, measure, lines);
    std::string wrapped;
    for (const WrappedLine& line : lines)
    {
        if (line.text.empty())
            continue;
        // The break goes before each kept line except the first, so the result neither starts nor
        // ends with an added one.
        wrapped += (wrapped.empty() ? "" : "\n") + line.text;
    }
    return wrapped;
}
