/*
 * Keeps a DNA3 rule as lines of opcode, operand and index, and moves it to and from plain bytes
 * and DNA. The sizes of the name tables set the highest valid opcode and operand. An operand's
 * kind decides what the index means, so the operand has to be settled before the index can be
 * limited or valued. Reading from DNA first tries a quick path for rules whose bytes all lie in
 * range, then falls back to one that handles each byte by its own range.
 */
#include "model/svrules/SVRule.h"

#include <algorithm>
#include <charconv>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"

// The position is the opcode byte, so entries must keep their places. The constants in
// SVRuleOpcodes rely on this: entry 42 is "Winner Takes All".
const std::array<std::string_view, 69> SVRuleOpcodeNames{
    "stop",
    "blank",
    "store in",
    "load from",
    "if =",
    "if <>",
    "if >",
    "if <",
    "if >=",
    "if <=",
    "if zero",
    "if non-zero",
    "if positive",
    "if negative",
    "if non-negative",
    "if non-positive",
    "add",
    "subtract",
    "subtract from",
    "multiply by",
    "divide by",
    "divide into",
    "minimum with",
    "maximum with",
    "set tend rate",
    "tend to",
    "load negation of",
    "load abs of",
    "get distance to",
    "flip around",
    "no operation",
    "register as spare",
    "bound in [0,1]",
    "bound in [-1,1]",
    "add and store in",
    "tend to, store in",
    "Nominal Threshold",
    "Leakage Rate",
    "Rest State",
    "Input Gain Hi Lo",
    "Persistence",
    "Signal Noise",
    "Winner Takes All",
    "ShortTerm Relax Rate",
    "LongTerm Relax Rate",
    "store abs in",
    "stop if zero",
    "stop if nonzero",
    "if zero goto",
    "if nonzero goto",
    "div by, add to neuron input",
    "mult by, add to neuron input",
    "goto line",
    "stop if <",
    "stop if >",
    "stop if <=",
    "stop if >=",
    "Reward Threshold",
    "Reward Rate",
    "Use Reward With",
    "Punish Threshold",
    "Punish Rate",
    "Use Punish With",
    "Preserve Neuron SV",
    "Restore Neuron SV",
    "Preserve Spare Neuron Var",
    "Restore Spare Neuron Var",
    "if negative goto",
    "if positive goto",
};

// GetSVRuleOperandKind tests these positions by number, so a moved name would end up with the
// wrong kind.
const std::array<std::string_view, 16> SVRuleOperandNames{
    "accumulator",
    "input neuron",
    "dendrite",
    "neuron",
    "spare neuron",
    "random",
    "source chemical",
    "chemical",
    "destination chemical",
    "zero",
    "one",
    "value",
    "negative value",
    "value x 10",
    "value / 10",
    "value integer",
};

namespace
{

constexpr int MaximumOpcode = static_cast<int>(SVRuleOpcodeNames.size()) - 1;
constexpr int MaximumOperand = static_cast<int>(SVRuleOperandNames.size()) - 1;
constexpr int MaximumVariable = 7;
// The position of "value", the first of five number operands; the factors in GetSVRuleNumberValue
// are counted from it.
constexpr std::uint8_t FirstNumberOperand = 11;
constexpr int MaximumRawNumber = 248;

} // namespace

bool SVRuleInstruction::Matches(const SVRuleInstruction& other) const
{
    if (opcode != other.opcode)
        return false;
    // The opcodes are equal by now, so testing one covers both lines. For other opcodes both bytes
    // count, even where the operand makes no use of the index: two accumulator lines with
    // different index bytes do not match.
    return SVRuleOpcodes::HasNoOperand(opcode) || (operand == other.operand && index == other.index);
}

SVRuleOperandKind GetSVRuleOperandKind(std::uint8_t operand)
{
    // The ranges leave 0, 5, 9 and 10, which fall through to Plain at the end.
    if (operand >= 1 && operand <= 4)
        return SVRuleOperandKind::Variable;
    if (operand >= 6 && operand <= 8)
        return SVRuleOperandKind::Chemical;
    if (operand >= FirstNumberOperand && operand <= MaximumOperand)
        return SVRuleOperandKind::Number;
    if (operand > MaximumOperand)
        return SVRuleOperandKind::Invalid;
    return SVRuleOperandKind::Plain;
}

double GetSVRuleNumberValue(std::uint8_t operand, std::uint8_t index)
{
    // One factor for each operand from 11 to 15. Index 124 gives 0.5, -0.5, 5, 0.05 and 124 in
    // turn; index 255 with operand 15 gives 248.
    static constexpr std::array<double, 5> factors{1.0 / 248, -1.0 / 248, 10.0 / 248, 0.1 / 248, 1.0};
    if (operand < FirstNumberOperand || operand > MaximumOperand)
        return 0.0;
    return factors[operand - FirstNumberOperand] * std::min<int>(index, MaximumRawNumber);
}

