// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/Scaling.h"

#include "platform/pixels/Rounding.h"

namespace ClassLib {

namespace {

// Turns a screen's DPI into a ratio of digit heights and applies it to lengths, rectangles and
// fonts, rounding each result to a whole number.
constexpr int designDpi = 96;
constexpr int designDigitHeight = 13;
constexpr int pointsPerInch = 72;

}  // namespace

int DigitHeightAt(int dpi) {
    // At 144 DPI, 13 * 144 / 96 is 19.5, which rounds to the even 20.
    return static_cast<int>(RoundHalfEven(static_cast<long double>(designDigitHeight) * dpi / designDpi));
}

TLayoutScale LayoutScaleFor(int dpi) {
    // A DPI of zero or less gives 13/13, which changes nothing.
    if (dpi <= 0) return TLayoutScale{};
    return TLayoutScale{DigitHeightAt(dpi), designDigitHeight};
}

int TLayoutScale::Scaled(int value) const {
    return static_cast<int>(RoundHalfEven(static_cast<long double>(value) * numerator / denominator));
}

QRect TLayoutScale::Scaled(const QRect& rect) const {
    const int left = Scaled(rect.x());
    const int top = Scaled(rect.y());
    // At 20/13, x 1 and width 1 give edges 2 and 3, so the width stays 1.
    return QRect(left, top, Scaled(rect.x() + rect.width()) - left, Scaled(rect.y() + rect.height()) - top);
}

QFont TLayoutScale::Scaled(const QFont& font) const {
    // pixelSize() is -1 for a font set in points; 9 points become 12 pixels.
    const int designPixels =
        font.pixelSize() > 0 ? font.pixelSize()
                             : static_cast<int>(RoundHalfEven(static_cast<long double>(font.pointSizeF()) *
                                                              designDpi / pointsPerInch));
    QFont scaled = font;
    scaled.setPixelSize(Scaled(designPixels));
    return scaled;
}

}  // namespace ClassLib
