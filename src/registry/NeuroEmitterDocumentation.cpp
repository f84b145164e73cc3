// The help texts of the neuroemitter gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Each record ties one help text to a class name, a game and a list of field keys, so a single
// text can serve several fields: "lobe1" to "lobe3" share one. The keys have to be spelled as
// RegisterNeuroEmitterFields builds them, where source index 0 gives "lobe1", and a renamed key
// must be changed in both places.
void GeneFieldRegistry::RegisterNeuroEmitterDocumentation()
{
    // Used by both the lobe and the neuron records, so that their section text can't drift apart.
    const std::string inputs = "When this is true: (lobe/cell)";
    // Neighbouring string literals are joined by the compiler without a separator, so each piece
    // has to carry its own blank where the text breaks. A lost trailing blank runs two words
    // together in the help.
    const GeneFieldDocumentation records[] = {
        {inputs,
         "Lobe",
         C3,
         AllTargets,
         {"lobe1", "lobe2", "lobe3"},
         {},
         "Selects the brain lobe this input reads. If several lobes share a 'Tissue ID', it uses the last "
         "one "
         "created by the time this gene switches on. Lobes created later aren't used.\n\nThe original engine "
         "reads "
         "one tissue number higher, and '<NOT USED>' can read '(none)'. The Ostrand Edition reads the "
         "selected "
         "tissue and leaves out '<NOT USED>' or missing lobes."},
        {inputs,
         "Neuron",
         C3,
         AllTargets,
         {"neuron1", "neuron2", "neuron3"},
         {},
         "Multiplies each 'Amount' by this neuron's state (variable 0) and the other input states. Any zero "
         "state "
         "stops the release, and a negative product removes chemicals. If lobes share a 'Tissue ID', the "
         "displayed "
         "neuron names may come from a different lobe. A neuron past the target lobe's end normally stops "
         "the "
         "release in the original engine. The Ostrand Edition leaves that input out."},
        {"Chemicals Emitted",
         "Chemical",
         C3,
         AllTargets,
         {"chemical1", "chemical2", "chemical3", "chemical4"},
         {},
         "'<nothing>' disables this output. With metabolic fairness enabled, this output can be blocked if "
         "it "
         "supplies ATP without food, directly or through reactions. Only the Ostrand Edition uses this."},
        {"Chemicals Emitted",
         "Amount",
         C3,
         AllTargets,
         {"amount1", "amount2", "amount3", "amount4"},
         {},
         "Adds this much concentration per reading when all input states are 1.000. States closer to zero "
         "reduce "
         "the change. With no inputs used, the Ostrand Edition adds the full amount."},
        {"Clock Rate",
         "Sample Rate",
         C3,
         AllTargets,
         {"bio_tick_rate"},
         {},
         "Higher values make it read the inputs more often. Zero stops this neuroemitter's chemical changes. "
         "A "
         "neuron state that rises and falls between readings is missed."},
    };
    // The five records name 15 keys: three lobes, three neurons, four chemicals, four amounts and
    // the sample rate.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("NeuroEmitterGene", record);
}
