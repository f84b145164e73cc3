/*
 * Describes the stimulus gene's data as a list of field definitions and registers it after the
 * common header fields. Plain bytes, the indexed chemical slots and the single bits of the feature
 * byte each have their own way of being bound to the gene. The feature byte appears twice: once
 * whole, without a control, and once as eight checkboxes whose masks 1 to 128 cover each bit. All
 * nine fields read and write the same stored byte.
 */
#include "model/genes/StimulusGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

namespace
{

using namespace ClassFieldBuilders;
using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;

// Starts every field as a UInt8 with the range 0 to 255. Callers that need another kind overwrite
// valueKind afterwards, as BuildStimulusFields does for the reaction and the feature byte;
// accessors and parser stay those of a byte.
GeneFieldDefinition ByteField(std::string key, std::string label, std::string shortLabel, std::string group,
                              Control control, std::uint8_t (StimulusGene::*get)() const,
                              void (StimulusGene::*set)(std::uint8_t),
                              GeneFieldDefinition::Formatter formatter)
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               std::move(group), Kind::UInt8, control, 0.0, 255.0);
    BindAccessors(definition, get, set);
    definition.formatter = std::move(formatter);
    definition.parser = ParseByteFieldValue;
    return definition;
}

// One bit of the feature byte; the other bits stay as they are.
GeneFieldDefinition FeatureBitField(std::string key, std::string label, std::string shortLabel,
                                    std::string group, std::uint8_t bit)
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               std::move(group), Kind::Bool, Control::CheckBox, 0.0, 255.0);
    // The mask is captured by value because the lambda outlives this call. The comparison with 0
    // makes the result a bool; without it the value would hold an int, and a cast to bool would
    // throw.
    definition.getter = [bit](const Gene* gene)
    { return std::any((AsGeneClass<StimulusGene>(gene).GetFeatures() & bit) != 0); };
    definition.setter = [bit](Gene* gene, const std::any& value)
    {
        // Done before the gene is touched, so a value of the wrong type throws and leaves the
        // feature byte unchanged.
        const bool on = std::any_cast<bool>(value);
        StimulusGene& stimulus = AsGeneClass<StimulusGene>(gene);
        const int features = stimulus.GetFeatures();
        // With features 13 and bit 4, switching off gives 13 & ~4 = 9, and switching on again
        // gives 9 | 4 = 13. The arithmetic is done in int, and the result still fits a byte.
        stimulus.SetFeatures(static_cast<std::uint8_t>(on ? features | bit : features & ~bit));
    };
    definition.formatter = FormatBoolFieldValue;
    definition.parser = ParseBoolFieldValue;
    return definition;
}

// Throws std::bad_any_cast for a value that holds no byte. Bit 1 (offset neuron) has no word.
std::string FormatFeatureList(const std::any& value, const Gene*)
{
    // Features 19 (16 + 2 + 1) gives "Feature0 LearnDrive0 ": the 2 adds nothing, and the last
    // blank stays. Features 2 alone gives "None".
    static constexpr std::pair<std::uint8_t, const char*> words[] = {
        {1, "Feature0 "},     {4, "Feature1 "},     {8, "OEResponse "},   {16, "LearnDrive0 "},
        {32, "LearnDrive1 "}, {64, "LearnDrive2 "}, {128, "LearnDrive3 "}};
    const std::uint8_t features = std::any_cast<std::uint8_t>(value);
    std::string text;
    for (const auto& [bit, word] : words)
    {
        if (features & bit)
            text += word;
    }
    return text.empty() ? "None" : text;
}

