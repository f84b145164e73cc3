#include "model/genes/PigmentGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

using namespace ClassFieldBuilders;
using Kind = GeneFieldValueKind;
using Control = GeneFieldControlKind;

// Throws std::bad_any_cast for a value that holds no 32-bit number.
std::string FormatColor(const std::any& value, const Gene*)
{
    switch (std::any_cast<std::int32_t>(value))
    {
    case 0:
        return "Red";
    case 1:
        return "Green";
    case 2:
        return "Blue";
    default:
        return "Unknown";
    }
}

// The colour names exactly as the formatter prints them, else a number, not held to 0..2.
std::any ParseColor(const std::string& text)
{
    if (text == "Red")
        return std::int32_t{0};
    if (text == "Green")
        return std::int32_t{1};
    if (text == "Blue")
        return std::int32_t{2};
    return ParseIntFieldValue(text);
}

// A DNA1 colour bleed extension byte; a changed byte makes the gene carry the extension. A
// byte written back unchanged leaves the flag alone, so that storing what was read never adds
// an extension to the DNA.
GeneFieldDefinition ExtensionByteField(std::string key, std::string label, std::string shortLabel,
                                       std::uint8_t (PigmentGene::*get)() const,
                                       void (PigmentGene::*set)(std::uint8_t))
{
    GeneFieldDefinition definition = MakeField(std::move(key), std::move(label), std::move(shortLabel),
                                               "Gene Extension", Kind::UInt8, Control::Slider, 0.0, 255.0);
    definition.maxGameVersion = 1;
    definition.getter = [get](const Gene* gene) { return std::any((AsGeneClass<PigmentGene>(gene).*get)()); };
    definition.setter = [get, set](Gene* gene, const std::any& value)
    {
        const std::uint8_t byte = std::any_cast<std::uint8_t>(value);
        PigmentGene& pigment = AsGeneClass<PigmentGene>(gene);
        if (byte == (pigment.*get)())
            return;
        (pigment.*set)(byte);
        pigment.SetBleedExtension(true);
    };
    definition.formatter = FormatByteFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterPigmentFields()
{
    const std::string className = "PigmentGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    GeneFieldDefinition color =
        MakeField("color", "Color", "Color", "Pigment", Kind::Enumeration, Control::Choice, 0.0, 2.0);
    color.choices = {{0, "Red"}, {1, "Green"}, {2, "Blue"}};
    BindEnumeration(color, &PigmentGene::GetColor, &PigmentGene::SetColor);
    color.formatter = FormatColor;
    color.parser = ParseColor;
    RegisterField(className, color);

    GeneFieldDefinition amount =
        MakeField("amount", "Intensity", "Amount", "Pigment", Kind::UInt8, Control::Slider, 0.0, 255.0);
    BindAccessors(amount, &PigmentGene::GetAmount, &PigmentGene::SetAmount);
    amount.formatter = FormatByteFieldValue;
    amount.parser = ParseByteFieldValue;
    RegisterField(className, amount);

    // Clearing the flag keeps rotation and swap, so that setting it again brings them back.
    GeneFieldDefinition extension = MakeField("gext", "Color Bleed Extension (gext)", "Gext",
                                              "Gene Extension", Kind::Bool, Control::CheckBox, 0.0, 255.0);
    extension.maxGameVersion = 1;
    BindAccessors(extension, &PigmentGene::HasBleedExtension, &PigmentGene::SetBleedExtension);
    extension.formatter = FormatBoolFieldValue;
    extension.parser = ParseBoolFieldValue;
    RegisterField(className, extension);

    RegisterField(className,
                  ExtensionByteField("gext_rotation", "Color Rotation (gext)", "Rot",
                                     &PigmentGene::GetBleedRotation, &PigmentGene::SetBleedRotation));
    RegisterField(className, ExtensionByteField("gext_swap", "Color Swap (gext)", "Swap",
                                                &PigmentGene::GetBleedSwap, &PigmentGene::SetBleedSwap));
}
