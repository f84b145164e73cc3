/*
 * Checks how the bytes of a rule become selections in choice lists and turn back into bytes.
 * LoadRule finds a selection for each byte and may extend that byte's value list; SaveRule looks
 * the selections up in the same lists, so both calls must be given the same object.
 */
#include <gtest/gtest.h>

#include "view/dialogs/C1C2RuleTokens.h"

namespace
{

using namespace C1C2RuleTokens;

// Makes a separate copy of the value list for each rule byte, because LoadRule may append to one
// of them without touching the others.
std::vector<std::vector<std::uint8_t>> Values(int game)
{
    return std::vector<std::vector<std::uint8_t>>(GetLayout(game).byteCount, MakeTokenList(game).values);
}

TEST(C1C2RuleTokens, each_generation_lists_its_tokens_by_number_and_name)
{
    const TokenList dna1 = MakeTokenList(1);
    ASSERT_EQ(dna1.items.size(), 30u);
    EXPECT_EQ(dna1.items.front(), "0: <end>");
    EXPECT_EQ(dna1.items.back(), "29: UNUSEDOP2");
    const TokenList dna2 = MakeTokenList(2);
    ASSERT_EQ(dna2.items.size(), 46u);
    EXPECT_EQ(dna2.items.back(), "45: maximum");
    // Generation 3 shares the token list of generation 2.
    EXPECT_EQ(MakeTokenList(3).items, dna2.items);
    EXPECT_EQ(GetLayout(1).byteCount, 8u);
    EXPECT_EQ(GetLayout(1).lineCount, 1u);
    EXPECT_EQ(GetLayout(2).lineCount * GetLayout(2).choicesPerLine, 12u);
    EXPECT_EQ(GetLayout(3).byteCount, 12u);
}

TEST(C1C2RuleTokens, a_byte_outside_the_list_gets_an_item_of_its_own_and_survives_ok)
{
    const struct
    {
        int game;
        std::uint8_t byte;
        // Generation 1 has tokens 0 to 29, so 30 is the first byte past its list, as 46 is for
        // generation 2. Those two are labelled <ERROR>, while 40 and 200 show their value in
        // hexadecimal.
        const char* item;
    } cases[] = {{1, 40, "40: 0x28"}, {1, 30, "30: <ERROR>"}, {2, 46, "46: <ERROR>"}, {2, 200, "200: 0xC8"}};
    for (const auto& c : cases)
    {
        auto values = Values(c.game);
        // The filler 9 is in both lists, so byte 2 alone needs an added item.
        ByteVector rule(GetLayout(c.game).byteCount, 9);
        rule[2] = c.byte;
        const std::vector<LoadedChoice> loaded = LoadRule(rule, c.game, values);
        EXPECT_EQ(loaded[2].addedItem, c.item);
        EXPECT_EQ(values[2].size(), MakeTokenList(c.game).values.size() + 1);
        EXPECT_EQ(values[3].size(), MakeTokenList(c.game).values.size()) << "the others keep their list";
        EXPECT_TRUE(loaded[3].addedItem.empty());
        std::vector<int> selections;
        for (const LoadedChoice& choice : loaded)
            selections.push_back(choice.selection);
        // The selection of the odd byte points at the appended value, so saving depends on the
        // lists that LoadRule extended.
        EXPECT_EQ(SaveRule(selections, values, c.game), rule) << c.item;
    }
}

TEST(C1C2RuleTokens, a_rule_of_another_length_comes_back_cut_or_padded_with_zeros)
{
    auto values = Values(1);
    const ByteVector shorter{1, 23, 2, 22, 5};
    std::vector<int> selections;
    for (const LoadedChoice& choice : LoadRule(shorter, 1, values))
        selections.push_back(choice.selection);
    // Choices beyond the five bytes get -1, no selection, which SaveRule writes as 0.
    EXPECT_EQ(selections, (std::vector<int>{1, 23, 2, 22, 5, -1, -1, -1}));
    EXPECT_EQ(SaveRule(selections, values, 1), (ByteVector{1, 23, 2, 22, 5, 0, 0, 0}));

    values = Values(1);
    const ByteVector longer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    selections.clear();
    for (const LoadedChoice& choice : LoadRule(longer, 1, values))
        selections.push_back(choice.selection);
    // Eight choices hold eight bytes, so the 9 and the 10 are lost on saving.
    EXPECT_EQ(SaveRule(selections, values, 1), (ByteVector{1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
