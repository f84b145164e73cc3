/*
 * Checks the tables of a reference for SVRule opcodes and operands, and the sorting and searching
 * of the grids that show them. The rows are plain text cells with the number in the first one.
 * SortRows reorders them in place, SortState keeps which column and direction a click asks for,
 * and MatchRows marks the rows a search leaves visible. The row order matters to the search tests,
 * as matches come back in the order the rows have at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/svrules/SVRule.h"
#include "view/dialogs/SVRuleReference.h"

namespace
{

using namespace SVRuleReference;

std::vector<std::string> Column(const std::vector<Row>& rows, std::size_t column)
{
    std::vector<std::string> texts;
    for (const Row& row : rows)
        texts.push_back(row[column]);
    return texts;
}

// Gives the numbers of the rows that match. MatchRows returns one flag per row, in row order, and
// looks at the cells from firstColumn on.
std::vector<std::string> Shown(const std::vector<Row>& rows, std::string_view text, std::size_t firstColumn)
{
    const std::vector<bool> shown = MatchRows(rows, text, firstColumn);
    std::vector<std::string> numbers;
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        if (shown[row])
            numbers.push_back(rows[row][0]);
    }
    return numbers;
}

TEST(SVRuleReference, the_dna3_tables_name_every_opcode_and_operand_as_rule_texts_do)
{
    std::set<int> numbers;
    for (const OpcodeInfo& info : Opcodes)
    {
        numbers.insert(info.number);
        EXPECT_EQ(info.name, SVRuleOpcodeNames[static_cast<std::size_t>(info.number)]);
        EXPECT_FALSE(info.description.empty()) << info.number;
    }
    // A set drops duplicates, so 69 entries with 68 as the highest mean that the numbers 0 to 68
    // occur once each.
    EXPECT_EQ(numbers.size(), 69u);
    EXPECT_EQ(*numbers.rbegin(), 68);
    for (std::size_t operand = 0; operand < Operands.size(); ++operand)
    {
        EXPECT_EQ(Operands[operand].number, static_cast<int>(operand));
        EXPECT_EQ(Operands[operand].name, SVRuleOperandNames[operand]);
    }
}

TEST(SVRuleReference, the_opcode_grid_sorts_by_number_as_numbers_and_by_text_ignoring_case)
{
    std::vector<Row> rows = OpcodeRows();
    EXPECT_EQ(rows.front()[0], "0");
    // The table has an order of its own, with 30 right after 0, so the grid depends on SortRows
    // for numeric order. Sorted as text, "10" would come before "2" and the loop below would fail.
    EXPECT_EQ(rows[1][0], "30");
    SortRows(rows, 0, true);
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row][0], std::to_string(row));
    SortState state;
    // A new SortState already stands on column 0 ascending, so the first click there reverses it.
    ASSERT_TRUE(state.Click(0));
    EXPECT_FALSE(state.ascending);
    SortRows(rows, 0, state.ascending);
    EXPECT_EQ(rows.front()[0], "68");

    SortRows(rows, 1, true);
    const std::vector<std::string> names = Column(rows, 1);
    const auto at = [&names](const char* name)
    { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // By character code a capital P comes before a small a; with case ignored, "Persistence" falls
    // between "add" and "set tend rate".
    EXPECT_LT(at("add"), at("Persistence"));
    EXPECT_LT(at("Persistence"), at("set tend rate"));
    SortRows(rows, 2, true);
    EXPECT_EQ(rows.front()[2], "Advanced Control");
    EXPECT_EQ(rows.back()[2], "Variable Preservation");
}

TEST(SVRuleReference, sort_clicks_reverse_the_sorted_column_and_start_others_ascending)
{
    SortState state;
    // A column of -1 is refused, and the state stays as it was.
    EXPECT_FALSE(state.Click(-1));
    EXPECT_EQ(state.column, 0);
    EXPECT_TRUE(state.ascending);
    state.Click(2);
    EXPECT_EQ(state.column, 2);
    EXPECT_TRUE(state.ascending);
    state.Click(2);
    EXPECT_FALSE(state.ascending);
    state.Click(2);
    EXPECT_TRUE(state.ascending);
}

TEST(SVRuleReference, the_dna3_search_looks_at_every_cell_ignoring_case)
{
    std::vector<Row> opcodes = OpcodeRows();
    SortRows(opcodes, 0, true);
    EXPECT_EQ(Shown(opcodes, "goto", 0), (std::vector<std::string>{"48", "49", "52", "67", "68"}));
    EXPECT_EQ(Shown(opcodes, "GOTO", 0), Shown(opcodes, "goto", 0));
    EXPECT_EQ(Shown(OperandRows(), "goto", 0), (std::vector<std::string>{"15"}));
    // The number cell is searched too, and as text, so "4" finds 14 and 40 as well as 4.
    const std::vector<std::string> fours = Shown(opcodes, "4", 0);
    for (const char* number : {"4", "14", "24", "34", "40", "44"})
        EXPECT_NE(std::find(fours.begin(), fours.end(), number), fours.end()) << number;
    EXPECT_EQ(Shown(opcodes, "", 0).size(), 69u);
    EXPECT_TRUE(Shown(opcodes, "no such text", 0).empty());
}

// The numbers have gaps, so the count of rows and the last number differ: games 2 and 3 have 30
// operands, running from 1 to 29 and then 41, and 15 opcodes between 30 and 45. Sorting comes
// first because front and back are then the lowest and highest number.
TEST(SVRuleReference, each_generation_lists_its_own_operand_and_opcode_bytes)
{
    const struct
    {
        int game;
        std::size_t operands;
        std::size_t opcodes;
        const char* lastOperand;
        const char* lastOpcode;
    } cases[] = {{1, 21, 6, "21", "27"}, {2, 30, 15, "41", "45"}, {3, 30, 15, "41", "45"}};
    for (const auto& c : cases)
    {
        std::vector<Row> operands = C1C2OperandRows(c.game);
        std::vector<Row> opcodes = C1C2OpcodeRows(c.game);
        ASSERT_EQ(operands.size(), c.operands) << c.game;
        ASSERT_EQ(opcodes.size(), c.opcodes) << c.game;
        SortRows(operands, 0, true);
        SortRows(opcodes, 0, true);
        EXPECT_EQ(operands.front()[0], "1");
        EXPECT_EQ(operands.back()[0], c.lastOperand);
        EXPECT_EQ(opcodes.front()[0], c.game == 1 ? "22" : "30");
        EXPECT_EQ(opcodes.back()[0], c.lastOpcode);
    }
}

TEST(SVRuleReference, the_dna1_dna2_search_skips_the_byte_column)
{
    EXPECT_EQ(Shown(C1C2OperandRows(1), "chem", 1), (std::vector<std::string>{"5", "6", "7", "8", "18"}));
    EXPECT_EQ(Shown(C1C2OperandRows(1), "CHEM", 1), Shown(C1C2OperandRows(1), "chem", 1));
    EXPECT_EQ(Shown(C1C2OperandRows(2), "chem", 1),
              (std::vector<std::string>{"5", "6", "7", "8", "18", "25", "26"}));
    // Operand 41 exists, but its number stands in column 0 and the search starts at column 1.
    EXPECT_TRUE(Shown(C1C2OperandRows(2), "41", 1).empty());
    EXPECT_EQ(Shown(C1C2OpcodeRows(2), "abort", 1), (std::vector<std::string>{"30", "36"}));
    EXPECT_EQ(Shown(C1C2OpcodeRows(1), "abort", 1), (std::vector<std::string>{"22"}));
}

TEST(SVRuleReference, dna2_operand_names_sort_as_text_ignoring_case)
{
    std::vector<Row> rows = C1C2OperandRows(2);
    SortRows(rows, 0, true);
    EXPECT_EQ(rows[28][0], "29");
    EXPECT_EQ(rows[29][0], "41");
    SortRows(rows, 1, true);
    // Names that begin with digits still sort as text, so "128" comes before "32". With case
    // ignored, "LTW" falls between "leak out charge" and "output" instead of ahead of the small
    // letters.
    const std::vector<std::string> names = Column(rows, 1);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"0 (constant)", "1 (constant)", "128 (constant)", "255 (constant)",
                                        "32 (constant)", "64 (constant)"}));
    const auto ltw = std::find(names.begin(), names.end(), "LTW");
    ASSERT_NE(ltw, names.end());
    EXPECT_EQ(*(ltw - 1), "leak out charge");
    EXPECT_EQ(*(ltw + 1), "output");
}

} // namespace
