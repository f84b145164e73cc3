#pragma once

// Reading and writing single gene bodies the way the genome reader and writer drive them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "io/DnaFormat.h"
#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "support/Fixtures.h"

inline const GameVersion* C1()
{
    return GameVersionRegistry::Instance().GetC1();
}
inline const GameVersion* C2()
{
    return GameVersionRegistry::Instance().GetC2();
}
inline const GameVersion* C3()
{
    return GameVersionRegistry::Instance().GetC3();
}

struct GeneBodyRead
{
    GeneticErrorList errors;
    std::int32_t errorCount = 0;
    // Where the reader stood after the body.
    std::size_t endPosition = 0;
};

// Reads the gene's body from bytes for a genome of the version (none for null), from position.
inline GeneBodyRead ReadGeneBody(Gene& gene, const GameVersion* version, ByteVector bytes,
                                 std::size_t position = 0)
{
    Genome genome;
    genome.SetGameVersion(version);
    GenomeReader reader;
    reader.AssignData(std::move(bytes));
    reader.SetReadPosition(position);
    reader.SetTargetGenome(&genome);
    reader.SetCurrentGene(&gene, 0);
    EXPECT_TRUE(gene.DeserializeFromGenome(reader));
    return {reader.GetGeneticErrors(), reader.GetGeneticErrorCount(), reader.GetReadPosition()};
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
