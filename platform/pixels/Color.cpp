// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/pixels/SystemColors.h"

namespace ClassLib {

namespace {

class TClassicSystemColors final : public TSystemColors {
  public:
    TColor PlainColor(unsigned index) const override {
        switch (index) {
            case clBtnFace - clSystemColor:
                return 0xF0F0F0;
            default:
                // Any other index, such as 8 for clWindowText, comes out black.
                return clBlack;
        }
    }
};

const TClassicSystemColors classicColors;
const TSystemColors* currentColors = &classicColors;

}  // namespace

// Keeps the pointer, not a copy, so the source must outlive its use here; null brings back the
// classic colours.
void SetSystemColors(const TSystemColors* source) {
    currentColors = source ? source : &classicColors;
}

TColor ColorToRGB(TColor color) {
    // clBtnFace, 0xFF00000F, asks for index 15; masking the answer too keeps the top byte clear
    // whatever the source returns.
    if (IsSystemColor(color)) return currentColors->PlainColor(color & 0x00FFFFFFu) & 0x00FFFFFFu;
    return color & 0x00FFFFFFu;
}

}  // namespace ClassLib
