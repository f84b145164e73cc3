// The gene operations that work on every class through the field registry: formatted fields,
// field differences and equality.
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "registry/GeneFieldRegistry.h"
#include "utils/Log.h"

namespace
{

using Kind = GeneFieldValueKind;

// A gene without a version counts as version 3, which decides its life stage names and whether
// HasCarry looks at its flag.
int VersionNumberOf(const Gene& gene)
{
    const GameVersion* version = gene.GetGameVersion();
    return version ? version->GetVersionNumber() : 3;
}

// Both sides get the same text, so when equal values have different names in two versions, the
// left gene's name is shown twice.
FieldDifference UnchangedRow(std::string name, std::string text)
{
    FieldDifference row{std::move(name), text, text};
    return row;
}

// The texts decide the mark, so two different values that format alike give a row that is not
// marked. The comparison must come before the moves, which may leave both strings empty.
FieldDifference ChangedRow(std::string name, std::string left, std::string right)
{
    const bool differs = left != right;
    return FieldDifference{std::move(name), std::move(left), std::move(right), differs};
}

// The row of a header value: compared as a value, shown as each gene's text.
template <typename Value>
void AddHeaderRow(std::vector<FieldDifference>& rows, std::string name, Value left, Value right,
                  std::string leftText, std::string rightText)
{
    rows.push_back(left == right ? UnchangedRow(std::move(name), std::move(leftText))
                                 : ChangedRow(std::move(name), std::move(leftText), std::move(rightText)));
}

std::string YesNo(bool value)
{
    return value ? "Yes" : "No";
}

// The male flag is tested first, so a gene with both flags reads "Male only".
std::string SexRestrictionText(std::uint8_t flags)
{
    if (flags & GeneFlags::MaleOnly)
        return "Male only";
    return flags & GeneFlags::FemaleOnly ? "Female only" : "Both";
}

// A header field is left out only when both genes know their generation and neither has it.
bool EitherHas(const Gene& left, const Gene& right, bool (GameVersion::*has)() const)
{
    // If either version is unknown the field is shown, since nothing proves that it is missing.
    const GameVersion* leftVersion = left.GetGameVersion();
    const GameVersion* rightVersion = right.GetGameVersion();
    if (!leftVersion || !rightVersion)
        return true;
    return (leftVersion->*has)() || (rightVersion->*has)();
}

// The bit alone is not enough: in a version 1 gene it gives false, while a gene without a version
// counts as 3 and keeps it.
bool HasCarry(const Gene& gene)
{
    return (gene.GetFlags() & GeneFlags::DoNotExpress) != 0 && VersionNumberOf(gene) > 1;
}

// Without a formatter both sides read "N/A", so ChangedRow leaves such a row unmarked even when
// the values differ.
std::string FormatValue(const GeneFieldDefinition& definition, const std::any& value, const Gene& gene)
{
    return definition.formatter ? definition.formatter(value, &gene) : std::string("N/A");
}

// The pointer form of any_cast gives null on another type instead of throwing. The held type must
// match exactly: an int32 holding 5 is not read as a uint8, and the result is then empty rather
// than false.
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
    // The cases are the enumerators' numbers, so a change to the numbering of GeneFieldValueKind
    // must be carried over here and to ValuesEqual.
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
    // Getters of these kinds may hold a byte or an int32, so both are tried. If the two sides hold
    // different types neither attempt succeeds, and the caller compares the texts.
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
    // Fewer kinds are decided here than in ValuesDiffer. An int32 field (4) or a kind from 8 to
    // 15, for example, gives nothing and is left to the rows that Equals checks last.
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
        // Values 0.5 and 0.50005 pass as equal here, since they are less than 0.0001 apart.
        // ValuesDiffer compares floats exactly, so the row for the same field can still be marked
        // if its texts differ.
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

// Header values get their rows from GetHeaderDifferences, so taking that group here too would list
// them twice.
bool IsComparedBodyField(const GeneFieldDefinition& definition)
{
    return definition.compared && definition.group != "Header" && definition.group != "UI";
}

bool IsComposite(Kind kind)
{
    return kind == Kind::Rule || kind == Kind::Derived || kind == Kind::HalfLivesTable;
}

// The version is asked for only when there is a genome, since the genome pointer may be null.
std::string DescribeMissingVersion(const char* side, const Gene& gene)
{
    const Genome* genome = gene.GetGenome();
    std::string text = std::string("  ") + side + " gene type: " + gene.GetClassName() +
                       ", has genome: " + (genome ? "yes" : "no");
    if (genome)
        text += std::string(", has version: ") + (genome->GetGameVersion() ? "yes" : "no");
    return text;
}

// Returns the first definition with the key, or null when the list has none. GetFieldDifferences
// uses the null to learn that one version lacks a field.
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

// The list points into the registry's own definitions and copies none, so it must not outlive
// them. The order of the registry is kept and becomes the order of the rows.
std::vector<const GeneFieldDefinition*> FieldsIn(std::span<const GeneFieldDefinition> all, int generation)
{
    std::vector<const GeneFieldDefinition*> list;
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
    // This text stays when no member of the group is true.
    std::string text = "Unknown";
    for (const GeneFieldDefinition* member : list)
    {
        if (member->optionGroupKey != groupKey || !member->getter)
            continue;
        // Each member is tried on its own: a getter that throws, or that holds something other
        // than a bool, counts as off and the search goes on.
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

} // namespace

std::vector<std::pair<std::string, std::string>> Gene::GetFormattedFields() const
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return registry.GetFormattedFields(this);
}

// Reads the gene's members directly and not through the registry, so it also works for genes
// without a version. At least the rows without a version condition are added, so the result is
// never empty.
std::vector<FieldDifference> Gene::GetHeaderDifferences(const Gene& other) const
{
    const int leftNumber = VersionNumberOf(*this);
    const int rightNumber = VersionNumberOf(other);
    std::vector<FieldDifference> rows;

    // Each name is looked up under its own gene's version number, while the stored stage numbers
    // decide whether the row changed.
    AddHeaderRow(rows, "Switch On", switchOn, other.switchOn, GetLifeStageName(leftNumber, switchOn),
                 GetLifeStageName(rightNumber, other.switchOn));
    // Compares a single bit as a bool, so genes that differ only in the Mutable bit change that
    // row and leave the other flag rows alone.
    const auto addBitRow = [&](std::string name, std::uint8_t bit)
    {
        const bool left = (flags & bit) != 0;
        const bool right = (other.flags & bit) != 0;
        AddHeaderRow(rows, std::move(name), left, right, YesNo(left), YesNo(right));
    };
    addBitRow("Mutable", GeneFlags::Mutable);
    addBitRow("Duplicable", GeneFlags::Duplicable);
    addBitRow("Cut", GeneFlags::Removable);
    // The texts serve as the compared values, so a gene with both sex flags and one with only the
    // male flag give an unchanged row.
    const std::string leftSex = SexRestrictionText(flags);
    const std::string rightSex = SexRestrictionText(other.flags);
    AddHeaderRow(rows, "Sex Restriction", leftSex, rightSex, leftSex, rightSex);
    if (EitherHas(*this, other, &GameVersion::HasMutationWeighting))
    {
        AddHeaderRow(rows, "Mutability Degree", mutabilityDegree, other.mutabilityDegree,
                     std::to_string(mutabilityDegree), std::to_string(other.mutabilityDegree));
    }
    if (EitherHas(*this, other, &GameVersion::HasCarryFlag))
    {
        // The version takes part in the value: with the same bit set, a version 1 gene shows "No"
        // and a version 2 gene "Yes".
        const bool left = HasCarry(*this);
        const bool right = HasCarry(other);
        AddHeaderRow(rows, "Do not express", left, right, YesNo(left), YesNo(right));
    }
    AddHeaderRow(rows, "Gene ID", id, other.id, std::to_string(id), std::to_string(other.id));
    AddHeaderRow(rows, "Generation", generation, other.generation, std::to_string(generation),
                 std::to_string(other.generation));
    if (EitherHas(*this, other, &GameVersion::HasVariant))
    {
        AddHeaderRow(rows, "Expression Variant", variant, other.variant, std::to_string(variant),
                     std::to_string(other.variant));
    }
    return rows;
}

std::vector<FieldDifference> Gene::GetFieldDifferences(const Gene& other) const
{
    const std::string className = GetClassName();
    // An empty result means that the classes differ; equal genes of one class still give their
    // unchanged rows.
    if (className != other.GetClassName())
        return {};
    std::vector<FieldDifference> rows = GetHeaderDifferences(other);

    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    const GameVersion* leftVersion = GetGameVersion();
    const GameVersion* rightVersion = other.GetGameVersion();
    // The version number chooses which field definitions apply, so without both versions the body
    // cannot be compared and only the header rows are returned.
    if (!leftVersion || !rightVersion)
    {
        LogWarning("ERROR: GetFieldDifferences() called on genes without version information\n" +
                   DescribeMissingVersion("Left", *this) + "\n" + DescribeMissingVersion("Right", other));
        return rows;
    }

    const std::span<const GeneFieldDefinition> all = registry.GetClassFields(className);
    const int leftNumber = leftVersion->GetVersionNumber();
    const int rightNumber = rightVersion->GetVersionNumber();
    const bool sameVersion = leftNumber == rightNumber;
    const std::vector<const GeneFieldDefinition*> listA = FieldsIn(all, leftNumber);
    const std::vector<const GeneFieldDefinition*> listB = sameVersion ? listA : FieldsIn(all, rightNumber);
    std::vector<const GeneFieldDefinition*> list = listA;
    // Fields that only the right version has go after the left's. With keys a, b on the left and
    // b, c on the right, the list is a, b, c.
    if (!sameVersion)
    {
        for (const GeneFieldDefinition* definition : listB)
        {
            if (!FindByKey(listA, definition->key))
                list.push_back(definition);
        }
    }

    // A group gives one row, at the place of its first member. With three members, the first
    // inserts the key and builds the row, and the other two find the key present and are skipped.
    std::set<std::string> groupsListed;
    for (const GeneFieldDefinition* definition : list)
    {
        // The header rows already cover the flags and the mutability degree, so these two keys are
        // passed over even if their group is a body group.
        if (!IsComparedBodyField(*definition) || definition->key == "flags" ||
            definition->key == "mutability")
            continue;
        if (!definition->optionGroupKey.empty())
        {
            if (!groupsListed.insert(definition->optionGroupKey).second)
                continue;
            std::string left = OptionGroupText(list, definition->optionGroupKey, *this);
            std::string right = OptionGroupText(list, definition->optionGroupKey, other);
            rows.push_back(left != right
                               ? ChangedRow(definition->optionGroupLabel, std::move(left), std::move(right))
                               : UnchangedRow(definition->optionGroupLabel, std::move(left)));
            continue;
        }
        // Comes after the option groups, so a group still gets its row when the member that stands
        // for it has no getter.
        if (IsComposite(definition->valueKind) || !definition->getter)
            continue;

        try
        {
            // Across versions one key may have two definitions, so each gene is read and formatted
            // by the one its own version uses.
            const GeneFieldDefinition* leftDefinition =
                sameVersion ? definition : FindByKey(listA, definition->key);
            const GeneFieldDefinition* rightDefinition =
                sameVersion ? definition : FindByKey(listB, definition->key);
            // At most one side can be missing, because the key came from one of the two lists. The
            // getter runs only on the gene whose version has the field.
            if (!leftDefinition || !rightDefinition)
            {
                FieldDifference row;
                if (!leftDefinition)
                    row = ChangedRow(definition->displayName,
                                     "N/A (not in " + leftVersion->GetShortName() + ")",
                                     FormatValue(*definition, definition->getter(&other), other));
                else
                    row = ChangedRow(definition->displayName,
                                     FormatValue(*definition, definition->getter(this), *this),
                                     "N/A (not in " + rightVersion->GetShortName() + ")");
                row.onlyInOneVersion = true;
                rows.push_back(std::move(row));
                continue;
            }
            // The earlier test covered the definition taken from the list; the right gene's may be
            // another one with the same key.
            if (!rightDefinition->getter)
                continue;

            const std::any leftValue = leftDefinition->getter(this);
            const std::any rightValue = rightDefinition->getter(&other);
            std::string leftText = FormatValue(*leftDefinition, leftValue, *this);
            std::string rightText = FormatValue(*rightDefinition, rightValue, other);
            bool changed = false;
            // A custom test takes precedence over the values. Otherwise the value kind decides,
            // and the formatted texts are compared when ValuesDiffer gives nothing, as it does for
            // a holder of an unexpected type.
            if (leftDefinition->customEquality)
                changed = !leftDefinition->customEquality(this, &other);
            else
                changed = ValuesDiffer(leftDefinition->valueKind, leftValue, rightValue)
                              .value_or(leftText != rightText);
            // The left definition names the row on both paths. ChangedRow compares the texts once
            // more, so a changed value is marked only if the two texts differ.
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

bool Gene::Equals(const Gene& other) const
{
    // The cheap header test comes first and spares most of the work for unequal genes. The flags
    // are compared as a whole, so a bit that has no row of its own also makes genes unequal.
    if (type != other.type || subtype != other.subtype || id != other.id || generation != other.generation ||
        switchOn != other.switchOn || flags != other.flags || mutabilityDegree != other.mutabilityDegree ||
        variant != other.variant)
        return false;
    // The accessors of one class must never run on a gene of another.
    const std::string className = GetClassName();
    if (className != other.GetClassName())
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
            // A custom test settles the field for this loop, so its raw values are not compared as
            // well.
            if (definition.customEquality)
            {
                if (!definition.customEquality(this, &other))
                    return false;
                continue;
            }
            if (!definition.getter)
                continue;
            // An empty result is not a mismatch: the field stays open and the rows below decide
            // it.
            const std::optional<bool> equal =
                ValuesEqual(definition.valueKind, definition.getter(this), definition.getter(&other));
            if (equal && !*equal)
                return false;
        }
        catch (const std::exception&)
        {
            // A field that cannot be read makes the genes unequal here, whereas
            // GetFieldDifferences merely drops its row.
            return false;
        }
    }

    // Settles what the loop left open, such as int32 fields and the shown choice of an option
    // group. It formats every row, so it runs last, when the cheaper tests have found no
    // difference.
    for (const FieldDifference& row : GetFieldDifferences(other))
    {
        if (row.differs)
            return false;
    }
    return true;
}
