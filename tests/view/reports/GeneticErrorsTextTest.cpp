/*
 * Checks the wording for genetic errors: the summary line, single values and ranges, the
 * description of a field and the full report. Error builds one error with a fixed range of 0 to 3,
 * and the tests vary its name, its values and its range text. The description depends mostly on
 * the field name, and the report uses the same value names to print words instead of numbers.
 * GeneticErrorList groups the errors by gene before the report is written.
 */
#include <gtest/gtest.h>

#include "view/reports/GeneticErrorsText.h"

namespace
{

// The stored value is what the genome holds and the read value is what the game makes of it. A
// range text takes the place of the numeric range and also makes values print as characters.
GeneticError Error(const char* name, int stored, int read, const char* rangeText = "")
{
    GeneticError error;
    error.fieldName = name;
    error.storedValue = stored;
    error.readValue = read;
    error.minValue = 0;
    error.maxValue = 3;
    error.rangeText = rangeText;
    return error;
}

} // namespace

TEST(GeneticErrorsText, summaries_name_the_target_game_of_dna3)
{
    // Only a count of 1 takes the singular, and 0 is written as "No". Without a target game the
    // sentence speaks of loading instead.
    EXPECT_EQ(FormatGeneticErrorsSummary(1, TargetGame::CreaturesAdventures),
              "1 genetic error for Creatures Adventures");
    EXPECT_EQ(FormatGeneticErrorsSummary(2, TargetGame::Creatures3DockingStation),
              "2 genetic errors for Creatures 3 / Docking Station");
    EXPECT_EQ(FormatGeneticErrorsSummary(0, TargetGame::CreaturesVillagePlayground),
              "No genetic errors for Creatures Village / Playground");
    EXPECT_EQ(FormatGeneticErrorsSummary(3, std::nullopt), "3 genetic errors detected during genome loading");
    EXPECT_EQ(FormatGeneticErrorsSummary(1, std::nullopt), "1 genetic error detected during genome loading");
    EXPECT_EQ(GeneticErrorsTargetGameName(static_cast<TargetGame>(9)), "Creatures 3 / Docking Station");
}

TEST(GeneticErrorsText, values_and_ranges)
{
    // 65 is the code of A. It prints as a character because the error has a range text; the same
    // 65 without one stays a number, and so does 200, which is outside ASCII.
    EXPECT_EQ(GeneticError::FormatValue(Error("Pose Char 1", 65, 65, "?!X"), 65), "'A'");
    EXPECT_EQ(GeneticError::FormatValue(Error("Pose Char 1", 200, 65, "?!X"), 200), "200");
    EXPECT_EQ(GeneticError::FormatValue(Error("Gait", 65, 65), 65), "65");
    EXPECT_EQ(GeneticError::ValidRangeText(Error("Gait", 9, 1)), "0-3");
    EXPECT_EQ(GeneticError::ValidRangeText(Error("Pose Char 1", 9, 1, "?!X")), "?!X");
}

TEST(GeneticErrorsText, descriptions_follow_the_first_matching_rule)
{
    // Names can fit more than one rule, so their order matters: "Proportion of Chemical" must meet
    // the proportion rule before the one that describes "Chemical 2". The two pose cases differ
    // only in the value read: 88 is the code of X and gets its own sentence, while 65 gets the
    // general one.
    const struct
    {
        GeneticError error;
        const char* description;
    } cases[] = {
        {Error("Pose Char 3", 200, 88, "?!X"),
         "The engine reads this as X (keep the current angle or direction)"},
        {Error("Pose Char 3", 200, 65, "?!X"), "The engine folds this byte into its pose character range"},
        {Error("Pigment Channel", 5, 2), "0=Red, 1=Green, 2=Blue"},
        {Error("Organ Type", 7, 3), "0=Brain, 1=Creature, 2=Current Organ, 3=Current Reaction"},
        {Error("Proportion of Chemical", 7, 3), "Proportion in chemical reaction"},
        {Error("Chemical 2", 7, 3), "Chemical ID number"},
        {Error("Tissue ID", 7, 3), "Value out of range"},
        {Error("Intensity Level", 7, 3), "0=minimum, 255=maximum"},
        {Error("Nominal", 7, 3), "Biochemistry parameter"},
        {Error("Gait Number", 7, 3), "Value out of range"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneticErrorDescription(c.error), c.description) << c.error.fieldName;
    GeneticError noted = Error("Expression", 14, 2);
    // With an engine note set, the note itself is the description.
    noted.engineNote = "Creatures Adventures reads this as Sad";
    EXPECT_EQ(GeneticErrorDescription(noted), "Creatures Adventures reads this as Sad");
}

TEST(GeneticErrorsText, report_lists_each_gene_with_its_lines)
{
    GeneticErrorList errors;
    // Gene 7 is added first, yet the report starts with gene 0: genes are ordered by number.
    // Within a gene the lines keep the order in which they were added, so Gait Number stays before
    // Organ Type.
    errors.Add(7, "Creature", "Pigment", Error("Pigment Channel", 5, 2));
    errors.Add(0, "Organ", "Organ", Error("Gait Number", 9, 1));
    errors.Add(0, "Organ", "Organ", Error("Organ Type", 7, 3));
    EXPECT_EQ(FormatGeneticErrorGene(errors.GetGroups().at(7)), "#7 - Creature (Pigment)");
    // A field with named values prints the name of the value read, so Organ Type 3 becomes Current
    // Reaction. A stored value outside the names prints as Invalid(7). Gait Number has no names
    // and shows plain numbers with the range.
    EXPECT_EQ(
        FormatGeneticErrorsReport("3 genetic errors detected during genome loading", errors),
        "Genetic Errors Report\n=====================\n\n3 genetic errors detected during genome loading\n\n"
        "The game reads these fields differently from how they are stored.\n"
        "Brannock saves the original bytes for fields you leave unchanged.\n\n"
        "Gene #0 - Organ (Organ):\n"
        "  Gait Number: invalid value 9 corrected to 1 (valid range: 0-3)\n"
        "  Organ Type: Invalid(7) corrected to Current Reaction\n\n"
        "Gene #7 - Creature (Pigment):\n"
        "  Pigment Channel: Invalid(5) corrected to Blue (valid: 0=Red, 1=Green, 2=Blue)\n\n");
    // With an empty list the report ends after its introduction, with no gene heading.
    EXPECT_TRUE(
        FormatGeneticErrorsReport("No genetic errors for Creatures Adventures", {})
            .ends_with(
                "No genetic errors for Creatures Adventures\n\nThe game reads these fields differently "
                "from how they are stored.\nBrannock saves the original bytes for fields you leave "
                "unchanged.\n\n"));
}
