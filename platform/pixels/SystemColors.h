// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/pixels/Color.h"

namespace ClassLib {

// Where system colours come from. The widget layer installs one backed by the desktop's palette;
// without it the classic light face and black text are used, so pixel code never needs a display.
class TSystemColors {
  public:
    virtual ~TSystemColors() = default;
    virtual TColor PlainColor(unsigned index) const = 0;
};

// Installs the source of system colours; nullptr restores the built-in one. The caller keeps ownership.
void SetSystemColors(const TSystemColors* source);

// The plain colour a value is drawn in now: system colours resolved, anything else passed through.
TColor ColorToRGB(TColor color);

}  // namespace ClassLib
