/*
 * Translates between the bytes of a gene header and what the header controls show. The functions
 * keep no state. Those that read a stage, a variant or a sex choice back also take the old value,
 * so that a selection or text that names no new value leaves it alone; the mutability degree has
 * no such value and falls back to 255.
 */
#include "view/dialogs/GeneHeaderRules.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "model/Gene.h"

namespace
{

// The whole text as a decimal integer, wide enough that no typed number overflows silently.
std::optional<long long> ReadDecimal(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? -1 : 256;
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

int SwitchOnSelection(std::uint8_t stage)
{
    return std::min<int>(stage, LifeStageEntries);
}

std::uint8_t SwitchOnFromSelection(int selection, std::uint8_t loadedStage)
{
    if (selection < 0)
        return loadedStage;
    // Entry 7 covers every stage from 7 up: a loaded 9 comes back as 9, while a loaded 3 becomes
    // 7.
    if (selection >= LifeStageEntries)
        return loadedStage >= LifeStageEntries ? loadedStage : static_cast<std::uint8_t>(selection);
    return static_cast<std::uint8_t>(selection);
}

std::uint8_t ParseMutabilityDegree(const std::string& text)
{
    const std::optional<long long> value = ReadDecimal(text);
    return value ? static_cast<std::uint8_t>(std::clamp<long long>(*value, 0, 255)) : std::uint8_t{255};
}

std::uint8_t ParseExpressionVariant(const std::string& text, std::uint8_t oldVariant)
{
    const std::optional<long long> value = ReadDecimal(text);
    return value && *value >= 0 && *value <= 8 ? static_cast<std::uint8_t>(*value) : oldVariant;
}

SexChoice SexChoiceOfFlags(std::uint8_t flags)
{
    const bool male = (flags & GeneFlags::MaleOnly) != 0;
    const bool female = (flags & GeneFlags::FemaleOnly) != 0;
    if (male && !female)
        return SexChoice::Male;
    if (female && !male)
        return SexChoice::Female;
    return SexChoice::Both;
}

std::uint8_t ApplySexChoice(std::uint8_t flags, SexChoice choice)
{
    constexpr std::uint8_t SexBits = GeneFlags::MaleOnly | GeneFlags::FemaleOnly;
    switch (choice)
    {
    case SexChoice::Male:
        return static_cast<std::uint8_t>((flags & ~GeneFlags::FemaleOnly) | GeneFlags::MaleOnly);
    case SexChoice::Female:
        return static_cast<std::uint8_t>((flags & ~GeneFlags::MaleOnly) | GeneFlags::FemaleOnly);
    case SexChoice::Both:
        break;
    }
    // SexChoiceOfFlags shows two set bits as Both, so clearing them here would change a gene
    // nobody edited.
    return (flags & SexBits) == SexBits ? flags : static_cast<std::uint8_t>(flags & ~SexBits);
}
