// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/pixels/Canvas.h"

using namespace ClassLib;

namespace {

// A canvas that keeps every area its operations report.
class TAreaLog : public TCanvas {
  public:
    explicit TAreaLog(TBitmap& target) : TCanvas(target) {}
    std::vector<TRect> reported;

  protected:
    // Keeps empty areas as well, so the tests can count the reports of operations that changed
    // nothing.
    void Changed(const TRect& area) override { reported.push_back(area); }
};

// Right and Bottom lie just outside the area: with Right at 14, column 13 is inside and 14 is not.
bool Inside(const TRect& area, int x, int y) {
    return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}

// Puts the edges in a vector, in the order left, top, right, bottom, so that one comparison covers
// them and a failure prints them.
std::vector<int> Edges(const TRect& area) {
    return {area.Left, area.Top, area.Right, area.Bottom};
}

// Every pixel an operation changes lies in the one area it reports, and the area lies in the bitmap,
// so a screen that repaints only that area shows the whole drawing.
TEST(CanvasArea, EachOperationReportsAnAreaInTheBitmapHoldingEveryPixelItChanged) {
    // The draw operations below hold a reference to this bitmap, so it has to outlive the list.
    TBitmap source(5, 4);
    source.Canvas().Brush.Color = 0x123456;
    source.Canvas().FillRect(Rect(0, 0, 5, 4));
    auto line = [](int x0, int y0, int x1, int y1, int width = 1) {
        // Captures by copy, because the arguments are gone by the time the returned function is
        // called.
        return [=](TCanvas& c) {
            c.Pen.Width = width;
            c.MoveTo(x0, y0);
            c.LineTo(x1, y1);
        };
    };
    // Many of these cross an edge of the 16 by 12 bitmap, some running right to left or starting
    // at negative coordinates, but each must still change at least one pixel inside it.
    const std::vector<std::function<void(TCanvas&)>> operations = {
        line(2, 3, 17, 3),
        line(17, 5, -4, 5),
        line(1, 1, 14, 9),
        line(15, 0, 3, 19),
        line(6, -3, 6, 30),
        line(2, 2, 12, 6, 4),
        line(-3, 11, 20, 11, 3),
        [](TCanvas& c) { c.FillRect(Rect(-3, 4, 7, 40)); },
        [](TCanvas& c) { c.Ellipse(3, 2, 14, 11); },
        [](TCanvas& c) { c.Ellipse(-5, 8, 9, 25); },
        [&source](TCanvas& c) { c.Draw(13, -1, source); },
        [&source](TCanvas& c) { c.Draw(-2, 9, source); },
        [](TCanvas& c) {
            // Columns are counted from the start of the bitmap's row and not from the area's left
            // edge, so row[x] is column x.
            c.PaintRows(Rect(-3, 5, 9, 30), [](int, std::uint32_t* row, int left, int right) {
                for (int x = left; x < right; ++x) row[x] = TBitmap::StoredPixel(clRed);
            });
        },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        // New bitmaps for each operation, so nothing drawn earlier counts as a change; the second
        // one stays blank for comparison.
        TBitmap bitmap(16, 12);
        TBitmap before(16, 12);
        TAreaLog canvas(bitmap);
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = clBlack;
        operations[i](canvas);
        // Has to be an ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(canvas.reported.size(), 1u) << "operation " << i;
        const TRect area = canvas.reported.front();
        EXPECT_TRUE(area.Left >= 0 && area.Top >= 0 && area.Right <= 16 && area.Bottom <= 12)
            << "operation " << i;
        int changed = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.Pixel(x, y) != before.Pixel(x, y)) {
                    ++changed;
                    EXPECT_TRUE(Inside(area, x, y)) << "operation " << i << " changed " << x << ", " << y;
                }
        // Without this an operation that drew nothing would pass the loop above.
        EXPECT_GT(changed, 0) << "operation " << i;
    }
}

TEST(CanvasArea, AnOperationThatMissesTheBitmapReportsNothingToShow) {
    TBitmap bitmap(8, 8);
    TAreaLog canvas(bitmap);
    canvas.MoveTo(-5, 3);
    canvas.LineTo(-1, 3);
    // Row 9 lies below the bitmap's last row, 7.
    canvas.MoveTo(2, 9);
    canvas.LineTo(6, 9);
    // Column 8 is the first one outside, so the rectangle touches the bitmap's edge without
    // covering a pixel.
    canvas.FillRect(Rect(8, 0, 12, 8));
    canvas.PaintRows(Rect(-4, 2, 0, 6),
                     [](int, std::uint32_t*, int, int) { FAIL() << "no row lies inside"; });
    // Both lines, the fill and the row painting report once each, with an empty area; MoveTo
    // reports nothing.
    ASSERT_EQ(canvas.reported.size(), 4u);
    for (const TRect& area : canvas.reported) EXPECT_TRUE(area.Width() <= 0 || area.Height() <= 0);
}

// A drawing that writes its own rows is handed just the rows of its area inside the bitmap, each
// with the area's columns inside it, in order, on the bitmap's own pixels.
TEST(CanvasArea, PaintRowsHandsTheAreasRowsInsideTheBitmapWithTheirColumnsClipped) {
    TBitmap bitmap(10, 6);
    TAreaLog canvas(bitmap);
    std::vector<std::vector<int>> handed;
    canvas.PaintRows(Rect(-2, 3, 7, 9), [&](int y, std::uint32_t* row, int left, int right) {
        EXPECT_EQ(row, bitmap.ScanLine(y));
        handed.push_back({y, left, right});
    });
    // Columns -2 to 6 are cut to 0 to 6, and rows 3 to 8 to 3 to 5, the last row of the bitmap.
    EXPECT_EQ(handed, (std::vector<std::vector<int>>{{3, 0, 7}, {4, 0, 7}, {5, 0, 7}}));
    ASSERT_EQ(canvas.reported.size(), 1u);
    EXPECT_EQ(Edges(canvas.reported.front()), (std::vector<int>{0, 3, 7, 6}));
}

TEST(CanvasArea, ABatchReportsTheBoxAroundAllItsOperationsOnceWhenTheOutermostOneEnds) {
    TBitmap bitmap(20, 20);
    TAreaLog canvas(bitmap);
    {
        // Ends its batch when the block closes, which is when the single report is due.
        const TCanvasBatch outer(canvas);
        canvas.MoveTo(2, 3);
        canvas.LineTo(5, 3);
        canvas.BeginBatch();
        canvas.MoveTo(30, 30);
        canvas.LineTo(40, 30);  // outside: nothing to show
        canvas.FillRect(Rect(10, 12, 14, 15));
        // Closes the inner batch alone, so nothing is reported yet.
        canvas.EndBatch();
        EXPECT_TRUE(canvas.reported.empty());
    }
    ASSERT_EQ(canvas.reported.size(), 1u);
    // The line covers 2, 3, 5, 4 and the fill 10, 12, 14, 15, which together make this box. Had
    // the line outside been included, the box would reach past column 30.
    EXPECT_EQ(Edges(canvas.reported.front()), (std::vector<int>{2, 3, 14, 15}));

    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    ASSERT_EQ(canvas.reported.size(), 2u) << "after the batch, each operation reports again";
    // The line's end point isn't drawn: from 0 to 3 it covers columns 0 to 2, so Right is 3.
    EXPECT_EQ(Edges(canvas.reported.back()), (std::vector<int>{0, 0, 3, 1}));
}

}  // namespace
