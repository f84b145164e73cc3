// The help texts of the instinct gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Registers help for the instinct gene: its input lobes and neurons, the action, and the
// reinforcement with its amount. Each of these five subjects has a separate record for C1, C2 and
// C3, since the games use the same stored values in different ways. The headings, key lists and
// lobe opening are built first because several records share them. The finished table is then
// handed to the registry record by record under the gene's class name.
void GeneFieldRegistry::RegisterInstinctDocumentation()
{
    // The three headings read as one sentence across the groups: when this is true, and you do
    // this, reward or punish like this. A change to one has to keep that sentence whole.
    const std::string inputs = "When this is true: (lobe/cell)";
    const std::string action = "... and you do this:";
    const std::string reinforcement = "... reward/punish like this:";
    // One record covers all the keys in its list, so the three inputs share a text. The keys are
    // those the field registration composes from "lobe" and the input's index plus one: index 0 is
    // lobe1, index 2 is lobe3. A key spelled differently here would not name the field it is meant
    // for.
    const std::vector<std::string> lobes = {"lobe1", "lobe2", "lobe3"};
    // Follows the same numbering as the lobe keys, so neuron2 belongs with lobe2.
    const std::vector<std::string> neurons = {"neuron1", "neuron2", "neuron3"};
    // Used by the C1 and C2 lobe records, whose further text starts with a blank to separate it
    // from this full stop. The C3 record words its opening itself, because there the lobe receives
    // the input during dreaming.
    const std::string_view lobeOpening = "Selects the lobe for this input. '<NOT USED>' omits the input.";
    // Records of one subject repeat the same heading and keys and differ in game and text. The
    // reinforcement choice also changes its title: C1 and C2 call it a chemical and C3 a drive,
    // although all three describe the key reinforcement_drive. When a key is renamed, every record
    // of its subject has to follow.
    const GeneFieldDocumentation records[] = {
        {inputs,
         "Lobe",
         C1,
         AllTargets,
         lobes,
         {},
         Join({lobeOpening,
               " In stock brains only perceptible input (i/ps) lobes reach the learned concepts, which "
               "are Drive, Verb and General Sensory."})},
        {inputs,
         "Lobe",
         C2,
         AllTargets,
         lobes,
         {},
         Join({lobeOpening,
               " A lobe that isn't perceptible is replaced by a lobe of the same size that reads from it, "
               "such as "
               "Attention/Seek for Stim source and Noun in stock brains; without such a lobe the input is "
               "ignored. "
               "The Ostrand Edition can also wire Attention/Seek through its connections to Concept."})},
        {inputs,
         "Lobe",
         C3,
         AllTargets,
         lobes,
         {},
         "Selects the lobe that receives this input during dreaming; '<NOT USED>' omits the input. Choosing "
         "'Decision (decn)' sends the input to 'Verb (verb)', and 'Attention (attn)' sends it to 'Noun "
         "(noun)'. A "
         "Noun input also adds input at the selected neuron number in Vision (visn) and Smell (smel), where "
         "those "
         "neurons exist."},
        {inputs, "Neuron", C1, AllTargets, neurons, {}, "Selects the neuron to activate during dreaming."},
        {inputs,
         "Neuron",
         C2,
         AllTargets,
         neurons,
         {},
         "Selects the input neuron that is linked to the action. Concept needs a neuron with exactly as many "
         "perception connections as there are inputs, or the instinct is skipped. Stock Ettin and Grendel "
         "brains "
         "accept only one or two inputs."},
        {inputs,
         "Neuron",
         C3,
         AllTargets,
         neurons,
         {},
         "Selects the neuron that receives full input. For verb inputs the stock C3/DS engine takes the "
         "chosen "
         "action's position in the list as the neuron number, which often gives the input to another "
         "action's "
         "neuron or to none; the Ostrand Edition uses the chosen action. '(no verb neuron)' adds no input."},
        {action,
         "Action",
         C1,
         AllTargets,
         {"decision_script"},
         {},
         "Selects the action to teach, by forcing its Decision neuron during dreaming."},
        {action,
         "Action",
         C2,
         AllTargets,
         {"decision_script"},
         {},
         "Selects the action that this instinct links to the inputs. '(no decision)' forms the concept "
         "without "
         "linking an action; older engine versions read that choice as 'Default (quiescent)', and only the "
         "Ostrand "
         "Edition supports '(no decision)'."},
        {action,
         "Action",
         C3,
         AllTargets,
         {"decision_script"},
         {},
         "Selects the action to reinforce, by adding input to its verb neuron. Reinforcement is skipped "
         "unless the "
         "decn lobe selects that action. With stock brains and catalogues, 'Deactivate it' and the "
         "'<unallocated>' "
         "choices can't be reinforced."},
        {reinforcement,
         "Reinforcement chemical",
         C1,
         AllTargets,
         {"reinforcement_drive"},
         {},
         "Selects the chemical that is set to 'Reinforcement Amount' during dreaming. In stock brains "
         "'Reward' "
         "encourages the action in this situation and 'Punishment' discourages it."},
        {reinforcement,
         "Reinforcement chemical",
         C2,
         AllTargets,
         {"reinforcement_drive"},
         {},
         "Selects whether this instinct encourages or discourages the action. In stock brains 'Punishment' "
         "discourages it and every other choice, normally 'Reward', encourages it. No chemical is released."},
        {reinforcement,
         "Reinforcement drive",
         C3,
         AllTargets,
         {"reinforcement_drive"},
         {},
         "Selects the drive change to simulate through a Response neuron, without changing the drive "
         "chemical's "
         "concentration directly. '<None>' adds no reinforcement in stock brains, but gives input to neuron "
         "255 "
         "when Response has 256 or more neurons."},
        {reinforcement,
         "Reinforcement Amount",
         C1,
         AllTargets,
         {"reinforcement_amount"},
         {},
         "Sets the reinforcement chemical to this concentration; zero clears that chemical. In stock brains "
         "higher "
         "Reward or Punishment concentrations give stronger reinforcement."},
        {reinforcement,
         "Reinforcement Amount",
         C2,
         AllTargets,
         {"reinforcement_amount"},
         {},
         "Sets the strength of the links that this instinct creates. Higher values give the instinct more "
         "influence "
         "and make its links harder to replace; zero gives the links no influence."},
        {reinforcement,
         "Reinforcement Amount",
         C3,
         AllTargets,
         {"reinforcement_amount"},
         {},
         "In stock brains negative values act like a fall in the chosen drive and reward the action, "
         "positive "
         "values act like a rise and punish it, and values farther from zero send a stronger signal. Zero "
         "sends no "
         "reinforcement signal; it is 124 in byte display. Lower bytes are negative and higher bytes "
         "positive."},
    };
    // The class name is the one the instinct fields are registered under; together with the keys
    // it ties a text to its field.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("InstinctGene", record);
}
