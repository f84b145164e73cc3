/*
 * Exercises loading and saving the notes of a genome, kept either in a ".gno" file beside the
 * genome or in a chunk of a container. The tests build file images byte by byte, load them into a
 * Genome, change notes and save again. They then compare the bytes on disk and the
 * CaptionSaveResult. A loaded genome remembers the layout and the path of its caption file, and a
 * later save depends on both. A recurring check is that a refused save leaves the existing file
 * exactly as it was.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "io/CaptionFileStorage.h"
#include "io/GenomeNotesFiles.h"
#include "io/containers/PrayFile.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "support/CaptionImages.h"
#include "support/FailingFileSystem.h"
#include "support/Fixtures.h"
#include "support/GameVersions.h"
#include "support/PrayImages.h"
#include "support/ScopedTestingHook.h"
#include "support/TempFolder.h"
#include "utils/FileNames.h"

namespace fs = std::filesystem;

namespace
{

// Sets just the game version. The notes are added by each test or come from the file it loads.
std::unique_ptr<Genome> MakeGenome(const GameVersion* version)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(version);
    return genome;
}

// A DNA3 file of 1801 slots, unpadded, its rule count stored as empty, with bytes after the notes.
ByteVector UnusualSlottedFile(const std::string& secondCaption, const ByteVector& trailing)
{
    // The second caption and the trailing bytes are parameters, so a test can build the exact file
    // it expects after an edit and compare every byte.
    CaptionImageBuilder image;
    image.EmptyCount()
        .EmptySlots(1801, 46)
        .Count(2)
        .GeneNote(0, 0, 1, "lobe", "")
        .GeneNote(1, 2, 3, secondCaption, "");
    image.Raw(trailing);
    return image.bytes;
}

} // namespace

TEST(CaptionFileStorage, caption_paths_of_genome_paths)
{
    // Only a last extension of "gen", in any case, is replaced: "x.gen.gen" gives "x.gen.gno".
    // Other names get ".gno" appended, as "x.txt" does, and so does "gen", which has no dot. A
    // path already ending in "gno" keeps its spelling.
    const struct
    {
        const char* genome;
        const char* caption;
    } rows[] = {
        {"x", "x.gno"},   {"x.txt", "x.txt.gno"}, {"dir/Norn.GEN", "dir/Norn.gno"}, {"a.Gno", "a.Gno"},
        {".gno", ".gno"}, {"gen", "gen.gno"},     {"x.gen.gen", "x.gen.gno"},       {"", ".gno"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CaptionPathForGenomePath(row.genome), row.caption) << row.genome;
}

TEST(CaptionFileStorage, caption_files_are_found_regardless_of_case)
{
    TempFolder folder;
    // The folder is still empty, so the answer is the name derived from the genome path.
    EXPECT_EQ(ResolveCaptionFilePath(folder.File("Norn.GEN")), folder.File("Norn.gno"));
    // The name matches apart from case, but a directory is no caption file and must be passed
    // over.
    fs::create_directory(folder.File("NORN.GNO"));
    EXPECT_EQ(ResolveCaptionFilePath(folder.File("Norn.GEN")), folder.File("Norn.gno"));
    // Now a regular file matches, and its spelling on disk wins over the derived "Norn.gno". The
    // test needs a file system that tells this name from "NORN.GNO".
    WriteFileBytes(folder.File("norn.gno"), ByteVector{0, 0, 0, 0});
    EXPECT_EQ(ResolveCaptionFilePath(folder.File("Norn.GEN")), folder.File("norn.gno"));
    EXPECT_EQ(ResolveCaptionFilePath(folder.File("norn.gen")), folder.File("norn.gno"));
}

TEST(CaptionFileStorage, the_norn_notes_fixture_loads_and_saves_back_byte_for_byte)
{
    BRANNOCK_REQUIRE_FIXTURE(fixture, "notes/c1c2-norn.gno");
    const ByteVector original = ReadFixtureBytes(fixture);
    TempFolder folder;
    // Stored in lower case but asked for as "Norn.GEN", so both the load and the save have to find
    // it regardless of case.
    WriteFileBytes(folder.File("norn.gno"), original);

    auto genome = MakeGenome(C2());
    ASSERT_TRUE(LoadGenomeNotesFile(*genome, folder.File("Norn.GEN")));
    EXPECT_EQ(genome->GetAnnotations().GetCount(), 424);
    EXPECT_EQ(genome->GetCaptionFile().GetGeneNotes().size(), 424u);
    EXPECT_EQ(genome->GetGeneCaption(2, 1, 1), "001 Header - compulsory");
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(genome->GetAnnotations().GetNote(2, 2, 2).annotation.rfind("{\\rtf1\\ansi", 0), 0u);

    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("Norn.GEN"), *genome), CaptionSaveResult::Written);
    EXPECT_EQ(ReadFileBytes(folder.File("norn.gno")), original);
    // A save that ignored the existing spelling would have left a second file named "Norn.gno".
    EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{"norn.gno"});
}

TEST(CaptionFileStorage, an_unreadable_caption_file_is_never_overwritten)
{
    TempFolder folder;
    // These three bytes do not parse as a caption file. The save reads what is there before
    // replacing it, and so it stops here.
    WriteFileBytes(folder.File("norn.gno"), ByteVector{1, 2, 3});
    auto genome = MakeGenome(C2());
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("norn.gen"), *genome),
              CaptionSaveResult::ExistingUnreadable);
    EXPECT_EQ(ReadFileBytes(folder.File("norn.gno")), (ByteVector{1, 2, 3}));
}

TEST(CaptionFileStorage, nothing_is_created_for_a_genome_without_notes)
{
    TempFolder folder;
    auto genome = MakeGenome(C3());
    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("ettin.gen"), *genome), CaptionSaveResult::NothingToWrite);
    EXPECT_TRUE(FolderEntryNames(folder.Path()).empty());

    // The same genome now has a note, so the file that was not created before has to be written.
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("ettin.gen"), *genome), CaptionSaveResult::Written);
    EXPECT_EQ(fs::file_size(folder.File("ettin.gno")), 174080u + 7u);
}

TEST(CaptionFileStorage, foreign_trailing_bytes_go_back_only_into_their_own_file)
{
    const ByteVector foreign{'x', 'y', 'z'};
    TempFolder folder;
    WriteFileBytes(folder.File("grendel.gno"), UnusualSlottedFile("tract", foreign));
    auto genome = MakeGenome(C3());
    ASSERT_TRUE(LoadGenomeNotesFile(*genome, folder.File("grendel.gen")));
    // The path is remembered with the layout, since the bytes after the notes may be written back
    // to this file alone.
    EXPECT_EQ(genome->GetCaptionFile().GetLayout().sourcePath, folder.File("grendel.gno"));

    genome->GetAnnotations().SetNote(1, 2, 3, "edited", "");
    ASSERT_EQ(SaveCaptionFileForGenome(folder.File("grendel.gen"), *genome), CaptionSaveResult::Written);
    // Comparing the whole image proves that the slot count, the missing padding and the foreign
    // bytes survived and only the caption changed.
    EXPECT_EQ(ReadFileBytes(folder.File("grendel.gno")), UnusualSlottedFile("edited", foreign));

    // Another target path keeps the 1801-slot layout but drops the trailing bytes, because they
    // belong to grendel.gno.
    ASSERT_EQ(SaveCaptionFileForGenome(folder.File("copy.gen"), *genome), CaptionSaveResult::Written);
    EXPECT_EQ(ReadFileBytes(folder.File("copy.gno")), UnusualSlottedFile("edited", {}));

    // A new genome writes a 3001-slot file closed by the trailer.
    auto fresh = MakeGenome(C3());
    fresh->CopyAnnotationsFrom(*genome);
    // Without the reset, a layout carried over from the loaded file could shape this save, which
    // is meant to show the defaults.
    fresh->GetCaptionFile().Reset();
    ASSERT_TRUE(SaveCaptionFile(fresh->GetCaptionFile().GetLayout(), folder.File("new.gen"), C3(),
                                fresh->GetAnnotations(), &fresh->GetRuleNotes()));
    const ByteVector written = ReadFileBytes(folder.File("new.gno"));
    EXPECT_EQ(ByteVector(written.end() - 14, written.end()), TrailerBytes);
}

TEST(CaptionFileStorage, notes_the_stores_could_not_take_are_not_lost_without_asking)
{
    TempFolder folder;
    CaptionImageBuilder image;
    image.Count(2100);
    // Splitting i into quotient and remainder gives each note its own key, for example 300 becomes
    // 1 and 44. Repeated keys would replace one another and never reach the limit.
    for (int i = 0; i < 2100; ++i)
        image.GeneNote(2, static_cast<std::uint16_t>(i / 256), static_cast<std::uint16_t>(i % 256), "c", "");
    WriteFileBytes(folder.File("big.gno"), image.bytes);
    auto genome = MakeGenome(C2());
    ASSERT_TRUE(LoadGenomeNotesFile(*genome, folder.File("big.gen")));
    EXPECT_EQ(genome->GetAnnotations().GetCount(), 2000);
    // The file holds 2100 notes and the store took 2000, so 100 exist only in the file and in what
    // was read from it.
    EXPECT_EQ(CountNotesBeyondCapacity(genome->GetCaptionFile()), 100u);

    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("big.gen"), *genome),
              CaptionSaveResult::NotesBeyondCapacity);
    EXPECT_EQ(ReadFileBytes(folder.File("big.gno")), image.bytes);
    // The extra true accepts the loss. Without it the same save was refused just above and the
    // file stayed as it was.
    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("big.gen"), *genome, true), CaptionSaveResult::Written);
    CaptionFile reread;
    ASSERT_TRUE(LoadCaptionFile(reread, folder.File("big.gen"), C2(), nullptr, nullptr));
    EXPECT_EQ(reread.GetGeneNotes().size(), 2000u);
}

TEST(CaptionFileStorage, a_note_too_long_for_the_file_refuses_the_save)
{
    TempFolder folder;
    // A file that can be read, so the refusal below comes from the long text and not from
    // unreadable content.
    WriteFileBytes(folder.File("long.gno"), ByteVector{2, 0, 0, 0});
    auto genome = MakeGenome(C2());
    // One more than the 65535 an unsigned 16-bit length can express.
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", std::string(65536, 'n'));
    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("long.gen"), *genome), CaptionSaveResult::TextTooLong);
    EXPECT_EQ(ReadFileBytes(folder.File("long.gno")), (ByteVector{2, 0, 0, 0}));
}

TEST(CaptionFileStorage, a_save_lists_the_folder_at_most_once)
{
    TempFolder folder;
    // The upper-case name differs from the derived "norn.gno", so the file can be found only by
    // listing the folder.
    WriteFileBytes(folder.File("NORN.GNO"), ByteVector{2, 0, 0, 0});
    auto genome = MakeGenome(C2());
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
    int listings = 0;
    const ScopedTestingHook counted(SetFolderListingObserverForTesting,
                                    [&](const std::string&) { ++listings; });
    const CaptionSaveResult saved = SaveCaptionFileForGenome(folder.File("norn.gen"), *genome);
    // The count is put aside and set back to zero so that saving and loading are each held to a
    // single listing.
    const int savingListings = listings;
    listings = 0;
    auto reloaded = MakeGenome(C2());
    const bool loaded = LoadGenomeNotesFile(*reloaded, folder.File("Norn.gen"));

    EXPECT_EQ(saved, CaptionSaveResult::Written);
    EXPECT_EQ(savingListings, 1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(reloaded->GetGeneCaption(2, 1, 0), "caption");
    // The save went into the existing file under its own spelling. This listing comes after the
    // counts have been checked and cannot disturb them.
    EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{"NORN.GNO"});
}

TEST(CaptionFileStorage, egg_parents_have_caption_files_of_their_own)
{
    // The text picks the parent: "Father: Bob" leads to the father's file. The match is
    // case-sensitive, so a lower-case "father" gets the mother's file, just as "Mother" does.
    EXPECT_EQ(GetEggParentCaptionPath("twins.EGG", "Father: Bob"), "twins.EGG.father.gno");
    EXPECT_EQ(GetEggParentCaptionPath("twins.EGG", "Mother"), "twins.EGG.mother.gno");
    EXPECT_EQ(GetEggParentCaptionPath("twins.EGG", "father"), "twins.EGG.mother.gno");
    // A path that is not an egg file comes back unchanged, whatever the parent text says.
    EXPECT_EQ(GetEggParentCaptionPath("norn.gen", "Father"), "norn.gen");
}

TEST(CaptionFileStorage, containers_that_cannot_be_read_change_nothing)
{
    TempFolder folder;
    auto genome = MakeGenome(C3());
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
    // The container does not exist. Loading must fail and leave the note already in the genome
    // alone.
    EXPECT_FALSE(LoadCaptionDataFromContainer(folder.File("pack.agents"), "norn.gen", *genome));
    EXPECT_EQ(genome->GetGeneCaption(2, 1, 0), "caption");
    // Storing needs a container to put the captions into and must not create one, as the empty
    // folder shows.
    EXPECT_EQ(StoreCaptionFileInContainer(folder.File("pack.agents"), "norn.gen", *genome),
              CaptionSaveResult::WriteFailed);
    EXPECT_TRUE(FolderEntryNames(folder.Path()).empty());
}

TEST(CaptionFileStorage, captions_go_into_the_container_beside_their_genome_and_come_back)
{
    TempFolder folder;
    const std::string container = folder.File("pack.agents");
    const ByteVector picture(300, 'p');
    WriteFileBytes(container, PrayImage()
                                  .Plain("FILE", "norn.gen", BytesOf("dna3gend"))
                                  .Plain("FILE", "picture.c16", picture)
                                  .Build());
    auto genome = MakeGenome(C3());
    genome->GetAnnotations().SetNote(2, 1, 0, "first", "");
    ASSERT_EQ(StoreCaptionFileInContainer(container, "norn.gen", *genome), CaptionSaveResult::Written);
    // The second store must replace the caption chunk of the first. That is why three chunks are
    // expected below and not four.
    genome->GetAnnotations().SetNote(2, 1, 0, "second", "");
    ASSERT_EQ(StoreCaptionFileInContainer(container, "norn.gen", *genome), CaptionSaveResult::Written);

    std::string error;
    std::vector<PrayChunk> chunks;
    ASSERT_TRUE(ReadPrayChunks(error, container, chunks)) << error;
    ASSERT_EQ(chunks.size(), 3u);
    // The chunk between the genome and its captions has to come through both rewrites with its
    // bytes unchanged.
    EXPECT_EQ(chunks[1].storedData, picture);
    EXPECT_EQ(chunks[2].name, "norn.gno");
    EXPECT_TRUE(chunks[2].IsCompressed());

    auto reloaded = MakeGenome(C3());
    ASSERT_TRUE(LoadCaptionDataFromContainer(container, "norn.gen", *reloaded));
    EXPECT_EQ(reloaded->GetGeneCaption(2, 1, 0), "second");
    EXPECT_EQ(FolderEntryNames(folder.Path()), std::vector<std::string>{"pack.agents"});
    // The picture is in the container, but no caption chunk goes with its name, so there is
    // nothing to load.
    EXPECT_FALSE(LoadCaptionDataFromContainer(container, "picture.c16", *reloaded));
}

TEST(CaptionFileStorage, a_path_that_cannot_be_checked_is_an_error_not_a_missing_file)
{
    TempFolder folder;
    // A name longer than any file system allows: checking it fails for another reason than absence.
    const std::string genomePath = folder.File(std::string(300, 'n') + ".gen");
    // With 304 characters the name is over the usual limit of 255, so looking it up gives an error
    // other than "not found". The derived path is returned all the same.
    EXPECT_EQ(ResolveCaptionFilePath(genomePath), CaptionPathForGenomePath(genomePath));
    auto genome = MakeGenome(C2());
    EXPECT_NO_THROW(LoadGenomeNotesFile(*genome, genomePath));
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
    // Because it could not be established that no file is there, the save refuses instead of
    // treating the path as free.
    EXPECT_EQ(SaveCaptionFileForGenome(genomePath, *genome), CaptionSaveResult::ExistingUnreadable);
}

TEST(CaptionFileStorage, caption_paths_that_are_no_readable_file_fail_without_blocking_or_throwing)
{
    TempFolder folder;
    fs::create_directory(folder.File("folder.gno"));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. A plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(folder.File("pipe.gno").c_str(), 0600), 0);
    // This device never reports an end of file, so reading until the end would not finish.
    fs::create_symlink("/dev/zero", folder.File("zero.gno"));
    auto saved = MakeGenome(C3());
    saved->GetAnnotations().SetNote(2, 1, 0, "kept", "");
    // A valid file, in contrast to the other three. It becomes unreadable only through the read
    // error injected in the loop.
    ASSERT_EQ(SaveCaptionFileForGenome(folder.File("broken.gen"), *saved), CaptionSaveResult::Written);
    const ByteVector kept = ReadFileBytes(folder.File("broken.gno"));
    for (const char* name : {"folder", "pipe", "zero", "broken"})
    {
        SCOPED_TRACE(name);
        const std::string genomePath = folder.File(std::string(name) + ".gen");
        auto genome = MakeGenome(C3());
        genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
        std::unique_ptr<FailingFileSystem> failing;
        if (std::string(name) == "broken")
            failing = std::make_unique<FailingFileSystem>(FailingFileSystem::Call::Read, 1, EIO);
        CaptionFile file;
        EXPECT_FALSE(LoadCaptionFile(file, genomePath, C3(), nullptr, nullptr));
        EXPECT_NE(file.GetLoadFailure().find(folder.File(std::string(name) + ".gno")), std::string::npos);
        if (failing)
        {
            // Assigning directly would build the new object before destroying the old one, so the
            // two would overlap. The reset keeps them apart, and the new object gives the save a
            // failing first read of its own.
            failing.reset();
            failing = std::make_unique<FailingFileSystem>(FailingFileSystem::Call::Read, 1, EIO);
        }
        std::string failure;
        // The false means that no loss of notes was accepted. The failure text is collected to
        // check that it explains the refusal.
        EXPECT_EQ(SaveCaptionFileForGenome(genomePath, *genome, false, &failure),
                  CaptionSaveResult::ExistingUnreadable);
        EXPECT_NE(failure.find("The caption file cannot be read, so it was not overwritten: "),
                  std::string::npos)
            << failure;
        // Loading the genome's notes falls back quietly instead.
        EXPECT_NO_THROW(LoadGenomeNotesFile(*genome, genomePath));
    }
    // Read after the loop, when the injected failure is gone, to show that the refused save did
    // not touch the valid file.
    EXPECT_EQ(ReadFileBytes(folder.File("broken.gno")), kept);
}

TEST(CaptionFileStorage, a_failed_caption_write_says_why)
{
    TempFolder folder;
    auto genome = MakeGenome(C3());
    genome->GetAnnotations().SetNote(2, 1, 0, "caption", "");
    const FailingFileSystem failing(FailingFileSystem::Call::Write, 1, ENOSPC);
    std::string failure;
    EXPECT_EQ(SaveCaptionFileForGenome(folder.File("g.gen"), *genome, false, &failure),
              CaptionSaveResult::WriteFailed);
    // The message names "g.gno.tmp" because the bytes go into the temporary file first, and it
    // ends with the system's text for ENOSPC.
    EXPECT_EQ(failure,
              "Error writing caption file: " + folder.File("g.gno.tmp") + ": No space left on device");
}

TEST(CaptionFileStorage, a_file_saved_over_itself_keeps_the_layout_it_was_read_in)
{
    // A DNA3 file of 3001 slots, unpadded, with a slot left filled by another editor where an
    // 1801-slot reading would find its gene count, and bytes after the notes.
    CaptionImageBuilder image;
    // One rule note and 1800 empty slots make 1801, so a reading with the smaller slot count would
    // expect the gene count right after them.
    image.Count(1).RuleNote(1, 1, 1, 0, "line", "general").EmptySlots(1800, 46);
    // The slot starts with a 3, which such a reading could take for three gene notes.
    image.U16(3).U16(0).U16(0).U16(0).U16(0).Text("junk");
    // Adds 17 empty texts after "junk", 18 in all for this slot.
    for (int text = 1; text < 18; ++text)
        image.Text("");
    // The slots add up to 1801 + 1 + 1199 = 3001. After them come a gene count of zero and the
    // five trailing bytes.
    image.EmptySlots(1199, 46).Count(0).Raw(ByteVector{7, 7, 7, 0, 1});
    TempFolder folder;
    WriteFileBytes(folder.File("g.gno"), image.bytes);

    auto genome = MakeGenome(C3());
    ASSERT_TRUE(LoadGenomeNotesFile(*genome, folder.File("g.gen")));
    // An assertion, because the save below proves nothing if the first load already picked the
    // wrong layout.
    ASSERT_EQ(genome->GetCaptionFile().GetLayout().slotCount, 3001);
    ASSERT_FALSE(genome->GetCaptionFile().GetLayout().geneNotesPadded);
    ASSERT_EQ(SaveCaptionFileForGenome(folder.File("g.gen"), *genome), CaptionSaveResult::Written);

    // A fresh genome has no remembered layout, so what it reports comes from the saved bytes
    // alone.
    auto again = MakeGenome(C3());
    ASSERT_TRUE(LoadGenomeNotesFile(*again, folder.File("g.gen")));
    EXPECT_EQ(again->GetCaptionFile().GetLayout().slotCount, 3001);
    EXPECT_FALSE(again->GetCaptionFile().GetLayout().geneNotesPadded);
    EXPECT_EQ(again->GetCaptionFile().GetLayout().trailingBytes, (ByteVector{7, 7, 7, 0, 1}));
    // The filled slot lies beyond the stored rule count of 1 and must not turn up as a second
    // note.
    EXPECT_EQ(again->GetRuleNotes().GetCount(), 1);
}
