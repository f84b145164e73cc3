/*
 * Builds the definition of a field with no gene member behind it, where getter and formatter
 * return the label.
 */
#include "registry/ClassFieldBuilders.h"

#include "registry/FieldValueConverters.h"

namespace ClassFieldBuilders
{

GeneFieldDefinition MakeCaptionField(std::string key, const std::string& label)
{
    GeneFieldDefinition definition = MakeField(std::move(key), label, label, "UI", GeneFieldValueKind::String,
                                               GeneFieldControlKind::NoControl, 0.0, 255.0);
    // Copies the label, as the parameter is only a reference and the definition outlives the call.
    definition.getter = [label](const Gene*) { return std::any(label); };
    definition.setter = [](Gene*, const std::any&) {};
    definition.formatter = [label](const std::any&, const Gene*) { return label; };
    definition.parser = ParseTextFieldValue;
    return definition;
}

} // namespace ClassFieldBuilders
