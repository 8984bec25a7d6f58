// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "platform/pixels/Canvas.h"
#include "tests/support/PixelProbe.h"

using namespace ClassLib;

namespace {

// Draws a black ring with a red brush and renders it as text: '#' ring, 'o' inside, '.' untouched.
std::vector<std::string> Picture(int width, int height, TBrushStyle style) {
    TBitmap bitmap(width, height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Brush = TBrush{clRed, style};
    canvas.Ellipse(0, 0, width, height);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const TColor c = bitmap.Pixel(x, y);
            row += c == clBlack ? '#' : c == clRed ? 'o' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CanvasEllipse, SmallOddAndEvenRings) {
    EXPECT_EQ(Picture(5, 5, bsSolid),
              (std::vector<std::string>{".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}));
    EXPECT_EQ(Picture(4, 4, bsSolid), (std::vector<std::string>{".##.", "#oo#", "#oo#", ".##."}));
    EXPECT_EQ(Picture(5, 5, bsClear),
              (std::vector<std::string>{".###.", "#...#", "#...#", "#...#", ".###."}));
    EXPECT_EQ(Picture(1, 3, bsSolid), (std::vector<std::string>{"#", "#", "#"}));
    EXPECT_EQ(Picture(3, 1, bsSolid), (std::vector<std::string>{"###"}));
    EXPECT_EQ(Picture(2, 2, bsSolid), (std::vector<std::string>{"##", "##"}));
}

bool EightConnected(const PixelSet& pixels) {
    if (pixels.empty()) return true;
    PixelSet seen{*pixels.begin()};
    std::queue<std::pair<int, int>> todo;
    todo.push(*pixels.begin());
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (pixels.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second)
                    todo.push({x + dx, y + dy});
    }
    return seen.size() == pixels.size();
}

struct RingSize {
    int width, height;
};

class CanvasEllipseRing : public testing::TestWithParam<RingSize> {};

TEST_P(CanvasEllipseRing, TouchesEverySideSymmetricConnectedAndThin) {
    const auto [w, h] = GetParam();
    TBitmap bitmap(w + 4, h + 4);  // a margin shows that nothing is drawn outside the box
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().Ellipse(2, 2, 2 + w, 2 + h);
    const PixelSet ring = PixelsOf(bitmap, clBlack);
    int minX = w + 4, maxX = -1, minY = h + 4, maxY = -1;
    for (const auto& [x, y] : ring) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
        EXPECT_TRUE(ring.count({2 + w - 1 - (x - 2), y})) << "left-right mirror of " << x << "," << y;
        EXPECT_TRUE(ring.count({x, 2 + h - 1 - (y - 2)})) << "top-bottom mirror of " << x << "," << y;
        // One pixel thick: no 2 × 2 block of ring, except where the shape itself is that small.
        if (w > 4 && h > 4) {
            EXPECT_FALSE(ring.count({x + 1, y}) && ring.count({x, y + 1}) && ring.count({x + 1, y + 1}))
                << x << "," << y;
        }
    }
    EXPECT_EQ(minX, 2);
    EXPECT_EQ(maxX, 2 + w - 1);
    EXPECT_EQ(minY, 2);
    EXPECT_EQ(maxY, 2 + h - 1);
    EXPECT_TRUE(EightConnected(ring));
    // The brush fills only inside the ring: every filled row lies strictly between ring pixels.
    for (const auto& [x, y] : PixelsOf(bitmap, clRed)) {
        int left = x, right = x;
        while (left >= 0 && bitmap.Pixel(left, y) == clRed) --left;
        while (right < w + 4 && bitmap.Pixel(right, y) == clRed) ++right;
        EXPECT_EQ(bitmap.Pixel(left, y), clBlack);
        EXPECT_EQ(bitmap.Pixel(right, y), clBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasEllipseRing,
                         testing::Values(RingSize{1, 1}, RingSize{2, 7}, RingSize{7, 2}, RingSize{6, 6},
                                         RingSize{9, 9}, RingSize{10, 31}, RingSize{40, 3}, RingSize{2, 100},
                                         RingSize{145, 145}, RingSize{111, 112}, RingSize{400, 400}),
                         [](const testing::TestParamInfo<RingSize>& tested) {
                             return std::to_string(tested.param.width) + "x" +
                                    std::to_string(tested.param.height);
                         });

TEST(CanvasEllipse, ReversedCornersAndClipping) {
    TBitmap a(9, 9), b(9, 9);
    a.Canvas().Ellipse(1, 1, 8, 8);
    b.Canvas().Ellipse(8, 8, 1, 1);
    EXPECT_EQ(PixelsOf(a, clBlack), PixelsOf(b, clBlack));

    // A box hanging over every side draws only the part inside the bitmap.
    TBitmap clipped(5, 5);
    clipped.Canvas().Ellipse(-20, -20, 25, 25);
    TBitmap big(45, 45);
    big.Canvas().Ellipse(0, 0, 45, 45);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(clipped.Pixel(x, y), big.Pixel(x + 20, y + 20));
}

TEST(CanvasEllipse, HugeBoxesSeenThroughASmallBitmap) {
    // The box's right side lies at x = 40 and its middle rows at y = 15 and 16; across the 40 rows
    // in view the curve moves far less than a pixel, so the ring is the column x = 39.
    TBitmap edge(50, 40);
    edge.Canvas().Brush.Color = clRed;
    edge.Canvas().Ellipse(-199990, -50000, 40, 50030);
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(edge.Pixel(39, y), clBlack) << y;
        EXPECT_EQ(edge.Pixel(0, y), clRed) << y;
        EXPECT_EQ(edge.Pixel(38, y), clRed) << y;
        EXPECT_EQ(edge.Pixel(40, y), clWhite) << y;
    }

    // A box as large as the coordinates allow: the bitmap lies wholly inside it.
    TBitmap inside(30, 20);
    inside.Canvas().Brush.Color = clRed;
    inside.Canvas().Ellipse(-2147483647, -2147483647, 2147483647, 2147483647);
    EXPECT_EQ(PixelsOf(inside, clRed).size(), 30u * 20u);
}

TEST(CanvasEllipse, CircleRowsMatchTheDiscOfThatSize) {
    // On a 145-pixel circle the ring's top row spans the same columns as the widest chord's
    // neighbours: x = 64 to 80, and the middle rows reach x = 0 and 144.
    TBitmap bitmap(145, 145);
    bitmap.Canvas().Brush.Style = bsClear;
    bitmap.Canvas().Ellipse(0, 0, 145, 145);
    PixelSet top;
    for (const auto& p : PixelsOf(bitmap, clBlack))
        if (p.second == 0) top.insert(p);
    EXPECT_EQ(top.begin()->first, 64);
    EXPECT_EQ(top.rbegin()->first, 80);
    EXPECT_EQ(bitmap.Pixel(0, 72), clBlack);
    EXPECT_EQ(bitmap.Pixel(144, 72), clBlack);
}

}  // namespace

namespace {

TEST(CanvasEllipse, OneCanvasDrawingSeveralSizesMatchesAFreshCanvasEachTime) {
    TBitmap shared(40, 40);
    for (const auto& [w, h] :
         {std::pair{9, 9}, std::pair{5, 5}, std::pair{9, 9}, std::pair{4, 30}, std::pair{9, 9}}) {
        shared.Canvas().Brush.Color = clWhite;
        shared.Canvas().FillRect(Rect(0, 0, 40, 40));
        shared.Canvas().Brush.Color = clRed;
        shared.Canvas().Ellipse(1, 2, 1 + w, 2 + h);
        TBitmap fresh(40, 40);
        fresh.Canvas().Brush.Color = clRed;
        fresh.Canvas().Ellipse(1, 2, 1 + w, 2 + h);
        EXPECT_EQ(PixelsOf(shared, clBlack), PixelsOf(fresh, clBlack)) << w << "x" << h;
        EXPECT_EQ(PixelsOf(shared, clRed), PixelsOf(fresh, clRed)) << w << "x" << h;
    }
}

}  // namespace
