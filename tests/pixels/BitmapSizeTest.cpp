// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A bitmap of a size whose pixels the system cannot hold raises the platform's error and stays as
// it was; every other size is made as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/OutOfResources.h"
#include "tests/support/AddressSanitizer.h"

using namespace ClassLib;

namespace {

struct SizeCase {
    int width;
    int height;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

// More pixels than a vector can index on any target.
const SizeCase kUndrawable[] = {{INT_MAX, INT_MAX}, {INT_MAX, (1 << 30) + 1}, {(1 << 30) + 1, INT_MAX}};

TEST(BitmapSize, AnUndrawableSizeRaisesTheErrorAndKeepsTheBitmap) {
    for (const SizeCase& c : kUndrawable) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_THROW(TBitmap(c.width, c.height), EOutOfResources);
        TBitmap bitmap(3, 2);
        bitmap.SetPixel(2, 1, clRed);
        const std::uint64_t version = bitmap.Version();
        EXPECT_THROW(bitmap.SetSize(c.width, c.height), EOutOfResources);
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(bitmap.Version(), version);
        EXPECT_EQ(bitmap.Pixel(2, 1), clRed);
        EXPECT_EQ(bitmap.Pixel(1, 1), clWhite);
        bitmap.Canvas().MoveTo(0, 0);
        bitmap.Canvas().LineTo(3, 0);
        EXPECT_EQ(bitmap.Pixel(2, 0), clBlack);
    }
}

TEST(BitmapSize, TheErrorSaysWhatRanOut) {
    try {
        TBitmap bitmap(INT_MAX, INT_MAX);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Out of system resources");
    }
}

TEST(BitmapSize, APixelCountTheSystemCannotGiveRaisesTheError) {
#if !defined(CATSEYE_ADDRESS_SANITIZER)
    // 2⁶⁰ pixels: indexable on a 64-bit target, but more memory than any system has.
    EXPECT_THROW(TBitmap(1 << 30, 1 << 30), EOutOfResources);
#else
    GTEST_SKIP() << "the sanitizer ends the program where an allocation fails";
#endif
}

TEST(BitmapSize, DrawableSizesAreMadeWhite) {
    for (const SizeCase& c : {SizeCase{0, 0}, SizeCase{-5, 7}, SizeCase{1, 1}, SizeCase{INT_MAX, 0},
                              SizeCase{0, INT_MAX}, SizeCase{4096, 3}}) {
        SCOPED_TRACE(testing::PrintToString(c));
        TBitmap bitmap(c.width, c.height);
        EXPECT_EQ(bitmap.Width(), std::max(c.width, 0));
        EXPECT_EQ(bitmap.Height(), std::max(c.height, 0));
        if (bitmap.Width() > 0 && bitmap.Height() > 0) {
            EXPECT_EQ(bitmap.Pixel(0, 0), clWhite);
            EXPECT_EQ(bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1), clWhite);
        }
    }
}

}  // namespace
