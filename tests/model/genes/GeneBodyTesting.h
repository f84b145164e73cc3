#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "support/Fixtures.h"
#include "support/GeneBodies.h"

// Reading and writing gene bodies the way the DNA parser and writer do, for the gene class tests.

// The game version of a generation 1..3; 0 gives none.
inline const GameVersion* Dna(int versionNumber)
{
    return GameVersionRegistry::Instance().GetByNumber(versionNumber);
}

// (field name, stored value, read value) of one genetic error.
using ErrorRow = std::tuple<std::string, int, int>;

// Reads a DNA body into the gene as part of a genome of the given version; without a version
// the reader fills no genome. Returns the genetic errors in the order they were filed.
inline std::vector<ErrorRow> ReadBody(Gene& gene, const GameVersion* version, ByteVector bytes)
{
    Genome genome;
    genome.SetGameVersion(version);
    GenomeReader reader;
    reader.AssignData(std::move(bytes));
    if (version)
        reader.SetTargetGenome(&genome);
    reader.SetCurrentGene(&gene, 0);
    EXPECT_TRUE(gene.DeserializeFromGenome(reader));
    std::vector<ErrorRow> rows;
    for (const auto& [position, group] : reader.GetGeneticErrors().GetGroups())
        for (const GeneticError& error : group.errors)
            rows.emplace_back(error.fieldName, error.storedValue, error.readValue);
    return rows;
}

// The image of a gene restored from another's image equals that image, and a body one byte short
// is refused without changing the gene or moving the position.
inline void ExpectInternalImageRoundTrip(const Gene& original, Gene& fresh)
{
    const ByteVector image = original.ToInternalBytes();
    ASSERT_EQ(image.size(), Gene::InternalHeaderSize + static_cast<std::size_t>(original.GetBodySize()));
    ASSERT_TRUE(fresh.FromInternalBytes(image));
    EXPECT_EQ(fresh.ToInternalBytes(), image);

    const ByteVector before = fresh.ToInternalBytes();
    ByteVector shortBody = original.GetBodyBytes();
    shortBody.pop_back();
    std::size_t position = 0;
    EXPECT_FALSE(fresh.SetBodyBytes(shortBody, position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(fresh.ToInternalBytes(), before);
}

// A clone keeps the identity, the shared source bytes, the header and the body, and belongs to
// no genome.
inline void ExpectCloneKeepsEverything(Gene& gene)
{
    Genome genome;
    gene.SetGenome(&genome);
    gene.SetSourceBytes(std::make_shared<const GeneSourceBytes>());
    const std::unique_ptr<Gene> clone = gene.Clone();
    EXPECT_EQ(clone->GetClassName(), gene.GetClassName());
    EXPECT_EQ(clone->GetUniqueID(), gene.GetUniqueID());
    EXPECT_EQ(clone->GetSourceBytes(), gene.GetSourceBytes());
    EXPECT_EQ(clone->ToInternalBytes(), gene.ToInternalBytes());
    EXPECT_EQ(clone->GetGenome(), nullptr);
    gene.SetGenome(nullptr);
}

// Every gene of the given pair in the real genomes that reads without a genetic error writes
// back to its own body bytes (unless cleanReadsWriteTheirBytes is false, for a class that mends
// some values silently); every other is written as the games read it. The body runs to the next
// marker.
inline void ExpectFixtureBodiesRoundTrip(std::uint8_t type, std::uint8_t subtype,
                                         const std::function<std::unique_ptr<Gene>()>& makeGene,
                                         bool cleanReadsWriteTheirBytes = true)
{
    if (!FindFixture("genomes/c3-lilo.gen"))
        GTEST_SKIP() << "fixture genomes not found";
    std::map<int, int> foundPerVersion;
    ForEachFixtureGene(
        type, subtype,
        [&](const GameVersion* version, const ByteVector& file, std::size_t bodyStart, std::size_t next)
        {
            if (bodyStart > next)
                return;
            const ByteVector body(file.begin() + static_cast<std::ptrdiff_t>(bodyStart),
                                  file.begin() + static_cast<std::ptrdiff_t>(next));
            const std::unique_ptr<Gene> gene = makeGene();
            const bool clean = ReadBody(*gene, version, body).empty();
            const ByteVector written = WriteGeneBody(*gene, version);
            if (clean && cleanReadsWriteTheirBytes)
            {
                EXPECT_EQ(written, body) << version->GetShortName() << " at " << bodyStart;
            }
            else
            {
                // A stored value the games read differently is written as they read it.
                const std::unique_ptr<Gene> reread = makeGene();
                EXPECT_TRUE(ReadBody(*reread, version, written).empty())
                    << version->GetShortName() << " at " << bodyStart;
                EXPECT_EQ(reread->GetBodyBytes(), gene->GetBodyBytes())
                    << version->GetShortName() << " at " << bodyStart;
            }
            ++foundPerVersion[version->GetVersionNumber()];
        });
    const int first = makeGene()->GetMinimumGameVersion();
    for (int generation = first; generation <= 3; ++generation)
        EXPECT_GT(foundPerVersion[generation], 0) << "generation " << generation;
}
