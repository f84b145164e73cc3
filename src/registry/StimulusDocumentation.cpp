// The help texts of the stimulus gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Builds a table of help records and registers each for the stimulus gene. A record holds a
// heading, a title, two selectors, the keys of the fields it explains, an empty list and the text.
// The keys are plain strings that have to match those made in BuildStimulusFields, such as
// "sensory_neuron"; the compiler can't notice a mismatch. Where a field needs different
// explanations, it has several records with the same keys and a different third member, so a
// change to one text often calls for a look at its siblings.
void GeneFieldRegistry::RegisterStimulusDocumentation()
{
    const std::string stimulus = "Stimulus";
    // This heading belongs to the help alone. BuildStimulusFields puts the same chemicals and
    // amounts in the group "Chemicals Stimulated" and the silent flags in "Chemical Flags", so
    // renaming one place doesn't rename the other.
    const std::string emitted = "Chemicals Emitted";
    // One record with these keys explains four fields at once. BuildStimulusFields makes the keys
    // from a zero-based index plus one, so index 0 becomes "silent1" and index 3 "silent4". Its
    // loops run to StimulusGene::ChemicalCount, but the three lists here are written out by hand
    // and must be extended if that count grows.
    const std::vector<std::string> silent = {"silent1", "silent2", "silent3", "silent4"};
    const std::vector<std::string> chemicals = {"chemical1", "chemical2", "chemical3", "chemical4"};
    // Amounts have two texts because the byte is read in two ways: in one it only adds a chemical,
    // in the other 124 means no change, so that 130 adds and 100 removes.
    const std::vector<std::string> amounts = {"amount1", "amount2", "amount3", "amount4"};
    // The texts refer to other controls by title in single quotes, so a renamed title has to be
    // followed through them. One field even has two titles: the key "sensory_neuron" is "Sensory
    // Neuron" in its C1 and C2 records and "Reaction" in its C3 record, and the matching
    // 'Intensity' texts quote the title that fits. "offset_neuron" has no C3 record, and the
    // silent flags have no other. Adjacent string pieces are joined without a separator, so a
    // piece that ends between two words needs its own blank at the end.
    const GeneFieldDocumentation records[] = {
        {stimulus,
         "Stimulus",
         C1C2,
         AllTargets,
         {"stimulus"},
         {},
         "Chooses the event this gene responds to and replaces the game's built-in response to it. When "
         "several "
         "genes respond to the same event, the one that switches on last wins; at the same switch-on age, "
         "the last "
         "in genome order wins."},
        {stimulus,
         "Stimulus",
         C3,
         AllTargets,
         {"stimulus"},
         {},
         "Chooses the event this gene responds to. When several genes respond to the same event, the one "
         "that "
         "switches on last wins; at the same switch-on age, the last in genome order wins."},
        {stimulus,
         "Significance",
         C1C2,
         AllTargets,
         {"significance"},
         {},
         "How much input the stimulus sends to the Stim source neuron for the sender. In stock brains higher "
         "values "
         "help draw attention to the sender. Zero adds no input."},
        {stimulus,
         "Significance",
         C3,
         AllTargets,
         {"significance"},
         {},
         "How much input goes to the Noun neuron for the sender's category, which helps draw attention to "
         "that "
         "category in stock brains. It has no effect on stimuli that the creature sends itself. Only the "
         "Ostrand "
         "Edition uses this."},
        {stimulus,
         "Sensory Neuron",
         C1,
         AllTargets,
         {"sensory_neuron"},
         {},
         "Chooses the General Sensory neuron that receives the input; 'Intensity' sets its strength. The "
         "input is "
         "sent at once if the creature is focused on the sender, otherwise kept until its focus shifts to "
         "the "
         "sender."},
        {stimulus,
         "Sensory Neuron",
         C2,
         AllTargets,
         {"sensory_neuron"},
         {},
         "Chooses the General Sensory neuron that receives the input; 'Intensity' sets its strength. The "
         "input is "
         "sent at once if the creature is focused on the sender or sent the stimulus itself, otherwise kept "
         "until "
         "its focus shifts to the sender."},
        {stimulus,
         "Reaction",
         C3,
         AllTargets,
         {"sensory_neuron"},
         {},
         "Chooses the action that the stimulus encourages in stock brains; 'Intensity' sets how strongly. "
         "Only the "
         "Ostrand Edition uses this."},
        {stimulus,
         "Intensity",
         C1C2,
         AllTargets,
         {"intensity"},
         {},
         "How much input the stimulus sends to the 'Sensory Neuron'. Higher values give stronger input; zero "
         "adds "
         "none."},
        {stimulus,
         "Intensity",
         C3,
         AllTargets,
         {"intensity"},
         {},
         "How much input the stimulus sends to the Verb neuron chosen by 'Reaction'. Zero adds none. Only "
         "the "
         "Ostrand Edition uses this."},
        {stimulus,
         "Modulate using sensory signal",
         C1,
         AllTargets,
         {"modulate_signal"},
         {},
         "Reduces 'Significance', 'Intensity' and the chemical amounts according to the sensory signal. Only "
         "the "
         "stimuli 'Object is approaching', 'Object is retreating' and 'New object in view' have a non-zero "
         "signal; "
         "every other stimulus sets these values to zero."},
        {stimulus,
         "Modulate using sensory signal",
         C2,
         AllTargets,
         {"modulate_signal"},
         {},
         "Reduces 'Significance', 'Intensity' and the chemical amounts according to the sensory signal. "
         "Object "
         "movement, 'New object in view', edge, falling and impact stimuli have variable signals; any other "
         "stimulus reduces non-zero values by one byte step."},
        {stimulus,
         "Modulate using sensory signal",
         C3,
         AllTargets,
         {"modulate_signal"},
         {},
         "Scales 'Significance' and 'Intensity' by the strength of the stimulus. Chemical amounts are always "
         "scaled, whether the box is checked or not. Only the Ostrand Edition uses this."},
        {stimulus,
         "Offset sensory neuron by signal",
         C1,
         AllTargets,
         {"offset_neuron"},
         {},
         "Adds the sensory signal to the 'Sensory Neuron' number. Only 'Object is approaching', 'Object is "
         "retreating' and 'New object in view' have a non-zero signal. Ignored when 'Modulate' is checked."},
        {stimulus,
         "Offset sensory neuron by signal",
         C2,
         AllTargets,
         {"offset_neuron"},
         {},
         "Adds the sensory signal to the 'Sensory Neuron' number. For stimuli without a variable signal this "
         "moves "
         "the number down by one; zero wraps to 255, the choice '<none>'. Ignored when 'Modulate' is "
         "checked."},
        {stimulus,
         "Detected even if asleep",
         C1,
         AllTargets,
         {"detected_asleep"},
         {},
         "When checked, sleeping creatures receive the stimulus with 'Significance' and 'Intensity' halved. "
         "When "
         "unchecked, they ignore it, its chemical changes included."},
        {stimulus,
         "Detected even if asleep",
         C2C3,
         AllTargets,
         {"detected_asleep"},
         {},
         "When checked, sleeping or unconscious creatures receive the stimulus with 'Significance' and "
         "'Intensity' halved. When unchecked, they ignore it, its chemical changes included."},
        {emitted,
         "Silent",
         C3,
         AllTargets,
         silent,
         {},
         "Blocks the direct training signal of this chemical change; the chemical still changes. Only drive "
         "chemicals send that signal."},
        {emitted,
         "Chemical",
         C1C2,
         AllTargets,
         chemicals,
         {},
         "Chooses the chemical that the stimulus adds to the bloodstream; 'Amount' sets how much. 'Unused' "
         "disables the slot."},
        {emitted,
         "Chemical",
         C3,
         AllTargets,
         chemicals,
         {},
         "Chooses the chemical that the stimulus adds to or removes from the bloodstream; 'Amount' sets how "
         "much. "
         "'Unused' disables the slot."},
        {emitted,
         "Amount",
         C1C2,
         AllTargets,
         amounts,
         {},
         "How much chemical to add. For drive reducers that come from another object, it also helps the "
         "creature "
         "learn how well objects like the sender reduce that drive."},
        {emitted,
         "Amount",
         C3,
         AllTargets,
         amounts,
         {},
         "How much chemical to add or remove. In decimal display zero means no change, positive values add "
         "and "
         "negative values remove; in byte display 124 means no change, higher values add and lower values "
         "remove."},
    };
    // Records are registered one by one in table order. The class name has to be spelled as in
    // RegisterStimulusFields, since only the string links the help to the fields. The table is
    // local and ends with this function, so nothing may keep a pointer into it.
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("StimulusGene", record);
}
