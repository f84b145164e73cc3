#pragma once

#include <string>
#include <vector>

struct SnippetCheckEntry;
struct SnippetCheckResult;

// What the snippet check window shows of a result, without the toolkit. Texts are UTF-8.

// "'Eyes' (C3) vs. mum.gen (2 matched, 1 changed, 0 missing)".
std::string SnippetCheckSummary(const SnippetCheckResult& result, const std::string& genomeLabel);
// "Matched", "Changed", "Missing".
std::string SnippetCheckStatusLabel(const SnippetCheckEntry& entry);
// The gene column: kind, id when above 0, caption.
std::string SnippetCheckGeneText(const SnippetCheckEntry& entry);
// The position counted from 0, or "--" for a missing gene.
std::string SnippetCheckPositionText(const SnippetCheckEntry& entry);

// The field list of the selected gene: field, snippet value, genome value.
struct SnippetCheckFieldRow
{
    std::string field;
    std::string snippet;
    std::string genome;
};
std::vector<SnippetCheckFieldRow> SnippetCheckFieldRows(const SnippetCheckEntry& entry);
