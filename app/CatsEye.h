// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "platform/pixels/ArithmeticPath.h"

namespace ClassLib {
class TCanvas;
}

// Paints the cat's eye for percentage p over whatever the canvas holds: a disc of radius
// imageWidth / 2 centred on (r, r), red in a sector of p % of the circle centred on straight down and
// white elsewhere, then a black outline inscribed in the image. Rows are painted bottom first as
// horizontal runs that never leave their chord of the disc; pixels that no run and not the outline
// reach keep their content. Any image size is drawn; rows that miss the disc get nothing.
inline namespace QUOR_ARITHMETIC_PATH {
void DrawCatsEyeOn(ClassLib::TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p);
}
