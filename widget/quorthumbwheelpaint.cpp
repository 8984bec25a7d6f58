// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "platform/glue/ToTColor.h"
#include "widget/quorthumbwheel_p.h"

using namespace ClassLib;

void QuorThumbWheelPrivate::Compose(QSize size, double ratio) {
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
    d->Compose(faceRect.size(), ratio);
    if (d->bitmap.Width() == 0 || d->bitmap.Height() == 0) return;
    QImage image(reinterpret_cast<const uchar*>(std::as_const(d->bitmap).ScanLine(0)), d->bitmap.Width(),
                 d->bitmap.Height(), d->bitmap.Width() * 4, QImage::Format_RGB32);
    // At the face's own ratio Qt copies it pixel for pixel.
    image.setDevicePixelRatio(ratio);
    painter.drawImage(faceRect.topLeft(), image);
}
