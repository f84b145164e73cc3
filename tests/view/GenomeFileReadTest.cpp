/*
 * Checks where the bytes and captions of a genome come from, for plain genome files and for named
 * genomes inside a container, and what is reported when there is no genome to give. The setup
 * copies a fixture into a temporary folder and swaps the global container source for a reader that
 * answers by genome name alone. Captions are told apart by a marker text, "Beside", written next
 * to a file before it is read. The swapped source is taken back when a test ends.
 */
#include "view/GenomeFileRead.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "io/CaptionFileStorage.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"
#include "view/ContainerGenomeSource.h"

namespace fs = std::filesystem;

namespace
{

// A container of two genome blocks: "lilo.gen" holds the fixture, "broken.gen" no genes.
class GenomeFileReadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto lilo = FindFixture("genomes/c3-lilo.gen");
        // A skip ends SetUp here and the test body does not run, but TearDown still does, so
        // TearDown has to work when no source was swapped in.
        if (!lilo)
            GTEST_SKIP() << "fixture genomes/c3-lilo.gen not found";
        genomePath = folder.WritableCopy(*lilo, "norn.gen");
        const ByteVector bytes = ReadFileBytes(genomePath);
        ContainerGenomeSource source;
        // The reader is called after SetUp has returned, so it holds its own copy of the bytes; a
        // reference to the local would dangle by then. It ignores which container is asked about
        // and goes by the name alone.
        const auto read =
            [bytes](std::string& error, const ContainerSource&, const std::string& name, ByteVector& out)
        {
            if (name == "lilo.gen" || name == "Father lilo")
                out = bytes;
            else if (name == "broken.gen")
                out = ByteVector{'d', 'n', 'a', '3'};
            else
            {
                error = "no block " + name;
                return false;
            }
            return true;
        };
        source.readAgentsGenome = read;
        source.readEggGenome = read;
        SetContainerGenomeSourceForTesting(source);
        agentsPath = folder.File("pair.agents");
        // The ".agents" file is only a byte copy of the plain genome file. Its genomes come from
        // the reader above, not from what the copy holds.
        fs::copy_file(genomePath, agentsPath);
    }
    void TearDown() override { SetContainerGenomeSourceForTesting(ContainerGenomeSource()); }

    // A caption beside the file for the first gene of the fixture, as a caption file holds it.
    void WriteCaptionBeside(const std::string& path)
    {
        // The genome is read from the plain file whatever path is given; the path only decides
        // where the caption file goes, so "pair.agents" gets "pair.gno". The note is set in memory
        // and the genome file stays as it was.
        GenomeFileRead read = ReadGenomeFromFile(genomePath, std::nullopt);
        ASSERT_TRUE(read.genome);
        Genome& genome = *read.genome;
        const Gene& first = *genome.GetGene(0);
        genome.GetAnnotations().SetNote(first.GetType(), first.GetSubtype(), first.GetId(), "Beside", "");
        ASSERT_EQ(SaveCaptionFileForGenome(path, genome), CaptionSaveResult::Written);
    }
    static std::string FirstCaption(const GenomeFileRead& read)
    {
        // Needs a read that succeeded, since the genome is dereferenced without a check; the
        // callers assert that first.
        const Gene& first = *read.genome->GetGene(0);
        return read.genome->GetAnnotations()
            .GetNote(first.GetType(), first.GetSubtype(), first.GetId())
            .caption;
    }

    TempFolder folder;
    std::string genomePath;
    std::string agentsPath;
};

} // namespace

