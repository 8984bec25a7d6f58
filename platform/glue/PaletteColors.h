// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include "platform/glue/ToTColor.h"
#include "platform/pixels/SystemColors.h"

namespace ClassLib {

// System colours as the desktop's palette shows them now, read each time they are drawn.
class TPaletteColors final : public TSystemColors {
  public:
    TColor PlainColor(unsigned index) const override;
};

// The colour as the screen shows it now; system colours are resolved.
QColor ToQColor(TColor color);

}  // namespace ClassLib
