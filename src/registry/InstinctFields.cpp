/*
 * Describes the instinct gene's fields to the registry: a lobe and a neuron for each input, the
 * action, the reinforcement drive and its signed amount, and two captions. The definitions are
 * first collected in a list and then registered in that order, after the common header fields. A
 * neuron's number means little without its lobe, so its formatter reads the lobe of the same input
 * back from the gene each time it makes a text.
 */
#include "model/BrainLobeHelpers.h"
#include "model/genes/InstinctGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneContext.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

namespace
{

using namespace ClassFieldBuilders;
using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;

// Names the neuron by the lobe the gene itself holds for the same input. DNA1 and DNA2 name
// every lobe, 255 included; in DNA3 a neuron of the verb lobe stands for a decision.
GeneFieldDefinition::Formatter InputNeuronFormatter(std::size_t input)
{
    // The input index is captured by value, so each formatter keeps its own index after the
    // building loop has moved on.
    return [input](const std::any& value, const Gene* gene) -> std::string
    {
        // The pointer form of any_cast gives null for a holder of another type instead of
        // throwing, which matters because this check stands outside the try block.
        const std::uint8_t* neuron = std::any_cast<std::uint8_t>(&value);
        if (!neuron)
            return "Invalid Neuron";
        try
        {
            const Genome* genome = GenomeOf(gene);
            // Lobe and neuron names depend on the genome, so a gene without one gets the plain
            // neuron number.
            if (!genome)
                return FormatNeuronFieldValue(value, gene);
            const std::uint8_t lobe = AsGeneClass<InstinctGene>(gene).GetLobe(input);
            const int generation = GenerationOf(gene);
            if (generation == 1 || generation == 2)
                return GetNeuronDisplayName(*neuron, lobe, genome, true);
            if (lobe == InstinctGene::NoInput)
                return FormatNeuronFieldValue(value, gene);
            // The first element of the result is the verb neuron. If it is negative,
            // GetDecisionName adds "(no verb neuron)" to decisions 0 to 13. With no result at all,
            // the neuron is named through its lobe below.
            if (const auto verb = MapDecisionToVerbNeuron(genome, lobe, *neuron))
                return GetDecisionName(*neuron, verb->first);
            return GetNeuronDisplayName(*neuron, lobe, genome, true);
        }
        catch (...)
        {
            return "Invalid Neuron";
        }
    };
}

// Shared shape of the fields that hold one byte and are picked from choices. The accessor pair
// fixes the holder's type as std::uint8_t, so a parser passed here must return exactly that type
// or the setter throws.
GeneFieldDefinition ByteField(std::string key, std::string label, std::string shortLabel, std::string group,
                              Kind kind, std::uint8_t (InstinctGene::*get)() const,
                              void (InstinctGene::*set)(std::uint8_t),
                              GeneFieldDefinition::Formatter formatter, GeneFieldDefinition::Parser parser)
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               std::move(group), kind, Control::Choice, 0.0, 255.0);
    BindAccessors(definition, get, set);
    definition.formatter = std::move(formatter);
    definition.parser = std::move(parser);
    return definition;
}

std::vector<GeneFieldDefinition> BuildInstinctFields()
{
    std::vector<GeneFieldDefinition> list;
    for (std::size_t input = 0; input < InstinctGene::InputCount; ++input)
    {
        // Keys and labels count from 1 while the gene counts from 0: input 0 becomes lobe1, "Input
        // 1 Lobe" and L1.
        const std::string n = std::to_string(input + 1);
        GeneFieldDefinition lobe = MakeField("lobe" + n, "Input " + n + " Lobe", "L" + n, "Inputs",
                                             Kind::Lobe, Control::Choice, 0.0, 255.0);
        BindIndexedAccessors(lobe, &InstinctGene::GetLobe, &InstinctGene::SetLobe, input);
        lobe.formatter = FormatLobeFieldValue;
        lobe.parser = ParseLobeFieldValue;
        // In DNA3 the formatter shows the lobe's ID from the genome, which the plain parser can't
        // look up. This parser gets the gene as well and falls back to the plain one when no ID
        // matches.
        lobe.contextParser = ParseLobeFieldValueInGenome;
        list.push_back(std::move(lobe));

        GeneFieldDefinition neuron = MakeField("neuron" + n, "Input " + n + " Neuron", "N" + n, "Inputs",
                                               Kind::Neuron, Control::Spin, 0.0, 255.0);
        BindIndexedAccessors(neuron, &InstinctGene::GetNeuron, &InstinctGene::SetNeuron, input);
        neuron.formatter = InputNeuronFormatter(input);
        neuron.parser = ParseByteFieldValue;
        list.push_back(std::move(neuron));
    }

    list.push_back(ByteField("decision_script", "Action", "Action", "Action", Kind::Decision,
                             &InstinctGene::GetDecisionScript, &InstinctGene::SetDecisionScript,
                             FormatDecisionScriptFieldValue, ParseByteFieldValue));
    list.push_back(ByteField("reinforcement_drive", "Reinforcement Drive", "Drive", "Reinforcement",
                             Kind::Drive, &InstinctGene::GetReinforcementDrive,
                             &InstinctGene::SetReinforcementDrive, FormatDriveFieldValue,
                             ParseDriveFieldValue));

    // The range runs below zero because the sign carries meaning: it tells reward from punishment
    // in C3.
    GeneFieldDefinition amount = MakeField("reinforcement_amount", "Reinforcement Amount", "Amount",
                                           "Reinforcement", Kind::Float, Control::Slider, -1.0, 1.0);
    BindAccessors(amount, &InstinctGene::GetReinforcementAmount, &InstinctGene::SetReinforcementAmount);
    amount.formatter = FormatReinforcementAmountFieldValue;
    amount.parser = ParseFloatFieldValue;
    list.push_back(std::move(amount));

    // These keys have no number, so they stay distinct from lobe1, neuron1 and their successors.
    list.push_back(MakeCaptionField("lobe", "Lobe"));
    list.push_back(MakeCaptionField("neuron", "Neuron"));
    return list;
}

} // namespace

void GeneFieldRegistry::RegisterInstinctFields()
{
    const std::string className = "InstinctGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);
    for (const GeneFieldDefinition& definition : BuildInstinctFields())
        RegisterField(className, definition);
}
