/*
 * Supplies the field that shows a gene's place in the brain update order. The getter computes the
 * placement as a number, the formatter turns it into text, and both the formatter and the field's
 * choices take their words from one shared map.
 */
#include "registry/RelativeUpdateTimeField.h"

#include "model/BrainUpdateOrder.h"

const std::map<std::int32_t, std::string>& RelativeUpdateTimeNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::int32_t, std::string> names = {
        {static_cast<std::int32_t>(BrainUpdatePlacement::JustBefore), "Just before"},
        {static_cast<std::int32_t>(BrainUpdatePlacement::With), "With"},
        {static_cast<std::int32_t>(BrainUpdatePlacement::JustAfter), "Just after"},
        {static_cast<std::int32_t>(BrainUpdatePlacement::Alone), "Update Alone"}};
    return names;
}

std::string FormatRelativeUpdateTime(const std::any& value, const Gene*)
{
    const std::int32_t placement = std::any_cast<std::int32_t>(value);
    // Tested before the lookup, which would otherwise yield "Unknown (-1)".
    if (placement == static_cast<std::int32_t>(BrainUpdatePlacement::NotScheduled))
        return "Not updated";
    const auto& names = RelativeUpdateTimeNames();
    if (const auto it = names.find(placement); it != names.end())
        return it->second;
    return "Unknown (" + std::to_string(placement) + ")";
}

GeneFieldDefinition RelativeUpdateTimeField(const std::string& shortLabel)
{
    GeneFieldDefinition definition;
    definition.key = "relative_update_time";
    definition.displayName = "Relative Update Time";
    definition.shortLabel = shortLabel;
    definition.group = "Processing";
    definition.valueKind = GeneFieldValueKind::Derived;
    definition.controlKind = GeneFieldControlKind::NoControl;
    definition.minValue = 0.0;
    definition.maxValue = 3.0;
    definition.choices = RelativeUpdateTimeNames();
    // The cast matters: FormatRelativeUpdateTime asks for a std::int32_t and would throw if the
    // value held the enum itself.
    definition.getter = [](const Gene* gene)
    { return std::any(static_cast<std::int32_t>(GetBrainUpdatePlacement(gene))); };
    definition.formatter = FormatRelativeUpdateTime;
    definition.readOnly = true;
    return definition;
}