TEST_F(GenomeFileReadTest, a_file_or_a_named_genome_of_a_container_reads_or_says_why_not)
{
    const std::string empty = folder.File("empty.gen");
    WriteFileBytes(empty, {});
    struct Case
    {
        const char* what;
        std::string path;
        std::optional<std::string> name;
        bool reads;
        // An empty text fits every problem, so such a row checks only that some problem is given.
        std::string problemStart;
        bool genesUnread;
    };
    // "twins.EGG" is never created: the reader above needs no file, and the capital letters show
    // that the extension is matched in either case.
    const Case cases[] = {
        {"a genome file", genomePath, std::nullopt, true, "", false},
        {"a genome file, a name ignored", genomePath, "lilo.gen", true, "", false},
        {"an agents genome by name", agentsPath, "lilo.gen", true, "", false},
        {"an egg parent by name", folder.File("twins.EGG"), "Father lilo", true, "", false},
        {"a name the container lacks", agentsPath, "other.gen", false, "no block other.gen", false},
        {"a named genome without genes", agentsPath, "broken.gen", false, "", true},
        {"a missing file", folder.File("gone.gen"), std::nullopt, false, "Can't find file '", false},
        {"an empty file", empty, std::nullopt, false, "", false},
    };
    for (const Case& c : cases)
    {
        const GenomeFileRead read = ReadGenomeFromFile(c.path, c.name);
        EXPECT_EQ(read.genome != nullptr, c.reads) << c.what;
        EXPECT_EQ(read.genesUnread, c.genesUnread) << c.what;
        if (c.reads)
        {
            EXPECT_EQ(read.problem, "") << c.what;
            EXPECT_GT(read.genome->GetGeneCount(), 0u) << c.what;
        }
        else
        {
            EXPECT_FALSE(read.problem.empty()) << c.what;
            EXPECT_TRUE(read.problem.starts_with(c.problemStart)) << c.what << ": " << read.problem;
        }
    }
}

TEST_F(GenomeFileReadTest, captions_come_from_where_the_window_asks)
{
    WriteCaptionBeside(genomePath);
    WriteCaptionBeside(agentsPath);
    struct Case
    {
        const char* what;
        std::string path;
        std::optional<std::string> name;
        GenomeReadOptions options;
        bool besideCaption;
    };
    const Case cases[] = {
        {"none asked", genomePath, std::nullopt, {GenomeReadCaptions::None}, false},
        {"beside a genome file", genomePath, std::nullopt, {GenomeReadCaptions::BesideFile}, true},
        {"the container's, for a genome file",
         genomePath,
         std::nullopt,
         {GenomeReadCaptions::FromContainer},
         true},
        // Nothing beside an .agents file is its named genome's own.
        {"beside, for an agents genome", agentsPath, "lilo.gen", {GenomeReadCaptions::BesideFile}, false},
        // The container holds no caption block here, so those beside it are read.
        {"the container's, for an agents genome",
         agentsPath,
         "lilo.gen",
         {GenomeReadCaptions::FromContainer},
         true},
    };
    for (const Case& c : cases)
    {
        const GenomeFileRead read = ReadGenomeFromFile(c.path, c.name, c.options);
        ASSERT_TRUE(read.genome) << c.what << ": " << read.problem;
        // The comparison is reduced to yes or no, so a row that expects false accepts any other
        // caption, such as one the genome already had.
        EXPECT_EQ(FirstCaption(read) == "Beside", c.besideCaption) << c.what;
    }
}

TEST_F(GenomeFileReadTest, chosen_captions_replace_the_genomes_and_a_bad_file_leaves_none)
{
    WriteCaptionBeside(genomePath);
    GenomeFileRead read = ReadGenomeFromFile(agentsPath, "lilo.gen");
    ASSERT_TRUE(read.genome);
    EXPECT_TRUE(ReplaceGenomeCaptions(*read.genome, fs::path(genomePath).replace_extension(".gno").string()));
    EXPECT_EQ(FirstCaption(read), "Beside");
    // The good file goes first: only because "Beside" is in place can the empty caption afterwards
    // show that a failed replacement clears the old captions.
    EXPECT_FALSE(ReplaceGenomeCaptions(*read.genome, folder.File("none.gno")));
    EXPECT_EQ(FirstCaption(read), "");
}

TEST_F(GenomeFileReadTest, a_stored_genome_file_comes_with_its_caption_files_bytes)
{
    StoredGenomeFile stored = ReadStoredGenomeFile(genomePath);
    EXPECT_TRUE(stored.read);
    EXPECT_EQ(stored.genomeBytes, ReadFileBytes(genomePath));
    // Read before a caption file exists, then again after one is written, so both the empty and
    // the filled result are seen for the same genome.
    EXPECT_TRUE(stored.captionBytes.empty());
    WriteCaptionBeside(genomePath);
    stored = ReadStoredGenomeFile(genomePath);
    EXPECT_EQ(stored.captionBytes, ReadFileBytes(fs::path(genomePath).replace_extension(".gno")));
    EXPECT_FALSE(ReadStoredGenomeFile(folder.File("gone.gen")).read);
}
