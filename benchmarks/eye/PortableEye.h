// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {
class TCanvas;
}

// DrawCatsEyeOn as a build with QUOR_PORTABLE_ARITHMETIC has it, beside the native one.
void DrawPortableCatsEyeOn(ClassLib::TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p);
