// Every container save fails at each of its system calls in turn: the file is then the complete
// old or the complete new one and nothing is left beside it. Reads that fail report it.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "io/FileSystem.h"
#include "io/containers/EggAgentBuilder.h"
#include "io/containers/EggFile.h"
#include "io/containers/ExportFile.h"
#include "io/containers/PrayGenomes.h"
#include "model/Genome.h"
#include "model/genes/GenusGene.h"
#include "support/FailingFileSystem.h"
#include "support/GameVersions.h"
#include "support/PrayImages.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

using Call = FailingFileSystem::Call;

// Sorted because directory iteration has no fixed order.
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Builds a minimal egg with only a mother: her moniker mum1, four zero bytes where a father's
// moniker would be, then the length 8 ahead of the eight bytes of dna2gend. The length has to be
// changed along with the genome text.
ByteVector OldEgg()
{
    ByteVector egg = BytesOf("eggf");
    egg.insert(egg.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    egg.insert(egg.end(), {'m', 'u', 'm', '1', 0, 0, 0, 0});
    PutU32(egg, 0);
    PutU32(egg, 8);
    const ByteVector genome = BytesOf("dna2gend");
    egg.insert(egg.end(), genome.begin(), genome.end());
    return egg;
}

// Builds a minimal export around one CGenome section. The 7, 0 just before the name is its length,
// so the name and those bytes must change together. Further bytes follow the genome, so a
// replacement also has a tail to carry over.
ByteVector OldExport()
{
    ByteVector archive = {7, 0xFF, 0xFF, 2, 0, 7, 0};
    const ByteVector name = BytesOf("CGenome");
    archive.insert(archive.end(), name.begin(), name.end());
    PutU32(archive, 8);
    archive.insert(archive.end(), {'m', 'n', 'k', 'r', 1, 2, 3, 4, 5});
    const ByteVector genome = BytesOf("genegend");
    archive.insert(archive.end(), genome.begin(), genome.end());
    archive.insert(archive.end(), {0, 9});
    return archive;
}

// One way of saving a container: old is what the target holds beforehand, and save runs the
// function under test, returning its success and filling in the error. The old bytes must be valid
// input for those saves that replace a part of the file.
struct SaveKind
{
    const char* name;
    const char* fileName;
    ByteVector old;
    std::function<bool(const std::string& target, std::string& error)> save;
};

// The first four kinds replace a genome inside an existing container and so read the old file,
// while the last two write a whole new file over it. Every save has to give the same bytes each
// time it runs, since the test compares later runs with the result of the first.
std::vector<SaveKind> SaveKinds()
{
    return {
        {"agents block", "a.agents",
         PrayImage()
             .Plain("FILE", "a.gen", BytesOf("dna3old"))
             .Plain("FILE", "b.c16", ByteVector(70000, 1))
             .Build(),
         [](const std::string& target, std::string& error)
         { return ReplaceAgentsFileChunk(error, target, "a.gen", BytesOf("dna3new")); }},
        {"creature genome", "a.creature", PrayImage().Packed("GENE", "g", BytesOf("dna3old")).Build(),
         [](const std::string& target, std::string& error)
         { return ReplaceCreatureGenome(error, target, BytesOf("dna3new")); }},
        {"export genome", "a.exp", OldExport(),
         [](const std::string& target, std::string& error)
         { return ReplaceExportFileGenome(error, target, BytesOf("dna2genenewgend")); }},
        {"egg genome", "a.egg", OldEgg(),
         [](const std::string& target, std::string& error)
         { return ReplaceEggMotherGenome(error, target, BytesOf("dna2newgend")); }},
        {"new egg", "b.egg", OldEgg(),
         [](const std::string& target, std::string& error)
         {
             EggFileContents contents;
             contents.motherMoniker = "mum2";
             contents.motherGenome = BytesOf("genegend");
             return WriteEggFile(error, target, contents);
         }},
        {"egg agent", "egg.agents", BytesOf("PRAY"),
         [](const std::string& target, std::string& error)
         {
             Genome genome;
             genome.SetGameVersion(C3());
             // One gene is enough, but it is needed: a genome without genes is refused before
             // anything is written.
             genome.AddGene(std::make_unique<GenusGene>());
             EggAgentOptions options;
             options.eggName = "egg";
             options.geneticsFileName = "norn";
             return BuildEggAgent(error, target, genome, options);
         }},
    };
}

} // namespace

