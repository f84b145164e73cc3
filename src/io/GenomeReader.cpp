/*
 * Supplies the primitive reads from which genes are decoded, all moving one shared read position
 * through the data. Reading past the end yields zeros instead of failing, so a truncated gene
 * still gets values for all its fields. Out-of-range values are folded into range and recorded
 * against the current gene, which has to be set before its fields are read.
 */
#include "io/GenomeReader.h"

#include "model/FractionBytes.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"

void GenomeReader::AssignData(ByteVector bytes)
{
    data = std::move(bytes);
    readPosition = 0;
    endPosition = data.size();
    errorText.clear();
    geneticErrors.Clear();
    currentGene = nullptr;
}

const GameVersion* GenomeReader::GetGameVersion() const
{
    return targetGenome ? targetGenome->GetGameVersion() : nullptr;
}

int GenomeReader::GetVersionNumber(int fallback) const
{
    const GameVersion* version = GetGameVersion();
    return version ? version->GetVersionNumber() : fallback;
}

void GenomeReader::SetCurrentGene(Gene* gene, std::uint64_t genePosition)
{
    currentGene = gene;
    currentGenePosition = genePosition;
    // A null gene changes the position but keeps the group and type name of the gene before.
    if (gene)
    {
        currentTypeGroup = std::string(GetGeneCategoryName(gene->GetType()));
        currentShortTypeName = gene->GetShortTypeName();
    }
}

std::uint8_t GenomeReader::ReadByte()
{
    if (readPosition >= data.size())
        return 0;
    return data[readPosition++];
}

int GenomeReader::FoldAndRecord(int value, int minimum, int maximum, int valueMask,
                                const std::string& fieldName)
{
    if (value >= minimum && value <= maximum)
        return value;
    // In int: a 0..255 range would divide by zero in a byte.
    const int folded = minimum + value % (maximum - minimum + 1);
    GeneticError error;
    error.fieldName = fieldName;
    error.storedValue = value;
    error.readValue = folded & valueMask;
    error.minValue = minimum;
    error.maxValue = maximum;
    AddGeneticError(error);
    return folded;
}

void GenomeReader::AddGeneticError(const GeneticError& error)
{
    ++geneticErrorCount;
    geneticErrors.Add(currentGenePosition, currentTypeGroup, currentShortTypeName, error);
}

int GenomeReader::ReadByteInRange(int minimum, int maximum, const std::string& fieldName)
{
    // Past the end the result is 0 whatever the minimum, and no genetic error is recorded.
    if (readPosition >= data.size())
        return 0;
    return FoldAndRecord(data[readPosition++], minimum, maximum, 0xFF, fieldName);
}

int GenomeReader::ReadUInt16InRange(int minimum, int maximum, const std::string& fieldName)
{
    if (readPosition >= data.size())
        return 0;
    const int high = data[readPosition++];
    // The high byte comes first. If the data ends after it, the low byte counts as 0: a final 0x12
    // reads as 0x1200.
    const int low = ReadByte();
    return FoldAndRecord(high * 256 + low, minimum, maximum, 0xFFFF, fieldName);
}

float GenomeReader::ReadByteAsFraction(const std::string& fieldName)
{
    return ByteToSignedFraction(ReadByteInRange(0, 248, fieldName + " (raw)"));
}

std::string GenomeReader::ReadFixedString4()
{
    std::string text(4, '\0');
    // Always yields four characters, with zero characters where the data has run out.
    for (char& c : text)
        c = static_cast<char>(ReadByte());
    return text;
}

ByteVector GenomeReader::ReadSVRuleBytes()
{
    ByteVector rule(48);
    for (std::uint8_t& b : rule)
        b = ReadByte();
    return rule;
}
