/*
 * Compares one genome with the .gen files of a folder on several threads and turns the results
 * into table rows and summary text. ListFolderGenomeFiles supplies the paths, and
 * FolderCheckWorkers::Start shares them among threads that claim one index at a time, run
 * CheckFolderFile and pass the result to the deliver callback. The remaining functions only read
 * paths and results, which are matched by index. The paths, callback and counters belong to the
 * workers object, so Start ends the earlier run before it replaces them.
 */
#include "view/crossover/FolderCheck.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "io/FileSystem.h"
#include "utils/AsciiText.h"
#include "utils/NumberText.h"
#include "view/crossover/CrossoverSide.h"
#include "view/crossover/CrossoverTexts.h"

namespace fs = std::filesystem;

namespace
{
// Names that differ only in case fall back to the exact comparison, so "A.gen" and "a.gen" have a
// fixed order whatever order the folder lists them in.
bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    const std::string lowerA = ToLowerAscii(a);
    const std::string lowerB = ToLowerAscii(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Takes the largest number of affected genes at a crossover point of either strand that belongs to
// a match. Indices outside the points are skipped, and without a usable point the result is 0.
std::uint64_t WorstCrossover(const Crossover::Analysis& analysis)
{
    std::uint64_t worst = 0;
    for (const Crossover::Match& match : analysis.matches)
        for (const std::int32_t point : {match.thisPoint, match.partnerPoint})
            if (point >= 0 && static_cast<std::size_t>(point) < analysis.points.size())
            {
                const std::int32_t total = analysis.points[static_cast<std::size_t>(point)].AffectedGenes();
                worst = std::max<std::uint64_t>(worst, static_cast<std::uint64_t>(std::max(total, 0)));
            }
    return worst;
}

std::string Share(std::int32_t count, std::int32_t simulations)
{
    // A result without simulations divides by 1 instead of 0. For 1 of 8 simulations the share is
    // 12.5.
    const double divisor = simulations >= 1 ? static_cast<double>(simulations) : 1.0;
    return FormatFixed(static_cast<double>(count) * 100.0 / divisor, 1) + "%";
}

// The sort key of a number column; the File column compares names instead.
std::uint64_t NumberKey(const FolderCheckResult& result, std::int32_t column)
{
    // Negative counts are raised to 0 before the cast, since -1 would otherwise become the largest
    // unsigned value. Columns 3 and 4 compare raw counts, which order like the percentages shown
    // because CheckFolderFile asks for the same number of simulations for each file.
    switch (column)
    {
    case 1:
        return result.geneCount;
    case 2:
        return static_cast<std::uint64_t>(std::max(result.outOfOrderCount, 0));
    case 3:
        return static_cast<std::uint64_t>(std::max(result.statistics.affected, 0));
    case 4:
        return static_cast<std::uint64_t>(std::max(result.statistics.severe, 0));
    default:
        return result.worstCrossover;
    }
}
} // namespace

// False means the folder could not be read, and the list is then empty. A readable folder with no
// matching file gives true and an empty list.
bool ListFolderGenomeFiles(const std::string& folder, std::vector<std::string>& paths)
{
    paths.clear();
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return false;
    std::vector<std::string> names;
    for (; entries != fs::directory_iterator(); entries.increment(error))
    {
        if (error)
            return false;
        const std::string name = entries->path().filename().string();
        std::error_code typeError;
        // An entry whose type can't be determined counts as not regular and is left out, without
        // failing the whole listing.
        if (name.empty() || name.front() == '.' || !entries->is_regular_file(typeError))
            continue;
        const std::string lower = ToLowerAscii(name);
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".gen") == 0)
            names.push_back(name);
    }
    // A failed increment turns the iterator into the end iterator, so the loop ends without
    // entering its body again and the error is first seen here. Without this test a partly read
    // folder would pass as complete.
    if (error)
        return false;
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    for (const std::string& name : names)
        paths.push_back((fs::path(folder) / name).string());
    return true;
}

