#pragma once

#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

// The library's CSV reporter takes its counter columns from the first benchmark it reports and
// aborts on any other counter, so the runs are held back and handed to it in one batch at the
// end: its header then names every counter, and a run leaves the columns of others empty.
class OneBatchCsvReporter final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override { return csv.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        held.insert(held.end(), runs.begin(), runs.end());
    }
    void Finalize() override
    {
        if (!held.empty())
            csv.ReportRuns(held);
        csv.Finalize();
    }

private:
    // The library marks its CSV reporter deprecated, yet it is what --benchmark_format=csv runs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    benchmark::CSVReporter csv;
#pragma GCC diagnostic pop
    std::vector<Run> held;
};

// Runs the registered benchmarks as the library's own main does, with the CSV output above.
inline int RunBenchmarks(int& argc, char** argv)
{
    bool csv = false;
    for (int index = 1; index < argc; ++index)
        csv = csv || std::string_view(argv[index]) == "--benchmark_format=csv";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (csv)
    {
        OneBatchCsvReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    else
    {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

// In place of BENCHMARK_MAIN.
#define BRANNOCK_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return RunBenchmarks(argc, argv);                                                                    \
    }
