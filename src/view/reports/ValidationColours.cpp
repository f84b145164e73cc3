/*
 * Picks text colours for validation results, one for the whole list and one for a single row, from
 * the same severity values.
 */
#include "view/reports/ValidationColours.h"

#include <algorithm>

RgbColour ValidationSummaryColour(const ValidationIssueList& issues)
{
    const auto has = [&](std::int32_t severity)
    {
        return std::any_of(issues.begin(), issues.end(),
                           [&](const ValidationIssue& i) { return i.severity == severity; });
    };
    // Errors are looked for first, so they outrank warnings wherever they stand in the list. An
    // empty list, or one with only information, falls through to green.
    if (has(ValidationSeverity::Error))
        return {255, 0, 0};
    if (has(ValidationSeverity::Warning))
        return {200, 100, 0};
    return {0, 128, 0};
}

std::optional<RgbColour> ValidationSeverityColour(std::int32_t severity)
{
    switch (severity)
    {
    case ValidationSeverity::Information:
        return RgbColour{0, 0, 200};
    case ValidationSeverity::Warning:
        return RgbColour{200, 100, 0};
    case ValidationSeverity::Error:
        return RgbColour{255, 0, 0};
    default:
        return std::nullopt;
    }
}
