/*
 * Turns a gene and its place in a genome into text blocks, and finds the organ that owns a
 * position. The organ lookups rest on one backward walk, FindOwningOrgan: the clock rate, the
 * organ description and the Organ line of the long header start from its result. The two header
 * formatters take their generation rules from the gene's own version, while the organ rules come
 * from the genome's version.
 */
#include "model/GeneDetailsText.h"

#include <algorithm>
#include <cstddef>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/GeneTypes.h"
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
    // A genome without a version counts as a later generation here, so its carried organs are
    // passed over, although VersionNumberOf reports 0 for it.
    const GameVersion* version = genome.GetGameVersion();
    return version && version->GetVersionNumber() < 3;
}

std::string ThreeDigits(std::uint8_t id)
{
    // An id has at most three digits, so 7 becomes "007" and 255 gets no padding.
    std::string text = std::to_string(id);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

} // namespace

const Gene* FindOwningOrgan(const Genome& genome, std::int32_t position)
{
    // The empty test also keeps GetGeneCount() - 1 below from wrapping around.
    if (position < 0 || genome.GetGeneCount() == 0)
        return nullptr;
    const bool carriedOwn = CarriedOrgansOwn(genome);
    // A position past the end starts at the last gene. The index is unsigned, so the loop has no
    // condition and leaves through the p == 0 test before --p could wrap.
    for (std::size_t p = std::min<std::size_t>(static_cast<std::size_t>(position), genome.GetGeneCount() - 1);
         ; --p)
    {
        const Gene* gene = genome.GetGene(p);
        // With an organ at 2 and a carried organ at 5, position 7 yields gene 2 in a version 3
        // genome and gene 5 in a version 1 genome.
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
    // Reached only in genomes of versions below 3, since FindOwningOrgan passes over carried
    // organs elsewhere.
    if (owner->GetFlags() & CarriedFlag)
        return -1.0;
    const auto* organ = dynamic_cast<const OrganGene*>(owner);
    if (!organ)
        return fallback;
    // The rate as the DNA byte the engine reads.
    const float scaled = organ->GetClockRate() * 255.0f + 0.5f;
    // The 0.5 added before the cast rounds to the nearest byte: a rate of 0.25 gives 64.25, then
    // 64, and returns 64 / 255, about 0.251.
    const int byte = std::clamp(static_cast<int>(scaled), 0, 255);
    return byte / 255.0;
}

std::string DescribeOwningOrgan(const Genome* genome, std::int32_t position, bool withId, bool withCaption)
{
    const Gene* owner = genome ? FindOwningOrgan(*genome, position) : nullptr;
    if (!owner)
        return "[no organ]";
    const std::string number = ThreeDigits(owner->GetId());
    // An owner exists only when genome is not null, so the pointer can be followed here.
    const std::string caption =
        withCaption ? genome->GetGeneCaption(owner->GetType(), owner->GetSubtype(), owner->GetId()) : "";
    if (caption.empty())
        return withId ? number + " Organ" : "Organ";
    if (!withId)
        return caption;
    // A caption that already starts with the padded id, such as "007 Heart", is not numbered
    // twice.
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
        text.append("#").append(std::to_string(context.position)).append(": ");
    text += className;
    if (!context.displayName.empty())
        text += " - " + context.displayName;
    text += " [ID: " + std::to_string(gene->GetId()) + "]\n\n";
    text += "----- Gene Header -----\n";
    text += "  Switch On: " + GetLifeStageName(facts.number, gene->GetSwitchOn()) + "\n";
    text += FlagsLine(flags);
    text += "  Sex: ";
    // Male wins when both sex bits are set.
    text += (flags & GeneFlags::MaleOnly) ? "Male" : (flags & GeneFlags::FemaleOnly) ? "Female" : "Both";
    text += "\n";
    // The row depends on the version's carry support, but a version 1 gene reads "No" even with
    // the bit set.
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
    // The class names are matched as exact text, so another spelling loses the Organ line. Without
    // a genome in the context the line reads "(none)".
    if (facts.number >= 2 &&
        (className == "ReceptorGene" || className == "EmitterGene" || className == "ReactionGene"))
    {
        const bool owned = context.genome && FindOwningOrgan(*context.genome, context.position);
        text += std::string("  Organ: ") + (owned ? "Organ" : "(none)") + "\n";
    }
    return text;
}

std::string FormatGeneShortHeaderText(const Gene& gene)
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
