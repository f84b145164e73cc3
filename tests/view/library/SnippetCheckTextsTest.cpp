// What the snippet check window shows of a result.
#include <gtest/gtest.h>

#include "analysis/SnippetCheck.h"
#include "view/library/SnippetCheckTexts.h"

TEST(SnippetCheckTextsTest, the_summary_names_the_snippet_its_version_and_the_counts)
{
    // No game version is set at first, and the summary then leaves out the brackets instead of
    // showing them empty.
    SnippetCheckResult result;
    result.snippetName = "Eyes";
    result.matchedCount = 2;
    result.changedCount = 1;
    EXPECT_EQ(SnippetCheckSummary(result, "mum.gen"), "'Eyes' vs. mum.gen (2 matched, 1 changed, 0 missing)");
    // Either spelling of the saved code is shown as "C3".
    for (const char* version : {"c3", "C3"})
    {
        result.snippetGameVersion = version;
        EXPECT_EQ(SnippetCheckSummary(result, "(open genome)"),
                  "'Eyes' (C3) vs. (open genome) (2 matched, 1 changed, 0 missing)");
    }
}

TEST(SnippetCheckTextsTest, gene_rows_and_their_fields)
{
    // Besides its status just the type is set, and 9 has no name, so the text falls back to the
    // number.
    SnippetCheckEntry missing;
    missing.status = SnippetCheckStatus::Missing;
    missing.geneType = 9;
    SnippetCheckEntry matched;
    matched.status = SnippetCheckStatus::Matched;
    matched.geneType = 0;
    matched.geneSubtype = 0;
    matched.geneId = 3;
    matched.caption = "Vision";
    // Position 0 is the first gene of the genome, so it must be shown as "0" and not be taken for
    // the "--" of a missing gene.
    matched.genomePosition = 0;
    SnippetCheckEntry organ;
    organ.status = SnippetCheckStatus::Changed;
    organ.geneType = 3;
    organ.geneSubtype = 0;
    organ.genomePosition = 12;
    organ.fieldChanges = {{"Rate", "1", "2"}};

    EXPECT_EQ(SnippetCheckGeneText(missing), "Type 9");
    EXPECT_EQ(SnippetCheckPositionText(missing), "--");
    EXPECT_EQ(SnippetCheckStatusLabel(missing), "Missing");
    EXPECT_EQ(SnippetCheckGeneText(matched), "Brain - Lobe (ID: 3) - Vision");
    EXPECT_EQ(SnippetCheckPositionText(matched), "0");
    EXPECT_EQ(SnippetCheckGeneText(organ), "Organ");
    EXPECT_EQ(SnippetCheckStatusLabel(organ), "Changed");

    // Turns the field rows into plain lists of texts, so that one comparison covers the number of
    // rows, their order and all three columns.
    const auto rows = [](const SnippetCheckEntry& entry)
    {
        std::vector<std::vector<std::string>> texts;
        for (const SnippetCheckFieldRow& row : SnippetCheckFieldRows(entry))
            texts.push_back({row.field, row.snippet, row.genome});
        return texts;
    };
    using Rows = std::vector<std::vector<std::string>>;
    // Matched and missing entries get a single row of explanation, while a changed entry lists its
    // field changes.
    EXPECT_EQ(rows(matched), (Rows{{"Exact match", "The gene matches the saved snippet.", ""}}));
    EXPECT_EQ(rows(missing), (Rows{{"Not present", "no matching gene in the genome", ""}}));
    EXPECT_EQ(rows(organ), (Rows{{"Rate", "1", "2"}}));
    // A changed entry without field changes gives no rows and must not borrow the "Exact match"
    // text.
    organ.fieldChanges.clear();
    EXPECT_TRUE(rows(organ).empty());
}
