// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

#include "platform/core/WheelFace.h"
#include "platform/pixels/Bitmap.h"
#include "tests/core/WheelFaceByCanvas.h"

using namespace ClassLib;

namespace {

// Looks that reach each branch of the row writer: both orientations, no bevel and bevels wider than
// half the wheel, ribs that touch or overlap, offsets below zero and past many periods, a system
// colour, a focus ring, and sizes down to nothing.
std::vector<TWheelFace::Look> Looks() {
    std::vector<TWheelFace::Look> looks;
    const TWheelFace::Look window{30, 100, true, clSilver, clGray, clBlack, clBlack, 2, 5, 5, 0, 0};
    for (const bool vertical : {true, false})
        for (const std::int32_t offset : {0, 1, 7, -3, 1009, -1000000})
            for (const int borderwidth : {0, 2, 9, 16}) {
                TWheelFace::Look look = window;
                if (!vertical) std::swap(look.width, look.height);
                look.vertical = vertical;
                look.offset = offset;
                look.borderwidth = borderwidth;
                looks.push_back(look);
            }
    TWheelFace::Look wide = window;
    wide.notchwidth = 9;
    wide.notchSpacing = 0;
    looks.push_back(wide);
    TWheelFace::Look touching = window;
    touching.notchwidth = 1;
    touching.notchSpacing = 1;
    touching.notch = clWindowText;
    looks.push_back(touching);
    TWheelFace::Look noPeriod = window;
    noPeriod.notchwidth = noPeriod.notchSpacing = 0;
    looks.push_back(noPeriod);
    TWheelFace::Look focused = window;
    focused.focusLine = 2;
    looks.push_back(focused);
    focused.focusOuter = clRed;
    focused.focusInner = clBtnFace;
    looks.push_back(focused);
    // Lengths no front end passes, which the core still draws soundly: a bevel below zero with an
    // offset below zero, bevels and ribs at the ends of an int, a period past 32 bits.
    for (const auto& [border, notch, spacing, offset, focus] :
         {std::tuple{-4, 5, 5, -3, 0}, std::tuple{INT_MIN, 5, 5, -7, 1}, std::tuple{INT_MAX, 5, 5, 0, 2},
          std::tuple{2, INT_MAX, 1, 0, 0}, std::tuple{2, INT_MAX, INT_MAX, -1, 0},
          std::tuple{2, 5, 5, 3, INT_MAX}}) {
        TWheelFace::Look odd = window;
        odd.borderwidth = border;
        odd.notchwidth = notch;
        odd.notchSpacing = spacing;
        odd.offset = offset;
        odd.focusLine = focus;
        looks.push_back(odd);
    }
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{0, 40}, std::pair{40, 0}, std::pair{3, 257}}) {
        TWheelFace::Look small = window;
        small.width = w;
        small.height = h;
        looks.push_back(small);
    }
    return looks;
}

TEST(WheelFaceTest, RowWriterMatchesTheCanvasDrawingPixelForPixel) {
    TWheelFace rows;
    TBitmap written;
    TBitmap drawn;
    for (const TWheelFace::Look& look : Looks()) {
        // The same bitmap and face again and again, as a wheel paints: nothing of the last face may
        // show through the next.
        rows.Compose(written, look);
        DrawWheelFaceByCanvas(drawn, look);
        SCOPED_TRACE(testing::Message()
                     << look.width << "x" << look.height << (look.vertical ? " upright" : " lying")
                     << " bevel " << look.borderwidth << " offset " << look.offset);
        ASSERT_EQ(written.Width(), drawn.Width());
        ASSERT_EQ(written.Height(), drawn.Height());
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x)
                ASSERT_EQ(written.Pixel(x, y), drawn.Pixel(x, y)) << x << "," << y;
    }
}

// The ring lies just inside the bevel, its outer line first; each line takes the look's colour, white
// and black unless the front end gives others.
TEST(WheelFaceTest, FocusRingTakesTheLooksColours) {
    constexpr TColor kBlue = 0xFF0000;
    const TWheelFace::Look plain{30, 100, true, clSilver, clGray, clBlack, clDarkGrey, 2, 5, 5, 0, 2};
    TWheelFace::Look styled = plain;
    styled.focusOuter = clRed;
    styled.focusInner = kBlue;
    for (const auto& [look, outer, inner] :
         {std::tuple{plain, clWhite, clBlack}, std::tuple{styled, clRed, kBlue}}) {
        TBitmap bitmap;
        TWheelFace().Compose(bitmap, look);
        for (const auto& [x, y] : {std::pair{2, 2}, std::pair{3, 50}, std::pair{27, 97}, std::pair{15, 2}})
            EXPECT_EQ(bitmap.Pixel(x, y), outer) << x << "," << y;
        for (const auto& [x, y] : {std::pair{4, 4}, std::pair{5, 50}, std::pair{25, 95}, std::pair{15, 5}})
            EXPECT_EQ(bitmap.Pixel(x, y), inner) << x << "," << y;
    }
}

}  // namespace
