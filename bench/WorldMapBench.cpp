// The world map's own work: reading the reply of a large world (200 metarooms, 500 creatures),
// building the pyramid of an 8000 x 1200 background, and the background region one repaint of a
// 1600 x 1000 canvas cuts while panning and zooming (the toolkit's scaling of it comes on top).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"

#include "connection/WorldQuery.h"
#include "io/images/BackgroundPyramid.h"

using namespace CreatureConnection;

namespace
{

std::string LargeWorldReply()
{
    std::string reply = "Albia@@@SEC@@@";
    for (int id = 0; id < 200; ++id)
        reply += std::to_string(id + 20) + "|" + std::to_string(id * 3000) + " 0 3000 1200|room" +
                 std::to_string(id) + ",other@@@REC@@@";
    reply += "@@@SEC@@@";
    for (int id = 0; id < 200; ++id)
        reply += std::to_string(id) + "|" + std::to_string(id + 20) + "|fav_place_" + std::to_string(id) +
                 "@@@REC@@@";
    reply += "@@@SEC@@@";
    for (int i = 0; i < 500; ++i)
        reply += "00" + std::to_string(i) + "-ABCD-EFGHI|66 111 98 98 121 |" +
                 std::to_string(i * 1200 + 0.5) + "|600.25|" + std::to_string(i % 200 + 20) +
                 "|1|2|0@@@REC@@@";
    reply += "@@@SEC@@@EGG1|1|2|20|0|A|65 |B|66 @@@REC@@@@@@SEC@@@";
    for (int id = 0; id < 200; ++id)
        reply += std::to_string(id) + "|" + std::to_string(199 - id) + "@@@REC@@@";
    return reply + "@@@SEC@@@bag@@@REC@@@";
}

std::shared_ptr<RgbImage> Background(std::uint32_t width, std::uint32_t height)
{
    auto image = std::make_shared<RgbImage>();
    image->width = width;
    image->height = height;
    image->pixels.resize(std::size_t{width} * height * 3);
    for (std::size_t i = 0; i < image->pixels.size(); ++i)
        image->pixels[i] = static_cast<std::uint8_t>(i * 7);
    return image;
}

void ParseLargeWorld(benchmark::State& state)
{
    const std::string reply = LargeWorldReply();
    for (auto _ : state)
    {
        WorldQueryReply parsed = ParseWorldQueryReply(reply, false);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(ParseLargeWorld)->Unit(benchmark::kMicrosecond);

void BuildLargePyramid(benchmark::State& state)
{
    const auto source = Background(8000, 1200);
    for (auto _ : state)
    {
        BackgroundPyramid pyramid = BuildBackgroundPyramid(source);
        benchmark::DoNotOptimize(pyramid);
    }
}
BENCHMARK(BuildLargePyramid)->Unit(benchmark::kMillisecond);

// One repaint's region with the canvas's margins, at the zoom given in hundredths.
void RenderRepaintRegion(benchmark::State& state)
{
    const BackgroundPyramid pyramid = BuildBackgroundPyramid(Background(8000, 1200));
    const double zoom = static_cast<double>(state.range(0)) / 100;
    double originX = 0;
    for (auto _ : state)
    {
        originX += 37;
        PyramidRegion region =
            RenderPyramidRegion(pyramid, {0, 0, 8000, 1200, true}, originX, 0, zoom, 1600 + 512, 1000 + 512);
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(RenderRepaintRegion)->Arg(20)->Arg(83)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BRANNOCK_BENCHMARK_MAIN()
