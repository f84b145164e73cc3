/*
 * Covers the token rule of the first two generations: its text, its token names, its length and
 * its reading from DNA. A rule holds a generation and a row of tokens, 8 for generation 1 and 12
 * for generation 2, and the generation decides both the length and the meaning of a token. Reading
 * folds tokens beyond the generation's range and records each in the reader's error groups, which
 * the last test flattens into labels.
 */
#include "model/svrules/C1C2SVRule.h"

#include <gtest/gtest.h>

#include "model/GenomeReader.h"

namespace
{

// The generation is set first because it fixes how many tokens the rule has. Tokens not listed
// stay 0, the end token.
C1C2SVRule MakeRule(int generation, std::initializer_list<std::uint8_t> tokens)
{
    C1C2SVRule rule;
    rule.SetGameGeneration(generation);
    std::size_t i = 0;
    for (std::uint8_t token : tokens)
        rule.SetToken(i++, token);
    return rule;
}

} // namespace

TEST(C1C2SVRule, text_walks_operations_and_their_operands)
{
    struct Case
    {
        C1C2SVRule rule;
        const char* text;
    };
    // PLUS is token 23 in generation 1 and 31 in generation 2. In the row {9, 31, 0, 0, ...} the
    // first 0 is the operand of PLUS, the second ends the text, and the 16 at the end is never
    // reached.
    const Case cases[] = {
        {MakeRule(2, {}), "(empty)"},
        {MakeRule(1, {0, 16, 23}), "(empty)"},
        {MakeRule(1, {16, 23, 9}), "input:PLUS:state"},
        // A 0 where an operand is expected is a blank; the next 0 ends the text.
        {MakeRule(2, {9, 31, 0, 0, 0, 0, 16}), "state:PLUS:<blank>"},
        {MakeRule(2, {16, 39, 9, 11}), "input:move towards:state:threshold"},
        {MakeRule(2, {9, 10, 11, 12, 13, 16, 17}), "state:output:threshold:type 0:type 1:input | conduct"},
        // Only generation 2 sets off its second half.
        {MakeRule(1, {9, 10, 11, 12, 13, 16, 17}), "state:output:threshold:type 0:type 1:input:conduct"},
        {MakeRule(1, {31}), "0x1F"},
        {MakeRule(1, {30}), "<ERROR>"},
        {MakeRule(2, {46}), "<ERROR>"},
        {MakeRule(2, {255}), "0xFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.ToString(), c.text);
}

TEST(C1C2SVRule, token_names_differ_between_generations_from_token_22)
{
    struct Case
    {
        std::uint8_t token;
        int generation;
        const char* name;
    };
    // Generation 3 shares the generation 2 names in these rows: 45 is "maximum" in both, while
    // generation 1 has no name for it and shows the hex value.
    const Case cases[] = {
        {0, 1, "<end>"},    {21, 2, "strength"},  {22, 1, "TRUE"},
        {22, 2, "32"},      {29, 1, "UNUSEDOP2"}, {29, 2, "current den source leak in"},
        {45, 2, "maximum"}, {45, 1, "0x2D"},      {46, 3, "0x2E"},
        {45, 3, "maximum"}, {5, 3, "chem 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C1C2SVRule::DescribeToken(c.token, c.generation), c.name) << int(c.token);
}

TEST(C1C2SVRule, sizing_keeps_the_tokens_that_fit)
{
    C1C2SVRule rule;
    EXPECT_EQ(rule.GetGameGeneration(), 2);
    EXPECT_EQ(rule.GetTokens(), ByteVector(12, 0));
    for (std::uint8_t i = 0; i < 12; ++i)
        rule.SetToken(i, static_cast<std::uint8_t>(i + 1));
    // Shrinking to 8 tokens drops the last four for good, so growing back to 12 brings in zeros
    // and not 9 to 12.
    rule.SetGameGeneration(1);
    EXPECT_EQ(rule.GetTokens(), (ByteVector{1, 2, 3, 4, 5, 6, 7, 8}));
    rule.SetGameGeneration(2);
    EXPECT_EQ(rule.GetTokens(), (ByteVector{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}));
    // Index 12 is one past the end and reads as 0 instead of failing.
    EXPECT_EQ(rule.GetToken(12), 0);
}

TEST(C1C2SVRule, reading_folds_tokens_beyond_the_generations_range)
{
    struct Case
    {
        int generation;
        ByteVector bytes;
        ByteVector tokens;
        std::vector<std::string> labels;
    };
    // The fold is a remainder over 30 tokens in generation 1 and 46 in generation 2: 35 becomes 5,
    // and 100 becomes 100 - 92 = 8. Labels count tokens from one, so the byte at index 11 is
    // reported as "State Rule 12".
    const Case cases[] = {
        {1, {5, 35, 0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0, 0}, {"State Rule 2"}},
        {1, {30}, {0, 0, 0, 0, 0, 0, 0, 0}, {"State Rule 1"}},
        {2,
         {45, 46, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100},
         {45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8},
         {"State Rule 2", "State Rule 12"}},
        // The data ends inside the rule: the rest reads as 0, silently.
        {2, {16, 23}, {16, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases)
    {
        GenomeReader reader;
        reader.AssignData(c.bytes);
        // Starting in the other generation with leftover 9s shows that reading replaces the
        // generation, the length and the old tokens, including those the data is too short to
        // supply.
        C1C2SVRule rule = MakeRule(c.generation == 1 ? 2 : 1, {9, 9, 9});
        rule.ReadFromGenome(reader, c.generation, "State Rule");
        EXPECT_EQ(rule.GetGameGeneration(), c.generation);
        EXPECT_EQ(rule.GetTokens(), c.tokens);
        std::vector<std::string> labels;
        for (const auto& [position, group] : reader.GetGeneticErrors().GetGroups())
        {
            for (const GeneticError& error : group.errors)
                labels.push_back(error.fieldName);
        }
        EXPECT_EQ(labels, c.labels);
    }
}
