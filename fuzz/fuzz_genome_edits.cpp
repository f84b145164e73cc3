// Genome files edited and saved: the bytes up to the last end marker are the genome, the bytes
// after it a list of structural edits (delete, move, duplicate, swap). An untouched genome saves
// to the bytes it was read from; an edited one reads back gene for gene with the values it had.
// A genome without genes reads but is never written: the writer refuses it and gives no bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

std::size_t GenomeLength(std::string_view input)
{
    const std::size_t marker = input.rfind("gend");
    return marker == std::string_view::npos ? input.size() : marker + 4;
}

void RequireRefusalOfNoGenes(const ByteVector& saved, const std::string& error)
{
    if (!saved.empty() || error != "Cannot serialize a genome with no genes")
        std::abort();
}

// Applies one edit of three bytes: what it does, the gene, and where a moved gene goes.
void ApplyEdit(Genome& genome, const std::uint8_t* edit)
{
    const std::size_t count = genome.GetGeneCount();
    if (count == 0)
        return;
    const std::size_t at = edit[1] % count;
    switch (edit[0] % 4)
    {
    case 0:
        genome.RemoveGene(at);
        break;
    case 1:
        if (!genome.MoveGenes({at}, edit[2] % (count + 1)))
            std::abort();
        break;
    case 2:
        try
        {
            genome.InsertGene(genome.GetGene(at)->Clone(), at + 1);
        }
        catch (const std::runtime_error&)
        {
            // A gene the generation refuses stays out.
        }
        break;
    default:
        if (at + 1 < count)
            genome.SwapGenes(at, at + 1);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GeneFieldRegistry::Instance().Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t length = GenomeLength(std::string_view(reinterpret_cast<const char*>(data), size));
    const ByteVector file(data, data + length);
    Genome genome;
    GenomeReader reader;
    if (!reader.LoadFromBytes(file, genome))
        return 0;
    std::string error;
    const ByteVector untouched = SerializeGenomeDNA(genome, &error);
    if (genome.GetGeneCount() == 0)
    {
        RequireRefusalOfNoGenes(untouched, error);
        return 0;
    }
    if (untouched != file)
        std::abort();

    // At most eight edits, so that an input stays a genome with a few changes.
    for (std::size_t e = length; e + 3 <= size && e < length + 3 * 8; e += 3)
        ApplyEdit(genome, data + e);

    const ByteVector saved = SerializeGenomeDNA(genome, &error);
    if (genome.GetGeneCount() == 0)
    {
        RequireRefusalOfNoGenes(saved, error);
        return 0;
    }
    if (!error.empty())
        return 0;
    Genome reloaded;
    GenomeReader again;
    if (!again.LoadFromBytes(saved, reloaded) || reloaded.GetGeneCount() != genome.GetGeneCount())
        std::abort();
    for (std::size_t p = 0; p < genome.GetGeneCount(); ++p)
        if (!Equals(*reloaded.GetGene(p), *genome.GetGene(p)))
            std::abort();
    return 0;
}
