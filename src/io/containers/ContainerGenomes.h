#pragma once

#include <string>

#include "model/Bytes.h"

// Genomes held inside the games' container, export and egg files.

struct EggInformation
{
    std::string errorText;
};

struct ExportInformation
{
    std::string errorText;
    // Class schema number of the export's genome section.
    int classSchema = 0;
};

bool ReadCreatureGenome(std::string& errorText, const std::string& path, ByteVector& genome);
bool ReadEggMotherGenome(EggInformation& information, const std::string& path, ByteVector& genome);
bool ReadExportFileGenome(ExportInformation& information, const std::string& path, ByteVector& genome);

// Caption data beside a genome inside an ".agents" container: the name of the FILE block that
// holds the captions of a genome block ("x.gen" -> "x.gno"), empty when there is none; the data
// of a FILE block; and a FILE block replaced or added (written compressed when asked), the
// container rewritten through a temporary file.
std::string FindAgentsNotesChunk(std::string& errorText, const std::string& containerPath,
                                 const std::string& genomeBlockName);
bool ReadAgentsFileChunk(std::string& errorText, const std::string& containerPath,
                         const std::string& blockName, ByteVector& bytes);
bool StoreAgentsFileChunk(std::string& errorText, const std::string& containerPath,
                          const std::string& blockName, const ByteVector& bytes, bool compress);
