/*
 * Makes findings and turns them into short texts. AddWarning appends to a list the caller owns,
 * and FormatValidationSummary later counts that same list by severity. FormatGeneNumberList needs
 * no issues, only positions.
 */
#include "analysis/ValidationIssue.h"

#include <utility>

ValidationIssue::ValidationIssue(std::int32_t severity, std::string category, SharedText description,
                                 Gene* gene)
    : severity(severity), category(std::move(category)), description(std::move(description)), gene(gene)
{
}

void AddWarning(ValidationIssueList& issues, std::string category, std::string description, Gene* gene)
{
    // Appending may reallocate the list, so references and iterators to earlier issues must not be
    // kept across this call.
    issues.emplace_back(ValidationSeverity::Warning, std::move(category), std::move(description), gene);
}

std::string FormatValidationSummary(const ValidationIssueList& issues)
{
    if (issues.empty())
        return "Validation passed - no issues found.";
    int errors = 0;
    int warnings = 0;
    int information = 0;
    for (const ValidationIssue& issue : issues)
    {
        if (issue.severity == ValidationSeverity::Error)
            ++errors;
        else if (issue.severity == ValidationSeverity::Warning)
            ++warnings;
        else if (issue.severity == ValidationSeverity::Information)
            ++information;
    }
    std::string summary = "Validation complete: ";
    bool first = true;
    // One error, no warnings and two information issues give "1 error, 2 info messages". A zero
    // count returns before first is cleared, so it leaves no stray comma.
    const auto addPart = [&](int count, const char* noun)
    {
        if (count == 0)
            return;
        if (!first)
            summary += ", ";
        first = false;
        summary += std::to_string(count) + noun;
        if (count != 1)
            summary += "s";
    };
    addPart(errors, " error");
    addPart(warnings, " warning");
    addPart(information, " info message");
    return summary;
}

std::string FormatGeneNumberList(const std::vector<std::size_t>& positions)
{
    std::string text;
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        // With two positions the second is already the last, so " and " is the only separator; the
        // numbers appear as passed, without an offset.
        if (i > 0)
            text += i + 1 == positions.size() ? " and " : ", ";
        text += "#" + std::to_string(positions[i]);
    }
    return text;
}
