/*
 * Builds the choice lists of the stimulus dialog and decides when its response flag is shown or
 * saved. Each list pairs display texts with the bytes a gene stores, and the DNA generation picks
 * both the names and the byte mapping. The flag functions weigh the current values against what
 * the user touched and fall back on an earlier flag when the edits settle nothing.
 */
#include "view/dialogs/StimulusChoices.h"

#include <span>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"

namespace
{

// DNA3 keeps the chemicals from here on in the bytes below 108.
constexpr int FirstLowByteChemical = 148;
// Serves both as the index into the computed lobe layout and, as text, as the key for neuron
// names.
constexpr int SensoryLobe = 5;

} // namespace

// A generation other than 1 or 2 gets the C3 names.
std::vector<std::string> MakeStimulusNames(int generation)
{
    const std::span<const std::string_view> names = generation == 1   ? GetC1StimulusNames()
                                                    : generation == 2 ? GetC2StimulusNames()
                                                                      : GetC3StimulusNames();
    return std::vector<std::string>(names.begin(), names.end());
}

ChoiceEntries MakeStimulusChemicalEntries(const GameVersion* version, int generation)
{
    ChoiceEntries entries;
    entries.texts.reserve(256);
    entries.values.reserve(256);
    entries.texts.push_back("Unused");
    // "Unused" takes byte 0 before DNA3, where byte n is chemical n. In DNA3 byte 0 is a real
    // chemical, so 255 is left for it.
    entries.values.push_back(generation < 3 ? 0 : 255);
    for (int entry = 1; entry < 256; ++entry)
    {
        const int byte = generation < 3 ? entry : entry - 1;
        // DNA3 rotates the numbers: byte 0 is chemical 148 and byte 107 is 255, then byte 108
        // starts over at chemical 1 and byte 254 ends at 147.
        const int chemical = generation < 3                      ? entry
                             : byte < 256 - FirstLowByteChemical ? byte + FirstLowByteChemical
                                                                 : byte - (255 - FirstLowByteChemical);
        entries.texts.push_back(GetChemicalName(chemical, version) + " (" + std::to_string(chemical) + ")");
        entries.values.push_back(byte);
    }
    return entries;
}

ChoiceEntries MakeSensoryEntries(const Genome* genome, int generation, int value)
{
    ChoiceEntries entries;
    const auto append = [&entries](std::string text, int byte)
    {
        entries.texts.push_back(std::move(text));
        entries.values.push_back(byte);
    };
    if (generation < 3)
    {
        append("<none>", 255);
        const std::vector<LobeLayoutEntry> layout =
            genome ? ComputeLobeLayout(genome, nullptr, false) : std::vector<LobeLayoutEntry>{};
        // The layout is empty without a genome, so passing this test also makes the genome pointer
        // usable below.
        if (layout.size() > SensoryLobe)
        {
            // DNA1 lists a fixed 32 neurons; DNA2 takes the count from the genome's own lobe.
            const int count = generation == 1 ? 32 : layout[SensoryLobe].neuronCount;
            const GameVersion* version = genome->GetGameVersion();
            for (int neuron = 0; neuron < count; ++neuron)
            {
                const std::string name = NeuronNamesRegistry::Instance().GetNeuronName(
                    version, std::to_string(SensoryLobe), neuron);
                append(name.empty() ? "Neuron " + std::to_string(neuron)
                                    : name + " (" + std::to_string(neuron) + ")",
                       neuron);
            }
        }
        if (value != 255 && value + 1 >= static_cast<int>(entries.texts.size()))
            append("Neuron " + std::to_string(value) +
                       (entries.texts.size() < 2 ? "" : " (past the lobe's end)"),
                   value);
        return entries;
    }
    entries = IndexEntries(std::vector<std::string>(C3DecisionNames.begin(), C3DecisionNames.end()));
    // 255 is tested first, since it would otherwise pass as an unknown action.
    if (value == 255)
        append("<none>", 255);
    else if (value >= static_cast<int>(C3DecisionNames.size()))
        append("Unknown action (" + std::to_string(value) + ")", value);
    return entries;
}

bool IsResponseNoteShown(bool loadedFlag, const StimulusResponseTouch& touched, const StimulusResponse& shown)
{
    // One touched field with a nonzero value is enough, whatever the gene was loaded with.
    if ((shown.modulate && touched.modulate) || (shown.intensity != 0 && touched.intensity) ||
        (shown.significance != 0 && touched.significance))
        return true;
    const bool anyTouched = touched.significance || touched.intensity || touched.modulate;
    // An edit that leaves all three at zero hides the note. If an untouched field still holds a
    // value, the loaded flag decides.
    if (anyTouched && shown.significance == 0 && shown.intensity == 0 && !shown.modulate)
        return false;
    return loadedFlag;
}

bool SavedResponseFlag(bool loadedFlag, bool presentFlag, const ResponseFields& written,
                       const StimulusResponseTouch& touched, const StimulusResponse& saved)
{
    // A field counts as the user's edit only when it was touched and this save writes it.
    const bool significanceActive = written.significance && touched.significance;
    const bool intensityActive = written.intensity && touched.intensity;
    const bool modulateActive = written.modulate && touched.modulate;
    // A save of all three fields falls back on the flag from loading; a partial save falls back on
    // the gene's present flag.
    const bool base =
        written.significance && written.intensity && written.modulate ? loadedFlag : presentFlag;
    if ((modulateActive && saved.modulate) || (intensityActive && saved.intensity != 0) ||
        (significanceActive && saved.significance != 0))
        return true;
    const bool anyActive = significanceActive || intensityActive || modulateActive;
    // Clearing needs an active edit and three zero values. Setting intensity from 5 to 0 while
    // significance stays 3 keeps the base flag.
    if (saved.modulate || saved.significance != 0 || saved.intensity != 0 || !anyActive)
        return base;
    return false;
}
