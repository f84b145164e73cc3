/*
 * Reads numbers, fractions and fixed-size blocks from a DNA image at a moving read position. Range
 * reads pass unsuitable values to FoldAndRecord, which folds them and files the error through
 * AddGeneticError. SetCurrentGene has to run before a gene's body is read, since the errors take
 * their labels and position from it.
 */
#include "model/GeneByteReader.h"

#include <algorithm>
#include <array>

#include "model/FractionBytes.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"

const ByteVector& GeneByteReader::NoData()
{
    static const ByteVector none;
    return none;
}

const GameVersion* GeneByteReader::GetGameVersion() const
{
    return targetGenome ? targetGenome->GetGameVersion() : nullptr;
}

int GeneByteReader::GetVersionNumber(int fallback) const
{
    const GameVersion* version = GetGameVersion();
    return version ? version->GetVersionNumber() : fallback;
}

// Starts the new gene as unchanged from its stored bytes; a later error or position change clears
// that mark.
void GeneByteReader::SetCurrentGene(Gene* gene, std::uint64_t genePosition)
{
    currentGenePosition = genePosition;
    readAsStored = true;
    if (gene)
    {
        currentType = gene->GetType();
        currentSubtype = gene->GetSubtype();
    }
}

// For example, 10 in the range 0 to 3 becomes 0 + 10 % 4 = 2. The mask applies to the value filed
// in the error, not to the one returned.
int GeneByteReader::FoldAndRecord(int value, int minimum, int maximum, int valueMask,
                                  std::string_view fieldName)
{
    if (value >= minimum && value <= maximum)
        return value;
    // In int: a 0..255 range would divide by zero in a byte.
    const int folded = minimum + value % (maximum - minimum + 1);
    GeneticError error;
    error.fieldName = std::string(fieldName);
    error.storedValue = value;
    error.readValue = folded & valueMask;
    error.minValue = minimum;
    error.maxValue = maximum;
    AddGeneticError(error);
    return folded;
}

void GeneByteReader::AddGeneticError(const GeneticError& error)
{
    readAsStored = false;
    ++geneticErrorCount;
    // The names are looked up only here: nearly every gene files no error.
    const GeneTypeInfo* info = FindGeneTypeInfo(currentType, currentSubtype);
    geneticErrors.Add(currentGenePosition, std::string(GetGeneCategoryName(currentType)),
                      std::string(info ? info->shortName : "Unknown"), error);
}

int GeneByteReader::ReadUInt16InRange(int minimum, int maximum, std::string_view fieldName)
{
    if (readPosition >= data.size())
        return FoldAndRecord(0, minimum, maximum, 0xFFFF, fieldName);
    // A last lone byte of 5 reads as 5 * 256 + 0 = 1280, because ReadByte gives 0 past the end.
    const int high = data[readPosition++];
    const int low = ReadByte();
    return FoldAndRecord(high * 256 + low, minimum, maximum, 0xFFFF, fieldName);
}

float GeneByteReader::ReadByteAsFraction(std::string_view fieldName)
{
    if (readPosition >= data.size())
        return ByteToSignedFraction(0);
    // The range 0 to 248 has 249 values, so a stored 250 folds to 250 % 249 = 1 before the
    // conversion.
    const int stored = data[readPosition++];
    // The label is only built for a value out of range.
    const int value =
        stored <= 248 ? stored : FoldAndRecord(stored, 0, 248, 0xFF, std::string(fieldName) + " (raw)");
    return ByteToSignedFraction(value);
}

std::string LobeIdFromStoredBytes(std::span<const std::uint8_t, 4> stored)
{
    if (std::ranges::all_of(stored, [](std::uint8_t b) { return b == 0; }))
        return {};
    return std::string(stored.begin(), stored.end());
}

std::string GeneByteReader::ReadLobeId()
{
    std::array<std::uint8_t, 4> stored{};
    for (std::uint8_t& b : stored)
        b = ReadByte();
    return LobeIdFromStoredBytes(stored);
}

ByteVector GeneByteReader::ReadSVRuleBytes()
{
    // Data that ends early leaves zeros in the rest of the rule, so its size is 48 in either case.
    ByteVector rule(48);
    for (std::uint8_t& b : rule)
        b = ReadByte();
    return rule;
}
