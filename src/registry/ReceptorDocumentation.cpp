// The help texts of the receptor gene's fields: what it attaches to, then how it reacts to its
// chemical.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// The help for one target a receptor can act on, in the games named by its mask. Rows are handed
// over value by value to registerLocus instead of being written as complete records.
struct LocusRow
{
    // A mask, so one row can serve several games. Rows with the same aspect don't overlap in it,
    // which gives each game a single text per target.
    std::uint8_t games;
    // Short name that the rows of one target share across games, such as "gait" with its three
    // rows.
    std::string_view aspect;
    // The path of choices that leads to the target, with " > " between the levels. It goes down to
    // a single locus where the loci of a tissue need different texts, as under Reproductive.
    std::string_view qualifier;
    // Owns its characters, unlike the views above. Many rows are made by Join, whose temporary
    // result is gone before the table is read, so a view would dangle.
    std::string text;
};

} // namespace

// Works through four blocks in turn: attachment records, locus rows, the 'Affects' links and the
// chemical settings. The first three share a section name and the last one replaces it, so a block
// can't be moved across that assignment without changing the heading it uses.
void GeneFieldRegistry::RegisterReceptorDocumentation()
{
    const std::string className = "ReceptorGene";
    // Not const, because the chemical part further down assigns a new name to it. A record has to
    // be built while this holds the heading it belongs under.
    std::string section = "Receptor Attachment";

    // For C1 and C2. The C3 record opens with its own sentence, because there 'Brain' writes to a
    // neuron variable.
    const std::string_view brainLine = "'Brain' changes a lobe parameter or neuron state.";
    // The newline stands at the start of this line and the next, so a text can stop after either
    // one without ending in a blank line. The C1 text stops here.
    const std::string_view creatureLine =
        "\n'Creature' changes body values such as drives, ageing or fertility.";
    // Joined for C2 and C3; the C1 help knows only 'Brain' and 'Creature'.
    const std::string_view organLine =
        "\n'Current Organ' targets this gene's organ, or the body if the gene has none.";
    // Ends two 'Locus' texts that differ in what counts as the same attachment. Averaging the
    // directions separately means that raising responses of 40 and 20 with a lowering response of
    // 10 give 30 up and 10 down, not one average of all three.
    const std::string_view averaging = " Enabled receptors at the same attachment average their 'Nominal' "
                                       "values, and average raising and lowering "
                                       "responses separately.";
    // The counterpart to averaging: receptors at one attachment are averaged, but different
    // attachments that reach the same value overwrite each other. C2 and C3 use the same words
    // with a different qualifier, since the targets concerned are not the same.
    const std::string_view sameValue = "Different attachments can set the same value. The attachment that "
                                       "switches on last overwrites the others, "
                                       "or the last in the genome if they switch on together.";
    // The last value, where given, is a qualifier that tells apart records with the same label in
    // the same game. 'Tissue' has four in C3: Brain, Creature, Current Organ and Current Reaction.
    // Each has its own key after the slash, and the plain "tissue" key goes with the Brain text.
    // 'Locus' has one record for C1, three for C2 and four for C3.
    const GeneFieldDocumentation attachment[] = {
        {section, "Organ", C1, AllTargets, {"organ"}, {}, Join({brainLine, creatureLine})},
        {section, "Organ", C2, AllTargets, {"organ"}, {}, Join({brainLine, creatureLine, organLine})},
        {section,
         "Organ",
         C3,
         AllTargets,
         {"organ"},
         {},
         Join({"'Brain' writes directly to a neuron variable.", creatureLine, organLine,
               "\n'Current Reaction' sets the rate of the nearest applicable reaction above it in this organ "
               "with the "
               "same 'Switch On' stage; without a matching reaction it can't control a reaction rate."})},
        {section,
         "Tissue",
         C1C2,
         AllTargets,
         {"tissue", "tissue/brain"},
         {},
         "'Brain' uses the lobe's number, so adding or removing lobe genes can change which lobe the "
         "receptor uses.",
         "Brain"},
        {section,
         "Tissue",
         C3,
         AllTargets,
         {"tissue", "tissue/brain"},
         {},
         "'Brain' uses the lobe's 'Tissue ID'.\nIf several lobes share it, the last one added is used.\nIt "
         "can't "
         "write to a brain neuron until a matching lobe exists.",
         "Brain"},
        {section,
         "Tissue",
         AllGames,
         AllTargets,
         {"tissue/creature"},
         {},
         "'Somatic' controls ageing.\n'Circulatory' shares signals with emitters.\n'Reproductive' controls "
         "fertility.\n'Immune' can trigger death.\n'Sensorimotor' controls involuntary actions and "
         "gaits.\n'Drive "
         "levels' supply the brain's drive inputs.",
         "Creature"},
        {section,
         "Tissue",
         C2C3,
         AllTargets,
         {"tissue/current_organ"},
         {},
         "'Current Organ' doesn't use 'Tissue' to choose the value. Receptors with a different 'Tissue' "
         "still have a "
         "different attachment, so they don't average with this one.",
         "Current Organ"},
        {section,
         "Tissue",
         C3,
         AllTargets,
         {"tissue/current_reaction"},
         {},
         "'Current Reaction' ignores 'Tissue'.",
         "Current Reaction"},
        {section,
         "Locus",
         C1,
         AllTargets,
         {"locus"},
         {},
         "If several receptors set the same value, the one that switches on last is used; among those that "
         "switch on "
         "together, the last in the genome.",
         "Shared targets"},
        {section,
         "Locus",
         C2C3,
         AllTargets,
         {"locus"},
         {},
         Join({"Receptors in this organ share an attachment when their 'Organ', 'Tissue' and 'Locus' match.",
               averaging}),
         "Shared targets"},
        {section,
         "Locus",
         C3,
         AllTargets,
         {"locus/reaction_attachment"},
         {},
         Join({"'Current Reaction' doesn't use 'Locus' to choose the value. Receptors share an attachment "
               "when they "
               "control the same reaction and their 'Locus' matches.",
               averaging}),
         "Shared targets, Current Reaction"},
        {section,
         "Locus",
         C2,
         AllTargets,
         {"locus/same_value"},
         {},
         std::string(sameValue),
         "Brain and Current Organ"},
        {section,
         "Locus",
         C3,
         AllTargets,
         {"locus/same_value"},
         {},
         std::string(sameValue),
         "Current Organ and Current Reaction"},
        {section,
         "Locus",
         C2C3,
         AllTargets,
         {"locus/other_organs"},
         {},
         "If receptors in other organs set the same value, they overwrite it when they update.",
         "Brain and Creature targets shared across organs"},
    };
    for (const GeneFieldDocumentation& record : attachment)
        RegisterFieldDocumentation(className, record);

    // With two limits, a value between them, such as 120 in byte display, keeps the earlier state.
    // The rows word the limits differently for a reason. In C3, 160 / 255 = 0.6275 is already
    // above 0.627 and 80 / 255 = 0.3137 is already below 0.314, so the bytes 160 and 80 themselves
    // count. In C1 and C2 the byte has to be above 160 or below 80.
    const std::string_view fertilityBetween = "\nBetween those levels fertility stays as it was.";
    // Chance and degree are separate targets: this sentence is about how often genes mutate,
    // mutationDegree about how much they change. C1 has no row for either.
    const std::string_view mutationChance =
        "Higher output makes mutations more frequent when this parent's genes are copied into an offspring.";
    // Joined to all four mutation rows, because zero output stops mutations for neither target.
    const std::string_view mutSentence =
        "\nZero still permits mutations; only genes with 'Mut.' checked can mutate.";
    const std::string_view mutationDegree = "Higher output makes mutation changes larger when this parent's "
                                            "genes are copied into an offspring, without "
                                            "changing how often mutations happen.";
    // For the two C3 rows only. The blank line in front sets it off from the general description,
    // which the C2 rows give without it.
    const std::string_view stockEngine =
        "\n\nIn the original engine, only the maximum has an effect, and that effect "
        "is very small. The Ostrand Edition uses the full range.";
    // Opens all three gait rows, since the strongest signal chooses the gait in each game. What a
    // special gait needs after that differs, so the rows can't be merged.
    const std::string_view gaitLine =
        "The strongest positive gait signal, including 'normal walk gait', chooses the "
        "walking gait; with no positive signal the creature uses its normal gait.";
    // What zero does is added per game: in C2, 'Clock Rate' receptors can't restart the clock
    // between runs, while in C3 they can. That is why the clock has two rows where repair and
    // injury share one for both games.
    const std::string_view clockLine =
        "Higher output makes this organ process its receptors, emitters and reactions more often.";
    // A game gets at most one row per aspect. C1 has nine aspects; C2 adds the two mutation ones,
    // clock, repair and injury, which makes fourteen; C3 adds reaction, which makes fifteen. When
    // a text changes for one game only, split its row and keep the masks together covering the
    // same games as before.
    const LocusRow loci[] = {
        {C1C2, "brain", "Brain",
         "'Threshold', 'Leakage', 'Rest State' and Den values affect the whole lobe.\nChemical values supply "
         "the "
         "lobe's SVRules.\nCell State writes directly to that neuron's state."},
        {C3, "brain", "Brain",
         "Lobe and tract SVRules decide how each neuron variable is used, and can replace the value when "
         "they update."},
        {AllGames, "somatic", "Creature > Somatic",
         "Any output above zero requests the selected stage, but only while the creature is at the stage "
         "before "
         "it.\n'die of old age' acts only at 'Senile'."},
        {AllGames, "circulatory", "Creature > Circulatory",
         "Writes a shared signal that an emitter at the same 'Floating recep-emit' can read; it has no "
         "built-in body "
         "effect."},
        {C1C2, "fertility", "Creature > Reproductive > Become fertile if high",
         Join({"Output above 160 (about 0.627 in decimal display) makes an egg or sperm available.\nBelow 80 "
               "(about "
               "0.314) it removes it.",
               fertilityBetween})},
        {C3, "fertility", "Creature > Reproductive > Become fertile if high",
         Join({"Output above 0.627 makes an egg or sperm available.\nBelow 0.314 it removes it.",
               fertilityBetween,
               "\nIn byte display, 160 or higher enables fertility, and a value of 80 or lower clears it."})},
        {AllGames, "receptivity", "Creature > Reproductive > Receptive to sperm if >0",
         "Higher output increases the chance of conception when sperm is received, and zero prevents "
         "it.\nThe female "
         "must have an egg available and must not already be pregnant."},
        {C2, "mutation_chance", "Creature > Reproductive > Chance of mutation",
         Join({mutationChance, mutSentence})},
        {C3, "mutation_chance", "Creature > Reproductive > Chance of mutation",
         Join({mutationChance, mutSentence, stockEngine})},
        {C2, "mutation_degree", "Creature > Reproductive > Degree of mutation",
         Join({mutationDegree, mutSentence})},
        {C3, "mutation_degree", "Creature > Reproductive > Degree of mutation",
         Join({mutationDegree, mutSentence, stockEngine})},
        {C1C2, "immune", "Creature > Immune", "Any output above zero kills the creature, at any age."},
        {C3, "immune", "Creature > Immune",
         "Kills the creature at any age when the total of the 'Nominal' values plus the raising responses "
         "exceeds "
         "the lowering responses; totals are used, not averages."},
        {AllGames, "involuntary", "Creature > Sensorimotor > Involuntary Action",
         "Higher output makes the matching script (events 64-71) more likely to interrupt the current action "
         "while "
         "the creature is awake.\nOf the signals that pass a random check the strongest wins, and 'Action "
         "latency' "
         "blocks repeats."},
        {C1, "gait", "Creature > Sensorimotor > Gait",
         Join({gaitLine, "\nThe stock engine requires the next gait's definition for Special gaits 1-6, and "
                         "a target (IT) for "
                         "Special gait 7.\nThe Ostrand Edition requires the selected gait's Gait gene "
                         "instead, with a nonzero "
                         "first pose."})},
        {C2, "gait", "Creature > Sensorimotor > Gait",
         Join({gaitLine,
               "\nA special gait needs a matching Gait gene.\nThe Ostrand Edition skips genes with a zero "
               "first pose."})},
        {C3, "gait", "Creature > Sensorimotor > Gait",
         Join({gaitLine,
               "\nWithout a matching Gait gene a special gait uses the default walking poses.\nHolding hands "
               "forces the normal gait."})},
        {AllGames, "drives", "Creature > Drive levels",
         "Higher output gives stronger drive input to the brain.\nThe resulting behaviour depends on the "
         "brain's "
         "wiring."},
        {C2, "clock", "Current Organ > Clock Rate",
         Join({clockLine,
               "\nZero pauses the clock, and 'Clock Rate' receptors can't restart it between runs.\nBirth, "
               "new age stages and loading still update receptors."})},
        {C3, "clock", "Current Organ > Clock Rate",
         Join({clockLine,
               "\nZero pauses full organ runs, but 'Clock Rate' receptors still update and can restart "
               "it.\n\nWith metabolic fairness enabled, lowering 'Clock Rate' can't slow the body below its "
               "normal rate after birth. Only the Ostrand Edition uses this."})},
        {C2C3, "repair", "Current Organ > Repair Rate",
         "Higher output repairs short-term organ damage faster, when ATP is available; it doesn't restore "
         "long-term "
         "life force."},
        {C2C3, "injury", "Current Organ > Injury",
         "Higher output removes more short-term life force on each organ run; the injury signal resets after "
         "it is "
         "applied."},
        {C3, "reaction", "Current Reaction",
         "Higher output speeds up the reaction, opposite to a Reaction gene's 'Rate' setting."},
    };
    // Takes the registry, class and heading once, so the loop passes only what varies. It is
    // created and last used while section still says "Receptor Attachment"; running the loop after
    // the reassignment below could put these rows under the wrong heading.
    const RegisterReceptorLocusRecord registerLocus(*this, className, section);
    for (const LocusRow& row : loci)
        registerLocus(row.games, row.aspect, row.qualifier, row.text);

    // Starts both 'Affects' texts. C2 uses it alone, C3 adds what can make the link differ from
    // the target in the game, and C1 has no 'Affects' record.
    const std::string_view clickLine =
        "Click to edit the linked gene, or right-click to show it in the Gene Editor.";
    // The name "affects" stands in the sixth value, and the fifth, which holds the keys in the
    // other records, stays empty. Keep it that way round when copying one of those records.
    RegisterFieldDocumentation(className,
                               {section, "Affects", C2, AllTargets, {}, {"affects"}, std::string(clickLine)});
    RegisterFieldDocumentation(
        className,
        {section,
         "Affects",
         C3,
         AllTargets,
         {},
         {"affects"},
         Join({clickLine, "\nSex and 'Variant' can change the target in the game.\nThe link matches 'Switch "
                          "On' stages shown in parentheses, and only the Ostrand Edition uses them."})});

    // Records from here on belong to the second heading. By now the attachment records, the locus
    // rows and both 'Affects' records have been registered under the first.
    section = "Chemical Information";
    // Not used for C1, where an empty chemical still sets the value from 'Nominal' and only then
    // stops updating it. C3 adds that for 'Clock Rate' the zero output has to wait until the organ
    // clock runs.
    const std::string_view disabling =
        "'<nothing>' disables this receptor, including its 'Nominal'; with no enabled "
        "receptors at this attachment in the organ the output is zero.";
    // Opens the 'Nominal' text of each game; the lines after it say how several receptors combine
    // and what a small baseline can set off.
    const std::string_view baseline = "Sets the baseline that chemical responses raise or lower.";
    // Points out that the baseline alone can be enough: even while the chemical is at zero, a
    // 'Nominal' of 1 in byte display is above zero and triggers such a locus. It closes each
    // 'Nominal' text.
    const std::string_view lociLine = "\nAgeing and death loci trigger on any value above zero.";
    // Left out for C1, whose 'Locus' text says that the last receptor to switch on is used, not an
    // average. C3 follows it with the exception for 'Die if non-zero!', which agrees with the C3
    // immune row: two nominals of 0.1 count as 0.2 there, where an average would give 0.1.
    const std::string_view averagingLine =
        "\nEnabled receptors at the same attachment in this organ average their 'Nominal' values.";
    // Opens both 'Gain' texts. They differ only in the middle line, where C1 and C2 say "about the
    // amount" and C3 says "the amount".
    const std::string_view gainFirst = "Higher values give a stronger response above 'Threshold'.";
    // In byte display, with 'Threshold' 100, 'Gain' 255 and a concentration of 150, the response
    // is about 50 without 'Digital' and 255 with it. With 'Gain' 0 it is zero either way.
    const std::string_view gainLast =
        "\nWith 'Digital', the response is 'Gain' itself.\nZero gives no response.";
    // Together these texts describe one calculation. The amount above 'Threshold' is scaled by
    // 'Gain', or replaced by it with 'Digital', and the response is added to 'Nominal' or taken
    // from it. A 'Nominal' of 20 and a response of 50 give 70, or 0 when 'Output REDUCES' is
    // checked, since 20 - 50 falls below the range. A 'Threshold' of 255 can't be exceeded, so the
    // response never comes. A change to one text usually touches the others.
    const GeneFieldDocumentation chemical[] = {
        {section,
         "Chemical",
         C1,
         AllTargets,
         {"chemical"},
         {},
         "'<NONE>' sets 'Nominal' when this gene takes effect or the creature is loaded, then stops updating "
         "the "
         "value."},
        {section, "Chemical", C2, AllTargets, {"chemical"}, {}, std::string(disabling)},
        {section,
         "Chemical",
         C3,
         AllTargets,
         {"chemical"},
         {},
         Join({disabling, "\nFor 'Clock Rate', that only happens when the organ clock runs."})},
        {section,
         "Threshold",
         AllGames,
         AllTargets,
         {"threshold"},
         {},
         "The chemical must exceed this concentration before the receptor responds.\nHigher values need more "
         "chemical and weaken the response unless 'Digital' is checked.\nAt 1.000 (255 in byte display) it "
         "never "
         "responds."},
        {section, "Nominal", C1, AllTargets, {"nominal"}, {}, Join({baseline, lociLine})},
        {section, "Nominal", C2, AllTargets, {"nominal"}, {}, Join({baseline, averagingLine, lociLine})},
        {section,
         "Nominal",
         C3,
         AllTargets,
         {"nominal"},
         {},
         Join({baseline, averagingLine, "\n'Die if non-zero!' uses their total instead.", lociLine})},
        {section,
         "Gain",
         C1C2,
         AllTargets,
         {"gain"},
         {},
         Join({gainFirst,
               "\nWithout 'Digital', 1.000 (255 in byte display) gives about the amount above 'Threshold'.",
               gainLast})},
        {section,
         "Gain",
         C3,
         AllTargets,
         {"gain"},
         {},
         Join({gainFirst,
               "\nWithout 'Digital', 1.000 (255 in byte display) gives the amount above 'Threshold'.",
               gainLast})},
        {section,
         "Output REDUCES with increased stimulation",
         AllGames,
         AllTargets,
         {"output_reduces"},
         {},
         "When checked, the response lowers the output.\nWhen unchecked, it raises it.\nThe output stays "
         "between zero "
         "and 1.000 (255 in byte display)."},
        {section,
         "Digital (output = nominal +/- gain if sig > threshold)",
         AllGames,
         AllTargets,
         {"digital_mode"},
         {},
         "When checked, any chemical concentration above 'Threshold' gives a response of 'Gain'.\nWhen "
         "unchecked, the "
         "response grows with the amount above 'Threshold'."},
    };
    // The chemical texts have no qualifier, so label and game alone tell them apart: 'Nominal' has
    // three records, one per game, while 'Threshold' has one for all games.
    for (const GeneFieldDocumentation& record : chemical)
        RegisterFieldDocumentation(className, record);
}
