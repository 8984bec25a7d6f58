// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/WheelModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <stdexcept>

#include "platform/pixels/Bitmap.h"
#include "tests/controls/WheelHarness.h"
#include "tests/core/WheelFaceByCanvas.h"
#include "tests/support/SendMouse.h"

WheelModel::WheelModel(const StoredLayout& layout, const QString& name)
    : wheel_(new TQuorRotationBtn(&host_)) {
    // Place and size first, then the wheel's own properties in the order the layout lists them.
    const QRect place = layout.Geometry(name);
    wheel_->SetBounds(place.x(), place.y(), place.width(), place.height());
    layout.SetPropertiesOn(name, *wheel_);
}

void WheelModel::Press(QPoint at) {
    held_ = Qt::LeftButton;
    SendMouse(*wheel_, QEvent::MouseButtonPress, at, Qt::LeftButton, held_);
}

void WheelModel::Move(QPoint at) {
    SendMouse(*wheel_, QEvent::MouseMove, at, Qt::NoButton, held_);
}

void WheelModel::Release(QPoint at) {
    held_ = Qt::NoButton;
    SendMouse(*wheel_, QEvent::MouseButtonRelease, at, Qt::LeftButton, held_);
}

void WheelModel::Key(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(wheel_, &press);
}

void WheelModel::ScrollNotch(bool up) {
    const QPoint at(wheel_->width() / 2, wheel_->height() / 2);
    QWheelEvent notch(QPointF(at), QPointF(wheel_->mapToGlobal(at)), QPoint(), QPoint(0, up ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheel_, &notch);
}

// The focus shows only on a wheel in the active window, so the twin's host is shown, offscreen, the
// first time it is needed.
void WheelModel::SetFocused(bool focused) {
    if (!focused) {
        wheel_->clearFocus();
        return;
    }
    if (!host_.isVisible()) {
        host_.show();
        host_.activateWindow();
        if (!QTest::qWaitForWindowActive(&host_))
            throw std::runtime_error("the wheel's twin cannot take focus");
    }
    wheel_->setFocus(Qt::TabFocusReason);
    if (!wheel_->hasFocus()) throw std::runtime_error("the wheel's twin did not take focus");
}

// The face the wheel's properties and its ribs' place define, drawn the plain way: the program's
// window is at one device pixel to a logical one, and a focused wheel shows a ring of one pixel.
Picture WheelModel::Face() {
    const TQuorRotationBtn& wheel = *wheel_;
    const bool vertical = wheel.orientation() == TQuorRotationBtn::orVertical;
    const std::int32_t travelled = Inspect::PixelPos(wheel);
    // A horizontal wheel counts its ribs' place from its far end, so that they roll under the pointer.
    const std::int32_t offset = vertical ? travelled : Inspect::PixelMax(wheel) - travelled;
    ClassLib::TBitmap face;
    DrawWheelFaceByCanvas(face,
                          {wheel.width(), wheel.height(), vertical, wheel.BGcolor(), wheel.bordercolor1(),
                           wheel.bordercolor2(), wheel.notchColor(), wheel.borderwidth(), wheel.notchwidth(),
                           wheel.notchSpacing(), offset, wheel.hasFocus() ? 1 : 0});
    return Picture::Of(face);
}
