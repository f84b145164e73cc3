#pragma once

// Fields whose byte is shown as one of the definition's choices and crosses the registry as a
// signed 32-bit number: the species of genus and appearance genes and the appearance's body
// area and parts.

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "registry/FieldValueConverters.h"

using ChoiceTexts = std::map<std::int32_t, std::string>;

// 0 Norn, 1 Grendel, 2 Ettin, 3 Geat.
inline ChoiceTexts SpeciesChoices()
{
    return {{0, "Norn"}, {1, "Grendel"}, {2, "Ettin"}, {3, "Geat"}};
}

// Decimal integer reading: blanks and a sign may lead, reading stops at the first non-digit, and
// a text without digits or beyond the 32-bit range gives 0.
inline std::int32_t ReadDecimal(const std::string& text)
{
    return std::any_cast<std::int32_t>(ParseIntFieldValue(text));
}

// The choice text of the value, else "Unknown (n)". Throws std::bad_any_cast for a value that
// holds no signed 32-bit number.
inline std::string ChoiceOrUnknown(const ChoiceTexts& choices, const std::any& value)
{
    const std::int32_t number = std::any_cast<std::int32_t>(value);
    if (const auto it = choices.find(number); it != choices.end())
        return it->second;
    return "Unknown (" + std::to_string(number) + ")";
}

// The key of the first choice, in ascending key order, whose text equals the whole text (case
// counts); else the text read as a decimal number.
inline std::int32_t ChoiceOrDecimal(const ChoiceTexts& choices, const std::string& text)
{
    for (const auto& [number, choice] : choices)
    {
        if (choice == text)
            return number;
    }
    return ReadDecimal(text);
}
