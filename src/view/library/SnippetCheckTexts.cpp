/*
 * Turns the outcome of comparing a snippet with a genome into the strings and rows that a window
 * can show. One function sums up the whole result in a line, while the others each describe a
 * single entry: its status, gene, position and field differences. Nothing is kept between calls,
 * so they can be called in any order.
 */
#include "view/library/SnippetCheckTexts.h"

#include "analysis/SnippetCheck.h"
#include "view/library/LibraryTexts.h"

std::string SnippetCheckSummary(const SnippetCheckResult& result, const std::string& genomeLabel)
{
    const std::string version = result.snippetGameVersion.empty()
                                    ? std::string()
                                    : " (" + UpperAscii(result.snippetGameVersion) + ")";
    return "'" + result.snippetName + "'" + version + " vs. " + genomeLabel + " (" +
           std::to_string(result.matchedCount) + " matched, " + std::to_string(result.changedCount) +
           " changed, " + std::to_string(result.missingCount) + " missing)";
}

std::string SnippetCheckStatusLabel(const SnippetCheckEntry& entry)
{
    switch (entry.status)
    {
    case SnippetCheckStatus::Matched:
        return "Matched";
    case SnippetCheckStatus::Changed:
        return "Changed";
    case SnippetCheckStatus::Missing:
        return "Missing";
    }
    // A status outside the three cases gives an empty label.
    return {};
}

std::string SnippetCheckGeneText(const SnippetCheckEntry& entry)
{
    std::string text = GeneKindText(entry.geneType, entry.geneSubtype);
    // With the kind text "Brain", id 3 and caption "Vision" the result is "Brain (ID: 3) -
    // Vision"; with id 0 and no caption it is just "Brain".
    if (entry.geneId > 0)
        text += " (ID: " + std::to_string(entry.geneId) + ")";
    if (!entry.caption.empty())
        text += " - " + entry.caption;
    return text;
}

std::string SnippetCheckPositionText(const SnippetCheckEntry& entry)
{
    return entry.genomePosition < 0 ? std::string("--") : std::to_string(entry.genomePosition);
}

std::vector<SnippetCheckFieldRow> SnippetCheckFieldRows(const SnippetCheckEntry& entry)
{
    switch (entry.status)
    {
    case SnippetCheckStatus::Matched:
        return {{"Exact match", "The gene matches the saved snippet.", ""}};
    case SnippetCheckStatus::Missing:
        return {{"Not present", "no matching gene in the genome", ""}};
    case SnippetCheckStatus::Changed:
        // Only a changed entry goes on to list its fields; the other two return one explanatory
        // row with an empty genome column, so their list is not blank.
        break;
    }
    std::vector<SnippetCheckFieldRow> rows;
    for (const FieldChange& change : entry.fieldChanges)
        rows.push_back({change.fieldName, change.snippetValue, change.genomeValue});
    return rows;
}
