/*
 * Tests the comparison of one genome with the .gen files of a folder, from listing and checking
 * files to worker threads, table rows, sorting and summaries. Genomes are built in memory and
 * serialized, then written to a temporary folder or read back as the strand to compare with.
 * Worker results go through Collected, whose mutex guards the list that several threads append to
 * while the test waits for a given count. The row and summary tests need no files, because they
 * fill the results by hand. The named pipes need a POSIX system.
 */
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"
#include "view/crossover/FolderCheck.h"

namespace
{
// Builds the bytes of a genome whose genes differ only by ID, so the order of the IDs is the gene
// order under test. IDs are narrowed to a byte and must stay within 0 to 255 to remain distinct.
ByteVector Receptors(const GameVersion* version, const std::vector<int>& ids)
{
    Genome genome;
    genome.SetGameVersion(version);
    for (int id : ids)
    {
        auto gene = std::make_unique<ReceptorGene>();
        gene->SetId(static_cast<std::uint8_t>(id));
        genome.AddGene(std::move(gene));
    }
    return SerializeGenomeDNA(genome);
}

// Twelve genes first, so that crossovers can reach the tail.
std::vector<int> Ids(std::initializer_list<int> tail)
{
    // The leading IDs are 20 to 31, so a tail has to avoid that range if its genes are to stay
    // unique.
    std::vector<int> ids;
    for (int id = 20; id < 32; ++id)
        ids.push_back(id);
    ids.insert(ids.end(), tail);
    return ids;
}

Crossover::Strand StrandOf(const ByteVector& bytes)
{
    Crossover::Strand strand;
    std::string error;
    // GoogleTest's ASSERT macros need a function that returns void, so a failed read is reported
    // here and the strand is returned all the same.
    EXPECT_TRUE(Crossover::ReadStrand(bytes, strand, error)) << error;
    return strand;
}

// Drops the folder part, which differs with each temporary folder.
std::vector<std::string> Names(const std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    for (const std::string& path : paths)
        names.push_back(std::filesystem::path(path).filename().string());
    return names;
}

// Collects what the workers hand on, as the dialog's queue would.
struct Collected
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::size_t, FolderCheckResult>> results;

    FolderCheckWorkers::Deliver Deliver()
    {
        // The returned function keeps a pointer to this object, so the object must outlive the
        // workers that call it.
        return [this](std::int32_t, std::size_t index, FolderCheckResult result)
        {
            // Workers call this from their own threads, and adding to the vector may move its
            // contents, so each append holds the lock.
            std::lock_guard lock(mutex);
            results.emplace_back(index, std::move(result));
            arrived.notify_all();
        };
    }
    void WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex);
        // The condition is tested before sleeping and after each wake-up, so results that arrived
        // before the call and spurious wake-ups are both handled. It has no time limit: a file
        // that is never delivered would block the test here.
        arrived.wait(lock, [&] { return results.size() >= count; });
    }
};
} // namespace

TEST(FolderCheck, lists_only_plain_gen_files_of_the_folder_itself_by_name_without_case)
{
    TempFolder folder;
    for (const char* name : {"GENOME.GEN", "a.gen.bak", ".hidden.gen", "b.gen", "C.Gen", "genome.gen.txt"})
        WriteFileBytes(folder.Path() / name, {1});
    std::filesystem::create_directory(folder.Path() / "sub");
    WriteFileBytes(folder.Path() / "sub" / "x.gen", {1});
    // A directory and a pipe with the right extension show that the name is not enough: the entry
    // must be a regular file.
    std::filesystem::create_directory(folder.Path() / "folder.gen");
    ASSERT_EQ(::mkfifo(folder.File("pipe.gen").c_str(), 0600), 0);
    std::vector<std::string> paths;
    ASSERT_TRUE(ListFolderGenomeFiles(folder.Path().string(), paths));
    // Sorting by character code would put "C.Gen" and "GENOME.GEN" before "b.gen"; ignoring case
    // puts "b.gen" first.
    EXPECT_EQ(Names(paths), (std::vector<std::string>{"b.gen", "C.Gen", "GENOME.GEN"}));
    EXPECT_EQ(paths[0], folder.File("b.gen"));

    // A folder that can't be listed returns false, whereas an empty one is a success with no
    // paths.
    EXPECT_FALSE(ListFolderGenomeFiles(folder.File("missing"), paths));
    TempFolder empty;
    EXPECT_TRUE(ListFolderGenomeFiles(empty.Path().string(), paths));
    EXPECT_TRUE(paths.empty());
}

