// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Compiled with QUOR_PORTABLE_ARITHMETIC, so the eye called here is the portable one.

#include "benchmarks/eye/PortableEye.h"

#include "app/CatsEye.h"

static_assert(QUOR_EXTENDED_IS_PORTABLE, "this file is built on the portable arithmetic path");

struct TPortableCatsEyePainter::TPainter {
    TCatsEyePainter painter;
};

TPortableCatsEyePainter::TPortableCatsEyePainter() : painter_(std::make_unique<TPainter>()) {}

TPortableCatsEyePainter::~TPortableCatsEyePainter() = default;

void TPortableCatsEyePainter::Draw(ClassLib::TCanvas& canvas, int imageWidth, int imageHeight,
                                   std::uint8_t p) {
    painter_->painter.Draw(canvas, imageWidth, imageHeight, p);
}