FolderCheckResult CheckFolderFile(const std::string& path, const Crossover::Strand& thisStrand,
                                  Crossover::SimulationOptions options)
{
    FolderCheckResult result;
    // Starts from a fresh result, so a failure after the gene count was stored, such as an
    // exception from the analysis, leaves no half-filled numbers behind.
    const auto unreadable = [&result](std::string why)
    {
        result = FolderCheckResult();
        result.status = FolderCheckUnreadable;
        result.errorText = std::move(why);
        return result;
    };
    // Exceptions become an unreadable result because this runs on a worker thread, where one that
    // escaped the thread's function would end the program.
    try
    {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error || !fs::is_regular_file(status))
            return unreadable("it can't be opened");
        // An oversized file is turned away before its bytes are read. If the size can't be told,
        // the check moves on, and the read below gets the same limit.
        const std::uintmax_t size = fs::file_size(path, error);
        if (!error && size > MaximumFolderCheckFileSize)
            return unreadable("it is too large");
        FileReadResult read = ReadRegularFile(path, MaximumFolderCheckFileSize);
        // The reason is picked by the words "too large" in the reader's failure text, so rewording
        // that text changes what the user sees here.
        if (!read.IsRead())
            return unreadable(read.failure.find("too large") != std::string::npos ? "it is too large"
                                                                                  : "it can't be opened");
        Crossover::Strand strand;
        std::string failure;
        if (!Crossover::ReadStrand(read.bytes, strand, failure))
            return unreadable(failure);
        // Drops the file's bytes before the simulations, so the workers don't all hold them for
        // that long.
        read.bytes = ByteVector();
        result.geneCount = strand.genes.size();
        result.fileVersion = strand.version;
        // Strands of different versions aren't analyzed. Such a result carries just the gene count
        // and the version, which the row shows.
        if (strand.version != thisStrand.version)
        {
            result.status = FolderCheckOtherGame;
            return result;
        }
        // The strand is moved away here, so whatever is needed from it must be stored before this
        // call.
        const auto analysis = Crossover::AnalyzeCrossover(thisStrand, std::move(strand));
        result.outOfOrderCount = static_cast<std::int32_t>(
            std::count_if(analysis->matches.begin(), analysis->matches.end(),
                          [](const Crossover::Match& match) { return match.outOfOrder; }));
        result.worstCrossover = WorstCrossover(*analysis);
        result.statistics = analysis->SimulateMany(FolderCheckSimulations, 1, options);
        result.status = FolderCheckDone;
        return result;
    }
    catch (const std::exception& exception)
    {
        return unreadable(exception.what());
    }
    catch (...)
    {
        return unreadable("it can't be read");
    }
}

// Returns how many threads run, which is 0 for an empty list of paths. The failure text is written
// only when a thread can't be started and is otherwise left as it was.
std::size_t FolderCheckWorkers::Start(std::vector<std::string> newPaths,
                                      std::shared_ptr<const Crossover::Strand> strand,
                                      Crossover::SimulationOptions options, std::int32_t generation,
                                      Deliver newDeliver, unsigned hardwareThreads, std::string& failure)
{
    // Joins the old threads first, because they read paths and call deliver without a lock.
    Stop();
    paths = std::move(newPaths);
    deliver = std::move(newDeliver);
    if (paths.empty())
        return 0;
    stopRequested.exchange(false);
    nextFile.exchange(0);
    // There are never more threads than files: 3 files on 8 hardware threads give 3 workers. A
    // hardware count of 0, which the standard library reports when it doesn't know, gives one.
    const std::size_t count = std::min<std::size_t>(paths.size(), hardwareThreads == 0 ? 1 : hardwareThreads);
    for (std::size_t i = 0; i < count; ++i)
    {
        try
        {
            // The shared pointer is copied into the thread, which keeps the strand alive until
            // that worker ends.
            workers.emplace_back(&FolderCheckWorkers::Work, this, strand, options, generation);
        }
        catch (const std::system_error& error)
        {
            // The threads already running stay and work through all the files, since no file is
            // assigned to a thread in advance.
            failure = "Only " + std::to_string(workers.size()) + " of " + std::to_string(count) +
                      " worker threads could be started: " + error.what();
            break;
        }
    }
    return workers.size();
}

