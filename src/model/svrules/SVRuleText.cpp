/*
 * Turns DNA3 rule lines into readable text, with chemical and variable names looked up for a game
 * version. FormatSVRuleInstruction words a single line, and the two rule functions build on it:
 * one joins the lines before the first stop, the other lists all 16. Opcodes and operands outside
 * the name tables are shown as invalid with their number.
 */
#include "model/svrules/SVRuleText.h"

#include "model/VersionNameData.h"

std::string FormatSVRuleInstruction(const SVRuleInstruction& instruction, const GameVersion* version)
{
    if (instruction.opcode >= SVRuleOpcodeNames.size())
        return "invalid_opcode(" + std::to_string(instruction.opcode) + ")";
    std::string text(SVRuleOpcodeNames[instruction.opcode]);
    if (SVRuleOpcodes::HasNoOperand(instruction.opcode))
        return text;
    text += " ";
    const SVRuleOperandKind kind = GetSVRuleOperandKind(instruction.operand);
    if (kind == SVRuleOperandKind::Invalid)
        return text + "invalid_operand(" + std::to_string(instruction.operand) + ")";
    text += SVRuleOperandNames[instruction.operand];
    switch (kind)
    {
    case SVRuleOperandKind::Number:
        text += " (" + FormatSVRuleNumber(GetSVRuleNumberValue(instruction.operand, instruction.index)) + ")";
        break;
    case SVRuleOperandKind::Chemical:
    {
        const std::string& name = GetChemicalName(instruction.index, version);
        const std::string number = std::to_string(instruction.index);
        text += " " + name;
        // A chemical whose name is just its number is shown once, without the number repeated in
        // brackets.
        if (name != number)
            text += " (" + number + ")";
        break;
    }
    case SVRuleOperandKind::Variable:
    {
        constexpr std::uint8_t DendriteOperand = 2;
        // Dendrite variables follow the eight neuron variables in the name list.
        const int variable =
            instruction.operand == DendriteOperand ? instruction.index + 8 : instruction.index;
        // The index is tested before any shift: dendrite index 3 asks for name 11, while neuron
        // index 9 gives "Invalid" instead of the name of dendrite variable 1.
        text += " " + (instruction.index <= 7 ? GetVariableName(variable, version) : std::string("Invalid"));
        break;
    }
    case SVRuleOperandKind::Plain:
    case SVRuleOperandKind::Invalid:
        break;
    }
    return text;
}

std::string FormatSVRule(const SVRule& rule, const GameVersion* version)
{
    std::string text;
    for (const SVRuleInstruction& line : rule.lines)
    {
        // A rule that starts with a stop gives an empty text.
        if (line.opcode == SVRuleOpcodes::Stop)
            break;
        if (!text.empty())
            text += "; ";
        text += FormatSVRuleInstruction(line, version);
    }
    return text;
}

std::vector<std::string> FormatSVRuleLines(const SVRule& rule, const GameVersion* version)
{
    std::vector<std::string> texts;
    texts.reserve(SVRule::LineCount);
    // Goes on past a stop, so that entry n of the result is line n of the rule.
    for (const SVRuleInstruction& line : rule.lines)
        texts.push_back(line.opcode == SVRuleOpcodes::Stop ? "stop" : FormatSVRuleInstruction(line, version));
    return texts;
}
