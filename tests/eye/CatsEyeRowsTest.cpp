// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A whole eye is written row by row, each row's runs and outline at once; it must leave the very
// pixels, pen and brush that the runs and the ellipse drawn one by one leave, and report a box that
// holds every pixel it changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/eye/EyeProbe.h"

using namespace ClassLib;

namespace {

// A canvas that keeps the box around every area it is told of.
class TAreaBox : public TCanvas {
  public:
    explicit TAreaBox(TBitmap& target) : TCanvas(target) {}
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool Holds(int x, int y) const {
        return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
    }

  protected:
    void Changed(const TRect& area) override {
        if (area.Left >= area.Right || area.Top >= area.Bottom) return;
        box = Rect(std::min(box.Left, area.Left), std::min(box.Top, area.Top),
                   std::max(box.Right, area.Right), std::max(box.Bottom, area.Bottom));
    }
};

struct RowsCase {
    int width;  // of the image
    int height;
    int bitmapWidth;  // of the bitmap drawn on, which clips a larger image
    int bitmapHeight;
    std::vector<int> percentages;
};

std::vector<int> Every(int from, int to) {
    std::vector<int> all;
    for (int p = from; p <= to; ++p) all.push_back(p);
    return all;
}

const std::vector<int> kSome = {0, 1, 2, 3, 19, 25, 33, 43, 47, 48, 50, 51, 75, 99, 100, 101, 150, 200, 255};

void ExpectRowsAsRuns(const RowsCase& c) {
    for (const int percentage : c.percentages) {
        const auto p = static_cast<std::uint8_t>(percentage);
        SCOPED_TRACE("image " + std::to_string(c.width) + " x " + std::to_string(c.height) + " on " +
                     std::to_string(c.bitmapWidth) + " x " + std::to_string(c.bitmapHeight) + ", p " +
                     std::to_string(percentage));
        TBitmap byRuns(c.bitmapWidth, c.bitmapHeight);
        TDrawnEye::Fill(byRuns);
        TCanvas& runsCanvas = byRuns.Canvas();
        DrawCatsEyeByRunsOn(runsCanvas, c.width, c.height, p);

        // A fresh bitmap, so that the drawing is a whole one and not the changes from the last eye.
        TBitmap byRows(c.bitmapWidth, c.bitmapHeight);
        TDrawnEye::Fill(byRows);
        TAreaBox rowsCanvas(byRows);
        TCatsEyePainter().Draw(rowsCanvas, c.width, c.height, p);

        ASSERT_EQ(FirstDifference(byRows, byRuns), "");
        EXPECT_EQ(rowsCanvas.PenPos().X, runsCanvas.PenPos().X);
        EXPECT_EQ(rowsCanvas.PenPos().Y, runsCanvas.PenPos().Y);
        EXPECT_EQ(rowsCanvas.Pen.Color, runsCanvas.Pen.Color);
        EXPECT_EQ(rowsCanvas.Brush.Style, runsCanvas.Brush.Style);
        for (int y = 0; y < byRows.Height(); ++y)
            for (int x = 0; x < byRows.Width(); ++x)
                if (byRows.Pixel(x, y) != kBefore) {
                    ASSERT_TRUE(rowsCanvas.Holds(x, y)) << "(" << x << ", " << y << ") changed unreported";
                }
    }
}

TEST(CatsEyeRows, AWholeEyeIsItsRunsAndOutline) {
    const std::vector<RowsCase> cases = {
        {145, 145, 145, 145, Every(0, 255)},
        {111, 112, 111, 112, kSome},
        {168, 167, 168, 167, kSome},
        {363, 363, 363, 363, {0, 3, 43, 50, 100}},
        {1, 1, 1, 1, kSome},
        {2, 2, 2, 2, kSome},
        {3, 3, 3, 3, kSome},
        {4, 9, 4, 9, kSome},  // taller than wide: the rows below the disc get only the outline
        {9, 4, 9, 4, kSome},  // wider than tall: the disc is cut off
    };
    for (const RowsCase& c : cases) ExpectRowsAsRuns(c);
}

TEST(CatsEyeRows, AnImageLargerOrSmallerThanItsBitmapIsClippedAsTheRunsAre) {
    const std::vector<RowsCase> cases = {
        {145, 145, 100, 120, kSome},  // the bitmap cuts off the right and the bottom
        {145, 145, 150, 60, kSome},
        {60, 60, 145, 145, kSome},  // the rest of the bitmap is left as it was
        {145, 145, 1, 1, {0, 50, 100}},
    };
    for (const RowsCase& c : cases) ExpectRowsAsRuns(c);
}

}  // namespace
