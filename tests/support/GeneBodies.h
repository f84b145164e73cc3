#pragma once

// Reading and writing single gene bodies the way the genome reader and writer drive them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "model/DnaFormat.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"

struct GeneBodyRead
{
    GeneticErrorList errors;
    std::int32_t errorCount = 0;
    // Where the reader stood after the body.
    std::size_t endPosition = 0;
};

// Reads the gene's body from bytes for a genome of the version (none for null), from position.
inline GeneBodyRead ReadGeneBodyInto(Gene& gene, Genome* genome, ByteVector bytes, std::size_t position = 0)
{
    GenomeReader reader;
    reader.AssignData(std::move(bytes));
    reader.SetReadPosition(position);
    reader.SetTargetGenome(genome);
    reader.SetCurrentGene(&gene, 0);
    EXPECT_TRUE(gene.DeserializeFromGenome(reader));
    return {reader.GetGeneticErrors(), reader.GetGeneticErrorCount(), reader.GetReadPosition()};
}

inline GeneBodyRead ReadGeneBody(Gene& gene, const GameVersion* version, ByteVector bytes,
                                 std::size_t position = 0)
{
    Genome genome;
    genome.SetGameVersion(version);
    return ReadGeneBodyInto(gene, &genome, std::move(bytes), position);
}

// Generation 1 to 3, or 0 for a reader that fills no genome at all (or, with withEmptyGenome, a
// genome that has no game version).
inline GeneBodyRead ReadGeneBodyOfGeneration(Gene& gene, int generation, ByteVector bytes,
                                             bool withEmptyGenome = false)
{
    if (generation == 0 && !withEmptyGenome)
        return ReadGeneBodyInto(gene, nullptr, std::move(bytes));
    return ReadGeneBody(gene, GameVersionRegistry::Instance().GetByNumber(generation), std::move(bytes));
}

// Reads bytes from start on as the gene's DNA body into the genome's generation; the returned
// reader keeps the position and the genetic errors.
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

// The records of the list in order, all groups together.
inline std::vector<GeneticError> ErrorRecords(const GeneticErrorList& list)
{
    std::vector<GeneticError> records;
    for (const auto& [position, group] : list.GetGroups())
        records.insert(records.end(), group.errors.begin(), group.errors.end());
    return records;
}

// A genome of the version holding the gene, so that the gene's version-dependent operations
// see that generation.
struct GenomeWithGene
{
    Genome genome;
    Gene* gene = nullptr;
};

inline std::unique_ptr<GenomeWithGene> PutInGenome(std::unique_ptr<Gene> gene, const GameVersion* version)
{
    auto holder = std::make_unique<GenomeWithGene>();
    holder->genome.SetGameVersion(version);
    holder->gene = gene.get();
    holder->genome.AddGene(std::move(gene));
    return holder;
}

// Calls visit with the DNA of every gene of the pair in the three fixture genomes: the version,
// the whole file and the position of the gene's first body byte and of the next marker.
inline void ForEachFixtureGene(
    std::uint8_t type, std::uint8_t subtype,
    const std::function<void(const GameVersion*, const ByteVector&, std::size_t, std::size_t)>& visit)
{
    const std::filesystem::path files[] = {"genomes/c1-mum1.gen", "genomes/c2-export.gen",
                                           "genomes/c3-lilo.gen"};
    for (const auto& file : files)
    {
        const auto found = FindFixture(file);
        if (!found)
            continue;
        const ByteVector bytes = ReadFixtureBytes(*found);
        const GameVersion* version = DnaFormat::DetectGameVersion(bytes);
        ASSERT_NE(version, nullptr) << file;
        const std::size_t headerSize = static_cast<std::size_t>(version->GetGeneHeaderSize());
        std::size_t marker = DnaFormat::FindNextMarker(bytes, 0);
        while (marker != DnaFormat::NoMarker && DnaFormat::IsGeneMarkerAt(bytes, marker))
        {
            const std::size_t next = DnaFormat::FindNextMarker(bytes, marker + DnaFormat::MarkerSize);
            ASSERT_NE(next, DnaFormat::NoMarker) << file;
            if (bytes[marker + 4] == type && bytes[marker + 5] == subtype)
                visit(version, bytes, marker + headerSize, next);
            marker = next;
        }
    }
}

// Every fixture gene of the class that reads without a genetic error writes back its own bytes;
// returns how many genes were compared.
template <typename GeneClass> int ExpectFixtureGenesWriteBack()
{
    int compared = 0;
    const GeneClass prototype;
    ForEachFixtureGene(
        prototype.GetType(), prototype.GetSubtype(),
        [&compared](const GameVersion* version, const ByteVector& bytes, std::size_t body, std::size_t next)
        {
            GeneClass gene;
            const GeneBodyRead read = ReadGeneBody(gene, version, bytes, body);
            EXPECT_EQ(read.endPosition, next) << version->GetShortName() << " at " << body;
            if (read.errors.GetTotalCount() != 0)
                return;
            const ByteVector stored(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(next));
            EXPECT_EQ(WriteGeneBody(gene, version), stored) << version->GetShortName() << " at " << body;
            ++compared;
        });
    return compared;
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

// Where one gene of a DNA image stands: its type pair and its body, which runs to the next marker.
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
    std::vector<DnaGeneSlice> genes;
    const auto headerSize = static_cast<std::size_t>(version.GetGeneHeaderSize());
    std::size_t marker = DnaFormat::FindNextMarker(dna, 0);
    while (marker != DnaFormat::NoMarker && DnaFormat::IsGeneMarkerAt(dna, marker))
    {
        DnaGeneSlice slice;
        slice.type = dna[marker + 4];
        slice.subtype = dna[marker + 5];
        slice.bodyStart = marker + headerSize;
        const std::size_t next = DnaFormat::FindNextMarker(dna, slice.bodyStart);
        slice.bodyEnd = next == DnaFormat::NoMarker ? dna.size() : next;
        genes.push_back(slice);
        marker = next;
    }
    return genes;
}
