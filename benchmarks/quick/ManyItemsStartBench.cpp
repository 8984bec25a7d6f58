// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Starts the program of a thousand ThumbWheels and the one of a thousand Sliders in turn, each until
// its first frame, and prints the medians of the paired ratios of the time that took and of peak
// resident memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "benchmarks/support/FirstFrameLaunch.h"

int main(int argc, char** argv) {
    const int rounds = PrepareLaunches(argc, argv);
    TStart wheels;
    TStart sliders;
    // Fills the file cache for both.
    Launch(MANY_ITEMS_PROBE, wheels);
    Launch(MANY_ITEMS_PROBE, sliders, "--sliders");

    // Each round starts both once, in a shuffled order, so that neither is always the one that
    // follows the other.
    std::mt19937 shuffle(std::random_device{}());
    std::vector<double> times;
    std::vector<double> memories;
    for (int round = 1; round <= rounds; ++round) {
        const bool wheelsFirst = std::bernoulli_distribution(0.5)(shuffle);
        const bool started =
            wheelsFirst ? Launch(MANY_ITEMS_PROBE, wheels) && Launch(MANY_ITEMS_PROBE, sliders, "--sliders")
                        : Launch(MANY_ITEMS_PROBE, sliders, "--sliders") && Launch(MANY_ITEMS_PROBE, wheels);
        if (!started) {
            std::fprintf(stderr, "quick start: a scene did not reach its first frame\n");
            return 1;
        }
        std::printf("run %2d: thumbwheels %.1f ms %ld KiB sliders %.1f ms %ld KiB\n", round,
                    wheels.seconds * 1e3, wheels.peakKiB, sliders.seconds * 1e3, sliders.peakKiB);
        times.push_back(wheels.seconds / sliders.seconds);
        memories.push_back(static_cast<double>(wheels.peakKiB) / static_cast<double>(sliders.peakKiB));
    }
    std::printf("ratio quick_thumbwheels_first_frame_vs_sliders %.3f\n", Median(times));
    std::printf("ratio quick_thumbwheels_memory_vs_sliders %.3f\n", Median(memories));
    return 0;
}
