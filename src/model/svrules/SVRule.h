#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/FieldDifference.h"
#include "utils/Bytes.h"

class GameVersion;
class GeneByteReader;
class GeneByteWriter;

// One line of a DNA3 state-variable rule.
struct SVRuleInstruction
{
    // The same instruction for the engine: operand-less opcodes ignore their operand and index.
    bool Matches(const SVRuleInstruction& other) const;

    std::uint8_t opcode = 0;
    std::uint8_t operand = 0;
    // Variable, chemical or raw number, by the operand's kind.
    std::uint8_t index = 0;
};

// Names of the opcodes and operands by their byte. A byte at or past the end has no name.
extern const std::array<std::string_view, 69> SVRuleOpcodeNames;
extern const std::array<std::string_view, 16> SVRuleOperandNames;

namespace SVRuleOpcodes
{
constexpr std::uint8_t Stop = 0;
constexpr std::uint8_t NoOperation = 30;
constexpr std::uint8_t RegisterAsSpare = 31;
constexpr std::uint8_t WinnerTakesAll = 42;
// The operand and index bytes of these opcodes carry nothing.
constexpr bool HasNoOperand(std::uint8_t opcode)
{
    return opcode == Stop || opcode == NoOperation || opcode == RegisterAsSpare || opcode == WinnerTakesAll;
}
} // namespace SVRuleOpcodes

// What the index byte of a line means, by its operand.
enum class SVRuleOperandKind
{
    // Accumulator, random, zero, one: the index byte carries nothing.
    Plain,
    // Input neuron, dendrite, neuron, spare neuron: a variable 0..7.
    Variable,
    // Source, plain and destination chemical: a chemical number.
    Chemical,
    // The five value operands: a raw number scaled by the operand.
    Number,
    // Past the operand table.
    Invalid,
};

SVRuleOperandKind GetSVRuleOperandKind(std::uint8_t operand);
// The value a number operand (11 to 15) gives its raw index: the index capped at 248, scaled.
double GetSVRuleNumberValue(std::uint8_t operand, std::uint8_t index);
// Fixed-point with four decimals and a point whatever the locale, as rule texts show values.
std::string FormatSVRuleNumber(double value);

// A DNA3 brain lobe or tract rule: exactly 16 instructions of three bytes and nothing else.
// Lines after the first stop are still stored, written, compared and listed.
class SVRule
{
public:
    static constexpr std::size_t LineCount = 16;
    static constexpr std::size_t ByteCount = LineCount * 3;

    // The 48 bytes, line by line.
    ByteVector GetBytes() const;
    // Takes 48 bytes from position on and advances past them; false and nothing changed when
    // fewer are left.
    bool ReadBytes(const ByteVector& bytes, std::size_t& position);
    // Reads the 16 lines from DNA with range folding; labelPrefix starts every field label
    // ("Init Rule" gives "Init Rule line 3 opcode").
    void ReadFromGenome(GeneByteReader& reader, const std::string& labelPrefix);
    // The 48 bytes, line by line, as GetBytes gives them.
    void WriteToGenome(GeneByteWriter& writer) const;

    // Checks the lines up to the first stop; index bytes are never checked.
    bool IsValid() const;
    // Over all 16 lines, ignoring the bytes that operand-less opcodes do not use.
    bool Equals(const SVRule& other) const;
    // One row per differing line ("Line 3"), this rule on the left; chemicals are named for the
    // game version, which may be null.
    std::vector<FieldDifference> GetDifferences(const SVRule& other, const GameVersion* version) const;

    std::array<SVRuleInstruction, LineCount> lines{};

private:
    // Every one of the 48 bytes from here lies in the range its read allows.
    static bool IsReadAsStored(const std::uint8_t* bytes);
};

static_assert(sizeof(SVRule) == SVRule::ByteCount);

// The rows of a gene comparison for one of its rules: nothing when the rules are equal, else the
// rows of GetDifferences with the rule's name before each ("Init Rule " gives "Init Rule Line 3").
void AppendSVRuleDifferences(std::vector<FieldDifference>& rows, const std::string& prefix,
                             const SVRule& left, const SVRule& right, const GameVersion* version);
