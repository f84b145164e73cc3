/*
 * Collects genetic errors in groups keyed by gene position and words them for a report. Adding,
 * filtering and clearing each adjust the groups and the total together, so the count can be read
 * without walking the map. The wording depends only on the error passed in, not on the list.
 */
#include "model/GeneticErrorList.h"

#include <algorithm>
#include <span>
#include <string_view>

std::string GeneticError::FormatValue(const GeneticError& error, int value)
{
    // A range text marks a character field, and 32 to 126 is printable ASCII: 65 becomes 'A' in
    // quotes, while 200 stays a number.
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

namespace
{

// The flag only changes the fallback. With three names, 1 gives the second name, while 5 gives
// "Invalid(5)" as a stored value and plain "5" as a read one. The sign is tested before the cast,
// which would turn a negative value into a huge index.
std::string NamedValue(int value, std::span<const std::string_view> names, bool stored)
{
    if (value >= 0 && static_cast<std::size_t>(value) < names.size())
        return std::string(names[static_cast<std::size_t>(value)]);
    return stored ? "Invalid(" + std::to_string(value) + ")" : std::to_string(value);
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

std::string GeneticError::ReportLine(const GeneticError& error)
{
    static constexpr std::string_view colours[] = {"Red", "Green", "Blue"};
    static constexpr std::string_view organs[] = {"Brain", "Creature", "Current Organ", "Current Reaction"};
    const std::string& name = error.fieldName;
    const std::string raw = std::to_string(error.storedValue);
    const std::string read = std::to_string(error.readValue);
    const std::string range = std::to_string(error.minValue) + "-" + std::to_string(error.maxValue);
    // The first matching case wins, so the order of the tests is part of the result.
    if (!error.description.empty())
        return error.description;
    if (!error.rangeText.empty())
        return name + ": " + FormatValue(error, error.storedValue) + " read as " +
               FormatValue(error, error.readValue) + " (valid: " + error.rangeText + ")";
    if (name == "Pigment Channel")
        return name + ": " + NamedValue(error.storedValue, colours, true) + " corrected to " +
               NamedValue(error.readValue, colours, false) + " (valid: 0=Red, 1=Green, 2=Blue)";
    if (name == "Organ Type")
        return name + ": " + NamedValue(error.storedValue, organs, true) + " corrected to " +
               NamedValue(error.readValue, organs, false);
    // Must come before the chemical test: a field name holding both "Proportion" and "Chemical" is
    // worded as a proportion. The match is case-sensitive and finds the word anywhere in the name.
    if (Contains(name, "Proportion"))
        return name + ": invalid value " + raw + " corrected to " + read + " (valid range: " + range +
               ", represents proportion in chemical reaction)";
    if (Contains(name, "Chemical"))
        return name + ": chemical ID " + raw + " corrected to " + read + " (valid chemical IDs: " + range +
               ")";
    if (name == "Intensity" || name == "Intensity Level")
        return name + ": " + raw + " corrected to " + read + " (valid: " + range +
               ", where 0=minimum, 255=maximum)";
    if (Contains(name, "Threshold") || Contains(name, "Nominal") || Contains(name, "Gain"))
        return name + ": " + raw + " corrected to " + read + " (biochemistry parameter, valid: " + range +
               ")";
    return name + ": invalid value " + raw + " corrected to " + read + " (valid range: " + range + ")";
}

void GeneticErrorList::Add(std::uint64_t genePosition, const std::string& categoryName,
                           const std::string& typeName, const GeneticError& error)
{
    // Leaves an existing group untouched and returns it, so one lookup serves both the first error
    // of a gene and later ones.
    auto [it, inserted] = groups.try_emplace(genePosition);
    if (inserted)
    {
        it->second.categoryName = categoryName;
        it->second.typeName = typeName;
        // The map key keeps the full 64 bits; the group's own copy is narrowed to 32.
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
        // Counted before the erase, which moves the end. Of five errors with two flagged, kept
        // stands at index 3 and the total drops by two. The remaining errors keep their order.
        totalCount -= static_cast<std::int32_t>(errors.end() - kept);
        errors.erase(kept, errors.end());
        // Erasing a group invalidates its iterator, so the loop continues from the one erase
        // returns.
        it = errors.empty() ? groups.erase(it) : std::next(it);
    }
}

void GeneticErrorList::Clear()
{
    groups.clear();
    totalCount = 0;
}
