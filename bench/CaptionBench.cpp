// Caption lookups in a genetics folder of 20,000 files: a lookup may list the folder once at most,
// and a caption file whose name matches exactly is found without listing it at all.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "io/CaptionFileStorage.h"
#include "io/GenomeNotesFiles.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "utils/FileNames.h"

namespace fs = std::filesystem;

namespace
{

// Counts both files of each pair, so valid genome numbers run from 0 to FileCount / 2 - 1 = 9,999,
// and the loops below wrap their index at that half.
constexpr int FileCount = 20000;

// The folder: 10,000 genomes, each with its caption file in upper case.
class GeneticsFolder
{
public:
    GeneticsFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "brannock-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp writes the chosen name over the X characters in place, so it needs a writable
        // buffer that ends in a null; the range copied from the string leaves that null out.
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data()))
            std::abort();
        path = buffer.data();
        const char captions[] = {2, 0, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 5, 0, 'g', 'e', 'n', 'u', 's', 0, 0};
        for (int i = 0; i < FileCount / 2; ++i)
        {
            const std::string stem = "norn" + std::to_string(i);
            std::ofstream(path / (stem + ".gen")) << "gene";
            // Written by size in binary mode because the data holds zero bytes, at which streaming
            // it as a C string would stop.
            std::ofstream(path / (stem + ".GNO"), std::ios::binary).write(captions, sizeof captions);
        }
    }
    ~GeneticsFolder()
    {
        // The overload taking an error code reports failure without throwing; an exception leaving
        // a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string Genome(int i) const { return (path / ("norn" + std::to_string(i) + ".gen")).string(); }
    std::string Caption(int i) const { return (path / ("norn" + std::to_string(i) + ".GNO")).string(); }

private:
    fs::path path;
};

const GeneticsFolder& Folder()
{
    // Built on the first call and shared by the benchmarks. Each calls Folder() ahead of its timed
    // loop, so writing the 20,000 files is never timed.
    static const GeneticsFolder folder;
    return folder;
}

// Counts the folder listings of the timed loop and reports them per lookup.
class ListingCounter
{
public:
    // The observer holds this object's address, so the destructor has to clear it before the
    // counter goes. Benchmarks create the counter after their setup, which keeps the listings made
    // there out of the count.
    ListingCounter()
    {
        SetFolderListingObserverForTesting([this](const std::string&) { ++listings; });
    }
    ~ListingCounter() { SetFolderListingObserverForTesting(nullptr); }
    void Report(benchmark::State& state) const
    {
        // The lower bound of 1 avoids dividing by zero when no iteration ran. 400 listings over
        // 200 lookups are reported as 2.
        state.counters["listings_per_lookup"] =
            static_cast<double>(listings) /
            static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    }

private:
    std::int64_t listings = 0;
};

void BM_ResolveCaptionInOtherCase(benchmark::State& state)
{
    const GeneticsFolder& folder = Folder();
    ListingCounter counter;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ResolveCaptionFilePath(folder.Genome(i++ % (FileCount / 2))));
    counter.Report(state);
}

void BM_LoadCaptionsInOtherCase(benchmark::State& state)
{
    const GeneticsFolder& folder = Folder();
    // One genome serves all iterations, so building its notes stores stays out of the timing.
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    ListingCounter counter;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGenomeNotesFile(genome, folder.Genome(i++ % (FileCount / 2))));
    counter.Report(state);
}

void BM_LoadCaptionsByExactName(benchmark::State& state)
{
    const GeneticsFolder& folder = Folder();
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    ListingCounter counter;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGenomeNotesFile(genome, folder.Caption(i++ % (FileCount / 2))));
    counter.Report(state);
}

void BM_SaveCaptionsInOtherCase(benchmark::State& state)
{
    const GeneticsFolder& folder = Folder();
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC2());
    LoadGenomeNotesFile(genome, folder.Genome(0));
    // The same genome, loaded once from number 0 and given one more note, is then saved beside a
    // different genome file on each pass.
    genome.GetAnnotations().SetNote(2, 1, 1, "saved", "");
    ListingCounter counter;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveCaptionFileForGenome(folder.Genome(i++ % (FileCount / 2)), genome));
    counter.Report(state);
}

// Every genome carries its two notes stores of 2000 records each from the start.
void BM_NewGenomeWithNotesStores(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Both construction and destruction fall inside the timed loop; passing the address on
        // keeps the otherwise unused object from being optimised away.
        Genome genome;
        benchmark::DoNotOptimize(&genome);
    }
}

} // namespace

BENCHMARK(BM_ResolveCaptionInOtherCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCaptionsInOtherCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCaptionsByExactName)->Unit(benchmark::kMicrosecond);
// With a fixed 200 iterations the index runs from 0 to 199, so no genome is saved twice in a run.
// Registered after the three reading benchmarks, it changes caption files only once they are done
// in the default order.
BENCHMARK(BM_SaveCaptionsInOtherCase)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_NewGenomeWithNotesStores)->Unit(benchmark::kMicrosecond);

BRANNOCK_BENCHMARK_MAIN()
