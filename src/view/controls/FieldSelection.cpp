/*
 * Chooses which gene fields a batch edit offers and how many columns their grid gets.
 * FieldDefinitionsFor fetches definitions from the shared registry, and SelectableFields filters
 * such a list down to key and label pairs.
 */
#include "view/controls/FieldSelection.h"

#include <algorithm>

#include "registry/GeneFieldRegistry.h"

namespace
{
bool Offered(const GeneFieldDefinition& field)
{
    const int control = static_cast<int>(field.controlKind);
    const int value = static_cast<int>(field.valueKind);
    // Rule and half-lives editors, static texts, no control; rules, half-life tables and other
    // composite values.
    const bool compositeControl = control == 6 || control == 8 || control == 9 || control == 11;
    const bool compositeValue = value == 19 || value == 26 || value == 28;
    // A member of an option group is a view of a bit that the group's other members show too.
    return field.group != "Location" && field.group != "Header" && !field.readOnly && !compositeControl &&
           !compositeValue && field.getter && field.setter && field.optionGroupKey.empty();
}
} // namespace

std::vector<FieldChoice> SelectableFields(const std::vector<GeneFieldDefinition>& definitions,
                                          const std::vector<FieldChoice>& extras,
                                          const std::vector<std::string>& onlyKeys)
{
    std::vector<FieldChoice> fields = extras;
    for (const auto& field : definitions)
    {
        if (!Offered(field))
            continue;
        // An empty onlyKeys means no restriction. The key filter can only narrow the offered
        // fields; it never brings back one that Offered rejects.
        if (!onlyKeys.empty() && std::find(onlyKeys.begin(), onlyKeys.end(), field.key) == onlyKeys.end())
            continue;
        fields.emplace_back(field.key, field.displayName);
    }
    return fields;
}

std::vector<GeneFieldDefinition> FieldDefinitionsFor(const std::string& className, int generation)
{
    auto& registry = GeneFieldRegistry::Instance();
    // Initialize runs before either lookup, on every call.
    registry.Initialize();
    if (generation <= 0)
    {
        const auto all = registry.GetClassFields(className);
        return {all.begin(), all.end()};
    }
    return registry.GetFieldsForVersion(className, generation);
}

int FieldGridColumns(int maxColumns, int count)
{
    const int columns = std::min(maxColumns, count);
    // The result is at least 1 even for no boxes: a maximum of 3 with a count of 0 gives 1, with a
    // count of 2 gives 2.
    return columns < 2 ? 1 : columns;
}
