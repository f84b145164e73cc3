#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Bytes.h"

// The DNA1/DNA2 rule editor without its controls: one drop-down per rule byte, each listing every
// token of the generation, with a byte outside the list kept as an item of its own drop-down.
namespace C1C2RuleTokens
{

// Game 1 is DNA1; every other game is laid out and listed as DNA2.
struct Layout
{
    std::size_t byteCount;
    std::size_t lineCount;
    std::size_t choicesPerLine;
    // Minimum width of a drop-down, in device-independent pixels.
    int choiceWidth;
};
Layout GetLayout(int game);

// "40: 0x28".
std::string FormatTokenItem(int value, std::string_view name);

struct TokenList
{
    std::vector<std::string> items;
    // The byte behind each item, item for item.
    std::vector<std::uint8_t> values;
};
// Bytes 0 to 29 (DNA1) or 0 to 45 (DNA2).
TokenList MakeTokenList(int game);

struct LoadedChoice
{
    // -1 past the rule's end.
    int selection = -1;
    // The item appended for a byte the list lacks; empty when none was needed.
    std::string addedItem;
};
// The selection of each drop-down; values holds each drop-down's bytes and gains the added ones.
std::vector<LoadedChoice> LoadRule(const ByteVector& rule, int game,
                                   std::vector<std::vector<std::uint8_t>>& values);
// The rule's bytes, cut or padded to the generation's length; a drop-down without selection gives 0.
ByteVector SaveRule(const std::vector<int>& selections, const std::vector<std::vector<std::uint8_t>>& values,
                    int game);

} // namespace C1C2RuleTokens
