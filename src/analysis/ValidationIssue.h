#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "utils/SharedText.h"

class Gene;
class Genome;

namespace ValidationSeverity
{
constexpr std::int32_t Information = 0;
constexpr std::int32_t Warning = 1;
constexpr std::int32_t Error = 2;
} // namespace ValidationSeverity

// One finding of the validator. The gene belongs to the validated genome and stays valid only while
// that genome is unchanged; it is null for findings about the whole genome.
struct ValidationIssue
{
    ValidationIssue(std::int32_t severity, std::string category, SharedText description, Gene* gene);

    std::int32_t severity;
    std::string category;
    // Shared by the findings of one check that say the same thing of several genes.
    SharedText description;
    Gene* gene;

    bool operator==(const ValidationIssue&) const = default;
};

// Grows only at its end, in the order the checks find their issues.
using ValidationIssueList = std::vector<ValidationIssue>;

// What the validator and every check work on; the genome may be null.
struct ValidationContext
{
    const Genome* genome = nullptr;
};

void AddWarning(ValidationIssueList& issues, std::string category, std::string description, Gene* gene);
// "Validation passed - no issues found." or "Validation complete: " with the counts by severity.
std::string FormatValidationSummary(const ValidationIssueList& issues);
// "#4", "#4 and #9", "#4, #9 and #12"; empty for no positions.
std::string FormatGeneNumberList(const std::vector<std::size_t>& positions);
