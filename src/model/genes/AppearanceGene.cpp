/*
 * Holds the region, variety and genus of an appearance gene and moves them between two byte forms.
 * The internal image is always three bytes and takes values as they are, while the DNA body
 * follows the generation's bounds, with out-of-range values reduced on writing.
 */
#include "model/genes/AppearanceGene.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"

namespace
{

constexpr std::size_t BodyBytes = 3;

constexpr std::array<std::string_view, 6> RegionNames{"Head", "Body", "Legs", "Arms", "Tail", "Hair"};

// Value bounds of one DNA generation; DNA1 has no genus byte.
struct AppearanceBounds
{
    int maxRegion;
    int maxVariety;
    bool hasGenus;
};

constexpr int MaxGenus = 4;

// Any version other than 1 and 2 gets the widest bounds.
AppearanceBounds BoundsFor(int versionNumber)
{
    if (versionNumber == 1)
        return {4, 9, false};
    if (versionNumber == 2)
        return {4, 25, true};
    return {5, 254, true};
}

} // namespace

ByteVector AppearanceGene::GetBodyBytes() const
{
    return {region, variety, genus};
}

bool AppearanceGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    // The position is compared first so that the subtraction cannot wrap below zero. On failure
    // neither the fields nor the position have changed.
    if (position > bytes.size() || bytes.size() - position < BodyBytes)
        return false;
    region = bytes[position];
    variety = bytes[position + 1];
    genus = bytes[position + 2];
    position += BodyBytes;
    return true;
}

std::string AppearanceGene::GetSummary() const
{
    const std::string_view name = region < RegionNames.size() ? RegionNames[region] : "Unknown";
    return "Appearance Gene - Region: " + std::string(name) + " (" + std::to_string(region) +
           "), Variety: " + std::to_string(variety) + ", Genus: " + std::to_string(genus);
}

bool AppearanceGene::IsValid() const
{
    // Tests against the widest bounds, not the gene's own generation: region 5 is valid here
    // although DNA1 and DNA2 stop at 4.
    return region <= 5 && variety != 255 && genus <= MaxGenus;
}

// The internal image keeps the genus byte that a DNA1 body lacks.
std::int32_t AppearanceGene::GetBodySize() const
{
    return static_cast<std::int32_t>(BodyBytes);
}

bool AppearanceGene::DeserializeFromGenome(GeneByteReader& reader)
{
    const AppearanceBounds bounds = BoundsFor(reader.GetVersionNumber(3));
    region = static_cast<std::uint8_t>(reader.ReadByteInRange(0, bounds.maxRegion, "Body Region"));
    variety = static_cast<std::uint8_t>(reader.ReadByteInRange(0, bounds.maxVariety, "Visual Variety"));
    // DNA1 has no such byte, so nothing is read and the genus becomes 0; reading one would take a
    // byte of whatever follows.
    genus = bounds.hasGenus ? static_cast<std::uint8_t>(reader.ReadByteInRange(0, MaxGenus, "Creature Genus"))
                            : 0;
    return true;
}

// Only the written bytes are limited, the gene keeps its values. Region 5 with variety 30 goes out
// as 4 and 25 in DNA2, and as 4 and 9 in DNA1, where the genus is left out.
void AppearanceGene::SerializeToGenome(GeneByteWriter& writer) const
{
    const AppearanceBounds bounds = BoundsFor(writer.GetVersionNumber(3));
    writer.WriteByte(static_cast<std::uint8_t>(std::min<int>(region, bounds.maxRegion)));
    writer.WriteByte(static_cast<std::uint8_t>(std::min<int>(variety, bounds.maxVariety)));
    if (bounds.hasGenus)
        writer.WriteByte(static_cast<std::uint8_t>(std::min<int>(genus, MaxGenus)));
}
