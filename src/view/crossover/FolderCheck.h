#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"

// Checking one genome against every genome file of a folder, one file at a time per worker.

enum FolderCheckStatus : std::int32_t
{
    FolderCheckPending = 0,
    FolderCheckDone = 1,
    FolderCheckOtherGame = 2,
    FolderCheckUnreadable = 3
};

struct FolderCheckResult
{
    FolderCheckStatus status = FolderCheckPending;
    // Why the file is unreadable; empty otherwise.
    std::string errorText;
    std::int32_t fileVersion = 0;
    std::uint64_t geneCount = 0;
    std::int32_t outOfOrderCount = 0;
    std::uint64_t worstCrossover = 0;
    Crossover::OffspringStatistics statistics;
};

// Larger files are no genomes; reading them whole would only exhaust memory.
inline constexpr std::uint64_t MaximumFolderCheckFileSize = std::uint64_t{1} << 30;
inline constexpr std::int32_t FolderCheckSimulations = 10000;

// The regular files directly in the folder whose names end in ".gen" in any letter case, hidden
// ones left out, as full paths sorted by name without regard to case. False when the folder
// cannot be listed.
bool ListFolderGenomeFiles(const std::string& folder, std::vector<std::string>& paths);

// Reads one file and checks this genome (side 0) against it. Never throws: every failure is the
// file's result.
FolderCheckResult CheckFolderFile(const std::string& path, const Crossover::Strand& thisStrand,
                                  Crossover::SimulationOptions options);

// The worker threads of one folder check. Each claims the next unclaimed file from a shared
// counter, so every file is checked exactly once, and hands its result on by value; the handler
// is called on the worker's thread and must only queue the result for the interface.
class FolderCheckWorkers
{
public:
    using Deliver = std::function<void(std::int32_t generation, std::size_t index, FolderCheckResult result)>;

    FolderCheckWorkers() = default;
    FolderCheckWorkers(const FolderCheckWorkers&) = delete;
    FolderCheckWorkers& operator=(const FolderCheckWorkers&) = delete;
    ~FolderCheckWorkers() { Stop(); }

    // Stops a running check first. Starts min(files, hardwareThreads) workers (one when the
    // platform reports no count). A worker that cannot be started is reported in failure; those
    // already started finish the run. Returns the number started.
    std::size_t Start(std::vector<std::string> paths, std::shared_ptr<const Crossover::Strand> strand,
                      Crossover::SimulationOptions options, std::int32_t generation, Deliver deliver,
                      unsigned hardwareThreads, std::string& failure);
    // Each worker finishes the file it is on, hands its result on and is joined.
    void Stop();
    bool IsRunning() const { return !workers.empty(); }

private:
    void Work(std::shared_ptr<const Crossover::Strand> strand, Crossover::SimulationOptions options,
              std::int32_t generation);

    std::vector<std::string> paths;
    Deliver deliver;
    std::atomic<std::uint64_t> nextFile{0};
    std::atomic<bool> stopRequested{false};
    std::vector<std::thread> workers;
};

// The texts and order of the folder check's results.
std::vector<std::string> FolderCheckColumnTitles();
std::array<std::string, 6> FolderCheckRowCells(const std::string& path, const FolderCheckResult& result);
// Checked files first; then the clicked column (-1 for none); then the most often affected, the
// most often severely affected, and file order.
bool FolderCheckRowBefore(std::size_t a, std::size_t b, const std::vector<std::string>& paths,
                          const std::vector<FolderCheckResult>& results, std::int32_t sortColumn,
                          bool ascending);
void SortFolderCheckRows(std::vector<std::uint64_t>& rowOrder, const std::vector<std::string>& paths,
                         const std::vector<FolderCheckResult>& results, std::int32_t sortColumn,
                         bool ascending);

std::string DescribeFolderCheckTarget(const std::string& title, const std::string& folder);
std::string FormatCheckedCount(std::size_t done, std::size_t total);
std::string FormatStoppedCount(std::size_t done, std::size_t total);
std::string FormatFinishedCount(std::size_t total);
std::string FormatOtherGameCount(std::size_t count);
std::string FormatUnreadableCount(std::size_t count);
std::string DescribeFolderCheckSimulations(Crossover::SimulationOptions options, std::int32_t version,
                                           std::string_view thousandsSeparator);
std::string DescribeFolderCheckSummary(const std::vector<FolderCheckResult>& results, std::size_t finished,
                                       bool workersRunning, Crossover::SimulationOptions options,
                                       std::int32_t version, std::string_view thousandsSeparator);
