#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/Bytes.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/Genome.h"

// Reads bytes from start on as the gene's DNA body into the genome's generation, the way the
// genome reader hands a body to a gene; the reader keeps the position and the genetic errors.
inline GenomeReader ReadGeneBody(Gene& gene, Genome& genome, ByteVector bytes, std::size_t start = 0)
{
    GenomeReader reader;
    reader.AssignData(std::move(bytes));
    reader.SetTargetGenome(&genome);
    reader.SetCurrentGene(&gene, 0);
    reader.SetReadPosition(start);
    gene.DeserializeFromGenome(reader);
    return reader;
}

inline ByteVector WriteGeneBody(const Gene& gene, const GameVersion* version)
{
    GenomeWriter writer(version);
    gene.SerializeToGenome(writer);
    return writer.GetWrittenBytes();
}

inline ByteVector Concat(std::initializer_list<ByteVector> parts)
{
    ByteVector all;
    for (const ByteVector& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline ByteVector TextBytes(std::string_view text)
{
    return ByteVector(text.begin(), text.end());
}

// Where one gene of a DNA image stands: its header bytes and its body, which runs to the next
// "gene" or "gend" marker.
struct DnaGeneSlice
{
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::size_t bodyStart = 0;
    std::size_t bodyEnd = 0;
};

// Cuts a DNA image into its genes without reading them.
inline std::vector<DnaGeneSlice> CutDnaGenes(const ByteVector& dna, const GameVersion& version)
{
    const auto markerAt = [&](std::size_t p)
    {
        if (p + 4 > dna.size())
            return false;
        const std::string_view four(reinterpret_cast<const char*>(dna.data() + p), 4);
        return four == "gene" || four == "gend";
    };
    std::vector<DnaGeneSlice> genes;
    const std::string_view first = "gene";
    std::size_t p = static_cast<std::size_t>(std::search(dna.begin(), dna.end(), first.begin(), first.end()) -
                                             dna.begin());
    while (p + 4 <= dna.size() &&
           std::string_view(reinterpret_cast<const char*>(dna.data() + p), 4) == "gene")
    {
        DnaGeneSlice slice;
        slice.type = dna[p + 4];
        slice.subtype = dna[p + 5];
        slice.bodyStart = p + static_cast<std::size_t>(version.GetGeneHeaderSize());
        std::size_t end = slice.bodyStart;
        while (end < dna.size() && !markerAt(end))
            ++end;
        slice.bodyEnd = end;
        genes.push_back(slice);
        p = end;
    }
    return genes;
}
