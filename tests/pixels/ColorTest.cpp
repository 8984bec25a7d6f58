// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"

using namespace ClassLib;

namespace {

// Checks that a system colour is looked up at drawing time and that plain colours survive
// conversion to stored pixels and back. FixedColors supplies a palette whose face colour the test
// can change.
class FixedColors final : public TSystemColors {
  public:
    TColor face = 0x123456;
    TColor PlainColor(unsigned index) const override { return index == 15 ? face : 0x0A0B0C; }
};

TEST(Color, SystemColoursResolveWhenDrawnNotWhenSet) {
    FixedColors colors;
    SetSystemColors(&colors);
    TBitmap bitmap(2, 1);
    bitmap.Canvas().Brush.Color = clBtnFace;
    colors.face = 0x00FF00;  // the palette changes after the brush was set
    bitmap.Canvas().FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(bitmap.Pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x0A0B0Cu);
    EXPECT_EQ(ColorToRGB(0x00ABCDEF), 0x00ABCDEFu);
    // The palette is a local object, so it must be uninstalled before it goes out of scope.
    SetSystemColors(nullptr);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
}

TEST(Color, StoredPixelIsScreenOrderAndRoundTrips) {
    EXPECT_EQ(TBitmap::StoredPixel(clRed), 0xFFFF0000u);
    // Red, 0x99, moves from the lowest byte to bits 16 to 23, below an opaque 0xFF.
    EXPECT_EQ(TBitmap::StoredPixel(0x00336699), 0xFF996633u);
    for (TColor c : {clBlack, clRed, clWhite, clGray, TColor{0x123456}})
        EXPECT_EQ(TBitmap::PlainColor(TBitmap::StoredPixel(c)), c);
}

}  // namespace
