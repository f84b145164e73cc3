#include "model/genes/InitialConcentrationGene.h"

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/FractionBytes.h"
#include "model/InternalBodyBytes.h"
#include "utils/NumberText.h"

ByteVector InitialConcentrationGene::GetBodyBytes() const
{
    ByteVector bytes{chemical};
    AppendFloat(bytes, amount);
    return bytes;
}

bool InitialConcentrationGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    if (!HasBytesLeft(bytes, position, BodySize))
        return false;
    chemical = TakeByte(bytes, position);
    amount = TakeFloat(bytes, position);
    return true;
}

std::string InitialConcentrationGene::GetSummary() const
{
    return "Initial concentration: C" + std::to_string(chemical) + " = " + FormatFloatDefault(amount);
}

bool InitialConcentrationGene::DeserializeFromGenome(GenomeReader& reader)
{
    chemical = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Chemical ID"));
    const int value =
        reader.GetVersionNumber(0) > 2 ? reader.ReadByte() : reader.ReadByteInRange(0, 255, "Concentration");
    amount = ByteToUnitFraction(static_cast<std::uint8_t>(value));
    return true;
}

void InitialConcentrationGene::SerializeToGenome(GenomeWriter& writer) const
{
    writer.WriteByte(chemical);
    writer.WriteByte(UnitFractionToByte(amount));
}
