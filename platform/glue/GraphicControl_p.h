// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRect>
#include <QTouchEvent>
#include <QWindow>

#include "platform/glue/ControlCanvas.h"
#include "platform/glue/GraphicControl.h"
#include "platform/input/FirstFinger.h"
#include "platform/pixels/Bitmap.h"

namespace ClassLib {

// What a graphic control keeps behind its public face.
class TGraphicControlPrivate {
  public:
    explicit TGraphicControlPrivate(TGraphicControl& control) : q(control), canvas_(surface_, control) {}

    // Turns the touch of one finger into the mouse's press, moves and release.
    void TouchEvent(QTouchEvent* event);

    TGraphicControl& q;

    TBitmap surface_;
    TControlCanvas canvas_;
    TComponentState componentState_;
    bool painting_ = false;
    bool devicePixels_ = false;
    double surfaceRatio_ = 1.0;
    // The surface holds a drawing the screen has yet to show, and the next paint need only copy it.
    bool surfaceAhead_ = false;
    // While the surface is ahead, the part of it the screen has been asked to show.
    QRect toShow_;
    // The window the control is shown in, whose exposes it hears.
    QPointer<QWindow> watchedWindow_;
    // The finger that stands for the mouse, while it touches.
    TFirstFinger finger_;
};

}  // namespace ClassLib
