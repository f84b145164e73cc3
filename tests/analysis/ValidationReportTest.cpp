/*
 * Checks how issues are turned into text, both as a whole report and as the shorter forms for a
 * single issue. The expected strings fix the layout to the character, line ends included.
 */
#include <gtest/gtest.h>

#include "analysis/ValidationReport.h"
#include "support/TestGene.h"

TEST(ValidationReport, severity_texts_and_tags_line_up)
{
    EXPECT_EQ(ValidationSeverityText(0), "INFO");
    EXPECT_EQ(ValidationSeverityText(1), "WARNING");
    EXPECT_EQ(ValidationSeverityText(2), "ERROR");
    EXPECT_EQ(ValidationSeverityText(3), "");
    EXPECT_EQ(ValidationSeverityTag(3), "");
    auto gene = MakeTestGene("Organ Gene");
    ValidationIssueList issues;
    for (std::int32_t severity : {0, 1, 2})
    {
        // Tags are padded to one width so that the categories line up: "[INFO]" takes four blanks,
        // "[WARNING]" one and "[ERROR]" three, 10 characters each.
        EXPECT_EQ(ValidationSeverityTag(severity).size(), 10u);
        issues.emplace_back(severity, "Cat", "text", gene.get());
    }
    const std::string report = FormatValidationReport(issues);
    // The leading line break makes sure that the tag starts its line.
    for (const char* line : {"\n[INFO]    Cat: ", "\n[WARNING] Cat: ", "\n[ERROR]   Cat: "})
        EXPECT_NE(report.find(line), std::string::npos) << line;
}

TEST(ValidationReport, one_warning_report)
{
    auto gene = MakeTestGene("Organ - Clock 0");
    ValidationIssueList issues;
    issues.emplace_back(1, "Zero Clock Rate", "The organ never runs.", gene.get());
    EXPECT_EQ(FormatValidationReport(issues),
              "Genome Validation Report\n========================\n\n"
              "Validation complete: 1 warning\n\nIssues:\n-------\n\n"
              "[WARNING] Zero Clock Rate: The organ never runs. [Gene: Organ - Clock 0]\n");
    // The gene's summary appears in three forms: after "Gene: " in brackets in the report, in bare
    // brackets here, and on a line of its own ahead of the description in the details.
    EXPECT_EQ(FormatValidationIssueText(issues[0]), "The organ never runs. [Organ - Clock 0]");
    EXPECT_EQ(FormatValidationIssueDetails(issues[0]), "Gene: Organ - Clock 0\n\nThe organ never runs.");
}

TEST(ValidationReport, whole_genome_issues_and_an_empty_list)
{
    // With no issues the report ends after the summary and a blank line, without the "Issues:"
    // heading.
    EXPECT_EQ(
        FormatValidationReport({}),
        "Genome Validation Report\n========================\n\nValidation passed - no issues found.\n\n");
    ValidationIssueList issues;
    issues.emplace_back(2, "Missing Genus", "No Genus gene.", nullptr);
    // A null gene means the issue concerns the whole genome, so no brackets follow the text.
    EXPECT_EQ(FormatValidationIssueText(issues[0]), "No Genus gene.");
    EXPECT_TRUE(FormatValidationReport(issues).ends_with("[ERROR]   Missing Genus: No Genus gene.\n"));
}

TEST(ValidationReport, dna_bytes_in_a_summary_stay_valid_text)
{
    // Bytes 0x8F and 0x01 are not printable text. They come out as a backslash, an x and two
    // capital hex digits, and the same goes for 0xE9 in the description.
    auto gene = MakeTestGene(std::string("Pose Gene - Number: 1 Pose: a\x8f\x01"));
    const ValidationIssue issue(1, "Pose", "desc \xe9", gene.get());
    EXPECT_EQ(FormatValidationIssueText(issue), "desc \\xE9 [Pose Gene - Number: 1 Pose: a\\x8F\\x01]");
}
