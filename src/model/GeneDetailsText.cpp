#include "model/GeneDetailsText.h"

#include <algorithm>
#include <cstddef>

#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/genes/OrganGene.h"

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

// The nearest organ gene at or before the position that owns it, or null.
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

std::string ThreeDigits(std::uint8_t id)
{
    std::string text = std::to_string(id);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

} // namespace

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
