/*
 * Checks the helpers around validation issues: the one-line summary, the joined list of gene
 * numbers and the appending of a warning. Severities are plain integers here, 0 for info, 1 for a
 * warning and 2 for an error.
 */
#include "analysis/ValidationIssue.h"

#include <gtest/gtest.h>

TEST(ValidationIssue, summary_counts_the_issues_by_severity)
{
    struct Case
    {
        std::vector<std::int32_t> severities;
        const char* summary;
    };
    // Order in the list doesn't matter: {0, 2, 1, 2, 2, 0, 2} is counted as four 2s, one 1 and two
    // 0s, and written errors first, then warnings, then info. A severity with no issues is left
    // out, and a count of one takes the singular.
    const Case cases[] = {
        {{}, "Validation passed - no issues found."},
        {{2}, "Validation complete: 1 error"},
        {{1}, "Validation complete: 1 warning"},
        {{2, 0}, "Validation complete: 1 error, 1 info message"},
        {{2, 2}, "Validation complete: 2 errors"},
        {{1, 2, 1, 1}, "Validation complete: 1 error, 3 warnings"},
        {{0, 2, 1, 2, 2, 0, 2}, "Validation complete: 4 errors, 1 warning, 2 info messages"},
        // Severities outside 0..2 count nowhere.
        {{5, 1}, "Validation complete: 1 warning"},
    };
    for (const Case& c : cases)
    {
        ValidationIssueList issues;
        for (const std::int32_t severity : c.severities)
            issues.emplace_back(severity, "General", "text", nullptr);
        EXPECT_EQ(FormatValidationSummary(issues), c.summary);
    }
}

TEST(ValidationIssue, gene_number_lists_join_with_commas_and_a_final_and)
{
    EXPECT_EQ(FormatGeneNumberList({}), "");
    EXPECT_EQ(FormatGeneNumberList({4}), "#4");
    EXPECT_EQ(FormatGeneNumberList({4, 9}), "#4 and #9");
    EXPECT_EQ(FormatGeneNumberList({4, 9, 12}), "#4, #9 and #12");
}

TEST(ValidationIssue, warnings_are_appended_at_the_end)
{
    ValidationIssueList issues;
    issues.emplace_back(2, "First", "one", nullptr);
    // No severity is passed: the helper supplies 1 and leaves the issues already in the list where
    // they are.
    AddWarning(issues, "Second", "two", nullptr);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[1], ValidationIssue(1, "Second", "two", nullptr));
}
