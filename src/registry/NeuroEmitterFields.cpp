/*
 * Describes the editable fields of the neuroemitter gene: for each input a lobe and a neuron, then
 * one sample rate, then for each output a chemical and an amount. Every definition gets its
 * accessors, formatter and parser before it is handed to RegisterField. The neuron fields depend
 * on their lobe: their formatter reads the lobe back from the gene by the same input index, so the
 * two accessors must stay bound to the same source.
 */
#include "model/genes/NeuroEmitterGene.h"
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

// Names the neuron by the lobe the gene itself holds for the same source, not by anything in
// the value, so that a changed lobe shows at once.
GeneFieldDefinition::Formatter SourceNeuronFormatter(std::size_t source)
{
    // The index is captured by copy, because the formatter outlives the loop variable it was made
    // from.
    return [source](const std::any& value, const Gene* gene) -> std::string
    {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact: an int holding 5 is not a std::uint8_t and gives "Invalid Neuron".
        const std::uint8_t* neuron = std::any_cast<std::uint8_t>(&value);
        if (!neuron)
            return "Invalid Neuron";
        // Covers the genome lookup, the gene cast and the naming, so that an exception from one of
        // them ends as the fixed text and doesn't reach the caller.
        try
        {
            // Without a genome there are no lobe-specific names to look up, and the general neuron
            // formatter below takes over.
            const Genome* genome = GenomeOf(gene);
            if (genome)
            {
                const std::uint8_t lobe = AsGeneClass<NeuroEmitterGene>(gene).GetLobe(source);
                // NoLobe marks an input without a lobe; its neuron also falls through to the
                // general formatter.
                if (lobe != NeuroEmitterGene::NoLobe)
                    return GetNeuronDisplayName(*neuron, lobe, genome, false);
            }
            return FormatNeuronFieldValue(value, gene);
        }
        catch (...)
        {
            return "Invalid Neuron";
        }
    };
}

} // namespace

void GeneFieldRegistry::RegisterNeuroEmitterFields()
{
    const std::string className = "NeuroEmitterGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    for (std::size_t source = 0; source < NeuroEmitterGene::InputCount; ++source)
    {
        // Keys and labels count from 1 while the accessors count from 0: source 0 becomes "lobe1",
        // but is still bound as 0.
        const std::string n = std::to_string(source + 1);
        GeneFieldDefinition lobe =
            MakeField("lobe" + n, "Lobe " + n, "L" + n, "Sources", Kind::Lobe, Control::Choice, 0.0, 255.0);
        BindIndexedAccessors(lobe, &NeuroEmitterGene::GetLobe, &NeuroEmitterGene::SetLobe, source);
        lobe.formatter = FormatLobeFieldValue;
        lobe.parser = ParseLobeFieldValue;
        // The plain parser refuses DNA3 lobe IDs because it has no genome to find them in; this
        // one gets the gene and can read them.
        lobe.contextParser = ParseLobeFieldValueInGenome;
        RegisterField(className, lobe);

        GeneFieldDefinition neuron = MakeField("neuron" + n, "Neuron " + n, "N" + n, "Sources", Kind::Neuron,
                                               Control::Spin, 0.0, 255.0);
        BindIndexedAccessors(neuron, &NeuroEmitterGene::GetNeuron, &NeuroEmitterGene::SetNeuron, source);
        // Each neuron field needs a formatter of its own, since the lobe that names it differs by
        // source.
        neuron.formatter = SourceNeuronFormatter(source);
        neuron.parser = ParseByteFieldValue;
        RegisterField(className, neuron);
    }

    // A fraction, although its controls run over 0..255.
    GeneFieldDefinition rate = MakeField("bio_tick_rate", "Sample Rate", "Sample Rate", "Emission",
                                         Kind::Float, Control::Slider, 0.0, 255.0);
    BindAccessors(rate, &NeuroEmitterGene::GetBioTickRate, &NeuroEmitterGene::SetBioTickRate);
    rate.formatter = FormatFloatFieldValue;
    rate.parser = ParseFloatFieldValue;
    RegisterField(className, rate);

    for (std::size_t output = 0; output < NeuroEmitterGene::OutputCount; ++output)
    {
        const std::string n = std::to_string(output + 1);
        GeneFieldDefinition chemical = MakeField("chemical" + n, "Chemical " + n, "Chem" + n, "Emissions",
                                                 Kind::Chemical, Control::Choice, 0.0, 255.0);
        BindIndexedAccessors(chemical, &NeuroEmitterGene::GetChemical, &NeuroEmitterGene::SetChemical,
                             output);
        chemical.formatter = FormatChemicalFieldValue;
        chemical.parser = ParseChemicalFieldValue;
        RegisterField(className, chemical);

        // The amount's control runs over the fraction itself, 0 to 1, unlike that of the sample
        // rate.
        GeneFieldDefinition amount = MakeField("amount" + n, "Amount " + n, "Amt" + n, "Emissions",
                                               Kind::Float, Control::Slider, 0.0, 1.0);
        BindIndexedAccessors(amount, &NeuroEmitterGene::GetAmount, &NeuroEmitterGene::SetAmount, output);
        amount.formatter = FormatFloatFieldValue;
        amount.parser = ParseFloatFieldValue;
        RegisterField(className, amount);
    }
}
