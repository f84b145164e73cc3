/*
 * Keeps one float per chemical and converts the table to 256 DNA bytes or to an internal body of
 * 1024 bytes. The lists and comparisons shown to users work on the byte each float amounts to, not
 * on the float. They leave out chemicals at the default, and a table with nothing left to list is
 * represented by a single placeholder. GetHalfLifeEntries feeds both the details text and the
 * formatted fields, and CountFormattedFieldsAdded has to agree with its length.
 */
#include "model/genes/HalfLivesGene.h"

#include <algorithm>
#include <cmath>

#include "model/FractionBytes.h"
#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/Genome.h"
#include "model/InternalBodyBytes.h"
#include "model/ListedBodyGene.h"
#include "model/VersionNameData.h"

namespace
{

constexpr const char* TableLabel = "Chemical Half-Lives";
constexpr const char* AllAtDefault = "All at default (255)";

// The byte a half-life is written as, before it is held to 0..255.
float UnlimitedByte(float value)
{
    // Adding 0.5 before truncating rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and
    // 1.0 becomes 255.5, cut to 255. A value of 1.5 gives 383, which LimitedByte later lowers.
    return std::trunc(std::fmaf(value, 255.0f, 0.5f));
}

// NaN is written as 0.
int LimitedByte(float unlimited)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // converting NaN to int would be undefined.
    if (!(unlimited > 0.0f))
        return 0;
    // The cap must come before the cast, since a float beyond the range of int cannot be
    // converted.
    return static_cast<int>(std::min(unlimited, 255.0f));
}

// 255 and above is the default and not listed.
bool IsListedHalfLife(float byte)
{
    // The argument is already a whole number, so 254 is the highest byte listed.
    return byte <= 254.0f;
}

} // namespace

HalfLivesGene::HalfLivesGene()
{
    // The array has no initializer of its own, so this fill is what gives a new gene defined
    // values.
    halfLives.fill(1.0f);
}

ByteVector HalfLivesGene::GetBodyBytes() const
{
    ByteVector bytes;
    bytes.reserve(BodySize);
    for (float value : halfLives)
        AppendFloat(bytes, value);
    return bytes;
}

bool HalfLivesGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // All 1024 bytes must be there before the first value is replaced, so a failed call changes no
    // half-life.
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    for (float& value : halfLives)
        value = TakeFloat(bytes, position);
    return true;
}

std::string HalfLivesGene::GetSummary() const
{
    return "Half-lives: decay rates for all 256 chemicals";
}

bool HalfLivesGene::DeserializeFromGenome(GeneByteReader& reader)
{
    ReadUnitFractions(reader, halfLives);
    return true;
}

void HalfLivesGene::SerializeToGenome(GeneByteWriter& writer) const
{
    WriteUnitFractions(writer, halfLives);
}

std::vector<std::pair<std::string, std::string>> HalfLivesGene::GetHalfLifeEntries() const
{
    const GameVersion* version = GetGameVersion();
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        const float byte = UnlimitedByte(halfLives[i]);
        if (!IsListedHalfLife(byte))
            continue;
        entries.emplace_back(GetChemicalLabel(static_cast<int>(i), version),
                             std::to_string(LimitedByte(byte)));
    }
    if (entries.empty())
        entries.emplace_back(TableLabel, AllAtDefault);
    return entries;
}

std::string HalfLivesGene::GetDetailsTextAddition() const
{
    std::string text = "\n----- Chemistry -----\n";
    for (const auto& [label, value] : GetHalfLifeEntries())
        text += "  " + label + ": " + value + "\n";
    return text;
}

void HalfLivesGene::AdjustFormattedFields(std::vector<std::pair<std::string, std::string>>& fields) const
{
    for (auto& entry : GetHalfLifeEntries())
        fields.push_back(std::move(entry));
}

std::size_t HalfLivesGene::CountFormattedFieldsAdded() const
{
    // Uses the same test as GetHalfLifeEntries without building its strings; a change to one needs
    // the same change in the other.
    const auto listed =
        std::count_if(halfLives.begin(), halfLives.end(),
                      [](auto halfLife) { return IsListedHalfLife(UnlimitedByte(halfLife)); });
    // A table of defaults only is listed as one entry.
    return listed == 0 ? 1 : static_cast<std::size_t>(listed);
}

void HalfLivesGene::AdjustFieldDifferences(std::vector<FieldDifference>& rows, const Gene& other) const
{
    // The cast below is unchecked, so a gene of another class must be turned away first.
    if (other.GetClassName() != GetClassName())
        return;
    const auto& otherHalfLives = static_cast<const HalfLivesGene&>(other).halfLives;
    // Rows may already be present, so the placeholder at the end depends on whether this count has
    // grown, not on the list being empty.
    const std::size_t ownRows = rows.size();
    const GameVersion* version = GetGameVersion();
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        const float left = UnlimitedByte(halfLives[i]);
        const float right = UnlimitedByte(otherHalfLives[i]);
        // A row needs only one side below the default: 200 against 255 is listed as changed, and
        // 200 against 200 as unchanged.
        if (!(left < 255.0f) && !(right < 255.0f))
            continue;
        const std::string leftText = std::to_string(LimitedByte(left));
        const std::string rightText = std::to_string(LimitedByte(right));
        // Compares the bytes as text, so 0.5 and 0.501, both byte 128, do not count as a
        // difference.
        rows.push_back(FieldDifference{GetChemicalLabel(static_cast<int>(i), version), leftText, rightText,
                                       leftText != rightText});
    }
    if (rows.size() == ownRows)
        rows.push_back(FieldDifference{TableLabel, AllAtDefault, AllAtDefault});
}

std::string HalfLivesGene::GetChemicalLabel(int chemical, const GameVersion* version)
{
    return "Chemical " + std::to_string(chemical) + " (" + GetChemicalName(chemical, version) + ")";
}