TEST(ContainerFaultInjection, a_save_failing_at_any_system_call_keeps_the_old_file_or_writes_the_new)
{
    for (const SaveKind& kind : SaveKinds())
    {
        SCOPED_TRACE(kind.name);
        ByteVector newBytes;
        // Indexed by the value of the call, so the enumerators have to stay below the size of
        // AllCalls.
        std::array<int, FailingFileSystem::AllCalls.size()> counts{};
        {
            // A first run without faults records the finished file and how often each call is
            // made. The counter is created after the old file is written, so that the setup isn't
            // counted.
            const TempFolder folder;
            const std::string target = folder.File(kind.fileName);
            WriteFileBytes(target, kind.old);
            const FailingFileSystem counting;
            std::string error;
            ASSERT_TRUE(kind.save(target, error)) << error;
            newBytes = ReadFileBytes(target);
            for (const Call call : FailingFileSystem::AllCalls)
                counts[static_cast<std::size_t>(call)] = counting.Count(call);
        }
        // If both versions were equal, the comparison below couldn't tell a kept file from a
        // replaced one.
        ASSERT_NE(kind.old, newBytes);
        for (const Call call : FailingFileSystem::AllCalls)
        {
            // Occurrences count from 1. If a save writes three times, it is run three times,
            // failing at the first, second and third write in turn; a call it never makes gets no
            // run.
            for (int occurrence = 1; occurrence <= counts[static_cast<std::size_t>(call)]; ++occurrence)
            {
                SCOPED_TRACE(std::string(CallName(call)) + " #" + std::to_string(occurrence));
                // A new folder for each run keeps leftovers of one failure out of the next.
                const TempFolder folder;
                const std::string target = folder.File(kind.fileName);
                WriteFileBytes(target, kind.old);
                std::string error;
                bool saved = false;
                const int cause = call == Call::Write ? ENOSPC : EIO;
                {
                    // The inner block ends the fault before the folder is examined, so the checks
                    // themselves run undisturbed.
                    const FailingFileSystem failing(call, occurrence, cause);
                    saved = kind.save(target, error);
                    // Confirms that the save reached the chosen call; without this a run in which
                    // nothing failed would look like a pass.
                    EXPECT_TRUE(failing.Fired());
                }
                // The target must be the only entry, so a temporary or lock file left behind fails
                // the test.
                EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{kind.fileName});
                // A save may still succeed after a fault, and then the new bytes must be complete.
                // What it returns and what the file holds have to agree either way.
                EXPECT_EQ(ReadFileBytes(target), saved ? newBytes : kind.old);
                EXPECT_EQ(error.empty(), saved) << error;
                // Only the reads of the old file may fail without naming why.
                if (!saved && call != Call::Open && call != Call::Read)
                {
                    // A failed lock is expected to be reported as EWOULDBLOCK, whatever cause was
                    // injected; the other calls must name the injected one.
                    const std::string named = SystemErrorText(call == Call::Lock ? EWOULDBLOCK : cause);
                    EXPECT_NE(error.find(": " + named), std::string::npos) << error;
                }
            }
        }
    }
}

TEST(ContainerFaultInjection, a_read_that_fails_is_an_error_not_a_short_genome)
{
    const TempFolder folder;
    const std::string path = folder.File("a.creature");
    WriteFileBytes(
        path,
        PrayImage().Plain("CREA", "c", ByteVector(100, 1)).Packed("GENE", "g", BytesOf("dna3gend")).Build());
    // The reads are counted on a successful run, so the loop below follows the reader if it begins
    // to read in more or fewer steps.
    int reads = 0;
    {
        const FailingFileSystem counting;
        std::string error;
        ByteVector genome;
        ASSERT_TRUE(ReadCreatureGenome(error, path, genome)) << error;
        reads = counting.Count(Call::Read);
    }
    // With no reads counted the loop would not run at all and the test would pass without checking
    // anything.
    ASSERT_GT(reads, 0);
    for (int occurrence = 1; occurrence <= reads; ++occurrence)
    {
        // Declared inside the loop, so each round starts with a fresh count and fails only its own
        // read.
        const FailingFileSystem failing(Call::Read, occurrence);
        std::string error;
        ByteVector genome;
        EXPECT_FALSE(ReadCreatureGenome(error, path, genome)) << occurrence;
        EXPECT_FALSE(error.empty()) << occurrence;
    }
}

TEST(ContainerFaultInjection, a_caption_block_that_cannot_be_looked_for_is_never_reported_missing)
{
    const TempFolder folder;
    const std::string path = folder.File("a.agents");
    WriteFileBytes(path, PrayImage()
                             .Plain("FILE", "a.gen", ByteVector(100, 1))
                             .Plain("FILE", "b.c16", {})
                             .Plain("FILE", "a.gno", BytesOf("captions"))
                             .Build());
    // The a.gno block matching a.gen is the last one, so the search has to pass the other two.
    // Fired being true shows that it makes at least four reads.
    for (int occurrence = 1; occurrence <= 4; ++occurrence)
    {
        const FailingFileSystem failing(Call::Read, occurrence);
        std::string error;
        const std::string found = FindAgentsNotesChunk(error, path, "a.gen");
        EXPECT_TRUE(failing.Fired()) << occurrence;
        EXPECT_TRUE(found.empty()) << occurrence;
        // An empty name alone would look the same as a file without captions; the error text is
        // what tells a failed search from that case.
        EXPECT_FALSE(error.empty()) << occurrence;
    }
}
