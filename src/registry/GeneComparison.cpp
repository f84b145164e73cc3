#include "registry/GeneComparison.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "utils/Log.h"

namespace
{

using Kind = GeneFieldValueKind;

FieldDifference UnchangedRow(std::string name, std::string text)
{
    return FieldDifference{std::move(name), text, std::move(text)};
}

FieldDifference ChangedRow(std::string name, std::string left, std::string right)
{
    const bool differs = left != right;
    return FieldDifference{std::move(name), std::move(left), std::move(right), differs};
}

std::string FormatValue(const GeneFieldDefinition& definition, const std::any& value, const Gene& gene)
{
    return definition.formatter ? definition.formatter(value, &gene) : std::string("N/A");
}

template <typename T> std::optional<bool> DiffersAs(const std::any& left, const std::any& right)
{
    const T* a = std::any_cast<T>(&left);
    const T* b = std::any_cast<T>(&right);
    if (!a || !b)
        return std::nullopt;
    return *a != *b;
}

// Whether two values of a field differ, by its value kind; nothing when the texts must decide.
std::optional<bool> ValuesDiffer(Kind kind, const std::any& left, const std::any& right)
{
    const int number = static_cast<int>(kind);
    switch (number)
    {
    case 0:
        return DiffersAs<std::uint8_t>(left, right);
    case 1:
        return DiffersAs<std::uint16_t>(left, right);
    case 2:
        return DiffersAs<std::int8_t>(left, right);
    case 3:
        return DiffersAs<std::int16_t>(left, right);
    case 4:
        return DiffersAs<std::int32_t>(left, right);
    case 5:
    case 25:
        return DiffersAs<std::string>(left, right);
    case 6:
        return DiffersAs<bool>(left, right);
    case 7:
        // Any difference counts; NaN differs from everything.
        return DiffersAs<float>(left, right);
    default:
        break;
    }
    if ((number >= 8 && number <= 15) || number == 20 || number == 22 || number == 23 || number == 27)
    {
        if (std::optional<bool> differs = DiffersAs<std::uint8_t>(left, right))
            return differs;
        return DiffersAs<std::int32_t>(left, right);
    }
    return std::nullopt;
}

template <typename T> std::optional<bool> EqualAs(const std::any& left, const std::any& right)
{
    const T* a = std::any_cast<T>(&left);
    const T* b = std::any_cast<T>(&right);
    if (!a || !b)
        return std::nullopt;
    return *a == *b;
}

// Equality of two values for Equals; nothing when the kind, or a holder of another type than
// the kind names (the DNA1/DNA2 rule fields hold rule pointers), leaves it to the rows.
std::optional<bool> ValuesEqual(Kind kind, const std::any& left, const std::any& right)
{
    switch (static_cast<int>(kind))
    {
    case 0:
        return EqualAs<std::uint8_t>(left, right);
    case 1:
        return EqualAs<std::uint16_t>(left, right);
    case 2:
        return EqualAs<std::int8_t>(left, right);
    case 3:
        return EqualAs<std::int16_t>(left, right);
    case 5:
        return EqualAs<std::string>(left, right);
    case 6:
        return EqualAs<bool>(left, right);
    case 7:
    {
        const float* a = std::any_cast<float>(&left);
        const float* b = std::any_cast<float>(&right);
        if (!a || !b)
            return std::nullopt;
        // A NaN difference does not count as unequal.
        return !(std::fabs(*a - *b) > 0.0001f);
    }
    default:
        return std::nullopt;
    }
}

bool IsComparedBodyField(const GeneFieldDefinition& definition)
{
    return definition.compared && definition.group != "Header" && definition.group != "UI";
}

bool IsComposite(Kind kind)
{
    return kind == Kind::Rule || kind == Kind::Derived || kind == Kind::HalfLivesTable;
}

std::string DescribeMissingVersion(const char* side, const Gene& gene)
{
    const Genome* genome = gene.GetGenome();
    std::string text = std::string("  ") + side + " gene type: " + gene.GetClassName() +
                       ", has genome: " + (genome ? "yes" : "no");
    if (genome)
        text += std::string(", has version: ") + (genome->GetGameVersion() ? "yes" : "no");
    return text;
}

const GeneFieldDefinition* FindByKey(const std::vector<const GeneFieldDefinition*>& list,
                                     const std::string& key)
{
    for (const GeneFieldDefinition* definition : list)
    {
        if (definition->key == key)
            return definition;
    }
    return nullptr;
}

std::vector<const GeneFieldDefinition*> FieldsIn(std::span<const GeneFieldDefinition> all, int generation)
{
    std::vector<const GeneFieldDefinition*> list;
    list.reserve(all.size());
    for (const GeneFieldDefinition& definition : all)
    {
        if (definition.ExistsIn(generation))
            list.push_back(&definition);
    }
    return list;
}

// The shown value of an option group: the short label of its last member that is true.
std::string OptionGroupText(const std::vector<const GeneFieldDefinition*>& list, const std::string& groupKey,
                            const Gene& gene)
{
    std::string text = "Unknown";
    for (const GeneFieldDefinition* member : list)
    {
        if (member->optionGroupKey != groupKey || !member->getter)
            continue;
        try
        {
            const std::any value = member->getter(&gene);
            if (const bool* on = std::any_cast<bool>(&value); on && *on)
                text = member->shortLabel;
        }
        catch (const std::exception&)
        {
        }
    }
    return text;
}

// What the registry rows of two genes of one class come from, worked out once for the class's
// definitions and the two generations.
struct FieldRowPlan
{
    struct Row
    {
        // The definition the row is listed for: the first member of an option group stands for
        // the group.
        const GeneFieldDefinition* definition;
        // Its key's definitions in the two generations; null where one has no such field.
        const GeneFieldDefinition* left;
        const GeneFieldDefinition* right;
    };
    // The definitions of both generations, those of the left one first: option groups are read
    // from them.
    std::vector<const GeneFieldDefinition*> listed;
    std::vector<Row> rows;
};

FieldRowPlan MakeFieldRowPlan(std::span<const GeneFieldDefinition> all, int leftNumber, int rightNumber)
{
    FieldRowPlan plan;
    const std::vector<const GeneFieldDefinition*> listA = FieldsIn(all, leftNumber);
    const std::vector<const GeneFieldDefinition*> listB =
        leftNumber == rightNumber ? listA : FieldsIn(all, rightNumber);
    plan.listed = listA;
    if (leftNumber != rightNumber)
        for (const GeneFieldDefinition* definition : listB)
            if (!FindByKey(listA, definition->key))
                plan.listed.push_back(definition);

    std::vector<std::string_view> groupsListed;
    for (const GeneFieldDefinition* definition : plan.listed)
    {
        if (!IsComparedBodyField(*definition) || definition->key == "flags" ||
            definition->key == "mutability")
            continue;
        if (!definition->optionGroupKey.empty())
        {
            if (std::find(groupsListed.begin(), groupsListed.end(), definition->optionGroupKey) ==
                groupsListed.end())
            {
                groupsListed.push_back(definition->optionGroupKey);
                plan.rows.push_back({definition, nullptr, nullptr});
            }
            continue;
        }
        if (IsComposite(definition->valueKind) || !definition->getter)
            continue;
        plan.rows.push_back({definition,
                             leftNumber == rightNumber ? definition : FindByKey(listA, definition->key),
                             leftNumber == rightNumber ? definition : FindByKey(listB, definition->key)});
    }
    return plan;
}

// The plan for the class's definitions in these generations. The registry is filled once and its
// definitions stay where they are, so a plan is made once per thread; a class given more
// definitions later (as tests do) has another span and gets a new plan. The span alone names the
// definitions: classes without any share the empty plan.
const FieldRowPlan& FieldRowPlanFor(const std::string& className, int leftNumber, int rightNumber)
{
    const std::span<const GeneFieldDefinition> all = GeneFieldRegistry::Instance().GetClassFields(className);
    using Key = std::tuple<const GeneFieldDefinition*, std::size_t, int, int>;
    thread_local std::map<Key, FieldRowPlan> plans;
    const Key key{all.data(), all.size(), leftNumber, rightNumber};
    auto found = plans.find(key);
    if (found == plans.end())
        found = plans.emplace(key, MakeFieldRowPlan(all, leftNumber, rightNumber)).first;
    return found->second;
}

// The header rows, then the rows of the class's registered fields, for genes of one class.
std::vector<FieldDifference> RegistryFieldDifferences(const Gene& self, const Gene& other)
{
    const std::string className = self.GetClassName();
    std::vector<FieldDifference> rows = self.GetHeaderDifferences(other);

    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const GameVersion* leftVersion = self.GetGameVersion();
    const GameVersion* rightVersion = other.GetGameVersion();
    if (!leftVersion || !rightVersion)
    {
        LogWarning("ERROR: GetFieldDifferences() called on genes without version information\n" +
                   DescribeMissingVersion("Left", self) + "\n" + DescribeMissingVersion("Right", other));
        return rows;
    }

    const FieldRowPlan& plan =
        FieldRowPlanFor(className, leftVersion->GetVersionNumber(), rightVersion->GetVersionNumber());
    // Every matched pair of a comparison keeps its rows, so they are reserved for the definitions
    // that give one and no more.
    rows.reserve(rows.size() + plan.rows.size());

    for (const FieldRowPlan::Row& planned : plan.rows)
    {
        const GeneFieldDefinition* definition = planned.definition;
        if (!definition->optionGroupKey.empty())
        {
            std::string left = OptionGroupText(plan.listed, definition->optionGroupKey, self);
            std::string right = OptionGroupText(plan.listed, definition->optionGroupKey, other);
            rows.push_back(left != right
                               ? ChangedRow(definition->optionGroupLabel, std::move(left), std::move(right))
                               : UnchangedRow(definition->optionGroupLabel, std::move(left)));
            continue;
        }

        try
        {
            const GeneFieldDefinition* leftDefinition = planned.left;
            const GeneFieldDefinition* rightDefinition = planned.right;
            if (!leftDefinition || !rightDefinition)
            {
                FieldDifference row;
                if (!leftDefinition)
                    row = ChangedRow(definition->displayName,
                                     "N/A (not in " + leftVersion->GetShortName() + ")",
                                     FormatValue(*definition, definition->getter(&other), other));
                else
                    row = ChangedRow(definition->displayName,
                                     FormatValue(*definition, definition->getter(&self), self),
                                     "N/A (not in " + rightVersion->GetShortName() + ")");
                row.onlyInOneVersion = true;
                rows.push_back(std::move(row));
                continue;
            }
            if (!rightDefinition->getter)
                continue;

            const std::any leftValue = leftDefinition->getter(&self);
            const std::any rightValue = rightDefinition->getter(&other);
            std::string leftText = FormatValue(*leftDefinition, leftValue, self);
            const std::optional<bool> valuesDiffer =
                leftDefinition->customEquality
                    ? std::optional<bool>(!leftDefinition->customEquality(&self, &other))
                    : ValuesDiffer(leftDefinition->valueKind, leftValue, rightValue);
            // An unchanged row shows the left text on both sides: the right one is needed only
            // when it shows a change or the texts decide.
            if (valuesDiffer == false)
            {
                rows.push_back(UnchangedRow(leftDefinition->displayName, std::move(leftText)));
                continue;
            }
            std::string rightText = FormatValue(*rightDefinition, rightValue, other);
            const bool changed = valuesDiffer.value_or(leftText != rightText);
            rows.push_back(
                changed ? ChangedRow(leftDefinition->displayName, std::move(leftText), std::move(rightText))
                        : UnchangedRow(leftDefinition->displayName, std::move(leftText)));
        }
        catch (const std::exception&)
        {
            // A field that cannot be read or shown is left out of the comparison.
        }
    }
    return rows;
}

} // namespace

