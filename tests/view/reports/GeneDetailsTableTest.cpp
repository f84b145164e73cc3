/*
 * Checks how a genome becomes a table of rows, one for each field, and how the table stores them.
 * FieldsGene stands for genes with chosen type numbers and fields, and RowsOf and GenesOf copy a
 * table into vectors to compare. BuildGeneDetailTable takes an optional naming function and an
 * optional progress callback, and returns no table when the callback cancels. The last test fills
 * a table by hand to try its storage with many rows and one huge text.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "support/FieldsGene.h"
#include "view/reports/GeneDetailsTable.h"

namespace
{

// One call of the progress callback, kept so that its value and message can be compared together.
struct Step
{
    std::size_t value;
    std::string message;
    bool operator==(const Step&) const = default;
};

std::vector<GeneDetailRow> RowsOf(const GeneDetailTable& table)
{
    std::vector<GeneDetailRow> rows;
    for (std::size_t r = 0; r < table.RowCount(); ++r)
        rows.push_back(table.Row(r));
    return rows;
}

// The unique ID is stored for each row, also for those whose gene cells are empty, so a gene
// appears here once for each of its fields.
std::vector<std::uint64_t> GenesOf(const GeneDetailTable& table)
{
    std::vector<std::uint64_t> genes;
    for (std::size_t r = 0; r < table.RowCount(); ++r)
        genes.push_back(table.RowGene(r));
    return genes;
}

} // namespace

TEST(GeneDetailsTable, values_past_200_characters_are_cut)
{
    const auto truncated = [](std::string value)
    {
        // The function cuts the string in place; the lambda takes its argument by value, so the
        // caller's string stays whole.
        TruncateGeneDetailValue(value);
        return value;
    };
    EXPECT_EQ(truncated(std::string(200, 'v')), std::string(200, 'v'));
    EXPECT_EQ(truncated(std::string(201, 'v')), std::string(200, 'v') + "...");
    // Characters, not bytes: no sequence is cut in two.
    std::string accents;
    // Each character takes two bytes, so 201 of them are 402 bytes. The cut keeps 200 characters,
    // which is 400 bytes.
    for (int i = 0; i < 201; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(truncated(accents), accents.substr(0, 400) + "...");
}

TEST(GeneDetailsTable, one_row_per_field_with_the_gene_on_its_first_row)
{
    Genome genome;
    genome.AddGene(std::make_unique<FieldsGene>(0, 0, FieldsGene::Fields{{"Width", "8"}, {"Height", "4"}}));
    genome.AddGene(std::make_unique<FieldsGene>(2, 3, FieldsGene::Fields{}));
    genome.AddGene(std::make_unique<FieldsGene>(1, 2, FieldsGene::Fields{{"Rate", "1"}}, true));
    genome.AddGene(std::make_unique<FieldsGene>(7, 0, FieldsGene::Fields{{"Odd", "x"}}));
    // The ID shown in the table is set apart from the unique ID; the other genes keep 0.
    genome.GetGene(0)->SetId(12);
    const auto table = BuildGeneDetailTable(genome, nullptr, nullptr);
    ASSERT_TRUE(table);
    // The gene without fields and the one whose list throws have no rows; the next skips them.
    const std::vector<GeneDetailRow> expected = {
        {"0", "12", "Brain: Lobe", "Brain: Lobe", "Width", "8"},
        {"", "", "", "", "Height", "4"},
        {"3", "0", "Unknown: Unknown", "Unknown: Unknown", "Odd", "x"},
    };
    // The last gene shows position 3, its index in the genome: genes without rows still count.
    EXPECT_EQ(RowsOf(*table), expected);
    EXPECT_EQ(GenesOf(*table),
              (std::vector<std::uint64_t>{genome.GetGene(0)->GetUniqueID(), genome.GetGene(0)->GetUniqueID(),
                                          genome.GetGene(3)->GetUniqueID()}));
    const auto named = BuildGeneDetailTable(
        genome, [](const Gene& gene) { return "name " + std::to_string(gene.GetId()); }, nullptr);
    // With a naming function the description is its result. Without one, as above, it repeats the
    // gene type.
    EXPECT_EQ(named->Row(0).description, "name 12");
}

TEST(GeneDetailsTable, progress_steps_by_a_hundredth_and_cancel_stops_the_fill)
{
    EXPECT_EQ(GeneDetailsProgressStep(0), 1u);
    EXPECT_EQ(GeneDetailsProgressStep(150), 1u);
    // The step is the count divided by 100 and rounded down, but at least 1: 250 genes give 2.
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
    EXPECT_EQ(table->RowCount(), 250u);
    // With a step of 2 the callback runs for the genes at 0, 2, 4 up to 248, which is 125 calls.
    // The value counts from 0 while the gene in the message counts from 1.
    ASSERT_EQ(steps.size(), 125u);
    EXPECT_EQ(steps[0], (Step{0, "Processing gene 1 of 250"}));
    EXPECT_EQ(steps[1], (Step{2, "Processing gene 3 of 250"}));
    EXPECT_EQ(steps.back(), (Step{248, "Processing gene 249 of 250"}));

    int calls = 0;
    // The third call returns false. No partly filled table comes back, and the callback is not
    // called again.
    const auto cancelled =
        BuildGeneDetailTable(genome, nullptr, [&](std::size_t, const std::string&) { return ++calls < 3; });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(calls, 3);
}

TEST(GeneDetailsTable, rows_read_back_as_appended_past_blocks_and_a_copy)
{
    // Rows of a few texts and one far larger than a block of texts, among them an empty one.
    GeneDetailTable table;
    std::vector<GeneDetailRow> appended;
    // 3 << 20 is 3145728 characters.
    const std::string large(3 << 20, 'd');
    std::vector<std::string> values;
    // Lengths run from 0 to 699 and start again, so row 700 has a field with an empty value. The
    // list is complete before the first row is made, so its strings do not move while rows use
    // them.
    for (int r = 0; r < 3000; ++r)
        values.push_back(std::string(static_cast<std::size_t>(r % 700), static_cast<char>('a' + r % 26)));
    for (int r = 0; r < 3000; ++r)
    {
        // The test for 1500 must come first: 1500 divides by 3 and would otherwise become an empty
        // row.
        const GeneDetailRow row =
            r == 1500    ? GeneDetailRow{"1500", "7", large, "Brain: Lobe", "Width", "8"}
            : r % 3 == 0 ? GeneDetailRow{}
                         : GeneDetailRow{"", "", "", "", "Field", values[static_cast<std::size_t>(r)]};
        table.Append(row, static_cast<std::uint64_t>(r));
        appended.push_back(row);
    }
    EXPECT_EQ(RowsOf(table), appended);
    EXPECT_EQ(table.RowGene(2999), 2999u);
    GeneDetailTable copy = table;
    // Appending to the copy must not show in the original, which is compared again below.
    copy.Append({"9", "9", "", "", "Last", "row"}, 9);
    appended.push_back({"9", "9", "", "", "Last", "row"});
    EXPECT_EQ(RowsOf(copy), appended);
    appended.pop_back();
    EXPECT_EQ(RowsOf(table), appended);
}
