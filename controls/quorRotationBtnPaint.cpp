// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/quorRotationBtn.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/DeviceLength.h"

using namespace ClassLib;

// The face is composed at the surface's pixels, the window's device pixels under Qt's scaling: the
// size, bevel, ribs, spacing and the ribs' offset are each scaled to them and rounded, so no rib
// falls between two device pixels.
void TQuorRotationBtn::PaintButton() {
    if (!FBitmap) {
        FBitmap = std::make_unique<TBitmap>();
        FBitmap->PixelFormat = pf32bit;
    }
    const double ratio = SurfaceRatio();
    auto device = [ratio](std::int32_t length) { return DeviceLength(length, ratio); };
    const bool vertical = Forientation == orVertical;
    // Counted from the far end when horizontal, so the ribs follow a pointer dragged rightwards.
    const std::int32_t offset = vertical ? FPixelPos : FPixelMax - FPixelPos;
    FFace.Compose(*FBitmap, {device(Width()), device(Height()), vertical, FBGcolor, Fbordercolor1,
                             Fbordercolor2, FnotchColor, device(Fborderwidth), device(Fnotchwidth),
                             device(FnotchSpacing), device(offset), Focused() ? device(1) : 0});

    emit onButtonPaint(this);
    Canvas().Draw(0, 0, *FBitmap);
}
