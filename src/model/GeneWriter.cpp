/*
 * Turns genes into DNA bytes, appended to the buffer of the underlying byte writer. One writer can
 * take several genes before its bytes are taken out or Restart prepares it for another version.
 */
#include "model/GeneWriter.h"

#include <span>

#include "model/GameVersion.h"
#include "model/Gene.h"

ByteVector GeneWriter::TakeWrittenBytes()
{
    // Drops whatever the buffer holds past the write position.
    bytes.resize(writePosition);
    ByteVector taken = std::move(bytes);
    bytes.clear();
    writePosition = 0;
    return taken;
}

void GeneWriter::WriteGene(const Gene& gene)
{
    // The flag is needed because a null version equals the initial headerFactsVersion. The facts
    // outlive Restart and are asked again only when the version differs.
    if (headerFactsVersion != gameVersion || !headerFactsTaken)
    {
        headerFactsVersion = gameVersion;
        headerFactsTaken = true;
        writesMutabilityDegree = gameVersion && gameVersion->HasMutationWeighting();
        writesVariant = gameVersion && gameVersion->HasVariant();
    }
    std::uint8_t header[12] = {'g',
                               'e',
                               'n',
                               'e',
                               gene.GetType(),
                               gene.GetSubtype(),
                               gene.GetId(),
                               gene.GetGeneration(),
                               gene.GetSwitchOn(),
                               gene.GetFlags()};
    // The ten fixed bytes come first; a version with only the variant puts it at index 10, one
    // with both at 11.
    std::size_t size = 10;
    if (writesMutabilityDegree)
        header[size++] = gene.GetMutabilityDegree();
    if (writesVariant)
        header[size++] = gene.GetVariant();
    WriteBytes(std::span(header, size));
    gene.SerializeToGenome(*this);
}

void GeneWriter::Restart(const GameVersion* version)
{
    bytes.clear();
    writePosition = 0;
    gameVersion = version;
}

ByteVector SerializeGeneDNA(const Gene& gene, const GameVersion* version)
{
    GeneWriter writer(version);
    writer.WriteGene(gene);
    return writer.TakeWrittenBytes();
}