TEST(FolderCheck, checks_a_file_or_says_why_not)
{
    TempFolder folder;
    const Crossover::Strand mine = StrandOf(Receptors(C3(), Ids({1, 2, 3, 4, 5, 6})));
    // IDs 2 and 3 trade places behind twelve shared genes, which gives out-of-order matches that a
    // crossover can reach.
    WriteFileBytes(folder.Path() / "swapped.gen", Receptors(C3(), Ids({1, 3, 2, 4, 5, 6})));
    WriteFileBytes(folder.Path() / "c2.gen", Receptors(C2(), {1, 2}));
    WriteFileBytes(folder.Path() / "empty.gen", {});
    ASSERT_EQ(::mkfifo(folder.File("pipe.gen").c_str(), 0600), 0);

    const FolderCheckResult done = CheckFolderFile(folder.File("swapped.gen"), mine, 0);
    EXPECT_EQ(done.status, FolderCheckDone);
    // Twelve leading genes plus the six of the tail.
    EXPECT_EQ(done.geneCount, 18u);
    EXPECT_EQ(done.fileVersion, 3);
    EXPECT_GT(done.outOfOrderCount, 0);
    EXPECT_GT(done.worstCrossover, 0u);
    EXPECT_EQ(done.statistics.simulations, FolderCheckSimulations);
    // Seed 1: the same file gives the same figures every time.
    EXPECT_EQ(CheckFolderFile(folder.File("swapped.gen"), mine, 0).statistics, done.statistics);

    // A file from another game still reports its version and gene count, but no simulations are
    // run for it.
    const FolderCheckResult other = CheckFolderFile(folder.File("c2.gen"), mine, 0);
    EXPECT_EQ(other.status, FolderCheckOtherGame);
    EXPECT_EQ(other.fileVersion, 2);
    EXPECT_EQ(other.geneCount, 2u);
    EXPECT_EQ(other.statistics.simulations, 0);

    const FolderCheckResult empty = CheckFolderFile(folder.File("empty.gen"), mine, 0);
    EXPECT_EQ(empty.status, FolderCheckUnreadable);
    EXPECT_FALSE(empty.errorText.empty());
    // A file past the cap is never read; a sparse one takes no room.
    WriteFileBytes(folder.Path() / "huge.gen", {});
    // One byte more than the cap, the smallest size that must be refused.
    std::filesystem::resize_file(folder.Path() / "huge.gen", MaximumFolderCheckFileSize + 1);
    EXPECT_EQ(CheckFolderFile(folder.File("huge.gen"), mine, 0).errorText, "it is too large");
    // A pipe is never opened, so it never blocks.
    for (const char* name : {"pipe.gen", "missing.gen"})
    {
        const FolderCheckResult unopened = CheckFolderFile(folder.File(name), mine, 0);
        EXPECT_EQ(unopened.status, FolderCheckUnreadable);
        EXPECT_EQ(unopened.errorText, "it can't be opened");
    }
}

