#pragma once

#include <cstdint>
#include <optional>

#include "analysis/ValidationIssue.h"
#include "view/crossover/CrossoverColours.h"

// The summary line's colour: red with any error, orange with any warning, else green.
RgbColour ValidationSummaryColour(const ValidationIssueList& issues);
// A row's text colour by severity; none (the list's own) for a severity the validator never gives.
std::optional<RgbColour> ValidationSeverityColour(std::int32_t severity);
