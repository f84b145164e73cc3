#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The vocabulary of the state-variable rules of every generation as the two reference windows
// list it, and the sorting and searching of their tables. All texts are the program's constants.
namespace SVRuleReference
{

struct OpcodeInfo
{
    int number;
    std::string_view name;
    std::string_view category;
    std::string_view description;
};

struct OperandInfo
{
    int number;
    std::string_view name;
    std::string_view description;
};

struct VariableInfo
{
    int index;
    std::string_view name;
    std::string_view description;
};

// Grouped by category, not by number.
extern const std::array<OpcodeInfo, 69> Opcodes;
extern const std::array<OperandInfo, 16> Operands;
extern const std::array<VariableInfo, 8> NeuronVariables;
extern const std::array<VariableInfo, 8> DendriteVariables;

struct C1C2OperandInfo
{
    int byte;
    std::string_view name;
    std::string_view description;
    bool dna2Only;
};

struct C1C2OpcodeInfo
{
    // -1 where the opcode does not exist in DNA1.
    int dna1Byte;
    int dna2Byte;
    std::string_view name;
    std::string_view description;
    bool dna2Only;
};

extern const std::array<C1C2OperandInfo, 30> C1C2Operands;
extern const std::array<C1C2OpcodeInfo, 15> C1C2Opcodes;

// A grid row as its cell texts; the first cell is the number.
using Row = std::vector<std::string>;

std::vector<Row> OpcodeRows();
std::vector<Row> OperandRows();
std::vector<Row> VariableRows(const std::array<VariableInfo, 8>& variables);
// Game 1 lists the DNA1 rows, every other game the DNA2 rows.
std::vector<Row> C1C2OperandRows(int game);
std::vector<Row> C1C2OpcodeRows(int game);

// Column 0 by its number, the others ignoring letter case.
void SortRows(std::vector<Row>& rows, std::size_t column, bool ascending);
// Which rows a search shows: every row for an empty text, else the rows with the text in a cell
// from firstColumn on, letter case ignored.
std::vector<bool> MatchRows(const std::vector<Row>& rows, std::string_view text, std::size_t firstColumn);

// How a table is sorted; a grid starts sorted by its number column, ascending.
struct SortState
{
    int column = 0;
    bool ascending = true;

    // A click on the sorted column reverses it, on another sorts that one ascending; false, changing
    // nothing, for a click beside the column labels.
    bool Click(int clicked);
};

} // namespace SVRuleReference
