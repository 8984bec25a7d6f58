// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "tests/eye/EyeProbe.h"

using namespace ClassLib;

namespace {

// The colour of each pixel of row y from x = 0 on, as a string: 'r' red, 'w' white, '.' untouched.
std::string RowOf(const TBitmap& bitmap, int y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
        const TColor c = bitmap.Pixel(x, y);
        row += c == clRed ? 'r' : c == clWhite ? 'w' : c == kBefore ? '.' : '?';
    }
    return row;
}

std::string RowWithRun(char colour, int from, int to, int width) {
    return std::string(from, '.') + std::string(to - from, colour) + std::string(width - to, '.');
}

TEST(CatsEyeRuns, MiddleRowsPaintAllButTheLastColumn) {
    // On rows 64 to 80 the chord's half-width rounds to the full radius 72; the split rows of 47 and 48
    // lie among them.
    for (const std::uint8_t p : {0, 47, 48, 100}) {
        TDrawnEye eye(145, 145);
        eye.Draw(p);
        for (int y = 64; y <= 80; ++y) {
            const std::string row = RowOf(eye.runs, y);
            EXPECT_EQ(row.find_first_of(".?"), 144u) << "p " << int{p} << " row " << y << ": " << row;
            EXPECT_EQ(row.back(), '.') << "p " << int{p} << " row " << y;
        }
    }
}

// On the row where the sector's edges meet the circle they reach past the rounded chord; the wedge
// is cut at the chord's ends.
struct SplitRowCase {
    std::uint8_t p;
    int row;
    int redFrom;
    int redTo;
};

TEST(CatsEyeRuns, SplitRowStopsAtTheChord) {
    const SplitRowCase cases[] = {
        {3, 144, 0, 0},    // half 0, edges 7 either side: nothing at all
        {43, 88, 2, 142},  // half 70, edges 72
        {47, 79, 0, 144},  // half 72, edges 74
        {48, 77, 0, 144},  // half 72, edges 79
    };
    for (const SplitRowCase& c : cases) {
        TDrawnEye eye(145, 145);
        eye.Draw(c.p);
        EXPECT_EQ(RowOf(eye.runs, c.row), RowWithRun('r', c.redFrom, c.redTo, 145)) << "p " << int{c.p};
    }
}

TEST(CatsEyeRuns, EveryChordIsPaintedAndNothingBesideIt) {
    const std::pair<int, int> sizes[] = {{145, 145}, {111, 112}, {167, 168}, {400, 400}, {9, 60}, {600, 20}};
    for (const auto& [width, height] : sizes) {
        for (int p = 0; p <= 100; ++p) {
            TDrawnEye eye(width, height);
            eye.Draw(static_cast<std::uint8_t>(p));
            const int r = width / 2;
            for (int y = 0; y < height; ++y) {
                const std::optional<int> half = ChordHalf(r, y);
                const int from = half ? r - *half : 0;
                const int to = half ? r + *half : 0;
                const std::string row = RowOf(eye.runs, y);
                const bool chordPainted =
                    row.substr(from, to - from).find_first_of(".?") == std::string::npos;
                const bool restUntouched =
                    row.substr(0, from) + row.substr(to) == std::string(width - (to - from), '.');
                ASSERT_TRUE(chordPainted && restUntouched)
                    << width << " x " << height << ", p " << p << ", row " << y << ": " << row;
            }
        }
    }
}

TEST(CatsEyeRuns, SmallerPercentageLeavesNothingOfTheLarger) {
    for (int larger = 1; larger <= 100; ++larger) {
        for (const int smaller : {0, larger / 2, larger - 1}) {
            TDrawnEye both(145, 145);
            both.Draw(static_cast<std::uint8_t>(larger));
            both.Draw(static_cast<std::uint8_t>(smaller));
            TDrawnEye only(145, 145);
            only.Draw(static_cast<std::uint8_t>(smaller));
            ASSERT_EQ(FirstDifference(both.image, only.image), "") << larger << " then " << smaller;
        }
    }
    TDrawnEye eye(145, 145);
    eye.Draw(43);
    eye.Draw(0);
    EXPECT_NE(eye.image.Pixel(0, 88), clRed);
}

}  // namespace

namespace {

// Image sizes no window asks for: widths below zero have no disc, and an image far larger than its
// bitmap draws only the rows that reach it, so neither throws, allocates for the image or leaves
// the bitmap.
TEST(CatsEyeRuns, SizesPastTheBitmapDrawOnlyWhatReachesIt) {
    for (const auto& [w, h] : {std::pair{-3, 20}, std::pair{-1000, -1000}, std::pair{INT_MIN, 20},
                               std::pair{INT_MAX, INT_MAX}, std::pair{1 << 30, 1 << 30}}) {
        for (bool whole : {true, false}) {
            TBitmap bitmap(20, 20);
            TCanvas& canvas = bitmap.Canvas();
            if (whole)
                TCatsEyePainter().Draw(canvas, w, h, 50);
            else
                DrawCatsEyeByRunsOn(canvas, w, h, 50);
            int white = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) white += bitmap.Pixel(x, y) == clWhite;
            EXPECT_EQ(white, 400) << w << " x " << h;
        }
    }
}

}  // namespace
