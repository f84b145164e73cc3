#include "model/genes/ReceptorGene.h"

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/FractionBytes.h"
#include "model/InternalBodyBytes.h"

ByteVector ReceptorGene::GetBodyBytes() const
{
    ByteVector bytes{organ, tissue, locus, chemical};
    AppendFloat(bytes, threshold);
    AppendFloat(bytes, nominal);
    AppendFloat(bytes, gain);
    bytes.push_back(receptorFlags);
    return bytes;
}

bool ReceptorGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    organ = TakeByte(bytes, position);
    tissue = TakeByte(bytes, position);
    locus = TakeByte(bytes, position);
    chemical = TakeByte(bytes, position);
    threshold = TakeFloat(bytes, position);
    nominal = TakeFloat(bytes, position);
    gain = TakeFloat(bytes, position);
    receptorFlags = TakeByte(bytes, position);
    return true;
}

std::string ReceptorGene::GetSummary() const
{
    return "Receptor gene - detects specific chemicals";
}

bool ReceptorGene::DeserializeFromGenome(GenomeReader& reader)
{
    const int version = reader.GetVersionNumber(3);
    const int organMaximum = version == 1 ? 1 : version == 2 ? 2 : 3;
    // The later engines take the fractions as plain bytes; either way no byte is out of range.
    const auto readFraction = [&reader, version](const char* label)
    {
        const int value = version > 2 ? reader.ReadByte() : reader.ReadByteInRange(0, 255, label);
        return ByteToUnitFraction(static_cast<std::uint8_t>(value));
    };
    organ = static_cast<std::uint8_t>(reader.ReadByteInRange(0, organMaximum, "Organ Type"));
    tissue = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Tissue ID"));
    locus = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Locus ID"));
    chemical = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Chemical ID"));
    threshold = readFraction("Threshold");
    nominal = readFraction("Nominal");
    gain = readFraction("Gain");
    receptorFlags = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Flags"));
    return true;
}

void ReceptorGene::SerializeToGenome(GenomeWriter& writer) const
{
    for (std::uint8_t value : {organ, tissue, locus, chemical, UnitFractionToByte(threshold),
                               UnitFractionToByte(nominal), UnitFractionToByte(gain), receptorFlags})
        writer.WriteByte(value);
}
