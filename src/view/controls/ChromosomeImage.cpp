/*
 * Writes the genome to bytes and reads them back, so the gene offsets come from the reader's own
 * parse of the image. If that read fails, the bytes are still returned but without gene starts.
 */
#include "view/controls/ChromosomeImage.h"

#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"

ChromosomeImage SerializeChromosome(const Genome& genome)
{
    ChromosomeImage image;
    image.bytes = SerializeGenomeDNA(genome);
    if (image.bytes.empty())
        return image;
    Genome readBack;
    readBack.SetGameVersion(genome.GetGameVersion());
    GenomeReader reader;
    if (!reader.LoadFromBytes(image.bytes, readBack))
        return image;
    const ByteVector& held = reader.GetData();
    const std::uint8_t* begin = held.data();
    const std::uint8_t* end = begin + held.size();
    for (std::size_t position = 0; position < readBack.GetGeneCount(); ++position)
    {
        // The offset is a pointer difference, so it only has meaning for stored bytes that lie
        // inside the reader's buffer. Other genes are skipped.
        const Gene* gene = readBack.GetGene(position);
        const auto& source = gene ? gene->GetSourceBytes() : nullptr;
        if (!source || source->GetStoredBytes().data() < begin || source->GetStoredBytes().data() >= end)
            continue;
        image.geneStarts.push_back(static_cast<std::size_t>(source->GetStoredBytes().data() - begin));
    }
    return image;
}
