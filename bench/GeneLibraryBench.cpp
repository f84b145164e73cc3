// A gene library of 5,000 snippets: the scan at start-up and the searches while the user types.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "io/GeneLibrary.h"
#include "utils/DataDirectoryManager.h"

namespace fs = std::filesystem;

namespace
{

constexpr int SnippetCount = 5000;

// Metadata alone: the scan never reads the genes behind it.
class LibraryFolder
{
public:
    LibraryFolder()
    {
        // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
        // path afterwards.
        std::string pattern = (fs::temp_directory_path() / "brannock-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        // Set before the library directory is asked for, so that a path derived from these folders
        // falls under the temporary root.
        DataDirectoryManager::Instance().SetFoldersForTesting(root.string(), root.string());
        fs::create_directories(GeneLibrary::Instance().GetLibraryDirectory());
        for (int index = 0; index < SnippetCount; ++index)
        {
            const std::string number = std::to_string(index);
            // The remainder spreads 50 tags over the snippets, 100 to each, while every snippet
            // has the tag common.
            const std::string json = R"({"name": "Snippet )" + number +
                                     R"(", "description": "genes of many kinds", )" + R"("tags": ["tag)" +
                                     std::to_string(index % 50) + R"(", "common"], "game_version": "C3"})";
            // Bytes 8 and 9 hold the metadata length, low byte first: snippet 4999 has 113
            // characters, giving 113 and 0. The two bytes after them are fixed at zero, so the
            // metadata must stay under 65,536 bytes.
            const char header[] = {'G',
                                   'S',
                                   'N',
                                   'P',
                                   1,
                                   0,
                                   0,
                                   0,
                                   static_cast<char>(json.size()),
                                   static_cast<char>(json.size() >> 8),
                                   0,
                                   0};
            // The stream closes at the end of each round, so every file is complete before the
            // scan below.
            std::ofstream file(fs::path(GeneLibrary::Instance().GetLibraryDirectory()) /
                                   ("s" + number + ".snippet"),
                               std::ios::binary);
            file.write(header, sizeof header);
            file << json << "gene";
        }
        // Fills the library here so that the search benchmark has entries even when it runs alone.
        GeneLibrary::Instance().Scan();
    }
    ~LibraryFolder()
    {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

private:
    fs::path root;
};

LibraryFolder& Folder()
{
    // Both benchmarks share one folder, written on the first call and removed when the program
    // exits.
    static LibraryFolder folder;
    return folder;
}

void BM_ScanLibrary(benchmark::State& state)
{
    Folder();
    for (auto _ : state)
    {
        GeneLibrary::Instance().Scan();
        benchmark::DoNotOptimize(GeneLibrary::Instance().GetEntries().size());
    }
}

void BM_SearchWhileTyping(benchmark::State& state)
{
    // Called ahead of the loop to keep writing the files out of the timing.
    Folder();
    for (auto _ : state)
        for (const char* query : {"s", "sn", "snippet 4", "#common kinds", "#tag7 snippet"})
            benchmark::DoNotOptimize(GeneLibrary::Instance().Search(query, "c3").size());
    // The 5.0 must match the number of queries above. This is a total, not a rate: 200 iterations
    // report 1,000.
    state.counters["searches"] = benchmark::Counter(5.0 * static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_ScanLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWhileTyping)->Unit(benchmark::kMillisecond);

BRANNOCK_BENCHMARK_MAIN()
