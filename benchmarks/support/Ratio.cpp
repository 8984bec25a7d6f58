// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/support/Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Keeps the console output and remembers each benchmark's wall-clock and processor time per
// iteration.
class TRecordingReporter : public benchmark::ConsoleReporter {
  public:
    // No colour codes, so that the ratio lines after the table read plainly.
    TRecordingReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> wallClock;
    std::map<std::string, double> processor;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                wallClock[run.run_name.function_name] = run.GetAdjustedRealTime();
                processor[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
    }
};

}  // namespace

int RunBenchmarksAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios) {
    benchmark::Initialize(&argc, argv);
    TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int status = 0;
    for (const TRatio& ratio : ratios) {
        const std::map<std::string, double>& perIteration =
            ratio.base == TTimeBase::processor ? reporter.processor : reporter.wallClock;
        const auto measured = perIteration.find(ratio.measured);
        const auto reference = perIteration.find(ratio.reference);
        if (measured == perIteration.end() || reference == perIteration.end() || reference->second <= 0) {
            std::fprintf(stderr, "ratio %s: benchmark missing\n", ratio.name.c_str());
            status = 1;
            continue;
        }
        std::printf("ratio %s %.3f\n", ratio.name.c_str(), measured->second / reference->second);
    }
    return status;
}
