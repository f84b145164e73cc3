// The header rows of a field-by-field comparison of two genes.
#include <string>
#include <utility>
#include <vector>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"

namespace
{

int VersionNumberOf(const Gene& gene)
{
    const GameVersion* version = gene.GetGameVersion();
    return version ? version->GetVersionNumber() : 3;
}

FieldDifference UnchangedRow(std::string name, std::string text)
{
    FieldDifference row{std::move(name), text, text};
    return row;
}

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
    return (gene.GetFlags() & GeneFlags::DoNotExpress) != 0 && VersionNumberOf(gene) > 1;
}

} // namespace

std::vector<FieldDifference> Gene::GetHeaderDifferences(const Gene& other) const
{
    const int leftNumber = VersionNumberOf(*this);
    const int rightNumber = VersionNumberOf(other);
    std::vector<FieldDifference> rows;

    AddHeaderRow(rows, "Switch On", switchOn, other.switchOn, GetLifeStageName(leftNumber, switchOn),
                 GetLifeStageName(rightNumber, other.switchOn));
    const auto addBitRow = [&](std::string name, std::uint8_t bit)
    {
        const bool left = (flags & bit) != 0;
        const bool right = (other.flags & bit) != 0;
        AddHeaderRow(rows, std::move(name), left, right, YesNo(left), YesNo(right));
    };
    addBitRow("Mutable", GeneFlags::Mutable);
    addBitRow("Duplicable", GeneFlags::Duplicable);
    addBitRow("Cut", GeneFlags::Removable);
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
