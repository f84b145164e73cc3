#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "utils/Bytes.h"

class GeneByteReader;

// A DNA1 or DNA2 brain lobe rule: a row of token bytes, each naming an operand or an operation,
// sized for the generation it belongs to (8 tokens for generation 1, 12 for any other).
class C1C2SVRule
{
public:
    static std::size_t GetTokenCount(int generation) { return generation == 1 ? 8 : 12; }
    // The highest token a generation's engine reads; higher ones fold.
    static int GetMaximumToken(int generation) { return generation == 1 ? 29 : 45; }

    int GetGameGeneration() const { return generation; }
    // Keeps the tokens that still fit, adds zero tokens for the missing ones.
    void SetGameGeneration(int newGeneration);

    ByteVector GetTokens() const { return ByteVector(tokens.begin(), tokens.begin() + tokenCount); }
    // 0 past the end.
    std::uint8_t GetToken(std::size_t index) const { return index < tokenCount ? tokens[index] : 0; }
    // Ignored past the end.
    void SetToken(std::size_t index, std::uint8_t value);

    // Sizes the rule for the generation and reads its tokens with range folding, labelled
    // label + " " + the token's number from 1 ("State Rule 3").
    void ReadFromGenome(GeneByteReader& reader, int readGeneration, const std::string& label);

    static std::string DescribeToken(std::uint8_t token, int generation);
    // The tokens joined by ":" up to the first 0 where an operation is expected; the second half
    // of a DNA2 rule is set off by " | ". "(empty)" when nothing is shown.
    std::string ToString() const;

    bool operator==(const C1C2SVRule&) const = default;

private:
    static constexpr std::size_t MostTokens = 12;

    // The first tokenCount are the rule's; the others stay 0, so that equal rules compare equal.
    std::array<std::uint8_t, MostTokens> tokens{};
    std::size_t tokenCount = MostTokens;
    int generation = 2;
};
