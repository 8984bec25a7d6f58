// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

// The palette roles a Qt front end of the wheel takes its colours from until the program sets
// them: under Qt's Fusion palette these are the nearest to the class-library wheel's silver, black,
// dark grey and grey, and keep its darker top and left edges; a dark theme darkens them alike.
namespace WheelPaletteRoles {
constexpr QPalette::ColorRole kBackground = QPalette::Button;
constexpr QPalette::ColorRole kBevelTopLeft = QPalette::Shadow;
constexpr QPalette::ColorRole kBevelBottomRight = QPalette::Dark;
constexpr QPalette::ColorRole kNotch = QPalette::ButtonText;
}  // namespace WheelPaletteRoles
