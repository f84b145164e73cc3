// The help texts of the reaction gene's fields.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

// Puts the texts together from shared sentences and small lambdas, so that only what differs
// between the games is passed in. Fourteen records come out, and no field has two texts for the
// same game.
void GeneFieldRegistry::RegisterReactionDocumentation()
{
    // The empty entry of the chemical list as the C1 texts quote it; the C2 and C3 texts use the
    // spelling below. The two must not be mixed up, since the reader looks for the quoted entry.
    const std::string_view noneC1 = "'<NONE> (0)'";
    const std::string_view noneLater = "'<nothing> (0)'";
    // Both slots of a side share one record, whose two keys lead to the same text. The names are
    // those AddSide builds for the reaction's field list, such as "reactant1" + "_proportion", so
    // renaming a field means changing both places.
    const std::vector<std::string> reactantProportions = {"reactant1_proportion", "reactant2_proportion"};
    const std::vector<std::string> reactantChemicals = {"reactant1_chemical", "reactant2_chemical"};
    const std::vector<std::string> productProportions = {"product1_proportion", "product2_proportion"};
    const std::vector<std::string> productChemicals = {"product1_chemical", "product2_chemical"};

    const std::string_view reactantOpening =
        "Sets this reactant's amount relative to the product amounts. Higher values need more of it to make "
        "the "
        "same amount of product. The reactant that would run out first limits how much reacts.";
    // Passed for C1 and C2. C3 passes an empty string instead, and the opening is then followed
    // directly by the sentence on '<nothing> (0)'.
    const std::string_view belowProportion =
        " Nothing reacts below this proportion in byte concentration units.";
    // This lambda and the ones below capture by reference, which holds because they are called
    // only while this function builds its records.
    const auto reactantProportion = [&](std::string_view byteSentence, std::string_view none) {
        return Join({reactantOpening, byteSentence, " Ignored with ", none, "."});
    };
    const auto reactantChemical = [&](std::string_view none)
    {
        // The entry is spliced in as the subject of a sentence, so it has to come without a full
        // stop or spaces around it.
        return Join(
            {"Selects a chemical the reaction removes. ", none,
             " leaves this reactant out. With neither reactant, products are made without consuming any "
             "chemical. Using the same chemical twice checks each slot separately rather than adding their "
             "proportions."});
    };
    const auto productProportion = [&](std::string_view none, std::string_view run)
    {
        const std::string opening = Join({"Sets this product's amount relative to the reactant amounts. "
                                          "Higher values make more of it from "
                                          "the same amount of reactants. Ignored with ",
                                          none, "."});
        // An empty run leaves out the remark on wrapping round, as for C3. Both returns give a
        // std::string, which the lambda needs because its return type is deduced.
        if (run.empty())
            return opening;
        // The run completes the words "in one": "biochemistry update" for C1 and "organ run" for
        // C2, each passed without an article.
        return Join({opening,
                     "\nIf this product slot would add more than 255 (1.000 in decimal display) in one ", run,
                     ", the amount added wraps round to a lower value."});
    };
    const auto productChemical = [&](std::string_view none)
    {
        return Join(
            {"Selects a chemical the reaction produces. ", none,
             " leaves this product out. With both products ", none,
             ", the reaction only removes its reactants. A chemical listed once on each side with equal "
             "proportions is needed but isn't used up."});
    };
    // Ends with a space, unlike the other openings, because the sentences joined to it start
    // without one.
    const std::string_view rateOpening =
        "Controls how quickly reactants are used and products are made. Higher values slow the reaction. ";
    // Used for C1 and C2. The first group, 0-7, is described in the sentence just before, which is
    // why the examples start at 8. The C2 limit of 128 is also the start of a group, 16 x 8.
    const std::string_view groupsOfEight =
        " Values in the same group of eight (8-15, 16-23 and so on) behave the same.";

    const std::string details = "Reaction Details";
    const std::string rate = "Reaction Rate";
    // Games are split only where the text differs. The reactant chemical has one record for C2C3,
    // while the product chemical needs a C3 record of its own for the paragraph on metabolic
    // fairness.
    const GeneFieldDocumentation records[] = {
        {details,
         "Reactant proportion",
         C1,
         AllTargets,
         reactantProportions,
         {},
         reactantProportion(belowProportion, noneC1)},
        {details,
         "Reactant proportion",
         C2,
         AllTargets,
         reactantProportions,
         {},
         reactantProportion(belowProportion, noneLater)},
        {details,
         "Reactant proportion",
         C3,
         AllTargets,
         reactantProportions,
         {},
         reactantProportion("", noneLater)},
        {details, "Reactant chemical", C1, AllTargets, reactantChemicals, {}, reactantChemical(noneC1)},
        {details, "Reactant chemical", C2C3, AllTargets, reactantChemicals, {}, reactantChemical(noneLater)},
        {details,
         "Product proportion",
         C1,
         AllTargets,
         productProportions,
         {},
         productProportion(noneC1, "biochemistry update")},
        {details, "Product chemical", C1, AllTargets, productChemicals, {}, productChemical(noneC1)},
        {details,
         "Product proportion",
         C2,
         AllTargets,
         productProportions,
         {},
         productProportion(noneLater, "organ run")},
        {details, "Product chemical", C2, AllTargets, productChemicals, {}, productChemical(noneLater)},
        {details,
         "Product proportion",
         C3,
         AllTargets,
         productProportions,
         {},
         productProportion(noneLater, "")},
        {details,
         "Product chemical",
         C3,
         AllTargets,
         productChemicals,
         {},
         Join({productChemical(noneLater),
               "\n\nWith metabolic fairness enabled, this reaction can be blocked if it contributes to ATP "
               "production without food. Only the Ostrand Edition uses this."})},
        {rate,
         "Rate",
         C1,
         AllTargets,
         {"rate"},
         {},
         Join({rateOpening, "At 0-7, the reaction converts all it can at each biochemistry update.",
               groupsOfEight})},
        {rate,
         "Rate",
         C2,
         AllTargets,
         {"rate"},
         {},
         Join({rateOpening, "At 0-7, the reaction converts all it can each time the organ runs.",
               groupsOfEight, " At 128 and above, it never reacts."})},
        {rate,
         "Rate",
         C3,
         AllTargets,
         {"rate"},
         {},
         Join({rateOpening,
               "At 0, half the available amount reacts each organ run. At 172 and above, nothing "
               "reacts. 'Current Reaction' receptors can replace this rate."})},
    };
    for (const GeneFieldDocumentation& record : records)
        RegisterFieldDocumentation("ReactionGene", record);
}
