// Every save fails at each of its system calls in turn: the target is then the complete old or
// the complete new file, nothing else is left beside it, and a failure says what went wrong.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "io/NameFiles.h"
#include "io/NeuronNamesFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "support/DataFolders.h"
#include "support/DnaImages.h"
#include "support/FailingFileSystem.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{

using Call = FailingFileSystem::Call;

// The genome holds one gene whose first body byte is gaitByte, so genomes made with 1 and 2 differ
// in their saved bytes. The load is checked with EXPECT_TRUE because a fatal ASSERT needs a
// function that returns void.
std::unique_ptr<Genome> LoadedGenome(int gaitByte)
{
    auto genome = std::make_unique<Genome>();
    GenomeReader reader;
    const ByteVector image = DnaImage()
                                 .Text("dna3")
                                 .Gene(3, 2, 2, 1)
                                 .Bytes({gaitByte, 1, 2, 3, 4, 5, 6, 7, 8})
                                 .Text("gend")
                                 .Build();
    EXPECT_TRUE(reader.LoadFromBytes(image, *genome)) << reader.GetError();
    return genome;
}

// Only the caption text varies between calls, so two caption files made from this differ by that
// text alone.
std::unique_ptr<Genome> GenomeWithCaption(const std::string& caption)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(C3());
    genome->GetAnnotations().SetNote(2, 1, 0, caption, "annotation");
    return genome;
}

// One way of saving, reduced to two callbacks so that a single loop can drive them all. What save
// writes must differ from what writeOld left, and save must make the same system calls on every
// run, since the calls are counted in one run and failed in others.
struct SaveKind
{
    const char* name;
    // Also the one name the folder may hold after a save, successful or not.
    const char* fileName;
    // Puts the old file in place (without a seam).
    std::function<void(const std::string& target)> writeOld;
    // The save under test; false with the failure text on failure.
    std::function<bool(const std::string& target, std::string& failure)> save;
};

// Each entry pairs an old content with a different new one. The genome saves differ in the gait
// byte, the caption saves in the caption text, and the two name files start from a few bytes that
// the save replaces.
std::vector<SaveKind> SaveKinds()
{
    return {
        {"genome", "g.gen",
         [](const std::string& target)
         {
             GenomeWriter writer;
             ASSERT_TRUE(SaveGenomeFile(writer, target, *LoadedGenome(1))) << writer.GetError();
         },
         [](const std::string& target, std::string& failure)
         {
             GenomeWriter writer;
             const bool saved = SaveGenomeFile(writer, target, *LoadedGenome(2));
             failure = writer.GetError();
             return saved;
         }},
        {"caption", "g.gno",
         [](const std::string& target) {
             ASSERT_EQ(SaveCaptionFileForGenome(target, *GenomeWithCaption("old")),
                       CaptionSaveResult::Written);
         },
         [](const std::string& target, std::string& failure)
         {
             return SaveCaptionFileForGenome(target, *GenomeWithCaption("new"), false, &failure) ==
                    CaptionSaveResult::Written;
         }},
        {"neuron names", "neuron_names.txt",
         [](const std::string& target) {
             WriteFileBytes(target, ByteVector{'#', '\n'});
         },
         [](const std::string& target, std::string& failure)
         {
             NeuronNamesRegistry registry;
             // The registry is local and holds a single name, so the saved text does not depend on
             // earlier runs.
             registry.SetLobeNeuronNames(nullptr, "verb", {{0, "go"}});
             return SaveNeuronNamesFile(registry, nullptr, target, &failure);
         }},
        {"chemical names", "chemicals.txt",
         [](const std::string& target) {
             WriteFileBytes(target, ByteVector{1, 0, 'x'});
         },
         [](const std::string& target, std::string& failure)
         {
             // Loaded afresh, so that a failed read of the data folder is part of the run.
             VersionNameDataStore::Instance().Reset();
             // The name is set after the reset on each run; without the reset, data loaded by an
             // earlier run would still be in the shared store.
             VersionNameDataStore::Instance().SetChemicalName(C3(), 1, "Glucose");
             return SaveChemicalNames(target, C3(), &failure);
         }},
    };
}

} // namespace

