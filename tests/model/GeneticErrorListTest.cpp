#include <gtest/gtest.h>

#include "model/GeneticErrorList.h"

namespace
{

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
