// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include "platform/pixels/Color.h"

namespace ClassLib {

// A Qt colour as the pixel layer stores it, 0x00BBGGRR.
inline TColor ToTColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

}  // namespace ClassLib
