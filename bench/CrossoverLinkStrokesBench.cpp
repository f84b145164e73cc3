// Merging the crowded links of the crossover diagram alone, as the window paints a genome of the
// lilo genome's genes repeated to 10,000 and 50,000 against itself, fitted to a window of its
// first size: the links plain and with their risk class lit from the legend, on screens of one and
// two pixels to the unit. The work runs in bands on threads, so the CPU time is the whole
// process's. The label is a digest of the strokes, bit for bit, so that a faster merge shows that
// it gives the same strokes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"
#include "ScaledGenome.h"
#include "analysis/crossover/CrossoverAnalysis.h"
#include "analysis/crossover/CrossoverStrand.h"
#include "view/crossover/CrossoverDiagramModel.h"
#include "view/crossover/CrossoverLinkStrokes.h"

namespace
{
// The diagram of the crossover window at its first size, in pixels.
constexpr double DiagramWidth = 1180;
constexpr double DiagramHeight = 239;
constexpr double LabelColumnWidth = 117;

struct MergeInput
{
    std::vector<LinkStroke> links;
    DiagramLayout layout;
};

// The links the diagram strokes, fitted to its width; none without the fixture.
MergeInput DiagramLinks(std::size_t genes, bool lit)
{
    const auto genome = ScaledGenome("c3-lilo.gen", genes, RepeatedBrains::FirstCopyOnly);
    Crossover::Strand strand;
    std::string error;
    MergeInput input;
    if (genome->GetGeneCount() == 0 || !Crossover::StrandFromGenome(*genome, strand, error))
        return input;
    const auto same = [](int dip) { return dip; };
    input.layout = ComputeDiagramLayout(DiagramWidth, DiagramHeight, LabelColumnWidth, same);
    CrossoverDiagramModel model(same);
    model.SetAnalysis(Crossover::AnalyzeCrossover(strand, strand), true, input.layout);
    input.links = model.EveryLinkStroke(input.layout);
    if (lit && !input.links.empty())
    {
        model.legendHighlight =
            static_cast<CrossoverLegendItem>(Crossover::RiskClass(input.links.front().count));
        input.links = model.EveryLinkStroke(input.layout);
    }
    return input;
}

std::string DigestOf(const std::vector<LinkStroke>& strokes)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value)
    {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    const auto bits = [](double value)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        return word;
    };
    for (const LinkStroke& stroke : strokes)
    {
        mix(bits(stroke.thisX));
        mix(bits(stroke.partnerX));
        mix(static_cast<std::uint64_t>(stroke.count));
        mix(bits(stroke.width));
        mix(stroke.alpha);
        mix(stroke.links);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Arguments: genes, lit (0 or 1), pixels to the unit.
void BM_MergeCrowdedLinks(benchmark::State& state)
{
    const MergeInput input = DiagramLinks(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    if (input.links.empty())
    {
        state.SkipWithError("fixture genome not found");
        return;
    }
    const auto pixelsPerUnit = static_cast<double>(state.range(2));
    std::vector<LinkStroke> strokes;
    for (auto _ : state)
    {
        strokes = MergeCrowdedLinks(input.links, input.layout, pixelsPerUnit);
        benchmark::DoNotOptimize(strokes.data());
    }
    state.counters["links"] = static_cast<double>(input.links.size());
    state.counters["strokes"] = static_cast<double>(strokes.size());
    state.SetLabel(DigestOf(strokes));
}
BENCHMARK(BM_MergeCrowdedLinks)
    ->ArgsProduct({{10000, 50000}, {0, 1}, {1, 2}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BRANNOCK_BENCHMARK_MAIN()
