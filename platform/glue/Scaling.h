#pragma once

#include <QRect>

// Load-time scaling of a window laid out at 96 pixels per inch. The layout was made where the digit
// "0" of the window's font stood 13 pixels high; on a screen where it would stand otherwise, every
// place and size grows with the screen's pixels per inch.
struct TLayoutScale {
    int numerator = 96;
    int denominator = 96;

    bool IsIdentity() const { return numerator == denominator; }
    // Scales the rectangle's edges rather than its size, so neighbours that touched still touch.
    QRect Apply(const QRect& rect) const;
    int Apply(int value) const;
};

// The height of "0" in the window's font on a screen of the given logical DPI.
int DigitHeightAt(int dpi);

TLayoutScale LayoutScaleFor(int dpi);
