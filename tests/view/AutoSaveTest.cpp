/*
 * Tests the autosave set: a genome copy with a .meta side file and an optional caption file, all
 * named from one path. The first tests fix the names and file contents, and the next one the
 * claims by which a window holds a slot. The last test interrupts WriteAutoSave at one file-system
 * call after another, by failure and by crash, and then claims the set as a later start would.
 * Replacement file systems are installed globally, so each lives in a block that ends before
 * results are read.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "support/FailingFileSystem.h"
#include "support/TempFolder.h"
#include "utils/Fnv1a.h"
#include "view/AutoSave.h"

namespace fs = std::filesystem;

TEST(AutoSave, set_names_follow_the_normalised_path_and_the_genome_inside_a_container)
{
    const std::string folder = "/home/u/.local/share/Brannock/Recovery";
    const std::string plain = AutoSavePathFor(folder, "/games/Genetics/norn.gen", "");
    // The longest part is fixed: 14 characters of prefix, 16 hex digits, 13 of ending and the NUL
    // make 44.
    char expected[64];
    // The cast matches %llx, since a 64-bit integer need not be an unsigned long long on each
    // platform.
    std::snprintf(expected, sizeof expected, "Corvessa_norn_%016llx.gen.autosave",
                  static_cast<unsigned long long>(Fnv1a64("/games/Genetics/norn.gen")));
    EXPECT_EQ(plain, folder + "/" + expected);
    // The path is normalised before it is hashed, so two spellings of one file share a set. Case
    // is kept, so Norn.gen is another file.
    EXPECT_EQ(AutoSavePathFor(folder, "/games/./Genetics/../Genetics/norn.gen", ""), plain);
    EXPECT_NE(AutoSavePathFor(folder, "/games/Genetics/Norn.gen", ""), plain);

    // Two genomes in one container share its path, so the inner name must be part of the set's
    // name or one autosave would replace the other.
    const std::string mother = AutoSavePathFor(folder, "/eggs/pair.agents", "mother.gen");
    const std::string father = AutoSavePathFor(folder, "/eggs/pair.agents", "father.gen");
    EXPECT_NE(mother, father);
    EXPECT_NE(mother.find("Corvessa_pair_mother_"), std::string::npos);
    // Separators in the inner name become underscores, so ../../x/y.gen stays a single file name
    // inside the folder.
    EXPECT_NE(AutoSavePathFor(folder, "/eggs/pair.agents", "../../x/y.gen").find("Corvessa_pair_.._.._x_y_"),
              std::string::npos);
    EXPECT_EQ(UntitledAutoSavePath(folder, 3), folder + "/Corvessa_untitled_3.gen.autosave");
}

TEST(AutoSave, a_set_is_written_with_a_crlf_side_file_and_deleted_whole)
{
    TempFolder folder;
    const std::string path = folder.File("Corvessa_norn_1.gen.autosave");
    // The genome bytes, the captions and the set's path come first; the five texts after them
    // become the five lines of the side file, in this order.
    WriteAutoSave(
        {{1, 2, 3}, {9}, path, "/g/norn.gen", "Thu Dec 31 04:00:00 2026", "norn.gen", "ab12", "none"});
    EXPECT_TRUE(AutoSaveExists(path));
    EXPECT_EQ(ReadFileBytes(path), (ByteVector{1, 2, 3}));
    EXPECT_EQ(ReadFileBytes(path + ".captions.gno"), ByteVector{9});
    const ByteVector meta = ReadFileBytes(path + ".meta");
    EXPECT_EQ(std::string(meta.begin(), meta.end()),
              "/g/norn.gen\r\nThu Dec 31 04:00:00 2026\r\nnorn.gen\r\nab12\r\nnone\r\n");
    EXPECT_EQ(ReadAutoSaveMeta(path), (std::vector<std::string>{"/g/norn.gen", "Thu Dec 31 04:00:00 2026",
                                                                "norn.gen", "ab12", "none"}));

    // No captions: an older caption file stays.
    WriteAutoSave({{4}, {}, path, "/g/norn.gen", "later", ""});
    // An empty caption list means there is nothing to write, not that the captions should be
    // removed.
    EXPECT_EQ(ReadFileBytes(path + ".captions.gno"), ByteVector{9});
    DeleteAutoSaveSet(path);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".meta"));
    EXPECT_FALSE(fs::exists(path + ".captions.gno"));

    // A side file of an older build has three lines; one cut short, fewer.
    const std::string older = "/g/norn.gen\r\nThen\r\n\r\n";
    WriteFileBytes(path + ".meta", ByteVector(older.begin(), older.end()));
    // The result is filled up with empty strings to five entries, so a caller can index it
    // whatever the side file holds.
    EXPECT_EQ(ReadAutoSaveMeta(path), (std::vector<std::string>{"/g/norn.gen", "Then", "", "", ""}));
    WriteFileBytes(path + ".meta", ByteVector{'x', '\n'});
    // A bare line feed ends a line as well as CR LF does.
    EXPECT_EQ(ReadAutoSaveMeta(path), (std::vector<std::string>{"x", "", "", "", ""}));
    // Only a side file is left at this point, and that alone does not count as a set.
    EXPECT_FALSE(AutoSaveExists(path));
}

TEST(AutoSave, a_copy_that_cannot_be_written_writes_nothing_else)
{
    TempFolder folder;
    // The parent folder is never created, so the genome copy itself fails; WriteAutoSave must
    // return without throwing.
    const std::string path = (folder.Path() / "missing" / "set.gen.autosave").string();
    WriteAutoSave({{1}, {2}, path, "a", "b", "c"});
    EXPECT_FALSE(fs::exists(path + ".meta"));
    EXPECT_FALSE(fs::exists(path + ".captions.gno"));
}

TEST(AutoSave, each_window_and_each_running_copy_holds_a_place_of_its_own)
{
    TempFolder folder;
    const std::string base = folder.File("Corvessa_untitled_1.gen.autosave");
    EXPECT_EQ(AutoSaveSlotPath(base, 1), base);
    // The slot number goes before the whole .gen.autosave ending, and slot 1 is the base name
    // itself.
    EXPECT_EQ(AutoSaveSlotPath(base, 2), folder.File("Corvessa_untitled_1-2.gen.autosave"));

    std::unique_ptr<AutoSaveClaim> first = AutoSaveClaim::ClaimFree(base);
    std::unique_ptr<AutoSaveClaim> second = AutoSaveClaim::ClaimFree(base);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetSetPath(), base);
    EXPECT_EQ(second->GetSetPath(), AutoSaveSlotPath(base, 2));
    WriteAutoSave({{1}, {}, first->GetSetPath(), "untitled.gen", "one", ""});
    WriteAutoSave({{2}, {}, second->GetSetPath(), "untitled.gen", "two", ""});
    // Live work is nobody else's to recover.
    EXPECT_EQ(AutoSaveClaim::ClaimLeftBehind(base), nullptr);

    // The first holder is gone as a crash would leave it: its set is offered, and never written over.
    first.reset();
    {
        // A lock that cannot be taken is a place someone holds.
        FailingFileSystem failing(FailingFileSystem::Call::Lock, 1);
        EXPECT_EQ(AutoSaveClaim::ClaimLeftBehind(base), nullptr);
    }
    // The failing lock is out of the way again, so the set in slot 1 can now be claimed. The
    // second slot is still held and is not offered.
    std::unique_ptr<AutoSaveClaim> recovering = AutoSaveClaim::ClaimLeftBehind(base);
    ASSERT_NE(recovering, nullptr);
    EXPECT_EQ(recovering->GetSetPath(), base);
    // Letting go of a claim does not delete its set, which matters for the next claim.
    recovering.reset();
    std::unique_ptr<AutoSaveClaim> third = AutoSaveClaim::ClaimFree(base);
    ASSERT_NE(third, nullptr);
    // Slot 1 has a set nobody has recovered and slot 2 is held, so the first free place is 3.
    EXPECT_EQ(third->GetSetPath(), AutoSaveSlotPath(base, 3));
    EXPECT_EQ(ReadFileBytes(base), ByteVector{1});

    second.reset();
    third.reset();
    // A released claim leaves no lock file behind, even where its set remains.
    for (const std::string& name : FolderEntryNames(folder.Path()))
        EXPECT_FALSE(name.ends_with(".lock")) << name;
}

namespace
{

// Copies the folder aside before every file-system call: each copy is what a crash just before that
// call would leave.
class FolderBeforeEveryCall : public FileSystem
{
public:
    FolderBeforeEveryCall(fs::path folder, fs::path copies)
        : folder(std::move(folder)), copies(std::move(copies))
    {
        // The hook is a single global pointer, so only one such object can be in use at a time.
        SetFileSystemForTesting(this);
    }
    ~FolderBeforeEveryCall() override { SetFileSystemForTesting(nullptr); }
    // A copy's destructor would clear the hook while the first object is still in use.
    FolderBeforeEveryCall(const FolderBeforeEveryCall&) = delete;
    FolderBeforeEveryCall& operator=(const FolderBeforeEveryCall&) = delete;

    // As in the overrides below, the copy comes before the real call, so it shows the folder
    // without that call's effect.
    int Open(const char* path, int flags, mode_t mode) override
    {
        Copy();
        return FileSystem::Open(path, flags, mode);
    }
    ssize_t Write(int descriptor, const void* buffer, std::size_t size) override
    {
        Copy();
        return FileSystem::Write(descriptor, buffer, size);
    }
    int Sync(int descriptor) override
    {
        Copy();
        return FileSystem::Sync(descriptor);
    }
    int Close(int descriptor) override
    {
        Copy();
        return FileSystem::Close(descriptor);
    }
    int Rename(const char* from, const char* to) override
    {
        Copy();
        return FileSystem::Rename(from, to);
    }
    int RenameToFreeName(const char* from, const char* to) override
    {
        Copy();
        return FileSystem::RenameToFreeName(from, to);
    }
    int Link(const char* from, const char* to) override
    {
        Copy();
        return FileSystem::Link(from, to);
    }
    // The folder as it is now, the last copy.
    std::vector<fs::path> Finish()
    {
        Copy();
        return made;
    }

private:
    // The number of copies so far is the name of the next one, so they are 0, 1, 2 and so on in
    // call order. The copying uses std::filesystem directly and does not come back through the
    // overrides. The target must lie outside the watched folder, or each copy would contain the
    // earlier ones.
    void Copy()
    {
        made.push_back(copies / std::to_string(made.size()));
        fs::copy(folder, made.back(), fs::copy_options::recursive);
    }

    fs::path folder;
    fs::path copies;
    std::vector<fs::path> made;
};

} // namespace

// Every system call of an autosave fails in turn, and the program stops before each in turn (a
// crash), over no set and over an older one: what a later start is offered is the whole new set or
// the whole older set (nothing only when there was none), never a copy without its side file or new
// genes with older captions.
TEST(AutoSave, a_set_is_complete_or_absent_whatever_call_fails)
{
    using Call = FailingFileSystem::Call;
    // The two jobs differ in all three files, so a set put together from both can be recognised.
    // Their paths are empty until prepare fills them in.
    const AutoSaveJob older{{1, 1}, {7, 7}, "", "/g/norn.gen", "older", ""};
    const AutoSaveJob newer{{2, 2, 2}, {8, 8, 8}, "", "/g/norn.gen", "newer", ""};
    // What a later start is offered.
    const auto stateOf = [](const std::string& path)
    {
        // The claim is a temporary that is released at the end of this statement. It comes first,
        // so that the checks below see the folder as a later start leaves it after claiming.
        const bool offered = AutoSaveClaim::ClaimLeftBehind(path) != nullptr;
        EXPECT_EQ(offered, AutoSaveExists(path));
        for (const std::string& name : FolderEntryNames(fs::path(path).parent_path()))
            EXPECT_EQ(name.find(".replaced"), std::string::npos) << "left once the set is whole: " << name;
        if (!AutoSaveExists(path))
            return std::string("absent");
        const ByteVector meta = ReadFileBytes(path + ".meta");
        const std::string metaText(meta.begin(), meta.end());
        // A state has a name only if the genome, captions and side file all agree; any other
        // combination ends up as "mixed".
        if (ReadFileBytes(path) == ByteVector{2, 2, 2} &&
            ReadFileBytes(path + ".captions.gno") == ByteVector{8, 8, 8} &&
            metaText.find("newer") != std::string::npos)
            return std::string("newer");
        if (ReadFileBytes(path) == ByteVector{1, 1} &&
            ReadFileBytes(path + ".captions.gno") == ByteVector{7, 7} &&
            metaText.find("older") != std::string::npos)
            return std::string("older");
        return std::string("mixed");
    };
    // The set as an autosave finds it: none, or a complete older one.
    const auto prepare = [&older, &newer](const TempFolder& folder, bool overOlder)
    {
        AutoSaveJob job = newer;
        job.autoSavePath = folder.File("set.gen.autosave");
        if (overOlder)
        {
            AutoSaveJob first = older;
            first.autoSavePath = job.autoSavePath;
            WriteAutoSave(first);
        }
        return job;
    };
    for (const bool overOlder : {false, true})
    {
        // A first run without failures counts how often each kind of call is made; the loops below
        // then fail each of those occurrences once. The call's enum value is the index.
        int counts[FailingFileSystem::AllCalls.size()] = {};
        {
            TempFolder folder;
            const AutoSaveJob job = prepare(folder, overOlder);
            FailingFileSystem counting;
            WriteAutoSave(job);
            for (Call call : FailingFileSystem::AllCalls)
                counts[static_cast<std::size_t>(call)] = counting.Count(call);
        }
        for (Call call : FailingFileSystem::AllCalls)
        {
            for (int occurrence = 1; occurrence <= counts[static_cast<std::size_t>(call)]; ++occurrence)
            {
                SCOPED_TRACE(std::string(CallName(call)) + " #" + std::to_string(occurrence) +
                             (overOlder ? " over an older set" : " as the first set"));
                TempFolder folder;
                const AutoSaveJob job = prepare(folder, overOlder);
                {
                    // The block ends before the folder is examined, so only the autosave itself
                    // meets the failure.
                    FailingFileSystem failing(call, occurrence);
                    WriteAutoSave(job);
                }
                for (const std::string& name : FolderEntryNames(folder.Path()))
                    EXPECT_FALSE(name.ends_with(".tmp")) << name;
                const std::string state = stateOf(job.autoSavePath);
                EXPECT_NE(state, "mixed");
                // An older set must outlive a failed save, so "absent" is wrong there; with no set
                // before, "older" could not have come from anywhere.
                EXPECT_NE(state, overOlder ? "absent" : "older");
                if (state == "absent")
                {
                    // A crash may leave a copy without its side file; a failure tidies up.
                    EXPECT_FALSE(fs::exists(job.autoSavePath));
                    EXPECT_FALSE(fs::exists(job.autoSavePath + ".captions.gno"));
                }
            }
        }

        TempFolder folder;
        // A folder of its own, so the copies do not become part of what is copied.
        TempFolder copies;
        const AutoSaveJob job = prepare(folder, overOlder);
        std::vector<fs::path> stops;
        {
            FolderBeforeEveryCall copying(folder.Path(), copies.Path());
            WriteAutoSave(job);
            stops = copying.Finish();
        }
        // Guards the loop below: with hardly any copies it would pass without having tested a
        // crash in the middle.
        ASSERT_GT(stops.size(), 2u);
        for (std::size_t stop = 0; stop < stops.size(); ++stop)
        {
            SCOPED_TRACE("stopped before call " + std::to_string(stop + 1) +
                         (overOlder ? " over an older set" : " as the first set"));
            // Every copy has the layout of the original folder. Claiming may change files, but
            // only in this copy, which is not used again.
            const std::string state = stateOf((stops[stop] / "set.gen.autosave").string());
            EXPECT_NE(state, "mixed");
            if (overOlder)
            {
                EXPECT_NE(state, "absent");
            }
            // The last copy was taken by Finish after WriteAutoSave had returned, so here the
            // older set is no longer an acceptable answer.
            if (stop + 1 == stops.size())
            {
                EXPECT_EQ(state, "newer");
            }
        }
    }
}
