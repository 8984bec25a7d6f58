// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>

namespace ClassLib {

// Load-time scaling of a window laid out at 96 pixels per inch, where the digit "0" of the window's
// font stood 13 pixels high. On a screen where it stands otherwise, every place, size and child's
// font grows by that height over 13, so the layout keeps its proportions to the text.
struct TLayoutScale {
    int numerator = 13;    // the digit's height on this screen
    int denominator = 13;  // its height where the layout was made

    bool IsIdentity() const { return numerator == denominator; }
    int Scaled(int value) const;
    // Scales the rectangle's edges rather than its size, so neighbours that touched still touch.
    QRect Scaled(const QRect& rect) const;
    // The font in whole pixels, at its size where the layout was made, scaled.
    QFont Scaled(const QFont& font) const;
};

// The height of "0" in the window's font on a screen of the given logical DPI.
int DigitHeightAt(int dpi);

TLayoutScale LayoutScaleFor(int dpi);

}  // namespace ClassLib
