// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// A ratio of two benchmarks measured in the same run: the time per iteration of `measured`
// over that of `reference`, printed as "ratio <name> <value>".
struct TRatio {
    std::string name;
    std::string measured;
    std::string reference;
};

// Runs every registered benchmark, then prints one line per ratio. Returns the process exit code:
// non-zero when a named benchmark did not run.
int RunBenchmarksAndPrintRatios(int argc, char** argv, const std::vector<TRatio>& ratios);
