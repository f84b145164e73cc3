// Loading and saving DNA images: the fixture genomes, the same genomes scaled up, a very large
// image, and a save in which every gene needs fixing after the first read-back. The fixture runs
// report the time per gene and their time against a byte scan of the same bytes.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "model/DnaFormat.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/genes/BrainTractGene.h"
#include "model/svrules/SVRule.h"

namespace
{

using Clock = std::chrono::steady_clock;

ByteVector ReadFixture(const char* name)
{
    std::filesystem::path root = BRANNOCK_FIXTURES_DEFAULT;
    if (const char* configured = std::getenv("BRANNOCK_FIXTURES"); configured && *configured)
        root = configured;
    std::ifstream in(root / "genomes" / name, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The image with its gene list repeated the given number of times.
ByteVector Scaled(const ByteVector& image, int times)
{
    const std::size_t first = DnaFormat::FindNextMarker(image, 0);
    std::size_t end = first;
    while (end != DnaFormat::NoMarker && !DnaFormat::IsEndMarkerAt(image, end))
        end = DnaFormat::FindNextMarker(image, end + 1);
    ByteVector scaled(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(first));
    for (int i = 0; i < times; ++i)
        scaled.insert(scaled.end(), image.begin() + static_cast<std::ptrdiff_t>(first),
                      image.begin() + static_cast<std::ptrdiff_t>(end));
    scaled.insert(scaled.end(), image.begin() + static_cast<std::ptrdiff_t>(end), image.end());
    return scaled;
}

std::size_t CountGenes(const ByteVector& image)
{
    GenomeReader reader;
    Genome genome;
    reader.LoadFromBytes(image, genome);
    return genome.GetGeneCount();
}

void Report(benchmark::State& state, std::size_t genes, std::size_t bytes)
{
    state.counters["genes"] = static_cast<double>(genes);
    state.counters["genes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * genes), benchmark::Counter::kIsRate);
    state.counters["per_gene"] =
        benchmark::Counter(static_cast<double>(state.iterations() * genes),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

std::size_t CountMarkers(const ByteVector& image)
{
    std::size_t markers = 0;
    for (std::size_t p = DnaFormat::FindNextMarker(image, 0); p != DnaFormat::NoMarker;
         p = DnaFormat::FindNextMarker(image, p + 1))
        ++markers;
    return markers;
}

// A plain pass over the bytes, one position at a time, looking for the four-byte markers: the
// least any reader must do, and the measure the load and save times are given against.
std::size_t CountMarkersByteByByte(const ByteVector& image)
{
    std::size_t markers = 0;
    for (std::size_t p = 0; p + DnaFormat::MarkerSize <= image.size(); ++p)
        markers += DnaFormat::IsMarkerAt(image, p) ? 1 : 0;
    return markers;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The marker search the reader uses, over the whole image.
void MarkerScan(benchmark::State& state, const ByteVector& image)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CountMarkers(image));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}

void ByteScan(benchmark::State& state, const ByteVector& image)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CountMarkersByteByByte(image));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}

// Runs the work once per iteration, then as many byte scans of the same bytes, and reports the
// time per gene and, as byte_scan_ratio, how many scans one run of the work is worth.
template <typename Work>
void MeasureAgainstScan(benchmark::State& state, const ByteVector& image, std::size_t genes, Work work)
{
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        work();
    const double workSeconds = SecondsSince(start);
    const Clock::time_point scanStart = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        benchmark::DoNotOptimize(CountMarkersByteByByte(image));
    const double scanSeconds = SecondsSince(scanStart);
    Report(state, genes, image.size());
    state.counters["byte_scan_ratio"] = scanSeconds > 0 ? workSeconds / scanSeconds : 0.0;
}

void Load(benchmark::State& state, const ByteVector& image)
{
    MeasureAgainstScan(state, image, CountGenes(image),
                       [&image]
                       {
                           GenomeReader reader;
                           Genome genome;
                           benchmark::DoNotOptimize(reader.LoadFromBytes(image, genome));
                       });
}

void Save(benchmark::State& state, const ByteVector& image)
{
    GenomeReader reader;
    Genome genome;
    reader.LoadFromBytes(image, genome);
    MeasureAgainstScan(state, image, genome.GetGeneCount(),
                       [&genome]
                       {
                           GenomeWriter writer;
                           benchmark::DoNotOptimize(writer.Serialize(genome));
                       });
}

void LoadAndSave(benchmark::State& state, const ByteVector& image)
{
    MeasureAgainstScan(state, image, CountGenes(image),
                       [&image]
                       {
                           GenomeReader reader;
                           Genome genome;
                           reader.LoadFromBytes(image, genome);
                           GenomeWriter writer;
                           benchmark::DoNotOptimize(writer.Serialize(genome));
                       });
}

void RegisterFixture(const char* name, const char* file)
{
    const ByteVector image = ReadFixture(file);
    if (image.empty())
        return;
    benchmark::RegisterBenchmark((std::string("MarkerScan/") + name).c_str(), MarkerScan, image);
    benchmark::RegisterBenchmark((std::string("ByteScan/") + name).c_str(), ByteScan, image);
    // The same genome at 1x, 10x and 100x its genes: time per gene should stay the same.
    for (int times : {1, 10, 100})
    {
        const ByteVector scaled = times == 1 ? image : Scaled(image, times);
        const std::string suffix = std::string(name) + "_x" + std::to_string(times);
        const benchmark::TimeUnit unit = times == 1 ? benchmark::kMicrosecond : benchmark::kMillisecond;
        benchmark::RegisterBenchmark(("Load/" + suffix).c_str(), Load, scaled)->Unit(unit);
        benchmark::RegisterBenchmark(("Save/" + suffix).c_str(), Save, scaled)->Unit(unit);
        benchmark::RegisterBenchmark(("LoadAndSave/" + suffix).c_str(), LoadAndSave, scaled)->Unit(unit);
    }
}

// A DNA3 image of brain tracts whose rules hold a variable index out of range: about 50 MB.
ByteVector TractImage(std::size_t tracts)
{
    ByteVector image{'d', 'n', 'a', '3'};
    for (std::size_t i = 0; i < tracts; ++i)
    {
        const std::uint8_t header[] = {'g', 'e', 'n', 'e', 0, 2, static_cast<std::uint8_t>(i),
                                       0,   0,   7,   128, 0};
        image.insert(image.end(), std::begin(header), std::end(header));
        const std::size_t body = image.size();
        image.resize(body + 2 + 4 + 6 + 4 + 6 + 10, 1);
        for (int rule = 0; rule < 2; ++rule)
        {
            // Load from a neuron variable, index 200: the games read the index modulo the variables.
            const std::uint8_t line[] = {1, 1, 200};
            image.insert(image.end(), std::begin(line), std::end(line));
            image.resize(image.size() + 45, 0);
        }
        // Room the genes of a real genome carry as unused tails, to reach the size of big files.
        image.resize(image.size() + 110, 0);
    }
    image.insert(image.end(), {'g', 'e', 'n', 'd'});
    return image;
}

void LoadLargeImage(benchmark::State& state)
{
    const ByteVector image = TractImage(200000);
    for (auto _ : state)
    {
        GenomeReader reader;
        Genome genome;
        benchmark::DoNotOptimize(reader.LoadFromBytes(image, genome));
    }
    Report(state, 200000, image.size());
}

// Every tract's rule operand is edited from a variable to a chemical, so the index read from
// the stored byte would change: every gene must be rewritten after the first read-back.
void SaveWithEveryGeneRewritten(benchmark::State& state)
{
    const ByteVector image = TractImage(2000);
    GenomeReader reader;
    Genome genome;
    reader.LoadFromBytes(image, genome);
    for (std::size_t i = 0; i < genome.GetGeneCount(); ++i)
        dynamic_cast<BrainTractGene&>(*genome.GetGene(i)).updateRule.lines[0].operand = 6;
    for (auto _ : state)
    {
        GenomeWriter writer;
        benchmark::DoNotOptimize(writer.Serialize(genome));
    }
    Report(state, genome.GetGeneCount(), image.size());
}

} // namespace

BENCHMARK(LoadLargeImage)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWithEveryGeneRewritten)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    RegisterFixture("c1_mum1", "c1-mum1.gen");
    RegisterFixture("c2_export", "c2-export.gen");
    RegisterFixture("c3_lilo", "c3-lilo.gen");
    return RunBenchmarks(argc, argv);
}
