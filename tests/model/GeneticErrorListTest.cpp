/*
 * Checks how genetic errors are grouped by gene position, filtered, copied and turned into report
 * lines. Add creates a group on the first error at a position and appends to it afterwards, and
 * the total count runs over the groups. ReportLine is tested apart from the list, on errors filled
 * in by hand.
 */
#include <gtest/gtest.h>

#include "model/GeneticErrorList.h"

namespace
{

// Fills in the name and the engine flag and leaves the other fields at their defaults, which is
// enough to tell errors apart in the list tests.
GeneticError Error(const char* name, bool engineRead = false)
{
    GeneticError error;
    error.fieldName = name;
    error.isEngineReadIssue = engineRead;
    return error;
}

} // namespace

TEST(GeneticErrorList, a_group_keeps_its_first_names_and_records_in_order)
{
    GeneticErrorList list;
    list.Add(4, "Creature", "Gait", Error("a"));
    // The position alone selects the group, so this error joins group 4 although its category and
    // type names differ, and those names are dropped.
    list.Add(4, "Brain", "Lobe", Error("b"));
    ASSERT_EQ(list.GetGroups().size(), 1u);
    const GeneticErrorGroup& group = list.GetGroups().at(4);
    EXPECT_EQ(group.categoryName, "Creature");
    EXPECT_EQ(group.typeName, "Gait");
    EXPECT_EQ(group.genePosition, 4u);
    ASSERT_EQ(group.errors.size(), 2u);
    EXPECT_EQ(group.errors[0].fieldName, "a");
    EXPECT_EQ(group.errors[1].fieldName, "b");
    EXPECT_EQ(list.GetTotalCount(), 2);
}

TEST(GeneticErrorList, groups_run_in_ascending_position)
{
    GeneticErrorList list;
    for (std::uint64_t position : {5u, 1u, 3u})
        list.Add(position, "Creature", "Gait", Error("x"));
    std::vector<std::uint64_t> order;
    for (const auto& [position, group] : list.GetGroups())
        order.push_back(position);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 3, 5}));
}

TEST(GeneticErrorList, removing_engine_reads_drops_emptied_groups_and_keeps_the_rest)
{
    GeneticErrorList list;
    // Group 1 holds nothing but an engine read and must vanish with it. Group 2 loses its middle
    // error, and the two around it must stay in order, which takes the total from 4 to 2.
    list.Add(1, "Creature", "Facial Expression", Error("engine only", true));
    list.Add(2, "Creature", "Gait", Error("first"));
    list.Add(2, "Creature", "Gait", Error("engine", true));
    list.Add(2, "Creature", "Gait", Error("second"));
    list.RemoveEngineReadIssues();
    EXPECT_EQ(list.GetTotalCount(), 2);
    ASSERT_EQ(list.GetGroups().size(), 1u);
    const auto& errors = list.GetGroups().at(2).errors;
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].fieldName, "first");
    EXPECT_EQ(errors[1].fieldName, "second");
}

TEST(GeneticErrorList, a_copy_is_independent)
{
    GeneticErrorList list;
    list.Add(0, "Brain", "Lobe", Error("a"));
    GeneticErrorList copy = list;
    // Position 0 exists in both lists and 7 in the copy alone, so sharing would show up either as
    // a longer group or as an extra one.
    copy.Add(0, "Brain", "Lobe", Error("b"));
    copy.Add(7, "Brain", "Lobe", Error("c"));
    EXPECT_EQ(list.GetTotalCount(), 1);
    EXPECT_EQ(list.GetGroups().size(), 1u);
    EXPECT_EQ(copy.GetTotalCount(), 3);
    list.Clear();
    EXPECT_EQ(list.GetTotalCount(), 0);
    EXPECT_TRUE(list.GetGroups().empty());
    EXPECT_EQ(copy.GetTotalCount(), 3);
}

TEST(GeneticErrorList, report_lines_follow_the_first_matching_rule)
{
    // The stored and read values are printed as given and are not folded again. Named values are
    // looked up one by one: for Pigment Channel a stored 5 has no name and becomes Invalid(5),
    // while a read 2 becomes Blue. A description replaces the whole line, even for a field with
    // named values such as Organ Type. Fields without a rule of their own get the general range
    // text, where a negative minimum reads as -8-15.
    struct Case
    {
        const char* name;
        int stored;
        int read;
        int minimum;
        int maximum;
        const char* rangeText;
        const char* description;
        const char* line;
    };
    const Case cases[] = {
        {"Pigment Channel", 5, 2, 0, 2, "", "",
         "Pigment Channel: Invalid(5) corrected to Blue (valid: 0=Red, 1=Green, 2=Blue)"},
        {"Pigment Channel", 1, 7, 0, 2, "", "",
         "Pigment Channel: Green corrected to 7 (valid: 0=Red, 1=Green, 2=Blue)"},
        {"Organ Type", 7, 3, 0, 3, "", "", "Organ Type: Invalid(7) corrected to Current Reaction"},
        {"Pose Char 2", 200, 65, 32, 90, "?!X0123", "", "Pose Char 2: 200 read as 'A' (valid: ?!X0123)"},
        {"Organ Type", 9, 1, 0, 3, "", "Its own line", "Its own line"},
        {"Reactant Proportion Chemical", 40, 8, 1, 32, "", "",
         "Reactant Proportion Chemical: invalid value 40 corrected to 8 (valid range: 1-32, represents "
         "proportion "
         "in chemical reaction)"},
        {"Chemical 1", 300, 44, 0, 255, "", "",
         "Chemical 1: chemical ID 300 corrected to 44 (valid chemical IDs: 0-255)"},
        // A lobe's ID is no chemical.
        {"Lobe ID", 9, 1, 0, 7, "", "", "Lobe ID: invalid value 9 corrected to 1 (valid range: 0-7)"},
        {"Intensity", 300, 44, 0, 255, "", "",
         "Intensity: 300 corrected to 44 (valid: 0-255, where 0=minimum, 255=maximum)"},
        {"Gain Rate", 9, 1, 0, 7, "", "", "Gain Rate: 9 corrected to 1 (biochemistry parameter, valid: 0-7)"},
        {"Gait Number", 20, -4, -8, 15, "", "",
         "Gait Number: invalid value 20 corrected to -4 (valid range: -8-15)"},
    };
    for (const Case& c : cases)
    {
        GeneticError error;
        error.fieldName = c.name;
        error.storedValue = c.stored;
        error.readValue = c.read;
        error.minValue = c.minimum;
        error.maxValue = c.maximum;
        error.rangeText = c.rangeText;
        error.description = c.description;
        EXPECT_EQ(GeneticError::ReportLine(error), c.line) << c.name;
    }
}
