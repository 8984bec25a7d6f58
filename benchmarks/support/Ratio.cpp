// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/support/Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

// Shows the console the aggregates of each benchmark's repetitions, or its one run when it is not
// repeated, and remembers each benchmark's least wall-clock and processor time per iteration over
// its repetitions. A machine shared with others only ever adds time, and it adds it in stretches that
// can cover all of one benchmark's repetitions of a median but not of the other's; the fastest
// repetition of each is the cost of the work itself.
class TRecordingReporter : public benchmark::ConsoleReporter {
  public:
    // No colour codes, so that the ratio lines after the table read plainly.
    TRecordingReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> wallClock;
    std::map<std::string, double> processor;

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                const std::string& name = run.run_name.function_name;
                Keep(wallClock, name, run.GetAdjustedRealTime());
                Keep(processor, name, run.GetAdjustedCPUTime());
                if (run.repetitions > 1) continue;
            }
            shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

  private:
    static void Keep(std::map<std::string, double>& least, const std::string& name, double time) {
        const auto [kept, added] = least.emplace(name, time);
        if (!added && time < kept->second) kept->second = time;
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
