#pragma once

#include "model/GeneByteWriter.h"
#include "utils/Bytes.h"

class GameVersion;
class Gene;

// Writes whole genes: the "gene" marker, the header bytes the writer's version has, then the body
// the gene class writes through the byte writer this is.
class GeneWriter : public GeneByteWriter
{
public:
    explicit GeneWriter(const GameVersion* version = nullptr) : GeneByteWriter(version) {}

    // "gene", the header bytes the writer's version has, then the body.
    void WriteGene(const Gene& gene);
    // Empties the writer for another version, keeping its memory for the next bytes.
    void Restart(const GameVersion* version);
    // The bytes before the write position, moved out; the writer is empty afterwards.
    ByteVector TakeWrittenBytes();

private:
    // What the version's gene headers hold, asked once per version.
    const GameVersion* headerFactsVersion = nullptr;
    bool headerFactsTaken = false;
    bool writesMutabilityDegree = false;
    bool writesVariant = false;
};

// One gene's DNA for a version: "gene", the header bytes the version has, then the body.
ByteVector SerializeGeneDNA(const Gene& gene, const GameVersion* version);
