#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SVRuleNotesManager.h"
#include "model/svrules/SVRule.h"

class GameVersion;
class Genome;

// What the DNA3 rule editor shows on a line and what its choices do to the line's bytes. Bytes the
// tables cannot name are shown, never changed: they stay until the user picks an item on their line.
namespace SVRuleEditing
{

// The literal operands "value" to "value integer" edit their byte with a slider and a number.
constexpr std::uint8_t FirstLiteralOperand = 11;
constexpr std::uint8_t LastLiteralOperand = 15;
constexpr bool IsLiteralOperand(std::uint8_t operand)
{
    return operand >= FirstLiteralOperand && operand <= LastLiteralOperand;
}

enum class ValueControl
{
    Hidden,
    // A variable or chemical name.
    Choice,
    // Slider and number box.
    Literal,
};

struct LineView
{
    std::string opcodeText;
    bool showsOperand = false;
    std::string operandText;
    ValueControl value = ValueControl::Hidden;
    // The value drop-down's one item, for a Choice.
    std::string valueText;
};

LineView ShowLine(const SVRuleInstruction& line, const GameVersion* version);

// The number a literal byte stands for: "%.4f", or "%d" for "value integer"; 248 and above read as 248.
std::string FormatLiteral(std::uint8_t operand, int byte);
// The byte a typed number gives under the operand, rounded and clamped to 0..255; NoSliderValue for
// text that is no number.
int ParseLiteral(std::uint8_t operand, std::string_view text);

std::vector<std::string> OpcodeItems();
std::vector<std::string> OperandItems();
// The full list of the value drop-down; none where the operand has no list, so it keeps its items.
std::optional<std::vector<std::string>> ValueItems(std::uint8_t operand, const GameVersion* version);

enum class Column
{
    Opcode,
    Operand,
    Value,
};
// Item n of a column's list: a new operand starts its value at 0, a new opcode keeps both.
void Choose(SVRuleInstruction& line, Column column, int item);

// A lobe or tract of the genome whose rules Copy Rule can take.
struct CopySource
{
    std::string label;
    std::uint64_t key = 0;
};
// Lobes by their ID, tracts as "source > destination", in genome order.
std::vector<CopySource> ListCopySources(const Genome* genome);

struct RuleCopy
{
    bool copied = false;
    SVRule rule;
    std::array<std::string, SVNoteStruct::LineCount> lineNotes;
    // When nothing was copied: the message, its title and whether it is only information.
    std::string message;
    std::string caption;
    bool information = false;
};
// The rule of type 0 (initialisation) or 1 (update) of the chosen source with its line notes;
// -1 for nothing chosen.
RuleCopy CopyRule(const Genome* genome, const std::vector<std::uint64_t>& keys, int geneIndex, int ruleType);

} // namespace SVRuleEditing
