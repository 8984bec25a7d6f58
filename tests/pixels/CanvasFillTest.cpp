// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <climits>

#include <utility>

#include "platform/pixels/Canvas.h"
#include "tests/support/PixelProbe.h"

using namespace ClassLib;

namespace {

// Draws on small bitmaps, uses PixelsOf to read back the set of places that hold one colour, and
// compares it with a set written out by hand. FillCase rows feed the one parameterized fill test,
// while copying with Draw and resizing have tests of their own. A new bitmap is white, so the
// tests look for other colours to tell drawn pixels from untouched ones.
struct FillCase {
    const char* name;
    TRect rect;
    PixelSet expected;
};

class CanvasFillRect : public testing::TestWithParam<FillCase> {};

TEST_P(CanvasFillRect, ExcludesRightAndBottomEdgesAndClips) {
    TBitmap bitmap(4, 3);
    bitmap.Canvas().Brush.Color = clSilver;
    bitmap.Canvas().FillRect(GetParam().rect);
    EXPECT_EQ(PixelsOf(bitmap, clSilver), GetParam().expected);
}

// Right and bottom are exclusive: Rect(1, 1, 3, 2) covers columns 1 and 2 of row 1. On the 4 x 3
// bitmap x = 4 is already past the last column, so Outside paints nothing. Inverted corners are
// not swapped; they count as empty.
INSTANTIATE_TEST_SUITE_P(
    Edges, CanvasFillRect,
    testing::Values(
        FillCase{"Inside", Rect(1, 1, 3, 2), {{1, 1}, {2, 1}}},
        FillCase{"SinglePixel", Rect(3, 2, 4, 3), {{3, 2}}}, FillCase{"EmptyWidth", Rect(2, 0, 2, 3), {}},
        FillCase{"Inverted", Rect(3, 2, 1, 0), {}},
        FillCase{
            "ClipAllSides",
            Rect(-10, -10, 10, 10),
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        FillCase{"ClipLeftTop", Rect(-3, -3, 1, 1), {{0, 0}}},
        FillCase{"ClipRightBottom", Rect(3, 2, 99, 99), {{3, 2}}}, FillCase{"Outside", Rect(4, 0, 8, 3), {}}),
    [](const testing::TestParamInfo<FillCase>& tested) { return tested.param.name; });

TEST(CanvasFillRectBrush, ClearBrushFillsNothing) {
    TBitmap bitmap(3, 3);
    bitmap.Canvas().Brush = TBrush{clRed, bsClear};
    bitmap.Canvas().FillRect(Rect(0, 0, 3, 3));
    EXPECT_TRUE(PixelsOf(bitmap, clRed).empty());
}

TEST(CanvasDraw, CopiesWithClipping) {
    TBitmap source(3, 2);
    source.Canvas().Brush.Color = clRed;
    source.Canvas().FillRect(Rect(0, 0, 3, 2));
    source.SetPixel(0, 0, clBlack);

    TBitmap target(4, 4);
    // Source pixel (x, y) lands at (x + 2, y - 1), so of the second row only columns 0 and 1 fall
    // inside, at (2, 0) and (3, 0).
    target.Canvas().Draw(2, -1, source);
    // Row 0 of the source lies above the target; its last column lies past the right edge.
    EXPECT_EQ(PixelsOf(target, clRed), (PixelSet{{2, 0}, {3, 0}}));

    TBitmap whole(4, 4);
    whole.Canvas().Draw(1, 1, source);
    EXPECT_EQ(whole.Pixel(1, 1), clBlack);
    EXPECT_EQ(PixelsOf(whole, clRed), (PixelSet{{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));

    TBitmap untouched(2, 2);
    untouched.Canvas().Draw(5, 5, source);
    untouched.Canvas().Draw(-9, 0, source);
    // The far ends of an int, whose negation an int does not hold.
    for (const auto& [x, y] : {std::pair{INT_MIN, 0}, std::pair{0, INT_MIN}, std::pair{INT_MIN, INT_MIN},
                               std::pair{INT_MAX, 0}, std::pair{0, INT_MAX}})
        untouched.Canvas().Draw(x, y, source);
    // The source holds no white, so a single copied pixel would bring the count below four.
    EXPECT_EQ(PixelsOf(untouched, clWhite).size(), 4u);
}

// A bitmap drawn on itself lands as a copy of it taken before the drawing would, however the two
// places overlap.
TEST(CanvasDraw, OntoItselfAsFromACopy) {
    // Gives each pixel a value of its own, as 16 exceeds the width of 5: (4, 3) becomes 52.
    auto numbered = [](TBitmap& bitmap) {
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixel(x, y, TColor(y * 16 + x));
    };
    // Shifts both ways along each axis matter: a copy in one fixed order could overwrite source
    // pixels before reading them.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{1, 2}, std::pair{-2, -1}, std::pair{3, -2}, std::pair{-1, 1}}) {
        TBitmap itself(5, 4);
        numbered(itself);
        itself.Canvas().Draw(x, y, itself);
        TBitmap original(5, 4);
        numbered(original);
        TBitmap expected(5, 4);
        // The target starts with the same numbers, so pixels the shifted drawing leaves uncovered
        // are compared too.
        numbered(expected);
        expected.Canvas().Draw(x, y, original);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                ASSERT_EQ(itself.Pixel(column, row), expected.Pixel(column, row))
                    << "drawn at " << x << "," << y << ", pixel " << column << "," << row;
    }
}

TEST(Bitmap, ResizeKeepsSharedPixelsAndWhitensNewOnes) {
    TBitmap bitmap(2, 2);
    bitmap.SetPixel(1, 1, clRed);
    bitmap.SetWidth(3);
    bitmap.SetHeight(1);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 1);
    bitmap.SetHeight(2);
    EXPECT_EQ(bitmap.Pixel(1, 1), clWhite);  // the row was dropped, so its pixel is gone
    bitmap.SetPixel(0, 0, clBlack);
    bitmap.SetSize(4, 4);
    EXPECT_EQ(bitmap.Pixel(0, 0), clBlack);
    EXPECT_EQ(bitmap.Pixel(3, 3), clWhite);
    // Out-of-range access neither writes nor reads outside the pixels.
    bitmap.SetPixel(4, 0, clRed);
    // If rows lie one after another in memory, an unchecked write to (-1, 2) would land on (3, 1),
    // where the search for red would find it.
    bitmap.SetPixel(-1, 2, clRed);
    EXPECT_TRUE(PixelsOf(bitmap, clRed).empty());
}

}  // namespace
