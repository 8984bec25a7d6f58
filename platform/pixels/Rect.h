// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

namespace ClassLib {

// A rectangle whose right and bottom edges lie just outside it, as every canvas operation reads it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

inline TRect Rect(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom};
}

struct TPoint {
    int X = 0;
    int Y = 0;
};

}  // namespace ClassLib
