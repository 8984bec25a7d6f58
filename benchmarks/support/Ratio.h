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

// Runs every registered benchmark, then prints one line per ratio. Returns the process exit code:
// non-zero when a named benchmark did not run.
int RunBenchmarksAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios);
