#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How the gene header box reads its controls back into a gene's header.

// The header drop-down lists seven stages; any higher value shows as an eighth entry.
constexpr int LifeStageEntries = 7;
int SwitchOnSelection(std::uint8_t stage);
// The stage a selection stands for: an eighth entry keeps the value it was loaded with; no
// selection keeps the stage as it was.
std::uint8_t SwitchOnFromSelection(int selection, std::uint8_t loadedStage);

// Decimal text clamped to 0..255; text that is no number gives 255.
std::uint8_t ParseMutabilityDegree(const std::string& text);
// Decimal text from 0 to 8; anything else keeps the old variant.
std::uint8_t ParseExpressionVariant(const std::string& text, std::uint8_t oldVariant);

enum class SexChoice
{
    Both,
    Male,
    Female,
};
SexChoice SexChoiceOfFlags(std::uint8_t flags);
// "Both" clears the two bits, except when both were set, which stays.
std::uint8_t ApplySexChoice(std::uint8_t flags, SexChoice choice);
