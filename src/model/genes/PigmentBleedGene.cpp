#include "model/genes/PigmentBleedGene.h"

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"

namespace
{

std::string ValueText(std::uint8_t value)
{
    return std::to_string(value) + (value == 128 ? " (neutral)" : "");
}

} // namespace

bool PigmentBleedGene::DeserializeFromGenome(GenomeReader& reader)
{
    rotation = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Colour Rotation"));
    swap = static_cast<std::uint8_t>(reader.ReadByteInRange(0, 255, "Colour Swap"));
    return true;
}

void PigmentBleedGene::SerializeToGenome(GenomeWriter& writer) const
{
    writer.WriteByte(rotation);
    writer.WriteByte(swap);
}

bool PigmentBleedGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    if (position > bytes.size() || bytes.size() - position < 2)
        return false;
    rotation = bytes[position];
    swap = bytes[position + 1];
    position += 2;
    return true;
}

std::string PigmentBleedGene::GetSummary() const
{
    return "Pigment Bleed Gene - Rotation: " + ValueText(rotation) + ", Swap: " + ValueText(swap);
}
