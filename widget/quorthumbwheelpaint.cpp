// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "platform/glue/ToTColor.h"
#include "widget/quorthumbwheel_p.h"

using namespace ClassLib;

namespace {

// Wheels paint one at a time on the thread that owns widgets, each copying its face out before the
// next is composed, so one bitmap serves them all.
TBitmap& ScratchBitmap() {
    static TBitmap scratch;
    return scratch;
}

}  // namespace

void QuorThumbWheelPrivate::Compose(TBitmap& bitmap, QSize size, double ratio) {
    FitDirection();
    const TColor focus = ToTColor(q.palette().color(QPalette::Highlight));
    const TWheelFace::Look look{size.width(),
                                size.height(),
                                q.orientation() == Qt::Vertical,
                                ToTColor(Background()),
                                ToTColor(BevelTopLeft()),
                                ToTColor(BevelBottomRight()),
                                ToTColor(Notch()),
                                borderWidth,
                                notchWidth,
                                notchSpacing,
                                0,
                                q.hasFocus() ? 1 : 0,
                                focus,
                                focus};
    face.Compose(bitmap, TWheelFace::AtDevicePixels(look, model.FaceOffset(), ratio));
}

void QuorThumbWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    d->PaintBox(painter);
    const QRect faceRect = d->FaceRect();
    const double ratio = devicePixelRatioF();
    TBitmap& bitmap = ScratchBitmap();
    d->Compose(bitmap, faceRect.size(), ratio);
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    QImage image(reinterpret_cast<const uchar*>(std::as_const(bitmap).ScanLine(0)), bitmap.Width(),
                 bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
    // At the face's own ratio Qt copies it pixel for pixel.
    image.setDevicePixelRatio(ratio);
    painter.drawImage(faceRect.topLeft(), image);
}