std::vector<std::pair<std::string, std::string>> GetFormattedFields(const Gene& gene)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    std::vector<std::pair<std::string, std::string>> fields = registry.GetFormattedFields(&gene);
    gene.AdjustFormattedFields(fields);
    return fields;
}

std::vector<FieldDifference> GetFieldDifferences(const Gene& left, const Gene& right)
{
    if (left.GetClassName() != right.GetClassName())
        return {};
    std::vector<FieldDifference> rows = RegistryFieldDifferences(left, right);
    left.AdjustFieldDifferences(rows, right);
    // The rows a class adds may have grown the list past them; a comparison keeps it.
    rows.shrink_to_fit();
    return rows;
}

bool Equals(const Gene& left, const Gene& right)
{
    if (left.GetType() != right.GetType() || left.GetSubtype() != right.GetSubtype() ||
        left.GetId() != right.GetId() || left.GetGeneration() != right.GetGeneration() ||
        left.GetSwitchOn() != right.GetSwitchOn() || left.GetFlags() != right.GetFlags() ||
        left.GetMutabilityDegree() != right.GetMutabilityDegree() || left.GetVariant() != right.GetVariant())
        return false;
    // The accessors of one class must never run on a gene of another.
    const std::string className = left.GetClassName();
    if (className != right.GetClassName())
        return false;

    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    for (const GeneFieldDefinition& definition : registry.GetClassFields(className))
    {
        // Composite values decide nothing here; derived ones would cost a walk of the genome.
        if (!IsComparedBodyField(definition) || IsComposite(definition.valueKind))
            continue;
        try
        {
            if (definition.customEquality)
            {
                if (!definition.customEquality(&left, &right))
                    return false;
                continue;
            }
            if (!definition.getter)
                continue;
            const std::optional<bool> equal =
                ValuesEqual(definition.valueKind, definition.getter(&left), definition.getter(&right));
            if (equal && !*equal)
                return false;
        }
        catch (const std::exception&)
        {
            return false;
        }
    }

    for (const FieldDifference& row : GetFieldDifferences(left, right))
    {
        if (row.differs)
            return false;
    }
    return true;
}
