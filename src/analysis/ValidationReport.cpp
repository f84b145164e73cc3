/*
 * Turns issues into text for display: one line, a detail view or the whole report. All three pass
 * the description through EscapeInvalidText and reach the gene through GeneSummary, which escapes
 * its result too. The gene pointer is followed here, so the texts must be made while the validated
 * genome is still unchanged.
 */
#include "analysis/ValidationReport.h"

#include "analysis/FindingText.h"
#include "model/Gene.h"

namespace
{

// Summaries hold DNA bytes (lobe IDs, pose strings), which must not break the text's UTF-8.
std::string GeneSummary(const Gene& gene)
{
    return EscapeInvalidText(gene.GetSummary());
}

} // namespace

// The view points at a string literal, so it stays valid after the call.
std::string_view ValidationSeverityText(std::int32_t severity)
{
    switch (severity)
    {
    case ValidationSeverity::Information:
        return "INFO";
    case ValidationSeverity::Warning:
        return "WARNING";
    case ValidationSeverity::Error:
        return "ERROR";
    default:
        return "";
    }
}

std::string_view ValidationSeverityTag(std::int32_t severity)
{
    switch (severity)
    {
    case ValidationSeverity::Information:
        return "[INFO]    ";
    case ValidationSeverity::Warning:
        return "[WARNING] ";
    case ValidationSeverity::Error:
        return "[ERROR]   ";
    default:
        return "";
    }
}

std::string FormatValidationIssueText(const ValidationIssue& issue)
{
    std::string text = EscapeInvalidText(issue.description.Text());
    if (issue.gene)
        text += " [" + GeneSummary(*issue.gene) + "]";
    return text;
}

std::string FormatValidationIssueDetails(const ValidationIssue& issue)
{
    std::string text;
    // For an issue without a gene the text stays empty and the result begins directly with the
    // description.
    if (issue.gene)
        text = "Gene: " + GeneSummary(*issue.gene) + "\n\n";
    return text + EscapeInvalidText(issue.description.Text());
}

std::string FormatValidationReport(const ValidationIssueList& issues)
{
    std::string report = "Genome Validation Report\n========================\n\n";
    report += FormatValidationSummary(issues) + "\n\n";
    // An empty list ends the report after the summary and its blank line, without an "Issues:"
    // heading.
    if (issues.empty())
        return report;
    report += "Issues:\n-------\n\n";
    for (const ValidationIssue& issue : issues)
    {
        report += ValidationSeverityTag(issue.severity);
        // The category is escaped as well; the tag needs no escaping, being one of the fixed ASCII
        // literals above.
        report += EscapeInvalidText(issue.category) + ": " + EscapeInvalidText(issue.description.Text());
        if (issue.gene)
            report += " [Gene: " + GeneSummary(*issue.gene) + "]";
        report += "\n";
    }
    return report;
}