TEST(FolderCheck, workers_check_every_file_once_and_stop_between_files)
{
    TempFolder folder;
    // One read-only strand is shared by all workers, and the shared pointer keeps it alive while
    // they hold it.
    const auto strand = std::make_shared<const Crossover::Strand>(StrandOf(Receptors(C3(), {1, 2, 3, 4})));
    std::vector<std::string> paths;
    for (int i = 0; i < 20; ++i)
    {
        paths.push_back(folder.File("g" + std::to_string(i) + ".gen"));
        // All files have the same content, so every result must carry the same statistics
        // whichever worker produced it.
        WriteFileBytes(paths.back(), Receptors(C3(), {1, 3, 2, 4}));
    }
    // Covers a usual count and both limits: 0 still starts one worker, and 64 is cut to the 20
    // files, so no worker is started without a file for it.
    for (const unsigned threads : {4u, 0u, 64u})
    {
        // Declared before the workers so that it is destroyed after them, since their callback
        // points into it.
        Collected collected;
        FolderCheckWorkers workers;
        std::string failure;
        const std::size_t started = workers.Start(paths, strand, 0, 7, collected.Deliver(), threads, failure);
        EXPECT_EQ(started, std::min<std::size_t>(paths.size(), threads == 0 ? 1 : threads));
        EXPECT_TRUE(failure.empty());
        // Waiting must come before Stop, which would otherwise leave the remaining files
        // unchecked.
        collected.WaitFor(paths.size());
        workers.Stop();
        EXPECT_FALSE(workers.IsRunning());
        std::set<std::size_t> indexes;
        for (const auto& [index, result] : collected.results)
        {
            indexes.insert(index);
            EXPECT_EQ(result.status, FolderCheckDone);
            EXPECT_EQ(result.statistics, collected.results.front().second.statistics);
        }
        // The set drops repeats, so 20 distinct indexes mean that no file was missed, and 20
        // results in total mean that none was delivered twice.
        EXPECT_EQ(indexes.size(), paths.size());
        EXPECT_EQ(collected.results.size(), paths.size());
    }

    // Stopped at once: each worker finishes at most the file it is on.
    Collected collected;
    FolderCheckWorkers workers;
    std::string failure;
    workers.Start(paths, strand, 0, 1, collected.Deliver(), 2, failure);
    workers.Stop();
    // Read without the lock, which relies on no worker delivering anything once Stop has returned.
    const std::size_t afterStop = collected.results.size();
    EXPECT_LE(afterStop, paths.size());
    // The same object can be started again after a stop. An empty list starts no worker and adds
    // no result.
    EXPECT_EQ(workers.Start({}, strand, 0, 2, collected.Deliver(), 2, failure), 0u);
    EXPECT_EQ(collected.results.size(), afterStop);
}

TEST(FolderCheck, rows_texts_and_order)
{
    FolderCheckResult done;
    done.status = FolderCheckDone;
    done.geneCount = 12;
    done.outOfOrderCount = 3;
    done.worstCrossover = 4;
    done.statistics.simulations = 10000;
    done.statistics.affected = 1234;
    done.statistics.severe = 5;
    // 1234 of 10,000 gives 12.3%, and 5 of 10,000 is 0.05%, shown as 0.1%.
    EXPECT_EQ(FolderCheckRowCells("/x/a.gen", done),
              (std::array<std::string, 6>{"a.gen", "12", "3", "12.3%", "0.1%", "4"}));
    FolderCheckResult other;
    other.status = FolderCheckOtherGame;
    other.geneCount = 9;
    other.fileVersion = 2;
    // The third cell gives the reason when a file was not checked, and the figures after it stay
    // blank instead of showing misleading zeros.
    EXPECT_EQ(FolderCheckRowCells("/x/b.gen", other),
              (std::array<std::string, 6>{"b.gen", "9", "From Creatures 2", "", "", ""}));
    FolderCheckResult unreadable;
    unreadable.status = FolderCheckUnreadable;
    unreadable.errorText = "it can't be opened";
    EXPECT_EQ(FolderCheckRowCells("/x/c.gen", unreadable)[2], "Can't read: it can't be opened");
    FolderCheckResult none = done;
    // No simulations counts as one, so 3 affected gives 300.0% instead of a division by zero.
    none.statistics.simulations = 0;
    none.statistics.affected = 3;
    EXPECT_EQ(FolderCheckRowCells("/x/d.gen", none)[3], "300.0%");

    // Files: 0 unreadable, 1 done (more affected), 2 other game, 3 done, 4 done (as 3, more severe).
    const std::vector<std::string> paths{"/f/z.gen", "/f/B.gen", "/f/y.gen", "/f/a.gen", "/f/c.gen"};
    FolderCheckResult lessAffected = done;
    lessAffected.statistics.affected = 100;
    lessAffected.geneCount = 20;
    FolderCheckResult moreSevere = lessAffected;
    moreSevere.statistics.severe = 50;
    const std::vector<FolderCheckResult> results{unreadable, done, other, lessAffected, moreSevere};
    const auto order = [&](std::int32_t column, bool ascending)
    {
        std::vector<std::uint64_t> rows{0, 1, 2, 3, 4};
        SortFolderCheckRows(rows, paths, results, column, ascending);
        return rows;
    };
    // Without a chosen column, the most affected file leads. Files 3 and 4 tie at 100 affected,
    // and the higher severe count puts 4 first. Files that were not checked come last, in their
    // original order.
    EXPECT_EQ(order(-1, false), (std::vector<std::uint64_t>{1, 4, 3, 0, 2}));
    EXPECT_EQ(order(0, true), (std::vector<std::uint64_t>{3, 1, 4, 2, 0}));
    // Reversing the names gives c, B, a, and only then z and y: files that were not checked stay
    // below the checked ones in both directions, while each group is sorted by the column.
    EXPECT_EQ(order(0, false), (std::vector<std::uint64_t>{4, 1, 3, 0, 2}));
    EXPECT_EQ(order(1, false), (std::vector<std::uint64_t>{4, 3, 1, 2, 0}));
    // Files 3 and 4 both have 20 genes and keep 4 before 3 in either direction, so ties fall back
    // to the worst-first order instead of being reversed with the column.
    EXPECT_EQ(order(1, true), (std::vector<std::uint64_t>{1, 4, 3, 0, 2}));
    // All checked files have 3 genes out of order, so this column decides nothing among them and
    // the default order shows through.
    EXPECT_EQ(order(2, false), (std::vector<std::uint64_t>{1, 4, 3, 0, 2}));
}

