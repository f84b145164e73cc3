// The line-by-line comparison of two DNA3 rules, in a notation of its own: variables as their
// number in brackets, chemicals by name after a colon.
#include "model/VersionNameData.h"
#include "model/svrules/SVRule.h"

namespace
{

// Adds opcode, operand and index in turn, returning early where the rest has no meaning. Opcode 16
// with operand 3 and index 2 gives "add neuron[2]"; with operand 11 and index 124 it gives "add
// value (0.5000)".
std::string ComparisonText(const SVRuleInstruction& line, const GameVersion* version)
{
    if (line.opcode == SVRuleOpcodes::Stop)
        return "stop";
    const bool namedOpcode = line.opcode < SVRuleOpcodeNames.size();
    // Needs no range test, since the opcodes without an operand all lie inside the name table.
    if (SVRuleOpcodes::HasNoOperand(line.opcode))
        return std::string(SVRuleOpcodeNames[line.opcode]);
    std::string text = namedOpcode ? std::string(SVRuleOpcodeNames[line.opcode]) + " " : "invalid ";
    const SVRuleOperandKind kind = GetSVRuleOperandKind(line.operand);
    // Has to come before the name lookup, which would otherwise read past the end of the operand
    // table.
    if (kind == SVRuleOperandKind::Invalid)
        return text + "invalid";
    text += SVRuleOperandNames[line.operand];
    switch (kind)
    {
    case SVRuleOperandKind::Variable:
        text += "[" + std::to_string(line.index) + "]";
        break;
    case SVRuleOperandKind::Chemical:
        text += ":" + GetChemicalName(line.index, version);
        break;
    case SVRuleOperandKind::Number:
        text += " (" + FormatSVRuleNumber(GetSVRuleNumberValue(line.operand, line.index)) + ")";
        break;
    case SVRuleOperandKind::Plain:
    case SVRuleOperandKind::Invalid:
        break;
    }
    return text;
}

} // namespace

std::vector<FieldDifference> SVRule::GetDifferences(const SVRule& other, const GameVersion* version) const
{
    std::vector<FieldDifference> differences;
    for (std::size_t n = 0; n < LineCount; ++n)
    {
        const SVRuleInstruction& left = lines[n];
        const SVRuleInstruction& right = other.lines[n];
        if (left.Matches(right))
            continue;
        FieldDifference row{"Line " + std::to_string(n + 1), ComparisonText(left, version),
                            ComparisonText(right, version)};
        // Lines that do not match can still read the same, such as two accumulator lines with
        // different index bytes, or a value with index 248 against 255. Such a row is kept but not
        // marked as differing.
        row.differs = row.leftValue != row.rightValue;
        differences.push_back(std::move(row));
    }
    return differences;
}
