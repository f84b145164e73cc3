/*
 * Holds, reads and names the token bytes of DNA1 and DNA2 brain lobe rules. Tokens 0 to 21 share
 * one name table; higher ones are looked up in the generation's own table, which also tells how
 * many operands follow. ToString uses that count to tell operands from operations as it walks the
 * tokens. A generation other than 1 gets the sizes and table of generation 2.
 */
#include "model/svrules/C1C2SVRule.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/GeneByteReader.h"

namespace
{

struct TokenInfo
{
    std::string_view name;
    // How many of the tokens after this one are its operands.
    int operandCount;
};

// The position is the token value. The table's size is also subtracted to index the generation
// tables, so another name here would shift all their tokens.
constexpr std::array<std::string_view, 22> CommonTokenNames{
    "<end>",          "0",      "1",         "64",       "255",    "chem 0",  "chem 1",  "chem 2", "chem 3",
    "state",          "output", "threshold", "type 0",   "type 1", "anded 0", "anded 1", "input",  "conduct",
    "susceptibility", "STW",    "LTW",       "strength",
};

// Tokens 22 onwards.
constexpr std::array<TokenInfo, 8> Generation1Tokens{{
    {"TRUE", 0},
    {"PLUS", 1},
    {"MINUS", 1},
    {"TIMES", 1},
    {"INCR", 0},
    {"DECR", 0},
    {"UNUSEDOP1", 0},
    {"UNUSEDOP2", 0},
}};

// Entry 0 is token 22, so "TRUE" is token 30 here but 22 in generation 1. The 24 entries end at
// 45, which GetMaximumToken must match.
constexpr std::array<TokenInfo, 24> Generation2Tokens{{
    {"32", 0},
    {"128", 0},
    {"random constant", 0},
    {"chem 4", 0},
    {"chem 5", 0},
    {"leak in charge", 0},
    {"leak out charge", 0},
    {"current den source leak in", 0},
    {"TRUE", 0},
    {"PLUS", 1},
    {"MINUS", 1},
    {"TIMES", 1},
    {"INCREASE", 0},
    {"DECREASE", 0},
    {"FALSE", 0},
    {"multiply", 1},
    {"average", 1},
    {"move towards", 2},
    {"random", 2},
    {"current den source leak out", 0},
    {"times add", 2},
    {"multiply add", 2},
    {"minimum", 1},
    {"maximum", 1},
}};

// Null for a token outside the generation's table.
const TokenInfo* FindGenerationToken(std::uint8_t token, int generation)
{
    // Common tokens give null too; without this test the subtraction below would wrap around for
    // them.
    if (token < CommonTokenNames.size())
        return nullptr;
    const std::size_t offset = token - CommonTokenNames.size();
    if (generation == 1)
        return offset < Generation1Tokens.size() ? &Generation1Tokens[offset] : nullptr;
    return offset < Generation2Tokens.size() ? &Generation2Tokens[offset] : nullptr;
}

int OperandCount(std::uint8_t token, int generation)
{
    const TokenInfo* info = FindGenerationToken(token, generation);
    // Common and unknown tokens have no entry and count as taking no operands.
    return info ? info->operandCount : 0;
}

std::string HexToken(std::uint8_t token)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // High half first: token 47 gives "0x2F".
    return std::string("0x") + digits[token >> 4] + digits[token & 0xF];
}

} // namespace

void C1C2SVRule::SetGameGeneration(int newGeneration)
{
    generation = newGeneration;
    const std::size_t count = GetTokenCount(newGeneration);
    // Clears from the smaller of the two counts onwards. Going from 12 tokens to 8 wipes the last
    // four; going from 8 to 12 keeps the eight and adds four zeros. It has to run before
    // tokenCount is replaced, as it needs the old count.
    std::fill(tokens.begin() + static_cast<std::ptrdiff_t>(std::min(count, tokenCount)), tokens.end(), 0);
    tokenCount = count;
}

void C1C2SVRule::SetToken(std::size_t index, std::uint8_t value)
{
    if (index < tokenCount)
        tokens[index] = value;
}

void C1C2SVRule::ReadFromGenome(GeneByteReader& reader, int readGeneration, const std::string& label)
{
    generation = readGeneration;
    // A generation 1 rule fills only eight of the 12 slots, so what an earlier rule left in the
    // others must go.
    tokens.fill(0);
    tokenCount = GetTokenCount(readGeneration);
    const int maximum = GetMaximumToken(readGeneration);
    for (std::size_t i = 0; i < tokenCount; ++i)
    {
        tokens[i] = static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(
            0, maximum, [&] { return label + " " + std::to_string(i + 1); }));
    }
}

std::string C1C2SVRule::DescribeToken(std::uint8_t token, int generation)
{
    if (token < CommonTokenNames.size())
        return std::string(CommonTokenNames[token]);
    if (const TokenInfo* info = FindGenerationToken(token, generation))
        return std::string(info->name);
    // The first token past each generation's range has a name of its own.
    if ((generation == 1 && token == 30) || (generation == 2 && token == 46))
        return "<ERROR>";
    return HexToken(token);
}

std::string C1C2SVRule::ToString() const
{
    std::string text;
    int operandsExpected = 0;
    bool anyShown = false;
    for (std::size_t i = 0; i < tokenCount; ++i)
    {
        const std::uint8_t token = tokens[i];
        if (token == 0 && operandsExpected == 0)
            break;
        // The seventh token opens the second half of a DNA2 rule.
        if (i == 6 && generation == 2)
            text += " | ";
        else if (anyShown)
            text += ":";
        // In generation 1 the tokens 23, 0, 9, 0 show as PLUS, the blank mark and "state": PLUS
        // expects one operand, so the first 0 is shown as blank, while the second stands where an
        // operation is due and ends the text.
        if (operandsExpected == 0)
        {
            text += DescribeToken(token, generation);
            operandsExpected = OperandCount(token, generation);
        }
        else
        {
            // An operand never asks for operands of its own, even when its byte is that of an
            // operation.
            text += token == 0 ? std::string("<blank>") : DescribeToken(token, generation);
            --operandsExpected;
        }
        anyShown = true;
    }
    return anyShown ? text : "(empty)";
}
