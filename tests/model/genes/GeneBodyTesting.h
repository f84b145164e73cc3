#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "io/GenomeReader.h"
#include "io/GenomeWriter.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "support/Fixtures.h"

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

inline ByteVector WriteBody(const Gene& gene, const GameVersion* version)
{
    GenomeWriter writer(version);
    gene.SerializeToGenome(writer);
    return writer.GetWrittenBytes();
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
// back to its own body bytes; one with errors is written as the games read it. Genes are found
// by their markers; the body runs to the next marker.
inline void ExpectFixtureBodiesRoundTrip(std::uint8_t type, std::uint8_t subtype,
                                         const std::function<std::unique_ptr<Gene>()>& makeGene)
{
    const struct
    {
        const char* path;
        int versionNumber;
    } fixtures[] = {{"genomes/c1-mum1.gen", 1}, {"genomes/c2-export.gen", 2}, {"genomes/c3-lilo.gen", 3}};
    int checked = 0;
    for (const auto& fixture : fixtures)
    {
        const auto path = FindFixture(fixture.path);
        if (!path)
            GTEST_SKIP() << "fixture " << fixture.path << " not found";
        const GameVersion* version = Dna(fixture.versionNumber);
        if (makeGene()->GetMinimumGameVersion() > fixture.versionNumber)
            continue;
        const ByteVector file = ReadFixtureBytes(*path);
        const auto isMarker = [&file](std::size_t at) {
            return at + 4 <= file.size() && file[at] == 'g' && file[at + 1] == 'e' && file[at + 2] == 'n' &&
                   (file[at + 3] == 'e' || file[at + 3] == 'd');
        };
        std::vector<std::size_t> markers;
        for (std::size_t at = 0; at < file.size(); ++at)
            if (isMarker(at))
                markers.push_back(at);
        int found = 0;
        for (std::size_t i = 0; i + 1 < markers.size() && file[markers[i] + 3] == 'e'; ++i)
        {
            const std::size_t bodyStart = markers[i] + static_cast<std::size_t>(version->GetGeneHeaderSize());
            if (file[markers[i] + 4] != type || file[markers[i] + 5] != subtype || bodyStart > markers[i + 1])
                continue;
            const ByteVector body(file.begin() + static_cast<std::ptrdiff_t>(bodyStart),
                                  file.begin() + static_cast<std::ptrdiff_t>(markers[i + 1]));
            const std::unique_ptr<Gene> gene = makeGene();
            const bool clean = ReadBody(*gene, version, body).empty();
            const ByteVector written = WriteBody(*gene, version);
            if (clean)
            {
                EXPECT_EQ(written, body) << fixture.path << " at " << markers[i];
            }
            else
            {
                // A stored value the games read differently is written as they read it.
                const std::unique_ptr<Gene> reread = makeGene();
                EXPECT_TRUE(ReadBody(*reread, version, written).empty()) << fixture.path << " at " << markers[i];
                EXPECT_EQ(reread->GetBodyBytes(), gene->GetBodyBytes()) << fixture.path << " at " << markers[i];
            }
            ++found;
        }
        EXPECT_GT(found, 0) << fixture.path;
        checked += found;
    }
    EXPECT_GT(checked, 0);
}
