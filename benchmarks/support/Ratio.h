// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// Which time a ratio compares. Processor time, that of the benchmark's own thread or, for a benchmark
// registered with MeasureProcessCPUTime, of all the program's threads, is what a busy machine
// stretches least; it leaves out work done for the benchmark by other processes, such as the X
// server's, so a ratio that needs those compares the wall clock.
enum class TTimeBase { wallClock, processor };

// A ratio of two benchmarks measured in the same run: the time per iteration of `measured`
// over that of `reference`, printed as "ratio <name> <value>".
struct TRatio {
    std::string name;
    std::string measured;
    std::string reference;
    TTimeBase base = TTimeBase::wallClock;
};

// A figure a benchmark counts rather than times (one of its state.counters, the median of its
// repetitions), printed as "ratio <name> <value>": over the same counter of `reference`, or as it is
// when there is no reference.
struct TCountedRatio {
    std::string name;
    std::string counter;
    std::string measured;
    std::string reference;
};

// Runs every registered benchmark, then prints one line per ratio. Returns the process exit code:
// non-zero when a named benchmark or counter is missing.
int RunBenchmarksAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios,
                                const std::vector<TCountedRatio>& counted = {});
