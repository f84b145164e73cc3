/*
 * Helpers that run the genome validator and reduce its issues to one category, and from there to
 * the descriptions or genes a test compares.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/GenomeValidator.h"
#include "analysis/ValidationIssue.h"
#include "model/Genome.h"

// The issues of one category, in the order the validator gives them.
inline ValidationIssueList IssuesOf(const ValidationIssueList& issues, std::string_view category)
{
    ValidationIssueList found;
    for (const ValidationIssue& issue : issues)
    {
        // The whole name has to match, so "Dependencies" doesn't find "Missing Dependencies".
        if (issue.category == category)
            found.push_back(issue);
    }
    return found;
}

// Each call runs the complete validation. To look at several categories of one run, call
// ValidateGenome once and filter with IssuesOf.
inline ValidationIssueList Validate(const Genome& genome, std::string_view category)
{
    return IssuesOf(ValidateGenome(ValidationContext{&genome}), category);
}

// The texts are copied, so the result outlives the issues it was made from.
inline std::vector<std::string> Descriptions(const ValidationIssueList& issues)
{
    std::vector<std::string> texts;
    for (const ValidationIssue& issue : issues)
        texts.push_back(issue.description.Text());
    return texts;
}

inline std::vector<std::string> DescriptionsOf(const Genome& genome, std::string_view category)
{
    return Descriptions(Validate(genome, category));
}

// Issues without a gene give a null entry, which keeps the positions equal to those in the list.
// The pointers are valid only as long as the genome.
inline std::vector<Gene*> GenesOf(const ValidationIssueList& issues)
{
    std::vector<Gene*> genes;
    for (const ValidationIssue& issue : issues)
        genes.push_back(issue.gene);
    return genes;
}
