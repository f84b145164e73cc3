/*
 * Converts a rule between its bytes and drop-down selections. MakeTokenList builds matching items
 * and bytes for one generation, and LoadRule looks each rule byte up in its drop-down's list,
 * appending a byte the list lacks. SaveRule reads the same lists back, so it must be given the
 * ones LoadRule extended: with older lists an appended selection lies past the end and is written
 * as 0.
 */
#include "view/dialogs/C1C2RuleTokens.h"

#include <algorithm>

#include "model/svrules/C1C2SVRule.h"

namespace C1C2RuleTokens
{

Layout GetLayout(int game)
{
    if (game == 1)
        return {8, 1, 8, 120};
    // In both layouts lineCount times choicesPerLine equals byteCount, here 2 x 6 = 12, so every
    // byte has a drop-down.
    return {12, 2, 6, 185};
}

std::string FormatTokenItem(int value, std::string_view name)
{
    return std::to_string(value) + ": " + std::string(name);
}

TokenList MakeTokenList(int game)
{
    TokenList list;
    // The highest token is itself listed, hence the <= in the loop.
    const int highest = C1C2SVRule::GetMaximumToken(game == 1 ? 1 : 2);
    for (int value = 0; value <= highest; ++value)
    {
        const auto byte = static_cast<std::uint8_t>(value);
        list.items.push_back(FormatTokenItem(value, C1C2SVRule::DescribeToken(byte, game)));
        list.values.push_back(byte);
    }
    return list;
}

std::vector<LoadedChoice> LoadRule(const ByteVector& rule, int game,
                                   std::vector<std::vector<std::uint8_t>>& values)
{
    std::vector<LoadedChoice> choices(values.size());
    for (std::size_t i = 0; i < values.size() && i < rule.size(); ++i)
    {
        const std::uint8_t byte = rule[i];
        std::vector<std::uint8_t>& listed = values[i];
        const auto found = std::find(listed.begin(), listed.end(), byte);
        if (found == listed.end())
        {
            choices[i].addedItem = FormatTokenItem(byte, C1C2SVRule::DescribeToken(byte, game));
            // Appending keeps the positions already handed out valid: in a list of 30 bytes the
            // new one gets selection 30.
            listed.push_back(byte);
            choices[i].selection = static_cast<int>(listed.size() - 1);
        }
        else
            choices[i].selection = static_cast<int>(found - listed.begin());
    }
    return choices;
}

ByteVector SaveRule(const std::vector<int>& selections, const std::vector<std::vector<std::uint8_t>>& values,
                    int game)
{
    ByteVector rule(GetLayout(game).byteCount, 0);
    for (std::size_t i = 0; i < rule.size() && i < selections.size() && i < values.size(); ++i)
    {
        const int selection = selections[i];
        if (selection >= 0 && static_cast<std::size_t>(selection) < values[i].size())
            rule[i] = values[i][static_cast<std::size_t>(selection)];
    }
    return rule;
}

} // namespace C1C2RuleTokens
