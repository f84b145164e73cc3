#include "io/GenomeWriter.h"

#include "model/GameVersion.h"
#include "model/Gene.h"

int GenomeWriter::GetVersionNumber(int fallback) const
{
    return gameVersion ? gameVersion->GetVersionNumber() : fallback;
}

void GenomeWriter::WriteByte(std::uint8_t value)
{
    if (writePosition >= bytes.size())
        bytes.resize(writePosition + 1, 0);
    bytes[writePosition++] = value;
}

void GenomeWriter::WriteUInt16(std::uint16_t value)
{
    WriteByte(static_cast<std::uint8_t>(value >> 8));
    WriteByte(static_cast<std::uint8_t>(value & 0xFF));
}

void GenomeWriter::WriteBool(int value)
{
    WriteByte((value & 0xFF) != 0 ? 1 : 0);
}

void GenomeWriter::WriteFixedString4(const std::string& text)
{
    for (std::size_t i = 0; i < 4; ++i)
        WriteByte(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void GenomeWriter::WriteSVRuleBytes(const ByteVector& rule)
{
    for (std::size_t i = 0; i < 48; ++i)
        WriteByte(i < rule.size() ? rule[i] : 0);
}

ByteVector GenomeWriter::GetWrittenBytes() const
{
    return ByteVector(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(writePosition));
}

ByteVector SerializeGeneDNA(const Gene& gene, const GameVersion* version)
{
    GenomeWriter writer(version);
    for (char c : {'g', 'e', 'n', 'e'})
        writer.WriteByte(static_cast<std::uint8_t>(c));
    for (std::uint8_t b : {gene.GetType(), gene.GetSubtype(), gene.GetId(), gene.GetGeneration(),
                           gene.GetSwitchOn(), gene.GetFlags()})
        writer.WriteByte(b);
    if (version && version->HasMutationWeighting())
        writer.WriteByte(gene.GetMutabilityDegree());
    if (version && version->HasVariant())
        writer.WriteByte(gene.GetVariant());
    gene.SerializeToGenome(writer);
    return writer.GetWrittenBytes();
}
