// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <climits>

#include "platform/pixels/Canvas.h"
#include "tests/support/PixelProbe.h"

using namespace ClassLib;

namespace {

// Draws lines with MoveTo and LineTo on small bitmaps and compares the painted pixels with sets
// that are written out or worked out from a thinner line. MoveTo sets the pen's place; LineTo
// paints from there up to but not including its end and leaves the pen at that end, so calls can
// be chained. The table covers direction, rounding, clipping and far coordinates, and the tests
// after it cover chains and wide pens.
struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    PixelSet expected;
    int penWidth = 1;
};

PixelSet Everything(int width, int height) {
    PixelSet all;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) all.insert({x, y});
    return all;
}

class CanvasLine : public testing::TestWithParam<LineCase> {};

TEST_P(CanvasLine, PaintsStartButNotEnd) {
    const LineCase& c = GetParam();
    TBitmap bitmap(8, 8);
    bitmap.Canvas().Pen.Color = clRed;
    bitmap.Canvas().Pen.Width = c.penWidth;
    bitmap.Canvas().MoveTo(c.x0, c.y0);
    bitmap.Canvas().LineTo(c.x1, c.y1);
    EXPECT_EQ(PixelsOf(bitmap, clRed), c.expected);
    // The pen goes to the end as given, not to where clipping stopped the painting: ClipRight
    // leaves it at x = 20, though the last painted column is 7.
    EXPECT_EQ(bitmap.Canvas().PenPos().X, c.x1);
    EXPECT_EQ(bitmap.Canvas().PenPos().Y, c.y1);
}