std::string FormatSVRuleNumber(double value)
{
    // Rule values run from -1 to 248 and need at most eight characters, as in "248.0000".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    // to_chars writes no terminating zero, so the text's end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

ByteVector SVRule::GetBytes() const
{
    ByteVector bytes;
    bytes.reserve(ByteCount);
    for (const SVRuleInstruction& line : lines)
        bytes.insert(bytes.end(), {line.opcode, line.operand, line.index});
    return bytes;
}

bool SVRule::ReadBytes(const ByteVector& bytes, std::size_t& position)
{
    // The first test keeps the subtraction from wrapping around when position is already past the
    // end.
    if (position > bytes.size() || bytes.size() - position < ByteCount)
        return false;
    for (SVRuleInstruction& line : lines)
    {
        line.opcode = bytes[position++];
        line.operand = bytes[position++];
        line.index = bytes[position++];
    }
    return true;
}

// The caller must make sure that 48 bytes can be read from the pointer. The limits have to match
// those of the line-by-line path in ReadFromGenome, or the quick path would store bytes that the
// other would fold.
bool SVRule::IsReadAsStored(const std::uint8_t* bytes)
{
    for (std::size_t n = 0; n < LineCount; ++n, bytes += 3)
    {
        if (bytes[0] > MaximumOpcode || bytes[1] > MaximumOperand)
            return false;
        // Operand 3 with index 9 fails, as a variable goes up to 7; operand 7 with index 9 passes,
        // as a chemical may be any byte.
        if (bytes[2] > MaximumVariable && GetSVRuleOperandKind(bytes[1]) == SVRuleOperandKind::Variable)
            return false;
    }
    return true;
}

void SVRule::WriteToGenome(GeneByteWriter& writer) const
{
    // Needs no initial values: line n fills bytes 3n to 3n + 2, so the loop sets all 48.
    std::array<std::uint8_t, ByteCount> bytes;
    for (std::size_t n = 0; n < LineCount; ++n)
    {
        bytes[3 * n] = lines[n].opcode;
        bytes[3 * n + 1] = lines[n].operand;
        bytes[3 * n + 2] = lines[n].index;
    }
    writer.WriteBytes(bytes);
}

void SVRule::ReadFromGenome(GeneByteReader& reader, const std::string& labelPrefix)
{
    const ByteVector& data = reader.GetData();
    const std::size_t start = reader.GetReadPosition();
    // Looks at the data without moving the reader. With fewer than 48 bytes left the test fails
    // before any byte is examined, and the reader deals with the end of the data in the loop
    // further down.
    if (start <= data.size() && data.size() - start >= ByteCount && IsReadAsStored(data.data() + start))
    {
        for (SVRuleInstruction& line : lines)
        {
            line.opcode = reader.ReadByte();
            line.operand = reader.ReadByte();
            line.index = reader.ReadByte();
        }
        return;
    }
    for (std::size_t n = 0; n < LineCount; ++n)
    {
        const auto label = [&](const char* part)
        { return labelPrefix + " line " + std::to_string(n + 1) + " " + part; };
        SVRuleInstruction& line = lines[n];
        line.opcode = static_cast<std::uint8_t>(
            reader.ReadByteInRangeLabelledOnError(0, MaximumOpcode, [&] { return label("opcode"); }));
        line.operand = static_cast<std::uint8_t>(
            reader.ReadByteInRangeLabelledOnError(0, MaximumOperand, [&] { return label("operand"); }));
        // Goes by the operand as stored, after any folding, because that is the operand the index
        // will be used with. A limit of 255 lets every index through.
        const int maximumIndex =
            GetSVRuleOperandKind(line.operand) == SVRuleOperandKind::Variable ? MaximumVariable : 255;
        line.index = static_cast<std::uint8_t>(
            reader.ReadByteInRangeLabelledOnError(0, maximumIndex, [&] { return label("index"); }));
    }
}

bool SVRule::IsValid() const
{
    for (const SVRuleInstruction& line : lines)
    {
        if (line.opcode == SVRuleOpcodes::Stop)
            return true;
        if (line.opcode > MaximumOpcode)
            return false;
        // The operand of these opcodes is not looked at, so a "no operation" line with operand 200
        // still passes.
        if (SVRuleOpcodes::HasNoOperand(line.opcode))
            continue;
        if (line.operand > MaximumOperand)
            return false;
    }
    // Reached only when none of the 16 lines is a stop, which is allowed.
    return true;
}

// A difference after the first stop still makes two rules unequal, whereas IsValid does not look
// that far.
bool SVRule::Equals(const SVRule& other) const
{
    return std::equal(lines.begin(), lines.end(), other.lines.begin(),
                      [](const SVRuleInstruction& a, const SVRuleInstruction& b) { return a.Matches(b); });
}
