#include "model/GeneticErrorList.h"

#include <algorithm>

std::string GeneticError::FormatValue(const GeneticError& error, int value)
{
    if (!error.rangeText.empty() && value >= 32 && value <= 126)
        return std::string("'") + static_cast<char>(value) + "'";
    return std::to_string(value);
}

std::string GeneticError::ValidRangeText(const GeneticError& error)
{
    if (!error.rangeText.empty())
        return error.rangeText;
    return std::to_string(error.minValue) + "-" + std::to_string(error.maxValue);
}

void GeneticErrorList::Add(std::uint64_t genePosition, const std::string& categoryName,
                           const std::string& typeName, const GeneticError& error)
{
    auto [it, inserted] = groups.try_emplace(genePosition);
    if (inserted)
    {
        it->second.categoryName = categoryName;
        it->second.typeName = typeName;
        it->second.genePosition = static_cast<std::uint32_t>(genePosition);
    }
    it->second.errors.push_back(error);
    ++totalCount;
}

void GeneticErrorList::RemoveEngineReadIssues()
{
    for (auto it = groups.begin(); it != groups.end();)
    {
        auto& errors = it->second.errors;
        const auto kept = std::remove_if(errors.begin(), errors.end(),
                                         [](const GeneticError& e) { return e.isEngineReadIssue; });
        totalCount -= static_cast<std::int32_t>(errors.end() - kept);
        errors.erase(kept, errors.end());
        it = errors.empty() ? groups.erase(it) : std::next(it);
    }
}

void GeneticErrorList::Clear()
{
    groups.clear();
    totalCount = 0;
}
