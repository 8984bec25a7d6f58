#include <gtest/gtest.h>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/Rounding.h"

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

}  // namespace