// Halves in these rows round towards the line's end: Shallow has y = 0.5 at x = 1 and paints row
// 1, then y = 1.5 at x = 3 and paints row 2. FarShallow passes through (0, 0) with slope 3/4, so x
// = 5 gives 3.75 and row 4, and x = 6 gives 4.5 and row 5. Its ends lie 4,000,000,000 columns
// apart, more than a 32-bit int holds. WidePenPassingBy comes no lower than row -1000, and half
// its width of 1000 reaches only to about -500, so it misses the bitmap.
INSTANTIATE_TEST_SUITE_P(
    Directions, CanvasLine,
    testing::Values(LineCase{"Right", 1, 2, 4, 2, {{1, 2}, {2, 2}, {3, 2}}},
                    LineCase{"Left", 4, 2, 1, 2, {{4, 2}, {3, 2}, {2, 2}}},
                    LineCase{"Down", 5, 1, 5, 4, {{5, 1}, {5, 2}, {5, 3}}},
                    LineCase{"Up", 5, 4, 5, 1, {{5, 4}, {5, 3}, {5, 2}}},
                    LineCase{"DownRight", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
                    LineCase{"UpLeft", 3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}},
                    LineCase{"UpRight", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}}},
                    LineCase{"Shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
                    LineCase{"Steep", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
                    LineCase{"OnePixel", 2, 2, 3, 2, {{2, 2}}}, LineCase{"ZeroLength", 2, 2, 2, 2, {}},
                    // Clipping at every side: only the part inside is painted.
                    LineCase{"ClipLeft", -5, 1, 2, 1, {{0, 1}, {1, 1}}},
                    LineCase{"ClipRight", 6, 1, 20, 1, {{6, 1}, {7, 1}}},
                    LineCase{"ClipTop", 3, -9, 3, 1, {{3, 0}}},
                    LineCase{"ClipBottom", 3, 6, 3, 100, {{3, 6}, {3, 7}}},
                    LineCase{"ClipDiagonal", -2, -2, 2, 2, {{0, 0}, {1, 1}}},
                    LineCase{"WhollyOutside", -5, -5, -1, 20, {}},
                    LineCase{"HugeCoordinates",
                             -2000000000,
                             3,
                             2000000000,
                             3,
                             {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
                    // Diagonals between far ends cross the bitmap as the short ones above do, so
                    // their steps there must be worked out without overflowing.
                    LineCase{"FarDiagonal",
                             -2000000000,
                             -2000000000,
                             2000000000,
                             2000000000,
                             {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
                    LineCase{"FarAntiDiagonal",
                             2000000007,
                             -2000000000,
                             -2000000000,
                             2000000007,
                             {{7, 0}, {6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 6}, {0, 7}}},
                    LineCase{"FarShallow",
                             -2000000000,
                             -1500000000,
                             2000000000,
                             1500000000,
                             {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 5}}},
                    LineCase{"FarSteep",
                             -1500000000,
                             -2000000000,
                             1500000000,
                             2000000000,
                             {{0, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {5, 7}}},
                    // A pen far wider than the bitmap covers it, or misses it, in the time of its pixels.
                    LineCase{"WidestPenLongLine", -2000000000, 3, 2000000000, 4, Everything(8, 8), INT_MAX},
                    LineCase{"WidestPenSteepLine", 3, -2000000000, 4, 2000000000, Everything(8, 8), INT_MAX},
                    LineCase{"WidePenPassingBy", -2000000000, -2000, 2000000000, -1000, {}, 1000}),
    [](const testing::TestParamInfo<LineCase>& tested) { return tested.param.name; });

TEST(CanvasLineChain, EachSegmentStartsWhereTheLastEnded) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(3, 0);
    canvas.LineTo(0, 0);
    canvas.LineTo(0, 3);
    canvas.LineTo(3, 3);
    // Paints the corner (3, 3) and stops short of (3, 0), which the first segment painted. Each
    // side thus gives three pixels, and four sides give the 12 on the border of a 4 x 4 square.
    canvas.LineTo(3, 0);
    // A closed square of four segments paints every edge pixel exactly once, corners included.
    EXPECT_EQ(PixelsOf(bitmap, clBlack).size(), 12u);
    EXPECT_EQ(bitmap.Pixel(1, 1), clWhite);
}

// A wide pen paints the square of its width around every pixel the thin line paints, clipped to
// the bitmap, at every slope, direction and pen parity.
TEST(CanvasLineChain, WidePenIsTheThinLineWidened) {
    struct Ends {
        int x0, y0, x1, y1;
    };
    // The first six are three lines drawn in both directions, as the direction can change how a
    // half rounds. Several ends lie outside the bitmap, so clipping takes part.
    const Ends lines[] = {{-4, 2, 15, 7},   {15, 7, -4, 2}, {3, -6, 8, 17},  {8, 17, 3, -6}, {-5, 14, 16, -3},
                          {16, -3, -5, 14}, {2, 3, 9, 10},  {-7, -7, 3, 19}, {1, 1, 2, 0},   {11, 4, -1, 5}};
    constexpr int kSize = 12;
    // Shifts the thin line into a bitmap of 44 x 44: coordinates from -7 to 19 become 9 to 35, so
    // none of it is clipped. Pixels outside the small bitmap must be kept, since their widened
    // squares can reach into it.
    constexpr int kOffset = 16;
    for (const int width : {2, 3, 4, 5, 8, 13}) {
        for (const Ends& line : lines) {
            TBitmap thin(kSize + 2 * kOffset, kSize + 2 * kOffset);
            thin.Canvas().Pen.Color = clRed;
            thin.Canvas().MoveTo(line.x0 + kOffset, line.y0 + kOffset);
            thin.Canvas().LineTo(line.x1 + kOffset, line.y1 + kOffset);
            PixelSet expected;
            // Shifts each pixel back and spreads it over as many columns and rows as the pen is
            // wide: width 3 reaches 1 to either side, width 4 reaches 1 left or up and 2 right or
            // down.
            for (const auto& [px, py] : PixelsOf(thin, clRed))
                for (int y = py - kOffset - (width - 1) / 2; y <= py - kOffset + width / 2; ++y)
                    for (int x = px - kOffset - (width - 1) / 2; x <= px - kOffset + width / 2; ++x)
                        if (x >= 0 && x < kSize && y >= 0 && y < kSize) expected.insert({x, y});

            TBitmap wide(kSize, kSize);
            wide.Canvas().Pen.Color = clRed;
            wide.Canvas().Pen.Width = width;
            wide.Canvas().MoveTo(line.x0, line.y0);
            wide.Canvas().LineTo(line.x1, line.y1);
            EXPECT_EQ(PixelsOf(wide, clRed), expected)
                << "width " << width << " from (" << line.x0 << ", " << line.y0 << ") to (" << line.x1 << ", "
                << line.y1 << ")";
        }
    }
}

TEST(CanvasLineChain, WidePenCoversASquareAroundEachPixel) {
    TBitmap bitmap(6, 6);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 3;
    canvas.MoveTo(2, 2);
    // Paints around (2, 2) and (3, 2) only, so columns 1 to 4 of rows 1 to 3 turn red. Column 5
    // stays white because the end (4, 2) gets no square of its own.
    canvas.LineTo(4, 2);
    EXPECT_EQ(
        PixelsOf(bitmap, clRed),
        (PixelSet{
            {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

}  // namespace
