/*
 * Builds the plain-text description of a gene from its registered field definitions. Control runs
 * from the header text to FieldsText, which picks and groups the fields for the gene's generation,
 * and on to ValueText, which turns one value into words. ValueText throws when a value holder
 * carries a type its field's kind does not expect, and FieldsText catches that field by field. The
 * registry is the shared state here, so FieldsText initialises it before reading.
 */
#include "registry/GeneDetails.h"

#include <any>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <vector>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneDetailsText.h"
#include "model/VersionNameData.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

// std::any_cast matches the exact type held and does not convert, so each width needs its own
// attempt. The pointer form yields null on a mismatch; an empty holder or another type ends in the
// throw.
std::int64_t IntegerOf(const std::any& value)
{
    if (const auto* v = std::any_cast<std::uint8_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::int8_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::uint16_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::int16_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::int32_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::uint32_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<bool>(&value))
        return *v;
    throw std::bad_any_cast();
}

std::string FixedThree(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    // std::to_chars writes no terminating zero, so the end pointer bounds the text: 0.5 becomes
    // "0.500".
    return std::string(buffer, result.ptr);
}

std::string ValueText(const GeneFieldDefinition& field, const std::any& value, const Gene& gene)
{
    // A field's own formatter wins over its kind, which is how a field whose holder does not match
    // its kind can still be shown.
    if (field.formatter)
        return field.formatter(value, &gene);
    switch (field.valueKind)
    {
    case GeneFieldValueKind::UInt8:
    case GeneFieldValueKind::UInt16:
    case GeneFieldValueKind::Int8:
    case GeneFieldValueKind::Int16:
    case GeneFieldValueKind::Int32:
        return std::to_string(IntegerOf(value));
    case GeneFieldValueKind::String:
    case GeneFieldValueKind::Moniker:
    {
        const std::string& text = std::any_cast<const std::string&>(value);
        return text.empty() ? "(none)" : text;
    }
    case GeneFieldValueKind::Bool:
        return YesNo(std::any_cast<bool>(value));
    case GeneFieldValueKind::Float:
        if (const auto* number = std::any_cast<double>(&value))
            return FixedThree(*number);
        return FixedThree(std::any_cast<float>(value));
    case GeneFieldValueKind::Chemical:
        return GetChemicalName(static_cast<int>(IntegerOf(value)), gene.GetGameVersion());
    case GeneFieldValueKind::LifeStage:
    {
        const std::int64_t stage = IntegerOf(value);
        const GameVersion* version = gene.GetGameVersion();
        // A gene without a version falls to the C2C3 names.
        const bool first = version && version->GetVersionNumber() == 1;
        const auto& names = first ? C1LifeStageNames : C2C3LifeStageNames;
        return stage >= 0 && stage < static_cast<std::int64_t>(names.size())
                   ? std::string(names[static_cast<std::size_t>(stage)])
                   : "Invalid Stage";
    }
    case GeneFieldValueKind::Enumeration:
    {
        if (field.choices.empty())
            return "N/A";
        // Keys held as 32-bit numbers are used as they are; narrower ones are read as an unsigned
        // byte, so a signed -1 looks up choice 255.
        const std::int32_t key = std::any_cast<std::int32_t>(&value)
                                     ? std::any_cast<std::int32_t>(value)
                                     : static_cast<std::uint8_t>(IntegerOf(value));
        const auto choice = field.choices.find(key);
        return choice != field.choices.end() ? choice->second : "Unknown (" + std::to_string(key) + ")";
    }
    default:
        return "N/A";
    }
}

std::string FieldsText(const Gene& gene)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const GameVersion* version = gene.GetGameVersion();
    // Without a version the gene lists the fields of all generations; GetFieldsForGame would
    // narrow them to generation 3.
    const std::vector<GeneFieldDefinition> fields =
        version ? registry.GetFieldsForGame(&gene, version) : registry.GetFields(&gene);
    // The groups point into the local vector above, which must stay unchanged while they are in
    // use. The map sorts the headings, and fields keep their registration order within a group.
    std::map<std::string, std::vector<const GeneFieldDefinition*>> groups;
    for (const GeneFieldDefinition& field : fields)
        if (field.compared && field.group != "UI" && field.group != "Header")
            groups[field.group].push_back(&field);

    std::string text;
    for (const auto& [name, members] : groups)
    {
        if (!name.empty() && name != "Default")
            text += "\n----- " + name + " -----\n";
        for (const GeneFieldDefinition* field : members)
        {
            if (!field->getter)
                continue;
            try
            {
                // The value is finished before anything is appended, so a throw leaves no
                // half-written line behind.
                const std::string value = ValueText(*field, field->getter(&gene), gene);
                text += "  " + field->displayName + ": " + value + "\n";
            }
            catch (const std::exception&)
            {
                // A value the field cannot show leaves the line out, not the rest of the text.
            }
        }
    }
    return text;
}

} // namespace

std::string FormatGeneDetailsText(const Gene* gene, const GeneTextContext* context)
{
    if (!gene)
        return {};
    // The null check has to come first, as both header forms read the gene.
    const std::string header = context ? FormatGeneHeaderText(*context, gene, gene->GetClassName())
                                       : FormatGeneShortHeaderText(*gene);
    return header + FieldsText(*gene);
}

std::string GetDetailsText(const Gene& gene, const GeneTextContext* context)
{
    return FormatGeneDetailsText(&gene, context) + gene.GetDetailsTextAddition();
}
