#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/FieldsGene.h"
#include "view/reports/GeneDetailsTable.h"

namespace
{

struct Step
{
    std::size_t value;
    std::string message;
    bool operator==(const Step&) const = default;
};

} // namespace

TEST(GeneDetailsTable, values_past_200_characters_are_cut)
{
    EXPECT_EQ(TruncateGeneDetailValue(std::string(200, 'v')), std::string(200, 'v'));
    EXPECT_EQ(TruncateGeneDetailValue(std::string(201, 'v')), std::string(200, 'v') + "...");
    // Characters, not bytes: no sequence is cut in two.
    std::string accents;
    for (int i = 0; i < 201; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(TruncateGeneDetailValue(accents), accents.substr(0, 400) + "...");
}

TEST(GeneDetailsTable, one_row_per_field_with_the_gene_on_its_first_row)
{
    Genome genome;
    genome.AddGene(std::make_unique<FieldsGene>(0, 0, FieldsGene::Fields{{"Width", "8"}, {"Height", "4"}}));
    genome.AddGene(std::make_unique<FieldsGene>(2, 3, FieldsGene::Fields{}));
    genome.AddGene(std::make_unique<FieldsGene>(1, 2, FieldsGene::Fields{{"Rate", "1"}}, true));
    genome.AddGene(std::make_unique<FieldsGene>(7, 0, FieldsGene::Fields{{"Odd", "x"}}));
    genome.GetGene(0)->SetId(12);
    const auto table = BuildGeneDetailTable(genome, nullptr, nullptr);
    ASSERT_TRUE(table);
    // The gene without fields and the one whose list throws have no rows; the next skips them.
    const std::vector<GeneDetailRow> expected = {
        {"0", "12", "Brain: Lobe", "Brain: Lobe", "Width", "8"},
        {"", "", "", "", "Height", "4"},
        {"3", "0", "Unknown: Unknown", "Unknown: Unknown", "Odd", "x"},
    };
    EXPECT_EQ(table->rows, expected);
    EXPECT_EQ(table->rowGenes,
              (std::vector<std::uint64_t>{genome.GetGene(0)->GetUniqueID(), genome.GetGene(0)->GetUniqueID(),
                                          genome.GetGene(3)->GetUniqueID()}));
    const auto named = BuildGeneDetailTable(
        genome, [](const Gene& gene) { return "name " + std::to_string(gene.GetId()); }, nullptr);
    EXPECT_EQ(named->rows[0].description, "name 12");
}

TEST(GeneDetailsTable, progress_steps_by_a_hundredth_and_cancel_stops_the_fill)
{
    EXPECT_EQ(GeneDetailsProgressStep(0), 1u);
    EXPECT_EQ(GeneDetailsProgressStep(150), 1u);
    EXPECT_EQ(GeneDetailsProgressStep(250), 2u);
    Genome genome;
    for (int i = 0; i < 250; ++i)
        genome.AddGene(std::make_unique<FieldsGene>(2, 4, FieldsGene::Fields{{"Gait", "1"}}));
    std::vector<Step> steps;
    const auto table = BuildGeneDetailTable(genome, nullptr,
                                            [&](std::size_t value, const std::string& message)
                                            {
                                                steps.push_back({value, message});
                                                return true;
                                            });
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows.size(), 250u);
    ASSERT_EQ(steps.size(), 125u);
    EXPECT_EQ(steps[0], (Step{0, "Processing gene 1 of 250"}));
    EXPECT_EQ(steps[1], (Step{2, "Processing gene 3 of 250"}));
    EXPECT_EQ(steps.back(), (Step{248, "Processing gene 249 of 250"}));

    int calls = 0;
    const auto cancelled =
        BuildGeneDetailTable(genome, nullptr, [&](std::size_t, const std::string&) { return ++calls < 3; });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(calls, 3);
}