// Works in two passes for each kind of save. The first lets the save succeed and counts its system
// calls; the second repeats it once for each counted call, with that call failing. If a save made
// three writes, it would run three times for Write, failing at the first, second and third.
TEST(SaveFaultInjection, a_save_failing_at_any_system_call_keeps_the_old_file_or_writes_the_new)
{
    // Declared outside the loops, so it lasts through every save of the test.
    const DataFolders data;
    for (const SaveKind& kind : SaveKinds())
    {
        SCOPED_TRACE(kind.name);
        ByteVector oldBytes;
        ByteVector newBytes;
        // Indexed by the numeric value of a Call, so those values must stay below the size of
        // AllCalls.
        std::array<int, FailingFileSystem::AllCalls.size()> counts{};
        {
            const TempFolder folder;
            const std::string target = folder.File(kind.fileName);
            kind.writeOld(target);
            oldBytes = ReadFileBytes(target);
            // Created after the old file is written, so the calls made by writeOld are not
            // counted. It has to live until the counts are read below.
            const FailingFileSystem counting;
            std::string failure;
            ASSERT_TRUE(kind.save(target, failure)) << failure;
            newBytes = ReadFileBytes(target);
            for (const Call call : FailingFileSystem::AllCalls)
                counts[static_cast<std::size_t>(call)] = counting.Count(call);
        }
        // With equal contents the checks below could not tell a kept old file from a finished new
        // one.
        ASSERT_NE(oldBytes, newBytes);
        // A save that bypassed the seam would give zero counts, and the loops below would then
        // pass without testing a thing. At least one rename shows that the save was seen and that
        // it replaces the target by renaming.
        EXPECT_GT(counts[static_cast<std::size_t>(Call::Rename)], 0);

        for (const Call call : FailingFileSystem::AllCalls)
        {
            // Occurrences count from 1, so the last one to fail equals the count itself.
            for (int occurrence = 1; occurrence <= counts[static_cast<std::size_t>(call)]; ++occurrence)
            {
                SCOPED_TRACE(std::string(CallName(call)) + " #" + std::to_string(occurrence));
                // A new folder for each injected failure keeps the leftovers of one run from
                // reaching the next.
                const TempFolder folder;
                const std::string target = folder.File(kind.fileName);
                kind.writeOld(target);
                // A failing write reports a full disk, the other calls a general input/output
                // error.
                const int error = call == Call::Write ? ENOSPC : EIO;
                std::string failure;
                bool saved = false;
                {
                    // The inner scope ends the injection before the folder and the file are looked
                    // at. Fired confirms that the save got as far as the chosen call; otherwise
                    // the run would only repeat the successful case.
                    const FailingFileSystem failing(call, occurrence, error);
                    saved = kind.save(target, failure);
                    EXPECT_TRUE(failing.Fired());
                }
                // A leftover temporary or lock file would appear as a second entry.
                EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{kind.fileName});
                const ByteVector now = ReadFileBytes(target);
                // A save may survive a failed call and still report success, and then the target
                // must hold the complete new content. Reporting success over the old bytes fails
                // here, and so does reporting failure over the new ones.
                if (saved)
                {
                    EXPECT_EQ(now, newBytes);
                }
                else
                {
                    EXPECT_EQ(now, oldBytes);
                    // A failed lock is expected to be reported with the text for EWOULDBLOCK, not
                    // with the EIO that was injected. For the other calls the message has to
                    // contain the text of the injected error.
                    const std::string cause = SystemErrorText(call == Call::Lock ? EWOULDBLOCK : error);
                    EXPECT_NE(failure.find(cause), std::string::npos) << failure;
                }
            }
        }
    }
}

TEST(SaveFaultInjection, a_full_disk_is_named_in_the_genome_save_failure)
{
    const TempFolder folder;
    const std::string target = folder.File("g.gen");
    // The first write of the save fails. The message is expected to name the temporary file beside
    // the target, since that is where the bytes go before the rename.
    const FailingFileSystem failing(Call::Write, 1, ENOSPC);
    GenomeWriter writer;
    EXPECT_FALSE(SaveGenomeFile(writer, target, *LoadedGenome(1)));
    EXPECT_EQ(writer.GetError(),
              "Error writing genome to temporary file: " + target + ".tmp: No space left on device");
}

TEST(SaveFaultInjection, a_read_only_genome_file_is_not_replaced)
{
    const TempFolder folder;
    const std::string target = folder.File("g.gen");
    GenomeWriter first;
    ASSERT_TRUE(SaveGenomeFile(first, target, *LoadedGenome(1))) << first.GetError();
    const ByteVector old = ReadFileBytes(target);
    // Only the file loses its write permission, not the folder. On POSIX systems a rename depends
    // on the folder's permissions, so the refusal has to come from looking at the file itself.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    GenomeWriter writer;
    EXPECT_FALSE(SaveGenomeFile(writer, target, *LoadedGenome(2)));
    EXPECT_EQ(writer.GetError(), "Error replacing genome file: " + target + ": the file is read-only");
    EXPECT_EQ(ReadFileBytes(target), old);
    // The refused save must not leave its temporary file behind either.
    EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{"g.gen"});
}
