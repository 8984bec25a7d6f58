// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

namespace ClassLib {

/// A rectangle whose right and bottom edges lie just outside it, as every canvas operation reads it.
struct TRect {
    int Left = 0;    ///< The first column inside.
    int Top = 0;     ///< The first row inside.
    int Right = 0;   ///< The first column outside, right of the rectangle.
    int Bottom = 0;  ///< The first row outside, below the rectangle.

    /// Columns inside: Right - Left.
    int Width() const { return Right - Left; }
    /// Rows inside: Bottom - Top.
    int Height() const { return Bottom - Top; }
};

/// The rectangle from (left, top) up to but not including (right, bottom).
inline TRect Rect(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom};
}

/// A pixel's place: column X, row Y.
struct TPoint {
    int X = 0;  ///< The column.
    int Y = 0;  ///< The row.
};

}  // namespace ClassLib
