#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/ValidationIssue.h"

// What the validation results show of a severity: "INFO", "WARNING" or "ERROR"; empty for any
// other value.
std::string_view ValidationSeverityText(std::int32_t severity);
// The report's tag, always 10 characters ("[WARNING] "), so that the categories line up; empty
// for any other value.
std::string_view ValidationSeverityTag(std::int32_t severity);
// The description, then " [" + the gene's summary + "]" when the issue has a gene.
std::string FormatValidationIssueText(const ValidationIssue& issue);
// "Gene: " + the gene's summary, an empty line and the description.
std::string FormatValidationIssueDetails(const ValidationIssue& issue);
// The whole validation report, LF line ends.
std::string FormatValidationReport(const ValidationIssueList& issues);