// The list order is the order of registration. Definitions that need changes after building are
// held in a local first and then moved into the list.
std::vector<GeneFieldDefinition> BuildStimulusFields()
{
    std::vector<GeneFieldDefinition> list;
    list.push_back(ByteField("stimulus", "Stimulus", "Stim", "Stimulus", Control::Spin,
                             &StimulusGene::GetStimulus, &StimulusGene::SetStimulus,
                             FormatStimulusFieldValue));
    list.push_back(ByteField("significance", "Significance", "Sig", "Response", Control::Spin,
                             &StimulusGene::GetSignificance, &StimulusGene::SetSignificance,
                             FormatByteFractionFieldValue));
    // The creature's reaction to the stimulus.
    GeneFieldDefinition neuron = ByteField("sensory_neuron", "Reaction", "Neu", "Response", Control::Spin,
                                           &StimulusGene::GetSensoryNeuron, &StimulusGene::SetSensoryNeuron,
                                           FormatStimulusNeuronFieldValue);
    neuron.valueKind = Kind::Decision;
    list.push_back(std::move(neuron));
    list.push_back(ByteField("intensity", "Intensity", "Int", "Response", Control::Slider,
                             &StimulusGene::GetIntensity, &StimulusGene::SetIntensity,
                             FormatByteFractionFieldValue));
    // Shown and compared through its bit fields.
    GeneFieldDefinition features =
        ByteField("features", "Features", "Feat", "Response", Control::NoControl, &StimulusGene::GetFeatures,
                  &StimulusGene::SetFeatures, FormatFeatureList);
    features.valueKind = Kind::FlagSet;
    features.compared = false;
    list.push_back(std::move(features));

    // Each pass adds a chemical and then its amount, so the pairs stay together: chemical1,
    // amount1, chemical2 and so on. Keys and labels count from 1, while the accessors get the
    // zero-based index.
    for (std::size_t index = 0; index < StimulusGene::ChemicalCount; ++index)
    {
        const std::string n = std::to_string(index + 1);
        GeneFieldDefinition chemical =
            MakeField("chemical" + n, "Chemical " + n, "Chem" + n, "Chemicals Stimulated", Kind::Chemical,
                      Control::Choice, 0.0, 255.0);
        BindIndexedAccessors(chemical, &StimulusGene::GetChemical, &StimulusGene::SetChemical, index);
        chemical.formatter = FormatStimulusChemicalFieldValue;
        chemical.parser = ParseChemicalFieldValue;
        list.push_back(std::move(chemical));

        // The range ends at 248, not 255, which puts 124, described in the help as no change,
        // exactly in the middle.
        GeneFieldDefinition amount = MakeField("amount" + n, "Amount " + n, "Amt" + n, "Chemicals Stimulated",
                                               Kind::UInt8, Control::Slider, 0.0, 248.0);
        BindIndexedAccessors(amount, &StimulusGene::GetAmount, &StimulusGene::SetAmount, index);
        amount.formatter = FormatStimulusAmountFieldValue;
        amount.parser = ParseByteFieldValue;
        list.push_back(std::move(amount));
    }

    list.push_back(
        FeatureBitField("modulate_signal", "Modulate using sensory signal", "Modulate", "Features", 1));
    GeneFieldDefinition offset =
        FeatureBitField("offset_neuron", "Offset sensory neuron by signal", "Offset", "Features", 2);
    // Together with the minimum of 3 on the OE response below, this keeps the two fields from ever
    // applying to the same game version.
    offset.maxGameVersion = 2;
    list.push_back(std::move(offset));
    list.push_back(FeatureBitField("detected_asleep", "Detected even if asleep", "Asleep", "Features", 4));
    // Only the controls and batch edits are kept from writing it; the setter writes the bit.
    GeneFieldDefinition response =
        FeatureBitField("oe_stimulus_response", "OE stimulus response (Significance/Intensity/Modulate)",
                        "OE Response", "Features", 8);
    response.minGameVersion = 3;
    response.readOnly = true;
    list.push_back(std::move(response));

    for (std::size_t index = 0; index < StimulusGene::ChemicalCount; ++index)
    {
        const std::string n = std::to_string(index + 1);
        // The masks follow the slot: 16, 32, 64 and 128 for index 0 to 3. A fifth slot would give
        // 256, which the cast to a byte turns into 0, a mask that matches no bit.
        list.push_back(FeatureBitField("silent" + n, "Silent " + n, "Sil" + n, "Chemical Flags",
                                       static_cast<std::uint8_t>(16u << index)));
    }
    return list;
}

} // namespace

// BeginGeneClass comes before any field of the class. The built list is a temporary that lives
// just as long as the loop, so RegisterField is handed references that end with it.
void GeneFieldRegistry::RegisterStimulusFields()
{
    const std::string className = "StimulusGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);
    for (const GeneFieldDefinition& definition : BuildStimulusFields())
        RegisterField(className, definition);
}
