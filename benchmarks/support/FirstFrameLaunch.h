// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

// How long a program took from its start to its first frame, and the most memory it held.
struct TStart {
    double seconds = 0;
    long peakKiB = 0;
};

// Starts the program with one option (or none) and waits until it says "first-frame" on its output
// and ends; returns whether it did both.
bool Launch(const char* program, TStart& result, const char* option = nullptr);

double Median(std::vector<double> values);

// Readies the launches of a benchmark program: the rounds its --pairs=N asks for (15 unless given;
// flags meant for the other benchmarks are ignored), the offscreen platform when there is no display,
// so the programs start as a user's would where there is one, and a runtime folder when there is none.
int PrepareLaunches(int argc, char** argv);
