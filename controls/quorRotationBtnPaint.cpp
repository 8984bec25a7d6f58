// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QPointer>

#include "controls/quorRotationBtn_p.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/DeviceLength.h"

using namespace ClassLib;

// The face is composed at the surface's pixels, the window's device pixels under Qt's scaling: the
// size, bevel, ribs, spacing and the ribs' offset are each scaled to them and rounded, so no rib
// falls between two device pixels. It is composed on the surface itself, so the copy onto the
// control's canvas that shows it has no pixels left to move.
void TQuorRotationBtn::PaintButton() {
    if (!d->FBitmap) {
        d->FBitmap = &Surface();
        d->FBitmap->PixelFormat = pf32bit;
    }
    const double ratio = SurfaceRatio();
    auto device = [ratio](std::int32_t length) { return DeviceLength(length, ratio); };
    const bool vertical = d->Forientation == TQuorRotationBtn::orVertical;
    const auto offset = static_cast<std::int32_t>(d->FModel.FaceOffset());
    d->FFace.Compose(*d->FBitmap,
                     {device(Width()), device(Height()), vertical, d->FBGcolor, d->Fbordercolor1,
                      d->Fbordercolor2, d->FnotchColor, device(d->Fborderwidth), device(d->Fnotchwidth),
                      device(d->FnotchSpacing), device(offset), Focused() ? device(1) : 0});

    const QPointer<TQuorRotationBtn> alive(this);
    Q_EMIT onButtonPaint(this);
    if (!alive) return;
    Canvas().Draw(0, 0, *d->FBitmap);
}
