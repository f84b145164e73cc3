#include "model/genes/EmitterGene.h"

#include <algorithm>

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/FractionBytes.h"
#include "model/InternalBodyBytes.h"
#include "utils/NumberText.h"

ByteVector EmitterGene::GetBodyBytes() const
{
    ByteVector bytes{organ, tissue, locus, chemical};
    AppendFloat(bytes, threshold);
    bytes.push_back(rate);
    AppendFloat(bytes, gain);
    bytes.push_back(emitterFlags);
    return bytes;
}

bool EmitterGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    organ = TakeByte(bytes, position);
    tissue = TakeByte(bytes, position);
    locus = TakeByte(bytes, position);
    chemical = TakeByte(bytes, position);
    threshold = TakeFloat(bytes, position);
    rate = TakeByte(bytes, position);
    gain = TakeFloat(bytes, position);
    emitterFlags = TakeByte(bytes, position);
    return true;
}

std::string EmitterGene::GetSummary() const
{
    return "Emitter Gene - Organ: " + std::to_string(organ) + ", Tissue: " + std::to_string(tissue) +
           ", Locus: " + std::to_string(locus) + ", Chem: " + std::to_string(chemical) +
           ", Threshold: " + FormatFixed(threshold, 6) + ", RateCodon: " + std::to_string(rate) +
           ", Gain: " + FormatFixed(gain, 6) + ", Flags: " + std::to_string(emitterFlags);
}

bool EmitterGene::IsValid() const
{
    return organ < 3 && rate != 0;
}

bool EmitterGene::DeserializeFromGenome(GenomeReader& reader)
{
    const int version = reader.GetVersionNumber(0);
    // The later engines take the fractions as plain bytes; either way no byte is out of range.
    const auto readFraction = [&reader, version](const char* label)
    {
        const int value = version > 2 ? reader.ReadByte() : reader.ReadByteInRange(0, 255, label);
        return ByteToUnitFraction(static_cast<std::uint8_t>(value));
    };
    organ = static_cast<std::uint8_t>(reader.ReadByteInRange(0, version == 1 ? 1 : 2, "Organ Type"));
    tissue = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Tissue"));
    locus = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Locus"));
    chemical = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Chemical ID"));
    threshold = readFraction("Threshold");
    rate = static_cast<std::uint8_t>(reader.ReadByteInRange(1, 255, "Rate Codon"));
    gain = readFraction("Gain");
    emitterFlags = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Flags"));
    return true;
}

void EmitterGene::SerializeToGenome(GenomeWriter& writer) const
{
    for (std::uint8_t value :
         {std::min<std::uint8_t>(organ, 2), tissue, locus, chemical, UnitFractionToByte(threshold),
          std::max<std::uint8_t>(rate, 1), UnitFractionToByte(gain), emitterFlags})
        writer.WriteByte(value);
}
