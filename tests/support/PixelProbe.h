// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <set>
#include <utility>

#include "platform/pixels/Bitmap.h"

using PixelSet = std::set<std::pair<int, int>>;

// The (x, y) of every pixel of the given colour.
inline PixelSet PixelsOf(const ClassLib::TBitmap& bitmap, ClassLib::TColor color) {
    PixelSet found;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) == color) found.insert({x, y});
    return found;
}
