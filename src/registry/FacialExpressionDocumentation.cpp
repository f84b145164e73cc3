// The help texts of the facial expression gene's fields, which Creatures Adventures reads in its
// own way.
#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

// Registers the help texts of the facial expression gene, whose meaning depends on the target that
// runs it. Two groups of texts are built, one for target bits 1 and 2 and one for bit 4, and the
// same loop registers both under the same headings and field keys. Only the target mask and the
// wording differ between the groups, so a field added to the loop needs a text in each of them.
struct ExpressionTexts
{
    // A bit mask, as its use below shows: 1 | 2 gives 3 and covers two targets with one group,
    // while 4 covers the third.
    std::uint8_t targets;
    std::string expression;
    std::string weight;
    std::string drive;
    std::string amount;
};

} // namespace

void GeneFieldRegistry::RegisterFacialExpressionDocumentation()
{
    // Common to both groups. The first uses it unchanged, and the second adds sentences that start
    // with their own space.
    const std::string_view expressionOpening = "Chooses the expression that the creature can show in "
                                               "response to this gene's drive settings. Other facial "
                                               "expression genes can make a different expression take "
                                               "priority; when expressions tie, the one earlier in "
                                               "this list takes priority. 'Normal' is the default face.";
    // Starts with a space because it is appended to a finished sentence. Amounts can be negative,
    // so zero lies at 124 in byte display and not at 0.
    const std::string_view byteDisplay =
        " In byte display 124 means zero; lower values are negative and higher "
        "values positive.";
    // The masks 3 and 4 share no bit, so no target receives two texts for one field. The main
    // difference is the arithmetic: the first group averages the drive effects, so an empty row
    // still lowers the result, while the second combines them without averaging. The first group's
    // limit of 0.098 is 25 / 255.
    const ExpressionTexts groups[] = {
        {1 | 2, std::string(expressionOpening),
         "Higher values give this expression more priority over other expressions; 'Weight' multiplies the "
         "average "
         "effect of the selected drives. At 0.098 or less (25 or less in byte display) the gene is too weak "
         "to "
         "select this expression, though 'Normal' can still appear as the default.",
         "The creature uses this drive's current level when it chooses its facial expression. 'None' and "
         "unknown "
         "drives don't count in the average. A repeated drive contributes only once, with the 'Amount' of "
         "its last "
         "row, but each of its rows still counts in the average.",
         Join({"Positive amounts help the creature select this expression when the drive is high, negative "
               "amounts "
               "when it is low, and amounts farther from zero have a stronger effect. Zero contributes "
               "nothing but "
               "doesn't remove the row from the average.",
               byteDisplay})},
        {4,
         Join({expressionOpening, " Without a gene for 'Normal' the creature shows 'Normal' until another "
                                  "expression's result rises above zero, and changing to 'Ill' also runs the "
                                  "creature's ill-face script."}),
         "Higher values give this expression more priority over other expressions; 'Weight' multiplies the "
         "combined "
         "effect of this gene's drives. At 0 the expression's result is zero.",
         "The creature uses this drive's current level when it chooses its facial expression. After 'None' "
         "or a "
         "drive past Comfort the game skips this row's 'Amount' and reads it as the next row's drive. A "
         "repeated "
         "drive contributes only once, with the 'Amount' of its last row.",
         Join({"Positive amounts favor this expression when the drive is above half and count against it "
               "when the "
               "drive is below half; negative amounts do the reverse; amounts farther from zero have a "
               "stronger "
               "effect.",
               byteDisplay})},
    };
    const std::string className = "FacialExpressionGene";
    // Makes seven registrations per group: expression, weight, one for the drives and four for the
    // amounts.
    for (const ExpressionTexts& group : groups)
    {
        RegisterFieldDocumentation(
            className, {"General", "Expression", C3, group.targets, {"expression_id"}, {}, group.expression});
        RegisterFieldDocumentation(
            className, {"General", "Weight", C3, group.targets, {"expression_weighting"}, {}, group.weight});
        // One record lists all four drive keys, as the rows share a label and a text.
        RegisterFieldDocumentation(className, {"Drives",
                                               "Drive",
                                               C3,
                                               group.targets,
                                               {"drive1", "drive2", "drive3", "drive4"},
                                               {},
                                               group.drive});
        // The amounts need a record each because their labels are numbered. Counting runs from 1
        // to 4 inclusive to match the keys: for 3, the label is 'Amount 3' and the key
        // 'drive3_weight'.
        for (int n = 1; n <= 4; ++n)
        {
            const std::string number = std::to_string(n);
            RegisterFieldDocumentation(className, {"Drives",
                                                   "Amount " + number,
                                                   C3,
                                                   group.targets,
                                                   {"drive" + number + "_weight"},
                                                   {},
                                                   group.amount});
        }
    }
}
