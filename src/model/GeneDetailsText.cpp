#include "model/GeneDetailsText.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstddef>
#include <exception>
#include <map>
#include <vector>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/OrganGene.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

constexpr std::uint8_t OrganType = 3;
constexpr std::uint8_t OrganSubtype = 0;
constexpr std::uint8_t CarriedFlag = 32;

int VersionNumberOf(const Genome& genome)
{
    const GameVersion* version = genome.GetGameVersion();
    return version ? version->GetVersionNumber() : 0;
}

// A carried organ gene owns genes only where the engine has no later generation's rules.
bool CarriedOrgansOwn(const Genome& genome)
{
    const GameVersion* version = genome.GetGameVersion();
    return version && version->GetVersionNumber() < 3;
}

std::string ThreeDigits(std::uint8_t id)
{
    std::string text = std::to_string(id);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

} // namespace

const Gene* FindOwningOrgan(const Genome& genome, std::int32_t position)
{
    if (position < 0 || genome.GetGeneCount() == 0)
        return nullptr;
    const bool carriedOwn = CarriedOrgansOwn(genome);
    for (std::size_t p = std::min<std::size_t>(static_cast<std::size_t>(position), genome.GetGeneCount() - 1);
         ; --p)
    {
        const Gene* gene = genome.GetGene(p);
        if (gene && gene->GetType() == OrganType && gene->GetSubtype() == OrganSubtype &&
            (carriedOwn || !(gene->GetFlags() & CarriedFlag)))
            return gene;
        if (p == 0)
            return nullptr;
    }
}

double GetOwningOrganClockRate(const Genome* genome, std::int32_t position)
{
    constexpr double DnaByteDefault = 128.0 / 255.0;
    if (!genome)
        return DnaByteDefault;
    const double fallback = VersionNumberOf(*genome) >= 3 ? 0.5 : DnaByteDefault;
    const Gene* owner = FindOwningOrgan(*genome, position);
    if (!owner)
        return fallback;
    if (owner->GetFlags() & CarriedFlag)
        return -1.0;
    const auto* organ = dynamic_cast<const OrganGene*>(owner);
    if (!organ)
        return fallback;
    // The rate as the DNA byte the engine reads.
    const float scaled = organ->GetClockRate() * 255.0f + 0.5f;
    const int byte = std::clamp(static_cast<int>(scaled), 0, 255);
    return byte / 255.0;
}

std::string DescribeOwningOrgan(const Genome* genome, std::int32_t position, bool withId, bool withCaption)
{
    const Gene* owner = genome ? FindOwningOrgan(*genome, position) : nullptr;
    if (!owner)
        return "[no organ]";
    const std::string number = ThreeDigits(owner->GetId());
    const std::string caption =
        withCaption ? genome->GetGeneCaption(owner->GetType(), owner->GetSubtype(), owner->GetId()) : "";
    if (caption.empty())
        return withId ? number + " Organ" : "Organ";
    if (!withId)
        return caption;
    if (caption.size() > 2 && caption.compare(0, 3, number) == 0)
        return caption;
    return number + " " + caption;
}

namespace
{

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

// What the gene's generation shows; a gene outside a versioned genome shows everything, as DNA3.
struct GenerationFacts
{
    int number = 3;
    bool degree = true;
    bool variant = true;
    bool carry = true;
};

GenerationFacts FactsOf(const Gene& gene)
{
    GenerationFacts facts;
    if (const GameVersion* version = gene.GetGameVersion())
    {
        facts.number = version->GetVersionNumber();
        facts.degree = version->HasMutationWeighting();
        facts.variant = version->HasVariant();
        facts.carry = version->HasCarryFlag();
    }
    return facts;
}

std::string FlagsLine(std::uint8_t flags)
{
    return std::string("  Mutable: ") + YesNo(flags & GeneFlags::Mutable) +
           ", Duplicable: " + YesNo(flags & GeneFlags::Duplicable) +
           ", Removable: " + YesNo(flags & GeneFlags::Removable) + "\n";
}

std::string ShortHeader(const Gene& gene)
{
    const std::uint8_t flags = gene.GetFlags();
    std::string text(GetGeneCategoryName(gene.GetType()));
    text += " Gene [ID: " + std::to_string(gene.GetId()) + "]\n";
    text += FlagsLine(flags);
    if (flags & GeneFlags::MaleOnly)
        text += "  Sex: Male only\n";
    else if (flags & GeneFlags::FemaleOnly)
        text += "  Sex: Female only\n";
    else
        text += "  Sex: Both\n";
    if ((flags & GeneFlags::DoNotExpress) && FactsOf(gene).number >= 2)
        text += "  Status: Ignored\n";
    return text;
}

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
    return std::string(buffer, result.ptr);
}

std::string ValueText(const GeneFieldDefinition& field, const std::any& value, const Gene& gene)
{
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
        const bool first = FactsOf(gene).number == 1 && gene.GetGameVersion();
        const auto& names = first ? C1LifeStageNames : C2C3LifeStageNames;
        return stage >= 0 && stage < static_cast<std::int64_t>(names.size())
                   ? std::string(names[static_cast<std::size_t>(stage)])
                   : "Invalid Stage";
    }
    case GeneFieldValueKind::Enumeration:
    {
        if (field.choices.empty())
            return "N/A";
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
    const std::vector<GeneFieldDefinition> fields =
        version ? registry.GetFieldsForGame(&gene, version) : registry.GetFields(&gene);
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

std::string FormatGeneHeaderText(const GeneTextContext& context, const Gene* gene,
                                 const std::string& className)
{
    if (!gene)
        return {};
    const GenerationFacts facts = FactsOf(*gene);
    const std::uint8_t flags = gene->GetFlags();
    std::string text;
    if (context.position >= 0)
        text += "#" + std::to_string(context.position) + ": ";
    text += className;
    if (!context.displayName.empty())
        text += " - " + context.displayName;
    text += " [ID: " + std::to_string(gene->GetId()) + "]\n\n";
    text += "----- Gene Header -----\n";
    text += "  Switch On: " + GetLifeStageName(facts.number, gene->GetSwitchOn()) + "\n";
    text += FlagsLine(flags);
    text += "  Sex: ";
    text += (flags & GeneFlags::MaleOnly) ? "Male" : (flags & GeneFlags::FemaleOnly) ? "Female" : "Both";
    text += "\n";
    if (facts.carry)
        text += std::string("  Do not express (carry): ") +
                YesNo((flags & GeneFlags::DoNotExpress) && facts.number >= 2) + "\n";
    if (facts.degree || facts.variant)
    {
        text += "  ";
        if (facts.degree)
            text += "Degree: " + std::to_string(gene->GetMutabilityDegree());
        if (facts.degree && facts.variant)
            text += ", ";
        if (facts.variant)
            text += "Variant: " + std::to_string(gene->GetVariant());
        text += "\n";
    }
    if (facts.number >= 2 &&
        (className == "ReceptorGene" || className == "EmitterGene" || className == "ReactionGene"))
    {
        const bool owned = context.genome && FindOwningOrgan(*context.genome, context.position);
        text += std::string("  Organ: ") + (owned ? "Organ" : "(none)") + "\n";
    }
    return text;
}

std::string FormatGeneDetailsText(const Gene* gene, const GeneTextContext* context)
{
    if (!gene)
        return {};
    const std::string header =
        context ? FormatGeneHeaderText(*context, gene, gene->GetClassName()) : ShortHeader(*gene);
    return header + FieldsText(*gene);
}
