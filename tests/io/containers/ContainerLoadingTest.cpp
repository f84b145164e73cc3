// The genome loader opens the genomes that the games keep inside their container files.
#include <gtest/gtest.h>

#include "io/GenomeFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "support/DnaImages.h"
#include "support/Fixtures.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace
{

// The DNA image of the genome loaded from the path, empty with the error when it fails.
ByteVector LoadAndSerialize(const std::string& path, std::string& error)
{
    // The genome is written out again rather than compared field by field, so a test can match it
    // byte for byte against the expected DNA.
    GenomeReader reader;
    Genome genome;
    if (!LoadGenomeFile(reader, path, genome))
    {
        error = reader.GetError();
        return {};
    }
    return GenomeWriter().Serialize(genome);
}

// The id is the only difference between two of these images, which lets a test see which of
// several genomes was loaded. The bytes must be exactly what the writer produces, because the
// tests compare the saved form with this one.
ByteVector SmallDna3(int id)
{
    return DnaImage().Text("dna3").Gene(3, 2, 1, id).Bytes({0, 0, 0}).Text("gend").Build();
}

// Lays out an egg with the mother's genome first. fatherMoniker is inserted without padding, so it
// must be four characters long, like mum1, or everything after it shifts. An empty father leaves
// out his genome together with its length.
ByteVector Egg(const ByteVector& mother, const std::string& fatherMoniker, const ByteVector& father)
{
    ByteVector egg = BytesOf("eggf");
    egg.insert(egg.end(), {1, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    egg.insert(egg.end(), {'m', 'u', 'm', '1'});
    egg.insert(egg.end(), fatherMoniker.begin(), fatherMoniker.end());
    egg.insert(egg.end(), {0, 0, 0, 0});
    const auto appendGenome = [&egg](const ByteVector& genome)
    {
        // The length goes in front of each genome, so a reader can find the father's only by
        // stepping over the mother's.
        PutU32(egg, static_cast<std::uint32_t>(genome.size()));
        egg.insert(egg.end(), genome.begin(), genome.end());
    };
    appendGenome(mother);
    if (!father.empty())
        appendGenome(father);
    return egg;
}

} // namespace

TEST(ContainerLoading, the_games_container_files_load_as_their_genomes)
{
    // Pairs a container with the stand-alone genome it should load as. The second is compared in
    // its saved form, so the loader must restore anything the container leaves out.
    const struct
    {
        const char* container;
        const char* genome;
    } rows[] = {
        {"containers/lilo.creature", "genomes/c3-lilo.gen"},
        // The export holds the genes without the marker; the loader puts "dna2" in front.
        {"containers/c2exp.exp", "genomes/c2-export.gen"},
    };
    for (const auto& row : rows)
    {
        const auto container = FindFixture(row.container);
        const auto genome = FindFixture(row.genome);
        // A pair with either fixture absent is skipped without failing.
        if (!container || !genome)
            continue;
        std::string error;
        EXPECT_EQ(LoadAndSerialize(container->string(), error), ReadFixtureBytes(*genome))
            << row.container << error;
    }
}

TEST(ContainerLoading, an_agent_file_without_a_genome_says_so)
{
    BRANNOCK_REQUIRE_FIXTURE(agents, "containers/rubber_ball.agents");
    std::string error;
    EXPECT_TRUE(LoadAndSerialize(agents.string(), error).empty());
    // The file itself is readable, so the error is about its contents and differs from the
    // messages for damaged files.
    EXPECT_EQ(error, "No genome files (.gen) found in this .agents file.");
}

TEST(ContainerLoading, agent_files_give_their_first_genome_and_eggs_their_mother)
{
    TempFolder folder;
    // The upper-case extension shows that the container type is recognised without regard to case.
    const std::string agents = folder.File("Pack.AGENTS");
    // The captions block comes first and has to be passed over, because only .gen names count. The
    // first genome is packed, so it must also be unpacked before it is parsed.
    WriteFileBytes(agents, PrayImage()
                               .Plain("FILE", "a.gno", BytesOf("captions"))
                               .Packed("FILE", "first.gen", SmallDna3(1))
                               .Plain("FILE", "second.gen", SmallDna3(2))
                               .Build());
    const std::string egg = folder.File("twins.egg");
    // The ids 3 and 4 differ, so a loader that took the father would give other bytes and fail.
    WriteFileBytes(egg, Egg(SmallDna3(3), "dad1", SmallDna3(4)));
    std::string error;
    EXPECT_EQ(LoadAndSerialize(agents, error), SmallDna3(1)) << error;
    EXPECT_EQ(LoadAndSerialize(egg, error), SmallDna3(3)) << error;
}

TEST(ContainerLoading, damaged_containers_fail_with_the_reader_s_reason)
{
    TempFolder folder;
    // Each row breaks a container at a different stage, and the message has a prefix for the
    // container type followed by the reader's reason. PRAY alone is a valid start with no blocks,
    // so the search fails and not the header. The block with flags 0 stores one byte but declares
    // two, and without packing both sizes must be equal. The extension .exp2 is handled as an
    // export too.
    const struct
    {
        const char* name;
        ByteVector file;
        const char* error;
    } rows[] = {
        {"a.creature", {1}, "Failed to extract genome from .creature file: Failed to read PRAY file header"},
        {"a.creature", BytesOf("PRAY"),
         "Failed to extract genome from .creature file: No GENE chunk found in .creature file"},
        {"a.agents", BytesOf("RIFF"),
         "Failed to read .agents file: Not a valid PRAY file (missing PRAY magic header)"},
        {"a.agents", PrayImage().Block("FILE", "a.gen", BytesOf("x"), 0, 2).Build(),
         "Failed to extract genome from .agents file: Uncompressed chunk's sizes don't match"},
        {"b.EGG", {1}, "Failed to extract genome from egg file: File too small to be a valid egg file"},
        {"c.exp2", {1}, "Failed to extract genome from export file: No CGenome section found in export file"},
    };
    for (const auto& row : rows)
    {
        const std::string path = folder.File(row.name);
        // Rows that share a file name overwrite the file of the row before.
        WriteFileBytes(path, row.file);
        std::string error;
        EXPECT_TRUE(LoadAndSerialize(path, error).empty()) << row.name;
        EXPECT_EQ(error, row.error) << row.name;
    }
}
