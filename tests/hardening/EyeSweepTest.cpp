// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/eye/EyeProbe.h"

using namespace ClassLib;

namespace {

struct TImageSize {
    int width;
    int height;
};

// Odd and even, square, tall and wide, the window's own size and its scaled ones, up to 400 × 400.
const std::vector<TImageSize> kSizes{
    {1, 1},     {2, 2},     {3, 3},     {2, 1},     {1, 2},     {5, 4},     {4, 5},     {10, 10},
    {17, 16},   {16, 17},   {31, 31},   {64, 64},   {100, 37},  {37, 100},  {111, 112}, {144, 144},
    {145, 145}, {146, 146}, {167, 168}, {181, 181}, {218, 218}, {255, 255}, {300, 150}, {150, 300},
    {362, 362}, {363, 363}, {364, 364}, {399, 400}, {400, 399}, {1, 400},   {400, 1},   {400, 400},
};

// Room around the image in the larger bitmap; a run that leaves the image lands in it.
constexpr int kMargin = 16;

bool Untouched(const std::uint32_t* from, const std::uint32_t* to) {
    const std::uint32_t before = TBitmap::StoredPixel(kBefore);
    return std::all_of(from, to, [&](std::uint32_t pixel) { return pixel == before; });
}

// Whether pixel (x, y) lies within half a pixel of the disc of radius r centred on (r, r); the
// rows are measured from their own y, as the drawing measures them. Doubled to stay in integers.
bool NearDisc(int r, int x, int y) {
    const long long across = 2LL * x + 1 - 2LL * r;
    const long long down = 2LL * (y - r);
    const long long reach = 2LL * r + 1;
    return across * across + down * down <= reach * reach;
}

class EyeSweepTest : public ::testing::TestWithParam<TImageSize> {};

TEST_P(EyeSweepTest, EveryPercentageStaysInsideTheImageAndItsDisc) {
    const auto [width, height] = GetParam();
    const int r = width >> 1;
    for (int p = 0; p <= 255; ++p) {
        SCOPED_TRACE("p = " + std::to_string(p));
        TDrawnEye eye(width, height);
        eye.Draw(static_cast<std::uint8_t>(p));

        TBitmap larger(width + kMargin, height + kMargin);
        TDrawnEye::Fill(larger);
        TCatsEyePainter().Draw(larger.Canvas(), width, height, static_cast<std::uint8_t>(p));
        for (int y = 0; y < larger.Height(); ++y) {
            const std::uint32_t* row = larger.ScanLine(y);
            if (y >= height) {
                ASSERT_TRUE(Untouched(row, row + larger.Width())) << "below the image, row " << y;
                continue;
            }
            ASSERT_TRUE(Untouched(row + width, row + larger.Width())) << "right of the image, row " << y;
            ASSERT_TRUE(std::equal(row, row + width, eye.image.ScanLine(y)))
                << "the image drawn alone differs on row " << y;
        }

        // A disc is convex, so a row's runs lie inside it when its outermost painted pixels do.
        const std::uint32_t before = TBitmap::StoredPixel(kBefore);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = eye.runs.ScanLine(y);
            const auto painted = [&](std::uint32_t pixel) { return pixel != before; };
            const std::uint32_t* first = std::find_if(row, row + width, painted);
            if (first == row + width) continue;
            const std::uint32_t* last =
                std::find_if(std::reverse_iterator(row + width), std::reverse_iterator(row), painted).base() -
                1;
            const int left = static_cast<int>(first - row);
            const int right = static_cast<int>(last - row);
            ASSERT_TRUE(NearDisc(r, left, y)) << "run pixel (" << left << ", " << y << ") outside the disc";
            ASSERT_TRUE(NearDisc(r, right, y)) << "run pixel (" << right << ", " << y << ") outside the disc";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EyeSweepTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<TImageSize>& tested) {
                             return std::to_string(tested.param.width) + "x" +
                                    std::to_string(tested.param.height);
                         });

}  // namespace
