// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {

// A colour as the class library encodes it: 0x00BBGGRR for a plain colour, or 0xFF000000 plus a
// system colour index, which stands for whatever the system shows for that index when drawn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clDarkGrey = 0x404040;

inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clWindowText = clSystemColor + 8;
inline constexpr TColor clBtnFace = clSystemColor + 15;

constexpr bool IsSystemColor(TColor color) {
    return (color & 0xFF000000u) == clSystemColor;
}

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

constexpr std::uint8_t GetRValue(TColor color) {
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GetGValue(TColor color) {
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t GetBValue(TColor color) {
    return static_cast<std::uint8_t>(color >> 16);
}

}  // namespace ClassLib