// Blocks until each worker has finished its current file and delivered it. The deliver callback
// must therefore not wait for the thread that calls this, and a worker must not call it, as it
// would join itself. A second call finds no workers and does nothing more.
void FolderCheckWorkers::Stop()
{
    stopRequested.exchange(true);
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
}

// The stop flag is looked at only between files. Results are delivered on the worker's own thread
// and can arrive out of order, so each carries its index and the generation given to Start.
void FolderCheckWorkers::Work(std::shared_ptr<const Crossover::Strand> strand,
                              Crossover::SimulationOptions options, std::int32_t generation)
{
    while (!stopRequested.load())
    {
        // The atomic increment gives each index to one worker only. With 10 files, a worker that
        // draws 10 or more is done.
        const std::uint64_t index = nextFile.fetch_add(1);
        if (index >= paths.size())
            return;
        deliver(generation, static_cast<std::size_t>(index), CheckFolderFile(paths[index], *strand, options));
    }
}

std::vector<std::string> FolderCheckColumnTitles()
{
    // The positions are the column numbers that sorting uses and the cell indices of a row, so all
    // three must change together.
    return {"File", "Genes", "Out of order", "Skipped/extra (%)", "10+ genes (%)", "Worst crossover"};
}

std::array<std::string, 6> FolderCheckRowCells(const std::string& path, const FolderCheckResult& result)
{
    std::array<std::string, 6> cells;
    cells[0] = fs::path(path).filename().string();
    // The explanation for a skipped file goes into the "Out of order" cell, and cells not set here
    // stay empty. A pending file shows only its name.
    switch (result.status)
    {
    case FolderCheckDone:
        cells[1] = std::to_string(result.geneCount);
        cells[2] = std::to_string(result.outOfOrderCount);
        cells[3] = Share(result.statistics.affected, result.statistics.simulations);
        cells[4] = Share(result.statistics.severe, result.statistics.simulations);
        cells[5] = std::to_string(result.worstCrossover);
        break;
    case FolderCheckOtherGame:
        cells[1] = std::to_string(result.geneCount);
        cells[2] = "From " + DescribeDnaVersion(result.fileVersion);
        break;
    case FolderCheckUnreadable:
        cells[2] = "Can't read: " + result.errorText;
        break;
    case FolderCheckPending:
        break;
    }
    return cells;
}

bool FolderCheckRowBefore(std::size_t a, std::size_t b, const std::vector<std::string>& paths,
                          const std::vector<FolderCheckResult>& results, std::int32_t sortColumn,
                          bool ascending)
{
    const FolderCheckResult& first = results[a];
    const FolderCheckResult& second = results[b];
    const bool firstDone = first.status == FolderCheckDone;
    const bool secondDone = second.status == FolderCheckDone;
    // Finished files come first in both sort directions: sorted ascending by column 2, a done row
    // with 5 still stands above a pending row with 0.
    if (firstDone != secondDone)
        return firstDone;
    if (sortColumn == 0)
    {
        const std::string lowerA = ToLowerAscii(paths[a]);
        const std::string lowerB = ToLowerAscii(paths[b]);
        if (lowerA != lowerB)
            return ascending ? lowerA < lowerB : lowerA > lowerB;
    }
    else if (sortColumn >= 1 && sortColumn <= 5)
    {
        const std::uint64_t keyA = NumberKey(first, sortColumn);
        const std::uint64_t keyB = NumberKey(second, sortColumn);
        if (keyA != keyB)
            return ascending ? keyA < keyB : keyA > keyB;
    }
    // Ties, and column numbers outside 0 to 5, are settled worst first whatever the direction. The
    // final index comparison means two different rows never count as equal.
    if (first.statistics.affected != second.statistics.affected)
        return first.statistics.affected > second.statistics.affected;
    if (first.statistics.severe != second.statistics.severe)
        return first.statistics.severe > second.statistics.severe;
    return a < b;
}

