// An agent file of 100 KB blocks: listing its genome blocks walks only the headers, and replacing
// one block copies the others as stored, so zlib runs once for the replaced block and the time
// grows with the file's size alone. 500 blocks make the 50 MB file.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "io/containers/PrayFile.h"
#include "io/containers/PrayGenomes.h"

namespace
{

constexpr std::size_t BlockSize = 100 * 1024;

// A private folder for the benchmark's files, removed at the end.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brannock-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

// Blocks stored uncompressed, one in ten named as a genome; the last is compressed.
std::string WriteAgentsFile(const ScratchFolder& folder, int blockCount)
{
    std::mt19937 random(7);
    std::vector<PrayChunk> chunks(static_cast<std::size_t>(blockCount));
    for (int i = 0; i < blockCount; ++i)
    {
        PrayChunk& chunk = chunks[static_cast<std::size_t>(i)];
        chunk.type = "FILE";
        chunk.name = "block" + std::to_string(i) + (i % 10 == 0 ? ".gen" : ".c16");
        chunk.nameField = MakePrayNameField(chunk.name);
        chunk.flags = i == blockCount - 1 ? PrayCompressedFlag : 0;
        chunk.replaced = true;
        chunk.replacementData.resize(BlockSize);
        for (std::uint8_t& b : chunk.replacementData)
            b = static_cast<std::uint8_t>(random() % 16);
    }
    const std::string path = folder.File("large.agents");
    std::string error;
    WritePrayChunks(error, path, chunks);
    return path;
}

void ListGenomeBlocks(benchmark::State& state)
{
    ScratchFolder folder;
    const std::string path = WriteAgentsFile(folder, static_cast<int>(state.range(0)));
    std::vector<std::string> names;
    std::string error;
    for (auto _ : state)
    {
        ListAgentsFileChunks(error, path, names);
        benchmark::DoNotOptimize(names.data());
    }
    state.SetComplexityN(state.range(0));
}

void ReplaceOneBlock(benchmark::State& state)
{
    ScratchFolder folder;
    const int blockCount = static_cast<int>(state.range(0));
    const std::string path = WriteAgentsFile(folder, blockCount);
    const std::string last = "block" + std::to_string(blockCount - 1) + ".c16";
    const ByteVector data(BlockSize, 5);
    std::string error;
    for (auto _ : state)
    {
        if (!ReplaceAgentsFileChunk(error, path, last, data))
            state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * blockCount *
                            static_cast<std::int64_t>(BlockSize));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(ListGenomeBlocks)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplaceOneBlock)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

BRANNOCK_BENCHMARK_MAIN()
