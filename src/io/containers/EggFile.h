#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "io/containers/ContainerFileReader.h"
#include "io/containers/LittleEndian.h"
#include "utils/Bytes.h"

// A Hatchery egg (".egg") of Creatures 1 and 2: "eggf", the sex byte, the hatchery image byte,
// eight zero bytes, the mother's and the father's monikers (4 bytes each; the father's four zero
// bytes when there is no father genome), the description (32-bit length, then its bytes), the
// mother genome (32-bit length, then its bytes) and, with a father, the father genome likewise.
// Lengths are little-endian. Bytes after the last genome are carried along by the replacers.

struct EggFileInfo
{
    std::string errorText;
    std::int32_t sex = 0;
    std::int32_t hatcheryImage = 0;
    std::string motherMoniker;
    // Zero bytes included.
    std::string fatherMoniker;
    std::string description;
    bool hasFather = false;
    // Offsets of the genomes' first bytes in the file; the father's are 0 without a father.
    std::uint64_t motherGenomeOffset = 0;
    std::uint64_t motherGenomeLength = 0;
    std::uint64_t fatherGenomeOffset = 0;
    std::uint64_t fatherGenomeLength = 0;
};

struct EggFileContents
{
    std::uint8_t sex = 0;
    std::uint8_t hatcheryImage = 0;
    std::string motherMoniker;
    std::string fatherMoniker;
    std::string description;
    ByteVector motherGenome;
    // Empty: the egg has no father genome.
    ByteVector fatherGenome;
};

bool ParseEggHeader(EggFileInfo& info, const ByteVector& file);
// The labels "Mother (<moniker>)" and, with a father genome, "Father (<moniker>)".
bool ReadEggFileInfo(EggFileInfo& info, const ContainerSource& source, std::vector<std::string>& labels);
bool ReadEggMotherGenome(EggFileInfo& info, const ContainerSource& source, ByteVector& genome);
bool ReadEggFatherGenome(EggFileInfo& info, const ContainerSource& source, ByteVector& genome);
// A label holding "Father" anywhere picks the father genome, any other the mother's.
bool ReadEggParentGenome(EggFileInfo& info, const ContainerSource& source, const std::string& label,
                         ByteVector& genome);

bool ReplaceEggMotherGenome(std::string& errorText, const std::string& path, const ByteVector& genome);
bool ReplaceEggFatherGenome(std::string& errorText, const std::string& path, const ByteVector& genome);
bool ReplaceEggParentGenome(std::string& errorText, const std::string& path, const std::string& label,
                            const ByteVector& genome);
bool WriteEggFile(std::string& errorText, const std::string& path, const EggFileContents& contents);

// A moniker of a letter and three letters or digits derived from the data; the next candidate
// while the predicate says one is taken, empty when all 1,213,056 are.
std::string GenerateEggMoniker(const ByteVector& data,
                               const std::function<bool(const std::string&)>& isTaken);

// The old file with the genome at offset (its length field just before it) replaced.
void SpliceEggGenome(ByteVector& output, const ByteVector& file, std::uint64_t offset, std::uint64_t length,
                     const ByteVector& genome);
bool ReadWholeFile(const std::string& path, ByteVector& bytes, std::string& errorText);
// Writes through a temporary file that then replaces the target.
bool WriteWholeFile(const std::string& path, const ByteVector& bytes, std::string& errorText);
