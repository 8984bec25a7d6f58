// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/Image.h"

#include "platform/glue/ImageAccessible.h"
#include "platform/pixels/Canvas.h"

namespace ClassLib {

namespace {

void Fill(TBitmap& bitmap, TColor color) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush = TBrush{color, bsSolid};
    canvas.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

}  // namespace

// Until it has a picture the image is see-through, so Qt paints the window's background beneath it.
TImage::TImage(QWidget* AOwner) : TGraphicControl(AOwner) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    InstallImageAccessibility();
}

TImage::~TImage() = default;

// The canvas draws on the picture, so its first use gives the image one.
void TImage::PrepareCanvas() {
    if (hasPicture_) return;
    hasPicture_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
    Fill(Surface(), clWhite);
    ShowSurface();
}

// The picture is kept on the surface itself, so the screen needs nothing drawn afresh. An image
// without one has no surface either: the window's background is all it shows, and a picture's worth
// of memory is not spent on that.
void TImage::paintEvent(QPaintEvent* event) {
    if (hasPicture_) TGraphicControl::paintEvent(event);
}

}  // namespace ClassLib
