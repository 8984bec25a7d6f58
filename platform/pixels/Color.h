// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {

/**
 * A colour as the class library encodes it: 0x00BBGGRR for a plain colour, or 0xFF000000 plus a
 * system colour index, which stands for whatever the desktop shows for that index when drawn.
 */
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;     ///< Black.
inline constexpr TColor clRed = 0x0000FF;       ///< Red.
inline constexpr TColor clWhite = 0xFFFFFF;     ///< White.
inline constexpr TColor clGray = 0x808080;      ///< Middle grey.
inline constexpr TColor clSilver = 0xC0C0C0;    ///< Light grey.
inline constexpr TColor clDarkGrey = 0x404040;  ///< Dark grey.

/// The mark of a system colour; its low byte is the system colour index.
inline constexpr TColor clSystemColor = 0xFF000000;
/// The desktop's colour for text in windows.
inline constexpr TColor clWindowText = clSystemColor + 8;
/// The desktop's colour for the faces of windows and buttons.
inline constexpr TColor clBtnFace = clSystemColor + 15;

/// Whether @p color stands for a system colour rather than a plain one.
constexpr bool IsSystemColor(TColor color) {
    return (color & 0xFF000000u) == clSystemColor;
}

// The names in parentheses keep a function-like macro of the same name, as <windows.h> defines,
// from replacing these declarations.

/// The red part of a plain colour.
constexpr std::uint8_t(GetRValue)(TColor color) {
    return static_cast<std::uint8_t>(color);
}
/// The green part of a plain colour.
constexpr std::uint8_t(GetGValue)(TColor color) {
    return static_cast<std::uint8_t>(color >> 8);
}
/// The blue part of a plain colour.
constexpr std::uint8_t(GetBValue)(TColor color) {
    return static_cast<std::uint8_t>(color >> 16);
}

}  // namespace ClassLib
