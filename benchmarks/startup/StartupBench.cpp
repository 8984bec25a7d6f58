// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Starts the program, the same window written with Qt's own widgets and a bare Qt window in turn,
// each until its first painted frame, and prints the medians of the paired ratios of start time and
// of peak resident memory.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

#include "benchmarks/support/FirstFrameLaunch.h"

namespace {

struct TContender {
    const char* name;
    const char* program;
    const char* option;
};

// The program first; every other one is a yardstick it is measured against.
constexpr TContender contenders[] = {
    {"catseye", CATSEYE_PROBE, nullptr},
    {"plain_qt", PLAIN_QT_PROBE, nullptr},
    {"bare_qt", BARE_QT_PROBE, nullptr},
    // A bare window that shows one line of text: what the program adds beyond starting the font
    // system, which any window with text pays for.
    {"bare_qt_with_text", BARE_QT_PROBE, "--with-text"},
};
constexpr std::size_t contenderCount = std::size(contenders);

}  // namespace

int main(int argc, char** argv) {
    const int rounds = PrepareLaunches(argc, argv);
    TStart warm;
    for (const TContender& contender : contenders)  // fills the file cache for all
        Launch(contender.program, warm, contender.option);

    // Each round starts every program once, in a shuffled order, so that none is always the one
    // that follows a particular other; each yardstick's ratios pair it with the program's start
    // in the same round.
    std::array<std::size_t, contenderCount> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937 shuffle(std::random_device{}());
    std::vector<double> startRatios[contenderCount], memoryRatios[contenderCount];
    for (int round = 1; round <= rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffle);
        TStart started[contenderCount];
        for (const std::size_t which : order)
            if (!Launch(contenders[which].program, started[which], contenders[which].option)) {
                std::fprintf(stderr, "startup: %s did not reach its first frame\n", contenders[which].name);
                return 1;
            }
        std::printf("run %2d:", round);
        for (std::size_t i = 0; i < contenderCount; ++i) {
            std::printf(" %s %.1f ms %ld KiB", contenders[i].name, started[i].seconds * 1e3,
                        started[i].peakKiB);
            startRatios[i].push_back(started[0].seconds / started[i].seconds);
            memoryRatios[i].push_back(static_cast<double>(started[0].peakKiB) /
                                      static_cast<double>(started[i].peakKiB));
        }
        std::printf("\n");
    }
    for (std::size_t i = 1; i < contenderCount; ++i) {
        std::printf("ratio startup_vs_%s %.3f\n", contenders[i].name, Median(startRatios[i]));
        std::printf("ratio rss_vs_%s %.3f\n", contenders[i].name, Median(memoryRatios[i]));
    }
    return 0;
}
