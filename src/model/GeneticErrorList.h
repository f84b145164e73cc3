#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One stored value that a game engine uses differently from how it is stored.
struct GeneticError
{
    std::string fieldName;
    std::int32_t storedValue = 0;
    std::int32_t readValue = 0;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    // Accepted characters of a character field; empty for numeric fields.
    std::string rangeText;
    std::string engineNote;
    std::string description;
    bool isEngineReadIssue = false;

    // A quoted character when the error has a range text and the value is printable, else decimal.
    static std::string FormatValue(const GeneticError& error, int value);
    // The range text when there is one, else "min-max".
    static std::string ValidRangeText(const GeneticError& error);
    // The report's line for the error, without a line end: the recorded description when there
    // is one, else a sentence composed from the field's name and values.
    static std::string ReportLine(const GeneticError& error);
};

// The errors of one gene, in the order they were found.
struct GeneticErrorGroup
{
    std::string categoryName;
    std::string typeName;
    std::uint32_t genePosition = 0;
    std::vector<GeneticError> errors;
};

// Genetic errors by gene position. No group is ever empty and totalCount is the sum of all
// group sizes: groups are only created by Add, and RemoveEngineReadIssues erases any it empties.
class GeneticErrorList
{
public:
    // A group keeps the names it was created with; names given to later calls are ignored.
    void Add(std::uint64_t genePosition, const std::string& categoryName, const std::string& typeName,
             const GeneticError& error);
    void RemoveEngineReadIssues();
    void Clear();

    std::int32_t GetTotalCount() const { return totalCount; }
    const std::map<std::uint64_t, GeneticErrorGroup>& GetGroups() const { return groups; }

private:
    std::map<std::uint64_t, GeneticErrorGroup> groups;
    std::int32_t totalCount = 0;
};
