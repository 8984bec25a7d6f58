// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "tests/eye/EyeProbe.h"

using namespace ClassLib;

namespace {

// The percentages whose sector edges run at whole-pixel slopes (0, ±1 or level), so every row of the
// picture follows from the geometry. Rows up to lastWhiteRow are white chords, rows up to lastWedgeRow
// are chords of wedgeBase with wedgeColour on the |y − r| pixels either side of the centre column,
// and the rows below are red chords.
struct PictureCase {
    const char* name;
    int width;
    int height;
    std::uint8_t p;
    int lastWhiteRow;
    int lastWedgeRow;
    TColor wedgeBase;
    TColor wedgeColour;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

void PaintExpectedRuns(TBitmap& expected, const PictureCase& c) {
    const int r = c.width / 2;
    for (int y = 0; y < c.height; ++y) {
        const std::optional<int> half = ChordHalf(r, y);
        if (!half) continue;
        const bool wedgeRow = y > c.lastWhiteRow && y <= c.lastWedgeRow;
        const TColor chord = y <= c.lastWhiteRow ? clWhite : wedgeRow ? c.wedgeBase : clRed;
        const int wedgeHalf = wedgeRow ? std::abs(y - r) : 0;
        for (int x = r - *half; x < r + *half; ++x) {
            const bool inWedge = x >= r - wedgeHalf && x < r + wedgeHalf;
            expected.SetPixel(x, y, inWedge ? c.wedgeColour : chord);
        }
    }
}

class CatsEyePicture : public testing::TestWithParam<PictureCase> {};

TEST_P(CatsEyePicture, RunsFollowTheSectorAndTheOutlineIsDrawnOverThem) {
    const PictureCase& c = GetParam();
    TDrawnEye eye(c.width, c.height);
    eye.Draw(c.p);

    TDrawnEye expected(c.width, c.height);
    PaintExpectedRuns(expected.runs, c);
    EXPECT_EQ(FirstDifference(eye.runs, expected.runs), "");

    TCanvas& outline = expected.runs.Canvas();
    outline.Brush.Style = bsClear;
    outline.Pen.Color = clBlack;
    outline.Ellipse(0, 0, c.width, c.height);
    EXPECT_EQ(FirstDifference(eye.image, expected.runs), "");
}

INSTANTIATE_TEST_SUITE_P(
    Percentages, CatsEyePicture,
    testing::Values(PictureCase{"AllWhiteAt0", 145, 145, 0, 144, 144, clWhite, clWhite},
                    PictureCase{"RedQuarterAt25", 145, 145, 25, 72, 123, clWhite, clRed},
                    PictureCase{"LowerHalfRedAt50", 145, 145, 50, 72, 72, clWhite, clWhite},
                    PictureCase{"WhiteQuarterAt75", 145, 145, 75, 21, 72, clRed, clWhite},
                    PictureCase{"AllRedAt100", 145, 145, 100, -1, -1, clWhite, clWhite},
                    PictureCase{"WideRedQuarter", 400, 400, 25, 200, 341, clWhite, clRed},
                    PictureCase{"WideWhiteQuarter", 400, 400, 75, 59, 200, clRed, clWhite},
                    PictureCase{"OneRowTallerThanTheDisc", 111, 112, 50, 55, 55, clWhite, clWhite},
                    PictureCase{"TallAllWhite", 167, 168, 0, 167, 167, clWhite, clWhite},
                    PictureCase{"TallAllRed", 167, 168, 100, -1, -1, clWhite, clWhite}),
    [](const testing::TestParamInfo<PictureCase>& tested) { return tested.param.name; });

// Every percentage, at the window's size and at sizes whose discs are cut by the image or taller
// than wide, gives the eye its rules define.
TEST(CatsEyeRules, EveryPercentageDrawsTheEyeItsRulesDefine) {
    struct Size {
        int width;
        int height;
        int pStep;
    };
    for (const Size size : {Size{145, 145, 1}, Size{111, 112, 1}, Size{400, 400, 7}, Size{9, 60, 3},
                            Size{600, 20, 5}, Size{1, 1, 51}, Size{2, 3, 17}}) {
        for (int p = 0; p <= 255; p += size.pStep) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", p " << p);
            TBitmap drawn(size.width, size.height);
            TDrawnEye::Fill(drawn);
            TCatsEyePainter().Draw(drawn.Canvas(), size.width, size.height, static_cast<std::uint8_t>(p));
            TBitmap expected(size.width, size.height);
            TDrawnEye::Fill(expected);
            PaintExpectedEye(expected, static_cast<std::uint8_t>(p));
            ASSERT_EQ(FirstDifference(drawn, expected), "");
        }
    }
}

}  // namespace
