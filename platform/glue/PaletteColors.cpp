// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/PaletteColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace ClassLib {

// Converts between QColor and TColor, which keeps red in the low byte, and looks up system colours
// in the application's palette. Red 0x12, green 0x34, blue 0x56 become 0x563412.
TColor ToTColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

QColor ToQColor(TColor color) {
    const TColor plain = ColorToRGB(color);
    return QColor(GetRValue(plain), GetGValue(plain), GetBValue(plain));
}

// The index is counted from clSystemColor; one with no case here gives black.
TColor TPaletteColors::PlainColor(unsigned index) const {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
        case clBtnFace - clSystemColor:
            return ToTColor(palette.color(QPalette::Window));
        case clWindowText - clSystemColor:
            return ToTColor(palette.color(QPalette::WindowText));
        default:
            return clBlack;
    }
}

}  // namespace ClassLib
