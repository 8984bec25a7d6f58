// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/support/Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Keeps the console output and remembers each benchmark's time per iteration.
class TRecordingReporter : public benchmark::ConsoleReporter {
  public:
    // No colour codes, so that the ratio lines after the table read plainly.
    TRecordingReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> perIteration;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                perIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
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
        const auto measured = reporter.perIteration.find(ratio.measured);
        const auto reference = reporter.perIteration.find(ratio.reference);
        if (measured == reporter.perIteration.end() || reference == reporter.perIteration.end() ||
            reference->second <= 0) {
            std::fprintf(stderr, "ratio %s: benchmark missing\n", ratio.name.c_str());
            status = 1;
            continue;
        }
        std::printf("ratio %s %.3f\n", ratio.name.c_str(), measured->second / reference->second);
    }
    return status;
}
