// The header rows of a field-by-field comparison of two genes.
#include <string>
#include <utility>
#include <vector>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"

namespace
{

// A gene without a version is treated as version 3, so its carry bit counts in HasCarry.
int VersionNumberOf(const Gene& gene)
{
    const GameVersion* version = gene.GetGameVersion();
    return version ? version->GetVersionNumber() : 3;
}

FieldDifference UnchangedRow(std::string name, std::string text)
{
    // Braced members are initialized left to right, so the copy of text is made before the move
    // empties it.
    return FieldDifference{std::move(name), text, std::move(text)};
}

FieldDifference ChangedRow(std::string name, std::string left, std::string right)
{
    // Compared before the strings are moved away. The texts decide, so two unequal values that
    // read the same are not flagged as different.
    const bool differs = left != right;
    return FieldDifference{std::move(name), std::move(left), std::move(right), differs};
}

// The row of a header value: compared as a value, shown as each gene's text (Text gives it for
// the value and the gene's generation). An unchanged row shows the left text alone.
template <typename Value, typename Text>
void AddHeaderRow(std::vector<FieldDifference>& rows, const char* name, Value left, Value right, Text text,
                  int leftNumber, int rightNumber)
{
    // Equal values count as unchanged even if the two generations would name them differently.
    if (left == right)
        rows.push_back(UnchangedRow(name, text(left, leftNumber)));
    else
        rows.push_back(ChangedRow(name, text(left, leftNumber), text(right, rightNumber)));
}

// The unused second parameter gives this the call shape AddHeaderRow needs for its text argument.
std::string Decimal(int value, int)
{
    return std::to_string(value);
}

std::string YesNo(bool value)
{
    return value ? "Yes" : "No";
}

std::string SexRestrictionText(std::uint8_t flags)
{
    if (flags & GeneFlags::MaleOnly)
        return "Male only";
    return flags & GeneFlags::FemaleOnly ? "Female only" : "Both";
}

// A header field is left out only when both genes know their generation and neither has it.
bool EitherHas(const Gene& left, const Gene& right, bool (GameVersion::*has)() const)
{
    const GameVersion* leftVersion = left.GetGameVersion();
    const GameVersion* rightVersion = right.GetGameVersion();
    if (!leftVersion || !rightVersion)
        return true;
    return (leftVersion->*has)() || (rightVersion->*has)();
}

bool HasCarry(const Gene& gene)
{
    // A set bit in a version 1 gene counts as not carried, so against a version 2 gene without the
    // bit the row shows no difference.
    return (gene.GetFlags() & GeneFlags::DoNotExpress) != 0 && VersionNumberOf(gene) > 1;
}

} // namespace

// Unchanged rows are returned too, in a fixed order, with this gene on the left.
std::vector<FieldDifference> Gene::GetHeaderDifferences(const Gene& other) const
{
    const int leftNumber = VersionNumberOf(*this);
    const int rightNumber = VersionNumberOf(other);
    std::vector<FieldDifference> rows;
    // Switch On, three flags, sex, degree, carry, id, generation and variant make ten. The number
    // only sizes the reservation, so a further row would still be added, at the cost of a
    // reallocation.
    constexpr std::size_t MostHeaderRows = 10;
    rows.reserve(MostHeaderRows);

    const auto add = [&](const char* name, auto left, auto right, auto text)
    { AddHeaderRow(rows, name, left, right, text, leftNumber, rightNumber); };
    add("Switch On", switchOn, other.switchOn,
        [](std::uint8_t stage, int number) { return GetLifeStageName(number, stage); });
    const auto yesNo = [](bool value, int) { return YesNo(value); };
    for (const auto& [name, bit] :
         {std::pair{"Mutable", GeneFlags::Mutable}, std::pair{"Duplicable", GeneFlags::Duplicable},
          std::pair{"Cut", GeneFlags::Removable}})
        add(name, (flags & bit) != 0, (other.flags & bit) != 0, yesNo);
    // Compared as text, so a gene with both sex bits equals one with only the male bit.
    add("Sex Restriction", SexRestrictionText(flags), SexRestrictionText(other.flags),
        [](const std::string& text, int) { return text; });
    if (EitherHas(*this, other, &GameVersion::HasMutationWeighting))
        add("Mutability Degree", mutabilityDegree, other.mutabilityDegree, Decimal);
    if (EitherHas(*this, other, &GameVersion::HasCarryFlag))
        add("Do not express", HasCarry(*this), HasCarry(other), yesNo);
    add("Gene ID", id, other.id, Decimal);
    add("Generation", generation, other.generation, Decimal);
    if (EitherHas(*this, other, &GameVersion::HasVariant))
        add("Expression Variant", variant, other.variant, Decimal);
    return rows;
}
