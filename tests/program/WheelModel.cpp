// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/WheelModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <stdexcept>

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

Picture WheelModel::Face() {
    return Picture::Of(wheel_->grab().toImage());
}