// Each entry of the row order must be a valid index into both paths and results, since neither is
// checked.
void SortFolderCheckRows(std::vector<std::uint64_t>& rowOrder, const std::vector<std::string>& paths,
                         const std::vector<FolderCheckResult>& results, std::int32_t sortColumn,
                         bool ascending)
{
    std::stable_sort(rowOrder.begin(), rowOrder.end(),
                     [&](std::uint64_t a, std::uint64_t b)
                     {
                         return FolderCheckRowBefore(static_cast<std::size_t>(a), static_cast<std::size_t>(b),
                                                     paths, results, sortColumn, ascending);
                     });
}

std::string DescribeFolderCheckTarget(const std::string& title, const std::string& folder)
{
    return "Comparing " + title + " with .gen files in " + folder + ".";
}

std::string FormatCheckedCount(std::size_t done, std::size_t total)
{
    return "Checked " + std::to_string(done) + " of " + std::to_string(total) + " files.";
}

std::string FormatStoppedCount(std::size_t done, std::size_t total)
{
    return "Stopped after checking " + std::to_string(done) + " of " + std::to_string(total) + " files.";
}

std::string FormatFinishedCount(std::size_t total)
{
    return total == 1 ? "Finished checking 1 file."
                      : "Finished checking " + std::to_string(total) + " files.";
}

std::string FormatOtherGameCount(std::size_t count)
{
    return count == 1 ? "1 file was from another game and was skipped."
                      : std::to_string(count) + " files were from another game and were skipped.";
}

std::string FormatUnreadableCount(std::size_t count)
{
    return count == 1 ? "1 file could not be read and was skipped."
                      : std::to_string(count) + " files could not be read and were skipped.";
}

std::string DescribeFolderCheckSimulations(Crossover::SimulationOptions options, std::int32_t version,
                                           std::string_view thousandsSeparator)
{
    std::string text = "Each file was tested in " +
                       GroupThousands(FolderCheckSimulations, thousandsSeparator) + " simulations. ";
    text += (options & Crossover::OptionRandomEvents) != 0
                ? "Includes random gene deletions and duplications. Byte mutations are excluded."
                : "Random gene deletions and duplications are excluded.";
    // Only version 2 depends on the edition option, so other versions get no sentence about memory
    // allocation even if the option is set.
    if (version == 2)
        text += std::string(" Uses ") +
                ((options & Crossover::OptionC2OstrandEdition) != 0 ? "the C2 Ostrand Edition" : "stock C2") +
                "'s genome memory allocation.";
    return text;
}

std::string DescribeFolderCheckSummary(const std::vector<FolderCheckResult>& results, std::size_t finished,
                                       bool workersRunning, Crossover::SimulationOptions options,
                                       std::int32_t version, std::string_view thousandsSeparator)
{
    if (results.empty())
        return "This folder has no .gen files.";
    // With 3 of 10 finished this reads "Checked 3 of 10 files." while workers run and "Stopped
    // after checking 3 of 10 files." once they don't. When all are finished, the running flag no
    // longer matters.
    std::string text = finished < results.size() ? workersRunning
                                                       ? FormatCheckedCount(finished, results.size())
                                                       : FormatStoppedCount(finished, results.size())
                                                 : FormatFinishedCount(results.size());
    const auto count = [&results](FolderCheckStatus status)
    {
        return static_cast<std::size_t>(std::count_if(results.begin(), results.end(),
                                                      [status](const FolderCheckResult& result)
                                                      { return result.status == status; }));
    };
    // Skipped files are part of the finished total above, and these sentences appear only for
    // counts above 0.
    if (const std::size_t other = count(FolderCheckOtherGame); other > 0)
        text += " " + FormatOtherGameCount(other);
    if (const std::size_t unreadable = count(FolderCheckUnreadable); unreadable > 0)
        text += " " + FormatUnreadableCount(unreadable);
    return text + " " + DescribeFolderCheckSimulations(options, version, thousandsSeparator);
}
