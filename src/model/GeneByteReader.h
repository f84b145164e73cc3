#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "model/GeneticErrorList.h"
#include "model/GenomeSourceBlock.h"
#include "utils/Bytes.h"

class GameVersion;
class Gene;
class Genome;

// The four stored bytes of a brain lobe or tract gene's lobe ID, in DNA or an internal image: the
// ID is the bytes as they stand, zero bytes included, except that four zero bytes are no ID.
std::string LobeIdFromStoredBytes(std::span<const std::uint8_t, 4> stored);

// The bytes of a DNA image as they are read, with the genetic errors they hold. Gene classes read
// their bodies through it: every value outside the range the game accepts is folded into that
// range and filed as a genetic error under the gene being read. A read past the end of the data
// gives 0 and leaves the position; a range read folds that 0 like any other byte, so a range that
// lacks 0 gives its minimum and files the error. It makes no gene, so that the gene classes need
// nothing of the genome reader.
class GeneByteReader
{
public:
    const ByteVector& GetData() const { return source ? source->GetImage() : NoData(); }
    std::size_t GetReadPosition() const { return readPosition; }
    // A gene that moves the position is written anew after loading.
    void SetReadPosition(std::size_t position)
    {
        readPosition = position;
        readAsStored = false;
    }

    Genome* GetTargetGenome() const { return targetGenome; }
    void SetTargetGenome(Genome* genome) { targetGenome = genome; }
    // The target genome's game version; null without a genome or version.
    const GameVersion* GetGameVersion() const;
    // The target genome's version number, or fallback when there is none.
    int GetVersionNumber(int fallback) const;

    // Labels the genetic errors of the gene whose body is read next; null keeps the labels.
    void SetCurrentGene(Gene* gene, std::uint64_t genePosition);

    std::uint8_t ReadByte() { return readPosition < data.size() ? data[readPosition++] : 0; }
    // Up to count bytes from the read position, for a caller that may then take them as they
    // stand and move past them.
    std::span<const std::uint8_t> PeekBytes(std::size_t count) const
    {
        return readPosition < data.size()
                   ? data.subspan(readPosition, std::min(count, data.size() - readPosition))
                   : std::span<const std::uint8_t>();
    }
    void SkipPeekedBytes(std::size_t count) { readPosition += count; }
    // A value outside the range is never clamped: it becomes minimum + value mod (maximum -
    // minimum + 1), as the games read it, and the fold is filed as a genetic error. A range may
    // follow a field read just before (a DNA2 lobe's largest value starts at its smallest), so
    // callers give the range that holds at the moment of the read. Field names are only copied
    // when a value is out of range.
    int ReadByteInRange(int minimum, int maximum, std::string_view fieldName)
    {
        if (readPosition >= data.size())
            return FoldAndRecord(0, minimum, maximum, 0xFF, fieldName);
        const int value = data[readPosition++];
        if (value >= minimum && value <= maximum)
            return value;
        return FoldAndRecord(value, minimum, maximum, 0xFF, fieldName);
    }
    // The same with the field label made only when the byte is out of range: many labels are
    // built from a number, and nearly every byte is in range.
    template <typename MakeLabel>
    int ReadByteInRangeLabelledOnError(int minimum, int maximum, MakeLabel makeLabel)
    {
        // Past the end the byte is 0, folded like a stored one.
        const int value = readPosition < data.size() ? data[readPosition] : 0;
        if (value < minimum || value > maximum)
            return ReadByteInRange(minimum, maximum, makeLabel());
        if (readPosition < data.size())
            ++readPosition;
        return value;
    }
    // High byte first; with one byte left that is the high byte and the low byte is 0.
    int ReadUInt16InRange(int minimum, int maximum, std::string_view fieldName);
    // A byte 0..248 as byte / 124 - 1.
    float ReadByteAsFraction(std::string_view fieldName);
    // A lobe ID of brain lobe and tract genes, by LobeIdFromStoredBytes; past the end the bytes
    // are zero bytes.
    std::string ReadLobeId();
    // The 48 bytes of a DNA3 brain rule.
    ByteVector ReadSVRuleBytes();
    // Files an error a gene's own check found, under the gene being read, as the range reads do.
    void AddGeneticError(const GeneticError& error);
    // Says that the gene being read keeps a value that its writer does not give back as the
    // stored byte, although nothing was out of range: the gene is written anew after loading.
    // A gene that files no error, keeps every value as stored and reads within its own bytes
    // is written back as its stored bytes without writing it.
    void NoteValueNotKeptAsStored() { readAsStored = false; }

    std::int32_t GetGeneticErrorCount() const { return geneticErrorCount; }
    const GeneticErrorList& GetGeneticErrors() const { return geneticErrors; }

protected:
    static const ByteVector& NoData();
    int FoldAndRecord(int value, int minimum, int maximum, int valueMask, std::string_view fieldName);

    // Holds the bytes being read, and the records of the genes read from them.
    std::shared_ptr<GenomeSourceBlock> source;
    std::span<const std::uint8_t> data;
    std::size_t readPosition = 0;
    std::int32_t geneticErrorCount = 0;
    GeneticErrorList geneticErrors;
    std::uint64_t currentGenePosition = 0;
    // Nothing read for the current gene so far stops it from being written back as stored.
    bool readAsStored = true;
    std::uint8_t currentType = 0;
    std::uint8_t currentSubtype = 0;
    Genome* targetGenome = nullptr;
};
