// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

/// The class library the wheel is written against: colours, bitmaps and the canvas that draws on
/// them, the graphic control the wheel derives from, and the input such a control receives.
namespace ClassLib {

/// A colour as the class library encodes it: 0x00BBGGRR for a plain colour, or 0xFF000000 plus a
/// system colour index, which stands for whatever the system shows for that index when drawn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;     ///< Black.
inline constexpr TColor clRed = 0x0000FF;       ///< Pure red.
inline constexpr TColor clWhite = 0xFFFFFF;     ///< White.
inline constexpr TColor clGray = 0x808080;      ///< Middle grey.
inline constexpr TColor clSilver = 0xC0C0C0;    ///< Light grey.
inline constexpr TColor clDarkGrey = 0x404040;  ///< Dark grey.

/// The mark of a system colour; add a system colour index to it.
inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clWindowText = clSystemColor + 8;  ///< The system's colour of window text.
inline constexpr TColor clBtnFace = clSystemColor + 15;    ///< The system's colour of a button's face.

/// Whether the colour is a system colour rather than a plain one.
constexpr bool IsSystemColor(TColor color) {
    return (color & 0xFF000000u) == clSystemColor;
}

/// Where system colours come from. The widget layer installs one backed by the desktop's palette;
/// without it the classic light face and black text are used, so pixel code never needs a display.
class TSystemColors {
  public:
    virtual ~TSystemColors() = default;
    /// The plain colour shown now for a system colour index.
    virtual TColor PlainColor(unsigned index) const = 0;
};

/// Installs the source of system colours; nullptr restores the built-in one. The caller keeps ownership.
void SetSystemColors(const TSystemColors* source);

/// The plain colour a value is drawn in now: system colours resolved, anything else passed through.
TColor ColorToRGB(TColor color);

/// The red part of a plain colour.
constexpr std::uint8_t GetRValue(TColor color) {
    return static_cast<std::uint8_t>(color);
}
/// The green part of a plain colour.
constexpr std::uint8_t GetGValue(TColor color) {
    return static_cast<std::uint8_t>(color >> 8);
}
/// The blue part of a plain colour.
constexpr std::uint8_t GetBValue(TColor color) {
    return static_cast<std::uint8_t>(color >> 16);
}

}  // namespace ClassLib
