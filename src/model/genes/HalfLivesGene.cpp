#include "model/genes/HalfLivesGene.h"

#include <cmath>

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/FractionBytes.h"
#include "model/Genome.h"
#include "model/InternalBodyBytes.h"
#include "model/VersionNameData.h"

HalfLivesGene::HalfLivesGene()
{
    SetType(1);
    SetSubtype(3);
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

std::unique_ptr<Gene> HalfLivesGene::Clone() const
{
    auto copy = std::make_unique<HalfLivesGene>(*this);
    copy->SetGenome(nullptr);
    return copy;
}

bool HalfLivesGene::DeserializeFromGenome(GenomeReader& reader)
{
    const bool plainBytes = reader.GetVersionNumber(0) > 2;
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        const int value = plainBytes ? reader.ReadByte()
                                     : reader.ReadByteInRange(0, 255, "Half Life " + std::to_string(i));
        halfLives[i] = ByteToUnitFraction(static_cast<std::uint8_t>(value));
    }
    return true;
}

void HalfLivesGene::SerializeToGenome(GenomeWriter& writer) const
{
    for (float value : halfLives)
        writer.WriteByte(UnitFractionToByte(value));
}

std::vector<std::pair<std::string, std::string>> HalfLivesGene::GetHalfLifeEntries() const
{
    const GameVersion* version = GetGenome() ? GetGenome()->GetGameVersion() : nullptr;
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < ChemicalCount; ++i)
    {
        // The byte before it is held to 0..255: 255 and above is the default and not listed.
        const float byte = std::trunc(std::fmaf(halfLives[i], 255.0f, 0.5f));
        if (!(byte <= 254.0f))
            continue;
        entries.emplace_back(GetChemicalLabel(static_cast<int>(i), version),
                             byte < 0.0f ? "0" : std::to_string(static_cast<int>(byte)));
    }
    if (entries.empty())
        entries.emplace_back("Chemical Half-Lives", "All at default (255)");
    return entries;
}

std::string HalfLivesGene::GetChemicalLabel(int chemical, const GameVersion* version)
{
    return "Chemical " + std::to_string(chemical) + " (" +
           GetChemicalName(chemical, version) + ")";
}
