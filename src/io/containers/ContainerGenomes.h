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
