// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/pixels/PixelRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace ClassLib;

namespace {

constexpr std::uint32_t kUntouched = 0x12345678u;
constexpr std::uint32_t kPixel = 0xFF00FF00u;
constexpr std::ptrdiff_t kMargin = 8;

// Writes a run of each length with the writer, between untouched margins, and expects exactly the
// run's pixels to change.
template <typename Writer>
void ExpectEachLengthWritesJustItsRun(std::ptrdiff_t longest, Writer write) {
    for (std::ptrdiff_t count = 0; count <= longest; ++count) {
        std::vector<std::uint32_t> row(static_cast<std::size_t>(count + 2 * kMargin), kUntouched);
        write(row.data() + kMargin, count);
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(row.size()); ++i) {
            const bool inRun = i >= kMargin && i < kMargin + count;
            ASSERT_EQ(row[static_cast<std::size_t>(i)], inRun ? kPixel : kUntouched)
                << "run of " << count << ", pixel " << i - kMargin;
        }
    }
}

TEST(PixelRuns, EveryLengthWritesJustItsPixels) {
    ExpectEachLengthWritesJustItsRun(
        100, [](std::uint32_t* first, std::ptrdiff_t count) { FillPixels(first, first + count, kPixel); });
    ExpectEachLengthWritesJustItsRun(4, [](std::uint32_t* first, std::ptrdiff_t count) {
        if (count > 0) FillFewPixels(first, count, kPixel);
    });
}

}  // namespace