TEST(FolderCheck, summaries)
{
    std::vector<FolderCheckResult> results(3);
    EXPECT_EQ(DescribeFolderCheckSummary({}, 0, false, 0, 3, ","), "This folder has no .gen files.");
    // The third argument says that the check is still running, which gives "Checked"; when it is
    // false, the count decides between "Stopped after" and "Finished".
    EXPECT_EQ(DescribeFolderCheckSummary(results, 0, true, 0, 3, ","),
              "Checked 0 of 3 files. Each file was tested in 10,000 simulations. Random gene deletions and "
              "duplications are excluded.");
    results[0].status = FolderCheckUnreadable;
    results[1].status = FolderCheckOtherGame;
    // Version 2 always gets a sentence on genome memory: stock C2 here, and the Ostrand Edition
    // when its option is set in the next case. The version 3 summary above has none.
    EXPECT_EQ(
        DescribeFolderCheckSummary(results, 2, false, Crossover::OptionRandomEvents, 2, "."),
        "Stopped after checking 2 of 3 files. 1 file was from another game and was skipped. 1 file could "
        "not be read and was skipped. Each file was tested in 10.000 simulations. Includes random gene "
        "deletions and duplications. Byte mutations are excluded. Uses stock C2's genome memory "
        "allocation.");
    EXPECT_EQ(
        DescribeFolderCheckSummary({FolderCheckResult()}, 1, false, Crossover::OptionC2OstrandEdition, 2,
                                   ","),
        "Finished checking 1 file. Each file was tested in 10,000 simulations. Random gene deletions and "
        "duplications are excluded. Uses the C2 Ostrand Edition's genome memory allocation.");
    // The plural forms, as the summaries above reach these sentences with a count of one.
    EXPECT_EQ(FormatFinishedCount(2), "Finished checking 2 files.");
    EXPECT_EQ(FormatOtherGameCount(2), "2 files were from another game and were skipped.");
    EXPECT_EQ(FormatUnreadableCount(3), "3 files could not be read and were skipped.");
    EXPECT_EQ(DescribeFolderCheckTarget("mum.gen", "/g"), "Comparing mum.gen with .gen files in /g.");
}
