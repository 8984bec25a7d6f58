// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/Rounding.h"

using namespace ClassLib;

namespace {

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
    SetSystemColors(nullptr);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
}

TEST(Color, StoredPixelIsScreenOrderAndRoundTrips) {
    EXPECT_EQ(TBitmap::StoredPixel(clRed), 0xFFFF0000u);
    EXPECT_EQ(TBitmap::StoredPixel(0x00336699), 0xFF996633u);
    for (TColor c : {clBlack, clRed, clWhite, clGray, TColor{0x123456}})
        EXPECT_EQ(TBitmap::PlainColor(TBitmap::StoredPixel(c)), c);
}

TEST(Rounding, HalvesGoToEven) {
    struct Case {
        long double value;
        long long expected;
    };
    for (const Case c : {Case{0.5L, 0}, Case{1.5L, 2}, Case{2.5L, 2}, Case{-0.5L, 0}, Case{-1.5L, -2},
                         Case{2.4999999L, 2}, Case{-2.5000001L, -3}, Case{72.0L, 72}})
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(Rounding, ProductsRoundAsTheExtendedProductDoes) {
    struct Case {
        long long whole;
        float factor;
        long long expected;
    };
    const float justOverHalf = 0.5f + 0x1p-24f;
    for (const Case c : {Case{3, 0.5f, 2}, Case{5, 0.5f, 2}, Case{-5, 0.5f, -2}, Case{-3, 0.5f, -2},
                         Case{72, 0.0f, 0}, Case{-72, 10000.0f, -720000},
                         // 2^29 + 63.5 − 2^-24: in double the last term is half a unit and the tie
                         // would round up to even; the whole is past 2^29, so the exact path decides.
                         Case{(1LL << 30) - 1, justOverHalf, (1LL << 29) + 63}})
        EXPECT_EQ(RoundProductHalfEven(c.whole, c.factor), c.expected) << c.whole << " × " << c.factor;

    // On both sides of where the fast path ends, against the extended product itself.
    for (const long long whole : {(1LL << 29) - 1, 1LL << 29, -(1LL << 29) + 1, -(1LL << 29), 1LL << 31})
        for (const float factor : {justOverHalf, 0.3f, -1.0000001f, 1.5f, 16777215.0f})
            EXPECT_EQ(RoundProductHalfEven(whole, factor),
                      RoundHalfEven(whole * static_cast<long double>(factor)))
                << whole << " × " << factor;
}

}  // namespace
