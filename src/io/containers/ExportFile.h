#pragma once

#include <cstdint>
#include <string>

#include "io/containers/ContainerFileReader.h"
#include "utils/Bytes.h"

// Creatures 1 and 2 export a creature (".exp", ".exp2") as a serialised object archive; its genome
// is the data of the first "CGenome" object. The section, at position P of the file, holds the
// class tag 0xFF 0xFF, the schema number (16-bit), the class name's length (16-bit, 7) and
// "CGenome", the genome length L (32-bit), the moniker (4 bytes), a 32-bit value and a byte,
// then the L genome bytes, which begin with "gene". Integers are little-endian. Every other byte
// of the archive belongs to other objects and is carried along unread.

struct ExportFileInfo
{
    std::string errorText;
    // The section's 16-bit schema; 2 marks a Creatures 2 genome.
    std::int32_t schemaNumber = 0;
    std::string moniker;
    // Carried unchanged between the moniker and the genome.
    std::uint32_t valueAfterMoniker = 0;
    std::int32_t byteBeforeGenome = 0;
};

// The section's genome bytes as stored.
bool ReadExportFileGenome(ExportFileInfo& info, const ContainerSource& source, ByteVector& genome);
// Puts a new genome (with or without a "dna2"/"dna3" marker, which is dropped) into the section
// and rewrites the file through a temporary file; every byte outside the genome and its length
// field stays as it was.
bool ReplaceExportFileGenome(std::string& errorText, const std::string& path, const ByteVector& genome);
