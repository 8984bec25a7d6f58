// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/PaletteColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace ClassLib {

// Converts between the pixel layer's colours and Qt's: ToQColor resolves a system colour before
// splitting it into channels, and PlainColor looks an index up in the application palette, fetched
// afresh on each call.
QColor ToQColor(TColor color) {
    const TColor plain = ColorToRGB(color);
    return QColor(GetRValue(plain), GetGValue(plain), GetBValue(plain));
}

TColor TPaletteColors::PlainColor(unsigned index) const {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
        // Indices count from clSystemColor, so that base is taken off each constant.
        case clBtnFace - clSystemColor:
            return ToTColor(palette.color(QPalette::Window));
        case clWindowText - clSystemColor:
            return ToTColor(palette.color(QPalette::WindowText));
        default:
            return clBlack;
    }
}

}  // namespace ClassLib
