/*
 * Hashes the bytes a genome serializes to, so genomes can be compared by content. The file variant
 * picks a reader by the path's ending, loads into a local genome and hands that to the in-memory
 * variant, so equal DNA gives equal digests either way. Failed reads and exceptions derived from
 * std::exception end as an empty string.
 */
#include "analysis/GenomeDigest.h"

#include <exception>

#include "io/GenomeFile.h"
#include "io/containers/EggFile.h"
#include "io/containers/PrayGenomes.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "utils/AsciiText.h"
#include "utils/Sha256.h"

std::string ComputeGenomeDigest(const Genome* genome)
{
    if (!genome || genome->GetGeneCount() == 0)
        return "";
    try
    {
        const ByteVector bytes = SerializeGenomeDNA(*genome);
        return bytes.empty() ? std::string() : Sha256Hex(bytes.data(), bytes.size());
    }
    catch (const std::exception&)
    {
        return "";
    }
}

std::string ComputeGenomeFileDigest(const std::string& path, const std::string& genomeName)
{
    Genome genome;
    GenomeReader reader;
    try
    {
        ByteVector bytes;
        std::string error;
        if (EndsWithIgnoringCase(path, ".agents"))
        {
            // The chain runs left to right: an empty name returns before the file is read, and
            // LoadFromBytes runs only after ReadAgentsFileChunk succeeded.
            if (genomeName.empty() || !ReadAgentsFileChunk(error, path, genomeName, bytes) ||
                !reader.LoadFromBytes(std::move(bytes), genome))
                return "";
        }
        else if (EndsWithIgnoringCase(path, ".egg"))
        {
            EggFileInfo info;
            // Case-sensitive, anywhere in the name: "My Father" picks the father, "my father" the
            // mother.
            const bool father = genomeName.find("Father") != std::string::npos;
            if (!(father ? ReadEggFatherGenome(info, path, bytes) : ReadEggMotherGenome(info, path, bytes)) ||
                !reader.LoadFromBytes(std::move(bytes), genome))
                return "";
        }
        else if (!LoadGenomeFile(reader, path, genome))
        {
            return "";
        }
    }
    catch (const std::exception&)
    {
        return "";
    }
    return ComputeGenomeDigest(&genome);
}
