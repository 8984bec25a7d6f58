// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "platform/pixels/DeviceLength.h"
#include "widget/quorthumbwheel_p.h"

using namespace ClassLib;

namespace {

TColor ColorOf(const QColor& color) {
    const QRgb rgb = color.rgb();
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

}  // namespace

// Counted from the far end when horizontal, as the class-library wheel counts it, so that the ribs
// follow a pointer dragged rightwards; mirrored when the travel is.
std::int64_t QuorThumbWheelPrivate::FaceOffset() const {
    const bool mirrored =
        (q.orientation() == Qt::Horizontal) != (q.invertedAppearance() != q.invertedControls());
    const std::int64_t turned = travel.Offset() + laps * (travel.MaxOffset() + 1);
    return mirrored ? travel.MaxOffset() - turned : turned;
}

// The face is composed at the window's device pixels: the size, bevel, ribs, spacing and the ribs'
// offset are each scaled to them and rounded, so no rib falls between two device pixels.
void QuorThumbWheelPrivate::Compose(double ratio) {
    auto device = [ratio](std::int64_t length) { return DeviceLength(static_cast<int>(length), ratio); };
    const int ribs = device(notchWidth);
    const int spacing = device(notchSpacing);
    // Only the offset's place within one rib's period shows; a long travel is brought into it
    // before scaling would overflow.
    const std::int64_t devicePeriod = static_cast<std::int64_t>(ribs) + spacing;
    std::int64_t deviceOffset = std::llround(static_cast<double>(FaceOffset()) * ratio);
    if (devicePeriod > 0) deviceOffset = (deviceOffset % devicePeriod + devicePeriod) % devicePeriod;
    face.Compose(bitmap, {device(q.width()), device(q.height()), q.orientation() == Qt::Vertical,
                          ColorOf(Background()), ColorOf(BevelTopLeft()), ColorOf(BevelBottomRight()),
                          ColorOf(Notch()), device(borderWidth), ribs, spacing,
                          static_cast<std::int32_t>(deviceOffset), q.hasFocus() ? device(1) : 0});
}

void QuorThumbWheel::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    d->Compose(ratio);
    if (d->bitmap.Width() == 0 || d->bitmap.Height() == 0) return;
    QImage image(reinterpret_cast<const uchar*>(std::as_const(d->bitmap).ScanLine(0)), d->bitmap.Width(),
                 d->bitmap.Height(), d->bitmap.Width() * 4, QImage::Format_RGB32);
    // At the face's own ratio Qt copies it pixel for pixel.
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(0, 0, image);
}
