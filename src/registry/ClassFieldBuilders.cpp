#include "registry/ClassFieldBuilders.h"

#include "registry/FieldValueConverters.h"

namespace ClassFieldBuilders
{

GeneFieldDefinition MakeField(std::string key, std::string displayName, std::string shortLabel,
                              std::string group, GeneFieldValueKind kind, GeneFieldControlKind control,
                              double minValue, double maxValue)
{
    GeneFieldDefinition definition;
    definition.key = std::move(key);
    definition.displayName = std::move(displayName);
    definition.shortLabel = std::move(shortLabel);
    definition.group = std::move(group);
    definition.valueKind = kind;
    definition.controlKind = control;
    definition.minValue = minValue;
    definition.maxValue = maxValue;
    return definition;
}

GeneFieldDefinition MakeCaptionField(std::string key, const std::string& label)
{
    GeneFieldDefinition definition = MakeField(std::move(key), label, label, "UI", GeneFieldValueKind::String,
                                               GeneFieldControlKind::NoControl, 0.0, 255.0);
    definition.getter = [label](const Gene*) { return std::any(label); };
    definition.setter = [](Gene*, const std::any&) {};
    definition.formatter = [label](const std::any&, const Gene*) { return label; };
    definition.parser = ParseTextFieldValue;
    return definition;
}

} // namespace ClassFieldBuilders
