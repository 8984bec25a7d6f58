// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/support/Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shows the console the aggregates of each benchmark's repetitions, or its one run when it is not
// repeated, and remembers each benchmark's median wall-clock and processor time per iteration, or
// those of its one run. A machine shared with others runs slower for stretches; with many short
// repetitions of both sides shuffled together, each side's median falls in the same stretch, where
// the fastest repetition of one side may come from a moment the other side never saw.
class TRecordingReporter : public benchmark::ConsoleReporter {
  public:
    // No colour codes, so that the ratio lines after the table read plainly.
    TRecordingReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> wallClock;
    std::map<std::string, double> processor;
    std::map<std::string, std::map<std::string, double>> counters;

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool repeated = run.repetitions > 1;
            if ((run.run_type == Run::RT_Iteration && !repeated) || run.aggregate_name == "median") {
                wallClock[run.run_name.function_name] = run.GetAdjustedRealTime();
                processor[run.run_name.function_name] = run.GetAdjustedCPUTime();
                for (const auto& [counter, value] : run.counters)
                    counters[run.run_name.function_name][counter] = value.value;
            }
            if (run.run_type != Run::RT_Iteration || !repeated) shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }
};

}  // namespace

int RunBenchmarksAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios,
                                const std::vector<TCountedRatio>& counted) {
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
    auto count = [&reporter](const std::string& benchmark,
                             const std::string& counter) -> std::optional<double> {
        const auto counts = reporter.counters.find(benchmark);
        if (counts == reporter.counters.end()) return std::nullopt;
        const auto value = counts->second.find(counter);
        if (value == counts->second.end()) return std::nullopt;
        return value->second;
    };
    for (const TCountedRatio& ratio : counted) {
        const std::optional<double> measured = count(ratio.measured, ratio.counter);
        const std::optional<double> reference =
            ratio.reference.empty() ? std::optional<double>(1.0) : count(ratio.reference, ratio.counter);
        if (!measured || !reference || *reference <= 0) {
            std::fprintf(stderr, "ratio %s: benchmark or counter missing\n", ratio.name.c_str());
            status = 1;
            continue;
        }
        std::printf("ratio %s %.3f\n", ratio.name.c_str(), *measured / *reference);
    }
    return status;
}
